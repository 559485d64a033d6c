#!/usr/bin/env bash
# Renders the producer list (1280 and 900 px), the producer hub on its diets module and on
# a farm module (1280 and 400 px) and each of their dialogs to PNG under Xvfb, light and
# dark:
#   tools/render_productores.sh [output folder, default build/capturas]
set -euo pipefail
cd "$(dirname "$0")/.."
salida=${1:-build/capturas}
scripts/setup.sh
if [ ! -f build/test/build.ninja ]; then scripts/build.sh test >/dev/null; fi
cmake --build build/test --target render_productores >/dev/null
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1400x900x24" build/test/tools/render_productores "$salida"
