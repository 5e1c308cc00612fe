#!/usr/bin/env bash
# Builds wisplet.exe a second time, from the same source in another folder,
# and checks that the two files are the same, byte for byte: no time stamp,
# build folder or other trace of the build in the program.
# Usage: rebuild_is_identical.sh SOURCE_DIR FOLDER BUILD_TYPE WISPLET_EXE
set -euo pipefail
source_dir="$1"
again="$2"
build_type="$3"
first="$4"
rm -rf "$again"
trap 'rm -rf "$again"' EXIT
cmake -S "$source_dir" -B "$again" -G Ninja \
  --toolchain "$source_dir/cmake/toolchains/i686-w64-mingw32.cmake" \
  -DCMAKE_BUILD_TYPE="$build_type" -DWISPLET_BUILD_TESTS=OFF -DWISPLET_WARNINGS_AS_ERRORS=ON \
  >"$again.log" 2>&1 || { cat "$again.log" >&2; exit 1; }
nice cmake --build "$again" --target wisplet -j2 >>"$again.log" 2>&1 ||
  { cat "$again.log" >&2; exit 1; }
rm -f "$again.log"
if ! cmp "$first" "$again/wisplet.exe"; then
  echo "FAIL: the rebuild differs from $first" >&2
  exit 1
fi
echo "PASS: $(stat -c %s "$first") bytes, the same both times"
