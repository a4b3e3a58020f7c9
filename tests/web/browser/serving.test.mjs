// The built site as the deployment's server sends it (platform/web/Caddyfile): every
// file but index.html and the service worker named by its content, kept for a year,
// those two checked on each visit, the brotli or gzip copy to the browsers that accept
// it, and the content policy; errors kept by no one, GET and HEAD only, no type
// guessed, and no connection held by a request that never ends.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync } from 'node:fs';
import { request } from 'node:http';
import { connect } from 'node:net';
import { join, relative, sep } from 'node:path';
import { after, before, test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

import { APP_SITE, isBuilt, serve } from './harness.mjs';

if (!isBuilt(APP_SITE)) throw new Error(`${APP_SITE} is not built: run tools/web-build.sh first`);

const POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self' 'unsafe-inline'; " +
  "img-src 'self' data:; font-src 'self'; frame-ancestors 'none'";
const NAMED = /\.([0-9a-f]{16})\.[a-z0-9]+$/;
// The files a browser asks for by the same name on every visit.
const FIXED_NAMES = ['index.html', 'service-worker.js'];

let server;
before(async () => {
  server = await serve(APP_SITE);
});
after(async () => {
  await server?.close();
});

// The response as sent: status, headers and the body's bytes, not decoded.
function send(method, path, headers = {}) {
  return new Promise((done, failed) => {
    request(new URL(path, server.url), { method, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', failed).end();
  });
}
const get = (path, headers) => send('GET', path, headers);

function siteFiles(dir = APP_SITE) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => entry.isDirectory()
    ? siteFiles(join(dir, entry.name))
    : [relative(APP_SITE, join(dir, entry.name)).split(sep).join('/')]);
}
const originals = () => siteFiles().filter((f) => !/\.(br|gz)$/.test(f));

test('the page comes with the content policy and is checked again on every visit', async () => {
  for (const path of ['/', '/index.html']) {
    const page = await get(path);
    assert.equal(page.status, 200, path);
    assert.match(page.headers['content-type'], /^text\/html/);
    assert.equal(page.headers['content-security-policy'], POLICY, path);
    assert.equal(page.headers['cache-control'], 'no-cache', path);
    const again = await get(path, { 'If-None-Match': page.headers.etag });
    assert.equal(again.status, 304, `${path} unchanged since the last visit`);
  }
});

test('the service worker keeps its name and is checked on every visit, so that a new one is found', async () => {
  const worker = await get('/service-worker.js');
  assert.equal(worker.status, 200);
  assert.match(worker.headers['content-type'], /javascript/);
  assert.equal(worker.headers['cache-control'], 'no-cache');
  assert.equal(worker.headers['content-security-policy'], POLICY);
});

test('every other file is named by its content and kept for a year', async () => {
  const files = originals().filter((f) => !FIXED_NAMES.includes(f));
  assert.ok(files.length > 20, `files: ${files}`);
  for (const file of files) {
    const [, hash] = file.match(NAMED) || [];
    assert.ok(hash, `${file} is not named by its content`);
    assert.equal(createHash('sha256').update(readFileSync(join(APP_SITE, file))).digest('hex').slice(0, 16), hash, file);
    const response = await get(`/${file}`);
    assert.equal(response.status, 200, file);
    assert.equal(response.headers['cache-control'], 'public, max-age=31536000, immutable', file);
    assert.equal(response.headers['content-security-policy'], POLICY, file);
  }
  // What the page names exists under that name.
  const page = readFileSync(join(APP_SITE, 'index.html'), 'utf8');
  const named = [...page.matchAll(/(?:src|href)="([^"]+)"/g)].map((m) => m[1]).filter((p) => !p.startsWith('data:'));
  assert.ok(named.some((p) => /^velmora\.[0-9a-f]{16}\.js$/.test(p)), `the page names the module: ${named}`);
  for (const path of named) assert.equal((await get(`/${path}`)).status, 200, path);
});

test('a browser gets the compressed copy it accepts, and the file itself otherwise', async () => {
  const wanted = ['index.html', ...originals().filter((f) => /\.(wasm|js|css)$/.test(f))];
  for (const file of wanted) {
    const content = readFileSync(join(APP_SITE, file));
    const path = file === 'index.html' ? '/' : `/${file}`;
    for (const [accept, encoding, decode] of [
      ['br, gzip, deflate', 'br', brotliDecompressSync],
      ['gzip, deflate', 'gzip', gunzipSync],
      ['identity', undefined, (body) => body],
    ]) {
      const response = await get(path, { 'Accept-Encoding': accept });
      assert.equal(response.headers['content-encoding'], encoding, `${file} for "${accept}"`);
      assert.ok(decode(response.body).equals(content), `${file} for "${accept}" is the file`);
      if (encoding) assert.ok(response.body.length < content.length, `${file}: the ${encoding} copy is smaller`);
      assert.match(response.headers.vary || '', /Accept-Encoding/i, file);
    }
  }
  const wasm = originals().find((f) => f.endsWith('.wasm'));
  assert.equal((await get(`/${wasm}`)).headers['content-type'], 'application/wasm');
});

const YEAR = 'public, max-age=31536000, immutable';

test('an error is kept by no one, and only GET and HEAD are answered', async () => {
  const named = originals().find((f) => /^app\.[0-9a-f]{16}\.js$/.test(f));
  const cases = [
    // A content-named file whose upload has not finished, or that never was.
    ['GET', '/app.0123456789abcdef.js', 404],
    ['GET', '/x.0123456789abcdef.js', 404],
    ['HEAD', '/x.0123456789abcdef.js', 404],
    ['GET', '/katex/fonts/nothing.0123456789abcdef.woff2', 404],
    ['GET', '/no-such-page', 404],
    ['POST', '/', 405],
    ['POST', `/${named}`, 405],
    ['PUT', '/index.html', 405],
    ['DELETE', `/${named}`, 405],
    ['TRACE', '/', 405],
    ['OPTIONS', '/', 405],
    ['PATCH', '/service-worker.js', 405],
  ];
  for (const [method, path, status] of cases) {
    const response = await send(method, path);
    const what = `${method} ${path}`;
    assert.equal(response.status, status, what);
    assert.equal(response.headers['cache-control'], 'no-store', what);
    assert.equal(response.headers['x-content-type-options'], 'nosniff', what);
    assert.equal(response.body.length, 0, `${what} sends no file`);
    if (status === 405) assert.equal(response.headers.allow, 'GET, HEAD', what);
  }
  // Once there, the file is served and kept as any other.
  const there = await send('HEAD', `/${named}`);
  assert.equal(there.status, 200);
  assert.equal(there.headers['cache-control'], YEAR);
});

test('every response says that its type is not to be guessed', async () => {
  for (const path of ['/', '/index.html', '/service-worker.js', ...originals().map((f) => `/${f}`)]) {
    const response = await get(path, { 'Accept-Encoding': 'br, gzip' });
    assert.equal(response.status, 200, path);
    assert.equal(response.headers['x-content-type-options'], 'nosniff', path);
    const again = await get(path, { 'Accept-Encoding': 'br, gzip', 'If-None-Match': response.headers.etag });
    assert.equal(again.status, 304, path);
    assert.equal(again.headers['x-content-type-options'], 'nosniff', `${path}, not modified`);
  }
});

// Sends the parts of a request on a connection of its own, `pause` ms apart; resolves to
// what came back once the connection closed, and whether the server closed it (else the
// client did, `wait` ms after the last part).
function slowClient(parts, pause, wait) {
  return new Promise((done, failed) => {
    const socket = connect(Number(new URL(server.url).port), '127.0.0.1');
    let answer = '';
    let timer;
    let gaveUp = false;
    socket.on('data', (chunk) => { answer += chunk; });
    socket.on('error', failed);
    socket.on('close', () => {
      clearTimeout(timer);
      done({ byServer: !gaveUp, answer });
    });
    socket.on('connect', async () => {
      for (const [n, part] of parts.entries()) {
        if (n > 0) await new Promise((resolve) => setTimeout(resolve, pause));
        socket.write(part);
      }
      timer = setTimeout(() => {
        gaveUp = true;
        socket.destroy();
      }, wait);
    });
  });
}

test('a request whose headers never end is dropped; a slow one that ends is answered', async () => {
  const head = 'GET /service-worker.js HTTP/1.1\r\nHost: 127.0.0.1\r\n';
  const stalled = await slowClient([head], 0, 60000);
  assert.ok(stalled.byServer, 'the server still held the connection after a minute');
  assert.equal(stalled.answer, '');
  const slow = await slowClient([head, 'Connection: close\r\n\r\n'], 1000, 5000);
  assert.match(slow.answer, /^HTTP\/1\.1 200 /);
});
