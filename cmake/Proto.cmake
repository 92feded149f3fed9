# corv_protoc(TARGET ROOT dir PROTOS file...): runs protoc over each .proto (paths below
# ROOT, imports written relative to ROOT) into the build tree's src/ and compiles the
# generated sources into TARGET. One .pb.cc per .proto file, so the families build in
# parallel. Headers are included as "protocol/proto/<name>.pb.h".
function(corv_protoc TARGET)
  cmake_parse_arguments(P "" "ROOT" "PROTOS" ${ARGN})
  set(_out_root ${PROJECT_BINARY_DIR}/src)
  set(_srcs)
  foreach(_proto IN LISTS P_PROTOS)
    file(RELATIVE_PATH _rel ${P_ROOT} ${_proto})
    string(REGEX REPLACE "\\.proto$" "" _base ${_rel})
    set(_cc ${_out_root}/${_base}.pb.cc)
    set(_h ${_out_root}/${_base}.pb.h)
    add_custom_command(
      OUTPUT ${_cc} ${_h}
      COMMAND protobuf::protoc --proto_path=${P_ROOT} --cpp_out=${_out_root} ${_rel}
      # Imports may change what a file generates; every file of the set is a dependency.
      DEPENDS ${P_PROTOS} protobuf::protoc
      WORKING_DIRECTORY ${P_ROOT}
      COMMENT "protoc ${_rel}"
      VERBATIM)
    list(APPEND _srcs ${_cc})
  endforeach()
  target_sources(${TARGET} PRIVATE ${_srcs})
  # Generated code is not ours to warn about. Each generated file names its tables alike
  # (file-local statics), so none joins a unity batch.
  set_source_files_properties(${_srcs} PROPERTIES COMPILE_OPTIONS "-w" SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
