#!/usr/bin/env bash
# Times the cache scan and a full filter rebuild (rv_bench) against `find` listing and sizing the
# same tree: 5000 movies and 5000 other files in 301 subfolders. Run after building: bench/cache_scan_vs_find.sh [build folder]
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export RV_BENCH_CACHE="$work/cache"

# rv_bench builds the tree in RV_BENCH_CACHE and reports vs_find (elapsed) and cpu_vs_find itself.
"$build/bench/rv_bench" --benchmark_filter='ScanCache|FilterRebuild' --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true

echo
echo "find on the same tree, five runs:"
TIMEFORMAT='%R s elapsed, %U s user, %S s system'
for _ in 1 2 3 4 5; do
  time find "$RV_BENCH_CACHE/Content.IE5" -type f -printf '%s %p\n' >/dev/null
done
