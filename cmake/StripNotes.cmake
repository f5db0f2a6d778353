# Run by cpack on the installed tree before it packs (CPACK_PRE_BUILD_SCRIPTS).
# CPack splits the debug info off the binary itself, so the binary reaches it
# unstripped, and CPack's strip leaves the compiler's notes, which Debian's
# own strip removes. Taking them out here keeps them out of both packages;
# .note alone goes, the build ID's own note stays.
file(GLOB binaries "${CPACK_TEMPORARY_DIRECTORY}/usr/games/*")
foreach(binary IN LISTS binaries)
  execute_process(COMMAND objcopy --remove-section=.comment --remove-section=.note "${binary}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
