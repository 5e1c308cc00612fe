#!/usr/bin/env bash
# Builds wisplet.exe and its installer a second time, from the same source in
# another folder, and checks that each is the same as the first, byte for
# byte: no time stamp, build folder or other trace of the build in the
# program, and no file time in the installer.
# Usage: rebuild_is_identical.sh SOURCE_DIR FOLDER BUILD_TYPE WISPLET_EXE SETUP_EXE
set -euo pipefail
source_dir="$1"
again="$2"
build_type="$3"
first="$4"
first_setup="$5"
rm -rf "$again"
trap 'rm -rf "$again"' EXIT
cmake -S "$source_dir" -B "$again" -G Ninja \
  --toolchain "$source_dir/cmake/toolchains/i686-w64-mingw32.cmake" \
  -DCMAKE_BUILD_TYPE="$build_type" -DWISPLET_BUILD_TESTS=OFF -DWISPLET_WARNINGS_AS_ERRORS=ON \
  >"$again.log" 2>&1 || { cat "$again.log" >&2; exit 1; }
nice cmake --build "$again" --target wisplet wisplet_installer -j2 >>"$again.log" 2>&1 ||
  { cat "$again.log" >&2; exit 1; }
rm -f "$again.log"
if ! cmp "$first" "$again/wisplet.exe"; then
  echo "FAIL: the rebuild differs from $first" >&2
  exit 1
fi
if ! cmp "$first_setup" "$again/$(basename "$first_setup")"; then
  echo "FAIL: the rebuilt installer differs from $first_setup" >&2
  exit 1
fi
echo "PASS: $(stat -c %s "$first") and $(stat -c %s "$first_setup") bytes, the same both times"
