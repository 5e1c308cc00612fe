#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and runs every test:
# installs the Debian packages, configures with warnings as errors, builds, and
# runs all tests through CTest. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/debian-packages.sh test
cmake --workflow --preset ci --fresh
cmake --workflow --preset win32 --fresh
