#!/usr/bin/env bash
# End to end: starts that the settings or the session make hard. A class registration naming a
# FIFO (which would block whoever opens it) still lets the window appear within 3 s. Without a
# display (none named, or one that does not answer) the program prints one line saying so and
# ends with status 1, instead of the toolkit's abort.
#
#   run_starts.sh QUILLBY
set -uo pipefail

program=$1

source "$(dirname "$0")/xvfb_session.sh"

# Both classes the program creates at start registered for the user with a FIFO as library.
mkfifo "$work/class.fifo"
mkdir -p "$XDG_CONFIG_HOME/quillby"
{
    echo "Quillby Registry File 1"
    for class in FFEB70BE-59CA-4DC8-B7E6-0912C15B7AB6 41E2C7AD-A7D5-459E-8EF5-CDB7B92EAAEF; do
        printf '[HKEY_CURRENT_USER\\SOFTWARE\\Classes\\CLSID\\{%s}\\InprocServer32]\n@="%s"\n' "$class" "$work/class.fifo"
    done
} > "$XDG_CONFIG_HOME/quillby/registry.reg"
"$program" > "$work/program.log" 2>&1 &
program_pid=$!
shown=""
for _ in $(seq 30); do
    shown=$(xdotool search --onlyvisible --pid "$program_pid" --name '^Quillby$' 2> /dev/null | head -1)
    [ -n "$shown" ] && break
    sleep 0.1
done
[ -n "$shown" ] || fail "with a FIFO registered as the classes' library, no window appeared within 3 s"
kill "$program_pid"
wait "$program_pid" 2> /dev/null
program_pid=""

# expect_no_display WHAT ENV...: the program, started with the environment changed so, ends with
# status 1 and the one line.
expect_no_display() {
    local what=$1 status
    shift
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" > "$work/out" 2> "$work/err"
    status=$?
    [ "$status" = 1 ] || fail "$what: the program ended with status $status (output: $(cat "$work/out" "$work/err"))"
    [ ! -s "$work/out" ] || fail "$what: the program wrote to its standard output: $(cat "$work/out")"
    [ "$(wc -l < "$work/err")" = 1 ] && grep -q '^Quillby needs a graphical display (X11 or Wayland)' "$work/err" ||
        fail "$what: not the one line expected: $(cat "$work/err")"
}
expect_no_display "no display named" -u DISPLAY
# A display number with no server: the script's own number plus one thousand.
expect_no_display "a display that does not answer" DISPLAY=":$((${DISPLAY#:} + 1000))"

echo "PASSED: window shown within 3 s with FIFOs registered; without a display one line and status 1"
