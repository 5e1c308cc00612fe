#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and runs every test:
# installs the Debian packages, configures with warnings as errors, builds, and
# runs all tests through CTest, then again with the sanitizers. Exits non-zero
# on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/debian-packages.sh test
cmake --workflow --preset ci --fresh
# The same tests (less the end-to-end groups) with AddressSanitizer and
# UndefinedBehaviorSanitizer, and each fuzzer for a few seconds.
cmake --workflow --preset asan --fresh
cmake --workflow --preset win32 --fresh
