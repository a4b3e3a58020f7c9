// What the student sees of the screens at a phone's and a desktop's size: the stage
// fills the window (no empty band, a comfortable column on a desktop), the advert slot
// keeps inside the column and is absent without an advert unit, no text is drawn below
// 12 CSS px, one title at a time in view, the chosen topic's tab stands out, and rating
// with no store link configured opens nothing. Every exercise the app has is checked.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { exerciseNames } from '../exercise-list.mjs';

import { assertTextsFit, button, menuShown, openApp, openExercise, requireBuiltApp } from './app-driver.mjs';
import { installGeometry, settle } from './geometry.mjs';
import {
  APP_SITE, byName, DESKTOP, FIXTURE_SITE, launch, openPage, PHONE, screenshotPath, serve,
} from './harness.mjs';

requireBuiltApp();

const exercises = exerciseNames();

const SIZES = [['phone', PHONE, 'es-ES'], ['desktop', DESKTOP, 'en-US']];

let server;
let fixtureServer;
let browser;
before(async () => {
  server = await serve(APP_SITE);
  fixtureServer = await serve(FIXTURE_SITE);
  browser = await launch();
  // The exercises: the menu's entries that open one.
});
after(async () => {
  await browser?.close();
  await server?.close();
  await fixtureServer?.close();
});

const boxOf = (page, name) => page.locator(byName(name)).first().boundingBox();

for (const [size, viewport, locale] of SIZES) {
  test(`${size}: the stage fills the window; a desktop gets a wide column; no advert unit, no slot`, async () => {
    const { context, page, problems } = await openApp(browser, server.url, { viewport, locale });
    const stage = await page.locator('#stage').boundingBox();
    assert.ok(Math.abs(stage.y) < 0.5 && Math.abs(stage.height - viewport.height) < 1, `stage ${JSON.stringify(stage)}`);
    assert.ok(Math.abs(stage.x + stage.width / 2 - viewport.width / 2) < 1, 'the column is centred');
    if (size === 'desktop') assert.ok(stage.width >= 500 && stage.width <= 720, `a ${stage.width} px column`);
    else assert.ok(Math.abs(stage.width - viewport.width) < 1, 'a phone fills its width');
    assert.equal(await page.locator('#banner').isVisible(), false, 'no slot without an advert unit');

    for (const screen of ['menu', 'exercise']) {
      if (screen === 'exercise') await openExercise(page, exercises[0], { emptyDerivation: true });
      const header = await boxOf(page, 'Encabezado');
      assert.ok(Math.abs(header.y) < 1, `${screen}: the header is at the top (${header.y})`);
    }
    const nuevo = await boxOf(page, 'BotonNuevo');
    const gap = viewport.height - (nuevo.y + nuevo.height);
    assert.ok(gap > 0 && gap < 40, `the new-problem button sits at the bottom (${gap} px above it)`);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test(`${size}: a configured advert slot lies inside the app's column`, async () => {
    const { context, page } = await openPage(browser, fixtureServer.url, { viewport });
    const slot = page.locator('#banner');
    await slot.waitFor();
    const box = await slot.boundingBox();
    const column = await page.locator('#stage').boundingBox();
    assert.ok(box.x >= column.x - 0.5 && box.x + box.width <= column.x + column.width + 0.5,
      `slot ${JSON.stringify(box)} in column ${JSON.stringify(column)}`);
    assert.ok(column.y + column.height <= box.y + 0.5, 'the column ends above the slot');
    await context.close();
  });

  test(`${size}: no text is drawn smaller than 12 CSS px`, async () => {
    const { context, page } = await openApp(browser, server.url, { viewport, locale });
    await installGeometry(page);
    const small = [];
    const look = async (where) => {
      await settle(page);
      for (const s of await page.evaluate(() => window.seen.smallTexts())) small.push({ where, ...s });
    };
    await look('menu');
    await button(page, 'BotonDificultad').click();
    await look('menu, other grid');
    await button(page, 'BotonDificultad').click();
    for (const name of exercises) {
      await openExercise(page, name, { emptyDerivation: true });
      await button(page, 'BotonCalculadora').click();
      await look(name);
      await button(page, 'BotonRegresar').click();
      await menuShown(page);
    }
    assert.deepEqual(small, []);
    await context.close();
  });

  test(`${size}: no two elements in view show the same words, the title included`, async () => {
    const { context, page, problems } = await openApp(browser, server.url, { viewport, locale });
    await installGeometry(page);
    const twice = [];
    // Scrolls `view` through its content half a view at a time, looking at each stop.
    const scrollThrough = async (where, view, shoot) => {
      const [total, height] = await page.locator(byName(view)).evaluate((el) => [el.scrollHeight, el.clientHeight]);
      let k = 0;
      for (let y = 0; ; y += height / 2) {
        await page.locator(byName(view)).evaluate((el, top) => { el.scrollTop = top; }, y);
        await settle(page, 250);
        const texts = await page.evaluate(() => window.seen.texts());
        // The same words, whatever the capitals and accents ("Uniforme" and "uniforme").
        const byText = new Map();
        for (const t of texts) {
          const words = t.text.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase().replace(/\s+/g, ' ');
          byText.set(words, [...(byText.get(words) || []), t.name]);
        }
        for (const [text, names] of byText) if (names.length > 1) twice.push({ where, y, text, names });
        if (shoot) await page.screenshot({ path: screenshotPath(`${shoot}-${k++}.png`) });
        if (y + height >= total) break;
      }
    };
    await scrollThrough('menu', 'MenuVista');
    for (const name of exercises) {
      await openExercise(page, name, { emptyDerivation: true });
      await scrollThrough(name, 'Pagina', `page-${name}-${size}`);
      await button(page, 'BotonRegresar').click();
      await menuShown(page);
    }
    assert.deepEqual(twice, []);
    assert.deepEqual(problems, []);
    await context.close();
  });
}

// On a phone captions stop shrinking at 12 CSS px: the longest words still keep clear of
// their buttons' edges (the topic tabs, the headers' rate buttons) in both languages.
for (const locale of ['es-ES', 'en-US']) {
  test(`phone, ${locale}: the menu's and the exercise header's captions fit inside their buttons`, async () => {
    const { context, page, problems } = await openApp(browser, server.url, { viewport: PHONE, locale });
    await assertTextsFit(page, `${locale} menu`);
    await openExercise(page, exercises[0], { emptyDerivation: true });
    await assertTextsFit(page, `${locale} ${exercises[0]}`);
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test('the chosen topic\'s tab stands out from the others', async () => {
  const { context, page } = await openApp(browser, server.url, { viewport: PHONE });
  const tabs = ['BotonTodos', 'BotonCinematica', 'BotonDinamica', 'BotonEnergia', 'BotonOtros'];
  const looks = () => Promise.all(tabs.map((name) => page.locator(byName(name)).first()
    .evaluate((el) => `${getComputedStyle(el).backgroundColor} ${getComputedStyle(el).color}`)));
  const standsOut = (list, k) => list.every((look, j) => (j === k) === (look === list[k]));
  assert.ok(standsOut(await looks(), 0), `at first "all": ${await looks()}`);
  await button(page, 'BotonCinematica').click();
  assert.ok(standsOut(await looks(), 1), `after a topic: ${await looks()}`);
  await context.close();
});

test('rating with no store link configured opens nothing and says why in the log', async () => {
  // The debug log reaches the console only when the address asks for it.
  const { context, page } = await openApp(browser, `${server.url}?debug`, { viewport: PHONE });
  const logged = [];
  page.on('console', (message) => logged.push(message.text()));
  await page.evaluate(() => {
    window.openCalls = 0;
    window.open = () => {
      window.openCalls += 1;
      return null;
    };
  });
  await button(page, 'BotonValorarApp').click();
  await openExercise(page, exercises[0], { emptyDerivation: true });
  await button(page, 'BotonValorar').click();
  await settle(page);
  assert.equal(await page.evaluate(() => window.openCalls + window.velmora.openedLinks.length), 0);
  assert.equal(logged.filter((line) => line.includes('store page') && line.includes('VELMORA_STORE_LINK')).length, 2,
    logged.join('\n'));
  await context.close();
});
