# koreal.1: help2man over `koreal --help`, with the help of `koreal play` and `koreal demo` as
# sections of their own. -DKOREAL= -DHELP2MAN= -DOUT=
get_filename_component(dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
set(include ${OUT}.include)
file(WRITE ${include} "")
foreach(command play demo)
  execute_process(COMMAND ${KOREAL} ${command} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "koreal ${command} --help ended with ${status}")
  endif()
  # roff reads a backslash as an escape and a leading dot as a request.
  string(REPLACE "\\" "\\e" help "${help}")
  string(REGEX REPLACE "(^|\n)\\." "\\1\\\\&." help "${help}")
  string(TOUPPER ${command} title)
  file(APPEND ${include} "[KOREAL ${title}]\n.nf\n${help}.fi\n")
endforeach()
execute_process(COMMAND ${HELP2MAN} --no-info --section=1
                        "--name=run scenarios of the amount entry box, or its demo window"
                        --include=${include} -o ${OUT} ${KOREAL}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man ended with ${status}")
endif()
