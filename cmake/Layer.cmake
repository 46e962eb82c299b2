# One static library per layer, its sources found by folder so that a new file needs no
# edit here. A layer links only the layers below it, so a call the wrong way fails to link.
function(zentavo_layer name dir)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC zentavo_flags ${ARGN})
    else()
        # A layer still to be written: keeps the link lines above it valid.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE zentavo_flags ${ARGN})
    endif()
endfunction()

# A test binary per test folder, linked against the layers it may use.
function(zentavo_tests name dir)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*_test.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest_main GTest::gmock)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "ZENTAVO_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
