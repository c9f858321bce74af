#!/usr/bin/env bash
# Times build/ljcheck on each workload beside `cat input > output` on the same
# file (the I/O floor), medians of several runs taken in one go, and the peak
# memory of one run. Usage: bench/run.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:-build-release}
runs=${2:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Seconds of one run of the command, with nanosecond clock.
timed() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

printf '%-20s %10s %12s %12s %8s %12s %10s\n' workload input ljcheck cat ratio "peak RSS" verdict
for workload in "classroom" "chain 20000" "chain-lossy 20000" "wide 1000000" "bulk 200"; do
  in="$work/in.txt"
  "$build/ljcheck-gen" $workload >"$in"
  size=$(stat -c %s "$in")
  tools=() cats=()
  for ((i = 0; i < runs; i++)); do
    tools+=("$(timed "$build/ljcheck" "$in" "$work/out.txt")")
    cats+=("$(timed sh -c "cat '$in' > '$work/cat.txt'")")
  done
  tool=$(printf '%s\n' "${tools[@]}" | median)
  floor=$(printf '%s\n' "${cats[@]}" | median)
  rss=$(/usr/bin/time -f %M "$build/ljcheck" "$in" "$work/out.txt" 2>&1 >/dev/null | tail -1)
  verdict=$(tail -n 1 "$work/out.txt" | tr -d '\r' | iconv -f latin1 -t utf-8)
  printf '%-20s %9.1fM %10.3f s %10.3f s %7.1fx %9.1f MB %s\n' "$workload" "$(echo "$size/1048576" | bc -l)" \
    "$(echo "$tool/1000000" | bc -l)" "$(echo "$floor/1000000" | bc -l)" "$(echo "$tool/$floor" | bc -l)" \
    "$(echo "$rss/1024" | bc -l)" "$verdict"
done
