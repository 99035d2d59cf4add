#!/usr/bin/env bash
# Installs the game into a scratch DESTDIR, checks every file a desktop needs is
# in its place, plays the opening with the installed program and uninstalls.
#   install_run_test.sh BUILD_DIR SOURCE_DIR SCRATCH_DIR
set -euo pipefail

build=$1
source=$2
scratch=$3
dest=$scratch/dest
rm -rf "$scratch"
mkdir -p "$scratch"
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR=$dest cmake --install "$build" --prefix /usr > "$scratch/install.log"
# CMake writes its list into the build tree; the next install would overwrite it.
cp "$build/install_manifest.txt" "$scratch/manifest.txt"

usr=$dest/usr
[ -x "$usr/bin/snowpaw" ] || fail "no program in bin"
for file in snowpaw/appIcon.png snowpaw/game applications/org.snowpaw.winterpets.desktop \
    metainfo/org.snowpaw.winterpets.metainfo.xml; do
    [ -e "$usr/share/$file" ] || fail "share/$file was not installed"
done
for size in 32 48 64 128 256 512; do
    icon=$usr/share/icons/hicolor/${size}x${size}/apps/snowpaw.png
    [ -f "$icon" ] || fail "no icon of $size pixels"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$width" = "$size" ] && [ "$height" = "$size" ] ||
        fail "the $size-pixel icon is $width x $height"
done
grep -q "<svg" "$usr/share/icons/hicolor/scalable/apps/snowpaw.svg" || fail "no scalable icon"
[ ! -e "$usr/share/snowpaw/.generated" ] || fail "the build's marker file was installed"
[ "$(ls "$usr/bin")" = "snowpaw" ] || fail "bin holds more than the game: $(ls "$usr/bin")"

if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$usr/share/applications/org.snowpaw.winterpets.desktop"
else
    echo "desktop-file-validate is not installed: the desktop file is not validated"
fi
if command -v appstreamcli > /dev/null; then
    appstreamcli validate --no-net --pedantic "$usr/share/metainfo/org.snowpaw.winterpets.metainfo.xml"
else
    echo "appstreamcli is not installed: the metainfo file is not validated"
fi

# Without --assets the program has to find the installed content: nothing of the
# build tree lies beside it.
cat > "$scratch/opening.txt" << 'SCRIPT'
wait 3.3
tap-key start
wait 2.5
expect-page 1004
SCRIPT
"$usr/bin/snowpaw" --headless --script "$scratch/opening.txt" --data-dir "$scratch/data" \
    --trace "$scratch/trace.txt" --seconds 10 ||
    fail "the installed program did not reach the pet selection (status $?)"
grep -q '"ev":"scene","page":1004' "$scratch/trace.txt" || fail "no pet selection in the trace"
if grep -q '"ev":"error"' "$scratch/trace.txt"; then
    fail "the run logged errors: $(grep '"ev":"error"' "$scratch/trace.txt")"
fi

DESTDIR=$dest cmake -DMANIFEST="$scratch/manifest.txt" -P "$source/cmake/Uninstall.cmake"
left=$(find "$dest" -type f -o -type l | head -5)
[ -z "$left" ] || fail "uninstall left files behind: $left"
[ ! -e "$usr/share/snowpaw" ] || fail "uninstall left the content folder"
echo "installed, ran and uninstalled cleanly"
