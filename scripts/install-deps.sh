#!/usr/bin/env bash
# Installs the Debian packages the build needs, skipping those already present.
set -euo pipefail

PACKAGES=(
    build-essential
    cmake
    ninja-build
    pkg-config
    clang-format
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    libsdl2-dev
    libsdl2-mixer-dev
    libgles-dev
    libegl-dev
    libgl1-mesa-dri
    libpng-dev
    libjpeg-dev
    libfreetype-dev
    libpugixml-dev
    nlohmann-json3-dev
    libcjson-dev
    rapidjson-dev
    libbox2d-dev
    zlib1g-dev
    fonts-dejavu-core
    fonts-comfortaa
    libcairo2-dev
    libmp3lame-dev
    libespeak-ng-dev
    openjdk-17-jdk-headless
)

missing=()
for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
