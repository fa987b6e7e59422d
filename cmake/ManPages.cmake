# The manual pages, made by help2man from the programs' own --help and --version, so that they
# say what the programs say. koreal's page holds the help of each of its commands as well.
find_program(HELP2MAN help2man)
if(NOT HELP2MAN OR NOT TARGET koreal OR NOT TARGET koreal-show-model)
  message(STATUS "Manual pages left out: they need help2man and the programs")
  return()
endif()
set(man ${CMAKE_BINARY_DIR}/${KOREAL_DATA_DIR}/man)
add_custom_command(OUTPUT ${man}/koreal.1
  COMMAND ${CMAKE_COMMAND} -DKOREAL=$<TARGET_FILE:koreal> -DHELP2MAN=${HELP2MAN}
          -DOUT=${man}/koreal.1 -P ${CMAKE_CURRENT_LIST_DIR}/man_koreal.cmake
  DEPENDS koreal ${CMAKE_CURRENT_LIST_DIR}/man_koreal.cmake
  COMMENT "Manual page koreal.1" VERBATIM)
add_custom_command(OUTPUT ${man}/koreal-show-model.1
  COMMAND ${HELP2MAN} --no-info --section=1
          "--name=print the model a control library registers" -o ${man}/koreal-show-model.1
          $<TARGET_FILE:koreal-show-model>
  DEPENDS koreal-show-model COMMENT "Manual page koreal-show-model.1" VERBATIM)
# Installed compressed as Debian's policy asks (gzip -9n: no name or time stamp in the file, so
# that the same page makes the same bytes); the build tree keeps the plain pages for man -l.
find_program(GZIP gzip REQUIRED)
foreach(page koreal.1 koreal-show-model.1)
  add_custom_command(OUTPUT ${man}/${page}.gz
    COMMAND ${GZIP} -9nkf ${man}/${page}
    DEPENDS ${man}/${page} COMMENT "Manual page ${page}.gz" VERBATIM)
endforeach()
add_custom_target(koreal_man ALL DEPENDS ${man}/koreal.1.gz ${man}/koreal-show-model.1.gz)
install(FILES ${man}/koreal.1.gz ${man}/koreal-show-model.1.gz DESTINATION share/man/man1
        COMPONENT koreal)
