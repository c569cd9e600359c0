# Shared by ./play, ./check and CI: installing what is missing, and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

needed_packages() { grep -vE '^(#|$)' "$root/scripts/packages.txt"; }

missing_packages() {
  local installed
  installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  needed_packages | grep -vxF -f <(echo "$installed") || true
}

install_packages() {
  if ! command -v apt-get >/dev/null; then
    [[ -d $root/build ]] || echo "Fernhollow needs your system's versions of these Debian packages:" $(needed_packages) >&2
    return
  fi

  local missing
  missing=$(missing_packages)
  [[ -z $missing ]] || install_these $missing
}

# install_these PACKAGE...: as root, or through sudo for anyone else.
install_these() {
  local sudo=
  if [[ $EUID == 0 ]]; then
    echo "Installing:" "$@"
  else
    command -v sudo >/dev/null || cannot_install "$@"
    sudo=sudo
    echo "Installing through sudo, which may ask for your password:" "$@"
  fi
  $sudo apt-get update -qq || cannot_install "$@"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$@" || cannot_install "$@"
}

# cannot_install PACKAGE...: says what someone allowed to install must run, and stops.
cannot_install() {
  echo >&2
  echo "Fernhollow needs Debian packages that are not installed, and they could not be installed from here." >&2
  echo "Have root run this, then start $0 again:" >&2
  echo >&2
  echo "  apt-get update && apt-get install --no-install-recommends $*" >&2
  exit 1
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build "$root/build/$preset" ${1:+--target "$@"}
}

# run_tests PRESET [CTEST ARGUMENT...]
run_tests() {
  local preset=$1
  shift
  ctest --test-dir "$root/build/$preset" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure \
    --no-tests=error "$@"
}
