# bash completion for ambrel-convert: options, then category names, then the chosen category's
# unit names, asked of the program itself (ambrel-convert --list) so that the custom categories
# and units of the settings file are offered too. The first word may also be a unit (the FROM
# TO VALUE form): units are then found with ambrel-convert --search.

# The text a shell word stands for: quotes removed and backslash escapes resolved, as the shell
# reads it, with no expansion. A quote left open at the end counts as closed.
_ambrel_convert_dequote() {
    local word=$1 text="" quote="" char i
    for ((i = 0; i < ${#word}; i++)); do
        char=${word:i:1}
        if [[ $quote == "'" ]]; then
            if [[ $char == "'" ]]; then quote=""; else text+=$char; fi
        elif [[ $char == '\' ]]; then
            ((i++))
            char=${word:i:1}
            # Inside double quotes a backslash escapes only \ " $ and `.
            if [[ $quote == '"' && $char != [\\\"\$\`] ]]; then text+='\'; fi
            text+=$char
        elif [[ $char == '"' ]]; then
            if [[ $quote == '"' ]]; then quote=""; else quote='"'; fi
        elif [[ $char == "'" && -z $quote ]]; then
            quote="'"
        else
            text+=$char
        fi
    done
    printf '%s' "$text"
}

# Sets COMPREPLY to the names that start with the word being completed, written so that the
# shell reads each back as one word: escaped with backslashes, or, when the word was begun with
# a quote, quoted the same way and closed.
_ambrel_convert_offer() { # raw word, names (one a line)
    local raw=$1 names=$2 typed name
    typed=$(_ambrel_convert_dequote "$raw")
    local -a found=()
    while IFS= read -r name; do
        [[ -n $name && $name == "$typed"* ]] && found+=("$name")
    done <<<"$names"
    if ((${#found[@]} == 0)); then # as the program does, ignore letter case when nothing else fits
        while IFS= read -r name; do
            [[ -n $name && ${name,,} == "${typed,,}"* ]] && found+=("$name")
        done <<<"$names"
    fi
    COMPREPLY=()
    for name in "${found[@]}"; do
        case $raw in
        \'*) COMPREPLY+=("${name//\'/\'\\\'\'}'") ;;
        \"*)
            name=${name//\\/\\\\}
            name=${name//\"/\\\"}
            name=${name//\$/\\\$}
            COMPREPLY+=("${name//\`/\\\`}\"")
            ;;
        *) COMPREPLY+=("$(printf '%q' "$name")") ;;
        esac
    done
}

# The units of every category that the program's search finds for a raw word, each name once;
# asked with the settings file of the command line being completed (the caller's locals).
_ambrel_convert_units() { # raw word
    "$program" "${settings[@]}" --search "$(_ambrel_convert_dequote "$1")" 2>/dev/null | cut -f1 | awk '!seen[$0]++'
}

_ambrel_convert() {
    local program=${1/#\~\//$HOME/} raw=${COMP_WORDS[COMP_CWORD]} prev=""
    ((COMP_CWORD > 1)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    case $prev in
    --search)
        COMPREPLY=()
        return
        ;;
    --settings)
        COMPREPLY=()
        local file
        while IFS= read -r file; do COMPREPLY+=("$file"); done < <(compgen -f -- "$raw")
        compopt -o filenames 2>/dev/null
        return
        ;;
    --format)
        COMPREPLY=($(compgen -W "auto scientific fixed fraction mixed" -- "$raw"))
        return
        ;;
    --precision)
        COMPREPLY=($(compgen -W "1 2 3 4 5 6 7 8 9" -- "$raw"))
        return
        ;;
    --denominator)
        COMPREPLY=($(compgen -W "2 4 8 16 32 64 128" -- "$raw"))
        return
        ;;
    esac

    # Read the words before the one being completed: the options given, and the names so far.
    local -a settings=() names=()
    local list="" batch="" search="" ended="" word i
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ -z $ended ]]; then
            case $word in
            --settings)
                ((i++))
                word=$(_ambrel_convert_dequote "${COMP_WORDS[i]}")
                settings=(--settings "${word/#\~\//$HOME/}")
                continue
                ;;
            --format | --precision | --denominator) ((i++)); continue ;;
            --search) ((i++)); search=1; continue ;;
            --list) list=1; continue ;;
            --batch) batch=1; continue ;;
            --) ended=1; continue ;;
            --*) continue ;;
            esac
        fi
        names+=("$(_ambrel_convert_dequote "$word")")
    done

    if [[ -z $ended && $raw == -* ]]; then
        COMPREPLY=($(compgen -W "--settings --format --precision --denominator --with-units --strict --decimal-comma --list --search --batch --help --version --" -- "$raw"))
        return
    fi
    COMPREPLY=()
    [[ -n $batch || -n $search ]] && return
    case ${#names[@]} in
    0)
        local categories
        categories=$("$program" "${settings[@]}" --list 2>/dev/null)
        [[ -z $list ]] && categories=$(printf '%s\n%s' "$categories" "$(_ambrel_convert_units "$raw")" | awk '!seen[$0]++')
        _ambrel_convert_offer "$raw" "$categories"
        ;;
    1 | 2)
        [[ -n $list ]] && return
        local category_units
        if category_units=$("$program" "${settings[@]}" --list -- "${names[0]}" 2>/dev/null); then
            _ambrel_convert_offer "$raw" "$(cut -f1 <<<"$category_units")"
        elif ((${#names[@]} == 1)); then # FROM TO VALUE: the first word is a unit
            _ambrel_convert_offer "$raw" "$(_ambrel_convert_units "$raw")"
        fi
        ;;
    esac
}

complete -F _ambrel_convert ambrel-convert
