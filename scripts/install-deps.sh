#!/usr/bin/env bash
# Installs the Debian packages a set of targets needs, skipping those already present.
#   scripts/install-deps.sh [game] [package] [tests] [fuzz]
# game: building and running the game (the default); package: `make deb`;
# tests: the test suite, benchmarks and developer tools, with what the package tests use;
# fuzz: clang with its libFuzzer and sanitizer runtimes, and llvm-symbolizer for readable stacks.
set -euo pipefail

GAME=(
    build-essential
    cmake
    ninja-build
    pkg-config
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
    libbox2d-dev
    zlib1g-dev
    fonts-dejavu-core
    fonts-comfortaa
    libcairo2-dev
    libmp3lame-dev
    libespeak-ng-dev
)

# CPack finds the package's library dependencies with dpkg-shlibdeps, which needs `file`.
PACKAGE=(
    dpkg-dev
    file
)

TESTS=(
    clang-format
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    libcjson-dev
    rapidjson-dev
    openjdk-17-jdk-headless
    appstream
    desktop-file-utils
    "${PACKAGE[@]}"
)

FUZZ=(
    clang
    libclang-rt-dev
    llvm
)

sets=("$@")
[ ${#sets[@]} -eq 0 ] && sets=(game)

wanted=()
for set in "${sets[@]}"; do
    case "$set" in
        game) wanted+=("${GAME[@]}") ;;
        package) wanted+=("${PACKAGE[@]}") ;;
        tests) wanted+=("${TESTS[@]}") ;;
        fuzz) wanted+=("${FUZZ[@]}") ;;
        *)
            echo "install-deps.sh: unknown set '$set' (game, package, tests, fuzz)" >&2
            exit 2
            ;;
    esac
done

missing=()
for pkg in "${wanted[@]}"; do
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
