# The Debian package, written by CPack: make package (scripts/package) builds
# build/release/mus39_<version>_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mus39)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The mus39 developers")
set(CPACK_PACKAGE_CONTACT "The mus39 developers <developers@mus39.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exact odds for the end of a mus match at 39 tantos")
# CPack writes the summary as the first line and indents these lines under it.
set(CPACK_PACKAGE_DESCRIPTION
    "At the end of a match of mus one team stands at 39 tantos, one short of
winning. For the eight cards of its two players, the rivals' score and its
position, mus39 visits every pair of hands the two rivals could hold and
gives the exact chance of winning the match for every decision of the hand:
Mayor, Esperar or Pequeña, then Pares, then Juego.

The package holds the desktop application (mus39-gui, in Spanish) and the
command mus39, with text, JSON and CSV output, explanations and charts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://mus39.example.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries come from the programs themselves; the window also needs Qt's platform plugins
# (loaded at run time, so no library check sees them) and the fonts it draws with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wine, fonts-urw-base35")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
