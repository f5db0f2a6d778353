# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE). CPack stamps
# the ar members, the gzip headers and every file in the archives with
# SOURCE_DATE_EPOCH when it is set, so the package depends on the commit
# alone, not on when or where it was built. A caller's own value wins.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  # The last commit's time; a tree without git (an exported tarball) takes
  # the date of the changelog's latest entry.
  execute_process(COMMAND git -C "${CPACK_PETLYASHKA_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE git_failed ERROR_QUIET)
  if(git_failed OR NOT epoch MATCHES "^[0-9]+$")
    execute_process(COMMAND dpkg-parsechangelog
      -l "${CPACK_PETLYASHKA_SOURCE_DIR}/packaging/changelog" -S Timestamp
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
