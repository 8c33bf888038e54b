#!/usr/bin/env bash
# The installed program on an X display with a window manager: its windows carry the WM_CLASS its menu
# entry names and the icon in every size, and it shows the keys typed into another application's
# window, which still receives them. Run by run-e2e.sh, which gives it a virtual display of its own.
#   installed-program.sh <program> <desktop entry> <kes_keytarget> <kes_xshot> <artifact folder>
set -euo pipefail
program=$1 entry=$2 keytarget=$3 xshot=$4 out=$5
mkdir -p "$out"
rm -f "$out"/*.png

pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill -CONT "${pids[i]}" 2>/dev/null || true; kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT
fail() { echo "installed program: $*" >&2; exit 1; }

# Looks again and again until the condition holds; the deadline only ends a wait that has failed.
wait_until() {
  local deadline=$((SECONDS + 30))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

openbox --sm-disable >"$out/openbox.log" 2>&1 &
pids+=($!)
# Not only started but taking up windows: one mapped while it starts can be lost.
"$(dirname "$xshot")/kes_wmready" || fail "openbox did not start"

"$program" >"$out/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)
visible_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true; }
# The start-up splash over the main window, which waits transparent underneath it.
two_windows() { [ "$(visible_windows | wc -l)" -eq 2 ]; }
wait_until two_windows || fail "the main window and its splash did not appear"

# The sizes of the pictures in a window's _NET_WM_ICON: each is its width, its height and its pixels.
icon_sizes() {
  xprop -len 16000000 -notype -f _NET_WM_ICON 32c -id "$1" _NET_WM_ICON |
    sed 's/^[^=]*=//' | tr ',' '\n' |
    awk 'skip > 0 { skip--; next } !width { width = $1; next } { print width "x" $1; skip = width * $1; width = 0 }' |
    sort -n | tr '\n' ' '
}
all_sizes="16x16 32x32 48x48 256x256 "
# The program gives its icon once its message loop runs, a moment after its windows are up.
icons_given() { for window in $(visible_windows); do [ "$(icon_sizes "$window")" = "$all_sizes" ] || return 1; done; }
wait_until icons_given || true

# Held still, so that the splash cannot go away while its properties are read.
kill -STOP "$program_pid"
two_windows || fail "the splash went away before the program was held"
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
for window in $(visible_windows); do
  name=$(xprop -id "$window" WM_NAME)
  wm_class=$(xprop -id "$window" WM_CLASS)
  [[ $wm_class == *", \"$class\"" ]] || fail "window $window ($name) has $wm_class, not the class \"$class\" of the menu entry"
  sizes=$(icon_sizes "$window")
  [ "$sizes" = "$all_sizes" ] || fail "window $window ($name) carries the icon sizes '$sizes'"
done
kill -CONT "$program_pid"

# The main window by its caption; the program may give it a new native window while it hands over.
main_window() { xdotool search --onlyvisible --pid "$program_pid" --name "Vortal Kestrova" 2>/dev/null | head -n 1; }
# The splash has handed over and gone, and the main window has faded in: no opacity below the maximum.
faded_in() {
  [ "$(visible_windows | wc -l)" -eq 1 ] || return 1
  main=$(main_window)
  [ -n "$main" ] || return 1
  local opacity
  opacity=$(xprop -id "$main" _NET_WM_WINDOW_OPACITY 2>&1)
  [[ $opacity == *"not found"* || $opacity == *"= 4294967295" ]]
}
wait_until faded_in || fail "the main window did not fade in"

"$keytarget" 930 >"$out/typed.txt" 2>"$out/keytarget.log" &
pids+=($!)
target=$(xdotool search --sync --onlyvisible --name "^Key target$" | head -n 1)
xdotool windowfocus --sync "$target"

# What the main window shows, saved as $1 once the same picture comes twice in a row.
settled_shot() {
  "$xshot" "$1.previous" "$main" 2>>"$out/xshot.log" && "$xshot" "$1" "$main" 2>>"$out/xshot.log" &&
    cmp -s "$1.previous" "$1"
}
shows_other_than() { settled_shot "$1" && ! cmp -s "$1" "$2"; }
shows_same_as() { settled_shot "$1" && cmp -s "$1" "$2"; }
typed() { [ "$(tail -n 1 "$out/typed.txt")" = "$1" ]; }

wait_until settled_shot "$out/idle.png" || fail "the main window does not keep still"
xdotool key h
wait_until typed h || fail "the other window did not receive h"
wait_until shows_other_than "$out/h.png" "$out/idle.png" || fail "the main window did not show h"
xdotool key Next
wait_until shows_other_than "$out/page-down.png" "$out/h.png" || fail "the main window did not show Page Down"
# The same key again brings back the same display: what it shows follows from the key.
xdotool key h
wait_until typed hh || fail "the other window did not receive the second h"
wait_until shows_same_as "$out/h-again.png" "$out/h.png" || fail "the main window did not show h again as the first time"
rm -f "$out"/*.previous
echo "installed program: WM_CLASS \"$class\", icons 16/32/48/256, keys shown (pictures in $out)"
