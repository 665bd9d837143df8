#!/bin/sh
# Installs the build folder $1 into a temporary prefix and runs the
# installed program from an empty folder: it finds the lexicon installed
# with it by itself, from any prefix and through a link, only reads it, and
# saves the user's words to a new zev.lex in the current folder. $2 is the
# repository's lexicon, which the installed one must equal.
set -eu
build=$1
lexicon=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
  printf 'FAIL: %s\n' "$*"
  exit 1
}

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
mv "$tmp/prefix" "$tmp/moved"  # the program knows no prefix of its own
prefix=$tmp/moved
mkdir "$tmp/work" "$tmp/bin"
ln -s "$prefix/bin/dralvex" "$tmp/bin/dralvex"
cd "$tmp/work"
[ -f "$prefix/share/bash-completion/completions/dralvex" ] || fail "the completion file is not installed"

for program in "$prefix/bin/dralvex" "$tmp/bin/dralvex"; do
  "$program" -k "Qapla'" >out 2>err || fail "$program -k exited with $?"
  [ "$(head -n 1 out)" = "Vocabulary initialized at 4786 entries" ] || fail "$program: count line $(head -n 1 out)"
  grep -qxF " N: Qapla':  success" out || fail "$program: Qapla' not found: $(cat out)"
  [ ! -s err ] || fail "$program: standard error: $(cat err)"
done

printf "Qapla'\n" | "$prefix/bin/dralvex" -a >out 2>err || fail "-a exited with $?"
[ "$(cat out)" = "$(printf '\n N: Qapla\047:  success')" ] || fail "-a: $(cat out)"
[ ! -s err ] || fail "-a: standard error: $(cat err)"

# Menu choice 7 creates zev.lex here; the installed lexicon stays as it was.
printf '7\n\n' | "$prefix/bin/dralvex" >out 2>err || fail "the menu exited with $?"
grep -qF " 7. save the dictionary to zev.lex." out || fail "choice 7 does not name zev.lex"
cmp -s zev.lex "$lexicon" || fail "the saved zev.lex differs from the installed lexicon"
cmp -s "$prefix/share/dralvex/lexicon.lex" "$lexicon" || fail "the installed lexicon changed"
[ ! -s err ] || fail "menu: standard error: $(cat err)"

# A link planted as zev.lex, whose target is missing, is not followed; the
# save refused, the status is 1.
rm zev.lex
ln -s "$tmp/planted" zev.lex
status=0
printf '7\n\n' | "$prefix/bin/dralvex" >out 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "the menu exited with $status after a refused save"
grep -qF " zev.lex changed on disk since it was read, so it was not replaced." out || fail "no refusal: $(cat out)"
[ -L zev.lex ] && [ ! -e "$tmp/planted" ] || fail "the planted link was followed"

# The dictionary's word classes are installed beside the lexicon and read by
# the formats of the grammar, with any lexicon: tInDaq is the verb of
# quality tIn "be big" as an adjective, a reading no walk of the records gives.
data=$(dirname "$lexicon")/lexicon-grammar.tsv
cmp -s "$prefix/share/dralvex/lexicon-grammar.tsv" "$data" || fail "the word classes are not installed beside the lexicon"
printf 'tInDaq\n' | "$prefix/bin/dralvex" -l "$lexicon" -f tsv >out 2>err || fail "-f tsv exited with $?"
[ "$(head -n 1 out)" = "$(printf 'tInDaq\ttIn\tadjective\ttIn-Daq\tbig-LOC\tin the big one\t')" ] || fail "-f tsv: $(cat out)"
[ ! -s err ] || fail "-f tsv: standard error: $(cat err)"
printf 'tInDaq\n' | "$prefix/bin/dralvex" -l "$lexicon" -a >out 2>err || fail "-a exited with $?"
[ "$(cat out)" = "$(printf '\n X: tInDaq: *** NOT FOUND ***\n')" ] || fail "-a: $(cat out)"
