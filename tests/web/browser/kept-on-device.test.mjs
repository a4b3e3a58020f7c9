// The app kept on the device by its service worker: a visit after the first comes from
// the device, offline too, and a new version on the server is shown from the visit
// after the one that found it, once the version is whole. Served from a copy of the
// site, which a test changes.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';

import { HASH_LENGTH, hashedName } from '../../../tools/content-names.mjs';
import { assertTypeset, button, menuShown, openExercise, requireBuiltApp } from './app-driver.mjs';
import { APP_SITE, newContext, PHONE, texSettled, waitRunning } from './harness.mjs';
import { useSite } from './site-fixture.mjs';

requireBuiltApp();

const site = mkdtempSync(join(tmpdir(), 'velmora-site-'));
cpSync(APP_SITE, site, { recursive: true });
after(() => rmSync(site, { recursive: true, force: true }));
const app = useSite(site);

async function visit(page) {
  await page.goto(app.server.url);
  await waitRunning(page);
  await menuShown(page);
  return page.evaluate(() => ({ controlled: navigator.serviceWorker.controller !== null, title: document.title }));
}

// The first visit installs the worker once its own work is done; resolves once the
// worker holds the app.
async function firstVisit() {
  const context = await newContext(app.browser, { viewport: PHONE, locale: 'en-US' });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  const shown = await visit(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  return { context, page, problems, shown };
}

// The app's caches, oldest first, and whether each holds a whole page.
const caches = (page) => page.evaluate(async () => Promise.all((await window.caches.keys())
  .map(async (name) => [name, (await (await window.caches.open(name)).match('./', { ignoreVary: true })) !== undefined])));

// Polls `holds` (page.waitForFunction does not wait for a condition that is a promise).
async function until(what, holds) {
  for (let waited = 0; !(await holds()); waited += 100) {
    if (waited >= 10000) throw new Error(`still not so after 10 s: ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// A new version "Velmora, newer" on the server: the visit that finds it shows the kept
// one, the next shows it whole, and the old one is then dropped.
async function newVersionShown(page) {
  assert.equal((await visit(page)).title, 'Velmora', 'the visit that finds the new version shows the kept one');
  await until('the new version is stored', async () => (await caches(page)).map(([, whole]) => whole).join() === 'true,true');
  assert.equal((await visit(page)).title, 'Velmora, newer');
  await until('the old version is dropped', async () => (await caches(page)).length === 1);
  await openExercise(page, 'MRU');
  await texSettled(page);
  await assertTypeset(page, 'the new version');
}

// A changed page on the server (without the precompressed copies of the old one, which
// the server would send instead).
function writePage(text) {
  writeFileSync(join(site, 'index.html'), text);
  for (const copy of ['index.html.br', 'index.html.gz']) rmSync(join(site, copy), { force: true });
}

// Every file in the app's caches but the page, with the SHA-256 of its bytes.
const storedFiles = (page) => page.evaluate(async () => {
  const files = [];
  for (const name of await window.caches.keys()) {
    const cache = await window.caches.open(name);
    for (const request of await cache.keys()) {
      const path = new URL(request.url).pathname.slice(1);
      if (path === '') continue;
      const digest = await crypto.subtle.digest('SHA-256', await (await cache.match(request)).arrayBuffer());
      files.push([path, [...new Uint8Array(digest)].map((byte) => byte.toString(16).padStart(2, '0')).join('')]);
    }
  }
  return files;
});

// Each stored file's bytes are the ones its name was made from (tools/content-names.mjs).
function assertStoredWhole(files) {
  assert.ok(files.length > 5, `stored: ${files}`);
  for (const [path, sha256] of files) {
    assert.match(path, new RegExp(`\\.${sha256.slice(0, HASH_LENGTH)}\\.[a-z0-9]+$`), `${path} holds other bytes`);
  }
}

test('a visit after the first comes from the device, and runs with no network at all', async () => {
  const { context, page, problems, shown } = await firstVisit();
  assert.equal(shown.controlled, false, 'the first visit loads from the network');
  await context.setOffline(true);
  const again = await visit(page);
  assert.equal(again.controlled, true);
  await openExercise(page, 'MRUA');
  await texSettled(page);
  await assertTypeset(page, 'offline');
  await button(page, 'BotonNuevo').click();
  await texSettled(page);
  await assertTypeset(page, 'offline, a new problem');
  assert.deepEqual(problems, []);
  await context.close();
});

test('a new version on the server shows from the visit after the one that found it; the old one is then dropped', async () => {
  const { context, page, problems } = await firstVisit();
  assert.deepEqual((await caches(page)).map(([, whole]) => whole), [true]);
  const before = readFileSync(join(site, 'index.html'), 'utf8');
  try {
    writePage(before.replace('<title>Velmora</title>', '<title>Velmora, newer</title>'));
    await newVersionShown(page);
  } finally {
    writePage(before);
  }
  assert.deepEqual(problems, []);
  await context.close();
});

test('a deployment caught half-way: the kept version goes on, and the new one shows once its files are whole', async () => {
  const { context, page, problems } = await firstVisit();
  const before = readFileSync(join(site, 'index.html'), 'utf8');
  const [script] = before.match(/app\.[0-9a-f]{16}\.js/);
  const newer = Buffer.concat([readFileSync(join(site, script)), Buffer.from('\n// a newer build\n')]);
  const newScript = hashedName('app.js', newer);
  try {
    // The new page is in place while its new script is still half written.
    writeFileSync(join(site, newScript), newer.subarray(0, newer.length >> 1));
    writePage(before.replace(script, newScript).replace('<title>Velmora</title>', '<title>Velmora, newer</title>'));
    const asked = context.waitForEvent('requestfinished', (request) => request.serviceWorker() && request.url().endsWith(`/${newScript}`));
    assert.equal((await visit(page)).title, 'Velmora');
    await asked;
    await until('the attempt to store the new version has ended', async () => (await caches(page)).every(([, whole]) => whole));
    assert.equal((await visit(page)).title, 'Velmora', 'a version with a file cut short is not shown');
    await openExercise(page, 'MRUA');
    await texSettled(page);
    await assertTypeset(page, 'during the upload');
    await context.setOffline(true);
    assert.equal((await visit(page)).title, 'Velmora', 'nor offline');
    await context.setOffline(false);

    // The upload has finished.
    writeFileSync(join(site, newScript), newer);
    await newVersionShown(page);
    const files = await storedFiles(page);
    assert.ok(files.some(([path]) => path === newScript), `the new script is kept: ${files.map(([path]) => path)}`);
    assertStoredWhole(files);
  } finally {
    writePage(before);
    rmSync(join(site, newScript), { force: true });
  }
  assert.deepEqual(problems, []);
  await context.close();
});

// What a worker that stored files unchecked left on the devices a half-way deployment
// reached: a version shown blank on every visit, and never stored again.
test('a kept version holding a file cut short is dropped when the worker is updated', async () => {
  const { context, page } = await firstVisit();
  const script = readFileSync(join(site, 'index.html'), 'utf8').match(/app\.[0-9a-f]{16}\.js/)[0];
  await page.evaluate(async (file) => {
    const cache = await window.caches.open((await window.caches.keys())[0]);
    const bytes = await (await cache.match(file, { ignoreVary: true })).arrayBuffer();
    await cache.put(file, new Response(bytes.slice(0, bytes.byteLength >> 1), { headers: { 'Content-Type': 'text/javascript' } }));
  }, script);
  const worker = join(site, 'service-worker.js');
  const before = readFileSync(worker);
  try {
    writeFileSync(worker, Buffer.concat([before, Buffer.from('\n// a newer worker\n')]));
    for (const copy of [`${worker}.br`, `${worker}.gz`]) rmSync(copy, { force: true });
    // The visit shows the broken version, and finds the new worker; it takes over once
    // no page of the app is open.
    await page.goto(app.server.url);
    await until('the new worker is installed', () => page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null));
    await page.close();
    await until('the new worker has taken over', async () => {
      const workers = context.serviceWorkers();
      return workers.length > 0 && workers[0].evaluate(() => self.registration.waiting === null && self.registration.active?.state === 'activated').catch(() => false);
    });
    const again = await context.newPage();
    const problems = [];
    again.on('pageerror', (error) => problems.push(error.message));
    assert.deepEqual(await visit(again), { controlled: true, title: 'Velmora' });
    assertStoredWhole(await storedFiles(again));
    assert.deepEqual(problems, []);
  } finally {
    writeFileSync(worker, before);
  }
  await context.close();
});
