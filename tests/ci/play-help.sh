#!/usr/bin/env bash
# ./play --help answers at once, before anything is installed or built: from the game where it has been built, and in
# its own words where it has not. Exits 1 when it installs, builds or says nothing.
set -uo pipefail
source="$(cd "$(dirname "$0")/../.." && pwd)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/checkout/scripts" "$work/bin"
cp "$source/play" "$work/checkout/"
cp "$source/scripts/common.sh" "$source/scripts/packages.txt" "$work/checkout/scripts/"
# Whatever installs or builds notes that it was called.
for program in apt-get dpkg-query cmake sudo; do
  printf '#!/usr/bin/env bash\necho %s >>"%s/called"\n' "$program" "$work" >"$work/bin/$program"
  chmod +x "$work/bin/$program"
done
export PATH=$work/bin:$PATH

failed=0
expect() {
  local case=$1 wanted=$2 said=$3
  if [[ -s $work/called ]]; then
    echo "$case: called $(tr '\n' ' ' <"$work/called")before answering" >&2
    failed=1
  fi
  if [[ $said != *"$wanted"* ]]; then
    echo "$case: said \"$said\", where \"$wanted\" was expected" >&2
    failed=1
  fi
  rm -f "$work/called"
}

for asked in --help -h "--size 800x600 --help"; do
  # shellcheck disable=SC2086 # The options are meant to be split.
  expect "$asked, not built" "./play --help lists the game's options" "$("$work/checkout/play" $asked 2>&1)"
done

mkdir -p "$work/checkout/build/release"
printf '#!/usr/bin/env bash\necho "the game, asked $*"\n' >"$work/checkout/build/release/fernhollow"
chmod +x "$work/checkout/build/release/fernhollow"
expect "--help, built" "the game, asked --help" "$("$work/checkout/play" --help 2>&1)"

exit "$failed"
