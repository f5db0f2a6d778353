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
set(CPACK_GENERATOR DEB)
set(CPACK_PETLYASHKA_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/SourceDate.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries the binary links come from dpkg-shlibdeps; the xcb platform
# plugin, loaded at run time, is in libqt6gui6 with them. What no linker sees
# is the font: the menu and the boxes are in Russian, and fontconfig's own
# choice of font may have no Cyrillic. DejaVu is fontconfig's first choice
# and on almost every desktop already.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
# With no X server the game runs on Wayland, through the plugin in
# qt6-wayland. Desktops that run Wayland on Debian 12 start Xwayland for X
# clients, where the game needs no plugin of its own: wanted by almost every
# installation, but not all of them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The binary is split at packing time: stripped into the package, its debug
# info by build ID into petlyashka-dbgsym, so that a crash report from a
# player's machine can be read. CPack splits only binaries it gets unstripped.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripNotes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebugPackage.cmake)

include(CPack)
