#!/usr/bin/env bash
# Installs the Debian packages a task needs, once. As root it runs apt-get;
# otherwise it prints the exact install line and stops, so nothing is half set up.
# Usage: scripts/debian-packages.sh build|test|run
set -euo pipefail

build=(g++ cmake ninja-build pkg-config git libgtest-dev)
case "${1:-build}" in
  build) wanted=("${build[@]}") ;;
  test) wanted=("${build[@]}") ;;
  run) wanted=("${build[@]}") ;;
  *) echo "usage: $0 build|test|run" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Wisplet needs these Debian packages first; install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
