#!/usr/bin/env bash
# Runs clang-tidy over the game, the engine, the tools and the tests; it needs the default preset configured, not
# built. Each argument narrows it to the sources whose path matches that extended regular expression, such as
# `scripts/tidy.sh src/game/hud tests/game/hud` or `scripts/tidy.sh $(git diff --name-only main)`; a header stands for
# the sources beside it. A folder whose files are compiled as one is checked whole. JOBS sets how many run at once.
#
# clang-tidy 14 cannot compile libstdc++ 12's views::reverse, ranges::max of a braced list, nor the ranges algorithms
# that return a subrange (rotate, partition, remove...), nor a lambda that captures a structured binding, and it
# crashes on a lambda given as the default of a generic lambda's parameter: the code does those the older way.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
install_packages clang-tidy
[[ -f build/compile_commands.json ]] || cmake --preset default >/dev/null

# clang cannot read g++'s precompiled header, and does not know all of its warnings.
mkdir -p build/tidy
sed -E 's/ -fpch-preprocess| -Winvalid-pch| -include [^ ]+| -W[a-z-]+//g' build/compile_commands.json >build/tidy/compile_commands.json

# Prints each file that is compiled, then on the same line the sources that it includes, if it is a joined folder.
units() {
  local unit tree
  sed -nE 's/^ *"file": "(.*)",?$/\1/p' build/tidy/compile_commands.json | grep -v /cmake_pch | sort -u |
    while read -r unit; do
      unit=${unit#"$PWD/"}
      if [[ $unit == build/*/joined/* ]]; then
        tree=${unit#build/} && tree=${tree%%/joined/*}
        echo "$unit $(sed -nE "s|^#include \"(.*)\"$|$tree/\1|p" "$unit" | tr '\n' ' ')"
      else
        echo "$unit $unit"
      fi
    done
}

patterns=()
for pattern in "$@"; do
  if [[ $pattern == *.h ]]; then patterns+=("$(dirname "$pattern")/[^/]*$"); else patterns+=("$pattern"); fi
done
wanted=$(IFS='|' && echo "${patterns[*]}")
chosen=()
while read -r unit sources; do
  if (($# == 0)) || grep -qE "$wanted" <<<"${sources// /$'\n'}"; then chosen+=("^$PWD/${unit//./\\.}\$"); fi
done < <(units)
((${#chosen[@]})) || { echo "No source matches $*" >&2 && exit 1; }

# What is left of the output is the findings, and any file that clang-tidy could not read.
noise='/^clang-tidy(-[0-9]+)? /d; s/[0-9]+ warnings? generated\.$//; /^$/d'
[[ -t 1 ]] || noise="s/\x1b\[[0-9;]*m//g; $noise"
echo "clang-tidy: checking ${#chosen[@]} of the compiled files"
status=0
run-clang-tidy -quiet -p build/tidy -j "${JOBS:-$(nproc)}" "${chosen[@]}" 2>&1 | sed -E "$noise" || status=$?
verdict=clean
((status == 0)) || verdict='see the findings above'
echo "clang-tidy: $verdict, in $((SECONDS / 60)) min $((SECONDS % 60)) s"
exit "$status"
