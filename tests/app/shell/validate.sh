#!/usr/bin/env bash
# Checks a shipped file with the tool a desktop or Debian checks it with:
#
#     validate.sh appstream|desktop|manpage FILE
#
# Any warning fails. Exits 77, which ctest counts as skipped, when a tool is missing.
set -euo pipefail
kind=$1
file=$2

need() {
    local package=$1
    shift
    for tool; do
        if ! command -v "$tool" >/dev/null; then
            echo "skipped: $tool is not installed (Debian package $package)"
            exit 77
        fi
    done
}

# Runs a command and fails when it fails or prints anything; with stdout=drop, its
# output on stdout is dropped and only what it says on stderr counts.
check() {
    local said status=0
    if [[ ${stdout:-keep} == drop ]]; then
        said=$("$@" 2>&1 >/dev/null) || status=$?
    else
        said=$("$@" 2>&1) || status=$?
    fi
    if [[ $status -ne 0 || -n "$said" ]]; then
        printf '%s\n' "$* (exit status $status):" "$said"
        exit 1
    fi
}

case $kind in
appstream)
    need appstream appstreamcli
    appstreamcli validate --no-net "$file"
    ;;
desktop)
    need desktop-file-utils desktop-file-validate
    check desktop-file-validate "$file"
    ;;
manpage)
    need groff-base groff
    need man-db man lexgrog
    # The pages are UTF-8 (the French one says so on its first line): groff reads them
    # through preconv (-k), as man does.
    check groff -k -ww -man -z "$file"
    export LC_ALL=C.UTF-8 MANWIDTH=80
    stdout=drop check man --warnings -E UTF-8 -l "$file"
    lexgrog "$file"
    ;;
*)
    echo "validate.sh: unknown kind $kind" >&2
    exit 2
    ;;
esac
