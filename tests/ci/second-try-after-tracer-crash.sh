#!/usr/bin/env bash
# CI's second try after the leak checker's tracer crashed, run against a stand-in for ctest whose tests pass, fail or
# pass and then meet the tracer's crash, try by try, as each case says. Exits 1 when any case is judged wrongly.
set -uo pipefail
source "$(dirname "$0")/../../scripts/common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
export PATH=$work/bin:$PATH
# The cases say when the leak checker is off.
unset ASAN_OPTIONS

# Takes ctest's place. $plan holds a line for each test: its name, then what each try of it does (passes, fails,
# crashes: passes and then the tracer crashes, fails-and-crashes, or started-crashes: the tracer crashes in a program
# that the test started, which then fails), the last word for every try after. Without the leak checker, a test that
# crashes passes. Writes the two logs that ctest writes, and notes each try in $tries. Its
# tests read all of their input, as a test may: ctest hands its own input on to each.
cat >"$work/bin/ctest" <<'STAND_IN'
#!/usr/bin/env bash
set -euo pipefail
cat >/dev/null
dir= regex=
while (($#)); do
  case $1 in
  --test-dir) dir=$2 && shift ;;
  --tests-regex | -R) regex=$2 && shift ;;
  esac
  shift
done
temporary=$dir/Testing/Temporary
mkdir -p "$temporary"

declare -A outcomes
names=()
while read -r name words; do
  [[ -z $regex || $name =~ $regex ]] || continue
  names+=("$name")
  outcomes[$name]=$words
done <"$plan"

passed='[==========] 1 test from 1 test suite ran. (12 ms total)
[  PASSED  ] 1 test.'
failed='[==========] 1 test from 1 test suite ran. (12 ms total)
[  PASSED  ] 0 tests.
[  FAILED  ] 1 test, listed below:'
crash='Tracer caught signal 11: addr=0x0 pc=0x7f0000000000 sp=0x7f0000001000
==4242==LeakSanitizer has encountered a fatal error.
==4242==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1'

{
  echo "Start testing: Dec 30 12:00 UTC"
  echo "----------------------------------------------------------"
} >"$temporary/LastTest.log"
failures=()
count=${#names[@]}
for ((i = 1; i <= count; ++i)); do
  name=${names[i - 1]}
  read -ra words <<<"${outcomes[$name]}"
  try=$(($(grep -cxF "$name" "$tries" || true) + 1))
  echo "$name" >>"$tries"
  outcome=${words[try <= ${#words[@]} ? try - 1 : ${#words[@]} - 1]}
  [[ $outcome != *crashes || $outcome == fails-and-crashes || ${ASAN_OPTIONS:-} != *detect_leaks=0* ]] ||
    outcome=passes
  case $outcome in
  passes) output=$passed ;;
  fails) output="$failed
[  FAILED  ] $name" ;;
  crashes) output="$passed
$crash" ;;
  fails-and-crashes) output="$failed
[  FAILED  ] $name
$crash" ;;
  started-crashes) output="the program that the test started ended with 1:
$crash
[  FAILED  ] $name (12 ms)
$failed
[  FAILED  ] $name" ;;
  esac
  result=Passed
  [[ $outcome == passes ]] || result=Failed
  [[ $result == Passed ]] || failures+=("$i:$name")
  echo "$i/$count Test #$i: $name ... $result"
  cat >>"$temporary/LastTest.log" <<LOG
$i/$count Testing: $name
$i/$count Test: $name
Command: "/build/tests" "--gtest_filter=$name"
Directory: $dir
"$name" start time: Dec 30 12:00 UTC
Output:
----------------------------------------------------------
$output
<end of output>
Test time =   0.01 sec
----------------------------------------------------------
Test $result.
"$name" end time: Dec 30 12:00 UTC
"$name" time elapsed: 00:00:00
----------------------------------------------------------

LOG
done
echo "End testing: Dec 30 12:00 UTC" >>"$temporary/LastTest.log"
# As ctest does, the list of failed tests is left as it was when none failed.
((${#failures[@]})) || exit 0
printf '%s\n' "${failures[@]}" >"$temporary/LastTestsFailed.log"
exit 8
STAND_IN
chmod +x "$work/bin/ctest"

errors=0

# check EXPECTED WHAT TRIES PLAN-LINE...: runs the second try on a build of its own whose tests do what the plan says;
# EXPECTED is passes or fails, TRIES how often each test ran, in the order of the plan ("3 2 1").
check() {
  local expected=$1 what=$2 expected_tries=$3
  shift 3
  root=$work/$RANDOM$RANDOM
  export plan=$root/plan tries=$root/tries
  mkdir -p "$root/build/sanitize"
  printf '%s\n' "$@" >"$plan"
  : >"$tries"

  local judged=passes
  run_tests_again_after_tracer_crash sanitize >"$root/said" 2>&1 </dev/null || judged=fails
  local name ran=()
  while read -r name _; do ran+=("$(grep -cxF "$name" "$tries")"); done <"$plan"

  if [[ $judged != "$expected" ]]; then
    echo "FAILED: $what: the run $judged, where it should have $expected. It said:"
    sed 's/^/    /' "$root/said"
    errors=$((errors + 1))
  elif [[ $expected == passes && ${ran[*]} != "$expected_tries" ]]; then
    echo "FAILED: $what: the tests ran ${ran[*]} times, where they should have run $expected_tries times."
    errors=$((errors + 1))
  else
    echo "ok: $what"
  fi
}

check passes "two tests crashed after passing, and the first needed a second try" "3 2 1" \
  "Drawing.Atlas crashes crashes passes" "Drawing.Fonts crashes passes" "Saves.Copies passes"
check passes "a test crashed after passing in each of three tries, and passes without the leak checker" "4 1" \
  "Drawing.Atlas crashes" "Saves.Copies passes"
check passes "every test passed" "1 1" "Drawing.Atlas passes" "Saves.Copies passes"
check fails "a test crashed after passing, and another failed" - \
  "Drawing.Atlas crashes passes" "Saves.Copies fails"
# Each test is judged on its own output: the first one's crash says nothing of the second.
check fails "a test crashed after passing, and another failed that would have passed when run again" - \
  "Drawing.Atlas crashes passes" "Saves.Copies fails passes"
check fails "a test that failed was then met by the crash too" - "Drawing.Atlas fails-and-crashes"
check fails "a test that failed and was then met by the crash would have passed when run again" - \
  "Drawing.Atlas fails-and-crashes passes"
check fails "a test crashed after passing, and failed when it ran again" - "Drawing.Atlas crashes fails"
# Its second try failed, whatever a third would have done: each try is judged on what that try printed.
check fails "a test crashed after passing, failed when it ran again, and would have passed a third time" - \
  "Drawing.Atlas crashes fails passes"
check fails "the second of two crashed tests failed when it ran again, after the first needed a second try" - \
  "Drawing.Atlas crashes crashes passes" "Drawing.Fonts crashes fails"
check fails "a test crashed after passing three times, and failed without the leak checker" - \
  "Drawing.Atlas crashes crashes crashes fails"
# A program that the test starts exits with 1 when the tracer crashes as it ends, so the test fails: it runs again.
check passes "the tracer crashed in a program that a test started, and the test passed when run again" "2 1" \
  "Saves.Started started-crashes passes" "Saves.Copies passes"
check passes "the tracer crashed in a program that a test started, in each of three tries" "4" \
  "Saves.Started started-crashes"
check fails "the tracer crashed in a program that a test started, and the test failed when run again" - \
  "Saves.Started started-crashes fails"
check fails "the tracer crashed in a program that a test started, and another test failed" - \
  "Saves.Started started-crashes passes" "Saves.Copies fails"

((errors == 0))
