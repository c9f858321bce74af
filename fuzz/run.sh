#!/usr/bin/env bash
# Runs each fuzz target for the given seconds, seeded from the examples, the
# test fixtures and fuzz/seeds (chains listed against their flow, which
# random bytes seldom make), the importer's from fuzz/seeds-import (homework
# as textbooks write it, and nested and long past the reader's limits), the
# answer sheets' from the grading fixtures and fuzz/seeds-grade (UTF-16 both
# ways, CR alone, deep JSON), and the link reader's from fuzz/seeds-link.
# Inputs grow to 256 KB, room for thousands of brackets. A finding stops
# with a non-zero status and leaves the input in fuzz/artifacts/.
# Usage: fuzz/run.sh BUILD_DIR SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=$2
mkdir -p fuzz/artifacts
for target in fuzz_check fuzz_import fuzz_grade fuzz_link; do
  corpus=fuzz/corpus-$target
  mkdir -p "$corpus"
  seeds=(examples tests/fixtures fuzz/seeds)
  [ "$target" = fuzz_import ] && seeds=(fuzz/seeds-import tests/fixtures)
  [ "$target" = fuzz_grade ] && seeds=(tests/fixtures/grade fuzz/seeds-grade)
  [ "$target" = fuzz_link ] && seeds=(fuzz/seeds-link)
  "$build/$target" -max_total_time="$seconds" -max_len=262144 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=fuzz/artifacts/ -print_final_stats=1 "$corpus" "${seeds[@]}"
done
