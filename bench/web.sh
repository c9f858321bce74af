#!/usr/bin/env bash
# Times the page's WebAssembly core under Node beside the native ljcheck on
# the same files, alternating in one run: the core as ljcheck runs it, and
# with the explanation the page shows. Medians of several runs; the core's
# times include starting Node and compiling the module.
# Usage: bench/web.sh NATIVE_BUILD WEB_BUILD [RUNS]
set -euo pipefail
native=${1:-build-release}
web=${2:-build-web}
runs=${3:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/timing.sh"

core="$web/ljcheck-core.js"
printf '%-18s %8s %9s %9s %7s %12s %7s\n' workload input native wasm "/native" "wasm+explain" "/native"
for workload in "classroom" "chain 20000" "wide 1000000" "bulk 50"; do
  in="$work/in.txt"
  "$native/ljcheck-gen" $workload >"$in"
  size=$(stat -c %s "$in")
  natives=() plains=() explains=()
  for ((i = 0; i < runs; i++)); do
    natives+=("$(timed "$native/ljcheck" "$in" "$work/native.txt")")
    plains+=("$(timed node bench/web-core.js "$core" "$in" "$work/plain.txt" --plain)")
    explains+=("$(timed node bench/web-core.js "$core" "$in" "$work/explain.txt")")
  done
  cmp -s "$work/native.txt" "$work/plain.txt" && cmp -s "$work/native.txt" "$work/explain.txt" ||
    { echo "output differs on $workload" >&2; exit 1; }
  n=$(printf '%s\n' "${natives[@]}" | median)
  p=$(printf '%s\n' "${plains[@]}" | median)
  x=$(printf '%s\n' "${explains[@]}" | median)
  printf '%-18s %7.1fM %7.3f s %7.3f s %6.1fx %10.3f s %6.1fx\n' "$workload" \
    "$(echo "$size/1048576" | bc -l)" "$(seconds "$n")" "$(seconds "$p")" "$(echo "$p/$n" | bc -l)" \
    "$(seconds "$x")" "$(echo "$x/$n" | bc -l)"
done
