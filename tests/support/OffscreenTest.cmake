# offscreen_test(NAME [SECONDS seconds] [LABELS label...] [ENVIRONMENT VAR=value...]
#                COMMAND command...)
# A ctest entry for a Qt test on Qt's offscreen platform, no display needed,
# labelled offscreen and LABELS; its time limit is SECONDS (60 unless given)
# in a plain build.
function(offscreen_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SECONDS" "LABELS;ENVIRONMENT;COMMAND")
  if(NOT arg_SECONDS)
    set(arg_SECONDS 60)
  endif()
  petlyashka_time_limit(limit ${arg_SECONDS})
  set(environment QT_QPA_PLATFORM=offscreen ${arg_ENVIRONMENT})
  set(labels offscreen ${arg_LABELS})
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${limit}
    LABELS "${labels}")
endfunction()
