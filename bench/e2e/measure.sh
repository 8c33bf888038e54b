#!/usr/bin/env bash
# Measures the program from outside, side by side with a bare Qt label fed by XInput 2 raw keys (and
# screenkey when it is installed), on one virtual display with openbox, in interleaved rounds:
#   - key typed into another application -> first changed pixel of a 600 x 100 area, median
#   - exec -> first window mapped, median
#   - CPU time for 1,000 keys with the window collapsed
#   - CPU ticks in 10 s of idling after the splash
#   - resident memory before and after 100,000 keys, the window expanded and its panel picture changing
# and prints each figure with its ratio to the bare label and whether its target is met.
#   measure.sh [build dir]    (default: ../../build next to this script)
# Knobs: KES_ROUNDS (3), KES_KEYS keys per round (100), KES_STARTS starts per program (11),
# KES_CPU_KEYS (1000), KES_MEMORY_KEYS (100000), KES_BURST keys between panel changes (2000).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
program=$build/app/Vortal_Kes_Shortcuts
tools=$build/bench/e2e
rounds=${KES_ROUNDS:-3}
keys=${KES_KEYS:-100}
starts=${KES_STARTS:-11}
cpu_keys=${KES_CPU_KEYS:-1000}
memory_keys=${KES_MEMORY_KEYS:-100000}
burst=${KES_BURST:-2000}
letters=$(echo {a..z} | tr ' ' ',')
# Unmodified keys bound to commands of different panels, in turn.
panel_keys=(a s u q z b l i o g d)
clock_ticks=$(getconf CLK_TCK)

for tool in "$program" "$build/tests/e2e/kes_wmready" "$tools/kes_keylatency" "$tools/kes_startmap" "$tools/kes_keysink" "$tools/kes_barelabel"; do
    [ -x "$tool" ] || { echo "missing $tool: build first (cmake --build build)" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    # the display last, so no client sees its server go
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill -CONT "${pids[i]}" 2>/dev/null || true; kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -ac -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
read -r -t 10 number <"$work/display"
export DISPLAY=":$number" LC_ALL=C
openbox >/dev/null 2>&1 &
pids+=($!)
# Not only started but taking up windows: one mapped while it starts can be lost.
"$build/tests/e2e/kes_wmready"

# --- small helpers ----------------------------------------------------------------------------------
median() { sort -n | awk '{v[NR]=$1} END {if (NR == 0) print "n/a"; else print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (a == "n/a" || b == "n/a" || b == 0) print "n/a"; else printf "%.2f", a / b}'; }
met() { awk "BEGIN {exit !($1)}" && echo yes || echo NO; }
# Waits until a process has used no CPU for 0.6 s: whatever it was doing is over.
wait_idle() {
    local before after
    after=$(cpu_ticks "$1")
    while :; do
        before=$after
        sleep 0.6
        after=$(cpu_ticks "$1")
        [ "$before" = "$after" ] && return
    done
}
# "X Y" of a window's client area on the screen.
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'; }

# The subjects: name, command, window name, and the measured area's offset in that window.
names=(program label)
commands=("$program" "$tools/kes_barelabel")
titles=("Shortcuts" "Bare key label")
offsets=("84 153" "0 0")
if command -v screenkey >/dev/null; then
    names+=(screenkey)
    commands+=("screenkey --persist --no-systray -p fixed -g 600x100+640+780")
    titles+=("screenkey")
    offsets+=("0 0")
fi
count=${#names[@]}

# --- exec -> first window mapped, interleaved; the first start of each pays for cold caches ---------
declare -a maps
for ((start = 0; start <= starts; start++)); do
    for ((s = 0; s < count; s++)); do
        read -r ms pid < <(eval "$tools/kes_startmap ${commands[s]}" 2>/dev/null) || true
        [ -n "${pid:-}" ] && { kill "$pid" 2>/dev/null; while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done; }
        [ "$start" -gt 0 ] && maps[$s]+="$ms "
    done
done

# --- the subjects running side by side ---------------------------------------------------------------
declare -a running windows areas
for ((s = 0; s < count; s++)); do
    eval "${commands[s]} >/dev/null 2>&1 &"
    running[$s]=$!
    pids+=($!)
    xdotool search --sync --onlyvisible --pid "${running[s]}" --name "${titles[s]}" >/dev/null
done
# The splash goes when the program takes the activation; from then on its own windows are one.
while [ "$(xdotool search --onlyvisible --pid "${running[0]}" 2>/dev/null | wc -l)" -gt 1 ]; do sleep 0.1; done
for ((s = 0; s < count; s++)); do
    windows[$s]=$(xdotool search --onlyvisible --pid "${running[s]}" --name "${titles[s]}" | head -1)
    wait_idle "${running[s]}"
    read -r x y < <(origin "${windows[s]}")
    read -r dx dy <<<"${offsets[s]}"
    areas[$s]="$((x + dx)),$((y + dy)),600,100"
done

# Keys go to a window of another application, which ignores them.
coproc sink { exec "$tools/kes_keysink"; }
pids+=($sink_PID)
read -r _ <&"${sink[0]}"

# --- idle CPU --------------------------------------------------------------------------------------
# The sink's window has just taken the focus from the subjects: their answer to that is not idling.
for ((s = 0; s < count; s++)); do wait_idle "${running[s]}"; done
declare -a idle
for ((s = 0; s < count; s++)); do idle[$s]=$(cpu_ticks "${running[s]}"); done
sleep 10
for ((s = 0; s < count; s++)); do idle[$s]=$(($(cpu_ticks "${running[s]}") - idle[s])); done

# --- key -> first changed pixel: each round measures every subject in turn, the others stopped ---------
declare -a latencies
for ((round = 1; round <= rounds; round++)); do
    for ((s = 0; s < count; s++)); do
        for ((o = 0; o < count; o++)); do [ "$o" != "$s" ] && kill -STOP "${running[o]}"; done
        latencies[$s]+="$("$tools/kes_keylatency" measure "${areas[s]}" "$keys" 300 "$letters" | grep -v timeout | tr '\n' ' ')"
        for ((o = 0; o < count; o++)); do kill -CONT "${running[o]}"; done
        for ((o = 0; o < count; o++)); do wait_idle "${running[o]}"; done
    done
done

# --- CPU for the same keys, all subjects watching ----------------------------------------------------
declare -a cpu
for ((s = 0; s < count; s++)); do cpu[$s]=$(cpu_ticks "${running[s]}"); done
"$tools/kes_keylatency" flood "$cpu_keys" 1000 "$letters"
for ((s = 0; s < count; s++)); do wait_idle "${running[s]}"; done
for ((s = 0; s < count; s++)); do cpu[$s]=$(awk -v t=$(($(cpu_ticks "${running[s]}") - cpu[s])) -v hz="$clock_ticks" 'BEGIN {printf "%.2f", t / hz}'); done

# --- memory: the program alone, expanded, its panel picture changing ---------------------------------
for ((s = 1; s < count; s++)); do kill "${running[s]}"; done
app=${running[0]}
collapsed_rss=$(rss_kb "$app")
read -r x y < <(origin "${windows[0]}")
xdotool mousemove $((x + 26)) $((y + 22)) click 1
until [ "$(xwininfo -id "${windows[0]}" | awk '/Height:/ {print $2}')" -gt 600 ]; do sleep 0.1; done
xdotool mousemove 1270 1010
show_panel() {
    "$tools/kes_keylatency" flood 1 0 "$1"
    sleep 1 # the picture follows its binding after 800 ms
    wait_idle "$app"
}
for key in "${panel_keys[@]}"; do show_panel "$key"; done
before_rss=$(rss_kb "$app")
for ((sent = 0, turn = 0; sent < memory_keys; sent += burst, turn++)); do
    "$tools/kes_keylatency" flood "$burst" 100 "$letters"
    show_panel "${panel_keys[turn % ${#panel_keys[@]}]}"
done
after_rss=$(rss_kb "$app")

# --- the table ---------------------------------------------------------------------------------------
med_latency=() med_map=()
for ((s = 0; s < count; s++)); do
    med_latency[$s]=$(tr ' ' '\n' <<<"${latencies[s]}" | grep . | median)
    med_map[$s]=$(tr ' ' '\n' <<<"${maps[s]}" | grep . | median)
done
lat_ratio=$(ratio "${med_latency[0]}" "${med_latency[1]}")
map_ratio=$(ratio "${med_map[0]}" "${med_map[1]}")
cpu_ratio=$(ratio "${cpu[0]}" "${cpu[1]}")
growth_mb=$(awk -v a="$after_rss" -v b="$before_rss" 'BEGIN {printf "%.1f", (a - b) / 1024}')
samples=$(tr ' ' '\n' <<<"${latencies[0]}" | grep -c . || true)
lat_target=$(met "$lat_ratio <= 1.25")
screenkey_column=""
if [ "$count" -gt 2 ]; then
    screenkey_column=" | ${med_latency[2]} ms"
    lat_target=$(met "$lat_ratio <= 1.25 && ${med_latency[2]} / ${med_latency[0]} >= 2")
fi

echo "Display :$number with openbox; $rounds interleaved rounds of $keys keys ($samples program samples), $starts starts each"
printf '| %s | %s | %s |%s %s | %s | %s |\n' figure program "bare Qt label" \
    "$([ "$count" -gt 2 ] && echo ' screenkey |')" ratio target met
echo "|---|---|---|$([ "$count" -gt 2 ] && echo '---|')---|---|---|"
row() { echo "| $1 | $2 | $3 |${4:+ $4 |} $5 | $6 | $7 |"; }
row "key -> first changed pixel, median" "${med_latency[0]} ms" "${med_latency[1]} ms" \
    "$([ "$count" -gt 2 ] && echo "${med_latency[2]} ms")" "$lat_ratio" "<= 1.25 x bare${screenkey_column:+, >= 2 x faster than screenkey}" "$lat_target"
row "exec -> first window mapped, median" "${med_map[0]} ms" "${med_map[1]} ms" \
    "$([ "$count" -gt 2 ] && echo "${med_map[2]} ms")" "$map_ratio" "<= 1.5 x bare" "$(met "$map_ratio <= 1.5")"
row "CPU for $cpu_keys keys (collapsed)" "${cpu[0]} s" "${cpu[1]} s" \
    "$([ "$count" -gt 2 ] && echo "${cpu[2]} s")" "$cpu_ratio" "<= 1.5 x bare" "$(met "$cpu_ratio <= 1.5")"
row "CPU idle after the splash, ticks / 10 s" "${idle[0]}" "${idle[1]}" \
    "$([ "$count" -gt 2 ] && echo "${idle[2]}")" "-" "0" "$(met "${idle[0]} == 0")"
row "resident memory after $memory_keys keys, expanded, panels changing" \
    "$((after_rss / 1024)) MB ($((before_rss / 1024)) MB before, $((collapsed_rss / 1024)) MB collapsed)" "" \
    "$([ "$count" -gt 2 ] && echo " ")" "+$growth_mb MB" "<= 8 MB above before" "$(met "$growth_mb <= 8")"
