#!/usr/bin/env bash
# Soak: plays 1,000 and then 10,000 levels headless and prints the peak memory (max RSS) of
# each run; a long run must stay within a few MB of a short one. Not part of CTest (the long
# run takes minutes).
#   tests/soak/rss.sh [path/to/skateline]   (default: the release build, else the debug build)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
bin="${1:-}"
if [ -z "$bin" ]; then
  for b in "$root/build/release/app/skateline" "$root/build/debug/app/skateline"; do
    [ -x "$b" ] && { bin="$b"; break; }
  done
fi
[ -x "$bin" ] || { echo "rss.sh: no skateline program; build one first (./dev test)" >&2; exit 1; }

report="$(mktemp)"
trap 'rm -f "$report"' EXIT
peak_kb() {
  /usr/bin/time -o "$report" -f "%M" "$bin" sim --from 1 --to "$1" --json >/dev/null 2>&1
  tail -1 "$report"
}

short=$(peak_kb 1000)
long=$(peak_kb 10000)
echo "max RSS at 1000 levels:  ${short} KB"
echo "max RSS at 10000 levels: ${long} KB"
growth=$((long - short))
echo "growth: ${growth} KB"
if [ "$growth" -gt 5120 ]; then
  echo "rss.sh: memory grows with the number of levels (more than 5 MB)" >&2
  exit 1
fi
