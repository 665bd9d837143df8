#!/bin/bash
# Completes command lines with the bash completion file $1, the way bash
# does at Tab, and checks the candidates; the modes and options it offers
# first must be those that the program $2 lists in its help.
set -u
export LC_ALL=C  # the candidates are sorted by bytes
source "$1"
program=$2
failures=0

# Completes the words of $1, the last one being the word at the cursor.
candidates() {
  read -r -a COMP_WORDS <<<"${1//=/ = }"
  [[ $1 == *' ' ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _dralvex
  ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}

check() {
  local got
  got=$(candidates "$1")
  if [[ $got != "$2" ]]; then
    printf 'FAIL: "%s" completes to "%s", not "%s"\n' "$1" "$got" "$2"
    failures=$((failures + 1))
  fi
}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" && touch tsv.txt text.txt my.lex ./-notes.txt

check 'dralvex -f t' 'tsv '
check 'dralvex -f c' 'cg conllu '
check 'dralvex -f a' 'apertium '
check 'dralvex -l x -f ' 'apertium cg conllu gloss html json records tsv unknown '
check 'dralvex --v' '--version '
check 'dralvex -l m' 'my.lex '
check 'dralvex -l my.lex -a t' 'text.txt tsv.txt '
check 'dralvex -a -' '-- --color= --lang --pIqaD --suggest= -l -notes.txt '
check 'dralvex -f tsv -l x -' '-- --color= --lang --pIqaD --suggest= -notes.txt '
check 'dralvex -l x -' '--color= --help --lang --pIqaD --paradigm --suggest= --version -a -d -e -f -g -h -j -k -t '
check 'dralvex -a -- -' '-notes.txt '
check 'dralvex -a text.txt -' '-notes.txt '
check 'dralvex -k ' ''
check 'dralvex --c' '--color= '
check 'dralvex --color=' 'always auto never '
check 'dralvex --color=al' 'always '
check 'dralvex --color=never -l x -a -' '-- --lang --pIqaD --suggest= -notes.txt '
check 'dralvex --pIqaD -l x -a -' '-- --color= --lang --suggest= -notes.txt '
check 'dralvex --pIqaD -' '--color= --help --lang --paradigm --suggest= --version -a -d -e -f -g -h -j -k -l -t '
check 'dralvex -a --color=always -' '-- --lang --pIqaD --suggest= -l -notes.txt '
check 'dralvex -g -' '-- --color= --lang --pIqaD --suggest= -l -notes.txt '
check 'dralvex --lang z' 'zh-HK '
check 'dralvex --paradigm S' ''
check 'dralvex --suggest=never -j -' '-- --color= --lang --pIqaD -l -notes.txt '
check 'dralvex --suggest=' 'auto never '

# Every mode and option of the help, and nothing else, at the first word.
help=$("$program" --help | sed -n 's/^  \(-[^ ,=]*=\{0,1\}\)[^ ,]*\(, \(-[^ ]*\)\)\{0,1\}.*/\1 \3/p' | tr ' ' '\n' | grep . | sort | tr '\n' ' ')
offered=$(candidates 'dralvex -')
[[ -n $help && $help == "$offered" ]] || { printf 'FAIL: the help lists "%s", the completion offers "%s"\n' "$help" "$offered"; failures=$((failures + 1)); }

exit $((failures > 0))
