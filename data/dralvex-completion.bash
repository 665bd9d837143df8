# Bash completion for dralvex: its modes and options, the values of those
# that take a list of them (the formats of -f), and file names. Installed as
# share/bash-completion/completions/dralvex.

# Whether the line $1 is one of the lines of $2.
_dralvex_among() {
  [[ $'\n'$2$'\n' == *$'\n'"$1"$'\n'* ]]
}

_dralvex() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
  # One a line, so that IFS is a line feed and file names keep their blanks.
  local IFS=$'\n'
  # The lines between the markers are those of the program's command table
  # (completion_lists() in src/app/command_line.cpp); a test checks them.
  # >>> command table
  local options=$'--color=\n-l\n--pIqaD\n--lang\n--suggest='
  local modes=$'-k\n-t\n-e\n-a\n-j\n-f\n-g\n--paradigm\n-d\n-h\n--help\n--version'
  local file_modes=$'-a\n-j\n-f\n-g'
  local next_value=$'-f\n-l\n--lang'
  local -A values=([-f]=$'tsv\nconllu\ngloss\nhtml\napertium\ncg\nunknown\nrecords\njson' [--color]=$'auto\nalways\nnever' [--lang]=$'en\nde\nfr\nsv\nru\npt\nfi\nzh-HK\nfa' [--suggest]=$'auto\nnever')
  # <<< command table
  COMPREPLY=()
  # Bash makes "=" a word of its own: "--color=al" is --color, =, al.
  if [[ $cur == = ]] && _dralvex_among "$prev=" "$options"; then
    COMPREPLY=($(compgen -W "${values[$prev]-}"))
    return
  fi
  if [[ $prev == = ]] && _dralvex_among "${COMP_WORDS[COMP_CWORD-2]}=" "$options"; then
    COMPREPLY=($(compgen -W "${values[${COMP_WORDS[COMP_CWORD-2]}]-}" -- "$cur"))
    return
  fi
  # The value of the word before: one of its list, else a file name.
  if _dralvex_among "$prev" "$next_value"; then
    if [[ -n ${values[$prev]+set} ]]; then
      COMPREPLY=($(compgen -W "${values[$prev]}" -- "$cur"))
    else
      compopt -o filenames 2>/dev/null
      COMPREPLY=($(compgen -f -- "$cur"))
    fi
    return
  fi
  # The options stand before the mode and right after it, with their values
  # (the next word, or one after "="); so does the value of a mode that
  # takes one. `i` ends at the first word after them.
  local i=1 mode= word
  while ((i < COMP_CWORD)); do
    word=${COMP_WORDS[i]}
    if _dralvex_among "$word=" "$options"; then
      ((i++))
      [[ ${COMP_WORDS[i]} == = ]] && ((i += 2))
    elif _dralvex_among "$word" "$options"; then
      ((i++))
      _dralvex_among "$word" "$next_value" && ((i++))
    elif [[ -z $mode ]]; then
      mode=$word
      ((i++))
      _dralvex_among "$mode" "$next_value" && ((i++))
    else
      break
    fi
  done
  # An option is given once: those on the line already are not offered.
  local option unused=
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
  if _dralvex_among "$mode" "$file_modes"; then
    # Files; right after the mode and its options also an option or --.
    if ((i == COMP_CWORD)) && [[ $cur == -* ]]; then
      COMPREPLY=($(compgen -W "$unused--" -- "$cur"))
    fi
    compopt -o filenames 2>/dev/null
    COMPREPLY+=($(compgen -f -- "$cur"))
  fi
}

complete -F _dralvex dralvex
