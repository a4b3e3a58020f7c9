#!/usr/bin/env bash
# Builds Velmora natively and as WebAssembly and runs every test: the native tests
# (GoogleTest through CTest), the web layer's node tests and the browser tests.
# The output ends with CTest's summary.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc 2>/dev/null || echo 4)

bash tools/install-deps.sh || exit 1

failed=()
step() {
  local name=$1
  shift
  echo "== $name"
  if ! "$@"; then
    failed+=("$name")
    echo "== $name FAILED"
  fi
}

step "native build" bash -c "cmake -S . -B build-native -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null && cmake --build build-native -j$jobs"
[ -f tools/web-build.sh ] && step "web build" bash tools/web-build.sh
if [ -d tests/web ] && ls tests/web/*.test.mjs >/dev/null 2>&1; then
  step "web node tests" env VELMORA_HEADLESS="$root/build-native/platform/headless/velmora-headless" \
    node --test tests/web/*.test.mjs
fi
if [ -d tests/web/browser ] && ls tests/web/browser/*.test.mjs >/dev/null 2>&1; then
  step "browser tests" env VELMORA_HEADLESS="$root/build-native/platform/headless/velmora-headless" \
    node --test tests/web/browser/
fi
[ -f tools/fuzz.sh ] && step "fuzzing" bash tools/fuzz.sh

[ ${#failed[@]} -gt 0 ] && echo "Failed steps: ${failed[*]}"
echo "== native tests"
ctest_status=1
if [ -x build-native/tests/velmora_tests ]; then
  (cd build-native && ctest -j"$jobs" --output-on-failure)
  ctest_status=$?
fi
[ ${#failed[@]} -gt 0 ] && exit 1
exit $ctest_status
