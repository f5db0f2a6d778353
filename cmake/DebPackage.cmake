# `cpack -G DEB` (make deb) packs what `cmake --install` installs. Configure
# with the deb preset for the package proper: Release, hardened, /usr/games.
set(CPACK_PACKAGE_NAME petlyashka)
set(CPACK_PACKAGE_VENDOR "The Petlyashka authors")
set(CPACK_PACKAGE_CONTACT "The Petlyashka authors <petlyashka@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-player worm arcade game")
set(CPACK_PACKAGE_DESCRIPTION "\
Petlyashka is a one-player worm arcade game for the desktop, with its
interface in Russian. Steer the worm with the arrow keys to the food,
which shows one item at a time; each item eaten makes the worm longer
and counts a point in the menu bar. Stopping at the border of the field
or running onto the worm's own body ends the game. Five speeds go from
one step a second to one step every 10 milliseconds.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The xcb platform plugin is loaded at run time, so no linker sees it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")

include(CPack)
