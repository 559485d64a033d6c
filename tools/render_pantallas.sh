#!/usr/bin/env bash
# Renders the sign-in, sign-up (with field errors), recovery panel, menu shell, side menu,
# update panel and a kit dialog to PNG under Xvfb, light and dark, at 1280 x 720 and
# 600 px wide:   tools/render_pantallas.sh [output folder, default build/capturas]
set -euo pipefail
cd "$(dirname "$0")/.."
salida=${1:-build/capturas}
scripts/setup.sh
if [ ! -f build/test/build.ninja ]; then scripts/build.sh test >/dev/null; fi
cmake --build build/test --target render_pantallas >/dev/null
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1400x900x24" build/test/tools/render_pantallas "$salida"
