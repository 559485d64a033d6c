#!/usr/bin/env bash
# Runs a command with the local cloud emulators started on free loopback ports, their
# addresses in RALVENIX_EMULADOR_DOCUMENTOS (the Cloud Firestore emulator, enforcing
# plugins/documentosNube/reglas/firestore.rules) and RALVENIX_EMULADOR_AUTENTICACION (the
# sign-in emulator of the pinned cloud tools, where setup.sh installed them; its accounts
# belong to the project RALVENIX_PROYECTO_AUTENTICACION, tests keep theirs apart in tenants
# of their own). Tests empty
# their own project between cases through the emulator's reset endpoint. The emulators are
# stopped, by the ids of the process groups started here, when the command ends. The command
# runs in a process group of its own: a TERM or an INT to this script goes to that whole
# group and is waited for, and whatever of it is still running when this script ends is
# stopped too, so that nothing the command started outlives it.
#
#   scripts/emuladores.sh ctest --test-dir build/test -j 3
#
# A missing emulator is skipped with a line saying so (the hosted tests then skip too),
# unless CI is set: then it fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$PWD

emulador_documentos=${RALVENIX_FIRESTORE_EMULATOR_BIN:-/usr/lib/google-cloud-sdk/platform/cloud-firestore-emulator/cloud_firestore_emulator}
firebase_cli=$raiz/.cache/npm/firebase-tools@13.35.1/node_modules/.bin/firebase
registros=$(mktemp -d "${TMPDIR:-/tmp}/ralvenix-emuladores.XXXXXX")
grupos=()
hijo=

parar() {
  if [ -n "$hijo" ]; then grupos=("$hijo" "${grupos[@]}"); fi
  for g in "${grupos[@]}"; do kill -TERM -- "-$g" 2>/dev/null || true; done
  for g in "${grupos[@]}"; do
    for _ in $(seq 50); do kill -0 -- "-$g" 2>/dev/null || break; sleep 0.1; done
    kill -KILL -- "-$g" 2>/dev/null || true
  done
  rm -rf "$registros"
}
trap parar EXIT
# Before the command starts, a signal simply ends the script (the EXIT trap then stops the
# emulators already started).
trap 'exit 130' INT
trap 'exit 143' TERM

puerto_libre() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

falta() {
  if [ -n "${CI:-}" ]; then
    echo "emuladores: $1; CI needs it" >&2
    exit 1
  fi
  echo "emuladores: $1; the hosted-backend tests are skipped" >&2
}

# Waits until `url` answers, or the process group `grupo` is gone, for at most 90 s.
esperar() {
  local url=$1 grupo=$2 nombre=$3
  for _ in $(seq 900); do
    if curl -s -o /dev/null "$url"; then return 0; fi
    if ! kill -0 -- "-$grupo" 2>/dev/null; then break; fi
    sleep 0.1
  done
  echo "emuladores: the $nombre emulator did not start; its output:" >&2
  cat "$registros/$nombre.log" >&2 || true
  exit 1
}

# The document emulator answers on its port well before it answers a request in good time:
# right after start its first write took 5.7 to 6.7 s on a loaded machine, the next ones under
# one, and the cases that happened to start first (a listener's first snapshot, an account
# created in a set-up) ran out of time. So ready means that a write, a read, a query and a read
# its rules refuse have all been answered, in a project of its own, emptied afterwards.
calentar_documentos() {
  local raiz_doc="http://127.0.0.1:$1/v1/projects/ralvenix-arranque/databases/(default)/documents"
  local dueno=(-H 'Authorization: Bearer owner' -H 'Content-Type: application/json')
  local hasta=$((SECONDS + 120))
  while [ "$SECONDS" -lt "$hasta" ]; do
    if curl -sf -o /dev/null -m 30 -X PATCH "${dueno[@]}" "$raiz_doc/arranque/a" \
         -d '{"fields": {"n": {"integerValue": "1"}}}'; then
      curl -s -o /dev/null -m 30 "${dueno[@]}" "$raiz_doc/arranque/a"
      curl -s -o /dev/null -m 30 -X POST "${dueno[@]}" "$raiz_doc:runQuery" \
        -d '{"structuredQuery": {"from": [{"collectionId": "arranque"}]}}'
      curl -s -o /dev/null -m 30 "$raiz_doc/user/nadie"
      curl -s -o /dev/null -m 30 -X DELETE \
        "http://127.0.0.1:$1/emulator/v1/projects/ralvenix-arranque/databases/(default)/documents"
      return 0
    fi
    sleep 1
  done
  echo "emuladores: the documentos emulator answered no write within 120 s; its output:" >&2
  cat "$registros/documentos.log" >&2 || true
  exit 1
}

if [ -x "$emulador_documentos" ] && command -v java >/dev/null; then
  puerto=$(puerto_libre)
  # Its own process group, so that stopping it also stops the JVM its launcher starts.
  JAVA="java -Xmx1g" setsid "$emulador_documentos" start --host=127.0.0.1 --port="$puerto" \
    --rules="$raiz/plugins/documentosNube/reglas/firestore.rules" >"$registros/documentos.log" 2>&1 &
  grupos+=("$!")
  esperar "http://127.0.0.1:$puerto/" "$!" documentos
  calentar_documentos "$puerto"
  export RALVENIX_EMULADOR_DOCUMENTOS=127.0.0.1:$puerto
else
  falta "no Cloud Firestore emulator at $emulador_documentos (or no java)"
fi

if [ -x "$firebase_cli" ]; then
  puerto=$(puerto_libre)
  cat >"$registros/firebase.json" <<JSON
{"emulators": {"auth": {"host": "127.0.0.1", "port": $puerto}, "ui": {"enabled": false}}}
JSON
  export RALVENIX_PROYECTO_AUTENTICACION=demo-ralvenix
  NO_UPDATE_NOTIFIER=1 setsid env -C "$registros" "$firebase_cli" emulators:start --only auth \
    --project "$RALVENIX_PROYECTO_AUTENTICACION" >"$registros/autenticacion.log" 2>&1 &
  grupos+=("$!")
  esperar "http://127.0.0.1:$puerto/" "$!" autenticacion
  export RALVENIX_EMULADOR_AUTENTICACION=127.0.0.1:$puerto
else
  falta "no sign-in emulator (run scripts/setup.sh)"
fi

# Job control puts the command in a process group of its own (and leaves its INT alone,
# which a background command would otherwise ignore); the terminal's Ctrl+C reaches this
# script only, which hands it on to the whole group.
set -m
"$@" <&0 &
hijo=$!
set +m
reenviar() { kill "-$1" -- "-$hijo" 2>/dev/null || true; }
trap 'reenviar INT' INT
trap 'reenviar TERM' TERM
while :; do
  estado=0
  wait "$hijo" || estado=$?
  # A signal handed on interrupts the wait: wait again while the command still runs.
  kill -0 "$hijo" 2>/dev/null || break
done
exit "$estado"
