#!/usr/bin/env bash
# Runs clang-tidy over the game, the engine and the tools. Needs a finished build; arguments narrow it by path.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
install_packages clang-tidy

# clang cannot read g++'s precompiled header, and does not know all of its warnings.
mkdir -p build/tidy
sed -E 's/ -fpch-preprocess| -Winvalid-pch| -include [^ ]+| -W[a-z-]+//g' build/compile_commands.json >build/tidy/compile_commands.json
run-clang-tidy -quiet -p build/tidy -j "${JOBS:-$(nproc)}" "${@:-/(src|tools)/}"
