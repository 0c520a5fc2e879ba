#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
top=$(dirname "$(realpath "$0")")
(
  cd "$top"
  source scripts/common.sh
  install_packages $(<scripts/packages.txt)
  build default build varnholt assets
)
exec "$top/build/varnholt" "$@"
