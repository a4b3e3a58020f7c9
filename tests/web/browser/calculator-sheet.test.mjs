// With the calculator open, the student still reads the numbers to type: at a phone's
// and a desktop's size, for the longest statement and data block of every exercise the
// menu lists, the statement's first line and the whole data block are in view and
// nothing lies over them.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { exerciseNames } from '../exercise-list.mjs';

import { button, exerciseTexts, openApp, openExercise, requireBuiltApp } from './app-driver.mjs';
import { installGeometry, settle } from './geometry.mjs';
import { APP_SITE, byName, DESKTOP, PHONE, screenshotPath } from './harness.mjs';
import { isEmptyDerivation, tallestStatement } from './problems.mjs';
import { useSite } from './site-fixture.mjs';

requireBuiltApp();

const exercises = exerciseNames();

const app = useSite(APP_SITE);

// What the student sees of the statement's first line and of the data block: each box,
// the part of it in view, and whether the element found at points across it is its own.
function readable(page) {
  return page.evaluate(() => {
    const statement = document.querySelector('[data-name="enunciado"]');
    const tex = document.querySelector('[data-name="enunciado2"]');
    // An exercise with no statement (an empty frame) has no first line to read.
    let first = null;
    if (statement.innerText.trim() !== '') {
      const range = document.createRange();
      range.selectNodeContents(statement.querySelector('.c'));
      first = { el: statement, box: range.getClientRects()[0] };
    } else if (tex.querySelector('.katex-html')) {
      first = { el: tex, box: tex.querySelector('.katex-html').getBoundingClientRect() };
    }
    const data = document.querySelector('[data-name="datos"]');
    const look = (el, box) => {
      const seen = window.seen.rect(el);
      const inView = seen !== null && seen.top <= box.top + 1 && seen.bottom >= box.bottom - 1;
      // Points across the box, a little inside it: the topmost element there is el's.
      const covered = [];
      for (const fy of [0.2, 0.5, 0.8]) {
        for (const fx of [0.1, 0.5, 0.9]) {
          const x = box.left + fx * (box.right - box.left);
          const y = box.top + fy * (box.bottom - box.top);
          const hit = document.elementFromPoint(x, y);
          if (!hit || !el.contains(hit)) covered.push({ x, y, by: hit && hit.closest('[data-name]')?.dataset.name });
        }
      }
      return { inView, covered, box: { top: box.top, bottom: box.bottom } };
    };
    const none = { inView: true, covered: [] };
    return { first: first ? look(first.el, first.box) : none, data: look(data, data.getBoundingClientRect()) };
  });
}

for (const [size, viewport, language, locale] of [['phone', PHONE, 'es', 'es-ES'], ['desktop', DESKTOP, 'en', 'en-US']]) {
  test(`${size}: with the calculator open the statement's first line and the data stay readable`, async () => {
    for (const name of exercises) {
      const problem = await tallestStatement(name, language);
      const { context, page, problems } = await openApp(app.browser, `${app.server.url}?draws=${problem.draws}`, { viewport, locale });
      await openExercise(page, name, { emptyDerivation: isEmptyDerivation(problem.texts.pasopaso) });
      assert.equal((await exerciseTexts(page)).enunciado, (problem.texts.enunciado || '').trim(), `${name}: the chosen problem`);
      await installGeometry(page);
      await button(page, 'BotonCalculadora').click();
      await page.locator(byName('Calculadora')).first().waitFor({ state: 'visible' });
      await button(page, 'Tecla7').click();
      await settle(page, 300);
      const seen = await readable(page);
      assert.ok(seen.first.inView && seen.first.covered.length === 0, `${name}: the statement's first line ${JSON.stringify(seen.first)}`);
      assert.ok(seen.data.inView && seen.data.covered.length === 0, `${name}: the data block ${JSON.stringify(seen.data)}`);
      await page.screenshot({ path: screenshotPath(`calculator-${name}-${size}.png`) });
      assert.deepEqual(problems, []);
      await context.close();
    }
  });
}
