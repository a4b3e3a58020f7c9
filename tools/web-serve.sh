#!/usr/bin/env bash
# Builds the browser app and serves dist/ on the loopback address, as a deployment
# serves it (tools/serve-site.sh).
#
#   tools/web-serve.sh [PORT]     (default 8080)
set -euo pipefail

port="${1:-8080}"
case "$port" in
  ''|*[!0-9]*) echo "web-serve: PORT must be a number, not \"$port\"" >&2; exit 2 ;;
esac

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/web-build.sh"

echo "Velmora: http://127.0.0.1:${port}/"
exec bash "$root/tools/serve-site.sh" "$root/dist" "$port"
