#!/bin/sh
# Runs a test program inside a D-Bus session of its own where GNOME Keyring's secret
# service runs, unlocked, in a throwaway profile that goes when the run ends; the program
# is told so by RALVENIX_SERVICIO_SECRETOS_DE_PRUEBA. Without those tools it runs as it is
# and its secret-service tests skip with their reason.
set -u
if ! command -v dbus-run-session >/dev/null 2>&1 || ! command -v gnome-keyring-daemon >/dev/null 2>&1; then
  echo "conServicioDeSecretos: dbus-run-session or gnome-keyring-daemon missing; the tests skip"
  exec "$@"
fi
perfil=$(mktemp -d)
trap 'rm -rf "$perfil"' EXIT
export HOME="$perfil/hogar" XDG_DATA_HOME="$perfil/datos" XDG_RUNTIME_DIR="$perfil/run"
mkdir -p "$HOME" "$XDG_DATA_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- sh -c '
  printf "clave-de-prueba" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 &&
    export RALVENIX_SERVICIO_SECRETOS_DE_PRUEBA=1
  "$@"
' sh "$@"
