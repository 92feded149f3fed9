#!/usr/bin/env bash
# Fuzzes the parsers of outside input with libFuzzer (clang, AddressSanitizer and UBSan).
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# Each target (a folder of fuzz/) runs SECONDS (default 60) on FUZZ_JOBS cores (default: all),
# from its seed corpus fuzz/<target>/corpus and its dictionary fuzz/<target>/fuzz.dict. New
# inputs go to build-fuzz/fuzz-work/<target>, never into the tree. A crash, leak, timeout or
# out-of-memory input is minimised into fuzz/<target>/corpus, where the corpus replay test
# keeps it once the fault is fixed. Exits non-zero when any target found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: scripts/fuzz.sh [SECONDS] [TARGET...]" >&2
  exit 2
fi
shift $(( $# > 0 ? 1 : 0 ))
jobs=${FUZZ_JOBS:-$(nproc)}
build=${FUZZ_BUILD_DIR:-build-fuzz}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for d in fuzz/*/; do
    t=$(basename "$d")
    ls "$d"*Fuzz.cpp >/dev/null 2>&1 && targets+=("$t")
  done
fi
for t in "${targets[@]}"; do
  if ! ls fuzz/"$t"/*Fuzz.cpp >/dev/null 2>&1; then
    echo "fuzz: no target $t (a folder of fuzz/ with a *Fuzz.cpp)" >&2
    exit 2
  fi
done

bash scripts/setup.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
# The libFuzzer runtime is clang's: every layer is built with its coverage hooks, the fuzzer
# binaries link its main.
CC=clang-16 CXX=clang++-16 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCORV_SANITIZE=ON -DCORV_FUZZ=ON -DCORV_BENCH=OFF \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
# A folder whose CMakeLists does not use corv_fuzz has no libFuzzer binary: skipped, said so.
known=$(ninja -C "$build" -t targets all | sed -nE 's/^(fuzzer_[A-Za-z0-9_]+): phony$/\1/p')
build_targets=()
runnable=()
for t in "${targets[@]}"; do
  if grep -qx "fuzzer_$t" <<<"$known"; then
    build_targets+=("fuzzer_$t")
    runnable+=("$t")
  else
    echo "fuzz: $t has no libFuzzer binary (fuzz/$t/CMakeLists.txt does not use corv_fuzz); skipped" >&2
  fi
done
[ ${#runnable[@]} -gt 0 ] || exit 2
targets=("${runnable[@]}")
cmake --build "$build" -j"$jobs" --target "${build_targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Reports name functions and lines when the symbolizer is there (package llvm).
if sym=$(command -v llvm-symbolizer); then export ASAN_SYMBOLIZER_PATH=$sym UBSAN_SYMBOLIZER_PATH=$sym; fi

status=0
summary=()
for t in "${targets[@]}"; do
  bin="$build/fuzz/$t/fuzzer_$t"
  seeds="fuzz/$t/corpus"
  work="$build/fuzz-work/$t"
  artifacts="$build/fuzz-artifacts/$t"
  log="$build/fuzz-logs/$t.log"
  mkdir -p "$seeds" "$work" "$artifacts" "$(dirname "$log")"
  rm -f "$artifacts"/*
  args=(-fork="$jobs" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192
        -artifact_prefix="$artifacts/" -print_final_stats=1)
  [ -f "fuzz/$t/fuzz.dict" ] && args+=(-dict="fuzz/$t/fuzz.dict")
  echo "fuzz: $t for ${seconds}s on $jobs cores"
  rc=0
  "$bin" "${args[@]}" "$work" "$seeds" >"$log" 2>&1 || rc=$?
  # Last status line: "#RUNS: cov: N ft: N ..." (fork mode) or "#RUNS DONE cov: N ft: N ...".
  stats=$(grep -aE '^#[0-9]+[: ].*cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 || true)
  runs=$(sed -nE 's/^#([0-9]+).*/\1/p' <<<"$stats")
  cov=$(sed -nE 's/.*cov: ([0-9]+).*/\1/p' <<<"$stats")
  ft=$(sed -nE 's/.*ft: ([0-9]+).*/\1/p' <<<"$stats")
  corp=$(find "$work" "$seeds" -type f | wc -l)
  faults=()
  for a in "$artifacts"/crash-* "$artifacts"/leak-* "$artifacts"/timeout-* "$artifacts"/oom-*; do
    [ -f "$a" ] && faults+=("$a")
  done
  line="$t: runs ${runs:-?}, coverage ${cov:-?} edges, ${ft:-?} features, corpus $corp inputs"
  if [ ${#faults[@]} -gt 0 ] || { [ $rc -ne 0 ] && [ -z "$stats" ]; }; then
    status=1
    line+=", FAULT (see $log)"
    echo "fuzz: $t found a fault:"
    grep -aE 'ERROR: |runtime error:|SUMMARY: ' "$log" | head -5 || true
    for a in "${faults[@]}"; do
      kind=$(basename "$a" | cut -d- -f1)
      sum=$(sha1sum "$a" | cut -c1-16)
      dest="$seeds/$kind-$sum"
      # Minimised (crashes only; libFuzzer keeps the input as it is otherwise).
      if [ "$kind" = crash ]; then
        "$bin" -minimize_crash=1 -max_total_time=60 -exact_artifact_path="$dest" "$a" >>"$log" 2>&1 || true
      fi
      [ -f "$dest" ] || cp "$a" "$dest"
      echo "fuzz: $t: the $kind input is saved as $dest"
      line+=" [$kind: $dest]"
    done
  fi
  summary+=("$line")
done

echo
echo "fuzz summary (${seconds}s per target, $jobs cores):"
printf '  %s\n' "${summary[@]}"
exit $status
