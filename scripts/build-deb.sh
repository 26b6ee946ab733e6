#!/usr/bin/env bash
# Builds the Debian package: installs what building it needs (with sudo when not root),
# builds it with dpkg-buildpackage from a copy of this checkout, tests included, and checks
# it with lintian. The results go to dist/: kelmorin_<version>_<arch>.deb, its debug
# symbols (kelmorin-dbgsym), and the .changes and .buildinfo files.
#
# DEB_BUILD_OPTIONS passes on (nocheck skips the tests; parallel=N, by default the number of
# processors). KELMORIN_LINTIAN=0 skips lintian.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dist=$root/dist

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
apt_install() {
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" apt-get "$@"
}

tools=(dpkg-dev debhelper)
[[ "${KELMORIN_LINTIAN:-1}" == 0 ]] || tools+=(lintian)
missing=()
for package in "${tools[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] || apt_install install -y -q --no-install-recommends "${missing[@]}"
if ! (cd "$root" && dpkg-checkbuilddeps >/dev/null 2>&1); then
    (cd "$root" && apt_install build-dep -y -q ./)
fi

# Build in a copy, so that the checkout stays clean and dpkg-buildpackage, which writes
# beside the source folder, writes into dist/. The copy holds what git would commit now:
# tracked and new files, without what .gitignore leaves out (build folders, dist/).
version=$(cd "$root" && dpkg-parsechangelog -S Version)
work=$(mktemp -d "${TMPDIR:-/tmp}/kelmorin-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
source=$work/kelmorin-${version%-*}
mkdir "$source"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do if [[ -e "$file" ]]; then printf '%s\0' "$file"; fi; done |
        tar --null -T - -cf -) | tar -C "$source" -xf -
else
    tar -C "$root" --exclude='./build*' --exclude=./dist --exclude='./obj-*' -cf - . |
        tar -C "$source" -xf -
fi

options=${DEB_BUILD_OPTIONS:-}
[[ " $options " == *" parallel="* ]] || options="$options parallel=$(nproc)"
(cd "$source" && DEB_BUILD_OPTIONS="${options# }" dpkg-buildpackage -us -uc -b)

changes=$(ls "$work"/kelmorin_"$version"_*.changes)
mkdir -p "$dist"
# Move every file the .changes lists, and the .changes itself, so that they stay together.
for file in $(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]\+ [^ ]\+ [^ ]\+ //p' "$changes"); do
    mv -f "$work/$file" "$dist/"
done
mv -f "$changes" "$dist/"

if [[ "${KELMORIN_LINTIAN:-1}" != 0 ]]; then
    lintian --fail-on error,warning "$dist/$(basename "$changes")"
fi
echo "Built: $(cd "$dist" && ls kelmorin_"$version"_*.deb) in $dist"
