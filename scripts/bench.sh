#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them all (or those named on the command line).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh bench
for b in build/bench/bench/*_bench; do
  if [ $# -eq 0 ] || [[ " $* " == *" $(basename "$b") "* ]]; then "$b"; fi
done
