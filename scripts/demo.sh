#!/usr/bin/env bash
# Builds the client and the local server stand-ins, then runs the client headless on its
# virtual clock: a first-install hot update from the resource-server stand-in, then the game's
# start-up and login road against the stand-ins (account login over HTTPS, server entry, role
# choice, the map), the demo world, the chat and a walk through a dozen features. Each session
# prints its heading, a line for each step its script logs and every warning or error line; its
# screens and its whole log go to files (see --out). The stand-ins are stopped on exit, whatever
# happens.
# scripts/demo.sh --build-only builds all that without running it (.ci/run builds the demo
# while other work runs). The build shows ninja's progress on one line and keeps the compilers'
# output in the tree's build.log; CORV_WARNINGS_AS_ERRORS=1 or CI=true fails it on a compiler
# warning (see scripts/test.sh).
# One clock for the whole demo: it starts at --start-time SECONDS (since 1970-01-01 UTC; default:
# now) and runs on in real time, and the game-server stand-ins' clocks and each client's virtual
# clock start from it; --time-zone ZONE (UTC, +8, -05:00; default UTC) is the client device's
# zone. So the demo runs at any date (scripts/demo_dates.sh runs it at a few pinned ones).
# --no-build runs what the tree holds without building it; --out DIR is where the kept files go
# (default the build folder's demo/): NAME_screens.txt and NAME.log of each session.
# A failing session names itself and its exit code, its failed line and its log's last error
# lines.
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: scripts/demo.sh [--build-only | --no-build] [--start-time SECONDS] [--time-zone ZONE] [--out DIR]"
build_only=no
build_it=yes
start_time=
time_zone=
out_dir=
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=yes ;;
    --no-build) build_it=no ;;
    --start-time|--time-zone|--out)
      [ $# -ge 2 ] && [ -n "$2" ] || { echo "$usage" >&2; exit 2; }
      case "$1" in
        --start-time) start_time=$2 ;;
        --time-zone) time_zone=$2 ;;
        --out) out_dir=$2 ;;
      esac
      shift ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
  shift
done
if [ -n "$start_time" ] && ! [[ $start_time =~ ^[0-9]+$ ]]; then
  echo "demo: --start-time needs seconds since 1970-01-01 UTC, not '$start_time'" >&2
  exit 2
fi
build=${CORV_BUILD_DIR:-build}  # the build folder; CORV_BUILD_DIR overrides it
if [ $build_it = yes ]; then
  bash scripts/setup.sh
  # The compiler cache keys on paths relative to the checkout. Clang's precompiled headers hold the
  # checkout's own path, so a fresh build tree in the same place is served from it, another clone is not.
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
  # Room for the three build trees (normal, sanitizer, thread sanitizer) at once.
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
  . scripts/configure.sh
  configure "$build" -DCMAKE_BUILD_TYPE=Release
  # The client with its whole package (bundles and their resource list, config tables, map data,
  # scenes, panel templates, the hot-fix script) and the three stand-ins with the demo's site.
  package=(package_bundles package_bundles_ui package_resource_list package_update_config config_tables map_data
           demo_scenes ui_templates hotfix_demo_script)
  build_tree $(strict_build yes) "$build" "$(nproc)" game_client "${package[@]}" \
    login_service_standin game_server_standin resource_server_standin
fi
[ $build_only = no ] || exit 0
start_time=${start_time:-$(date +%s)}
origin=$(date +%s)
# The demo's clock: start_time now, on in real time; each stand-in and each client starts from it.
demo_now() { echo $((start_time + $(date +%s) - origin)); }
zone=()
[ -z "$time_zone" ] || zone=(--time-zone "$time_zone")
out_dir=${out_dir:-$build/demo}
mkdir -p "$out_dir"

client=./$build/src/app/game_client
certs=$build/tests/peers/login/certs
work=$(mktemp -d)
pids=()
client_pid=

cleanup() {
  [[ -n $client_pid ]] && kill "$client_pid" 2>/dev/null || true
  # Closing a stand-in's standard input ends it; a kill is the fallback.
  exec 3>&- 4>&- 5>&- 6>&- 7>&-
  for pid in "${pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Runs the client on the demo's clock, in the background so that a signal to this script stops it
# at once; returns its exit code.
run_client() {
  local rc=0
  timeout 60 "$client" --virtual-time --start-time "$(demo_now)" "${zone[@]}" "$@" &
  client_pid=$!
  wait "$client_pid" || rc=$?
  client_pid=
  return $rc
}

# session NAME SCRIPT ARGS...: a client session on the input script SCRIPT (after the heading it
# prints). The terminal gets a line for each step the script logs ("demo: " lines, without the
# session's own "NAME: ") and every warning or error line; the screens go to OUT/NAME_screens.txt
# and the whole log to OUT/NAME.log. A failed step (an answer that never came, a refused tap) or
# a client that ended badly ends the demo, with the line that failed and the log's last errors.
session() {
  local name=$1 script=$2 rc=0
  shift 2
  local screens=$out_dir/${name}_screens.txt log=$out_dir/$name.log
  run_client --input "$script" --screen "$screens" "$@" >"$log" 2>&1 || rc=$?
  # A step's line is logged as "[Info] SCRIPT line N: demo: NAME: what it showed".
  grep -E ' line [0-9]+: demo: |\[Warning\]|\[Error\]' "$log" |
    sed -E "s/^\[Info\] .* line [0-9]+: demo: ($name: )?//" || true
  local count
  count=$(grep -c '^=== screen ' "$screens" 2>/dev/null) || true
  [ "${count:-0}" = 1 ] && count="1 screen" || count="${count:-0} screens"
  echo "demo: $name: $count in $screens"
  local failure
  failure=$(grep -m 1 'input script failed' "$log" || true)
  if [ $rc -ne 0 ] || [ -n "$failure" ]; then
    echo "demo: the $name session failed (exit code $rc)" >&2
    if [ -n "$failure" ]; then
      echo "$failure" >&2
      local line
      line=$(sed -nE 's/.* line ([0-9]+): .*/\1/p' <<<"$failure")
      [ -z "$line" ] || echo "demo: $script line $line: $(sed -n "${line}p" "$script")" >&2
    fi
    echo "demo: the log's last error lines:" >&2
    grep -E '\[Error\]' "$log" | tail -n 15 >&2 || echo "(none)" >&2
    echo "demo: the whole log is in $log" >&2
    exit 1
  fi
}

# Starts a stand-in that runs until its standard input (held open on file descriptor FD)
# closes, and waits for the port it prints on its first line.
# start_peer NAME FD COMMAND... ; sets $port
start_peer() {
  local name=$1 fd=$2
  shift 2
  mkfifo "$work/$name.in"
  "$@" <"$work/$name.in" >"$work/$name.out" 2>"$work/$name.err" &
  pids+=($!)
  eval "exec $fd>\"\$work/\$name.in\""
  port=
  for _ in $(seq 100); do
    if [[ $(wc -l <"$work/$name.out") -ge 1 ]]; then
      port=$(head -n 1 "$work/$name.out")
      [[ $port =~ ^[0-9]+$ ]] && return 0
      break
    fi
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  echo "demo: the $name stand-in did not start:" >&2
  cat "$work/$name.err" >&2
  exit 1
}

start_peer game 3 "./$build/tests/peers/gameserver/game_server_standin" --session --start-time "$(demo_now)"
game_port=$port
# The operator's services beside it (second line): the payment callback; their HTTPS twin (third
# line): the web service, which gets forms over HTTPS only.
services_url="http://127.0.0.1:$(sed -n 2p "$work/game.out")"
web_url="https://127.0.0.1:$(sed -n 3p "$work/game.out")"
# The chat-content check's signing key of the demo: both sides get this test key.
chat_key='demo-chat-check-key-28chars!'
start_peer login 4 "./$build/tests/peers/login/login_service_standin" \
  --cert "$certs/server.pem" --key "$certs/server.key" --account player01:pw-123456 \
  --chat-check-key "$chat_key" --chat-refuse 坏话 \
  --game-host 127.0.0.1 --game-port "$game_port"
login_port=$port
echo "demo: login service on https://127.0.0.1:$login_port, game server on 127.0.0.1:$game_port"
sites=$build/demo_sites/root
start_peer resources 5 "./$build/tests/peers/resources/resource_server_standin" \
  --site "=$sites" --site "tlov=$sites" --site "tlov_two=$sites"
res_port=$port
echo "demo: resource server on http://127.0.0.1:$res_port"

echo "=== first install: the hot update from the resource server, then the login step ==="
session first-install assets/demo/update_session.txt --data "$work/data-update" --package "$build/package" \
  --scene UpdateStep --ca-file "$certs/ca.pem" --login-url "https://127.0.0.1:$login_port/login" \
  --setting UpdateManager.EnableUpdateResource=True --setting "AssetIp=127.0.0.1:$res_port" \
  --web-service-url "$web_url/web/api.php"

echo "=== start-up and login road ==="
session login assets/demo/login_session.txt --data "$work/data-login" --package "$build/package" --scene UpdateStep \
  --ca-file "$certs/ca.pem" --login-url "https://127.0.0.1:$login_port/login" --web-service-url "$web_url/web/api.php"

echo "=== the demo world: map 1, the small map and a line change, the world map, a transfer to map 2 ==="
# The world's role of level 12 passed level 10 long ago: its phone did that level's guide (guide 3
# of role 9001 on server 1), which the chapter's third task would otherwise start.
session world assets/demo/world_session.txt --data "$work/data-world" --package "$build/package" --scene UpdateStep \
  --ca-file "$certs/ca.pem" --login-url "https://127.0.0.1:$login_port/login" \
  --setting "ChatCheck_url=https://127.0.0.1:$login_port/" --setting "ChatCheck_key=$chat_key" \
  --setting "PayCallBack_url=$services_url/pay/notify" --web-service-url "$web_url/web/api.php" \
  --setting "1_9001_3=done"

# --- chat: its own game and login stand-ins with a role of level 50 (speaking needs 20; the
# world demo's role is 12 for its bag guide). That role's phone did the level-12 bag guide long
# ago: its settings say so (guide 2 of role 9001 on server 1).
guide_done=(--setting "1_9001_2=done")
start_peer chat-game 6 "./$build/tests/peers/gameserver/game_server_standin" --session --role-level 50 \
  --start-time "$(demo_now)"
chat_game_port=$port
chat_services_url="http://127.0.0.1:$(sed -n 2p "$work/chat-game.out")"
chat_web_url="https://127.0.0.1:$(sed -n 3p "$work/chat-game.out")"
start_peer chat-login 7 "./$build/tests/peers/login/login_service_standin" \
  --cert "$certs/server.pem" --key "$certs/server.key" --account player01:pw-123456 \
  --chat-check-key "$chat_key" --chat-refuse 坏话 \
  --game-host 127.0.0.1 --game-port "$chat_game_port"
chat_login_port=$port
echo "=== chat: the chat panel's world page, a line sent and its server copy, then the cooldown ==="
session chat assets/demo/chat_session.txt --data "$work/data-chat" --package "$build/package" --scene UpdateStep \
  --ca-file "$certs/ca.pem" --login-url "https://127.0.0.1:$chat_login_port/login" \
  --setting "ChatCheck_url=https://127.0.0.1:$chat_login_port/" --setting "ChatCheck_key=$chat_key" \
  --setting "PayCallBack_url=$chat_services_url/pay/notify" --web-service-url "$chat_web_url/web/api.php" \
  "${guide_done[@]}"
# --- end of chat

# --- features: a dozen features by their buttons, against the chat demo's stand-ins (its role of
# level 50 has them open): each feature's heading and what its answer was.
echo "=== features: bag, skills, forging, pets, guild, mall, market, instance, bosses, welfare, lottery, ranking ==="
session features assets/demo/features_session.txt --data "$work/data-features" --package "$build/package" \
  --scene UpdateStep --ca-file "$certs/ca.pem" --login-url "https://127.0.0.1:$chat_login_port/login" \
  --setting "PayCallBack_url=$chat_services_url/pay/notify" --web-service-url "$chat_web_url/web/api.php" \
  "${guide_done[@]}"
# --- end of features
