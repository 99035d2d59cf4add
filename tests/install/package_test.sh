#!/usr/bin/env bash
# Builds the Debian package of the game and checks what it holds and needs.
#   package_test.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail

build=$1
scratch=$2
for tool in cpack dpkg-deb dpkg-shlibdeps file; do
    if ! command -v "$tool" > /dev/null; then
        echo "skipped: $tool is not installed (scripts/install-deps.sh package)"
        exit 77
    fi
done
rm -rf "$scratch"
mkdir -p "$scratch"
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$scratch" > "$scratch/cpack.log" ||
    fail "cpack failed: $(cat "$scratch/cpack.log")"
debs=("$scratch"/snowpaw_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single snowpaw_*.deb: ${debs[*]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = snowpaw ] || fail "the package is not named snowpaw"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "the package is not for this machine's architecture"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/snowpaw ./usr/share/snowpaw/appIcon.png \
    ./usr/share/applications/org.snowpaw.winterpets.desktop \
    ./usr/share/metainfo/org.snowpaw.winterpets.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/snowpaw.png \
    ./usr/share/icons/hicolor/512x512/apps/snowpaw.png \
    ./usr/share/icons/hicolor/scalable/apps/snowpaw.svg; do
    grep -qx -- "$path" <<< "$contents" || fail "$path is not in the package"
done
# The game alone: no tests, benchmarks or tools, and nothing outside /usr.
[ "$(grep -c '^\./usr/bin/.' <<< "$contents")" = 1 ] || fail "more than the game in /usr/bin"
if grep -v '^\./$' <<< "$contents" | grep -qv '^\./usr/'; then
    fail "files outside /usr: $(grep -v '^\./usr/' <<< "$contents" | head -3)"
fi

depends=$(dpkg-deb -f "$deb" Depends)
# One package name a line, versions dropped.
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<< "$depends")
# What the program links, found by dpkg-shlibdeps, and what it opens at run time.
for package in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libgles2 libpng16-16 \
    libjpeg62-turbo libfreetype6 libpugixml1v5 libbox2d2 libegl1 libgl1-mesa-dri \
    fonts-dejavu-core fonts-comfortaa; do
    grep -qxF -- "$package" <<< "$names" || fail "no dependency on $package: $depends"
done
# Libraries only the content generator and the tests use stay out.
for package in libcairo2 libmp3lame0 libespeak-ng1 libgtest; do
    if grep -q "^$package" <<< "$names"; then
        fail "the package depends on $package"
    fi
done
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -qw xdg-utils <<< "$recommends" || fail "xdg-utils is not recommended: $recommends"
echo "$(basename "$deb"): $depends; recommends $recommends"
