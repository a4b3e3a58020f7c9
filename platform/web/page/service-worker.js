// Keeps the app on the device, so that a visit after the first starts without waiting
// for the network: the page comes from this worker's cache at once, and is checked
// with the server meanwhile. A newer page found then is stored, with every file it
// names, and is the one the next visit shows.
//
// Each version of the page has its own cache, named by the page's hash; a cache holds a
// page only once the files it names, and the files its scripts name (KaTeX and its two
// common fonts), are in it: the app then runs offline too. Visits show the newest such
// cache. The files other than the page are named by their content
// (tools/content-names.mjs), and one is stored only when its bytes match its name: a
// deployment caught half-way serves a new page beside a script still cut short, and a
// version stored with it would show a blank page on every visit. Such a version is not
// kept; the one shown goes on, and the next visit tries again. So any cache's copy of a
// name is right, and a file fetched later (another KaTeX font) joins the newest cache. A
// cache is dropped once a newer one has been shown, so that a page still open keeps its
// files until then.

const PAGE = './';
const PREFIX = 'velmora ';
const NAMED_BY_CONTENT = /\.([0-9a-f]{16})\.[a-z0-9]+$/;
// A quoted path of a file named by its content, in the page or in a script.
const NAME_IN_QUOTES = /["']([^"'\s]+\.[0-9a-f]{16}\.[a-z0-9]+)["']/g;

// Every encoding of a file decodes to the same content: the server's Vary header must
// not keep a copy from matching.
const MATCH = { ignoreVary: true };

const scope = new URL(self.registration.scope);

function isPage(url) {
  return url.origin === scope.origin && (url.pathname === scope.pathname || url.pathname === `${scope.pathname}index.html`);
}

async function versions() {
  return (await caches.keys()).filter((name) => name.startsWith(PREFIX));
}

// The newest cache that holds a whole page (caches.keys() lists them oldest first).
async function newest() {
  const names = await versions();
  for (let n = names.length - 1; n >= 0; n--) {
    const cache = await caches.open(names[n]);
    if (await cache.match(PAGE, MATCH)) return { name: names[n], cache };
  }
  return null;
}

// The build's naming rule (tools/content-names.mjs): the first 16 hex digits of the
// SHA-256 of the file's bytes, as the browser has them once the transfer is decoded.
async function hashOf(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return [...digest.slice(0, 8)].map((byte) => byte.toString(16).padStart(2, '0')).join('');
}

const versionOf = async (text) => PREFIX + await hashOf(new TextEncoder().encode(text));

// Whether a response holds the bytes its address's name promises.
async function holdsItsName(url, response) {
  if (!response || !response.ok || response.type !== 'basic') return false;
  const [, hash] = new URL(url).pathname.match(NAMED_BY_CONTENT);
  return (await hashOf(await response.clone().arrayBuffer())) === hash;
}

// A file named by its content from the network, and whether it is whole. The HTTP
// cache's copy comes first; when that is not whole (cut short by an upload caught
// half-way, or an error kept from before the file was there), the server's own.
async function fetchNamed(request) {
  const response = await fetch(request);
  if (await holdsItsName(request.url, response)) return { response, whole: true };
  const again = await fetch(request, { cache: 'reload' });
  return { response: again, whole: await holdsItsName(request.url, again) };
}

async function storeWhole(cache, file) {
  const { response, whole } = await fetchNamed(new Request(file));
  if (!whole) throw new Error(`${file} is not whole on the server`);
  await cache.put(file, response);
}

// The files a text names, as addresses in the scope (the page and its scripts all
// lie at its top).
function filesNamedIn(text) {
  const files = new Set();
  for (const [, path] of text.matchAll(NAME_IN_QUOTES)) {
    const url = new URL(path, scope);
    if (url.origin === scope.origin && NAMED_BY_CONTENT.test(url.pathname)) files.add(url.href);
  }
  return files;
}

// The files the page names, then those its scripts name; most come from the HTTP cache.
// Throws when one is not whole.
async function storeFiles(cache, page) {
  const named = filesNamedIn(page);
  await Promise.all([...named].map((file) => storeWhole(cache, file)));
  const more = new Set();
  for (const file of named) {
    if (!file.endsWith('.js')) continue;
    for (const other of filesNamedIn(await (await cache.match(file, MATCH)).text())) if (!named.has(other)) more.add(other);
  }
  await Promise.all([...more].map((file) => storeWhole(cache, file)));
}

// Asks the server for the page; a version not cached yet is stored whole, or else not
// at all, then the caches older than `shown` (the one this visit shows) are dropped.
async function refresh(shown) {
  const response = await fetch(PAGE, { cache: 'no-cache' });
  if (!response.ok || response.type !== 'basic') return;
  const text = await response.clone().text();
  const name = await versionOf(text);
  const cache = await caches.open(name);
  if (!(await cache.match(PAGE, MATCH))) {
    try {
      await storeFiles(cache, text);
      await cache.put(PAGE, response);
    } catch (error) {
      await caches.delete(name);
      throw error;
    }
  }
  const names = await versions();
  const keep = new Set([name, shown]);
  const kept = names.indexOf(shown);
  await Promise.all(names.filter((n, i) => !keep.has(n) && i < kept).map((n) => caches.delete(n)));
}

async function page(event) {
  const found = await newest();
  if (!found) return fetch(event.request);
  event.waitUntil(refresh(found.name).catch(() => {}));
  const response = await found.cache.match(PAGE, MATCH);
  return response || fetch(event.request);
}

// A file named by its content, from whichever cache has it, or else from the server
// (and then, if whole, kept in the newest cache).
async function file(event) {
  const { request } = event;
  const hit = await caches.match(request, MATCH);
  if (hit) return hit;
  const { response, whole } = await fetchNamed(request);
  if (whole) {
    const copy = response.clone();
    event.waitUntil(newest().then((found) => found && found.cache.put(request, copy)).catch(() => {}));
  }
  return response;
}

// Whatever goes wrong with the caches (storage full, or cleared meanwhile), the request
// still reaches the server.
function answer(event, respond) {
  event.respondWith(respond(event).catch(() => fetch(event.request)));
}

// Checked once, as a worker is installed: a worker before this one stored files
// unchecked, and a version of its holding a file cut short showed a blank page on every
// visit, and was never stored again.
async function dropBroken() {
  for (const name of await versions()) {
    const cache = await caches.open(name);
    for (const request of await cache.keys()) {
      if (!NAMED_BY_CONTENT.test(new URL(request.url).pathname)) continue;
      if (!(await holdsItsName(request.url, await cache.match(request, MATCH)))) {
        await caches.delete(name);
        break;
      }
    }
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(dropBroken().then(() => refresh(null)));
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (request.mode === 'navigate' && isPage(url)) answer(event, page);
  else if (url.origin === scope.origin && NAMED_BY_CONTENT.test(url.pathname)) answer(event, file);
});
