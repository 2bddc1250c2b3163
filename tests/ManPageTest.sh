#!/usr/bin/env bash
# The manual pages: groff finds nothing to warn of, and every option that a
# command's --help names appears in that command's part of its page.
#   tests/ManPageTest.sh MAN_DIR TAYLOR_EXPLORE PLOT_DIR
# shellcheck source-path=SCRIPTDIR
set -u
shopt -s nullglob
# shellcheck source=help-options.sh
. "$(dirname "$0")/help-options.sh"
man_dir=$1
explore=$2
plot_dir=$3
command -v groff >/dev/null || { echo "SKIP: no groff here (Debian: groff-base)"; exit 77; }

failures=0
problem() {
    echo "FAIL $1"
    failures=$((failures + 1))
}

for page in "$man_dir"/*.1; do
    [ -L "$page" ] && continue
    warnings=$(groff -ww -z -man "$page" 2>&1)
    [ -z "$warnings" ] || problem "$(basename "$page"): $warnings"
done

# The page as plain text on lines long enough never to break an option.
render() {
    groff -man -Tascii -P-cbou -rLL=1000n "$1" 2>/dev/null
}

# section TEXT NAME: the part of the page under the subheading that starts
# with NAME, and the page's OPTIONS, which hold the options all commands share.
section() {
    awk -v name="$2" '
        /^[^[:space:]]/ { inside = ($1 == "OPTIONS"); next }
        /^   [^[:space:]]/ { inside = ($1 == name); next }
        inside' <<<"$1"
}

# check PAGE NAME OPTIONS...: each option appears in NAME's part of PAGE.
check() {
    local page=$1 name=$2 text part option
    shift 2
    text=$(render "$page")
    part=$(section "$text" "$name")
    [ -n "$part" ] || { problem "$(basename "$page") has no part for $name"; return; }
    for option; do
        grep -qE -- "(^|[^[:alnum:]-])$option([^[:alnum:]-]|\$)" <<<"$part" ||
            problem "$(basename "$page"): $name's part does not name $option"
    done
}

commands=$(help_commands "$explore")
[ -n "$commands" ] || problem "taylor-explore --help lists no commands"
if help=$(help_options "$explore"); then
    mapfile -t options <<<"$help"
    check "$man_dir/taylor-explore.1" OPTIONS "${options[@]}"
else
    problem "taylor-explore --help failed"
fi
for command in $commands; do
    if ! help=$(help_options "$explore" "$command"); then
        problem "taylor-explore $command --help failed"
        continue
    fi
    mapfile -t options <<<"$help"
    check "$man_dir/taylor-explore.1" "$command" "${options[@]}"
done

for script in "$plot_dir"/plot-*.sh; do
    [[ $(basename "$script") == plot-common.sh ]] && continue
    name=taylor-$(basename "$script" .sh)
    if ! help=$(help_options bash "$script"); then
        problem "$name --help failed"
        continue
    fi
    mapfile -t options <<<"$help"
    check "$man_dir/taylor-plot.1" "$name" "${options[@]}"
done

[ "$failures" -eq 0 ] && echo "every page clean, every option in its page"
[ "$failures" -eq 0 ]
