# Bash completion for dralvex: its modes and options, the formats of -f and
# file names. Installed as share/bash-completion/completions/dralvex.

_dralvex() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
  # One a line, so that IFS is a line feed and file names keep their blanks.
  local IFS=$'\n'
  local options=$'--color=\n-l\n--pIqaD'
  local modes=$'-k\n-t\n-e\n-a\n-j\n-f\n-g\n--paradigm\n-h\n--help\n--version'
  local formats=$'tsv\nconllu\njson\nrecords\ngloss\nhtml'
  local colours=$'auto\nalways\nnever'
  COMPREPLY=()
  # Bash makes "=" a word of its own: "--color=al" is --color, =, al.
  if [[ $cur == = && $prev == --color ]]; then
    COMPREPLY=($(compgen -W "$colours"))
    return
  fi
  if [[ $prev == = && ${COMP_WORDS[COMP_CWORD-2]} == --color ]]; then
    COMPREPLY=($(compgen -W "$colours" -- "$cur"))
    return
  fi
  case $prev in
    -l)
      compopt -o filenames 2>/dev/null
      COMPREPLY=($(compgen -f -- "$cur"))
      return
      ;;
    -f)
      COMPREPLY=($(compgen -W "$formats" -- "$cur"))
      return
      ;;
  esac
  # The options stand before the mode and right after it; -l takes a value,
  # --color one after "=", --pIqaD none, and the mode -f one. `i` ends at
  # the first word after them.
  local i=1 mode=
  while ((i < COMP_CWORD)); do
    if [[ ${COMP_WORDS[i]} == -l ]]; then
      ((i += 2))
    elif [[ ${COMP_WORDS[i]} == --pIqaD ]]; then
      ((i++))
    elif [[ ${COMP_WORDS[i]} == --color* ]]; then
      ((i++))
      [[ ${COMP_WORDS[i]} == = ]] && ((i += 2))
    elif [[ -z $mode ]]; then
      mode=${COMP_WORDS[i]}
      [[ $mode == -f ]] && ((i++))
      ((i++))
    else
      break
    fi
  done
  # An option is given once: those on the line already are not offered.
  local option word unused=
  for option in $options; do
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
      [[ $word == "${option%=}" || $word == "$option"* ]] && continue 2
    done
    unused+=$option$'\n'
  done
  if [[ -z $mode ]]; then
    COMPREPLY=($(compgen -W "$unused$modes" -- "$cur"))
    [[ ${COMPREPLY[*]} == *= ]] && compopt -o nospace 2>/dev/null
    return
  fi
  case $mode in
    -a | -j | -f | -g)
      # Files; right after the mode and its options also an option or --.
      if ((i == COMP_CWORD)) && [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$unused--" -- "$cur"))
      fi
      compopt -o filenames 2>/dev/null
      COMPREPLY+=($(compgen -f -- "$cur"))
      ;;
  esac
}

complete -F _dralvex dralvex
