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

# corv_hotfix_script(TARGET name SOURCES file.cs... DLL out.dll OUTPUT file.corvpak
#                    [PRIVATE_KEY pem] [CRYPT_KEY_FILE file])
# A script assembly compiled against the bridge, then signed and encrypted by hf_pack
# (default: the build's test key and DES key).
function(corv_hotfix_script)
  cmake_parse_arguments(H "" "TARGET;DLL;OUTPUT;PRIVATE_KEY;CRYPT_KEY_FILE" "SOURCES" ${ARGN})
  if(NOT H_PRIVATE_KEY)
    set(H_PRIVATE_KEY ${CORV_HOTFIX_TEST_PRIVATE_KEY})
  endif()
  if(NOT H_CRYPT_KEY_FILE)
    set(H_CRYPT_KEY_FILE ${CORV_HOTFIX_CRYPT_KEY_FILE})
  endif()
  corv_csharp(TARGET ${H_TARGET}_dll OUTPUT ${H_DLL} SOURCES ${H_SOURCES}
              REFERENCES ${CORV_SCRIPT_BRIDGE_DLL} DEPENDS script_bridge)
  get_filename_component(_dir ${H_OUTPUT} DIRECTORY)
  add_custom_command(
    OUTPUT ${H_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
    COMMAND hf_pack --assembly ${H_DLL} --key ${H_PRIVATE_KEY} --crypt-key-file ${H_CRYPT_KEY_FILE} --out ${H_OUTPUT}
    DEPENDS hf_pack ${H_DLL} ${H_PRIVATE_KEY} ${H_CRYPT_KEY_FILE}
    COMMENT "Signing the hot-fix script ${H_OUTPUT}"
    VERBATIM)
  add_custom_target(${H_TARGET} ALL DEPENDS ${H_OUTPUT})
  add_dependencies(${H_TARGET} ${H_TARGET}_dll)
endfunction()
