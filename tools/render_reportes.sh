#!/usr/bin/env bash
# Writes the PDF reports of the test states, renders their pages to PNG (pdftoppm, 80 dpi)
# and pictures the report viewers under Xvfb, light and dark:
#   tools/render_reportes.sh [output folder, default build/capturas/reportes]
set -euo pipefail
cd "$(dirname "$0")/.."
salida=${1:-build/capturas/reportes}
tools/apoyo/renderizar.sh render_reportes "$salida"
for pdf in "$salida"/*.pdf; do
  pdftoppm -png -r 80 "$pdf" "${pdf%.pdf}"
  echo "${pdf%.pdf}-*.png"
done
