# bash completion for mus39: its commands, options and their values.
# Works on its own (COMP_WORDS, COMP_CWORD), with or without the bash-completion package.

_mus39() {
    local cur prev command word
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
    command=
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        case $word in
            analyze | sweep)
                command=$word
                break
                ;;
        esac
    done

    case $prev in
        --position)
            if [[ $command == analyze ]]; then
                mapfile -t COMPREPLY < <(compgen -W "mano postre" -- "$cur")
            else
                mapfile -t COMPREPLY < <(compgen -W "mano postre both" -- "$cur")
            fi
            return
            ;;
        --format)
            mapfile -t COMPREPLY < <(compgen -W "text json csv" -- "$cur")
            return
            ;;
        --score)
            mapfile -t COMPREPLY < <(compgen -W "$(echo {0..39})" -- "$cur")
            return
            ;;
        --svg)
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return
            ;;
        --seat)
            mapfile -t COMPREPLY < <(compgen -W "1 2" -- "$cur")
            return
            ;;
        --partner | --partner-not)
            mapfile -t COMPREPLY < <(compgen -W "reyes=0 reyes=1 reyes=2 reyes=3 reyes=4 ases=0 ases=1 ases=2 ases=3 ases=4 pares medias duples juego 31 ciego" -- "$cur")
            return
            ;;
        --lang)
            mapfile -t COMPREPLY < <(compgen -W "es en" -- "$cur")
            return
            ;;
    esac

    case $command in
        analyze)
            mapfile -t COMPREPLY < <(compgen -W "--score --position --format --explain --seat --partner --partner-not --lang --help" -- "$cur")
            ;;
        sweep)
            mapfile -t COMPREPLY < <(compgen -W "--position --format --svg --seat --partner --partner-not --lang --help" -- "$cur")
            ;;
        *)
            mapfile -t COMPREPLY < <(compgen -W "analyze sweep --help --version" -- "$cur")
            ;;
    esac
}
complete -F _mus39 mus39
