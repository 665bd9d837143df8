#!/usr/bin/env bash
# Runs each fuzz target for the given seconds (default 300), starting from
# its seed corpus and the kept regression inputs. New inputs go to a
# scratch corpus under the build folder; a crash leaves its input there too.
# DRALVEX_WERROR=ON (make fuzz WERROR=ON) makes warnings errors.
set -euo pipefail
seconds="${1:-300}"
top=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD:-$top/build-fuzz}"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g"

cmake -S "$top" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" -DDRALVEX_FUZZ=ON -DDRALVEX_TESTS=OFF -DDRALVEX_PYTHON=OFF \
  -DDRALVEX_WERROR="${DRALVEX_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

status=0
for target in analyzer lexicon_file menu_session json_lines render_formats; do
  corpus="$build/corpus-$target"
  mkdir -p "$corpus" "$build/crashes-$target"
  echo "== $target: $seconds s"
  if ! "$build/fuzz/${target}_fuzz" "$corpus" "$top/fuzz/seeds/$target" "$top/fuzz/regressions/$target" \
      -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=8192 \
      -artifact_prefix="$build/crashes-$target/" -print_final_stats=1 2>"$build/$target.log"; then
    status=1
    tail -n 60 "$build/$target.log"
  fi
  grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)|Done [0-9]+ runs' \
    "$build/$target.log" || true
done
exit $status
