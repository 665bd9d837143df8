#!/bin/sh
# Installs the build into a temporary prefix, then builds the program of
# docs/library.md against it, once with pkg-config and once with
# find_package(dralvex), and checks that each prints the output the page
# shows. Given the interpreter the Python module was built for, imports the
# installed module too.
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
# The first C++ block, the word of the "$ ./gloss" line and the first text block.
awk '/^```cpp$/ { inside = 1; next } /^```$/ { if (inside) exit } inside' "$page" > "$work/gloss.cpp"
word=$(sed -n 's/^\$ \.\/gloss //p' "$page")
awk '/^```text$/ { inside = 1; next } /^```$/ { if (inside) exit } inside' "$page" > "$work/expected"
[ -s "$work/gloss.cpp" ] && [ -n "$word" ] && [ -s "$work/expected" ] || { echo "no program in $page"; exit 1; }

check() {  # how program
  if ! "$2" "$word" > "$work/got"; then echo "$1: the program failed"; exit 1; fi
  if ! cmp -s "$work/got" "$work/expected"; then
    echo "$1: the output differs from $page:"
    diff "$work/expected" "$work/got" || true
    exit 1
  fi
  echo "$1: built and ran"
}

pc=$(find "$prefix" -name dralvex.pc)
[ -n "$pc" ] || { echo "no dralvex.pc installed"; exit 1; }
libdir=$(dirname "$(dirname "$pc")")
command -v pkg-config >/dev/null || { echo "pkg-config is missing: .ci/install-packages test installs it"; exit 1; }
# shellcheck disable=SC2046,SC2086 # the flags are lists of words
"$cxx" -std=c++17 $flags "$work/gloss.cpp" $(PKG_CONFIG_PATH="$(dirname "$pc")" pkg-config --cflags --libs dralvex) \
  -o "$work/gloss-pc"
LD_LIBRARY_PATH="$libdir" check pkg-config "$work/gloss-pc"

mkdir "$work/cmake"
cat > "$work/cmake/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(gloss CXX)
find_package(dralvex REQUIRED)
add_executable(gloss ../gloss.cpp)
target_link_libraries(gloss PRIVATE dralvex::dralvex)
CMAKE
cmake -S "$work/cmake" -B "$work/cmake/build" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$work/cmake/build" >/dev/null
check find_package "$work/cmake/build/gloss"

[ -n "$python" ] || exit 0
module=$(find "$prefix" -name 'dralvex*.so' -path '*-packages/*')
[ -n "$module" ] || { echo "no Python module installed in a package folder of the prefix"; exit 1; }
PYTHONPATH=$(dirname "$module") "$python" -c "
import dralvex
assert dralvex.__file__.startswith('$prefix'), dralvex.__file__
assert [r.english for r in dralvex.Analyzer().analyze(\"QaHwI'\")] == ['my help', ' one/thing which is/does help, aid ']
print('python: imported from', dralvex.__file__[len('$prefix'):])
"
