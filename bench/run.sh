#!/usr/bin/env bash
# Times build/ljcheck on each workload beside two floors on the same file:
# `cat input > output`, and ljcheck-floor, which reads the file and writes it
# back with CR LF line ends (the least work any implementation must do).
# Medians of several runs taken in one go, and the peak memory of one run.
# Beside them, ljcheck-explain --json on the same file: the whole exercise
# answered, as the page gets it.
# Each run starts after a sync, so that none pays for writing back the
# output of the run before it.
# Usage: bench/run.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:-build-release}
runs=${2:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/timing.sh"

printf '%-18s %8s %9s %9s %9s %7s %7s %9s %9s %6s %s\n' workload input ljcheck cat floor "/cat" "/floor" "peak RSS" \
  "--json" "/ljc" verdict
# The growth rows: chain 23000 and tall 530000 are under the size where a
# tableau starts as lists (64 MB of bit columns), the others past it; their
# time and memory per cell must follow the sizes below, with no step.
for workload in "classroom" "design 200" "chain 20000" "chain 23000" "chain 23500" "chain 26000" "chain 80000" \
  "chain-lossy 20000" "wide 1000000" "bulk 200" "sparse 20000" "tall 100000" "tall 530000" "tall 545000" \
  "tall 800000" "dense 4096"; do
  in="$work/in.txt"
  "$build/ljcheck-gen" $workload >"$in"
  size=$(stat -c %s "$in")
  tools=() cats=() floors=() jsons=()
  for ((i = 0; i < runs; i++)); do
    sync
    tools+=("$(timed "$build/ljcheck" "$in" "$work/out.txt")")
    sync
    cats+=("$(timed sh -c "cat '$in' > '$work/cat.txt'")")
    sync
    floors+=("$(timed "$build/ljcheck-floor" "$in" "$work/floor.txt")")
    sync
    jsons+=("$(timed sh -c "'$build/ljcheck-explain' --json '$in' > '$work/doc.json'")")
  done
  tool=$(printf '%s\n' "${tools[@]}" | median)
  cat_=$(printf '%s\n' "${cats[@]}" | median)
  floor=$(printf '%s\n' "${floors[@]}" | median)
  json=$(printf '%s\n' "${jsons[@]}" | median)
  rss=$(/usr/bin/time -f %M "$build/ljcheck" "$in" "$work/out.txt" 2>&1 >/dev/null | tail -1)
  verdict=$(tail -n 1 "$work/out.txt" | tr -d '\r' | iconv -f latin1 -t utf-8)
  printf '%-18s %7.1fM %7.3f s %7.3f s %7.3f s %6.1fx %6.1fx %6.1f MB %7.3f s %5.1fx %s\n' "$workload" \
    "$(echo "$size/1048576" | bc -l)" "$(seconds "$tool")" "$(seconds "$cat_")" "$(seconds "$floor")" \
    "$(echo "$tool/$cat_" | bc -l)" "$(echo "$tool/$floor" | bc -l)" "$(echo "$rss/1024" | bc -l)" \
    "$(seconds "$json")" "$(echo "$json/$tool" | bc -l)" "$verdict"
done
