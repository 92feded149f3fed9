#!/usr/bin/env bash
# Fuzzes the parsers of outside input with libFuzzer (clang, AddressSanitizer and UBSan).
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# Each target (a folder of fuzz/) runs SECONDS (default 60) on FUZZ_JOBS cores (default: all;
# a worker process a core, all sharing the work corpus; the runs are their sum), from its seed
# corpus fuzz/<target>/corpus and its dictionary fuzz/<target>/fuzz.dict, with the libFuzzer
# options of fuzz/<target>/fuzz.options (one a line, after the defaults; # comments). New
# inputs go to build-sanitize/fuzz-work/<target>, never into the tree; once that work corpus has
# grown by half it is merged down to the inputs that add coverage before the run.
# The fuzzers link the layers of the sanitizer build (scripts/test.sh --sanitize configures the
# same tree), so after that build only the fuzzers' own sources are compiled.
# FUZZ_PARALLEL=N (default 1) runs N targets at once, each on FUZZ_JOBS cores; on a shared
# machine FUZZ_PARALLEL=4 FUZZ_JOBS=1 scripts/fuzz.sh 600 keeps to four cores. A crash, leak,
# timeout or out-of-memory input is minimised into fuzz/<target>/corpus, where the corpus
# replay test keeps it once the fault is fixed. Exits non-zero when any target found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

seconds=${1:-60}
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: scripts/fuzz.sh [SECONDS] [TARGET...]" >&2
  exit 2
fi
shift $(( $# > 0 ? 1 : 0 ))
jobs=${FUZZ_JOBS:-$(nproc)}
parallel=${FUZZ_PARALLEL:-1}
if ! [[ $jobs =~ ^[1-9][0-9]*$ && $parallel =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz: FUZZ_JOBS and FUZZ_PARALLEL are counts of cores and targets" >&2
  exit 2
fi
build=${FUZZ_BUILD_DIR:-build-sanitize}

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
# Room for the three build trees (normal, sanitizer, thread sanitizer) at once.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
# The libFuzzer runtime is clang's: every layer is built with its coverage hooks, the fuzzer
# binaries link its main. The options are those of scripts/test.sh --sanitize. A tree configured
# with them already is brought up to date (its build files run the configuration again when they
# changed), so that the target list below is the current one.
. scripts/configure.sh
configure "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 -DCORV_SANITIZE=ON -DCORV_FUZZ=ON >/dev/null
ninja -C "$build" build.ninja >/dev/null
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
cmake --build "$build" -j"$(( jobs * parallel ))" --target "${build_targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Reports name functions and lines when the symbolizer is there (package llvm).
if sym=$(command -v llvm-symbolizer); then export ASAN_SYMBOLIZER_PATH=$sym UBSAN_SYMBOLIZER_PATH=$sym; fi

# Runs one target; its summary line goes to $build/fuzz-logs/<target>.summary, its first
# word FAULT when it found one.
run_target() {
  local t=$1 bin seeds work artifacts log args rc begin took stats runs cov ft corp faults line kind sum dest merged a count last now
  bin="$build/fuzz/$t/fuzzer_$t"
  seeds="fuzz/$t/corpus"
  work="$build/fuzz-work/$t"
  artifacts="$build/fuzz-artifacts/$t"
  log="$build/fuzz-logs/$t.log"
  mkdir -p "$seeds" "$work" "$artifacts" "$(dirname "$log")"
  rm -f "$artifacts"/*
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192
        -artifact_prefix="$root/$artifacts/" -print_final_stats=1)
  # Several cores: as many workers, each fuzzing in a process of its own for the whole run and
  # sharing the work corpus. (Fork mode would first re-merge the whole corpus, start a process
  # for every few seconds of fuzzing, and name in its own process every new function the jobs
  # reached: the large targets, every layer linked, spent most of a run on those.)
  [ "$jobs" -gt 1 ] && args+=(-jobs="$jobs" -workers="$jobs")
  [ -f "fuzz/$t/fuzz.dict" ] && args+=(-dict="$root/fuzz/$t/fuzz.dict")
  # The target's own options, for the merge too (later ones win).
  local opt own=()
  if [ -f "fuzz/$t/fuzz.options" ]; then
    while read -r opt; do
      [[ -z $opt || $opt == '#'* ]] || own+=("$opt")
    done <"fuzz/$t/fuzz.options"
  fi
  args+=("${own[@]}")
  : >"$log"
  # Merging costs the large targets minutes, so only a corpus half again as large as after its
  # last merge is merged.
  count="$build/fuzz-work/$t.merged-count"
  last=$(cat "$count" 2>/dev/null || echo 0)
  now=$(find "$work" -type f | wc -l)
  if [ "$now" -gt $(( last + last / 2 )) ]; then
    merged="$work.merged"
    rm -rf "$merged" && mkdir -p "$merged"
    if "$bin" -merge=1 -timeout=10 -rss_limit_mb=2048 -max_len=8192 "${own[@]}" "$merged" "$work" \
      >"$log.merge" 2>&1; then
      echo "fuzz: $t: work corpus merged from $now to $(find "$merged" -type f | wc -l) inputs"
      rm -rf "$work" && mv "$merged" "$work"
    else
      rm -rf "$merged"
    fi
    find "$work" -type f | wc -l >"$count"
  fi
  echo "fuzz: $t for ${seconds}s on $jobs cores"
  begin=$(date +%s)
  # The parsers log each refusal; millions of those lines a run would fill the disk, so the log
  # keeps its first 20 MB and its last 5000 lines (the final status and any report).
  local cap_log='{ if (n < cap) { print; n += length($0) + 1; next } ring[i++ % 5000] = $0 }
    END { if (i) { print "... " i " lines, the last 5000 follow ..."; for (k = (i > 5000 ? i - 5000 : 0); k < i; k++) print ring[k % 5000] } }'
  local workers="$build/fuzz-logs/$t.workers" stat_logs=()
  set +e
  if [ "$jobs" -gt 1 ]; then
    # The workers write fuzz-N.log where they run; those logs follow the parent's in the log.
    rm -rf "$workers" && mkdir -p "$workers"
    ( cd "$workers" && exec "$root/$bin" "${args[@]}" "$root/$work" "$root/$seeds" ) >"$workers/parent.log" 2>&1
    rc=$?
    stat_logs=("$workers"/fuzz-*.log)
    for a in "$workers/parent.log" "${stat_logs[@]}"; do
      echo "--- $(basename "$a") ---"
      cat "$a"
    done | awk -v cap=20000000 "$cap_log" >>"$log"
  else
    "$bin" "${args[@]}" "$work" "$seeds" 2>&1 | awk -v cap=20000000 "$cap_log" >>"$log"
    rc=${PIPESTATUS[0]}
    stat_logs=("$log")
  fi
  set -e
  took=$(( $(date +%s) - begin ))
  # Each process's last status line, "#RUNS<tab>DONE cov: N ft: N ...": the runs of all, the
  # coverage the furthest one reached.
  stats= runs= cov= ft=
  for a in "${stat_logs[@]}"; do
    [ -f "$a" ] || continue
    local last r c f
    last=$(grep -aE '^#[0-9]+[:[:space:]].*cov: [0-9]+ ft: [0-9]+' "$a" | tail -1 || true)
    [ -n "$last" ] || continue
    stats+=$last$'\n'
    r=$(sed -nE 's/^#([0-9]+).*/\1/p' <<<"$last")
    c=$(sed -nE 's/.*cov: ([0-9]+).*/\1/p' <<<"$last")
    f=$(sed -nE 's/.*ft: ([0-9]+).*/\1/p' <<<"$last")
    runs=$(( ${runs:-0} + r ))
    [ "${cov:-0}" -ge "$c" ] || cov=$c
    [ "${ft:-0}" -ge "$f" ] || ft=$f
  done
  rm -rf "$workers"
  corp=$(find "$work" "$seeds" -type f | wc -l)
  faults=()
  for a in "$artifacts"/crash-* "$artifacts"/leak-* "$artifacts"/timeout-* "$artifacts"/oom-*; do
    [ -f "$a" ] && faults+=("$a")
  done
  line="$t: runs ${runs:-?}, coverage ${cov:-?} edges, ${ft:-?} features, corpus $corp inputs, ${took}s on $jobs cores"
  if [ ${#faults[@]} -gt 0 ] || { [ $rc -ne 0 ] && [ -z "$stats" ]; }; then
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
    printf 'FAULT %s\n' "$line" >"$build/fuzz-logs/$t.summary"
  else
    printf 'ok %s\n' "$line" >"$build/fuzz-logs/$t.summary"
  fi
}


running=0
for t in "${targets[@]}"; do
  if [ "$parallel" -le 1 ]; then
    run_target "$t"
  else
    # Several at once: each target's messages are printed when it ends, not interleaved.
    mkdir -p "$build/fuzz-logs"
    ( run_target "$t" >"$build/fuzz-logs/$t.out" 2>&1; cat "$build/fuzz-logs/$t.out" ) &
    running=$(( running + 1 ))
    if [ "$running" -ge "$parallel" ]; then
      wait -n || true
      running=$(( running - 1 ))
    fi
  fi
done
wait

status=0
summary=()
for t in "${targets[@]}"; do
  s=$(cat "$build/fuzz-logs/$t.summary" 2>/dev/null || echo "FAULT $t: did not run")
  [[ $s == FAULT* ]] && status=1
  summary+=("${s#* }")
done

echo
echo "fuzz summary (${seconds}s per target, $jobs cores each, $parallel at once):"
printf '  %s\n' "${summary[@]}"
exit $status
