#!/usr/bin/env bash
# Times the engine's loads, saves and seeks on one generated table, beside the read and
# parse limits and the tools a user would pick instead, and prints a Markdown report on
# stdout (progress goes to stderr). Installs what it needs from Debian, with sudo when not
# run as root, and only when something is missing.
#
#   bench/compare.sh > report.md
#
# KELMORIN_BENCH_BUILD_DIR  build folder (build-bench at the repository root)
# KELMORIN_BENCH_DATA_DIR   generated files, about 6 times the table's size (in the build)
# KELMORIN_BENCH_ROWS       rows of the table (1000000)
# KELMORIN_BENCH_RUNS       timed runs of each command (5)
# KELMORIN_BENCH_JOBS       build jobs (1)
# KELMORIN_BENCH_CHURN      add/set/remove cycles whose memory is measured (1000000)
# KELMORIN_BENCH_ADD_SIZES  list sizes of the TKStringList::Add timing ("10000 100000 1000000")
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KELMORIN_BENCH_BUILD_DIR:-$root/build-bench}
data=${KELMORIN_BENCH_DATA_DIR:-$build/bench-data}
rows=${KELMORIN_BENCH_ROWS:-1000000}
runs=${KELMORIN_BENCH_RUNS:-5}
jobs=${KELMORIN_BENCH_JOBS:-1}
churn=${KELMORIN_BENCH_CHURN:-1000000}
add_sizes=${KELMORIN_BENCH_ADD_SIZES:-10000 100000 1000000}
# Debian's interpreter, the one python3-pandas is installed for, whatever PATH holds.
py=/usr/bin/python3

say() { echo "== $*" >&2; }
fail() {
    echo "compare.sh: $*" >&2
    exit 1
}

# --- What the comparison needs, beyond the project's own build tools.
packages=(g++ cmake make libbenchmark-dev hyperfine python3 python3-pandas sqlite3 time)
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

# --- Build. The revision is taken now: others may commit while the run goes on.
started=$(date '+%Y-%m-%d %H:%M %Z')
revision=$(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)
if [[ -n "$(git -C "$root" status --porcelain -- engine formats 2>/dev/null)" ]]; then
    revision+=" with uncommitted changes in engine/ or formats/"
fi
say "Building in $build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKELMORIN_BUILD_APP=OFF \
    -DKELMORIN_BUILD_TESTS=OFF -DKELMORIN_BUILD_BENCH=ON >&2
cmake --build "$build" -j "$jobs" --target gentable parse_only mlb2tool micro >&2
bin=$build/bench
tool=$bin/mlb2tool

# --- Data. The generator is deterministic, so a file is only remade when it is newer.
mkdir -p "$data"
csv=$data/table-$rows.csv
if [[ ! -s "$csv" || "$bin/gentable" -nt "$csv" ]]; then
    say "Generating $rows rows"
    "$bin/gentable" "$rows" "$csv.part"
    mv "$csv.part" "$csv"
fi
mlb=$data/table-$rows.mlb
txt=$data/table-$rows.txt

# Every run of ours below must count every row, and a CSV load and save must give the
# file back byte for byte; a wrong answer fast is no result.
expect_rows() {
    local got
    got=$("$@")
    [[ "$got" == "$rows" ]] || fail "$* printed '$got', expected $rows"
}
say "Checking the engine's answers"
expect_rows "$tool" copy "$csv" "$data/out.csv"
cmp -s "$csv" "$data/out.csv" || fail "saving the loaded $csv changed its bytes"
expect_rows "$tool" copy "$csv" "$mlb"
expect_rows "$tool" copy "$csv" "$txt"
expect_rows "$tool" load "$mlb"
expect_rows "$tool" load "$txt"

# A peer that fails stops the run; the rows it read go into the report.
peer_rows() {
    local got
    got=$("$@" 2>/dev/null | tail -n 1) || fail "$* failed"
    [[ "$got" =~ ^[0-9]+$ ]] || fail "$* printed '$got'"
    echo "$got"
}
sqlite_rows=$(peer_rows sqlite3 :memory: -cmd '.mode csv' -cmd '.separator ;' \
    ".import $csv t" 'SELECT count(*) FROM t;')
pandas_rows=$(peer_rows "$py" "$root/bench/peers.py" pandas "$csv")
csvmodule_rows=$(peer_rows "$py" "$root/bench/peers.py" csv "$csv")

# --- The commands, each as a label and a shell command line.
q() { printf '%q' "$1"; }
labels=(
    "wc -l (read limit)"
    "parse storing nothing (parse limit)"
    "our CSV load"
    "our CSV load+save"
    "our MLB load"
    "our TXT load"
    "our TXT load+save"
    "sqlite3 .import, in memory"
    "pandas read_csv, dtype=str"
    "python3 and import pandas only"
    "Python csv module, list of rows"
)
commands=(
    "wc -l $(q "$csv")"
    "$(q "$bin/parse_only") $(q "$csv")"
    "$(q "$tool") load $(q "$csv")"
    "$(q "$tool") copy $(q "$csv") $(q "$data/out.csv")"
    "$(q "$tool") load $(q "$mlb")"
    "$(q "$tool") load $(q "$txt")"
    "$(q "$tool") copy $(q "$txt") $(q "$data/out.txt")"
    "sqlite3 :memory: -cmd '.mode csv' -cmd '.separator ;' $(q ".import $csv t")"
    "$py $(q "$root/bench/peers.py") pandas $(q "$csv")"
    "$py -c 'import pandas'"
    "$py $(q "$root/bench/peers.py") csv $(q "$csv")"
)

load_start=$(cut -d ' ' -f 1-3 /proc/loadavg)
# Read everything once so that every command finds the files in the page cache.
cat "$csv" "$mlb" "$txt" >/dev/null

say "Timing with hyperfine ($runs runs each)"
# Each run starts with nothing left to write back: the saves flush their files, but the
# kernel's write-back of a replaced file must not land in the next command's time.
hyperfine_args=(--runs "$runs" --warmup 1 --prepare sync --style basic
    --export-json "$data/hyperfine.json")
for i in "${!labels[@]}"; do
    hyperfine_args+=(-n "${labels[$i]}" "${commands[$i]}")
done
hyperfine "${hyperfine_args[@]}" >&2

say "Peak memory"
: >"$data/memory.tsv"
for i in "${!labels[@]}"; do
    # sqlite3 warns about the rows where "\;" makes a tenth column; the warnings are noise.
    /usr/bin/time -v -o "$data/time.txt" bash -c "${commands[$i]}" >/dev/null 2>&1 ||
        fail "${labels[$i]} failed under /usr/bin/time"
    kib=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$data/time.txt")
    printf '%s\t%s\n' "${labels[$i]}" "$kib" >>"$data/memory.tsv"
done

# A table kept open for long: the peak after many add/set/remove cycles, beside that of
# the same empty table, which is where the cycles leave it.
say "Memory through $churn add/set/remove cycles"
churn_kib() {
    local out
    out=$(/usr/bin/time -v -o "$data/time.txt" "$tool" churn "$1") || fail "churn $1 failed"
    [[ "$out" == 0 ]] || fail "churn $1 left '$out' rows"
    sed -n 's/.*Maximum resident set size (kbytes): //p' "$data/time.txt"
}
churn_empty=$(churn_kib 0)
churn_after=$(churn_kib "$churn")

say "Seeks"
: >"$data/seeks.tsv"
seek_once() {
    local op=$1 value=$2 out
    out=$("$tool" seek "$csv" PAYS "$op" "$value" 2>"$data/seek.err")
    [[ "$out" == "not found 1" ]] || fail "seek PAYS $op $value printed '$out'"
    out=$(sed -n 's/^seek: \([0-9.]*\) ms$/\1/p' "$data/seek.err")
    [[ -n "$out" ]] || fail "seek PAYS $op $value gave no time"
    echo "$out"
}
# ATLANTIDE is the generator's country that never occurs, so each seek scans every row.
for _ in $(seq "$runs"); do
    # Assigned first, so that a failed seek stops the script.
    equal=$(seek_once "=" ATLANTIDE)
    like=$(seek_once LIKE 'atlantide*')
    printf '=\t%s\nLIKE\t%s\n' "$equal" "$like" >>"$data/seeks.tsv"
done
add_filter=$(tr -s ' ' '|' <<<"$add_sizes")
"$bin/micro" --benchmark_filter="^BM_(Vector)?Seek|^BM_(StringListAdd|VectorPushBack)/($add_filter)\$" \
    --benchmark_out="$data/micro.json" --benchmark_out_format=json --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true >&2

# --- Report.
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
memory=$(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)

STARTED=$started ROWS=$rows CSV=$csv DATA=$data RUNS=$runs CPU=$cpu MEMORY=$memory REVISION=$revision \
    LOADAVG_START=$load_start LOADAVG=$(cut -d ' ' -f 1-3 /proc/loadavg) NPROC=$(nproc) \
    SQLITE_ROWS=$sqlite_rows PANDAS_ROWS=$pandas_rows CSVMODULE_ROWS=$csvmodule_rows \
    CHURN=$churn CHURN_EMPTY=$churn_empty CHURN_AFTER=$churn_after ADD_SIZES=$add_sizes \
    "$py" - <<'EOF'
import json, os, statistics

env = os.environ
rows = int(env["ROWS"])
data = env["DATA"]
size = os.path.getsize(env["CSV"])
mib = 1024 * 1024

print(f"Run started {env['STARTED']}, revision {env['REVISION']}.")
print()
print(f"Machine: {env['NPROC']} processors ({env['CPU']}), {env['MEMORY']} of memory; "
      f"load average {env['LOADAVG_START']} at the start of the run, "
      f"{env['LOADAVG']} at its end.")
print(f"Table: {rows:,} rows of 9 fields, {size / mib:.1f} MiB "
      f"({size / rows:.0f} bytes a row), in the page cache. "
      f"Median of {env['RUNS']} runs after one warm-up (hyperfine); peak memory from "
      f"`/usr/bin/time -v` in one further run.")
print()

results = json.load(open(f"{data}/hyperfine.json"))["results"]
memory = dict(line.rstrip("\n").split("\t") for line in open(f"{data}/memory.tsv"))
ours = next(r["median"] for r in results if r["command"] == "our CSV load")
# On a shared machine the processor time moves less than the wall time, so both are shown.
print("| command | median (s) | min–max (s) | CPU, mean user+sys (s) | peak memory (MiB) "
      "| memory / file | vs our CSV load |")
print("|---|---:|---:|---:|---:|---:|---:|")
for r in results:
    kib = int(memory[r["command"]])
    print(f"| {r['command']} | {r['median']:.3f} | {r['min']:.3f}–{r['max']:.3f} "
          f"| {r['user'] + r['system']:.3f} | {kib / 1024:.0f} | {kib * 1024 / size:.2f} "
          f"| {r['median'] / ours:.2f} |")
print()
counts = {"sqlite3": env["SQLITE_ROWS"], "pandas": env["PANDAS_ROWS"],
          "csv module": env["CSVMODULE_ROWS"]}
print("Rows each peer read: " + ", ".join(f"{k} {v}" for k, v in counts.items()) + ".")
print()

seeks = {}
for line in open(f"{data}/seeks.tsv"):
    op, ms = line.split()
    seeks.setdefault(op, []).append(float(ms))
# Medians of three repetitions, in milliseconds.
micro = {b["run_name"]: b["real_time"]
         for b in json.load(open(f"{data}/micro.json"))["benchmarks"]
         if b.get("aggregate_name") == "median" and b.get("time_unit") == "ms"}

def reference(name, n):
    """The vector loop's time for n rows, scaled by the row count when not measured at n."""
    exact = micro.get(f"{name}/{n}")
    if exact is not None:
        return exact, ""
    return micro[f"{name}/1000000"] * n / 1000000, " (scaled)"

print("Full-table seeks for a country that is not there, from the first row: `SeekData` "
      "against a loop over a `std::vector<std::string>` of the same column doing the same "
      "comparison (\"LIKE\" through a comparer with the table's options).")
print()
print("| seek | rows | our SeekData (ms) | vector loop (ms) | ratio |")
print("|---|---:|---:|---:|---:|")
for op, name in (("=", "BM_VectorSeekEqual"), ("LIKE", "BM_VectorSeekLike")):
    ms = statistics.median(seeks[op])
    ref, note = reference(name, rows)
    print(f"| \"{op}\", mlb2tool on the file | {rows:,} | {ms:.2f} | {ref:.2f}{note} "
          f"| {ms / ref:.2f} |")
for op, ours_name, ref_name in (("=", "BM_SeekEqual", "BM_VectorSeekEqual/100000"),
                                ("LIKE", "BM_SeekLike", "BM_VectorSeekLike/100000")):
    print(f"| \"{op}\", microbenchmark | 100,000 | {micro[ours_name]:.2f} "
          f"| {micro[ref_name]:.2f} | {micro[ours_name] / micro[ref_name]:.2f} |")
print()

churn = int(env["CHURN"])
churn_empty = int(env["CHURN_EMPTY"]) / 1024
churn_after = int(env["CHURN_AFTER"]) / 1024
print(f"A table kept open: {churn:,} cycles of AddRow, nine SetData and one more, RemoveRow "
      f"(`mlb2tool churn`), peak {churn_after:.1f} MiB against {churn_empty:.1f} MiB for the "
      f"same empty table.")
print()

sizes = [int(n) for n in env["ADD_SIZES"].split()]
print("Building a list by hand: `TKStringList::Add` of every `PAYS` value against "
      "`std::vector<std::string>::push_back` (microbenchmark, median of 3).")
print()
print("| items | Add (ms) | push_back (ms) | ratio | Add, ns per item |")
print("|---:|---:|---:|---:|---:|")
for n in sizes:
    ours_ms, ref_ms = micro[f"BM_StringListAdd/{n}"], micro[f"BM_VectorPushBack/{n}"]
    print(f"| {n:,} | {ours_ms:.2f} | {ref_ms:.2f} | {ours_ms / ref_ms:.2f} "
          f"| {ours_ms * 1e6 / n:.1f} |")
print()

# The targets, each from the figures above.
median = {r["command"]: r["median"] for r in results}
kib = {label: int(v) for label, v in memory.items()}
equal_ref, _ = reference("BM_VectorSeekEqual", rows)
largest = max(sizes)
targets = [
    ("CSV load / parse storing nothing",
     median["our CSV load"] / median["parse storing nothing (parse limit)"], "≤ 2", 2),
    ("MLB load / CSV load", median["our MLB load"] / ours, "≤ 0.5", 0.5),
    ("\"=\" seek over all rows / vector loop",
     statistics.median(seeks["="]) / equal_ref, "≤ 3", 3),
    ("TXT load / CSV load", median["our TXT load"] / ours, "≤ 1.5", 1.5),
    ("peak memory / file size, CSV load", kib["our CSV load"] * 1024 / size, "≤ 2", 2),
    (f"memory after {churn:,} add/set/remove cycles, above the empty table (MiB)",
     churn_after - churn_empty, "≤ 16 MB", 16 * 1000 * 1000 / mib),
    (f"{largest:,} TKStringList::Add / push_back",
     micro[f"BM_StringListAdd/{largest}"] / micro[f"BM_VectorPushBack/{largest}"], "≤ 3", 3),
]
print("| measure | this run | target | met |")
print("|---|---:|---:|---|")
for name, value, target, limit in targets:
    print(f"| {name} | {value:.2f} | {target} | {'yes' if value <= limit else 'no'} |")
EOF
