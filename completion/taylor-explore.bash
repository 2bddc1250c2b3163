# Bash completion of taylor-explore: its commands, each command's options,
# the words after --form, --method and --type, and file names after --output.

# The options of each command; -h and --help, which every command takes,
# are added to each.
_taylor_explore_options() {
    case $1 in
    sweep) echo "--steps --from --to --by --output" ;;
    value) echo "--steps --form --method --type --center" ;;
    terms) echo "--steps --form --method --type --center" ;;
    convergence) echo "--at --max-steps --form --method --type --center" ;;
    anatomy) echo "--at --max-steps --form --method --type --center" ;;
    needed) echo "--tolerance --from --to --by --max-steps --form --method --type --center" ;;
    compare) echo "--steps --from --to --by --form --type --center --methods" ;;
    curves) echo "--steps --from --to --by --form --method --type --center" ;;
    float-trace | float-sum) echo "" ;;
    esac
}

# Completes the word under the cursor; a value of an option (after a space
# or an "=") gets the values it may take, a number nothing.
_taylor_explore() {
    local commands="sweep value convergence anatomy terms needed curves compare float-trace float-sum"
    local cur=${COMP_WORDS[COMP_CWORD]}
    local option=""
    # bash parts "--output=FILE" into "--output", "=" and "FILE".
    if ((COMP_CWORD >= 1)); then
        option=${COMP_WORDS[COMP_CWORD - 1]}
    fi
    if [[ $cur == "=" ]]; then
        cur=""
    elif [[ $option == "=" ]] && ((COMP_CWORD >= 2)); then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    COMPREPLY=()
    case $option in
    --output)
        if declare -F _filedir >/dev/null; then
            _filedir
        else
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        fi
        return 0
        ;;
    --form)
        mapfile -t COMPREPLY < <(compgen -W "program textbook" -- "$cur")
        return 0
        ;;
    --method | --methods)
        mapfile -t COMPREPLY < <(compgen -W "forward backward recurrence horner compensated reciprocal reduced" -- "$cur")
        return 0
        ;;
    --type)
        mapfile -t COMPREPLY < <(compgen -W "double float" -- "$cur")
        return 0
        ;;
    --steps | --from | --to | --by | --at | --max-steps | --tolerance | --center)
        return 0
        ;;
    esac

    local command="" word i
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ " $commands " == *" $word "* ]]; then
            command=$word
            break
        fi
    done

    local words
    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            words="--help -h --version --describe"
        else
            words=$commands
        fi
    else
        words="$(_taylor_explore_options "$command") --help -h"
    fi
    mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
}

complete -F _taylor_explore taylor-explore
