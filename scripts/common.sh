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

# asks_for_help [ARGUMENT...]: whether the arguments ask for the options' help, as the game reads them.
asks_for_help() {
  local argument
  for argument; do
    [[ $argument == -- ]] && return 1
    [[ $argument == -h || $argument == --help ]] && return 0
  done
  return 1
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

# What the leak checker prints when its own tracer crashes at exit, after the test has run: a line from the tracer, then
# one from the checker. A program that the test started prints them too when the tracer crashes as it ends, and then
# exits with 1, whatever it would have exited with.
leak_tracer_crash='Tracer caught signal'
leak_checker_gave_up='LeakSanitizer has encountered a fatal error.'

# run_tests_again_after_tracer_crash PRESET [CTEST ARGUMENT...]: run_tests, and then once more each test that failed
# only because the leak checker's tracer crashed after it had passed, or that failed after the tracer crashed in a
# program that it started (twice, for a crash that comes again, and then a last time without the leak checker). Each
# test is judged on its own output, in the first run and then in its own tries. Any other failure, also of a test run
# again, fails the run.
run_tests_again_after_tracer_crash() {
  local preset=$1
  shift
  local temporary=$root/build/$preset/Testing/Temporary
  # The tracer's words come last, after whatever the test printed.
  local whole_output=(--test-output-size-failed 100000000 --test-output-truncation head)
  run_tests "$preset" "${whole_output[@]}" "$@" && return 0
  [[ -s $temporary/LastTestsFailed.log ]] || return 1

  local failed=() first_run log name try
  # Held apart from the input, which ctest hands on to every test that it runs again.
  mapfile -t failed < <(cut -d: -f2- "$temporary/LastTestsFailed.log")
  # Each try writes the log anew, with that test alone in it.
  first_run=$(cat "$temporary/LastTest.log")
  for name in "${failed[@]}"; do
    log=$first_run
    for try in 1 2; do
      if ! crashed_in_tracer "$name" <<<"$log"; then
        echo "$name failed, and not in the leak checker's tracer: the run fails" >&2
        return 1
      fi
      echo "$name passed, or a program that it started ended, and then the leak checker's tracer crashed: running it" \
        "again"
      run_tests "$preset" "${whole_output[@]}" --tests-regex "$(only_test "$name")" && continue 2
      log=$(cat "$temporary/LastTest.log")
    done
    if ! crashed_in_tracer "$name" <<<"$log"; then
      echo "$name failed, and not in the leak checker's tracer: the run fails" >&2
      return 1
    fi
    # The tracer crashes again and again for some tests on some machines, so their leaks cannot be checked there; the
    # test itself and the address and undefined behaviour checks still have to pass.
    echo "$name met the leak checker's tracer crashing three times: running it once more without checking for leaks"
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
      run_tests "$preset" "${whole_output[@]}" --tests-regex "$(only_test "$name")" && continue
    echo "$name failed without the leak checker too" >&2
    return 1
  done
}

# only_test NAME: the test regex that matches that name alone.
only_test() {
  echo "^$(sed 's/[][\\.^$*+?(){}|]/\\&/g' <<<"$1")\$"
}

# crashed_in_tracer TEST < ctest's LastTest.log: whether that test's output shows that it passed, and that only then the
# tracer crashed; or that the tracer crashed in a program that it started, which the test then told in its body, before
# the test's own result.
crashed_in_tracer() {
  awk -v test="$1" -v crash="$leak_tracer_crash" -v gaveUp="$leak_checker_gave_up" '
    sub(/^[0-9]+\/[0-9]+ Test: /, "") { inside = ($0 == test); passed = 0; failed = 0; crashed = 0; started = 0; next }
    !inside { next }
    /^\[  PASSED  \] [1-9]/ { passed = !failed }
    /^\[  FAILED  \] / { passed = 0; failed = 1 }
    index($0, crash) && passed { crashed = 1 }
    index($0, crash) && !passed && !failed { started = 1 }
    index($0, gaveUp) && (crashed || (started && !failed)) { found = 1 }
    /^"/ && / end time: / { inside = 0 }
    END { exit !found }'
}
