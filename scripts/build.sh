#!/usr/bin/env bash
# Configures and builds one flavour into build/<name>: `release` for running the
# program, `test` (sanitizers, warnings as errors) for the test suite, `bench` for the
# benchmarks. Further arguments go to CMake, e.g. `scripts/build.sh test -DRALVENIX_BENCH=ON`
# to build the benchmarks too.
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
shift $(( $# > 0 ? 1 : 0 ))
case "$flavour" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release -DRALVENIX_TESTS=OFF -DRALVENIX_BENCH=OFF) ;;
  test) flags=(-DCMAKE_BUILD_TYPE=Debug -DRALVENIX_SANITIZE=ON -DRALVENIX_WERROR=ON -DRALVENIX_BENCH=OFF) ;;
  bench) flags=(-DCMAKE_BUILD_TYPE=Release -DRALVENIX_TESTS=OFF -DRALVENIX_BENCH=ON) ;;
  *) echo "unknown flavour: $flavour" >&2; exit 2 ;;
esac
cmake -S . -B "build/$flavour" -G Ninja "${flags[@]}" "$@" >/dev/null
cmake --build "build/$flavour"
