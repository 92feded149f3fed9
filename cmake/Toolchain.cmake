# Compiler cache, linker and warning flags shared by every target.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(LLD_PROGRAM ld.lld)
if(LLD_PROGRAM)
  add_link_options(-fuse-ld=lld)
endif()

# Single-precision maths must not be fused: results have to match the game's.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)

if(CORV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # Programs not position-independent: built with its layers as objects (CORV_SHARED_LAYERS
  # off), each program of this tree holds nearly every layer, and the relocations of a
  # position-independent one are a quarter of its size.
  add_link_options(-fsanitize=address,undefined "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>")
  # The linker holds up to 2.5 GB for one of this tree's largest outputs: as many links at once
  # as the memory holds (4 GB each, beside the compile jobs), whatever the number of jobs.
  cmake_host_system_information(RESULT _corv_mem QUERY TOTAL_PHYSICAL_MEMORY)
  math(EXPR _corv_links "${_corv_mem} / 4096")
  if(_corv_links LESS 1)
    set(_corv_links 1)
  endif()
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS corv_link=${_corv_links})
  set(CMAKE_JOB_POOL_LINK corv_link)
endif()
if(CORV_FUZZ)
  # libFuzzer is clang's. Every layer carries its coverage hooks, so one tree serves the
  # sanitizer tests, the benchmark runs and the fuzzer binaries (which link libFuzzer's main).
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang" OR NOT CORV_SANITIZE)
    message(FATAL_ERROR "CORV_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++-16) and CORV_SANITIZE=ON")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(CORV_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
