# Project helpers: layers are object libraries (so self-registering slots, types and
# handlers are never dropped by the linker); tests link the closure of their layers.

# corv_layer(NAME [DIR dir] [DEPS layer...] [LIBS lib...] [EXCLUDE subfolder...])
# Sources: every .cpp below DIR (default: the calling folder), except below the EXCLUDE
# subfolders (a folder that holds a layer of its own above this one).
function(corv_layer NAME)
  cmake_parse_arguments(L "" "DIR" "DEPS;LIBS;EXCLUDE" ${ARGN})
  if(NOT L_DIR)
    set(L_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${L_DIR}/*.cpp ${L_DIR}/*.c)
  foreach(_x IN LISTS L_EXCLUDE)
    list(FILTER _srcs EXCLUDE REGEX "^${L_DIR}/${_x}/")
  endforeach()
  if(NOT _srcs)
    set(_stub ${CMAKE_CURRENT_BINARY_DIR}/corv_${NAME}_empty.cpp)
    file(WRITE ${_stub} "// empty layer\n")
    set(_srcs ${_stub})
  endif()
  add_library(corv_${NAME} OBJECT ${_srcs})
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

function(_corv_link_now TARGET)
  set(_wanted ${ARGN})
  if("ALL" IN_LIST _wanted)
    # The whole program: every layer defined.
    get_property(_wanted GLOBAL PROPERTY CORV_ALL_LAYERS)
  endif()
  _corv_closure(_all ${_wanted})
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

# corv_test(NAME LAYERS layer... [SOURCES src...] [LIBS lib...] [SANITIZE] [TSAN])
# A GoogleTest binary test_NAME; SANITIZE marks tests of parsers of outside input, which
# the sanitizer build also runs; TSAN marks tests that the thread-sanitizer build runs.
function(corv_test NAME)
  cmake_parse_arguments(T "SANITIZE;TSAN" "" "LAYERS;SOURCES;LIBS" ${ARGN})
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
  corv_link(test_${NAME} ${T_LAYERS})
  target_link_libraries(test_${NAME} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main ${T_LIBS})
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
  gtest_discover_tests(test_${NAME}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES TIMEOUT 120 LABELS "${_label}" ENVIRONMENT "CORV_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "CORV_BINARY_DIR=set:${PROJECT_BINARY_DIR}")
  set_property(GLOBAL APPEND PROPERTY CORV_TEST_TARGETS test_${NAME})
endfunction()

# corv_bench(NAME LAYERS layer... [SOURCES src...] [LIBS lib...] [NO_SANITIZE])
# The benchmark program bench_NAME. The sanitizer build also runs it once, briefly, as the test
# bench.NAME (a crash or a sanitizer report fails it; the figures are not checked); a program
# that cannot be in the sanitizer builds (NO_SANITIZE) has that run in the normal build.
function(corv_bench NAME)
  cmake_parse_arguments(B "NO_SANITIZE" "" "LAYERS;SOURCES;LIBS" ${ARGN})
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
    # Every benchmark once at the smallest measuring time (those with a fixed iteration count
    # keep it); all of them in one process, in order, as a whole run does.
    add_test(NAME bench.${NAME} COMMAND bench_${NAME} --benchmark_min_time=0.0001 --benchmark_color=false)
    set(_labels bench)
    if(CORV_SANITIZE)
      list(APPEND _labels sanitize)
    endif()
    set_tests_properties(bench.${NAME} PROPERTIES LABELS "${_labels}" TIMEOUT 600
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      ENVIRONMENT "CORV_SOURCE_DIR=${PROJECT_SOURCE_DIR};CORV_BINARY_DIR=${PROJECT_BINARY_DIR}")
    set_property(GLOBAL APPEND PROPERTY CORV_TEST_TARGETS bench_${NAME})
  endif()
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

# One target that builds every test binary of this configuration (the sanitizer builds use it).
function(_corv_finish)
  get_property(_tests GLOBAL PROPERTY CORV_TEST_TARGETS)
  add_custom_target(check_targets)
  if(_tests)
    add_dependencies(check_targets ${_tests})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _corv_finish)

# Build rules of the protocol (protoc) and of the package's bundles, when present.
include(Proto OPTIONAL)
include(Bundles OPTIONAL)
include(CSharp OPTIONAL)
