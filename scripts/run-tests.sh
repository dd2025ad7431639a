#!/usr/bin/env bash
# Runs every test with CTest. Starts a virtual display and a PulseAudio null sink when none is
# running, and stops what it started. Arguments after the build folder go to CTest
# (e.g. `scripts/run-tests.sh build -R tst_songlist`).
set -uo pipefail
build_dir=${1:-build}
shift || true
started=()

cleanup() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null; done
    [[ -n "${started_pulse:-}" ]] && pulseaudio --kill 2>/dev/null
}
trap cleanup EXIT

if [[ -z "${DISPLAY:-}" ]]; then
    for n in $(seq 90 120); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
        Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
        started+=($!)
        export DISPLAY=":$n"
        break
    done
    for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${DISPLAY#:} ]] && break; sleep 0.1; done
fi

if ! pactl info >/dev/null 2>&1; then
    pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
        --load="module-null-sink sink_name=kaede_null" \
        --load=module-native-protocol-unix >/dev/null 2>&1 && started_pulse=1
    for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
fi
if pactl list short sinks 2>/dev/null | grep -q kaede_null; then
    pactl set-default-sink kaede_null >/dev/null 2>&1
elif pactl info >/dev/null 2>&1; then
    pactl load-module module-null-sink sink_name=kaede_null >/dev/null 2>&1
    pactl set-default-sink kaede_null >/dev/null 2>&1
fi

export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox"
cd "$build_dir" && ctest --output-on-failure -j 2 --timeout 300 "$@"
