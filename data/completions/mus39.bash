# bash completion for mus39: its commands, the options not yet given, their values, and file
# names after --svg, --out and --chart. Works on its own (COMP_WORDS, COMP_CWORD), with or without the
# bash-completion package.

# File and folder names for --svg: a folder ends in a slash, so that completion goes on inside it,
# and each name stays one word whatever it holds (readline quotes it when it inserts it).
_mus39_files() {
    local word=$1 path
    # The word as typed, without the quoting the shell would remove.
    case $word in
        \"*) word=${word#\"} ;;
        \'*) word=${word#\'} ;;
        *) word=${word//\\/} ;;
    esac
    COMPREPLY=()
    while IFS= read -r path; do
        [[ -d $path && $path != */ ]] && path+=/
        COMPREPLY+=("$path")
    done < <(compgen -f -- "$word")
    compopt -o filenames 2>/dev/null
    return 0
}

_mus39() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local command= word i option options= lists=0 to=40
    local -A given=()
    # The command and the options already on the line, before or after the command. An option's
    # value is skipped, so that a value named like a command is not taken for one.
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
            --score | --position | --format | --svg | --seat | --lang | --out | --jobs | --chart | --reyes | --to)
                given[$word]=1
                ((i++))
                ;;
            # The match's length bounds the scores offered after --score.
            --to)
                given[$word]=1
                case ${COMP_WORDS[i + 1]-} in 35 | 30) to=${COMP_WORDS[i + 1]} ;; esac
                ((i++))
                ;;
            # A sign may be given again and again: never marked as given.
            --partner | --partner-not | --rival1 | --rival1-not | --rival2 | --rival2-not) ((i++)) ;;
            -h) given[--help]=1 ;;
            -*) given[$word]=1 ;;
            analyze | sweep | atlas | table) [[ -n $command ]] || command=$word ;;
            # A card list: one is my own hand, two are both our players'.
            *) [[ -z $command ]] || ((lists++)) ;;
        esac
    done

    case $prev in
        --position)
            if [[ $command == analyze || $command == atlas ]]; then
                mapfile -t COMPREPLY < <(compgen -W "mano postre" -- "$cur")
            else
                mapfile -t COMPREPLY < <(compgen -W "mano postre both" -- "$cur")
            fi
            return
            ;;
        --format)
            if [[ $command == atlas ]]; then
                mapfile -t COMPREPLY < <(compgen -W "sqlite csv json" -- "$cur")
            else
                mapfile -t COMPREPLY < <(compgen -W "text json csv" -- "$cur")
            fi
            return
            ;;
        --score)
            mapfile -t COMPREPLY < <(compgen -W "$(seq -s ' ' 0 $((to - 1)))" -- "$cur")
            return
            ;;
        --reyes)
            mapfile -t COMPREPLY < <(compgen -W "8 4" -- "$cur")
            return
            ;;
        --to)
            mapfile -t COMPREPLY < <(compgen -W "40 35 30" -- "$cur")
            return
            ;;
        --svg | --out | --chart)
            _mus39_files "$cur"
            return
            ;;
        --seat)
            mapfile -t COMPREPLY < <(compgen -W "1 2" -- "$cur")
            return
            ;;
        --partner | --partner-not | --rival1 | --rival1-not | --rival2 | --rival2-not)
            mapfile -t COMPREPLY < <(compgen -W "reyes=0 reyes=1 reyes=2 reyes=3 reyes=4 ases=0 ases=1 ases=2 ases=3 ases=4 pares medias duples juego 31 30 29 ciego" -- "$cur")
            return
            ;;
        --lang)
            mapfile -t COMPREPLY < <(compgen -W "es en" -- "$cur")
            return
            ;;
    esac

    case $command in
        analyze) options="--score --position --format --explain --seat --partner --partner-not --rival1 --rival1-not --rival2 --rival2-not --reyes --to --lang --help" ;;
        sweep) options="--position --format --svg --seat --partner --partner-not --rival1 --rival1-not --rival2 --rival2-not --reyes --to --lang --help" ;;
        atlas) options="--out --format --jobs --chart --position --seat --reyes --to --lang --help" ;;
        table) options="--reyes --to --check --format --svg --jobs --lang --help" ;;
        *)
            if [[ $cur != -* ]]; then
                mapfile -t COMPREPLY < <(compgen -W "analyze sweep atlas table" -- "$cur")
                return
            fi
            options="--score --position --format --help --version"
            ;;
    esac
    # My seat and my partner's signs go with one card list; the explanation with two.
    if ((lists >= 2)); then
        given[--seat]=1 given[--partner]=1 given[--partner-not]=1
    elif ((lists == 1)); then
        given[--explain]=1
    fi
    local unused=()
    for option in $options; do
        [[ -n ${given[$option]-} ]] || unused+=("$option")
    done
    mapfile -t COMPREPLY < <(compgen -W "${unused[*]}" -- "$cur")
}
complete -F _mus39 mus39
