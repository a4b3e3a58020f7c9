#!/usr/bin/env bash
# Builds the expression evaluator's fuzz target with clang's libFuzzer and runs it for a
# bounded time from the seed corpus in fuzz/corpus/. Skipped (status 0) when clang++ or
# its fuzzer runtime (Debian: libclang-rt-14-dev) is missing.
#   FUZZ_SECONDS=30 tools/fuzz.sh
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build-fuzz"
seconds=${FUZZ_SECONDS:-30}
cxx=${FUZZ_CXX:-clang++}

if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "fuzz: $cxx not found, skipped"
  exit 0
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/p.cpp"
if ! "$cxx" -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1; then
  echo "fuzz: $cxx has no libFuzzer runtime (install libclang-rt-14-dev), skipped"
  exit 0
fi

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build "$build" || exit 1

# The run grows its own copy of the corpus; the seeds in the repository stay as they are.
mkdir -p "$build/corpus" "$build/artifacts"
cp fuzz/corpus/* "$build/corpus/"
"$build/expression_evaluator_fuzz" "$build/corpus" \
  -dict=fuzz/expression.dict -max_total_time="$seconds" -timeout=2 -max_len=4200 -rss_limit_mb=2048 \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1
