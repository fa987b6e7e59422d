# `koreal demo` where there is no display: one line that says so and names the command that
# runs a form in the terminal instead, and exit status 2. -DKOREAL=
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
          ${KOREAL} demo
  RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT "${status}" STREQUAL "2")
  message(FATAL_ERROR "exit status ${status}, expected 2\nstderr:\n${err}")
endif()
string(REGEX MATCHALL "\n" breaks "${err}")
list(LENGTH breaks lines)
if(NOT lines EQUAL 1 OR NOT out STREQUAL "")
  message(FATAL_ERROR "one line on standard error and nothing else, not:\n${err}${out}")
endif()
foreach(text "koreal demo: no display" " play " "first.lua")
  string(FIND "${err}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the line lacks \"${text}\": ${err}")
  endif()
endforeach()
