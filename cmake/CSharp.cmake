# corv_csharp(TARGET name OUTPUT file.dll SOURCES file.cs... [REFERENCES file.dll...] [DEPENDS target...])
# Compiles C# sources into a library assembly with mcs at build time. REFERENCES are other
# assemblies built here (their targets go in DEPENDS).
function(corv_csharp)
  cmake_parse_arguments(C "" "TARGET;OUTPUT" "SOURCES;REFERENCES;DEPENDS" ${ARGN})
  if(NOT C_TARGET OR NOT C_OUTPUT OR NOT C_SOURCES)
    message(FATAL_ERROR "corv_csharp needs TARGET, OUTPUT and SOURCES")
  endif()
  set(_refs)
  foreach(_r IN LISTS C_REFERENCES)
    list(APPEND _refs "-r:${_r}")
  endforeach()
  get_filename_component(_dir ${C_OUTPUT} DIRECTORY)
  add_custom_command(
    OUTPUT ${C_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
    COMMAND ${MCS_PROGRAM} -nologo -warn:0 -optimize+ -target:library -out:${C_OUTPUT} ${_refs} ${C_SOURCES}
    DEPENDS ${C_SOURCES} ${C_REFERENCES} ${C_DEPENDS}
    COMMENT "Compiling C# ${C_OUTPUT}"
    VERBATIM)
  add_custom_target(${C_TARGET} ALL DEPENDS ${C_OUTPUT})
endfunction()
