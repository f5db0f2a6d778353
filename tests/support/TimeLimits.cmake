# Time limits for ctest entries. Each limit is set well above what its test
# takes in a plain build on a loaded machine, so that hitting it means a hang.
# The sanitizers slow every test down several times, so their builds get the
# limits in proportion rather than timeouts that follow the machine.
function(petlyashka_time_limit out seconds)
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    math(EXPR seconds "${seconds} * 3")
  endif()
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()
