#!/usr/bin/env bash
# Renders the diet editor to PNG under Xvfb, light and dark: wide (1280 × 720 and 1100), middle (900),
# both compact pages (600), compact rows, an open recipe card, the question before a deleted
# recipe feed is taken out (naming the diets that change), the message layer, both
# restriction dialogs in each kind, the requirement editor (1280, 700) and its help page, the
# optimisation dialog and what holds it back, the removal question of a line waiting for its
# feed, the diagnosis card, both feed pickers and the nutrient tests panel:
#   tools/render_dieta.sh [output folder, default build/capturas]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/apoyo/renderizar.sh render_escenas "${1:-build/capturas}" dieta
