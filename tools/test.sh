#!/usr/bin/env bash
# Builds Velmora and runs every test: the native build and its tests (GoogleTest through
# CTest), a Release build of the app, the native tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (with a shorter soak), the WebAssembly build, the web layer's
# node tests, the browser tests and a bounded fuzzing run of the expression evaluator.
# The output ends with one line per step (pass or FAIL, with its counts); the status is 0
# only when every step passed. Each step's output is also kept in build-logs/.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc 2>/dev/null || echo 4)
logs="$root/build-logs"
# Problems per exercise in the soak under the sanitizers (the plain soak runs 100000).
sanitizer_soak=10000

bash tools/install-deps.sh || { echo "== installing the dependencies FAILED"; exit 1; }
mkdir -p "$logs"

summary=()
all_passed=1
# record NAME STATUS [DETAIL]
record() {
  local word=pass
  if [ "$2" -ne 0 ]; then
    word=FAIL
    all_passed=0
  fi
  summary+=("$(printf '%-17s %s' "$1" "$word")${3:+  ($3)}")
}
# step NAME LOG COMMAND...: runs the command, its output shown and kept in LOG.
step() {
  local name=$1 log=$2
  shift 2
  echo "== $name"
  "$@" 2>&1 | tee "$log"
  local status=${PIPESTATUS[0]}
  [ "$status" -ne 0 ] && echo "== $name FAILED (status $status)"
  return "$status"
}
# CTest's count line: "N tests, M failed", and ", K skipped" where some were.
ctest_counts() {
  local counts skipped
  counts=$(sed -n 's/.*tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\).*/\2 tests, \1 failed/p' "$1" | tail -n 1)
  skipped=$(grep -c "(Skipped)$" "$1" 2>/dev/null)
  [ -n "$counts" ] && [ "${skipped:-0}" -gt 0 ] && counts="$counts, $skipped skipped"
  echo "$counts"
}
# node --test's counts, from its TAP ("# pass 3") or default reporter's ("ℹ pass 3") summary.
node_counts() {
  local tests pass fail skipped
  tests=$(sed -n 's/^[#ℹ] tests \([0-9]*\)$/\1/p' "$1" | tail -n 1)
  pass=$(sed -n 's/^[#ℹ] pass \([0-9]*\)$/\1/p' "$1" | tail -n 1)
  fail=$(sed -n 's/^[#ℹ] fail \([0-9]*\)$/\1/p' "$1" | tail -n 1)
  skipped=$(sed -n 's/^[#ℹ] skipped \([0-9]*\)$/\1/p' "$1" | tail -n 1)
  [ -n "$tests" ] || return 0
  local line="$tests tests, ${pass:-?} passed, ${fail:-?} failed"
  [ "${skipped:-0}" -gt 0 ] && line="$line, $skipped skipped"
  echo "$line"
}

native_build() {
  cmake -S . -B build-native -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
    cmake --build build-native -j"$jobs"
}
native_tests() { (cd build-native && ctest -j"$jobs" --output-on-failure); }
# The app in the Release type (-O3), where GCC warns differently; the tests run above.
release_build() {
  cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BENCH=OFF >/dev/null &&
    cmake --build build-release -j"$jobs" --target velmora-headless
}
sanitizer_tests() {
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON \
    -DVELMORA_BENCH=OFF >/dev/null &&
    cmake --build build-sanitize -j"$jobs" &&
    (cd build-sanitize &&
      VELMORA_SOAK_PROBLEMS=$sanitizer_soak UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        timeout 1200 ctest -j"$jobs" --timeout 600 --output-on-failure)
}

step "native build" "$logs/native-build.log" native_build
native_built=$?
record "native build" $native_built

if [ $native_built -eq 0 ]; then
  step "native tests" "$logs/native-tests.log" native_tests
  record "native tests" $? "$(ctest_counts "$logs/native-tests.log")"
else
  record "native tests" 1 "not run: the native build failed"
fi

step "release build" "$logs/release-build.log" release_build
record "release build" $?

step "sanitizer tests" "$logs/sanitizer-tests.log" sanitizer_tests
status=$?
counts=$(ctest_counts "$logs/sanitizer-tests.log")
record "sanitizer tests" $status "${counts:-not run}; soak $sanitizer_soak problems per exercise"

step "web build" "$logs/web-build.log" bash tools/web-build.sh
web_built=$?
record "web build" $web_built

if [ $native_built -eq 0 ]; then
  step "web node tests" "$logs/web-node-tests.log" \
    env VELMORA_HEADLESS="$root/build-native/platform/headless/velmora-headless" node --test tests/web/*.test.mjs
  status=$?
  counts=$(node_counts "$logs/web-node-tests.log")
  record "web node tests" $status "${counts:-no count}"
else
  record "web node tests" 1 "not run: they need the native build"
fi

# The browser tests take chosen problems from the headless front end.
if [ $web_built -eq 0 ] && [ $native_built -eq 0 ]; then
  step "browser tests" "$logs/browser-tests.log" \
    env VELMORA_HEADLESS="$root/build-native/platform/headless/velmora-headless" node --test tests/web/browser/
  status=$?
  counts=$(node_counts "$logs/browser-tests.log")
  record "browser tests" $status "${counts:-no count}"
else
  record "browser tests" 1 "not run: they need the web and the native build"
fi

step "fuzzing" "$logs/fuzzing.log" bash tools/fuzz.sh
status=$?
record "fuzzing" $status "$(sed -n 's/^fuzz: //p' "$logs/fuzzing.log" | tail -n 1)"

echo "== Summary"
printf '%s\n' "${summary[@]}"
if [ $all_passed -eq 1 ]; then
  echo "All steps passed."
  exit 0
fi
echo "Some steps FAILED."
exit 1
