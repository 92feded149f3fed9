#!/usr/bin/env bash
# Builds the client and runs it headless with the default scripted session, printing the screen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target game_client
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
./build/src/app/game_client --data "$data" --package build/package \
  --input assets/demo/session.txt --screen - --seconds 3 --virtual-time
