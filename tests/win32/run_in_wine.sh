#!/usr/bin/env bash
# Runs one Windows test program under Wine on a display of its own.
# Usage: run_in_wine.sh PREFIX PROGRAM [ARGUMENTS...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine_session.sh"
prefix="$1"
shift
start_session "$prefix" tray
wine_in_session "$@"
