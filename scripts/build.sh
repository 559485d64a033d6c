#!/usr/bin/env bash
# Configures and builds one flavour into build/<name>: `release` for running the
# program, `test` for the test suite, `bench` for the benchmarks. Further arguments go to
# CMake, e.g. `scripts/build.sh test -DRALVENIX_BENCH=ON` to build the benchmarks too.
#
# The tests run optimised (-O1), as users run the program, with AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors, assertions kept, and line-level debug
# information (enough for the sanitizers' reports, a fraction of the full one's build time).
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
shift $(( $# > 0 ? 1 : 0 ))
case "$flavour" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release -DRALVENIX_TESTS=OFF -DRALVENIX_BENCH=OFF) ;;
  test) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1"
              -DRALVENIX_SANITIZE=ON -DRALVENIX_WERROR=ON -DRALVENIX_BENCH=OFF) ;;
  bench) flags=(-DCMAKE_BUILD_TYPE=Release -DRALVENIX_TESTS=OFF -DRALVENIX_BENCH=ON) ;;
  *) echo "unknown flavour: $flavour" >&2; exit 2 ;;
esac
cmake -S . -B "build/$flavour" -G Ninja "${flags[@]}" "$@" >/dev/null
cmake --build "build/$flavour"
