#!/usr/bin/env bash
# Installs the Debian packages a task needs, once. As root it runs apt-get;
# otherwise it prints the exact install line and stops, so nothing is half set
# up. The lists are scripts/packages/*.txt, one package a line. For the tests
# it also makes the locales they run under (tests/locales.txt), once.
# Usage: scripts/debian-packages.sh TASK, where TASK is one of
#   run      building the program (scripts/run.sh)
#   demo     showing it without a desktop (scripts/run.sh with no display)
#   package  building it with its tests (the ci preset) and making the Debian package
#   test     every test (scripts/test.sh)
#   bench    the benchmarks, besides the tests (scripts/bench.sh)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

case "${1:-test}" in
  run) lists=(build qt) ;;
  demo) lists=(demo) ;;
  package) lists=(build qt packaging) ;;
  test) lists=(build qt fonts win32 e2e packaging package_checks locales sanitizers) ;;
  bench) lists=(bench) ;;
  *) echo "usage: $0 run|demo|package|test|bench" >&2; exit 2 ;;
esac

wanted=()
for list in "${lists[@]}"; do
  file="$here/packages/$list.txt"
  [ -f "$file" ] || continue
  while read -r package _; do
    [[ -z "$package" || "$package" == \#* ]] && continue
    wanted+=("$package")
  done < "$file"
done

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Wisplet needs these Debian packages first; install them with:" >&2
    printf '  ' >&2
    if printf '%s\n' "${missing[@]}" | grep -q ':i386$'; then
      printf 'sudo dpkg --add-architecture i386 && ' >&2
    fi
    echo "sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  # 32-bit packages (the Windows build's test runner) need the i386 architecture.
  if printf '%s\n' "${missing[@]}" | grep -q ':i386$' &&
     ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ "${1:-test}" = test ] || exit 0
# The locales the tests run under, as "de_DE.UTF-8 UTF-8" lines of
# /etc/locale.gen; locale -a names them "de_DE.utf8".
absent=()
while read -r locale charset; do
  [[ -z "$locale" || "$locale" == \#* ]] && continue
  if ! locale -a | grep -qix "${locale%.*}.utf8"; then
    absent+=("$locale $charset")
  fi
done < "$here/../tests/locales.txt"
[ ${#absent[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Wisplet's tests need these locales; make them with:" >&2
  printf '  sudo sh -c "echo %s >> /etc/locale.gen" && sudo locale-gen\n' "${absent[@]}" >&2
  exit 1
fi
for entry in "${absent[@]}"; do
  # Uncommented if Debian's list has it, added otherwise; never twice.
  sed -i "s/^# *${entry}\$/${entry}/" /etc/locale.gen
  grep -qx "$entry" /etc/locale.gen || echo "$entry" >> /etc/locale.gen
done
locale-gen
