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
# The tests show their progress on one line the same way and keep ctest's whole output in the
# tree's test.log; the end names the failed tests with their output, and every test that
# passed only when run a second time.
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

# run_tests DIR CTEST_OPTION...: runs ctest in the tree DIR. Its whole output goes to DIR/test.log;
# the terminal shows one progress line (rewritten in place; a line at each tenth in a log file),
# then the output of each failed run: of the tests that failed, and of the tests that passed only
# when run again, which are listed by name (a retry hides a fault of timing or of the date, not
# mends it). Fails as ctest does.
run_tests() {
  local dir=$1
  shift
  local log=$dir/test.log rc=0 out
  # "    Start 12: name" and "12/40 Test  #12: name .....   Passed    0.1 sec" (a run again after a
  # failure has no count); a name may hold spaces (a parameter's description), so runs are kept
  # by their number.
  local start_re='^ +Start +([0-9]+): (.*)$'
  local result_re='^ *(([0-9]+)/([0-9]+) )?Test +#([0-9]+): (.*[^ ]) +[0-9.]+ sec$'
  local end_re='^[0-9]+% tests passed'
  local tty=no cols=80 line num rest status finished=0 total=0 failed=0 tenth last=-1 capture=
  local -A name=() starts=() outcome=() output=()
  local -a order=()
  if [ -t 1 ]; then
    tty=yes
    cols=$(tput cols 2>/dev/null || echo "${COLUMNS:-80}")
    [[ $cols =~ ^[0-9]+$ ]] && [ "$cols" -gt 1 ] || cols=80
  fi
  exec {out}>"$log"
  while IFS= read -r line; do
    printf '%s\n' "$line" >&"$out"
    if [[ $line =~ $start_re ]]; then
      capture=
      num=${BASH_REMATCH[1]}
      [ -n "${starts[$num]:-}" ] || { order+=("$num"); name[$num]=${BASH_REMATCH[2]}; }
      starts[$num]=$(( ${starts[$num]:-0} + 1 ))
    elif [[ $line =~ $result_re ]]; then
      capture=
      num=${BASH_REMATCH[4]}
      rest=${BASH_REMATCH[5]}
      if [ -n "${BASH_REMATCH[1]}" ]; then
        finished=${BASH_REMATCH[2]}
        total=${BASH_REMATCH[3]}
      fi
      [ -n "${starts[$num]:-}" ] || { order+=("$num"); starts[$num]=1; name[$num]=${rest%% ..*}; }
      if [[ $rest == *'***'* ]]; then
        status=${rest##*'***'}
      else
        status=${rest##* }
      fi
      if [[ $status == Passed || $status == Skipped || $status == *Disabled* ]]; then
        outcome[$num]=passed
      else
        outcome[$num]=failed
        failed=$(( failed + 1 ))
        output[$num]+="--- ${name[$num]}: run ${starts[$num]}, $status"$'\n'
        capture=$num
      fi
      local shown="[$finished/$total] $failed failed runs; ${name[$num]}: ${outcome[$num]}"
      if [ $tty = yes ]; then
        printf '\r%s\033[K' "${shown:0:cols-1}"
      elif [ "$total" -gt 0 ]; then
        tenth=$(( finished * 10 / total ))
        if [ $tenth -gt $last ]; then
          printf '[%s/%s] tests done, %s failed runs\n' "$finished" "$total" "$failed"
          last=$tenth
        fi
      fi
    elif [[ $line =~ $end_re ]]; then
      capture=
    elif [ -n "$capture" ]; then
      output[$capture]+="$line"$'\n'
    fi
  done < <(ctest --test-dir "$dir" --output-on-failure --no-tests=error "$@" 2>&1; echo "ctest exit $?")
  exec {out}>&-
  [ $tty = no ] || printf '\n'
  line=$(tail -n 1 "$log")
  [[ $line =~ ^ctest\ exit\ ([0-9]+)$ ]] && rc=${BASH_REMATCH[1]} || rc=1
  local -a fails=() retried=()
  for num in "${order[@]}"; do
    if [ "${outcome[$num]:-}" != passed ]; then
      fails+=("$num")
    elif [ "${starts[$num]}" -gt 1 ]; then
      retried+=("$num")
    fi
  done
  for num in "${fails[@]}" "${retried[@]}"; do
    [ -z "${output[$num]:-}" ] || printf '%s' "${output[$num]}"
  done
  if [ ${#retried[@]} -gt 0 ]; then
    echo "test: ${#retried[@]} passed only on their second run (their first run's output is above):"
    for num in "${retried[@]}"; do printf '  %s\n' "${name[$num]}"; done
  fi
  if [ ${#fails[@]} -gt 0 ]; then
    echo "test: ${#fails[@]} of ${#order[@]} failed (their output is above):"
    for num in "${fails[@]}"; do printf '  %s\n' "${name[$num]}"; done
  elif [ $rc -eq 0 ]; then
    echo "test: all ${#order[@]} passed"
  else
    # ctest failed before or beside its tests (no tests, a bad option): its own words.
    grep -v '^ctest exit ' "$log" | tail -n 20 >&2
  fi
  echo "test: the whole output is in $log"
  return $rc
}

case $mode in
  normal)
    # Each layer a shared library here too: linked statically, each of the tree's 350 programs
    # held its own copy of nearly every layer (about 100 MB each, 28 GB in all), more than a
    # machine running the three trees at once may have free.
    configure build -DCMAKE_BUILD_TYPE=Release -DCORV_SHARED_LAYERS=ON
    build_tree $(strict_build yes) build "$jobs"
    [ $run = yes ] || exit 0
    # The end-to-end tests spend most of their time waiting in real time for their peers'
    # answers (a scripted run on the virtual clock waits for each), not on the processor: four
    # of them a core keep the cores busy (at most 32 at once, about 200 MB each).
    test_jobs=$(( jobs * 4 < 32 ? jobs * 4 : 32 ))
    # A test that fails is run once more before the run fails: a real-time wait of a peer can
    # miss on a loaded machine. Such a test is named at the end with its first run's output.
    run_tests build -j"$test_jobs" --repeat until-pass:2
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
      run_tests build-sanitize -j"$jobs" -L sanitize
    ;;
  tsan)
    configure build-tsan -DCMAKE_BUILD_TYPE=Release -DCORV_TSAN=ON
    build_tree $(strict_build no) build-tsan "$jobs" check_targets
    [ $run = yes ] || exit 0
    TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
      run_tests build-tsan -j"$jobs" -L tsan
    ;;
esac
