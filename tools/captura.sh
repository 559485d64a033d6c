#!/usr/bin/env bash
# Renders the program under Xvfb and saves a screenshot of the whole screen as PNG.
#   tools/captura.sh salida.png [seconds to wait] [arguments for ralvenix ...]
# A relative output path is taken from the caller's folder; each argument after the
# seconds reaches the program as it was given (spaces, quotes).
#
# The program runs in a profile of its own (HOME, documents folder <profile>/hogar/Documentos,
# XDG folders, so the embedded backend's file too), fresh and removed afterwards, or the
# folder named by CAPTURA_PERFIL, used as prepared and kept (to picture a start-up error).
# When the program has ended before the picture is taken, nothing is written: its output
# is printed and the script fails with the program's exit code (1 if it was 0).
set -euo pipefail
salida=$(realpath -m -- "${1:-captura.png}")
espera=${2:-3}
shift $(( $# > 2 ? 2 : $# ))
[[ $espera =~ ^[0-9]+([.][0-9]+)?$ ]] || { echo "captura: the seconds to wait must be a number: $espera" >&2; exit 2; }
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release >/dev/null
programa=$PWD/build/release/bin/ralvenix

temporal=$(mktemp -d "${TMPDIR:-/tmp}/ralvenix-captura-XXXXXX")
trap 'rm -rf "$temporal"' EXIT
perfil=${CAPTURA_PERFIL:-$temporal/perfil}
export HOME=$perfil/hogar XDG_DOCUMENTS_DIR=$perfil/hogar/Documentos
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
# A given profile is used as it was prepared; a fresh one gets the folders a user has.
[ -n "${CAPTURA_PERFIL:-}" ] || mkdir -p "$HOME" "$XDG_DOCUMENTS_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
registro=$temporal/salida.txt
codigo=$temporal/codigo

# Inside the X server: start the program, wait, and take the picture only while it runs.
xvfb-run -a -s "-screen 0 1400x800x24" bash -c '
  registro=$1 codigo=$2 salida=$3 espera=$4 programa=$5; shift 5
  "$programa" "$@" >"$registro" 2>&1 & pid=$!
  sleep "$espera"
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" && echo 0 >"$codigo" || echo $? >"$codigo"
    exit 0
  fi
  import -window root "$salida"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true' \
  captura "$registro" "$codigo" "$salida" "$espera" "$programa" "$@"

if [ -f "$codigo" ]; then
  echo "captura: ralvenix ended (exit code $(cat "$codigo")) before the picture; its output:" >&2
  cat "$registro" >&2
  fin=$(cat "$codigo")
  exit $(( fin == 0 ? 1 : fin ))
fi
echo "$salida"
