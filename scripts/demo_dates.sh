#!/usr/bin/env bash
# Runs scripts/demo.sh at a few pinned dates and time zones, all at once: the days whose rules
# differ (a new year in UTC and at UTC+8, a leap day, a month's last second, a Sunday night, an
# ordinary day, two days before the protocol's 32-bit seconds end) at the zones UTC, UTC+8 and
# UTC-5. Each run's clocks (the game-server stand-ins' and the client's virtual clock and zone)
# start at its date, whatever the machine's date. A run fails on a failed session or an error line
# in its output, as the demo at the real date does in .ci/run. Builds the demo's targets first
# (--no-build: runs what the tree holds); each run's output and kept files are in the build
# folder's demo/dates/NAME*.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${CORV_BUILD_DIR:-build}
case "${1:-}" in
  "") bash scripts/demo.sh --build-only ;;
  --no-build) ;;
  *) echo "usage: scripts/demo_dates.sh [--no-build]" >&2; exit 2 ;;
esac

# NAME, the start in UTC, the device's zone.
dates=(
  "new-year-utc 2027-01-01T00:00:00Z UTC"
  "new-year-utc+8 2026-12-31T16:00:00Z +8"        # 2027-01-01 00:00 at UTC+8
  "leap-day-utc-5 2028-02-29T12:00:00Z -5"        # 07:00 at UTC-5
  "month-end-utc+8 2027-04-30T15:59:59Z +8"       # 23:59:59, the last second of April at UTC+8
  "sunday-night-utc-5 2027-03-08T04:30:00Z -5"    # Sunday 2027-03-07 23:30 at UTC-5, Monday in UTC
  "ordinary-day-utc 2027-06-16T10:00:00Z UTC"
  "near-2038-utc 2038-01-17T00:00:00Z UTC"        # ends three days on lie past the 32-bit seconds
)
out=$build/demo/dates
rm -rf "$out"
mkdir -p "$out"
declare -A pid=()
for entry in "${dates[@]}"; do
  read -r name start zone <<<"$entry"
  bash scripts/demo.sh --no-build --start-time "$(date -u -d "$start" +%s)" --time-zone "$zone" \
    --out "$out/$name" >"$out/$name.log" 2>&1 &
  pid[$name]=$!
done
failed=0
for entry in "${dates[@]}"; do
  read -r name start zone <<<"$entry"
  rc=0
  wait "${pid[$name]}" || rc=$?
  if [ $rc -ne 0 ]; then
    echo "demo-dates: $name ($start, zone $zone) failed; the end of its output:"
    tail -n 40 "$out/$name.log"
    failed=1
  elif grep -q '\[Error\]' "$out/$name.log"; then
    echo "demo-dates: $name ($start, zone $zone) logged error lines:"
    grep '\[Error\]' "$out/$name.log" | head -n 40
    failed=1
  else
    echo "demo-dates: $name ($start, zone $zone) passed"
  fi
done
[ $failed -eq 0 ] || { echo "demo-dates: the demo failed at a pinned date (outputs in $out)" >&2; exit 1; }
