# xsession_test(NAME SCRIPT SECONDS [LABELS label...] [ARGS arg...]
#               [ENVIRONMENT VAR=value...])
# A ctest entry for a scenario that sources xsession.sh, labelled x11 and
# LABELS (wm, wayland, package, slow: what else it needs). The scenario finds
# the game and the probes by name in its environment (GAME, SCREEN_PROBE,
# APPMENU_REGISTRAR, CURSOR_PROBE, MAP_PROBE, STARTUP_PROBE), each set when
# this tree builds it; its time limit is SECONDS in a plain build.
function(xsession_test name script seconds)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "LABELS;ARGS;ENVIRONMENT")
  set(environment ${arg_ENVIRONMENT})
  foreach(program GAME:petlyashka SCREEN_PROBE:screen-probe
                  APPMENU_REGISTRAR:appmenu-registrar CURSOR_PROBE:cursor-probe
                  MAP_PROBE:map-probe STARTUP_PROBE:startup-probe)
    string(REPLACE ":" ";" program ${program})
    list(GET program 0 variable)
    list(GET program 1 target)
    if(TARGET ${target})
      list(APPEND environment "${variable}=$<TARGET_FILE:${target}>")
    endif()
  endforeach()
  petlyashka_time_limit(limit ${seconds})
  set(labels x11 ${arg_LABELS})
  add_test(NAME ${name} COMMAND bash ${script} ${arg_ARGS})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${limit}
    LABELS "${labels}")
endfunction()
