#!/usr/bin/env bash
# What the Debian package holds: every file in its place with its mode, each
# hicolor icon of the size its folder names and rendered from the scalable
# one, the desktop entry and the AppStream metainfo accepted by their
# validators, the manual page and the changelog compressed as Debian wants
# (gzip -9n), and the dependencies found from the program's libraries.
# The desktop entry, the icons and the metainfo are named by the application
# ID, and the entry offers emptying the lists as an action.
# Usage: package_contents_test.sh <package.deb> <version> <application id>
set -euo pipefail
deb=$1
version=$2
id=$3
desktop="usr/share/applications/$id.desktop"
metainfo="usr/share/metainfo/$id.metainfo.xml"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# path, mode
while read -r path mode; do
    if [ ! -f "$root/$path" ]; then
        fail "$path is missing"
    elif [ "$(stat -c %a "$root/$path")" != "$mode" ]; then
        fail "$path has mode $(stat -c %a "$root/$path"), not $mode"
    fi
done <<EOF
usr/bin/wisplet 755
usr/share/wisplet/Readme.txt 644
usr/share/wisplet/wisplet.png 644
$desktop 644
$metainfo 644
usr/share/man/man1/wisplet.1.gz 644
usr/share/doc/wisplet/copyright 644
usr/share/doc/wisplet/changelog.gz 644
EOF
echo "ok: the program, its data, desktop entry, metainfo, manual and documents are in place"

for size in 16 22 24 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    if [ ! -f "$icon" ]; then
        fail "no ${size}x${size} icon"
    elif [ "$(identify -format '%wx%h' "$icon")" != "${size}x${size}" ]; then
        fail "the ${size}x${size} icon is $(identify -format '%wx%h' "$icon")"
    fi
done
# One design at every size: each is the scalable icon as librsvg renders it.
scalable="$root/usr/share/icons/hicolor/scalable/apps/$id.svg"
if [ ! -f "$scalable" ]; then
    fail "no scalable icon"
else
    xmllint --noout "$scalable" || fail "the scalable icon is not well-formed"
    for size in 16 22 24 32 48 64 128 256; do
        rsvg-convert --width "$size" --height "$size" --format png --output "$root/rendered.png" \
            "$scalable"
        difference=$(compare -metric AE "$root/rendered.png" \
            "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" null: 2>&1) || true
        [ "$difference" = 0 ] ||
            fail "the ${size}x${size} icon is not the scalable icon ($difference pixels differ)"
    done
fi
echo "ok: the hicolor icons have the sizes their folders name, all drawn from the scalable one"

desktop-file-validate "$root/$desktop" || fail "desktop-file-validate refuses the desktop entry"
grep -qx 'Exec=wisplet' "$root/$desktop" || fail "the desktop entry does not start wisplet"
grep -qx "Icon=$id" "$root/$desktop" || fail "the desktop entry does not name the icon $id"
sed -n '/^\[Desktop Action empty-now\]/,$p' "$root/$desktop" |
    grep -qx 'Exec=wisplet --empty-now --notify' || fail "the desktop entry has no action running --empty-now"
grep -q '^Actions=.*empty-now;' "$root/$desktop" || fail "the desktop entry does not list its action"
appstreamcli validate --no-net "$root/$metainfo" || fail "appstreamcli refuses the metainfo"
grep -q "<id>$id</id>" "$root/$metainfo" || fail "the metainfo's component is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"" \
    "$root/$metainfo" || fail "the metainfo does not name release $version with its date"
echo "ok: the desktop entry and the metainfo pass their validators"

# A gzip header: flags (byte 3) with no file name, no time stamp (bytes 4-7),
# and the mark of best compression (byte 8 is 2).
for file in usr/share/man/man1/wisplet.1.gz usr/share/doc/wisplet/changelog.gz; do
    read -r -a header < <(od -An -tu1 -N9 "$root/$file")
    gzip -t "$root/$file" || fail "$file is not a sound gzip file"
    (( (header[3] & 8) == 0 )) || fail "$file carries a file name"
    (( header[4] + header[5] + header[6] + header[7] == 0 )) || fail "$file carries a time stamp"
    (( header[8] == 2 )) || fail "$file is not compressed with -9"
done
zcat "$root/usr/share/doc/wisplet/changelog.gz" | head -1 | grep -q "^wisplet ($version) " ||
    fail "the changelog does not start with version $version"
if ! MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/wisplet.1.gz" 2>"$root/man.err" \
    | grep -q -- '--version' || [ -s "$root/man.err" ]; then
    fail "the manual page does not render cleanly: $(cat "$root/man.err")"
fi
echo "ok: the manual page and the changelog are compressed with gzip -9n and render"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6core6 libc6 qt6-qpa-plugins xdg-utils; do
    [[ ",$depends," == *", $library"* || "$depends" == "$library"* ]] ||
        fail "the package does not depend on $library: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ ", $recommends," == *", qt6-wayland,"* ]] ||
    fail "the package does not recommend Qt's Wayland platform: $recommends"
while read -r line; do
    [ "${#line}" -le 80 ] || fail "a description line is longer than 80 characters: $line"
done < <(dpkg-deb -f "$deb" Description)
echo "ok: the dependencies come from the program's libraries, Qt's Wayland platform is"\
    "recommended; the description fits 80 columns"

[ "$failures" -eq 0 ] || exit 1
