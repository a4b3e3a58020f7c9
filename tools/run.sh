#!/usr/bin/env bash
# Builds the WebAssembly app and serves it on http://127.0.0.1:PORT (default 8080).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
exec bash tools/web-serve.sh "${1:-8080}"
