#!/usr/bin/env bash
# Builds the benchmarks and prints, in one run: the in-process cost of a
# word by lexicon size and walk, the batch job (menu choice 2 over about a
# million words, with a full lexicon) beside the time of merely writing its
# output, and its peak memory, then the filter modes -a, -j, -f tsv and
# -f conllu on the same text and lexicon (tsv and conllu also as a share of
# the words per second of -j), and their peak memory on 100 MiB of text.
# With BASELINE=PROGRAM, -j of that program too, alternating with ours.
# Where ../shared/data/corpus.txt is present, one more figure: the same job
# on that text.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD:-$top/build-bench}"
plain_words="${PLAIN_WORDS:-100000}"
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

# One batch job: a fresh folder with the full lexicon file as zev.lex, the
# text analysed through menu choice 2, results appended to results.txt.
job() {  # program text output -> "wall rss"
  local dir="$work/job"
  rm -rf "$dir" && mkdir "$dir"
  cp "$build/data/full.lex" "$dir/zev.lex"
  printf '2\n%s\nresults.txt\n\n\n' "$2" > "$work/input"
  "$build/bench/batch_job" time "$dir" "$work/input" "$3" -- "$1"
}

# The machine is shared: each figure is the median of three runs.
median3() {  # command... -> the line whose first field is the median
  { "$@"; "$@"; "$@"; } | sort -n | sed -n 2p
}

echo
echo "== Batch job: menu choice 2, $words words, lexicon of 5088 entries (medians of 3 runs)"
read -r wall rss < <(median3 job "$build/dralvex" "$work/big.txt" /dev/null)
read -r _ _ < <(job "$build/dralvex" "$work/big.txt" "$work/console.out")
cp "$work/job/results.txt" "$work/results.txt"
read -r replay records < <(median3 "$build/bench/batch_job" replay "$work/console.out" "$work/results.txt" "$work")
read -r plain_wall _ < <(median3 job "$build/bench/dralvex_plain" "$work/part.txt" /dev/null)

awk -v w="$words" -v t="$wall" -v r="$rss" -v lim="$replay" -v rec="$records" \
    -v pw="$part_words" -v pt="$plain_wall" 'BEGIN {
  printf "  indexed walk:  %8.2f s  %10.0f words/s\n", t, w / t
  printf "  plain walk:    %8.2f s  %10.0f words/s  (over the first %d words)\n", pt, pw / pt, pw
  printf "  writing the output only (%d log records, one write each): %.2f s\n", rec, lim
  printf "  speed-up over the plain walk:        %6.1f\n", (w / t) / (pw / pt)
  printf "  job time / output-writing time:      %6.2f\n", t / lim
  printf "  peak memory (maximum resident set):  %6.1f MiB\n", r / 1024
}'

# The filter modes on the same text and lexicon (-l the full lexicon file),
# standard output to /dev/null.
filter() {  # option... text -> "wall rss"
  "$build/bench/batch_job" time "$work" /dev/null /dev/null -- "${program:-$build/dralvex}" -l "$build/data/full.lex" "$@"
}
read -r a_wall _ < <(median3 filter -a "$work/big.txt")
read -r j_wall _ < <(median3 filter -j "$work/big.txt")
read -r tsv_wall _ < <(median3 filter -f tsv "$work/big.txt")
read -r conllu_wall _ < <(median3 filter -f conllu "$work/big.txt")
# Peak memory on 100 MiB of the same text: it must not grow with the input.
for _ in $(seq $(( 100 * 1048576 / $(wc -c < "$work/big.txt") + 1 ))); do cat "$work/big.txt"; done > "$work/huge.txt"
truncate -s $(( 100 * 1048576 )) "$work/huge.txt"
read -r a_huge a_rss < <(filter -a "$work/huge.txt")
read -r j_huge j_rss < <(filter -j "$work/huge.txt")
read -r tsv_huge tsv_rss < <(filter -f tsv "$work/huge.txt")
read -r conllu_huge conllu_rss < <(filter -f conllu "$work/huge.txt")
awk -v w="$words" -v t="$wall" -v at="$a_wall" -v jt="$j_wall" -v ah="$a_huge" -v ar="$a_rss" \
    -v jh="$j_huge" -v jr="$j_rss" -v tt="$tsv_wall" -v ct="$conllu_wall" -v th="$tsv_huge" -v tr="$tsv_rss" \
    -v ch="$conllu_huge" -v cr="$conllu_rss" 'BEGIN {
  printf "  -a (result records):  %6.2f s  %10.0f words/s  %5.2f times the batch job\n", at, w / at, t / at
  printf "  -j (JSON Lines):      %6.2f s  %10.0f words/s  %5.2f times the batch job\n", jt, w / jt, t / jt
  printf "  -f tsv:               %6.2f s  %10.0f words/s  %5.2f times the words/s of -j\n", tt, w / tt, jt / tt
  printf "  -f conllu:            %6.2f s  %10.0f words/s  %5.2f times the words/s of -j\n", ct, w / ct, jt / ct
  printf "  on 100 MiB of text:   -a %.1f s, peak %.1f MiB;  -j %.1f s, peak %.1f MiB\n", ah, ar / 1024, jh, jr / 1024
  printf "                        -f tsv %.1f s, peak %.1f MiB;  -f conllu %.1f s, peak %.1f MiB\n", th, tr / 1024, ch, cr / 1024
}'

# -j of another build of the program, in turn with ours: the medians of
# five pairs, and their ratio.
if [ -n "${BASELINE:-}" ]; then
  pairs=$(for _ in 1 2 3 4 5; do
    read -r ours _ < <(filter -j "$work/big.txt")
    read -r theirs _ < <(program="$BASELINE" filter -j "$work/big.txt")
    echo "$ours $theirs"
  done)
  median() { sort -n | sed -n 3p; }
  ours=$(awk '{ print $1 }' <<< "$pairs" | median)
  theirs=$(awk '{ print $2 }' <<< "$pairs" | median)
  ratio=$(awk '{ print $1 / $2 }' <<< "$pairs" | median)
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
    printf "  indexed walk on ../shared/data/corpus.txt repeated (%d words): %.2f s  %.0f words/s\n", w, t, w / t
  }'
fi
