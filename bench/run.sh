#!/usr/bin/env bash
# Builds the benchmarks and prints, in one run: the in-process cost of a
# word by lexicon size and walk; the whole runs of -a, -j, -f tsv, -f
# conllu, menu choice 2 (the batch job) and the floor program over about a
# million words with a full lexicon, taking turns, each with its words per
# second and its ratio to -a (tsv and conllu also as a share of the words
# per second of -j); the batch job beside the plain walk and the time of
# merely writing its output; -a and -j on a text in which no word repeats;
# the peak memory of the filter modes on 100 MiB of text, and of -a on 100
# MiB of words the cache cannot hold. With BASELINE=PROGRAM, -j of
# that program too, alternating with ours. Where ../shared/data/corpus.txt
# is present, one more figure: the batch job on that text.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD:-$top/build-bench}"
plain_words="${PLAIN_WORDS:-100000}"
rounds="${ROUNDS:-5}"
corpus="$top/../shared/data/corpus.txt"

configure() {
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDRALVEX_BENCH=ON -DDRALVEX_TESTS=OFF -DDRALVEX_PYTHON=OFF >/dev/null
}
configure 2>/dev/null || { "$top/.ci/install-packages" bench && configure; }
cmake --build "$build" -j "$(nproc)" >/dev/null

echo "== In-process cost of a word"
"$build/bench/walk_bench" --benchmark_counters_tabular=true

work=$(mktemp -d "${TMPDIR:-/tmp}/dralvex-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
lexicon="$build/data/full.lex"
# A text of about a million words: the given one over and over.
repeat_to_a_million() {  # text output
  local text_words repeats
  text_words=$(wc -w < "$1")
  repeats=$(( (1000000 + text_words - 1) / text_words ))
  for _ in $(seq "$repeats"); do cat "$1"; done > "$2"
}
repeat_to_a_million "$top/data/text.txt" "$work/big.txt"
words=$(wc -w < "$work/big.txt")
head -c "$(( $(wc -c < "$work/big.txt") * plain_words / words ))" "$work/big.txt" > "$work/part.txt"
printf '\n' >> "$work/part.txt"
part_words=$(wc -w < "$work/part.txt")
"$build/bench/floor" --distinct "$top/data/text.txt" > "$work/distinct.txt"
distinct_words=$(wc -l < "$work/distinct.txt")

# One batch job: a fresh folder with the full lexicon file as zev.lex, the
# text analysed through menu choice 2, results appended to results.txt.
job() {  # program text output -> "wall rss"
  local dir="$work/job"
  rm -rf "$dir" && mkdir "$dir"
  cp "$lexicon" "$dir/zev.lex"
  printf '2\n%s\nresults.txt\n\n\n' "$2" > "$work/input"
  "$build/bench/batch_job" time "$dir" "$work/input" "$3" -- "$1"
}
# A filter mode on a text, standard output to /dev/null, or to the file
# `output` names; `program` names another build to run.
filter() {  # option... text -> "wall rss"
  "$build/bench/batch_job" time "$work" /dev/null "${output:-/dev/null}" -- "${program:-$build/dralvex}" -l "$lexicon" "$@"
}
floor() {  # text -> "wall rss"
  "$build/bench/batch_job" time "$work" /dev/null /dev/null -- "$build/bench/floor" "$lexicon" "$1"
}

# The machine is shared: a figure is the median of several runs.
median() {  # file of numbers -> the median
  sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
median3() {  # command... -> the line whose first field is the median
  { "$@"; "$@"; "$@"; } | sort -n | sed -n 2p
}

# The floor must write what -a writes, or its time says nothing.
"$build/dralvex" -l "$lexicon" -a "$work/big.txt" > "$work/a.out"
"$build/bench/floor" "$lexicon" "$work/big.txt" > "$work/floor.out"
if ! cmp -s "$work/a.out" "$work/floor.out"; then
  echo "bench: the floor program's output differs from -a's" >&2
  exit 1
fi

# The whole runs take turns, round after round, so a change in the
# machine's speed reaches them all alike.
: > "$work/menu.t"; : > "$work/menu.rss"; : > "$work/a.t"; : > "$work/j.t"; : > "$work/tsv.t"; : > "$work/conllu.t"
: > "$work/floor.t"; : > "$work/afile.t"
for _ in $(seq "$rounds"); do
  read -r t rss < <(job "$build/dralvex" "$work/big.txt" /dev/null)
  echo "$t" >> "$work/menu.t"
  echo "$rss" >> "$work/menu.rss"
  read -r t _ < <(filter -a "$work/big.txt"); echo "$t" >> "$work/a.t"
  read -r t _ < <(filter -j "$work/big.txt"); echo "$t" >> "$work/j.t"
  read -r t _ < <(filter -f tsv "$work/big.txt"); echo "$t" >> "$work/tsv.t"
  read -r t _ < <(filter -f conllu "$work/big.txt"); echo "$t" >> "$work/conllu.t"
  read -r t _ < <(floor "$work/big.txt"); echo "$t" >> "$work/floor.t"
  read -r t _ < <(output="$work/a.file" filter -a "$work/big.txt"); echo "$t" >> "$work/afile.t"
done
wall=$(median "$work/menu.t")
a_wall=$(median "$work/a.t")
j_wall=$(median "$work/j.t")
tsv_wall=$(median "$work/tsv.t")
conllu_wall=$(median "$work/conllu.t")
floor_wall=$(median "$work/floor.t")
afile_wall=$(median "$work/afile.t")
rss=$(median "$work/menu.rss")

echo
echo "== Whole runs: $words words, lexicon of 5088 entries, console output to /dev/null (medians of $rounds rounds, taking turns)"
awk -v w="$words" -v m="$wall" -v a="$a_wall" -v j="$j_wall" -v f="$floor_wall" -v af="$afile_wall" -v r="$rss" \
    -v tt="$tsv_wall" -v ct="$conllu_wall" 'BEGIN {
  printf "  -a (result records):        %6.3f s  %10.0f words/s  %5.2f times the time of -a\n", a, w / a, 1
  printf "  -j (JSON Lines):            %6.3f s  %10.0f words/s  %5.2f times the time of -a\n", j, w / j, j / a
  printf "  -f tsv:                     %6.3f s  %10.0f words/s  %5.2f times the time of -a, %.2f times the words/s of -j\n", tt, w / tt, tt / a, j / tt
  printf "  -f conllu:                  %6.3f s  %10.0f words/s  %5.2f times the time of -a, %.2f times the words/s of -j\n", ct, w / ct, ct / a, j / ct
  printf "  menu choice 2 (batch job):  %6.3f s  %10.0f words/s  %5.2f times the time of -a\n", m, w / m, m / a
  printf "  floor (bench/floor):        %6.3f s  %10.0f words/s  -a takes %.2f times its time (same output)\n", f, w / f, a / f
  printf "  -a writing to a file, as menu choice 2 writes its results: %.3f s\n", af
  printf "  batch job peak memory (maximum resident set): %.1f MiB\n", r / 1024
}'

echo
echo "== Batch job: menu choice 2 beside the plain walk and the writing of its output (medians of 3 runs)"
read -r _ _ < <(job "$build/dralvex" "$work/big.txt" "$work/console.out")
cp "$work/job/results.txt" "$work/results.txt"
read -r replay records < <(median3 "$build/bench/batch_job" replay "$work/console.out" "$work/results.txt" "$work")
read -r plain_wall _ < <(median3 job "$build/bench/dralvex_plain" "$work/part.txt" /dev/null)
awk -v w="$words" -v t="$wall" -v lim="$replay" -v rec="$records" -v pw="$part_words" -v pt="$plain_wall" 'BEGIN {
  printf "  plain walk:    %8.2f s  %10.0f words/s  (over the first %d words)\n", pt, pw / pt, pw
  printf "  writing the output only (%d log records, in blocks of whole records): %.3f s\n", rec, lim
  printf "  speed-up over the plain walk:        %6.1f\n", (w / t) / (pw / pt)
  printf "  job time / output-writing time:      %6.2f\n", t / lim
}'

# A text in which no word repeats: each distinct word of data/text.txt once.
: > "$work/da.t"; : > "$work/dj.t"
for _ in $(seq $(( 2 * rounds + 1 ))); do
  read -r t _ < <(filter -a "$work/distinct.txt"); echo "$t" >> "$work/da.t"
  read -r t _ < <(filter -j "$work/distinct.txt"); echo "$t" >> "$work/dj.t"
done
awk -v w="$distinct_words" -v a="$(median "$work/da.t")" -v j="$(median "$work/dj.t")" -v n=$(( 2 * rounds + 1 )) 'BEGIN {
  printf "\n== The distinct words of data/text.txt, each once (%d words; whole runs, start-up included; medians of %d)\n", w, n
  printf "  -a: %.4f s   -j: %.4f s\n", a, j
}'

# Peak memory on 100 MiB of the same text: it must not grow with the input.
for _ in $(seq $(( 100 * 1048576 / $(wc -c < "$work/big.txt") + 1 ))); do cat "$work/big.txt"; done > "$work/huge.txt"
truncate -s $(( 100 * 1048576 )) "$work/huge.txt"
read -r a_huge a_rss < <(filter -a "$work/huge.txt")
read -r j_huge j_rss < <(filter -j "$work/huge.txt")
read -r tsv_huge tsv_rss < <(filter -f tsv "$work/huge.txt")
read -r conllu_huge conllu_rss < <(filter -f conllu "$work/huge.txt")
# And on 100 MiB of words that the cache cannot hold: 2 MiB of made-up
# words, repeated, so the cache fills up and starts again all the time.
awk 'BEGIN {
  srand(1); letters = "abcDeghHIjlmnopqQrStuvwy'"'"'"; size = 0
  while (size < 2 * 1048576) {
    n = 3 + int(rand() * 10); w = ""
    for (i = 0; i < n; i++) w = w substr(letters, 1 + int(rand() * 25), 1)
    printf "%s ", w; size += n + 1
  }
}' > "$work/made_up.txt"
for _ in $(seq 50); do cat "$work/made_up.txt"; done > "$work/huge.txt"
truncate -s $(( 100 * 1048576 )) "$work/huge.txt"
# -a only: -j and tsv look for suggestions for every unknown word.
read -r a_full a_full_rss < <(filter -a "$work/huge.txt")
awk -v ah="$a_huge" -v ar="$a_rss" -v jh="$j_huge" -v jr="$j_rss" \
    -v af="$a_full" -v afr="$a_full_rss" \
    -v th="$tsv_huge" -v tr="$tsv_rss" -v ch="$conllu_huge" -v cr="$conllu_rss" 'BEGIN {
  printf "\n== On 100 MiB of text:   -a %.2f s, peak %.1f MiB;  -j %.2f s, peak %.1f MiB\n", ah, ar / 1024, jh, jr / 1024
  printf "                         -f tsv %.2f s, peak %.1f MiB;  -f conllu %.2f s, peak %.1f MiB\n", th, tr / 1024, ch, cr / 1024
  printf "   of made-up words, the cache always full: -a %.2f s, peak %.1f MiB\n", af, afr / 1024
}'

# Generation: in process, then -g as a whole run over about a million
# analyses (the segments of each word's best reading, again and again).
echo
echo "== Generation (the best reading of each word of data/text.txt, in process; best of 5)"
"$build/bench/generate_bench" "$lexicon" "$top/data/text.txt"
"$build/dralvex" -l "$lexicon" -f tsv "$top/data/text.txt" |
  awk -F '\t' 'first && NF >= 6 { print $4 } { first = ($0 == "") } BEGIN { first = 1 }' > "$work/segments.txt"
segment_lines=$(wc -l < "$work/segments.txt")
for _ in $(seq $(( (1000000 + segment_lines - 1) / segment_lines ))); do cat "$work/segments.txt"; done > "$work/analyses.txt"
analyses=$(wc -l < "$work/analyses.txt")
: > "$work/g.t"
for _ in $(seq "$rounds"); do
  read -r t _ < <(filter -g "$work/analyses.txt"); echo "$t" >> "$work/g.t"
done
awk -v n="$analyses" -v t="$(median "$work/g.t")" -v r="$rounds" 'BEGIN {
  printf "  -g over %d analyses: %.3f s  %10.0f words/s  (median of %d)\n", n, t, n / t, r
}'

# -j of another build of the program, in turn with ours: the medians of
# five pairs, and their ratio.
if [ -n "${BASELINE:-}" ]; then
  pairs=$(for _ in 1 2 3 4 5; do
    read -r ours _ < <(filter -j "$work/big.txt")
    read -r theirs _ < <(program="$BASELINE" filter -j "$work/big.txt")
    echo "$ours $theirs"
  done)
  middle() { sort -n | sed -n 3p; }
  ours=$(awk '{ print $1 }' <<< "$pairs" | middle)
  theirs=$(awk '{ print $2 }' <<< "$pairs" | middle)
  ratio=$(awk '{ print $1 / $2 }' <<< "$pairs" | middle)
  awk -v w="$words" -v o="$ours" -v b="$theirs" -v r="$ratio" 'BEGIN {
    printf "  -j of BASELINE:       %6.2f s  %10.0f words/s;  ours %.2f s: %.2f times its time (median of 5 pairs)\n",
      b, w / b, o, r
  }'
fi

if [ -f "$corpus" ]; then
  repeat_to_a_million "$corpus" "$work/corpus.txt"
  corpus_words=$(wc -w < "$work/corpus.txt")
  read -r corpus_wall _ < <(median3 job "$build/dralvex" "$work/corpus.txt" /dev/null)
  awk -v w="$corpus_words" -v t="$corpus_wall" 'BEGIN {
    printf "  batch job on ../shared/data/corpus.txt repeated (%d words): %.3f s  %.0f words/s\n", w, t, w / t
  }'
fi
