#!/usr/bin/env bash
# Renders the diet editor to PNG under Xvfb, light and dark: wide (1280 × 720), middle (900),
# both compact pages (600), compact rows, an open recipe card, the message layer, both
# restriction dialogs in each kind, the requirement editor (1280, 700) and its help page:
#   tools/render_dieta.sh [output folder, default build/capturas]
set -euo pipefail
cd "$(dirname "$0")/.."
salida=${1:-build/capturas}
scripts/setup.sh
if [ ! -f build/test/build.ninja ]; then scripts/build.sh test >/dev/null; fi
cmake --build build/test --target render_dieta >/dev/null
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1400x900x24" build/test/tools/render_dieta "$salida"
