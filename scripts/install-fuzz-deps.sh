#!/usr/bin/env bash
# Installs what the fuzz targets need beyond the ordinary build: clang with its
# libFuzzer and sanitizer runtimes, and llvm-symbolizer for readable stacks.
set -euo pipefail

PACKAGES=(
    clang
    libclang-rt-dev
    llvm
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
