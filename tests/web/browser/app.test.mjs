// The built app in dist/: it loads under its content policy, starts, draws its first
// screen and typesets an exercise's texts with KaTeX. Screenshots of both go to
// artifacts/screenshots/ at phone and desktop size.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { exerciseNames } from '../exercise-list.mjs';
import { assertTypeset, exerciseTexts, menuShown, openExercise } from './app-driver.mjs';
import { APP_SITE, byName, DESKTOP, fixedSeed, isBuilt, newContext, openPage, PHONE, screenshotPath, texSettled } from './harness.mjs';
import { lineCount, longestDerivation, problemPairs, seededRun } from './problems.mjs';
import { useSite } from './site-fixture.mjs';

if (!isBuilt(APP_SITE)) throw new Error(`${APP_SITE} is not built: run tools/web-build.sh first`);

// Menu entries are named after the exercise classes; the first one shown is opened.
const EXERCISES = exerciseNames();

const app = useSite(APP_SITE);

async function firstEntry(page) {
  for (const name of EXERCISES) {
    const entry = page.locator(`[role="button"]${byName(name)}`);
    if ((await entry.count()) > 0 && (await entry.first().isVisible())) return entry.first();
  }
  return null;
}

for (const [label, viewport] of [['phone', PHONE], ['desktop', DESKTOP]]) {
  test(`${label}: the app starts, draws its menu and typesets an exercise`, async (t) => {
    const { context, page, problems } = await openPage(app.browser, app.server.url, { viewport });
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
    await texSettled(page);
    await assertTypeset(page, label);
    await page.screenshot({ path: screenshotPath(`exercise-${label}.png`) });

    // New problems replace the texts; each must typeset too.
    const nuevo = page.locator(`[role="button"]${byName('BotonNuevo')}`);
    if ((await nuevo.count()) > 0) {
      for (let n = 0; n < 5; n++) {
        await nuevo.click();
        await texSettled(page);
        await assertTypeset(page, label);
      }
    }
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test('the debug log reaches the console only when the address asks for it', async () => {
  const logged = {};
  for (const [label, address] of [['plain', app.server.url], ['debug', `${app.server.url}?debug`]]) {
    const context = await app.browser.newContext({ viewport: PHONE, locale: 'en-US', deviceScaleFactor: 1 });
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

// The module runs an exercise's opening at idle, in a scene of its own, so that the
// student's first open finds its code compiled: nothing of the app's own run may change.
test("the module's warm-up leaves the app's own run as it was", async () => {
  const problem = await longestDerivation('CaidaLibre', 'es');
  const context = await newContext(app.browser, { locale: 'es-ES' });
  const page = await context.newPage();
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  await page.goto(`${app.server.url}?debug&draws=${problem.draws}`);
  await menuShown(page);
  await page.waitForFunction(() => window.velmora.warmedUp === true, null, { timeout: 20000 });
  // Nothing reached the console or localStorage: the launch counted once, by the menu.
  assert.ok(!lines.includes('OrganizadorStart'), `before any exercise is opened: ${lines.slice(0, 5)}`);
  assert.equal(await page.evaluate(() => localStorage.getItem('velmora.veces')), '1');
  // The draws given are still the first ones, and the separator is still Spanish.
  await openExercise(page, 'CaidaLibre');
  const texts = await exerciseTexts(page);
  assert.equal(texts.enunciado, problem.texts.enunciado.trim());
  assert.ok(texts.datos.includes('9,8'), `gravity with a decimal comma: ${texts.datos}`);
  assert.ok(lines.includes('OrganizadorStart'));
  await context.close();
});

test('the page runs frames only while something happens', async () => {
  const { context, page, problems } = await openPage(app.browser, app.server.url, { viewport: PHONE });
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
  const { context, page, problems } = await openPage(app.browser, app.server.url, { viewport: PHONE });
  await page.locator(`[role="button"]${byName('MRU')}`).click();
  await page.waitForSelector(`${byName('pasopaso')} .katex`, { timeout: 10000 });
  await texSettled(page);
  // The data and the derivation as a screen reader has them: "e = 75 m t = 28 s v = ?".
  // The derivation may open with a unit change ("23 m ⋅ 100 cm 1 m = 2300 cm"), so only its
  // being math with an equation in it is fixed.
  const expected = { datos: /^- math: [evt] = .*\d/, pasopaso: /^- math: .*\d.* = .*\d/ };
  const readOut = async (when) => {
    for (const [area, shape] of Object.entries(expected)) {
      const spoken = await page.locator(byName(area)).first().ariaSnapshot();
      assert.match(spoken, shape, `${area} ${when}: ${spoken}`);
    }
    // The copy for screen readers comes after the glyphs: once, for the text shown.
    const copies = await page.evaluate(() => [...document.querySelectorAll('#stage .k-tex .katex')].map((math) => [
      math.querySelectorAll(':scope > .katex-mathml > math').length, math.closest('[aria-busy="true"]') !== null]));
    assert.ok(copies.length > 0);
    assert.deepEqual(copies.filter(([count, busy]) => count !== 1 || busy), [], when);
  };
  await readOut('on opening');
  // New problems in quick succession: a text replaced before its copy came gets its own.
  const nuevo = page.locator(`[role="button"]${byName('BotonNuevo')}`);
  for (let n = 0; n < 3; n++) await nuevo.click();
  await texSettled(page);
  await readOut('after new problems');
  assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), PHONE.width);
  assert.deepEqual(problems, []);
  await context.close();
});

// A new problem whose data block is taller pushes the derivation down: where it showed
// only by its top edge, it may end up below the screen, and is then typeset only when
// it comes into view or the browser is idle. One that still shows is typeset by the tap.
test('a new problem typesets an area it pushes off the screen only once that is seen', async () => {
  const pairs = await problemPairs('CaidaLibre', 'es', Array.from({ length: 40 }, (_, k) => k + 1));
  const cases = [
    ['pushed below the screen', (p) => lineCount(p.second.datos) > lineCount(p.first.datos), false],
    ['left where it was or moved up', (p) => lineCount(p.second.datos) === lineCount(p.first.datos) &&
      p.second.enunciado.length <= p.first.enunciado.length, true],
  ];
  for (const [label, wanted, stillShows] of cases) {
    let checked = false;
    for (const pair of pairs.filter(wanted).slice(0, 6)) {
      const { context, page, problems } = await openPage(app.browser, `${app.server.url}?draws=${pair.draws}`, { viewport: PHONE });
      await openExercise(page, 'CaidaLibre');
      // How many pixels of each area show: inside the window and every scrolling view.
      await page.evaluate(() => {
        window.shownHeight = (el) => {
          let box = el.getBoundingClientRect();
          let [top, bottom] = [Math.max(0, box.top), Math.min(innerHeight, box.bottom)];
          for (let view = el.parentElement.closest('.k-scroll'); view; view = view.parentElement.closest('.k-scroll')) {
            box = view.getBoundingClientRect();
            [top, bottom] = [Math.max(top, box.top), Math.min(bottom, box.bottom)];
          }
          return Math.max(0, bottom - top);
        };
      });
      const derivation = byName('pasopaso');
      // The page scrolled so that the derivation shows by its top edge.
      const edge = await page.evaluate(async (sel) => {
        const area = document.querySelector(sel);
        let page = null;
        for (let view = area.parentElement.closest('.k-scroll'); view; view = view.parentElement.closest('.k-scroll')) page = view;
        const box = page.getBoundingClientRect();
        // The page scrolls in design units; the window measures in CSS pixels.
        page.scrollTop += (area.getBoundingClientRect().top - (Math.min(innerHeight, box.bottom) - 12)) * page.clientHeight / box.height;
        await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
        return window.shownHeight(area);
      }, derivation);
      assert.ok(edge > 0 && edge < PHONE.height / 8, `${label}: the derivation shows ${edge} px`);
      const tapped = await page.evaluate((sel) => {
        document.querySelector('[role="button"][data-name="BotonNuevo"]').click();
        const area = document.querySelector(sel);
        const stale = [...document.querySelectorAll('#stage .k-tex')]
          .filter((el) => window.shownHeight(el) > 0 && window.velmora.texWaits(el))
          .map((el) => el.closest('[data-name]').dataset.name);
        return { waits: window.velmora.texWaits(area), shows: window.shownHeight(area) > 0, stale };
      }, derivation);
      if (tapped.shows !== stillShows) {
        // The statement's length moved it too: another pair.
        await context.close();
        continue;
      }
      assert.equal(tapped.waits, !stillShows, `${label}: ${JSON.stringify(tapped)}`);
      assert.deepEqual(tapped.stale, [], `${label}: areas on screen still show the previous problem`);
      await texSettled(page);
      assert.equal(await page.evaluate((sel) => window.velmora.texWaits(document.querySelector(sel)), derivation), false);
      await assertTypeset(page, label);
      assert.equal((await exerciseTexts(page)).enunciado, pair.second.enunciado.trim());
      assert.deepEqual(problems, []);
      await context.close();
      checked = true;
      break;
    }
    assert.ok(checked, `${label}: no pair of problems found whose derivation showed by its edge`);
  }
});

// At idle after a new problem the page typesets what the next one will likely show, laid
// out in its areas behind the texts shown; the texts it foresaw are then shown from that.
// The same problems, given as draws (which nothing foresees), are typeset as they come:
// both pages show the same.
test('a foreseen problem shows exactly as one typeset when it comes', async () => {
  const name = 'SumaDeFuerzas';
  const { draws, problems: expected } = await seededRun(name, 'es', 7, 2);
  const shown = async (page) => {
    for (let n = 0; n < 2; n++) {
      await page.locator(`[role="button"]${byName('BotonNuevo')}`).click();
      await texSettled(page);
    }
    return page.evaluate(async () => {
      const saved = window.velmoraTest.scrolled();
      const areas = [];
      for (const el of document.querySelectorAll('#stage .k-tex')) {
        await window.velmoraTest.reveal(el);
        // What the area shows, and how far it scrolls (its content element scrolls it
        // sideways): the next text laid out behind it is hidden, and clipped to nothing.
        const shownOnly = el.cloneNode(true);
        for (const next of shownOnly.querySelectorAll('.tex-next')) next.remove();
        const content = el.querySelector(':scope > .c');
        areas.push({ html: shownOnly.innerHTML, scrolls: [el.scrollWidth, el.scrollHeight, content.scrollWidth, content.scrollHeight] });
      }
      await window.velmoraTest.restore(saved);
      const hidden = [...document.querySelectorAll('#stage .tex-next')];
      return { areas, foreseen: window.velmora.foreseen, laidOut: hidden.length,
        laidOutShows: hidden.some((el) => el.checkVisibility({ visibilityProperty: true })) };
    });
  };
  // The page's seed as the headless front end's --seed 7.
  const context = await newContext(app.browser, { locale: 'es-ES' });
  await context.addInitScript(fixedSeed, [0, 7]);
  const foreseeing = await context.newPage();
  await foreseeing.goto(app.server.url);
  await menuShown(foreseeing);
  await openExercise(foreseeing, name);
  const foreseen = await shown(foreseeing);
  assert.equal((await exerciseTexts(foreseeing)).enunciado, expected[2].enunciado.trim());
  assert.ok(foreseen.foreseen >= 2, `texts shown from their foreseen markup: ${foreseen.foreseen}`);
  // The next problem's texts wait laid out in their areas, unseen.
  assert.ok(foreseen.laidOut >= 2 && !foreseen.laidOutShows, JSON.stringify(foreseen));
  // The copy's menu counted its launch in its own settings, not in the browser's.
  assert.equal(await foreseeing.evaluate(() => localStorage.getItem('velmora.veces')), '1');
  await context.close();

  const { context: plain, page: given, problems } = await openPage(app.browser, `${app.server.url}?draws=${draws}`, { viewport: PHONE });
  await openExercise(given, name);
  const typeset = await shown(given);
  assert.equal((await exerciseTexts(given)).enunciado, expected[2].enunciado.trim());
  assert.equal(typeset.foreseen, 0);
  assert.equal(typeset.laidOut, 0);
  assert.deepEqual(foreseen.areas, typeset.areas);
  assert.deepEqual(problems, []);
  await plain.close();
});
