#!/usr/bin/env bash
# The Debian package, installed by dpkg into a scratch root: both programs
# run from there with the bytes of the golden files, the manual pages read
# without a warning, and the completion completes.
#   tests/PackageTest.sh DEB ROOT
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
deb=$1
root=$2
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
root=$(cd "$root" && pwd)
# The scratch root knows only the packages this one depends on, as this
# machine has them, so that dpkg finds its dependencies met.
: >"$root/var/lib/dpkg/status"
depends=$(dpkg-deb --field "$deb" Depends | sed 's/([^)]*)//g; s/[,|]/ /g')
for package in $depends; do
    if stanza=$(dpkg-query -s "$package" 2>/dev/null); then
        printf '%s\n\n' "$stanza" >>"$root/var/lib/dpkg/status"
        : >"$root/var/lib/dpkg/info/$(dpkg-query -W -f='${binary:Package}' "$package").list"
    fi
done
dpkg --root="$root" --install "$deb"
bin=$root/usr/bin

runs=$root/runs
mkdir -p "$runs"
(cd "$runs" && echo 5 | "$bin/taylor" >stdout.txt)
cmp "$runs/stdout.txt" "$here/golden/stdout.txt"
cmp "$runs/filemoje.txt" "$here/golden/filemoje.txt"
(cd "$runs" && "$bin/taylor-explore" sweep --output explored.txt >explored-stdout.txt)
cmp "$runs/explored-stdout.txt" "$here/golden/stdout.txt"
cmp "$runs/explored.txt" "$here/golden/filemoje.txt"
"$bin/taylor-explore" --version

# The plot commands, where the package has them, find their helpers in
# its share/taylor.
for command in "$bin"/taylor-plot-*; do
    [ -e "$command" ] || continue
    "$command" --help >/dev/null
done
if [ -e "$bin/taylor-plot-sweep" ] && command -v gnuplot >/dev/null; then
    "$bin/taylor-plot-sweep" "$runs/filemoje.txt" "$runs/sweep.png"
    [ "$(head -c 4 "$runs/sweep.png" | od -An -c | tr -d ' ')" = '211PNG' ] ||
        { echo "taylor-plot-sweep drew no PNG" >&2; exit 1; }
fi

man=$root/usr/share/man/man1
for page in taylor taylor-explore taylor-plot taylor-plot-sweep; do
    [ -e "$man/$page.1.gz" ] || { echo "no manual page $page(1) installed" >&2; exit 1; }
    warnings=$(zcat "$man/$page.1.gz" | groff -ww -z -man 2>&1)
    [ -z "$warnings" ] || { echo "$page(1): $warnings" >&2; exit 1; }
done
bash "$here/CompletionTest.sh" "$root/usr/share/bash-completion/completions/taylor-explore" \
    "$bin/taylor-explore" "$runs/completion" >/dev/null
dpkg --root="$root" --remove taylor
[ ! -e "$bin/taylor" ] || { echo "dpkg --remove left taylor behind" >&2; exit 1; }
echo "the package installs, runs and leaves again"
