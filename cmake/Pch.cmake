# Build time: a precompiled header of the standard, fmt, protobuf and engine headers most
# units include, for every target of the tree with a few units; and unity batches, which
# compile a target's units a few at a time as one, so that the headers they share are read and
# their common templates compiled once per batch, not once per unit.
#
# A unit joins a batch unless it is listed in cmake/UnitySkip.txt: units that define a macro
# they do not undefine, or that failed in a batch for a reason the name list below misses.
# Units whose file-local names (helpers in an unnamed namespace, statics) clash go into
# different batches (cmake/UnityNames.txt). tools/build/unity_skips.py keeps both lists: it
# writes the names from the sources and adds the units a unity build's log names in its
# errors; a unit that stops failing may leave the skip list.

option(CORV_PCH "Precompile the headers most units include" ON)
set(CORV_PCH_MIN_SOURCES 3 CACHE STRING "Fewest C++ sources of a target that gets a precompiled header")
option(CORV_UNITY "Compile each target's units in unity batches" ON)
set(CORV_UNITY_BATCH 8 CACHE STRING "Units of a unity batch")

# The units that compile alone, as absolute paths.
set(CORV_UNITY_SKIP)
if(CORV_UNITY AND EXISTS ${PROJECT_SOURCE_DIR}/cmake/UnitySkip.txt)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/cmake/UnitySkip.txt)
  file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/UnitySkip.txt _skip REGEX "^[^#]")
  foreach(_f IN LISTS _skip)
    string(STRIP "${_f}" _f)
    if(_f)
      list(APPEND CORV_UNITY_SKIP ${PROJECT_SOURCE_DIR}/${_f})
    endif()
  endforeach()
endif()

# The clashing file-local names of the units, by absolute path.
if(CORV_UNITY AND EXISTS ${PROJECT_SOURCE_DIR}/cmake/UnityNames.txt)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/cmake/UnityNames.txt)
  file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/UnityNames.txt _clash REGEX "^[^#]")
  foreach(_line IN LISTS _clash)
    string(FIND "${_line}" "\t" _tab)
    if(_tab GREATER 0)
      string(SUBSTRING "${_line}" 0 ${_tab} _path)
      math(EXPR _from "${_tab} + 1")
      string(SUBSTRING "${_line}" ${_from} -1 _names)
      set_property(GLOBAL PROPERTY "CORV_UNITY_NAMES:${PROJECT_SOURCE_DIR}/${_path}" "${_names}")
    endif()
  endforeach()
endif()

# The headers most units include. Angle brackets keep the generated header free of the
# checkout's path, so fresh clones share the compiler cache with GCC (clang's header records the paths
# of the headers it read, so there only a tree in the same place is served).
set(CORV_PCH_HEADERS
  <algorithm> <array> <cstdint> <cstring> <functional> <map> <memory> <optional> <set>
  <string> <string_view> <unordered_map> <utility> <vector>
  <fmt/core.h>
  <google/protobuf/message.h>
  <engine/Log.h> <engine/math/Vector3.h> <engine/object/GameObject.h> <engine/object/Behaviour.h>)
# And for the test programs, the test framework's headers, which every test unit includes.
set(CORV_PCH_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h>)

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

# corv_test_speed(TARGET): the test programs' own code is not optimised (-O0 instead of -O2):
# test units are large and mostly run once, their compile time is mostly the optimiser's, and
# the layers they test keep the build's level. The tests' precompiled header is built the same
# way (GCC refuses a header built with another __OPTIMIZE__).
function(corv_test_speed TARGET)
  if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT CORV_SANITIZE AND NOT CORV_TSAN)
    target_compile_options(${TARGET} PRIVATE -O0)
  endif()
endfunction()

# One precompiled header serves every target whose flags match where it matters: one built for
# the layers (position-independent code), one for the programs (position-independent
# executables) and one for the test programs, so a tree holds a few, not one per target (each
# is ~100 MB). Both compilers refuse a header built with another optimisation level or another
# kind of position independence. A macro defined for a target but not for its carrier (the asio
# and test ones) is fine as long as the headers do not use it: GCC then warns (invalid-pch) and
# reads the headers, clang takes the header's macros together with the target's.
set(CORV_PCH_SHARED OFF)
if(CORV_PCH AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(CORV_PCH_SHARED ON)
  set(_pch_src ${CMAKE_BINARY_DIR}/corv_pch_carrier.cpp)
  file(WRITE ${_pch_src} "int main() { return 0; }\n")
  list(TRANSFORM CORV_PCH_HEADERS REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:CXX>:\\1>" OUTPUT_VARIABLE _h)
  # The script host's runtime flags define _REENTRANT, which the standard headers read: the
  # targets that link it take a header built with those flags.
  list(TRANSFORM CORV_PCH_TEST_HEADERS REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:CXX>:\\1>" OUTPUT_VARIABLE _th)
  foreach(_kind "" _mono)
    add_library(corv_pch_lib${_kind} OBJECT ${_pch_src})
    add_executable(corv_pch_exe${_kind} ${_pch_src})
    add_executable(corv_pch_test${_kind} ${_pch_src})
    foreach(_t corv_pch_lib${_kind} corv_pch_exe${_kind} corv_pch_test${_kind})
      target_include_directories(${_t} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src)
      target_link_libraries(${_t} PRIVATE fmt::fmt protobuf::libprotobuf)
      if(_kind)
        target_link_libraries(${_t} PRIVATE PkgConfig::MONO)
      endif()
      target_precompile_headers(${_t} PRIVATE ${_h})
    endforeach()
    corv_test_speed(corv_pch_test${_kind})
    target_link_libraries(corv_pch_test${_kind} PRIVATE GTest::gtest GTest::gmock)
    target_include_directories(corv_pch_test${_kind} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_precompile_headers(corv_pch_test${_kind} PRIVATE ${_th})
  endforeach()
endif()

# _corv_unity(TARGET source...): compiles TARGET's units of the checkout in batches of at most
# CORV_UNITY_BATCH, in their order, no two units with a clashing name in one batch, each batch
# one generated source that includes its units by paths relative to itself. Relative, so that
# the batch's text is the same in every clone of the checkout and the compiler cache serves
# fresh clones (CMake's own unity sources name absolute paths). Generated units, listed ones,
# units with flags of their own and a batch of one compile by themselves.
function(_corv_unity TARGET)
  get_target_property(_dir ${TARGET} SOURCE_DIR)
  set(_units)
  foreach(_s IN LISTS ARGN)
    if(NOT IS_ABSOLUTE ${_s})
      set(_s ${_dir}/${_s})
    endif()
    if(NOT _s MATCHES "\\.cpp$" OR _s IN_LIST CORV_UNITY_SKIP)
      continue()
    endif()
    # A unit with flags of its own keeps them: it compiles alone.
    set(_own OFF)
    foreach(_p COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES SKIP_UNITY_BUILD_INCLUSION)
      get_source_file_property(_v ${_s} TARGET_DIRECTORY ${TARGET} ${_p})
      if(_v)
        set(_own ON)
      endif()
    endforeach()
    if(_own)
      continue()
    endif()
    string(FIND "${_s}" "${PROJECT_BINARY_DIR}/" _in_build)
    string(FIND "${_s}" "${PROJECT_SOURCE_DIR}/" _in_src)
    if(_in_build EQUAL 0 OR NOT _in_src EQUAL 0)
      continue()
    endif()
    list(APPEND _units ${_s})
  endforeach()
  list(LENGTH _units _count)
  if(_count LESS 2)
    return()
  endif()
  # Each unit joins the first batch with room that holds no unit giving one of its clashing
  # file-local names (cmake/UnityNames.txt), else starts a new one: without clashes, batches of
  # consecutive units.
  # A batch's names: _bn plain ones, _ba aliases as name=key and _bk their names alone. A
  # plain name clashes with the name in any form; an alias with a plain one or another key.
  set(_nb 0)
  foreach(_u IN LISTS _units)
    get_property(_names GLOBAL PROPERTY "CORV_UNITY_NAMES:${_u}")
    set(_plain)
    set(_alias)
    set(_akey)
    foreach(_nm IN LISTS _names)
      string(FIND "${_nm}" "=" _eq)
      if(_nm MATCHES "^@")
        # Renamed within the unit: it clashes with nothing.
      elseif(_eq EQUAL -1)
        list(APPEND _plain ${_nm})
      else()
        string(SUBSTRING "${_nm}" 0 ${_eq} _k)
        list(APPEND _alias ${_nm})
        list(APPEND _akey ${_k})
      endif()
    endforeach()
    set(_placed -1)
    set(_b 0)
    while(_b LESS _nb)
      list(LENGTH _bm${_b} _len)
      if(_len LESS CORV_UNITY_BATCH)
        set(_ok ON)
        foreach(_nm IN LISTS _plain)
          if(_nm IN_LIST _bn${_b} OR _nm IN_LIST _bk${_b})
            set(_ok OFF)
            break()
          endif()
        endforeach()
        if(_ok)
          foreach(_nm _k IN ZIP_LISTS _alias _akey)
            if(_k IN_LIST _bn${_b} OR (_k IN_LIST _bk${_b} AND NOT _nm IN_LIST _ba${_b}))
              set(_ok OFF)
              break()
            endif()
          endforeach()
        endif()
        if(_ok)
          set(_placed ${_b})
          break()
        endif()
      endif()
      math(EXPR _b "${_b} + 1")
    endwhile()
    if(_placed EQUAL -1)
      set(_placed ${_nb})
      set(_bm${_nb})
      set(_bn${_nb})
      set(_ba${_nb})
      set(_bk${_nb})
      math(EXPR _nb "${_nb} + 1")
    endif()
    list(APPEND _bm${_placed} ${_u})
    list(APPEND _bn${_placed} ${_plain})
    list(APPEND _ba${_placed} ${_alias})
    list(APPEND _bk${_placed} ${_akey})
  endforeach()
  set(_out ${PROJECT_BINARY_DIR}/corv_unity)
  set(_batched)
  set(_batches)
  set(_batch 0)
  set(_b 0)
  while(_b LESS _nb)
    set(_members ${_bm${_b}})
    math(EXPR _b "${_b} + 1")
    list(LENGTH _members _len)
    # A batch of one unit is that unit.
    if(_len LESS 2)
      continue()
    endif()
    set(_text "// Generated: one unity batch of ${TARGET}.\n")
    set(_n 0)
    foreach(_m IN LISTS _members)
      file(RELATIVE_PATH _rel ${_out} ${_m})
      # A file-local name no header uses takes a name of its own within the unit.
      get_property(_names GLOBAL PROPERTY "CORV_UNITY_NAMES:${_m}")
      list(FILTER _names INCLUDE REGEX "^@")
      list(TRANSFORM _names REPLACE "^@" "")
      foreach(_nm IN LISTS _names)
        string(APPEND _text "#define ${_nm} corv_unity_${_n}_${_nm}\n")
      endforeach()
      string(APPEND _text "#include \"${_rel}\"\n")
      foreach(_nm IN LISTS _names)
        string(APPEND _text "#undef ${_nm}\n")
      endforeach()
      math(EXPR _n "${_n} + 1")
    endforeach()
    set(_file ${_out}/${TARGET}_${_batch}.cpp)
    # Rewritten only when it changes, so that a new configuration rebuilds nothing.
    file(WRITE ${_file}.new "${_text}")
    file(COPY_FILE ${_file}.new ${_file} ONLY_IF_DIFFERENT)
    file(REMOVE ${_file}.new)
    list(APPEND _batched ${_members})
    list(APPEND _batches ${_file})
    math(EXPR _batch "${_batch} + 1")
  endwhile()
  # The batched units leave the target's own list (not marked as headers: a source's marks hold
  # for every target of its folder, and a unit may belong to two).
  get_target_property(_all ${TARGET} SOURCES)
  set(_keep)
  foreach(_s IN LISTS _all)
    set(_abs ${_s})
    if(NOT IS_ABSOLUTE ${_abs})
      set(_abs ${_dir}/${_abs})
    endif()
    if(NOT _abs IN_LIST _batched)
      list(APPEND _keep ${_s})
    endif()
  endforeach()
  set_target_properties(${TARGET} PROPERTIES SOURCES "${_keep};${_batches}")
endfunction()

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
  if(CORV_UNITY AND _n GREATER_EQUAL 2)
    _corv_unity(${TARGET} ${_srcs})
  endif()
  # A header compiled for one or two units costs more than it saves; a shared one costs nothing
  # more.
  if(CORV_PCH AND (CORV_PCH_SHARED OR _n GREATER_EQUAL CORV_PCH_MIN_SOURCES))
    get_target_property(_type ${TARGET} TYPE)
    set(_kind "")
    if("scripthost" IN_LIST ARGN)
      set(_kind _mono)
    endif()
    set(_test OFF)
    if(_type STREQUAL "EXECUTABLE" AND "${TARGET}" MATCHES "^test_")
      set(_test ON)
    endif()
    if(CORV_PCH_SHARED AND _test)
      target_precompile_headers(${TARGET} REUSE_FROM corv_pch_test${_kind})
    elseif(CORV_PCH_SHARED AND _type STREQUAL "EXECUTABLE")
      target_precompile_headers(${TARGET} REUSE_FROM corv_pch_exe${_kind})
    elseif(CORV_PCH_SHARED)
      target_precompile_headers(${TARGET} REUSE_FROM corv_pch_lib${_kind})
    else()
      set(_all ${CORV_PCH_HEADERS})
      if(_test)
        list(APPEND _all ${CORV_PCH_TEST_HEADERS})
      endif()
      list(TRANSFORM _all REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:CXX>:\\1>" OUTPUT_VARIABLE _h)
      target_precompile_headers(${TARGET} PRIVATE ${_h})
    endif()
  endif()
endfunction()
