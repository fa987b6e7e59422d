# Runs `koreal play` on a script and checks its exit status and that its standard error holds
# each of the texts given. -DKOREAL= -DSCRIPT= -DSTATUS= -DTEXTS=a|b|c [-DARGS=--trace]
# [-DEMPTY_LAST=ON]: an empty argument after ARGS, which a list cannot carry.
# [-DTMP=folder]: the run's temporary folder, made empty first, which must be empty again after
# the run, whichever way it ended.
if(DEFINED TMP)
  file(REMOVE_RECURSE ${TMP})
  file(MAKE_DIRECTORY ${TMP})
  set(env ${CMAKE_COMMAND} -E env TMPDIR=${TMP})
endif()
set(command ${env} ${KOREAL} play ${SCRIPT} ${ARGS})
if(EMPTY_LAST)
  execute_process(COMMAND ${command} ""
    RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_VARIABLE out)
else()
  execute_process(COMMAND ${command} RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_VARIABLE out)
endif()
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
if(DEFINED TMP)
  file(GLOB left ${TMP}/*)
  if(left)
    message(FATAL_ERROR "the run left ${left} behind")
  endif()
endif()
