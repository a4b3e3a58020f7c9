#!/usr/bin/env bash
# Builds the expression evaluator's fuzz target with clang's libFuzzer and runs it for a
# bounded time from the seed corpus in fuzz/corpus/. The fuzzer's progress goes to
# build-fuzz/fuzz.log; the output is one summary line ("fuzz: ... runs ..."). Fails
# (status 1) when clang++ or its fuzzer runtime (Debian: libclang-rt-14-dev) is missing,
# when the build fails and when the fuzzer finds a crash, a hang or a leak.
#   FUZZ_SECONDS=30 tools/fuzz.sh
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build-fuzz"
seconds=${FUZZ_SECONDS:-30}
cxx=${FUZZ_CXX:-clang++}

fail() {
  echo "fuzz: FAILED: $*"
  exit 1
}

command -v "$cxx" >/dev/null 2>&1 || fail "$cxx not found (install clang and libclang-rt-14-dev)"
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/p.cpp"
"$cxx" -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1 ||
  fail "$cxx has no libFuzzer runtime (install libclang-rt-14-dev)"

mkdir -p "$build"
if ! { cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$build"; } >"$build/build.log" 2>&1; then
  cat "$build/build.log"
  fail "the fuzz target does not build (above)"
fi

# The run grows its own copy of the corpus; the seeds in the repository stay as they are.
rm -rf "$build/artifacts"
mkdir -p "$build/corpus" "$build/artifacts"
cp fuzz/corpus/* "$build/corpus/"
log="$build/fuzz.log"
"$build/expression_evaluator_fuzz" "$build/corpus" \
  -dict=fuzz/expression.dict -max_total_time="$seconds" -timeout=2 -max_len=4200 -rss_limit_mb=2048 \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1 >"$log" 2>&1
status=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
corpus=$(ls "$build/corpus" | wc -l)
if [ "$status" -ne 0 ]; then
  artifact=$(ls -t "$build/artifacts" 2>/dev/null | head -n 1)
  tail -n 40 "$log"
  fail "status $status after ${runs:-?} runs${artifact:+, input saved as build-fuzz/artifacts/$artifact}; log in build-fuzz/fuzz.log"
fi
[ -n "$runs" ] || fail "no run statistics in build-fuzz/fuzz.log"
echo "fuzz: $runs runs in ${seconds} s, no failure; corpus $corpus inputs, log in build-fuzz/fuzz.log"
