#!/usr/bin/env bash
# Times Kelmorin's start, from exec until its window is on screen with the shipped table and
# every file beside it, against a bare Qt main window (barewindow), under Xvfb: the two are
# started one after the other, several times, and the medians and their ratio printed as
# Markdown on stdout (progress on stderr). Installs what it needs from Debian, with sudo
# when not root, and only when something is missing.
#
#   bench/start.sh > start.md
#
# KELMORIN_START_BUILD_DIR  build folder (build-start at the repository root)
# KELMORIN_START_RUNS       timed starts of each program (15), after one of each untimed
# KELMORIN_START_JOBS       build jobs (2)
# KELMORIN_START_OTHER      another kelmorin program (an earlier revision's) to time in the
#                           same rotation, for a before and after in one run
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KELMORIN_START_BUILD_DIR:-$root/build-start}
runs=${KELMORIN_START_RUNS:-15}
jobs=${KELMORIN_START_JOBS:-2}
other=${KELMORIN_START_OTHER:-}
[[ -z "$other" || -x "$other" ]] || fail_early=1

say() { echo "== $*" >&2; }
fail() {
    echo "start.sh: $*" >&2
    exit 1
}
[[ -z "${fail_early:-}" ]] || fail "KELMORIN_START_OTHER is no program: $other"

packages=(g++ cmake make qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    libchm-dev xvfb x11-utils)
missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    say "Installing ${missing[*]}"
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q >&2
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
fi

started=$(date '+%Y-%m-%d %H:%M %Z')
revision=$(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)
[[ -z "$(git -C "$root" status --porcelain -- app platform country engine formats about \
    2>/dev/null)" ]] || revision+=" with uncommitted changes"
say "Building in $build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKELMORIN_BUILD_TESTS=OFF >&2
cmake --build "$build" -j "$jobs" --target kelmorin barewindow >&2

# The data folder as the launcher leaves it: the top files of data/; the script's own
# files beside it.
work=$(mktemp -d)
data=$work/data
mkdir "$data"
xvfb=
trap '[[ -z "$xvfb" ]] || kill "$xvfb"; rm -rf "$work"' EXIT
find "$root/data" -maxdepth 1 -type f \( -name '*.csv' -o -name '*.chm' \) -exec cp -p -t "$data" {} +
export KELMORIN_SHIPPED_DIR=$root/data KELMORIN_CALLER_DIR=$data

# One X server for every start, so that its own start is in neither figure; it picks a free
# display itself, which others' servers on the machine cannot take from it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
[[ -s "$work/display" ]] || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$work/display")

# The root window's map events, as they come: the first one after an exec is the program's
# window on screen. Waiting on them costs nothing, where polling for the window would take
# a processor from the program being timed.
exec 3< <(stdbuf -oL xev -root -event substructure 2>/dev/null | grep --line-buffered '^MapNotify')
sleep 0.5

# Prints the microseconds from exec until the program's window is mapped, then ends it.
time_start() {
    local begin end pid line
    # A window the last program mapped after its first is no start of this one.
    while IFS= read -r -t 0.05 line <&3; do :; done
    begin=$EPOCHREALTIME
    (cd "$data" && exec "$@") >/dev/null 2>"$work/program.err" &
    pid=$!
    IFS= read -r -t 30 line <&3 ||
        fail "$* showed no window in 30 s: $(cat "$work/program.err")"
    end=$EPOCHREALTIME
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    # What a window closed by the user leaves: no lock on the data folder. A lock left by a
    # killed program would send the next start through the stale lock's removal.
    rm -f "$data/Kelmorin.lock"
    # Seconds with six decimals, the point as the locale writes it.
    echo $((10#${end//[.,]/} - 10#${begin//[.,]/}))
}

kelmorin=("$build/app/kelmorin")
bare=("$build/bench/barewindow")
say "Warming up"
time_start "${kelmorin[@]}" >/dev/null
time_start "${bare[@]}" >/dev/null
[[ -z "$other" ]] || time_start "$other" >/dev/null
: >"$work/times.tsv"
for run in $(seq "$runs"); do
    say "Start $run of $runs"
    # Alternately first, so that neither always follows the other.
    o=0
    if ((run % 2)); then
        k=$(time_start "${kelmorin[@]}")
        b=$(time_start "${bare[@]}")
        [[ -z "$other" ]] || o=$(time_start "$other")
    else
        [[ -z "$other" ]] || o=$(time_start "$other")
        b=$(time_start "${bare[@]}")
        k=$(time_start "${kelmorin[@]}")
    fi
    printf '%s\t%s\t%s\n' "$k" "$b" "$o" >>"$work/times.tsv"
done

TIMES=$work/times.tsv OTHER=$other ROWS=$(($(wc -l <"$data/Kelmorin.csv") - 1)) NPROC=$(nproc) \
    STARTED=$started REVISION=$revision LOADAVG=$(cut -d ' ' -f 1-3 /proc/loadavg) \
    /usr/bin/python3 - <<'PY'
import os, statistics
env = os.environ
runs = [tuple(int(x) / 1000 for x in line.split()) for line in open(env["TIMES"])]
pairs = [(k, b) for k, b, _ in runs]
kelmorin = [k for k, _ in pairs]
bare = [b for _, b in pairs]
ratios = [k / b for k, b in pairs]
other = [o for _, _, o in runs] if env["OTHER"] else []
print(f"Run started {env['STARTED']}, revision {env['REVISION']}; {env['NPROC']} processors, "
      f"load average {env['LOADAVG']} at its end.")
print(f"From exec until the window is mapped (its MapNotify on the root window, "
      f"through xev), under Xvfb; {len(pairs)} starts of each, alternately, after one of each untimed. Kelmorin "
      f"with the shipped table ({env['ROWS']} rows) and the files beside it.")
print()
print("| program | median (ms) | min–max (ms) |")
print("|---|---:|---:|")
rows = [("Kelmorin", kelmorin), ("bare window", bare)]
if other:
    rows.append((f"other Kelmorin (`{env['OTHER']}`)", other))
for name, times in rows:
    print(f"| {name} | {statistics.median(times):.1f} | {min(times):.1f}–{max(times):.1f} |")
print()
print(f"Median of the ratios of each pair: {statistics.median(ratios):.2f} "
      f"(ratio of the medians {statistics.median(kelmorin) / statistics.median(bare):.2f}); "
      f"target at most 1.5.")
if other:
    print(f"The other Kelmorin against the same bare windows: median ratio "
          f"{statistics.median(o / b for _, b, o in runs):.2f}.")
PY
