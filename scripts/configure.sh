# Sourced by the scripts that build a tree.
# configure DIR OPTION...: configures the build tree DIR with Ninja and the -DNAME=VALUE options,
# unless it is configured already with those values in its cache (a compiler given by name
# matches its full path there). A configured tree configures itself again when its build files
# change (its build does), so a second call (a build, then its tests) skips the step; a tree
# configured with other options gets these. CMake's output goes to DIR/configure.log; a failed
# configuration prints its end.
configured() {
  local dir=$1 option name want have
  shift
  [ -f "$dir/build.ninja" ] && [ -f "$dir/CMakeCache.txt" ] || return 1
  for option in "$@"; do
    name=${option#-D}
    want=${name#*=}
    name=${name%%=*}
    have=$(sed -n "s/^$name:[A-Z]*=//p" "$dir/CMakeCache.txt")
    [ "$have" = "$want" ] || [ "${have##*/}" = "$want" ] || return 1
  done
}

configure() {
  local dir=$1
  shift
  configured "$dir" "$@" && return 0
  mkdir -p "$dir"
  echo "configure: $dir"
  if ! cmake -S . -B "$dir" -G Ninja "$@" >"$dir/configure.log" 2>&1; then
    tail -n 40 "$dir/configure.log" >&2
    echo "configure: $dir failed; CMake's whole output is in $dir/configure.log" >&2
    return 1
  fi
}

# A compiler's or linker's warning line: "file:line:col: warning: ...", "clang: warning: ...",
# "ld: warning: ...", the C# compiler's "file(line,col): warning CS0168: ...".
_warning_line=': warning( CS[0-9]+)?: |^warning: '
# Marks ninja's status lines apart from the compilers' output.
_status_mark=$'\x1e'

# strict_build NORMAL: prints --strict when a compiler warning fails this build:
# CORV_WARNINGS_AS_ERRORS=1 for any tree, CI=true for the normal tree (NORMAL=yes);
# CORV_WARNINGS_AS_ERRORS=0 turns it off. The compile flags stay those of a local build, so a
# CI build and a developer's share the compiler cache.
strict_build() {
  case "${CORV_WARNINGS_AS_ERRORS:-}" in
    1) echo --strict ;;
    0) ;;
    *) [ "$1" = yes ] && [ "${CI:-}" = true ] && echo --strict ;;
  esac
  return 0
}

# _build_status LOG: writes ninja's output to LOG and shows its status: one line rewritten in
# place on a terminal, a line at each tenth of the build otherwise (a log file).
_build_status() {
  local log=$1 line tty=no cols=80 shown=no tenth last=-1 fd
  if [ -t 1 ]; then
    tty=yes
    cols=$(tput cols 2>/dev/null || echo "${COLUMNS:-80}")
    [[ $cols =~ ^[0-9]+$ ]] && [ "$cols" -gt 1 ] || cols=80
  fi
  exec {fd}>"$log"
  while IFS= read -r line; do
    if [[ $line != "$_status_mark"* ]]; then
      printf '%s\n' "$line" >&"$fd"
      continue
    fi
    line=${line#"$_status_mark"}
    printf '%s\n' "$line" >&"$fd"
    if [ $tty = yes ]; then
      printf '\r%s\033[K' "${line:0:cols-1}"
      shown=yes
    elif [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] && [ "${BASH_REMATCH[2]}" -gt 0 ]; then
      tenth=$(( BASH_REMATCH[1] * 10 / BASH_REMATCH[2] ))
      if [ $tenth -gt $last ]; then
        printf '%s\n' "$line"
        last=$tenth
      fi
    fi
  done
  exec {fd}>&-
  [ $shown = no ] || printf '\n'
}

# _failed_silently LOG: true when the build in LOG failed and none of its failed steps printed a
# line: ninja's "FAILED: target" and the command, then nothing (or only the shell's "Killed") up
# to the next status line or ninja's own last words.
_failed_silently() {
  awk -v mark="$_status_mark" '
    function close_step() { if (step && said == 0) silent++; else if (step) loud++; step = 0 }
    /^FAILED: / { close_step(); step = 1; said = -1; next }
    /^\[[0-9]+\/[0-9]+\] / || /^ninja: / { close_step(); next }
    step && !/^Killed$/ { said++ }
    END { close_step(); exit !(silent > 0 && loud == 0) }
  ' "$1"
}

# build_tree [--strict] DIR JOBS [TARGET...]: builds the targets (default: all) of the tree DIR
# with JOBS jobs. The compilers' output goes to DIR/build.log, the terminal shows ninja's
# status. A failed build prints the log's end and where the log is. --strict fails a build
# whose output holds a compiler warning and prints those lines; without it the warnings are
# counted. Both read this build's output only: ccache replays the warnings of the objects it
# serves, but objects that were up to date are not compiled again.
build_tree() {
  local strict=no
  if [ "${1:-}" = --strict ]; then
    strict=yes
    shift
  fi
  local dir=$1 jobs=$2 rc=0 warnings count
  shift 2
  local log=$dir/build.log
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  NINJA_STATUS="${_status_mark}[%f/%t] " cmake --build "$dir" -j"$jobs" "${targets[@]}" 2>&1 |
    _build_status "$log" || rc=$?
  if [ $rc -ne 0 ] && _failed_silently "$log"; then
    # Every step that failed printed nothing: its compiler or linker was killed (the system
    # takes a process when memory runs out, most often while other trees build or tests run
    # beside this one). The build goes on once where it stopped, with half the jobs.
    echo "build: a step of $dir stopped without a word (killed, most likely for memory:" \
      "$(free -m 2>/dev/null | awk '/^Mem:/ {print $7 " MB of " $2 " MB available"}'));" \
      "building on with $(( (jobs + 1) / 2 )) jobs" >&2
    mv "$log" "$log.1"
    rc=0
    jobs=$(( (jobs + 1) / 2 ))
    NINJA_STATUS="${_status_mark}[%f/%t] " cmake --build "$dir" -j"$jobs" "${targets[@]}" 2>&1 |
      _build_status "$log" || rc=$?
  fi
  if [ $rc -ne 0 ]; then
    # The end of the output without the status lines of the steps that went well.
    grep -vE '^\[[0-9]+/[0-9]+\] ' "$log" | tail -n 80 >&2 || true
    echo "build: $dir failed; the whole output is in $log" >&2
    return $rc
  fi
  warnings=$(grep -E "$_warning_line" "$log" | sort -u) || true
  [ -n "$warnings" ] || return 0
  count=$(grep -cE "$_warning_line" "$log") || true
  [ "$count" = 1 ] && count="1 compiler warning line" || count="$count compiler warning lines"
  if [ $strict = yes ]; then
    printf '%s\n' "$warnings" >&2
    echo "build: $dir gave $count (the distinct ones above), which fail the build;" \
      "the whole output is in $log" >&2
    return 1
  fi
  echo "build: $count, in $log"
}
