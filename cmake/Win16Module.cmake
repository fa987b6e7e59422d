# win16_module(NAME target OUTPUT file EXPORTS sym... SOURCES src...)
#
# Builds a library module the way the Windows layer loads it: a shared object whose only
# dynamic symbols are the exported entry points, its start-up routine and the module table
# that the loader reads for ordinals, resources and the data segment. Everything else is hidden
# by visibility and by a version script made from the export list.
function(win16_module target)
  cmake_parse_arguments(M "" "OUTPUT" "EXPORTS;SOURCES;LIBS" ${ARGN})
  add_library(${target} MODULE ${M_SOURCES})
  set_target_properties(${target} PROPERTIES
    PREFIX "" OUTPUT_NAME "${M_OUTPUT}" SUFFIX ""
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  set(map "${CMAKE_CURRENT_BINARY_DIR}/${target}.map")
  set(body "{\n  global:\n")
  foreach(sym IN LISTS M_EXPORTS)
    string(APPEND body "    ${sym};\n")
  endforeach()
  string(APPEND body "  local: *;\n};\n")
  # Written only when it changes, so that configuring again does not relink every module.
  file(CONFIGURE OUTPUT "${map}" CONTENT "${body}" @ONLY)
  target_link_options(${target} PRIVATE "-Wl,--version-script=${map}")
  # Every symbol a module imports must be found at link time, except in the fuzz tree, where
  # the sanitizer runtimes and the coverage counters live in the fuzzer program that loads it.
  if(NOT KOREAL_FUZZ)
    target_link_options(${target} PRIVATE "-Wl,--no-undefined")
  endif()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${map}")
  target_link_libraries(${target} PRIVATE ${M_LIBS})
endfunction()
