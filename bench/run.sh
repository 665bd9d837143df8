#!/usr/bin/env bash
# Builds the benchmarks and prints, in one run: the in-process cost of a
# word by lexicon size and walk, and the batch job (menu choice 2 over about
# a million words, with a full lexicon) beside the time of merely writing
# its output, and its peak memory.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
data="$top/../shared/data"
build="${BUILD:-$top/build-bench}"
plain_words="${PLAIN_WORDS:-100000}"

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDRALVEX_BENCH=ON -DDRALVEX_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

echo "== In-process cost of a word"
"$build/bench/walk_bench" --benchmark_counters_tabular=true

work=$(mktemp -d "${TMPDIR:-/tmp}/dralvex-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
# A text of about a million words: the corpus over and over.
corpus_words=$(wc -w < "$data/corpus.txt")
repeats=$(( (1000000 + corpus_words - 1) / corpus_words ))
for _ in $(seq "$repeats"); do cat "$data/corpus.txt"; done > "$work/big.txt"
words=$(wc -w < "$work/big.txt")
head -c "$(( $(wc -c < "$work/big.txt") * plain_words / words ))" "$work/big.txt" > "$work/part.txt"
printf '\n' >> "$work/part.txt"
part_words=$(wc -w < "$work/part.txt")

# One batch job: a fresh folder with zev-5000.lex as zev.lex, the text
# analysed through menu choice 2, results appended to results.txt.
job() {  # program text output -> "wall rss"
  local dir="$work/job"
  rm -rf "$dir" && mkdir "$dir"
  cp "$data/zev-5000.lex" "$dir/zev.lex"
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
