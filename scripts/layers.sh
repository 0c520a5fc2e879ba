#!/usr/bin/env bash
# Fails on an include that docs/architecture.md does not allow.
set -euo pipefail
cd "$(dirname "$0")/../src"
order=(engine/{core,input,platform,scene,framework,assets,physics,nav,anim,render,fx,audio,ui,app} game/foundation)
upper=(game/{combat,level,hud,menus,store})

# forbid FOLDER FILES OTHER...
forbid() {
  local others
  others=$(IFS='|' && echo "${*:3}")
  grep -rnE --include="$2" "#include \"($others)/" "$1" | grep -v "#include \"$1/" || true
}

faults=$(
  for i in "${!order[@]}"; do forbid "${order[i]}" '*' "${order[@]:i}" "${upper[@]}"; done
  for folder in "${upper[@]}"; do forbid "$folder" '*.h' "${upper[@]}"; done
  grep -rnE '#include <[^>]*(\.h|\.hpp)>' game | grep -vE '<(fmt|glm|nlohmann)/' || true
)
[[ -z $faults ]] || { printf 'Includes against the order of the folders:\n%s\n' "$faults" && exit 1; }
