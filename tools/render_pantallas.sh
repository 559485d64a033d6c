#!/usr/bin/env bash
# Renders the sign-in, sign-up (with field errors), recovery panel, menu shell, side menu,
# update panel, a kit dialog, the settings page, the account screens, the deletion screen,
# the backups screen and the catalogue pages and editors to PNG under Xvfb, light and dark,
# at 1280 x 720 and 600 px wide (settings at 1280 and 900, account administration at 951
# and 950, the catalogue pages at 1280 and 800, their editors at 1280):
#   tools/render_pantallas.sh [output folder, default build/capturas]
set -euo pipefail
cd "$(dirname "$0")/.."
salida=${1:-build/capturas}
scripts/setup.sh
if [ ! -f build/test/build.ninja ]; then scripts/build.sh test >/dev/null; fi
cmake --build build/test --target render_pantallas >/dev/null
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1400x900x24" build/test/tools/render_pantallas "$salida"
