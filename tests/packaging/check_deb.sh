#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what it holds,
# its metadata, and that the tool runs from a scratch root it is unpacked into.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/*.deb)
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/scenario-tool ./usr/bin/scenario-editor \
    ./usr/share/applications/ironvale-scenario-editor.desktop \
    ./usr/share/icons/hicolor/scalable/apps/ironvale-scenario-editor.svg \
    ./usr/share/icons/hicolor/48x48/apps/ironvale-scenario-editor.png \
    ./usr/share/icons/hicolor/256x256/apps/ironvale-scenario-editor.png \
    ./usr/share/man/man1/scenario-tool.1; do
  grep -q " $path\$" <<<"$contents" || { echo "missing from the package: $path"; exit 1; }
done

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6widgets6 libqt6printsupport6; do
  grep -q "$library" <<<"$depends" || { echo "Depends lacks $library: $depends"; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Package)" = ironvale-scenario-editor ] || { echo "wrong package name"; exit 1; }

dpkg-deb -x "$deb" "$scratch/root"
"$scratch/root/usr/bin/scenario-tool" --version | grep -q '^scenario-tool ' || { echo "the packaged tool does not run"; exit 1; }
echo "package ok: $(basename "$deb")"
