# bash completion for swatchcraft-cli.
# The commands and each command's options are read from the installed program's own help, so
# the completion offers what that program takes.

_swatchcraft_cli_commands() {
  "$1" --help 2>/dev/null | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'
}

# The usage lines of one command's help: everything before its first empty line.
_swatchcraft_cli_usage() {
  "$1" help "$2" 2>/dev/null | sed -n '/^$/q; s/^Usage: //; p'
}

# The options the usage names.
_swatchcraft_cli_options() {
  _swatchcraft_cli_usage "$1" "$2" | grep -oE -- '(^|[ []) *-[-a-z]+' | tr -d ' [' | sort -u
  printf '%s\n' --help
}

# The values the usage lists for an option, as in "--level AA|AAA".
_swatchcraft_cli_values() {
  _swatchcraft_cli_usage "$1" "$2" | grep -oE -- "$3 [A-Za-z0-9]+(\|[A-Za-z0-9]+)+" | head -n 1 |
    cut -d' ' -f2 | tr '|' '\n'
}

_swatchcraft_cli() {
  local cur prev program command word i
  COMPREPLY=()
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD-1]}
  program=${COMP_WORDS[0]}

  if [[ $COMP_CWORD -eq 1 ]]; then
    COMPREPLY=($(compgen -W "$(_swatchcraft_cli_commands "$program") --help --version" -- "$cur"))
    return
  fi
  command=${COMP_WORDS[1]}
  if [[ $command == help ]]; then
    [[ $COMP_CWORD -eq 2 ]] &&
      COMPREPLY=($(compgen -W "$(_swatchcraft_cli_commands "$program")" -- "$cur"))
    return
  fi

  # fix takes lists where the usage can only name them.
  if [[ $command == fix ]]; then
    case $prev in
      --vision) COMPREPLY=($(compgen -W "all normal protan deutan tritan achroma" -- "$cur")); return ;;
      --pairs) COMPREPLY=($(compgen -W "1 2 3 4 5 6 7" -- "$cur")); return ;;
      --change) COMPREPLY=($(compgen -W "D6 FF F4 E5 E9 EF ED" -- "$cur")); return ;;
    esac
  fi
  case $prev in
    --slot)
      COMPREPLY=($(compgen -W "1 2 3 4 5 6 7 8 9" -- "$cur"))
      return
      ;;
    --*)
      local values
      values=$(_swatchcraft_cli_values "$program" "$command" "$prev")
      if [[ -n $values ]]; then
        COMPREPLY=($(compgen -W "$values" -- "$cur"))
        return
      fi
      ;;
  esac
  # After "--" every word is a file name.
  for ((i = 2; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    [[ $word == -- ]] && break
  done
  if [[ $cur == -* && $i -eq $COMP_CWORD ]]; then
    COMPREPLY=($(compgen -W "$(_swatchcraft_cli_options "$program" "$command")" -- "$cur"))
    return
  fi
  compopt -o filenames 2>/dev/null
  COMPREPLY=($(compgen -f -- "$cur"))
}

complete -F _swatchcraft_cli swatchcraft-cli
