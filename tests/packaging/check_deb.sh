#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what it holds,
# its metadata, that Debian's own checker (lintian) and the AppStream
# validator find nothing to report, that a MIME database with the package's
# file in it gives the sample scenario the package's type, and that the tool
# runs, and the editor answers --version without a display, from a scratch
# root it is unpacked into.
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/*.deb)
contents=$(dpkg-deb -c "$deb")
# Named after the component id inside, as AppStream asks.
metainfo=invalid.ironvale_editor.ScenarioEditor.metainfo.xml
for path in ./usr/bin/scenario-tool ./usr/bin/scenario-editor \
    ./usr/share/applications/ironvale-scenario-editor.desktop \
    ./usr/share/icons/hicolor/scalable/apps/ironvale-scenario-editor.svg \
    ./usr/share/icons/hicolor/48x48/apps/ironvale-scenario-editor.png \
    ./usr/share/icons/hicolor/256x256/apps/ironvale-scenario-editor.png \
    ./usr/share/man/man1/scenario-tool.1.gz ./usr/share/man/man1/scenario-editor.1.gz \
    ./usr/share/doc/ironvale-scenario-editor/copyright ./usr/share/doc/ironvale-scenario-editor/changelog.gz \
    ./usr/share/metainfo/$metainfo \
    ./usr/share/mime/packages/ironvale-scenario-editor.xml; do
  grep -q " $path\$" <<<"$contents" || { echo "missing from the package: $path"; exit 1; }
done

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6widgets6 libqt6printsupport6; do
  grep -q "$library" <<<"$depends" || { echo "Depends lacks $library: $depends"; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Package)" = ironvale-scenario-editor ] || { echo "wrong package name"; exit 1; }

dpkg-deb -x "$deb" "$scratch/root"
# The desktop entry hands the file it is given over, for the scenario type the MIME file declares.
entry="$scratch/root/usr/share/applications/ironvale-scenario-editor.desktop"
grep -q '^Exec=scenario-editor %f$' "$entry" || { echo "the desktop entry passes no file"; exit 1; }
grep -q '^MimeType=application/x-ironvale-scenario;$' "$entry" || { echo "the desktop entry names no scenario type"; exit 1; }
# The window's class is the program's name, not the entry's id: the desktop
# matches the window to the entry through StartupWMClass.
grep -q '^StartupWMClass=scenario-editor$' "$entry" || { echo "the desktop entry names no window class"; exit 1; }
grep -q '^Categories=Development;$' "$entry" || { echo "the desktop entry is not filed under Development"; exit 1; }
keywords=$(sed -n 's/^Keywords=//p' "$entry")
for keyword in scenario wargame 'order of battle'; do
  grep -q "\(^\|;\)$keyword;" <<<"$keywords" || { echo "the desktop entry's keywords lack $keyword: $keywords"; exit 1; }
done
mime="$scratch/root/usr/share/mime/packages/ironvale-scenario-editor.xml"
for glob in '\*.scn' '\*.SCN'; do
  grep -q "type=\"application/x-ironvale-scenario\"" "$mime" && grep -q "pattern=\"$glob\"" "$mime" ||
    { echo "the MIME file lacks $glob"; exit 1; }
done
if command -v xmllint >/dev/null; then xmllint --noout "$mime"; fi

# The type a file manager is told: the system's MIME files and the package's
# own, built into a database of the test's own. Another program's scenes
# claim *.scn too; the scenario must still come out as ours, by its name and
# by its content alone. No desktop set, so xdg-mime asks the generic tool.
for tool in xdg-mime mimetype update-mime-database; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/setup installs it)"; exit 1; }
done
mkdir -p "$scratch/xdg/mime/packages"
cp /usr/share/mime/packages/*.xml "$mime" "$scratch/xdg/mime/packages/"
update-mime-database "$scratch/xdg/mime" >/dev/null 2>&1
cp "$source_dir/examples/ironvale-pass.scn" "$scratch/ironvale-pass.scn"
cp "$source_dir/examples/ironvale-pass.scn" "$scratch/renamed.txt"
for sample in ironvale-pass.scn renamed.txt; do
  answer=$(env -i PATH="$PATH" HOME="$scratch" XDG_DATA_HOME="$scratch/xdg" XDG_DATA_DIRS="$scratch/xdg" \
    xdg-mime query filetype "$scratch/$sample")
  [ "$answer" = application/x-ironvale-scenario ] || { echo "xdg-mime gives $sample the type '$answer'"; exit 1; }
done

# No error and no warning from either checker; their findings are printed.
for checker in lintian appstreamcli; do
  command -v "$checker" >/dev/null || { echo "$checker is not installed (scripts/setup installs it)"; exit 1; }
done
lintian --fail-on error,warning "$deb" ||
  { echo "lintian reports the package"; exit 1; }
appstreamcli validate --no-net --explain "$scratch/root/usr/share/metainfo/$metainfo" ||
  { echo "the AppStream metadata does not validate"; exit 1; }
"$scratch/root/usr/bin/scenario-tool" --version | grep -q '^scenario-tool ' || { echo "the packaged tool does not run"; exit 1; }
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$scratch/root/usr/bin/scenario-editor" --version | grep -q '^scenario-editor ' ||
  { echo "the packaged editor does not answer --version without a display"; exit 1; }
echo "package ok: $(basename "$deb")"
