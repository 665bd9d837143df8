#!/bin/sh
# Installs the build into a temporary prefix, then builds the program of
# docs/library.md against it, once by the page's own pkg-config commands
# (which find the library at run time through the rpath they write) and
# once with find_package(dralvex), and checks that each prints the output
# the page shows. Both builds have a folder of headers named as the
# library's layers (analysis/analyzer.h, ...) first on the include path,
# which the installed headers must not reach. Given the interpreter the
# Python module was built for, imports the installed module too.
#   library_install_test.sh BUILD_FOLDER SOURCE_FOLDER C++_COMPILER [FLAGS [PYTHON]]
set -eu
build=$1
source=$2
cxx=$3
flags=${4:-}
python=${5:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/dralvex-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null
page="$source/docs/library.md"
# The first C++ block, the first shell block (the pkg-config build), the
# word of the "$ ./gloss" line and the first text block.
block() { awk -v kind="$1" '$0 == "```" kind { inside = 1; next } /^```$/ { if (inside) exit } inside' "$page"; }
block cpp > "$work/gloss.cpp"
block sh > "$work/build.sh"
word=$(sed -n 's/^\$ \.\/gloss //p' "$page")
block text > "$work/expected"
[ -s "$work/gloss.cpp" ] && [ -s "$work/build.sh" ] && [ -n "$word" ] && [ -s "$work/expected" ] ||
  { echo "no program in $page"; exit 1; }
grep -q '^prefix=' "$work/build.sh" || { echo "the pkg-config build of $page sets no prefix"; exit 1; }

# Headers of a user's project named as the library's own: any that the
# installed headers reached would stop the build.
for header in analysis/analyzer.h analysis/lexicon_walk.h analysis/reading_sink.h analysis/klingon_letters.h \
  lexicon/lexicon.h lexicon/lexicon_entry.h lexicon/builtin_vocabulary.h lexicon/load_result.h text/word_splitter.h; do
  mkdir -p "$work/shadow/$(dirname "$header")"
  echo "#error the installed headers reached a header of the user: $header" > "$work/shadow/$header"
done

check() {  # how program
  if ! "$2" "$word" > "$work/got"; then echo "$1: the program failed"; exit 1; fi
  if ! cmp -s "$work/got" "$work/expected"; then
    echo "$1: the output differs from $page:"
    diff "$work/expected" "$work/got" || true
    exit 1
  fi
  echo "$1: built and ran"
}

[ -n "$(find "$prefix" -name dralvex.pc)" ] || { echo "no dralvex.pc installed"; exit 1; }
command -v pkg-config >/dev/null || { echo "pkg-config is missing: .ci/install-packages test installs it"; exit 1; }
# The page's commands with the prefix of this install and this build's
# compiler and flags, run without LD_LIBRARY_PATH.
(
  cd "$work"
  unset LD_LIBRARY_PATH
  compiler="$cxx $flags -I$work/shadow"
  sed -e "s|^prefix=.*|prefix='$prefix'|" -e 's|^c++ |$compiler |' build.sh > build-here.sh
  . ./build-here.sh
) || { echo "pkg-config: the build of $page failed"; exit 1; }
env -u LD_LIBRARY_PATH sh -c 'exec "$0" "$@"' "$work/gloss" "$word" > /dev/null ||
  { echo "pkg-config: the program does not run without LD_LIBRARY_PATH"; exit 1; }
check pkg-config "$work/gloss"

mkdir "$work/cmake"
cat > "$work/cmake/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(gloss CXX)
find_package(dralvex REQUIRED)
add_executable(gloss ../gloss.cpp)
target_link_libraries(gloss PRIVATE dralvex::dralvex)
CMAKE
cmake -S "$work/cmake" -B "$work/cmake/build" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_CXX_FLAGS="$flags -I$work/shadow" >/dev/null
cmake --build "$work/cmake/build" >/dev/null
check find_package "$work/cmake/build/gloss"

[ -n "$python" ] || exit 0
module=$(find "$prefix" -name 'dralvex*.so' -path '*-packages/*')
[ -n "$module" ] || { echo "no Python module installed in a package folder of the prefix"; exit 1; }
PYTHONPATH=$(dirname "$module") "$python" -c "
import dralvex
assert dralvex.__file__.startswith('$prefix'), dralvex.__file__
assert [r.segments for r in dralvex.Analyzer().analyze(\"QaHwI'\")] == [\"QaH-wI'\", \"QaH-wI'\"]
# The dictionary data installed beside the lexicon is found from the module.
assert dralvex.Analyzer(lang='de').analyze('Sop')[0].gloss == 'essen'
print('python: imported from', dralvex.__file__[len('$prefix'):])
"
stubs=$(dirname "$module")/dralvex.pyi
[ -f "$stubs" ] || { echo "no type stubs beside the Python module"; exit 1; }
"$python" -c "
import ast, sys
ast.parse(open(sys.argv[1]).read())
print('python: type stubs beside the module')
" "$stubs"
