#!/usr/bin/env bash
# How long a sound server that stops answering freezes Quillby's window. The private PulseAudio
# server of sound_session.sh is stopped (SIGSTOP) for SECONDS while the alphabet lesson opens
# (its opening speaks a letter and a word), and bench/freeze_probe.cpp times the longest while
# the window's thread answers no ping. Each case starts the program afresh:
#   - the server working: the longest freeze is the longest sound, which plays synchronously;
#   - the server stopped before the click that opens the lesson;
#   - the server stopped 0.3 s after that click, inside a sound.
# Then the server goes on and a letter is clicked: its sound must be heard again.
# Target: no freeze longer than about half a second beyond the sound playing at the time.
#
#   bench/sound_stall.sh [BUILD_DIR] [SECONDS]   (default: build, 10)
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
. "$(dirname "$0")/sound_session.sh"
[ -x "$build/freeze_probe" ] || { echo "$build/freeze_probe is missing: build the benchmarks"; exit 1; }

restart_quillby() {
    if [ -n "$quillby_pid" ]; then
        kill "$quillby_pid" 2> /dev/null || true
        wait "$quillby_pid" 2> /dev/null || true
        quillby_pid=""
    fi
    start_quillby
}

# measure NAME WHEN: WHEN is "none" (the server keeps working), "before" (stopped before the
# click) or a delay in seconds after the click.
measure() {
    local name=$1 when=$2 window longest pings answered
    restart_quillby
    window=$(xdotool search --onlyvisible --pid "$quillby_pid" --name '^Quillby$' | head -1)
    "$build/freeze_probe" "$window" "$seconds" > "$work/probe" &
    local probe=$!
    sleep 0.2
    [ "$when" = before ] && kill -STOP "$pulse_pid"
    click_at "$alphabet_button_x" "$alphabet_button_y"
    if [ "$when" != before ] && [ "$when" != none ]; then
        sleep "$when"
        kill -STOP "$pulse_pid"
    fi
    wait "$probe"
    kill -CONT "$pulse_pid"
    read -r longest pings answered < "$work/probe"
    printf '%-46s longest freeze %6d ms  (%d of %d pings answered)\n' "$name" "$longest" "$answered" "$pings"
    [ "$when" = none ] && return
    # The server answers again: the next sound is heard.
    sleep 1
    click_at "$letter_b_x" "$letter_b_y"
    if "$build/sound_probe" quiet 100 10 > /dev/null 2>&1; then
        echo "    after the server went on, a letter's sound was heard"
    else
        echo "    after the server went on, a letter's sound was NOT heard within 10 s"
    fi
}

measure "server working" none
measure "server stopped before the lesson opens" before
measure "server stopped 0.3 s after the click" 0.3
