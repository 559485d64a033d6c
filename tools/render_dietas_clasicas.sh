#!/usr/bin/env bash
# Renders the classic diet list, the legacy classic editor wide (GE) and narrow (GL, both
# pages), a feed card with its slider and the feed picker to PNG under Xvfb, light and dark:
#   tools/render_dietas_clasicas.sh [output folder, default build/capturas]
set -euo pipefail
cd "$(dirname "$0")/.."
salida=${1:-build/capturas}
scripts/setup.sh
if [ ! -f build/test/build.ninja ]; then scripts/build.sh test >/dev/null; fi
cmake --build build/test --target render_dietas_clasicas >/dev/null
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1400x900x24" build/test/tools/render_dietas_clasicas "$salida"
