#!/usr/bin/env bash
# Serves a built site on http://127.0.0.1:PORT with Caddy and the deployment's own
# configuration (platform/web/Caddyfile): precompressed copies, cache lifetimes and the
# content policy as a deployment sends them. Runs unprivileged in the foreground; the
# server's state (its autosaved configuration) goes to build-web/caddy/.
#
#   tools/serve-site.sh SITE_DIR PORT
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: tools/serve-site.sh SITE_DIR PORT" >&2
  exit 2
fi
case "$2" in
  ''|*[!0-9]*) echo "serve-site: PORT must be a number, not \"$2\"" >&2; exit 2 ;;
esac
[ -f "$1/index.html" ] || { echo "serve-site: $1 holds no built site (run tools/web-build.sh)" >&2; exit 1; }
command -v caddy >/dev/null || { echo "serve-site: caddy is missing (Debian package: caddy; tools/install-deps.sh installs it)" >&2; exit 1; }

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
state="$root/build-web/caddy"
mkdir -p "$state"
export HOME="$state" XDG_CONFIG_HOME="$state/config" XDG_DATA_HOME="$state/data"
export VELMORA_SITE="$(cd "$1" && pwd)" VELMORA_ADDRESS="http://127.0.0.1:$2"
exec caddy run --adapter caddyfile --config "$root/platform/web/Caddyfile"
