// The app kept on the device by its service worker: a visit after the first comes from
// the device, offline too, and a new version on the server is shown from the visit
// after the one that found it. Served from a copy of the site, which a test changes.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, unlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';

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
  const index = join(site, 'index.html');
  const before = readFileSync(index, 'utf8');
  try {
    writeFileSync(index, before.replace('<title>Velmora</title>', '<title>Velmora, newer</title>'));
    // The server would send its precompressed copies of the old page.
    for (const copy of ['index.html.br', 'index.html.gz']) unlinkSync(join(site, copy));
    assert.equal((await visit(page)).title, 'Velmora', 'the visit that finds the new version shows the kept one');
    await page.waitForFunction(async () => (await window.caches.keys()).length === 2, null, { polling: 100, timeout: 10000 });
    await page.waitForFunction(async () => {
      const names = await window.caches.keys();
      return (await (await window.caches.open(names[1])).match('./', { ignoreVary: true })) !== undefined;
    }, null, { polling: 100, timeout: 10000 });
    assert.equal((await visit(page)).title, 'Velmora, newer');
    await page.waitForFunction(async () => (await window.caches.keys()).length === 1, null, { polling: 100, timeout: 10000 });
    await openExercise(page, 'MRU');
    await texSettled(page);
    await assertTypeset(page, 'the new version');
  } finally {
    writeFileSync(index, before);
  }
  assert.deepEqual(problems, []);
  await context.close();
});
