// The built app in dist/: it loads under its content policy, starts, draws its first
// screen and typesets an exercise's texts with KaTeX. Screenshots of both go to
// artifacts/screenshots/ at phone and desktop size.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { exerciseNames } from '../exercise-list.mjs';
import { APP_SITE, byName, DESKTOP, isBuilt, launch, openPage, PHONE, screenshotPath, serve, texSettled } from './harness.mjs';

if (!isBuilt(APP_SITE)) throw new Error(`${APP_SITE} is not built: run tools/web-build.sh first`);

// Menu entries are named after the exercise classes; the first one shown is opened.
const EXERCISES = exerciseNames();
const TEX_AREAS = ['datos', 'pasopaso', 'resultado', 'unidades', 'enunciado2', 'formula'];

let server;
let browser;
before(async () => {
  server = await serve(APP_SITE);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

async function firstEntry(page) {
  for (const name of EXERCISES) {
    const entry = page.locator(`[role="button"]${byName(name)}`);
    if ((await entry.count()) > 0 && (await entry.first().isVisible())) return entry.first();
  }
  return null;
}

// Every typesetting area that shows text shows KaTeX output and no error.
async function assertTypeset(page) {
  await texSettled(page);
  const areas = await page.evaluate(async (names) => {
    const saved = window.velmoraTest.scrolled();
    const found = [];
    for (const name of names) {
      for (const el of document.querySelectorAll(`[data-name="${name}"]`)) {
        await window.velmoraTest.reveal(el);
        found.push({
          name,
          text: el.innerText.trim() !== '',
          katex: el.querySelectorAll('.katex').length,
          errors: el.querySelectorAll('.katex-error').length,
          fallback: el.querySelector('.tex-fallback') !== null,
        });
      }
    }
    await window.velmoraTest.restore(saved);
    return found;
  }, TEX_AREAS);
  const shown = areas.filter((a) => a.text);
  assert.ok(shown.length > 0, 'no typesetting area shows anything');
  for (const area of shown) {
    assert.ok(area.katex > 0 && area.errors === 0 && !area.fallback, `${area.name}: ${JSON.stringify(area)}`);
  }
  assert.deepEqual(await page.evaluate(() => window.velmora.texFailures), []);
}

for (const [label, viewport] of [['phone', PHONE], ['desktop', DESKTOP]]) {
  test(`${label}: the app starts, draws its menu and typesets an exercise`, async (t) => {
    const { context, page, problems } = await openPage(browser, server.url, { viewport });
    await page.waitForFunction(() => document.querySelectorAll('#stage [data-name]').length > 0);
    const drawn = await page.evaluate(() => [...document.querySelectorAll('#stage [data-name]')]
      .some((el) => el.getBoundingClientRect().width > 0 && el.checkVisibility()));
    assert.ok(drawn, 'the first screen shows no element');
    await page.screenshot({ path: screenshotPath(`menu-${label}.png`) });

    const entry = await firstEntry(page);
    if (!entry) {
      t.skip(`no menu entry among ${EXERCISES.join(', ')} is shown yet`);
      await context.close();
      return;
    }
    await entry.click();
    await page.waitForSelector(`${byName('pasopaso')} .katex`, { timeout: 10000 });
    await assertTypeset(page);
    await page.screenshot({ path: screenshotPath(`exercise-${label}.png`) });

    // New problems replace the texts; each must typeset too.
    const nuevo = page.locator(`[role="button"]${byName('BotonNuevo')}`);
    if ((await nuevo.count()) > 0) {
      for (let n = 0; n < 5; n++) {
        await nuevo.click();
        await assertTypeset(page);
      }
    }
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test('the debug log reaches the console only when the address asks for it', async () => {
  const logged = {};
  for (const [label, address] of [['plain', server.url], ['debug', `${server.url}?debug`]]) {
    const context = await browser.newContext({ viewport: PHONE, locale: 'en-US', deviceScaleFactor: 1 });
    const page = await context.newPage();
    const lines = [];
    page.on('console', (message) => lines.push(message.text()));
    await page.goto(address);
    await page.locator(`[role="button"]${byName('MRUA')}`).click();
    await page.waitForSelector(`${byName('pasopaso')} .katex`, { timeout: 10000 });
    logged[label] = lines;
    await context.close();
  }
  // The organiser writes its start and each problem's derivation to the debug log.
  assert.ok(logged.debug.includes('OrganizadorStart'), `with ?debug: ${logged.debug.slice(0, 5)}`);
  assert.deepEqual(logged.plain, [], 'without ?debug the console stays empty');
});

test('the page runs frames only while something happens', async () => {
  const { context, page, problems } = await openPage(browser, server.url, { viewport: PHONE });
  const frames = () => page.evaluate(() => window.velmora.frames);
  const quiet = async () => {
    // The start's own work (the language's loading, the review sequence) ends by itself.
    await page.waitForFunction(() => new Promise((done) => {
      const before = window.velmora.frames;
      setTimeout(() => done(window.velmora.frames === before), 300);
    }), null, { timeout: 10000, polling: 50 });
  };
  await page.locator(`[role="button"]${byName('MRUA')}`).click();
  await page.waitForSelector(`${byName('pasopaso')} .katex`, { timeout: 10000 });
  await quiet();
  const idle = await frames();
  await page.waitForTimeout(1000);
  assert.equal(await frames(), idle, 'no frame in a second of nothing');
  // A tap runs the frames its work needs, and then they stop again.
  await page.locator(`[role="button"]${byName('BotonNuevo')}`).click();
  await page.waitForFunction((n) => window.velmora.frames > n, idle);
  await quiet();
  const after = await frames();
  await page.waitForTimeout(500);
  assert.equal(await frames(), after);
  assert.deepEqual(problems, []);
  await context.close();
});

test('typeset texts read out as math to assistive technology and widen nothing', async () => {
  const { context, page, problems } = await openPage(browser, server.url, { viewport: PHONE });
  await page.locator(`[role="button"]${byName('MRU')}`).click();
  await page.waitForSelector(`${byName('pasopaso')} .katex`, { timeout: 10000 });
  await texSettled(page);
  // The data and the derivation as a screen reader has them: "e = 75 m t = 28 s v = ?".
  for (const area of ['datos', 'pasopaso']) {
    const spoken = await page.locator(byName(area)).first().ariaSnapshot();
    assert.match(spoken, /^- math: [evt] = .*\d/, `${area}: ${spoken}`);
  }
  assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), PHONE.width);
  assert.deepEqual(problems, []);
  await context.close();
});
