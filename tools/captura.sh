#!/usr/bin/env bash
# Renders the program under Xvfb and saves a screenshot of the whole screen as PNG.
#   tools/captura.sh salida.png [seconds to wait] [arguments for ralvenix]
set -euo pipefail
cd "$(dirname "$0")/.."
salida=${1:-captura.png}; espera=${2:-3}; shift $(( $# > 2 ? 2 : $# )) || true
command -v import >/dev/null || { apt-get install -y -qq imagemagick >/dev/null; }
scripts/build.sh release >/dev/null
xvfb-run -a -s "-screen 0 1400x800x24" bash -c "
  build/release/bin/ralvenix $* & pid=\$!
  sleep $espera
  import -window root '$salida'
  kill \$pid 2>/dev/null || true
  wait \$pid 2>/dev/null || true"
echo "$salida"
