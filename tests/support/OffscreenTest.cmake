# offscreen_test(NAME [SECONDS seconds] [LABELS label...] [ENVIRONMENT VAR=value...]
#                COMMAND command...)
# A ctest entry for a Qt test on Qt's offscreen platform, no display needed,
# labelled offscreen and LABELS; its time limit is SECONDS (60 unless given)
# in a plain build. Where the calling folder sets offscreen_screen, the
# platform's screens are the ones that configuration file describes.
function(offscreen_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SECONDS" "LABELS;ENVIRONMENT;COMMAND")
  if(NOT arg_SECONDS)
    set(arg_SECONDS 60)
  endif()
  petlyashka_time_limit(limit ${arg_SECONDS})
  set(platform offscreen)
  if(offscreen_screen)
    string(APPEND platform ":configfile=${offscreen_screen}")
  endif()
  set(environment QT_QPA_PLATFORM=${platform} ${arg_ENVIRONMENT})
  set(labels offscreen ${arg_LABELS})
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${limit}
    LABELS "${labels}")
endfunction()
