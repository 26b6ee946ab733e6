#!/usr/bin/env bash
# Starts Kelmorin in the per-user data folder, $XDG_DATA_HOME/kelmorin, filled from the
# shipped files the first time only: after that the files there are the user's own and are
# never replaced. The arguments after the two folders go to the program as they are.
#
#     launcher.sh PROGRAM SHIPPED_DATA_FOLDER [ARGUMENT...]
set -euo pipefail
program=$1
shipped=$2
shift 2
data=${XDG_DATA_HOME:-$HOME/.local/share}/kelmorin

if [[ ! -e "$data" ]]; then
    # Seed a hidden folder beside it and rename it into place, so that an interrupted first
    # run leaves no half-filled folder that would then count as the user's. Only the files
    # at the top of the shipped folder are data; its subfolders hold their sources.
    mkdir -p "$(dirname "$data")"
    seed=$(mktemp -d "$(dirname "$data")/.kelmorin-seed.XXXXXX")
    trap 'rm -rf "$seed"' EXIT
    find "$shipped" -maxdepth 1 -type f \( -name '*.csv' -o -name '*.chm' \) -exec cp -p -t "$seed" {} +
    chmod 700 "$seed"
    mv -T "$seed" "$data"
    trap - EXIT
    # On stderr, so that what the program prints (its --version) stays alone on stdout.
    echo "Dossier de données créé : $data" >&2
fi

# Only the window needs a display: with options (--help, --version) the program answers on
# the terminal.
if [[ $# -eq 0 && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    cat >&2 <<MESSAGE
Pas d'écran où montrer la fenêtre de Kelmorin : DISPLAY et WAYLAND_DISPLAY sont vides
tous les deux (une session sans bureau, ou par ssh sans renvoi de l'affichage X).

Pour l'essayer sous un serveur X virtuel et en regarder une capture d'écran (il faut les
paquets Debian xvfb, xauth et imagemagick) :

    xvfb-run -a -s "-screen 0 1024x768x24" bash -c \\
        '(cd "$data" && exec "$program") & sleep 3; import -window root /tmp/kelmorin.png; kill \$!'

puis ouvrez /tmp/kelmorin.png.
MESSAGE
    exit 1
fi

# A data folder seeded before the other names of destinations were shipped gets them: the
# search works without them, but knows only the table's own names. (To do without them,
# keep the file with its first line alone.)
# Likewise the outbreak alerts: without them the window and the sheet show none; and the
# rules and dose schedules that depend on the traveller; and the English of the table's
# texts for the English sheet.
for file in Kelmorin-noms.csv Kelmorin-alertes.csv Kelmorin-regles.csv Kelmorin-schemas.csv \
    Kelmorin-anglais.csv; do
    if [[ ! -e "$data/$file" && -f "$shipped/$file" ]]; then
        cp -p "$shipped/$file" "$data/"
    fi
done

# The program compares the shipped table with the user's to offer its corrections, and
# reads file names given on the command line from where the command was typed.
KELMORIN_SHIPPED_DIR=$(cd "$shipped" && pwd)
KELMORIN_CALLER_DIR=$PWD
export KELMORIN_SHIPPED_DIR KELMORIN_CALLER_DIR

cd "$data"
exec "$program" "$@"
