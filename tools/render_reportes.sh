#!/usr/bin/env bash
# Writes the PDF reports of the test states, renders their pages to PNG (pdftoppm, 80 dpi)
# and pictures the report viewers under Xvfb, light and dark:
#   tools/render_reportes.sh [output folder, default build/capturas/reportes]
set -euo pipefail
cd "$(dirname "$0")/.."
salida=${1:-build/capturas/reportes}
scripts/setup.sh
if [ ! -f build/test/build.ninja ]; then scripts/build.sh test >/dev/null; fi
cmake --build build/test --target render_reportes >/dev/null
mkdir -p "$salida"
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1400x900x24" \
  build/test/tools/render_reportes "$salida"
for pdf in "$salida"/*.pdf; do
  pdftoppm -png -r 80 "$pdf" "${pdf%.pdf}"
  echo "${pdf%.pdf}-*.png"
done
