#!/usr/bin/env bash
# Runs each fuzz target for the given seconds, seeded from the examples, the
# test fixtures and fuzz/seeds (chains listed against their flow, which
# random bytes seldom make), and the importer's from fuzz/seeds-import
# (homework as textbooks write it), and the answer sheets' from the grading
# fixtures. A finding stops with a non-zero status and
# leaves the input in fuzz/artifacts/. Usage: fuzz/run.sh BUILD_DIR SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=$2
mkdir -p fuzz/artifacts
for target in fuzz_check fuzz_import fuzz_grade; do
  corpus=fuzz/corpus-$target
  mkdir -p "$corpus"
  seeds=(examples tests/fixtures fuzz/seeds)
  [ "$target" = fuzz_import ] && seeds=(fuzz/seeds-import tests/fixtures)
  [ "$target" = fuzz_grade ] && seeds=(tests/fixtures/grade)
  "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=fuzz/artifacts/ -print_final_stats=1 "$corpus" "${seeds[@]}"
done
