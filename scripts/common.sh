# Shared by play.sh and test.sh, which run it from the top of the checkout.

# Installs those of the Debian packages that are missing.
install_packages() {
  local missing=() package sudo=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing${sudo:+ through sudo}: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
  [[ -f $2/build.ninja ]] || cmake --preset "$1"
  cmake --build --preset "$1" ${3:+--target "${@:3}"}
}
