// The exercise screen in the built app: the accelerated-motion exercise opens from the
// menu with every panel shown and typeset, a new problem replaces the texts, the
// derivation scrolls back to its top, and the back button returns to the menu. Then
// every exercise the app declares opens and typesets a few new problems.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  assertShown, assertTextsFit, assertTypeset, button, exerciseTexts, menuShown, newProblem, openApp, openExercise,
  requireBuiltApp, textOf,
} from './app-driver.mjs';
import { exerciseNames, writesDataBlock } from '../exercise-list.mjs';
import { APP_SITE, byName, DESKTOP, PHONE, screenshotPath } from './harness.mjs';
import { useSite } from './site-fixture.mjs';

requireBuiltApp();

const app = useSite(APP_SITE);

test('the accelerated-motion entry opens its exercise with every panel shown and typeset', async () => {
  const { context, page, problems } = await openApp(app.browser, app.server.url, { viewport: PHONE });
  const label = await textOf(page, 'MRUATexto');
  const objects = () => page.evaluate(() => document.querySelectorAll('#stage .o').length);
  const menuObjects = await objects();
  await openExercise(page, 'MRUA');
  await assertShown(page, ['titulo1', 'enunciado', 'datos', 'pasopaso', 'resultado', 'unidades', 'titulo2', 'tituloexp',
    'ContentExplicativo', 'BotonNuevo', 'BotonRegresar', 'BotonSubir', 'BotonValorar', 'BotonCalculadora'], 'MRUA');
  const cards = await page.locator(byName('formula')).evaluateAll((els) => els.map((el) => el.checkVisibility() && el.querySelector('.katex') !== null));
  assert.ok(cards.length >= 3 && cards.every(Boolean), `formula cards: ${JSON.stringify(cards)}`);
  await assertTypeset(page, 'MRUA');
  // The header, the explanation's titles and the menu's label name the same exercise.
  const texts = await exerciseTexts(page);
  assert.equal(texts.titulo1, label);
  assert.equal(texts.titulo2, label);
  assert.equal(texts.tituloexp, label);
  assert.match(texts.resultado, /\d/, 'the result holds a number');

  let previous = texts;
  for (let n = 0; n < 4; n++) {
    const next = await newProblem(page);
    assert.ok(next.enunciado !== previous.enunciado || next.pasopaso !== previous.pasopaso, 'a new problem');
    assert.equal(next.titulo1, label, 'same exercise');
    await assertTypeset(page, `MRUA, new problem ${n + 1}`);
    previous = next;
  }

  await button(page, 'BotonRegresar').click();
  await menuShown(page);
  assert.equal(await page.locator(byName('pasopaso')).count(), 0, 'the exercise screen is gone');
  assert.equal(await objects(), menuObjects, 'nothing of the exercise screen is left, nothing of the menu twice');
  assert.equal(await textOf(page, 'TituloMedio'), 'Velmora');
  // The menu works again after coming back: another exercise opens.
  await openExercise(page, 'MRU');
  assert.notEqual((await exerciseTexts(page)).titulo1, label);
  await assertTypeset(page, 'MRU after MRUA');
  assert.deepEqual(problems, []);
  await context.close();
});

test('the top button scrolls the derivation back to its beginning', async () => {
  const { context, page, problems } = await openApp(app.browser, app.server.url, { viewport: PHONE });
  const view = page.locator(byName('PasoPasoVista'));
  const overflow = () => view.evaluate((el) => el.scrollHeight - el.clientHeight);
  // Projectile derivations are the longest; draw until one overflows its view.
  await openExercise(page, 'TiroParabolico');
  for (let n = 0; n < 40 && (await overflow()) < 100; n++) await newProblem(page);
  assert.ok((await overflow()) >= 100, 'some projectile derivation is taller than its view');

  await view.hover();
  await page.mouse.wheel(0, 600);
  await page.waitForFunction((selector) => document.querySelector(selector).scrollTop > 50, byName('PasoPasoVista'));
  await button(page, 'BotonSubir').click();
  await page.waitForFunction((selector) => document.querySelector(selector).scrollTop === 0, byName('PasoPasoVista'), { timeout: 5000 });

  // Again, scrolled by the script the way a scroll bar drag does.
  await view.evaluate((el) => { el.scrollTop = el.scrollHeight; });
  await page.waitForFunction((selector) => document.querySelector(selector).scrollTop > 50, byName('PasoPasoVista'));
  await button(page, 'BotonSubir').click();
  await page.waitForFunction((selector) => document.querySelector(selector).scrollTop === 0, byName('PasoPasoVista'), { timeout: 5000 });
  // It stays there: the next frames do not put the old offset back.
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  assert.equal(await view.evaluate((el) => el.scrollTop), 0);
  assert.deepEqual(problems, []);
  await context.close();
});

// The gravitation exercise builds no problem: under its own menu label it carries the
// projectile's title, and every problem is the same empty frame (no statement, the data
// block "= ?", three empty derivation blocks, no result).
const EMPTY_FRAME = { FuerzaGravitatoria: 'TiroParabolico' };

for (const [locale, viewport] of [['en-US', PHONE], ['es-ES', DESKTOP]]) {
  for (const [name, titleOf] of Object.entries(EMPTY_FRAME)) {
    test(`${name} opens from the menu with its empty frame (${locale})`, async () => {
      const { context, page, problems } = await openApp(app.browser, app.server.url, { viewport, locale });
      const title = await textOf(page, `${titleOf}Texto`);
      await openExercise(page, name, { emptyDerivation: true });
      const first = await exerciseTexts(page);
      assert.equal(first.titulo1, title);
      assert.equal(first.tituloexp, title);
      assert.equal(first.enunciado, '');
      assert.equal(first.resultado, '');
      assert.equal(first.pasopaso, '');
      assert.ok(first.datos, 'the data block');
      await assertTypeset(page, name, { emptyDerivation: true });
      await assertTextsFit(page, name);
      for (let n = 0; n < 3; n++) {
        await button(page, 'BotonNuevo').click();
        await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
        assert.deepEqual(await exerciseTexts(page), first, `new problem ${n + 1}`);
        await assertTypeset(page, `${name}, new problem ${n + 1}`, { emptyDerivation: true });
      }
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
}

// Each in English on a phone and in Spanish on a desktop (the screenshots show both).
for (const [locale, viewport, size] of [['en-US', PHONE, 'phone'], ['es-ES', DESKTOP, 'desktop']]) {
  const language = locale.slice(0, 2);
  for (const name of exerciseNames().filter((n) => !(n in EMPTY_FRAME))) {
    test(`${name} opens from the menu and typesets its problems (${locale})`, async () => {
      const { context, page, problems } = await openApp(app.browser, app.server.url, { viewport, locale });
      const label = await page.evaluate((entry) => document.querySelector(`[data-name="${entry}Texto"]`).textContent, name);
      await openExercise(page, name);
      const first = await exerciseTexts(page);
      assert.equal(first.titulo1, label);
      assert.ok(first.enunciado || first.enunciado2, 'a statement');
      assert.ok(first.resultado, 'a result');
      // Two drills have no data block; every other exercise shows one.
      if (writesDataBlock(name)) assert.ok(first.datos, 'a data block');
      await assertTypeset(page, name);
      await assertTextsFit(page, name);
      await page.screenshot({ path: screenshotPath(`exercise-${name}-${language}-${size}.png`) });
      for (let n = 0; n < 6; n++) {
        await newProblem(page);
        await assertTypeset(page, `${name}, new problem ${n + 1}`);
      }
      await assertTextsFit(page, `${name} after new problems`);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
}
