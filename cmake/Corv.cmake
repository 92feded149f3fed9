include(Pch)

# Project helpers: layers are object libraries (so self-registering slots, types and
# handlers are never dropped by the linker); tests link the closure of their layers.
#
# The address sanitizer tree makes each layer a shared library instead: its programs are not
# optimised and carry the sanitizers' checks, so each would hold about 1 GB of nearly every
# layer's code, linked again for each of its ninety programs. As shared libraries each layer
# is linked once and a program links only its own units. A shared library keeps every unit it
# is built from, and the programs name every library of their closure as needed (not only the
# ones whose symbols they use), so the self-registering units stay in here too.
option(CORV_SHARED_LAYERS "Build each layer as a shared library (default in the sanitizer tree; scripts/test.sh sets it for the normal tree)" ${CORV_SANITIZE})
if(CORV_SHARED_LAYERS)
  add_link_options(LINKER:--no-as-needed)
endif()

# corv_layer(NAME [DIR dir] [DEPS layer...] [LIBS lib...] [EXCLUDE subfolder...] [SKIP file...])
# Sources: every .cpp below DIR (default: the calling folder), except below the EXCLUDE
# subfolders (a folder that holds a layer of its own above this one) and the SKIP files (a
# layer above compiles them, with their headers).
function(corv_layer NAME)
  cmake_parse_arguments(L "" "DIR" "DEPS;LIBS;EXCLUDE;SKIP" ${ARGN})
  if(NOT L_DIR)
    set(L_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${L_DIR}/*.cpp ${L_DIR}/*.c)
  foreach(_x IN LISTS L_EXCLUDE)
    list(FILTER _srcs EXCLUDE REGEX "^${L_DIR}/${_x}/")
  endforeach()
  foreach(_x IN LISTS L_SKIP)
    list(REMOVE_ITEM _srcs ${L_DIR}/${_x})
  endforeach()
  if(NOT _srcs)
    set(_stub ${CMAKE_CURRENT_BINARY_DIR}/corv_${NAME}_empty.cpp)
    file(WRITE ${_stub} "// empty layer\n")
    set(_srcs ${_stub})
  endif()
  if(CORV_SHARED_LAYERS)
    add_library(corv_${NAME} SHARED ${_srcs})
  else()
    add_library(corv_${NAME} OBJECT ${_srcs})
  endif()
  # Once every layer is declared, so that the closure is whole.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY \"${PROJECT_SOURCE_DIR}\" CALL _corv_layer_speed ${NAME})")
  target_include_directories(corv_${NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src)
  foreach(_d IN LISTS L_DEPS)
    # Usage requirements only (transitively, through any depth of layers); an object library
    # linked to another does not take its objects, which corv_link collects.
    target_link_libraries(corv_${NAME} PUBLIC corv_${_d})
  endforeach()
  if(L_LIBS)
    target_link_libraries(corv_${NAME} PUBLIC ${L_LIBS})
  endif()
  set_property(GLOBAL PROPERTY CORV_DEPS_${NAME} "${L_DEPS}")
  set_property(GLOBAL PROPERTY CORV_DIR_${NAME} "${L_DIR}")
  set_property(GLOBAL PROPERTY CORV_EXCLUDE_${NAME} "${L_EXCLUDE}")
  set_property(GLOBAL APPEND PROPERTY CORV_ALL_LAYERS ${NAME})
endfunction()

function(_corv_closure OUT)
  set(_todo ${ARGN})
  set(_seen)
  while(_todo)
    list(POP_FRONT _todo _l)
    if(NOT _l IN_LIST _seen)
      list(APPEND _seen ${_l})
      get_property(_d GLOBAL PROPERTY CORV_DEPS_${_l})
      list(APPEND _todo ${_d})
    endif()
  endwhile()
  set(${OUT} ${_seen} PARENT_SCOPE)
endfunction()

function(_corv_layer_speed NAME)
  _corv_closure(_closure ${NAME})
  corv_build_speed(corv_${NAME} LAYERS ${_closure})
endfunction()

function(_corv_link_now TARGET)
  set(_wanted ${ARGN})
  if("ALL" IN_LIST _wanted)
    # The whole program: every layer defined.
    get_property(_wanted GLOBAL PROPERTY CORV_ALL_LAYERS)
  endif()
  _corv_closure(_all ${_wanted})
  corv_build_speed(${TARGET} LAYERS ${_all})
  foreach(_l IN LISTS _all)
    # Linking an object library directly links its objects too.
    target_link_libraries(${TARGET} PRIVATE corv_${_l})
  endforeach()
endfunction()

# corv_link(TARGET layer...|ALL): links the objects of the layers and of everything they
# depend on (ALL: every layer of the program). Deferred to the end of configuration so folders may come in any order.
function(corv_link TARGET)
  # Arguments of a deferred call are expanded when it runs, so bake them in now.
  list(JOIN ARGN " " _layers)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY \"${PROJECT_SOURCE_DIR}\" CALL _corv_link_now ${TARGET} ${_layers})")
endfunction()

# corv_test(NAME LAYERS layer... [SOURCES src...] [LIBS lib...] [SANITIZE] [TSAN] [SECONDS n])
# A GoogleTest binary test_NAME; SANITIZE marks tests of parsers of outside input, which
# the sanitizer build also runs; TSAN marks tests that the thread-sanitizer build runs.
# SECONDS: about how long each of its tests takes, for one that takes long (the longest start
# first; see corv_bench).
function(corv_test NAME)
  cmake_parse_arguments(T "SANITIZE;TSAN" "SECONDS" "LAYERS;SOURCES;LIBS" ${ARGN})
  if(CORV_SANITIZE AND NOT T_SANITIZE)
    return()
  endif()
  if(CORV_TSAN AND NOT T_TSAN)
    return()
  endif()
  if(NOT T_SOURCES)
    file(GLOB_RECURSE T_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(test_${NAME} ${T_SOURCES})
  corv_test_speed(test_${NAME})
  corv_link(test_${NAME} ${T_LAYERS})
  # fmt: the flags of the shared precompiled header carry it.
  target_link_libraries(test_${NAME} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main fmt::fmt ${T_LIBS})
  target_include_directories(test_${NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  set(_labels ${NAME})
  if(T_SANITIZE)
    list(APPEND _labels sanitize)
  endif()
  if(T_TSAN)
    list(APPEND _labels tsan)
  endif()
  # The discovered tests' properties travel as one flat list (CMake 3.25 drops escaped ';'),
  # so every value here must be a single item: labels joined with ':' (ctest -L matches a
  # regular expression), one variable per environment property.
  list(JOIN _labels ":" _label)
  set(_cost)
  if(T_SECONDS)
    set(_cost COST ${T_SECONDS})
  endif()
  # The end-to-end tests run the whole client along the login road; on a loaded machine with
  # every core busy one takes over a minute, so the limit only catches a hang.
  # The tests are listed when the program is linked, so that the listings of a tree run in
  # parallel with its build, not one after another when ctest starts (a sanitizer build's
  # programs take a second or more each to start).
  gtest_discover_tests(test_${NAME}
    DISCOVERY_MODE POST_BUILD DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES TIMEOUT 300 LABELS "${_label}" ENVIRONMENT "CORV_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "CORV_BINARY_DIR=set:${PROJECT_BINARY_DIR}" ${_cost})
  set_property(GLOBAL APPEND PROPERTY CORV_TEST_TARGETS test_${NAME})
endfunction()

# corv_bench(NAME LAYERS layer... [SOURCES src...] [LIBS lib...] [NO_SANITIZE] [SECONDS n])
# The benchmark program bench_NAME. The sanitizer build also runs it once, briefly, as the test
# bench.NAME (a crash or a sanitizer report fails it; the figures are not checked); a program
# that cannot be in the sanitizer builds (NO_SANITIZE) has that run in the normal build.
# SECONDS: about how long that run takes in the sanitizer build, where the longest start first
# (a fresh tree has no record of the tests' times, and one started last holds up the end).
function(corv_bench NAME)
  cmake_parse_arguments(B "NO_SANITIZE" "SECONDS" "LAYERS;SOURCES;LIBS" ${ARGN})
  if(CORV_SANITIZE AND B_NO_SANITIZE)
    return()
  endif()
  if(NOT B_SOURCES)
    file(GLOB_RECURSE B_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(bench_${NAME} ${B_SOURCES})
  corv_link(bench_${NAME} ${B_LAYERS})
  target_link_libraries(bench_${NAME} PRIVATE benchmark::benchmark benchmark::benchmark_main ${B_LIBS})
  if(CORV_SANITIZE OR B_NO_SANITIZE)
    # Every benchmark once at the smallest measuring time and its brief size (bench/BenchBrief.h:
    # the large workloads run on fewer items or for fewer rounds); all of them in one process,
    # in order, as a whole run does.
    add_test(NAME bench.${NAME} COMMAND bench_${NAME} --benchmark_min_time=0.0001 --benchmark_color=false)
    set(_labels bench)
    if(CORV_SANITIZE)
      list(APPEND _labels sanitize)
    endif()
    if(NOT B_SECONDS)
      set(B_SECONDS 5)
    endif()
    set_tests_properties(bench.${NAME} PROPERTIES LABELS "${_labels}" TIMEOUT 600 COST ${B_SECONDS}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      ENVIRONMENT "CORV_SOURCE_DIR=${PROJECT_SOURCE_DIR};CORV_BINARY_DIR=${PROJECT_BINARY_DIR};CORV_BENCH_BRIEF=1")
    set_property(GLOBAL APPEND PROPERTY CORV_TEST_TARGETS bench_${NAME})
  endif()
endfunction()

# corv_unique_file_names(WHAT file...): stops the configuration when two of the files share a
# file name. Files copied into one folder by name would otherwise overwrite each other, the one
# copied last winning; WHAT names the kind in the message.
function(corv_unique_file_names WHAT)
  list(REMOVE_DUPLICATES ARGN)
  set(_names)
  foreach(_f IN LISTS ARGN)
    get_filename_component(_n ${_f} NAME)
    list(FIND _names ${_n} _at)
    if(NOT _at EQUAL -1)
      list(GET ARGN ${_at} _first)
      file(RELATIVE_PATH _a ${PROJECT_SOURCE_DIR} ${_first})
      file(RELATIVE_PATH _b ${PROJECT_SOURCE_DIR} ${_f})
      message(FATAL_ERROR "two ${WHAT} named ${_n}: ${_a} and ${_b}; keep one of them")
    endif()
    list(APPEND _names ${_n})
  endforeach()
endfunction()

# Adds every child folder of the calling folder that has a CMakeLists.txt.
function(corv_add_children)
  file(GLOB _children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _children)
  foreach(_c IN LISTS _children)
    if(IS_DIRECTORY ${_c} AND EXISTS ${_c}/CMakeLists.txt)
      add_subdirectory(${_c})
    endif()
  endforeach()
endfunction()

# The declared layer graph as the include check reads it: one line per layer, tab-separated:
# name, folder, declared dependencies, excluded subfolders, compiled sources (lists joined
# with ';').
function(_corv_write_layers)
  get_property(_layers GLOBAL PROPERTY CORV_ALL_LAYERS)
  set(_text "")
  foreach(_l IN LISTS _layers)
    get_property(_deps GLOBAL PROPERTY CORV_DEPS_${_l})
    get_property(_dir GLOBAL PROPERTY CORV_DIR_${_l})
    get_property(_excl GLOBAL PROPERTY CORV_EXCLUDE_${_l})
    get_target_property(_srcs corv_${_l} SOURCES)
    string(APPEND _text "${_l}\t${_dir}\t${_deps}\t${_excl}\t${_srcs}\n")
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/corv_layers.tsv "${_text}")
endfunction()

# One target that builds every test binary of this configuration (the sanitizer builds use it).
function(_corv_finish)
  get_property(_tests GLOBAL PROPERTY CORV_TEST_TARGETS)
  add_custom_target(check_targets)
  if(_tests)
    add_dependencies(check_targets ${_tests})
  endif()
  _corv_write_layers()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _corv_finish)

# Build rules of the protocol (protoc) and of the package's bundles, when present.
include(Proto OPTIONAL)
include(Bundles OPTIONAL)
include(CSharp OPTIONAL)
