# The Debian package: `cmake --build --preset release --target package` (or `cpack` in the
# build directory) writes zentavo_<version>_<arch>.deb next to the build.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentavo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Zentavo developers <zentavo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen personal-finance calculator for the terminal")
set(CPACK_PACKAGE_DESCRIPTION
    "Zentavo is a text-mode personal-finance calculator on an 80 x 25 screen, driven by keyboard and mouse: about twenty calculators, an amortization schedule that solves for the missing value and prints or saves it, date arithmetic, and a desk calculator, calendar and notepad that pop up over any screen. Its users manual is built in.")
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
