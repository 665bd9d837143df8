#!/usr/bin/env bash
# Builds the benchmarks and prints, in one run: the in-process cost of a
# word by lexicon size and walk; then, on three texts the bench makes
# (bench/make_texts.py: a vocabulary of 8,000 distinct words used again and
# again, about that of a play; distinct made-up word forms; made-up words
# of random letters without a reading), the whole runs of every format and
# of the floor program, taking turns, each with its words per second, its
# ratio to -a and its peak memory, and, where valgrind is installed, the
# instructions per word of each format; the batch job (menu choice 2)
# beside the plain walk and the time of merely writing its output; the
# peak memory on 100 MiB of each text; generation. With BASELINE=PROGRAM,
# -j of that program too, alternating with ours. Where
# ../shared/data/corpus.txt is present, one more figure: the batch job on
# that text.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD:-$top/build-bench}"
plain_words="${PLAIN_WORDS:-100000}"
rounds="${ROUNDS:-5}"
text_words="${WORDS:-1000000}"
sample_words="${SAMPLE_WORDS:-5000}"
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
# The filter modes run installed, so that they read the dictionary's word
# classes beside the installed lexicon as a user's program does.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
installed="$work/prefix/bin/dralvex"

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
# `output` names; `program` names another build to run (else the installed
# one).
filter() {  # option... text -> "wall rss"
  "$build/bench/batch_job" time "$work" /dev/null "${output:-/dev/null}" -- "${program:-$installed}" -l "$lexicon" "$@"
}
floor() {  # table text -> "wall rss"
  "$build/bench/batch_job" time "$work" /dev/null /dev/null -- "$build/bench/floor" "$1" "$2"
}

# The machine is shared: a figure is the median of several runs.
median() {  # file of numbers -> the median
  sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
median3() {  # command... -> the line whose first field is the median
  { "$@"; "$@"; "$@"; } | sort -n | sed -n 2p
}
largest() {  # file of numbers -> the largest
  sort -n "$1" | tail -n 1
}

# The texts. Of the random letters only the words without a reading stay.
python3 "$top/bench/make_texts.py" "$work" "$text_words"
"$build/dralvex" -l "$lexicon" -a "$work/letters.txt" |
  sed -n 's/^ X: \(.*\): \*\*\* NOT FOUND \*\*\*$/\1/p' > "$work/none.txt"
rm "$work/letters.txt"
texts=(vocabulary distinct none)
declare -A titles=(
  [vocabulary]="8,000 distinct words, each again and again"
  [distinct]="distinct made-up word forms, each once"
  [none]="made-up words without a reading, nearly all distinct"
)
# Every format; records and json are -a and -j again.
formats=("-a" "-j" "-f tsv" "-f conllu" "-f gloss" "-f html" "-f apertium" "-f cg" "-f unknown")

for text in "${texts[@]}"; do
  file="$work/$text.txt"
  words=$(wc -w < "$file")
  # The floor's table is made beforehand; its output must be -a's, or its
  # time says nothing.
  "$build/bench/floor" --table "$lexicon" "$file" > "$work/$text.table"
  "$build/dralvex" -l "$lexicon" -a "$file" > "$work/a.out"
  "$build/bench/floor" "$work/$text.table" "$file" > "$work/floor.out"
  if ! cmp -s "$work/a.out" "$work/floor.out"; then
    echo "bench: the floor program's output on $text.txt differs from -a's" >&2
    exit 1
  fi
  rm "$work/a.out" "$work/floor.out"
  # The runs take turns, round after round, so a change in the machine's
  # speed reaches them all alike.
  for i in "${!formats[@]}"; do : > "$work/t.$i"; : > "$work/rss.$i"; done
  : > "$work/floor.t"; : > "$work/floor.rss"
  for _ in $(seq "$rounds"); do
    read -r t rss < <(floor "$work/$text.table" "$file"); echo "$t" >> "$work/floor.t"; echo "$rss" >> "$work/floor.rss"
    for i in "${!formats[@]}"; do
      # shellcheck disable=SC2086
      read -r t rss < <(filter ${formats[$i]} "$file"); echo "$t" >> "$work/t.$i"; echo "$rss" >> "$work/rss.$i"
    done
  done
  a_wall=$(median "$work/t.0")
  echo
  echo "== $text: $words words, ${titles[$text]}; lexicon of 5088 entries, output to /dev/null (medians of $rounds rounds, taking turns)"
  for i in "${!formats[@]}"; do
    awk -v name="${formats[$i]}" -v w="$words" -v t="$(median "$work/t.$i")" -v a="$a_wall" -v r="$(largest "$work/rss.$i")" 'BEGIN {
      printf "  %-10s %7.3f s  %10.0f words/s  %6.2f times the time of -a   peak %5.1f MiB\n", name, t, w / t, t / a, r / 1024
    }'
  done
  # The field's streams beside -j (formats 1, 6 and 7).
  awk -v j="$(median "$work/t.1")" -v ap="$(median "$work/t.6")" -v cg="$(median "$work/t.7")" 'BEGIN {
    printf "  -f apertium at %.2f times the words/s of -j, -f cg at %.2f\n", j / ap, j / cg
  }'
  awk -v w="$words" -v f="$(median "$work/floor.t")" -v a="$a_wall" -v r="$(largest "$work/floor.rss")" 'BEGIN {
    printf "  %-10s %7.3f s  %10.0f words/s  -a takes %.2f times its time   peak %5.1f MiB\n", "floor", f, w / f, a / f, r / 1024
  }'
done

# Instructions per word: a sample of each text against an empty one, so
# start-up is left out.
if command -v valgrind > /dev/null; then
  instructions() {  # option... text -> instructions
    # shellcheck disable=SC2068
    valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file=/dev/null "$build/dralvex" -l "$lexicon" $@ 2>&1 > /dev/null |
      sed -n 's/.*I *refs: *\([0-9,]*\).*/\1/p' | tr -d ,
  }
  : > "$work/empty.txt"
  echo
  echo "== Instructions per word (valgrind; the first $sample_words words of each text, less an empty text)"
  printf "  %-10s" ""
  for text in "${texts[@]}"; do printf " %12s" "$text"; done
  echo
  for format in "${formats[@]}"; do
    # shellcheck disable=SC2086
    empty=$(instructions $format "$work/empty.txt")
    printf "  %-10s" "$format"
    for text in "${texts[@]}"; do
      awk -v n="$sample_words" '{ for (i = 1; i <= NF; i++) { print $i; if (++c == n) exit } }' "$work/$text.txt" > "$work/sample.txt"
      # shellcheck disable=SC2086
      printf " %12.0f" "$(( ($(instructions $format "$work/sample.txt") - empty) / sample_words ))"
    done
    echo
  done
fi

# The batch job: menu choice 2 on the vocabulary, beside the plain walk and
# the writing of its output.
head -c "$(( $(wc -c < "$work/vocabulary.txt") * plain_words / text_words ))" "$work/vocabulary.txt" > "$work/part.txt"
printf '\n' >> "$work/part.txt"
part_words=$(wc -w < "$work/part.txt")
words=$(wc -w < "$work/vocabulary.txt")
read -r wall rss < <(median3 job "$build/dralvex" "$work/vocabulary.txt" /dev/null)
read -r a_wall _ < <(median3 filter -a "$work/vocabulary.txt")
read -r _ _ < <(job "$build/dralvex" "$work/vocabulary.txt" "$work/console.out")
cp "$work/job/results.txt" "$work/results.txt"
read -r replay records < <(median3 "$build/bench/batch_job" replay "$work/console.out" "$work/results.txt" "$work")
read -r plain_wall _ < <(median3 job "$build/bench/dralvex_plain" "$work/part.txt" /dev/null)
echo
echo "== Batch job: menu choice 2 on the vocabulary beside the plain walk and the writing of its output (medians of 3 runs)"
awk -v w="$words" -v t="$wall" -v a="$a_wall" -v r="$rss" -v lim="$replay" -v rec="$records" -v pw="$part_words" -v pt="$plain_wall" 'BEGIN {
  printf "  menu choice 2: %8.3f s  %10.0f words/s  %.2f times the time of -a, peak %.1f MiB\n", t, w / t, t / a, r / 1024
  printf "  plain walk:    %8.2f s  %10.0f words/s  (over the first %d words)\n", pt, pw / pt, pw
  printf "  writing the output only (%d log records, in blocks of whole records): %.3f s\n", rec, lim
  printf "  speed-up over the plain walk:        %6.1f\n", (w / t) / (pw / pt)
  printf "  job time / output-writing time:      %6.2f\n", t / lim
}'

# Peak memory on 100 MiB of each kind of text, in every mode, against the
# bound of 48 MB: texts made for it by bench/make_texts.py (HUGE_WORDS
# words each, cut to HUGE_BYTES), so the distinct forms and the words
# without a reading are distinct all through, and data/text.txt repeated,
# running text whose sentences CoNLL-U and the page keep. The runs are
# apart processes, so they run side by side (HUGE_JOBS at a time); the
# batch job writes its results into a folder of its own.
huge_words="${HUGE_WORDS:-12500000}"
huge_bytes="${HUGE_BYTES:-104857600}"
peak_bound_kb=$(( 48000000 / 1024 ))
mkdir "$work/huge"
python3 "$top/bench/make_texts.py" "$work/huge" "$huge_words"
"$build/dralvex" -l "$lexicon" -a "$work/huge/letters.txt" |
  sed -n 's/^ X: \(.*\): \*\*\* NOT FOUND \*\*\*$/\1/p' > "$work/huge/none.txt"
rm "$work/huge/letters.txt"
for _ in $(seq $(( huge_bytes / $(wc -c < "$top/data/text.txt") + 1 ))); do cat "$top/data/text.txt"; done > "$work/huge/running.txt"
huge_texts=(vocabulary distinct none running)
for text in "${huge_texts[@]}"; do truncate -s "$huge_bytes" "$work/huge/$text.txt"; done
huge_modes=("-a" "--pIqaD -a" "--color=always -a" "-j" "--suggest=never -j" "--lang de -j" "-f tsv" "-f conllu"
            "-f gloss" "-f html" "--pIqaD -f html" "--suggest=never -f html" "-f apertium" "-f cg" "-f unknown" "-g"
            "menu 2")
huge_run() {  # text mode-number -> its "wall rss" into a file of its own
  local mode=${huge_modes[$2]}
  if [ "$mode" = "menu 2" ]; then
    local dir="$work/huge/job.$1"
    mkdir "$dir"
    printf '2\n%s\nresults.txt\n\n\n' "$work/huge/$1.txt" > "$dir.input"
    "$build/bench/batch_job" time "$dir" "$dir.input" /dev/null -- "$installed" -l "$lexicon" > "$work/huge/peak.$1.$2" ||
      echo "- -" > "$work/huge/peak.$1.$2"
    rm -rf "$dir" "$dir.input"
  else
    # shellcheck disable=SC2086
    filter $mode "$work/huge/$1.txt" > "$work/huge/peak.$1.$2" || echo "- -" > "$work/huge/peak.$1.$2"
  fi
}
for text in "${huge_texts[@]}"; do
  for i in "${!huge_modes[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "${HUGE_JOBS:-8}" ]; do wait -n; done
    huge_run "$text" "$i" &
  done
done
wait
echo
echo "== Peak memory on $(( huge_bytes / 1048576 )) MiB of each text, every mode (MB of 1,000,000 bytes; bound 48 MB)"
printf "  %-24s" ""
for text in "${huge_texts[@]}"; do printf " %19s" "$text"; done
echo
over=()
for i in "${!huge_modes[@]}"; do
  printf "  %-24s" "${huge_modes[$i]}"
  for text in "${huge_texts[@]}"; do
    read -r t rss < "$work/huge/peak.$text.$i"
    if [ "$rss" = - ]; then
      printf " %19s" "failed"
      over+=("${huge_modes[$i]} on $text (failed)")
      continue
    fi
    printf " %7.1f MB %5.0f s" "$(awk -v r="$rss" 'BEGIN { print r * 1024 / 1e6 }')" "$t"
    [ "$rss" -lt "$peak_bound_kb" ] || over+=("${huge_modes[$i]} on $text")
  done
  echo
done
rm -rf "$work/huge"
if [ "${#over[@]}" -eq 0 ]; then
  echo "  every peak below 48 MB"
else
  echo "  OVER 48 MB: ${over[*]}"
fi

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
    read -r ours _ < <(filter -j "$work/vocabulary.txt")
    read -r theirs _ < <(program="$BASELINE" filter -j "$work/vocabulary.txt")
    echo "$ours $theirs"
  done)
  middle() { sort -n | sed -n 3p; }
  ours=$(awk '{ print $1 }' <<< "$pairs" | middle)
  theirs=$(awk '{ print $2 }' <<< "$pairs" | middle)
  ratio=$(awk '{ print $1 / $2 }' <<< "$pairs" | middle)
  awk -v w="$(wc -w < "$work/vocabulary.txt")" -v o="$ours" -v b="$theirs" -v r="$ratio" 'BEGIN {
    printf "  -j of BASELINE:       %6.2f s  %10.0f words/s;  ours %.2f s: %.2f times its time (median of 5 pairs)\n",
      b, w / b, o, r
  }'
fi

if [ -f "$corpus" ]; then
  corpus_words=$(wc -w < "$corpus")
  for _ in $(seq $(( (1000000 + corpus_words - 1) / corpus_words ))); do cat "$corpus"; done > "$work/corpus.txt"
  corpus_words=$(wc -w < "$work/corpus.txt")
  read -r corpus_wall _ < <(median3 job "$build/dralvex" "$work/corpus.txt" /dev/null)
  awk -v w="$corpus_words" -v t="$corpus_wall" 'BEGIN {
    printf "  batch job on ../shared/data/corpus.txt repeated (%d words): %.3f s  %.0f words/s\n", w, t, w / t
  }'
fi

# A peak over the bound fails the bench, after all its figures.
[ "${#over[@]}" -eq 0 ]
