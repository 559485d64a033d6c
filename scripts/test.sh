#!/usr/bin/env bash
# Sets up, builds (with AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test,
# the hosted-backend ones against local emulators that run only as long as the tests do.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh test
export QT_QPA_PLATFORM=offscreen
# A failed run ends with why each test failed, where a long log cut to its tail keeps it.
scripts/emuladores.sh ctest --test-dir build/test --output-on-failure -j "$(nproc)" --timeout 300 || {
  estado=$?
  scripts/resumen_fallos.sh build/test
  exit "$estado"
}
