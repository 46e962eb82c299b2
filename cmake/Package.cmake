# Files installed beside the program, laid out as Debian requires: the manual page and the
# changelog compressed (-n: no name or time stamp inside, so the same text gives the same
# bytes), the copyright and changelog under the package's name.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(zentavo_gzip source output)
    get_filename_component(name ${output} NAME_WLE)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${CMAKE_BINARY_DIR}/packaging/${name}
        COMMAND ${GZIP_PROGRAM} -9nf ${CMAKE_BINARY_DIR}/packaging/${name}
        DEPENDS ${source}
        VERBATIM)
endfunction()
set(ZENTAVO_PACKAGE_CONTACT "Zentavo developers <zentavo@localhost>" CACHE STRING
    "Maintainer named in the Debian package and its changelog")
string(TIMESTAMP ZENTAVO_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
zentavo_gzip(${CMAKE_SOURCE_DIR}/docs/zentavo.1 ${CMAKE_BINARY_DIR}/packaging/zentavo.1.gz)
zentavo_gzip(${CMAKE_BINARY_DIR}/changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_target(zentavo_packaging ALL DEPENDS
    ${CMAKE_BINARY_DIR}/packaging/zentavo.1.gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/zentavo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/zentavo)

# The Debian package: `cmake --build --preset release --target package` (or `cpack` in the
# build directory) writes zentavo_<version>_<arch>.deb next to the build.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentavo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZENTAVO_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen personal-finance calculator for the terminal")
# Debian shows the description as lines under 80 columns: the wrapping here is what it shows.
set(CPACK_PACKAGE_DESCRIPTION [[
Zentavo is a text-mode personal-finance calculator on an 80 x 25 screen,
driven by keyboard and mouse: about twenty calculators, an amortization
schedule that solves for the missing value and prints or saves it, date
arithmetic, and a desk calculator, calendar and notepad that pop up over any
screen. Its users manual is built in.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The library dependencies (ncursesw, the C++ runtime) are read from the program itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A printer is optional: without a printer device, print jobs go to `lp`.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client | cups-bsd")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
