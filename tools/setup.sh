# Shared by ./play and ./check; sourced from the repository's root.

# install_packages play|check: installs whatever is missing of tools/packages.txt.
install_packages() {
  local last='$' wanted installed missing
  [ "$1" = play ] && last='/checks only/'
  wanted=$(sed -n "1,${last}p" tools/packages.txt | grep -v '^#' | xargs -n 1 | sort)

  if ! grep -qs '^ID=debian' /etc/os-release; then
    [ -e build/build.ninja ] ||
      echo "This is not Debian. Please install your system's equivalents of:" $wanted >&2
    return
  fi

  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
  missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
  [ -n "$missing" ] || return 0

  echo "Installing:" $missing
  local as_root=()
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET FOLDER [TARGET]: configures on first use, then brings the build up to date.
build() {
  [ -e "$2/build.ninja" ] || cmake --preset "$1"
  cmake --build --preset "$1" --target "${3:-all}"
}
