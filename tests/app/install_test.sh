#!/usr/bin/env bash
# Installs into a scratch prefix and checks what a desktop needs: the entry passes
# desktop-file-validate, and the installed command seeds the user's data folder once and
# passes its arguments to the program.
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

desktop-file-validate "$source/app/kelmorin.desktop"
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
for file in bin/kelmorin libexec/kelmorin/kelmorin libexec/kelmorin/launcher.sh \
    share/kelmorin/Kelmorin.csv share/kelmorin/Kelmorin.chm \
    share/applications/kelmorin.desktop share/icons/hicolor/32x32/apps/kelmorin.png; do
    [[ -e "$scratch/usr/$file" ]] || { echo "not installed: $file"; exit 1; }
done
export XDG_DATA_HOME=$scratch/home
unset DISPLAY WAYLAND_DISPLAY
status=0
"$scratch/usr/bin/kelmorin" >/dev/null 2>"$scratch/err" || status=$?
[[ $status -eq 1 ]] || { echo "without a display the command should fail, got $status"; exit 1; }
grep -q 'no display' "$scratch/err"
cmp "$scratch/home/kelmorin/Kelmorin.csv" "$source/data/Kelmorin.csv"
# A second start never replaces the user's own files.
echo "PAYS" >"$scratch/home/kelmorin/Kelmorin.csv"
"$scratch/usr/bin/kelmorin" >/dev/null 2>&1 || true
[[ $(cat "$scratch/home/kelmorin/Kelmorin.csv") == PAYS ]]

# With options the program answers without a display, in the data folder, which the first
# run seeds as before; only the program's answer reaches stdout.
rm -rf "$scratch/home/kelmorin"
[[ $("$scratch/usr/bin/kelmorin" --version 2>/dev/null) == "Kelmorin "* ]]
cmp "$scratch/home/kelmorin/Kelmorin.csv" "$source/data/Kelmorin.csv"
"$scratch/usr/bin/kelmorin" --help >"$scratch/out" 2>"$scratch/err"
grep -q -- '--version' "$scratch/out"
[[ ! -s "$scratch/err" ]] || { cat "$scratch/err"; exit 1; }
status=0
"$scratch/usr/bin/kelmorin" --help 'a b' >"$scratch/out" 2>"$scratch/err" || status=$?
[[ $status -eq 2 ]] || { echo "an unexpected argument should give 2, got $status"; exit 1; }
[[ ! -s "$scratch/out" ]]
grep -q 'argument inattendu « a b »' "$scratch/err"
# Output that cannot be written is not a success.
status=0
"$scratch/usr/bin/kelmorin" --help >/dev/full 2>"$scratch/err" || status=$?
[[ $status -eq 1 ]] || { echo "a failed write should give 1, got $status"; exit 1; }
grep -q "erreur d'écriture" "$scratch/err"
echo "install test passed"
