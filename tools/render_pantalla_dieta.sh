#!/usr/bin/env bash
# Renders the classic diet editor for received diets to PNG under Xvfb, light and dark: a
# fattening diet at 1280 × 720 and at 1100 (no type column, the feed toolbar on two lines),
# a dairy diet at 900 on both pages, the target dialog and the menu:
#   tools/render_pantalla_dieta.sh [output folder, default build/capturas]
set -euo pipefail
cd "$(dirname "$0")/.."
salida=${1:-build/capturas}
scripts/setup.sh
if [ ! -f build/test/build.ninja ]; then scripts/build.sh test >/dev/null; fi
cmake --build build/test --target pantalla_dieta_recibida >/dev/null
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x900x24" \
  build/test/tools/pantalla_dieta_recibida --capturas "$salida"
