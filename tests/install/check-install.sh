#!/usr/bin/env bash
# Installs the built program into a temporary prefix, checks the files and the desktop entry, and
# runs the installed copy: its settings go to the user's data folder, never beside the program, it
# finds its manual and, once the browser pane shows, loads its web engine module from the prefix.
set -euo pipefail
build_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
pid=
cleanup() {
    [[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

for file in bin/kaede lib/kaede/libkaede_webengine.so share/kaede/readme.htm \
            share/applications/kaede.desktop share/icons/hicolor/scalable/apps/kaede.svg; do
    [[ -f "$prefix/$file" ]] || fail "$file is not installed"
done
[[ -x "$prefix/bin/kaede" ]] || fail "bin/kaede cannot be run"

desktop=$prefix/share/applications/kaede.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses kaede.desktop"
for line in 'Name=Kaede' 'Exec=kaede %F' 'Icon=kaede' \
            'MimeType=audio/mpeg;audio/x-wav;audio/flac;audio/ogg;audio/x-mpegurl;' \
            'Categories=AudioVideo;Audio;Player;Network;WebBrowser;'; do
    grep -qxF "$line" "$desktop" || fail "kaede.desktop lacks $line"
done
grep -q '^Name\[ja\]=' "$desktop" || fail "kaede.desktop has no Japanese name"
grep -q '^Comment\[ja\]=' "$desktop" || fail "kaede.desktop has no Japanese comment"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/kaede.svg" || fail "the icon is no SVG"

# An installed copy on a read-only prefix, run by a user whose data folder is empty.
chmod -R a-w "$prefix"
export HOME=$work/home XDG_DATA_HOME=$work/data KAEDE_STARTUP_TRACE=1
unset KAEDE_SETTINGS
mkdir -p "$HOME"

# Runs the installed program until `$1` is true (polled), then ends it as the desktop would.
run_until() {
    "$prefix/bin/kaede" >"$work/out" 2>"$work/err" &
    pid=$!
    for _ in $(seq 1200); do
        if eval "$1"; then
            kill -TERM "$pid"
            wait "$pid" || fail "the installed program did not end cleanly"
            pid=
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || { cat "$work/err" >&2; fail "the installed program ended"; }
        sleep 0.1
    done
    cat "$work/err" >&2
    fail "gave up waiting for: $1"
}

run_until 'grep -q mapped_ms "$work/out"'
last_run=$XDG_DATA_HOME/Kaede/設定/前回.txt
[[ -f "$last_run" ]] || fail "no settings in the user's data folder"
[[ ! -e "$prefix/bin/設定" ]] || fail "settings were written beside the installed program"
grep -qF "$prefix/share/kaede/readme.htm" "$last_run" || fail "the manual is not found"

# Start in the all-panes view (lines 0 and 1 of the last-run file): the browser pane shows at once
# and loads the web engine module.
sed -i '1s/^1/0/;2s/^0/1/' "$last_run"
module=$prefix/lib/kaede/libkaede_webengine.so
run_until 'grep -qF "$module" /proc/$pid/maps 2>/dev/null'
echo "installed, validated and run from $prefix"
