#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests.
#   scripts/test.sh             normal build, every test
#   scripts/test.sh --sanitize  AddressSanitizer + UBSan build (clang) of the parser tests,
#                               with one brief run of every benchmark program
#   scripts/test.sh --tsan      ThreadSanitizer build of the threaded tests
# A second argument --build-only builds that tree's tests without running them (.ci/run builds
# one tree while another runs). CORV_JOBS sets the number of build jobs (default: the cores).
# The build shows ninja's progress on one line and keeps the compilers' output in the tree's
# build.log (configure.log for CMake's). CORV_WARNINGS_AS_ERRORS=1 (or CI=true, for the normal
# tree) fails a build that gives a compiler warning; CORV_WARNINGS_AS_ERRORS=0 never does.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: scripts/test.sh [--sanitize|--tsan] [--build-only]" >&2; exit 2; }
mode=normal
run=yes
for arg in "$@"; do
  case "$arg" in
    --sanitize) mode=sanitize ;;
    --tsan) mode=tsan ;;
    --build-only) run=no ;;
    *) usage ;;
  esac
done
[ $# -le 2 ] || usage

bash scripts/setup.sh
jobs=${CORV_JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "test: CORV_JOBS is a number of build jobs, not '$jobs'" >&2
  exit 2
fi
# The compiler cache keys on paths relative to the checkout. Clang's precompiled headers hold the
# checkout's own path, so a fresh build tree in the same place is served from it, another clone is not.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
# Room for the three build trees (normal, sanitizer, thread sanitizer) at once.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"

. scripts/configure.sh

case $mode in
  normal)
    configure build -DCMAKE_BUILD_TYPE=Release
    build_tree $(strict_build yes) build "$jobs"
    [ $run = yes ] || exit 0
    # The end-to-end tests spend most of their time waiting in real time for their peers'
    # answers (a scripted run on the virtual clock waits for each), not on the processor: four
    # of them a core keep the cores busy (at most 32 at once, about 200 MB each).
    test_jobs=$(( jobs * 4 < 32 ? jobs * 4 : 32 ))
    # A test that fails is run once more before the run fails: a real-time wait of a peer can
    # miss on a loaded machine. The first failure stays in the output.
    ctest --test-dir build --output-on-failure -j"$test_jobs" --no-tests=error --repeat until-pass:2
    ;;
  sanitize)
    # Built with clang and libFuzzer's coverage hooks, so that scripts/fuzz.sh links its
    # fuzzers from this tree too.
    configure build-sanitize -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 -DCORV_SANITIZE=ON -DCORV_FUZZ=ON
    build_tree $(strict_build no) build-sanitize "$jobs" check_targets
    [ $run = yes ] || exit 0
    # Reports name functions and lines when the symbolizer is there (package llvm).
    if sym=$(command -v llvm-symbolizer); then export ASAN_SYMBOLIZER_PATH=$sym UBSAN_SYMBOLIZER_PATH=$sym; fi
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -L sanitize --no-tests=error
    ;;
  tsan)
    configure build-tsan -DCMAKE_BUILD_TYPE=Release -DCORV_TSAN=ON
    build_tree $(strict_build no) build-tsan "$jobs" check_targets
    [ $run = yes ] || exit 0
    TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
      ctest --test-dir build-tsan --output-on-failure -j"$jobs" -L tsan --no-tests=error
    ;;
esac
