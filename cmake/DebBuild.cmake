# How the deb preset compiles, so that the package comes out the same, byte
# for byte, from the same commit in any folder on any machine.

# Debug info for the -dbgsym package, which CPack splits off by build ID;
# the installed binary is stripped all the same.
add_compile_options(-g)
# The folder the sources were checked out to would otherwise be written into
# the debug info (and into any __FILE__), and so into the build ID. The build
# tree lies inside the source tree, so one map covers both.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
# The build ID names the debug symbols' file; a hash of the output keeps it
# the same for the same bytes.
add_link_options(-Wl,--build-id=sha1)
