#!/usr/bin/env bash
# Installs into a scratch prefix and checks what a desktop and a user need: every file in
# its place, the desktop entry's icon installed, and the installed command, which seeds
# the user's data folder once and passes its arguments to the program.
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/usr" >/dev/null
for file in bin/kelmorin libexec/kelmorin/kelmorin libexec/kelmorin/launcher.sh \
    share/kelmorin/Kelmorin.csv share/kelmorin/Kelmorin-noms.csv share/kelmorin/Kelmorin.chm \
    share/kelmorin/Kelmorin-alertes.csv share/kelmorin/Kelmorin-regles.csv \
    share/kelmorin/Kelmorin-schemas.csv share/kelmorin/Kelmorin-anglais.csv \
    share/applications/org.kelmorin.Kelmorin.desktop \
    share/metainfo/org.kelmorin.Kelmorin.metainfo.xml \
    share/icons/hicolor/{32x32,64x64,128x128}/apps/kelmorin.png \
    share/man/man1/kelmorin.1 share/man/fr/man1/kelmorin.1; do
    [[ -e "$scratch/usr/$file" ]] || { echo "not installed: $file"; exit 1; }
done
icon=$(sed -n 's/^Icon=//p' "$scratch/usr/share/applications/org.kelmorin.Kelmorin.desktop")
[[ -e "$scratch/usr/share/icons/hicolor/32x32/apps/$icon.png" ]] ||
    { echo "the desktop entry's icon $icon is not installed"; exit 1; }

export XDG_DATA_HOME=$scratch/home
unset DISPLAY WAYLAND_DISPLAY
data=$scratch/home/kelmorin
status=0
"$scratch/usr/bin/kelmorin" >/dev/null 2>"$scratch/err" || status=$?
[[ $status -eq 1 ]] || { echo "without a display the command should fail, got $status"; exit 1; }
# Said in French, as everything the user reads: the folder seeded, then no display.
grep -qxF "Dossier de données créé : $data" "$scratch/err" || { cat "$scratch/err"; exit 1; }
grep -q "^Pas d'écran où montrer la fenêtre" "$scratch/err" || { cat "$scratch/err"; exit 1; }
cmp "$data/Kelmorin.csv" "$source/data/Kelmorin.csv"
cmp "$data/Kelmorin-noms.csv" "$source/data/Kelmorin-noms.csv"
cmp "$data/Kelmorin-alertes.csv" "$source/data/Kelmorin-alertes.csv"
cmp "$data/Kelmorin-regles.csv" "$source/data/Kelmorin-regles.csv"
cmp "$data/Kelmorin-schemas.csv" "$source/data/Kelmorin-schemas.csv"
cmp "$data/Kelmorin-anglais.csv" "$source/data/Kelmorin-anglais.csv"
# A second start never replaces the user's own files.
echo "PAYS" >"$data/Kelmorin.csv"
"$scratch/usr/bin/kelmorin" >/dev/null 2>"$scratch/err" || true
[[ $(cat "$data/Kelmorin.csv") == PAYS ]]
if grep -q 'Dossier de données créé' "$scratch/err"; then echo "seeded twice"; exit 1; fi
# A folder seeded before the English of the table's texts was shipped gets it at a start.
rm "$data/Kelmorin-anglais.csv"
"$scratch/usr/bin/kelmorin" --version >/dev/null 2>&1
cmp "$data/Kelmorin-anglais.csv" "$source/data/Kelmorin-anglais.csv"

# With options the program answers without a display, in the data folder, which the first
# run seeds as before; only the program's answer reaches stdout.
rm -rf "$data"
[[ $("$scratch/usr/bin/kelmorin" --version 2>/dev/null) == "Kelmorin "* ]]
cmp "$data/Kelmorin.csv" "$source/data/Kelmorin.csv"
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
# The traveller's sheet from the installed command: a relative file is written where the
# command was typed, not in the data folder; an unknown name writes nothing and gives 2.
cp "$source/data/Kelmorin.csv" "$data/Kelmorin.csv"
mkdir "$scratch/clinic"
(cd "$scratch/clinic" && QT_QPA_PLATFORM=offscreen "$scratch/usr/bin/kelmorin" \
    --fiche PEROU BRESIL --pdf fiche.pdf >/dev/null 2>&1)
[[ $(head -c 5 "$scratch/clinic/fiche.pdf") == "%PDF-" ]]
status=0
(cd "$scratch/clinic" && QT_QPA_PLATFORM=offscreen "$scratch/usr/bin/kelmorin" \
    --fiche xyzzy --pdf autre.pdf >/dev/null 2>"$scratch/err") || status=$?
[[ $status -eq 2 && ! -e "$scratch/clinic/autre.pdf" ]] || { echo "unknown name: $status"; exit 1; }
echo "install test passed"
