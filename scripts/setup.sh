#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run, and the pinned
# npm packages (into .cache/npm/ of the work tree, outside git).
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-pdf-dev qt6-svg-dev qt6-translations-l10n
  libqt6opengl6-dev libxkbcommon-dev libgl-dev libxcb1-dev
  qcoro-qt6-dev qtkeychain-qt6-dev
  libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev libphonenumber-dev libicu-dev libsodium-dev libhpdf-dev
  coinor-libcbc-dev libcpp-httplib-dev libssl-dev zlib1g-dev
  fonts-material-design-icons-iconfont fonts-noto-color-emoji
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth poppler-utils openssl imagemagick
  dbus-daemon gnome-keyring libsecret-1-0
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-xlib xdotool matchbox-window-manager gdb
  protobuf-compiler protobuf-compiler-grpc libgrpc++-dev libprotobuf-dev
  openjdk-17-jre-headless curl python3
)
# Node and npm: Debian's, unless the machine already has a Node of its own.
if ! command -v npm >/dev/null; then packages+=(nodejs npm); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm packages, each pinned to one version: the .proto files of the cloud document API (the
# build generates its client from them) and the sign-in emulator of the cloud tools.
# Each goes into a folder of its own named by its version, so a new pin installs beside the old.
cd "$(dirname "$0")/.."
npm_packages=(google-proto-files@4.2.0 firebase-tools@13.35.1)
for spec in "${npm_packages[@]}"; do
  name=${spec%@*}
  dir=.cache/npm/$spec
  if [ ! -f "$dir/node_modules/$name/package.json" ]; then
    echo "setup: installing $spec from npm"
    mkdir -p "$dir"
    npm install --prefix "$dir" --no-save --no-audit --no-fund --loglevel=error "$spec" >/dev/null
  fi
done
