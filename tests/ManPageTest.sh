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

# taylor-explore's page against --describe, both ways: the same commands,
# each one's synopsis that of the table, the same options under it, and
# each option's default (or defaults) as the table has it.
page_text=$(render "$man_dir/taylor-explore.1")
page_commands=$(awk '/^[^[:space:]]/ { inside = ($1 == "COMMANDS"); next }
    inside && /^   [^[:space:]]/ { print $1 }' <<<"$page_text" | sort)
described=$(describe_commands "$explore" | sort)
[ -n "$described" ] || problem "taylor-explore --describe lists no commands"
[ "$page_commands" == "$described" ] ||
    problem "taylor-explore.1's commands ($(tr "\n" " " <<<"$page_commands")) are not --describe's ($(tr "\n" " " <<<"$described"))"
rows=$(describe_rows "$explore")
for command in $described; do
    synopsis=$(grep -E "^   $command( |\$)" <<<"$page_text" | sed -E 's/^   //; s/[[:space:]]+$//')
    want=$(describe_usage "$explore" "$command")
    [ "$synopsis" == "$want" ] ||
        problem "taylor-explore.1: the synopsis '$synopsis' is not --describe's '$want'"
    part=$(awk -v name="$command" '/^[^[:space:]]/ { inside = 0; next }
        /^   [^[:space:]]/ { inside = ($1 == name); next } inside' <<<"$page_text")
    # The options the part describes: the items, each "--name VALUE" first
    # on its line, with the text that follows up to the next item.
    items=$(awk '/^              --/ { if (item != "") print item; item = $0; next }
        item != "" && /^                     / { item = item " " $0; next }
        { if (item != "") print item; item = "" } END { if (item != "") print item }' <<<"$part" |
        tr -s ' ' ' ')
    page_options=$(sed -nE 's/^ ?(--[[:alnum:]-]+).*/\1/p' <<<"$items" | sort)
    table_options=$(awk -F '|' -v c="$command" '$1 == c && $3 != "" { print $2 }' <<<"$rows" | sort)
    [ "$page_options" == "$table_options" ] ||
        problem "taylor-explore.1: $command has the options ($(tr "\n" " " <<<"$page_options")), --describe ($(tr "\n" " " <<<"$table_options"))"
    while IFS='|' read -r _ name _ default _; do
        [ -n "$default" ] || continue
        item=$(grep -E -- "^ ?$name " <<<"$items")
        words=$(sed -nE 's/.*\(default ([^)]*)\).*/\1/p' <<<"$item" | sed -E 's/ and /,/; s/, /,/g')
        [ "$words" == "$default" ] ||
            problem "taylor-explore.1: $command $name has the default '$words', --describe '$default'"
    done < <(awk -F '|' -v c="$command" '$1 == c && $3 != ""' <<<"$rows")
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
