#!/usr/bin/env bash
# Renders the chat list, the user search, a conversation, the diet picker, the send-diet
# screen and the import screen with a found diet to PNG under Xvfb, light and dark:
#   tools/render_chat.sh [output folder, default build/capturas]
set -euo pipefail
cd "$(dirname "$0")/.."
salida=${1:-build/capturas}
scripts/setup.sh
if [ ! -f build/test/build.ninja ]; then scripts/build.sh test >/dev/null; fi
cmake --build build/test --target render_chat >/dev/null
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1400x900x24" build/test/tools/render_chat "$salida"
