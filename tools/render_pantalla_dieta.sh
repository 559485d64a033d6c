#!/usr/bin/env bash
# Renders the classic diet editor for received diets to PNG under Xvfb, light and dark: a
# fattening diet at 1280 × 720 and at 1100 (no type column, the feed toolbar on two lines),
# the left column scrolled to its middle and end at 1280 and 900, a dairy diet at 900 on both
# pages, the target dialog and the menu:
#   tools/render_pantalla_dieta.sh [output folder, default build/capturas]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/apoyo/renderizar.sh render_escenas "${1:-build/capturas}" dieta_recibida
