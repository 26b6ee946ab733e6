#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Kelmorin need.
# Idempotent: when everything is already there it only checks and returns.
set -euo pipefail

packages=(
    g++ cmake make pkg-config python3
    libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
    qt6-base-dev libgl-dev libchm-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
    fonts-dejavu-core fonts-liberation desktop-file-utils appstream groff-base man-db
    poppler-utils
    xvfb openbox xdotool dbus-daemon at-spi2-core python3-pyatspi
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installation des paquets manquants : ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
