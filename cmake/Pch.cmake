# Build time: a precompiled header of the standard, fmt, protobuf and engine headers most
# units include, for every target of the tree with a few units.
#
# No unity batches: the self-registration macros (types, slots, handlers) name their statics by
# __LINE__, so two units of a batch that register on the same line collide, in every layer.

option(CORV_PCH "Precompile the headers most units include" ON)
set(CORV_PCH_MIN_SOURCES 3 CACHE STRING "Fewest C++ sources of a target that gets a precompiled header")

# The headers most units include. Angle brackets keep the generated header free of the
# checkout's path, so fresh clones share the compiler cache.
set(CORV_PCH_HEADERS
  <algorithm> <array> <cstdint> <cstring> <functional> <map> <memory> <optional> <set>
  <string> <string_view> <unordered_map> <utility> <vector>
  <fmt/core.h>
  <google/protobuf/message.h>
  <engine/Log.h> <engine/math/Vector3.h> <engine/object/GameObject.h> <engine/object/Behaviour.h>)

if(CORV_PCH AND CCACHE_PROGRAM)
  # The compiler cache takes a precompiled header only with these sloppiness settings (the
  # header is built moments before the units that use it); set in the launcher so that every
  # build of the tree has them, not only the scripts'.
  foreach(_lang C CXX)
    set(CMAKE_${_lang}_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
  endforeach()
endif()
if(CORV_PCH AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Without it a rebuilt header carries a new timestamp and the compiler cache misses.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# GCC takes one precompiled header for every target whose flags match where it matters: one
# built for the layers (position-independent code) and one for the programs (position-
# independent executables), so a tree holds two, not one per target (each is ~100 MB). A macro
# defined for a target but not for its carrier (the asio and test ones) is fine as long as the
# headers do not use it; where they do, the compiler warns (invalid-pch) and reads the headers.
# Clang is stricter about macros that differ from the header's, so there each target builds its own.
set(CORV_PCH_SHARED OFF)
if(CORV_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(CORV_PCH_SHARED ON)
  set(_pch_src ${CMAKE_BINARY_DIR}/corv_pch_carrier.cpp)
  file(WRITE ${_pch_src} "int main() { return 0; }\n")
  list(TRANSFORM CORV_PCH_HEADERS REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:CXX>:\\1>" OUTPUT_VARIABLE _h)
  # The script host's runtime flags define _REENTRANT, which the standard headers read: the
  # targets that link it take a header built with those flags.
  foreach(_kind "" _mono)
    add_library(corv_pch_lib${_kind} OBJECT ${_pch_src})
    add_executable(corv_pch_exe${_kind} ${_pch_src})
    foreach(_t corv_pch_lib${_kind} corv_pch_exe${_kind})
      target_include_directories(${_t} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src)
      target_link_libraries(${_t} PRIVATE fmt::fmt protobuf::libprotobuf)
      if(_kind)
        target_link_libraries(${_t} PRIVATE PkgConfig::MONO)
      endif()
      target_precompile_headers(${_t} PRIVATE ${_h})
    endforeach()
  endforeach()
endif()

# corv_build_speed(TARGET LAYERS layer...): the precompiled header for TARGET's C++ units;
# LAYERS: every layer TARGET is built with.
function(corv_build_speed TARGET)
  get_target_property(_done ${TARGET} CORV_BUILD_SPEED)
  if(_done)
    return()
  endif()
  set_target_properties(${TARGET} PROPERTIES CORV_BUILD_SPEED ON)
  get_target_property(_srcs ${TARGET} SOURCES)
  list(FILTER _srcs INCLUDE REGEX "\\.cpp$")
  list(LENGTH _srcs _n)
  # A header compiled for one or two units costs more than it saves.
  if(CORV_PCH AND _n GREATER_EQUAL CORV_PCH_MIN_SOURCES)
    get_target_property(_type ${TARGET} TYPE)
    set(_kind "")
    if("scripthost" IN_LIST ARGN)
      set(_kind _mono)
    endif()
    if(CORV_PCH_SHARED AND _type STREQUAL "EXECUTABLE")
      target_precompile_headers(${TARGET} REUSE_FROM corv_pch_exe${_kind})
    elseif(CORV_PCH_SHARED)
      target_precompile_headers(${TARGET} REUSE_FROM corv_pch_lib${_kind})
    else()
      list(TRANSFORM CORV_PCH_HEADERS REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:CXX>:\\1>" OUTPUT_VARIABLE _h)
      target_precompile_headers(${TARGET} PRIVATE ${_h})
    endif()
  endif()
endfunction()
