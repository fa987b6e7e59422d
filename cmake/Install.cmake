# Where the program's files go, in the build tree and in an installed tree alike:
#   bin/                      koreal, koreal-show-model
#   lib/koreal/               the platform's shared libraries and the control modules
#   share/koreal/examples/    the default form and the examples
#   share/doc/koreal/         README, the reference, the pictures
#   share/man/man1/           the manual pages
# The programs find the modules and the default form from their own location
# (apps/koreal/install_layout.cpp), so a tree works wherever it is copied or installed.
set(KOREAL_LIB_DIR lib/koreal)
set(KOREAL_DATA_DIR share/koreal)
set(KOREAL_DOC_DIR share/doc/koreal)

# A binary finds its libraries beside it (a module, a library) or in ../lib/koreal (a program).
foreach(lib win16 vbhost korun koinrel)
  if(TARGET ${lib})
    set_target_properties(${lib} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${lib} LIBRARY DESTINATION ${KOREAL_LIB_DIR} COMPONENT koreal)
  endif()
endforeach()
foreach(program koreal koreal-show-model)
  if(TARGET ${program})
    set_target_properties(${program} PROPERTIES INSTALL_RPATH "$ORIGIN/../${KOREAL_LIB_DIR}")
    install(TARGETS ${program} RUNTIME DESTINATION bin COMPONENT koreal)
  endif()
endforeach()

# The examples, in the build tree where an installed tree has them, so that the program built
# here reads the same files it will read once installed.
file(GLOB koreal_examples CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*.lua
     ${CMAKE_SOURCE_DIR}/examples/*.frm)
set(staged)
foreach(example IN LISTS koreal_examples)
  get_filename_component(name ${example} NAME)
  set(to ${CMAKE_BINARY_DIR}/${KOREAL_DATA_DIR}/examples/${name})
  add_custom_command(OUTPUT ${to} COMMAND ${CMAKE_COMMAND} -E copy ${example} ${to}
                     DEPENDS ${example} COMMENT "Staging example ${name}" VERBATIM)
  list(APPEND staged ${to})
endforeach()
add_custom_target(koreal_examples ALL DEPENDS ${staged})
install(FILES ${koreal_examples} DESTINATION ${KOREAL_DATA_DIR}/examples COMPONENT koreal)

install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/reference.md
              ${CMAKE_SOURCE_DIR}/docs/forms.md
              ${CMAKE_SOURCE_DIR}/docs/demo_run.png ${CMAKE_SOURCE_DIR}/docs/demo_design.png
              ${CMAKE_SOURCE_DIR}/docs/korealinput_form.png
        DESTINATION ${KOREAL_DOC_DIR} COMPONENT koreal)

include(${CMAKE_CURRENT_LIST_DIR}/ManPages.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
