#!/usr/bin/env bash
# Builds the WebAssembly app and serves it on http://127.0.0.1:PORT (default 8080).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
port=${1:-8080}
if [ -f tools/web-serve.sh ]; then
  exec bash tools/web-serve.sh "$port"
fi
# Until the web front end exists: the headless front end on an example.
cmake -S . -B build-native -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-native --target velmora-headless
exec build-native/platform/headless/velmora-headless --culture en-US --seed 1 open:MRUA
