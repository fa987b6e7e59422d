# Runs `koreal play` on a script and checks its exit status and that its standard error holds
# each of the texts given. -DKOREAL= -DSCRIPT= -DSTATUS= -DTEXTS=a|b|c [-DARGS=--trace]
execute_process(COMMAND ${KOREAL} play ${SCRIPT} ${ARGS}
  RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT "${status}" STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstderr:\n${err}\nstdout:\n${out}")
endif()
string(REPLACE "|" ";" texts "${TEXTS}")
foreach(text IN LISTS texts)
  string(FIND "${err}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "standard error lacks \"${text}\":\n${err}")
  endif()
endforeach()
