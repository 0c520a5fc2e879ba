# Shared by play.sh and test.sh, which run it from the top of the checkout.

# Installs those of the Debian packages that are missing.
install_packages() {
  local missing=() package sudo=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Some Debian packages are missing, and there is no sudo to install them. As root, run:" >&2
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      echo "then run this again." >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "Installing${sudo:+ through sudo}: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
  [[ -f $2/build.ninja ]] || cmake --preset "$1"
  cmake --build --preset "$1" ${3:+--target "${@:3}"}
}
