#!/usr/bin/env bash
# Builds the browser app: the WebAssembly module with Debian's Emscripten into build-web/,
# then the static site in dist/ (the page, its scripts packed and minified by
# tools/pack-page.mjs, the module, KaTeX and its fonts), every file but index.html and
# the service worker named by its content's hash, with a brotli and a gzip copy beside
# each file that they make smaller. Also assembles the browser tests' fixture site in
# build-web/fixture-site/. Installs nothing but the npm packages of package-lock.json,
# and those only when node_modules/ is missing.
#
#   tools/web-build.sh
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

# Debian's Emscripten finds its JavaScript tools' modules only through NODE_PATH.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

for tool in emcmake em++ cmake node npm brotli gzip; do
  command -v "$tool" >/dev/null || { echo "web-build: $tool is missing (Debian packages: emscripten cmake nodejs npm brotli gzip)" >&2; exit 1; }
done

if [ ! -f node_modules/katex/dist/katex.min.js ] || [ ! -f node_modules/esbuild/package.json ]; then
  npm ci --no-audit --no-fund
fi

# VELMORA_WEB_EXCEPTIONS=js builds the module with JavaScript-based exception catching.
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DVELMORA_WEB_EXCEPTIONS="${VELMORA_WEB_EXCEPTIONS:-wasm}" >/dev/null
cmake --build build-web --parallel "$(nproc)" --target velmora-web velmora-web-fixture

# The copies a server sends to browsers that accept them (platform/web/Caddyfile); a copy
# that is no smaller than its file (a font, compressed already) is left out.
compress() {
  local file
  find "$1" -type f ! -name '*.br' ! -name '*.gz' -print0 | while IFS= read -r -d '' file; do
    brotli --best --force --keep --output="$file.br" "$file"
    gzip --best --no-name --force --keep "$file"
    for copy in "$file.br" "$file.gz"; do
      [ "$(stat -c %s "$copy")" -lt "$(stat -c %s "$file")" ] || rm "$copy"
    done
  done
}

# assemble SITE MODULE_DIR: the page, one build of the module and KaTeX.
assemble() {
  local site="$1" module="$2"
  rm -rf "$site"
  mkdir -p "$site/katex/fonts"
  cp platform/web/page/index.html "$site/"
  node tools/pack-page.mjs platform/web/page "$site" "$module/velmora.js"
  cp "$module/velmora.wasm" "$site/"
  cp node_modules/katex/dist/katex.min.js node_modules/katex/dist/katex.min.css "$site/katex/"
  # Every browser that runs WebAssembly reads woff2, the first format the stylesheet offers.
  cp node_modules/katex/dist/fonts/*.woff2 "$site/katex/fonts/"
  node tools/content-names.mjs "$site"
  compress "$site"
}

assemble dist build-web/platform/web/velmora-web
assemble build-web/fixture-site build-web/platform/web/velmora-web-fixture

wasm=(dist/velmora.*.wasm)
echo "web-build: dist/ ready (velmora.wasm $(stat -c %s "$wasm") bytes, $(stat -c %s "$wasm.br") with brotli, $(stat -c %s "$wasm.gz") with gzip)"
