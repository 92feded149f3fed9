#!/usr/bin/env bash
# Every Debian package that the CMake files name ("# debian: pkg") must be in setup.sh's list.
set -euo pipefail
cd "$(dirname "$0")/.."
listed=$(bash scripts/setup.sh --list)
status=0
for pkg in $(grep -rhoE '#[[:space:]]*debian:.*' --include='*.cmake' --include=CMakeLists.txt . | sed -E 's/#[[:space:]]*debian://'); do
  if ! grep -qx "$pkg" <<<"$listed"; then
    echo "package $pkg is used by the build but missing from scripts/setup.sh"
    status=1
  fi
done
[ $status -eq 0 ] && echo "all build packages are in scripts/setup.sh"
exit $status
