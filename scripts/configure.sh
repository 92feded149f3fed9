# Sourced by the scripts that build a tree.
# configure DIR OPTION...: configures the build tree DIR with Ninja and the -DNAME=VALUE options,
# unless it is configured already with those values in its cache (a compiler given by name
# matches its full path there). A configured tree configures itself again when its build files
# change (its build does), so a second call (a build, then its tests) skips the step; a tree
# configured with other options gets these.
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
  configured "$dir" "$@" || cmake -S . -B "$dir" -G Ninja "$@"
}
