#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs the tests, then again under the
# sanitizers. --quick leaves the sanitizers out.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
install_packages $(<scripts/packages.txt) clang-format xvfb xauth xdotool

scripts/format.sh --check
scripts/layers.sh
build default build
ctest --preset default -j "$(nproc)"

if [[ ${1:-} != --quick ]]; then
  build sanitize build/sanitize
  ctest --preset sanitize -j "$(nproc)"
fi
