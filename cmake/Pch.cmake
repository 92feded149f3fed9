# Build-time helpers: one precompiled header per target of the standard, fmt, protobuf and
# engine headers most units include, and unity batches of the layers' sources.

option(CORV_PCH "Precompile the headers most units include, once per target" ON)
option(CORV_UNITY "Compile the layers' sources in batches (unity build)" OFF)
set(CORV_PCH_MIN_SOURCES 3 CACHE STRING "Fewest C++ sources of a target that gets a precompiled header")
set(CORV_UNITY_BATCH 8 CACHE STRING "Sources per unity batch of a layer")

# The headers most units include. Angle brackets keep the generated header free of the
# checkout's path, so fresh clones share the compiler cache.
set(CORV_PCH_HEADERS
  <algorithm> <array> <cstdint> <cstring> <functional> <map> <memory> <optional> <set>
  <string> <string_view> <unordered_map> <utility> <vector>
  <fmt/core.h>
  <google/protobuf/message.h>
  <engine/Log.h> <engine/math/Vector3.h> <engine/object/GameObject.h> <engine/object/Behaviour.h>)

# Units that cannot share a unity batch (names that collide across units, such as helpers in
# unnamed namespaces); they compile on their own. Paths below src/.
set(CORV_UNITY_SKIP
)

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

# corv_build_speed(TARGET [UNITY]): the precompiled header for TARGET's C++ units and, with
# UNITY, its unity batches.
function(corv_build_speed TARGET)
  get_target_property(_done ${TARGET} CORV_BUILD_SPEED)
  if(_done)
    return()
  endif()
  set_target_properties(${TARGET} PROPERTIES CORV_BUILD_SPEED ON)
  get_target_property(_srcs ${TARGET} SOURCES)
  list(FILTER _srcs INCLUDE REGEX "\\.(cpp|cc)$")
  list(LENGTH _srcs _n)
  # A header compiled for one or two units costs more than it saves.
  if(CORV_PCH AND _n GREATER_EQUAL CORV_PCH_MIN_SOURCES)
    list(TRANSFORM CORV_PCH_HEADERS REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:CXX>:\\1>" OUTPUT_VARIABLE _h)
    target_precompile_headers(${TARGET} PRIVATE ${_h})
  endif()
  if(CORV_UNITY AND "UNITY" IN_LIST ARGN)
    set_target_properties(${TARGET} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${CORV_UNITY_BATCH})
    foreach(_f IN LISTS CORV_UNITY_SKIP)
      set_source_files_properties(${PROJECT_SOURCE_DIR}/src/${_f} TARGET_DIRECTORY ${TARGET}
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endforeach()
  endif()
endfunction()
