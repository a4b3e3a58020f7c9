// The derivation's lines are never cut, at a phone's and a desktop's size, for the
// longest derivation of every exercise the app has: the derivation's view fits in
// the page's, and wherever it is scrolled every line is seen whole or not at all, each
// of them whole somewhere; after scrolling it, its top button brings the first line
// back into view.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { exerciseNames } from '../exercise-list.mjs';

import { button, exerciseTexts, openApp, openExercise, requireBuiltApp } from './app-driver.mjs';
import { installGeometry, settle } from './geometry.mjs';
import { APP_SITE, byName, DESKTOP, PHONE, screenshotPath } from './harness.mjs';
import { isEmptyDerivation, longestDerivation } from './problems.mjs';
import { useSite } from './site-fixture.mjs';

requireBuiltApp();

const exercises = exerciseNames();

const app = useSite(APP_SITE);

// Each line of the derivation (a row of its typeset arrays): of each of its glyphs, how
// many CSS pixels are seen and how many hidden, up and down only.
function lineVisibility(page) {
  return page.evaluate(() => {
    const area = document.querySelector('[data-name="pasopaso"]');
    const rows = [];
    for (const table of area.querySelectorAll('.mtable')) {
      if (table.closest('.tex-next')) continue; // the next text, laid out beforehand, hidden
      for (const column of table.children) {
        if (![...column.classList].some((c) => c.startsWith('col-align-'))) continue;
        const list = column.querySelector(':scope > .vlist-t > .vlist-r > .vlist');
        for (const row of list ? list.children : []) {
          const cell = row.lastElementChild;
          if (cell && !cell.classList.contains('pstrut') && !cell.querySelector('.mtable')) rows.push(cell);
        }
      }
    }
    const glyphs = (cell) => [...cell.querySelectorAll('*')].filter((el) => el.tagName === 'svg' ||
      [...el.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim() !== ''));
    return rows.map((cell, k) => {
      const parts = glyphs(cell).map((el) => {
        const box = el.getBoundingClientRect();
        if (box.height <= 0) return null;
        const seen = window.seen.rect(el);
        const shown = seen && el.checkVisibility({ opacityProperty: true, visibilityProperty: true })
          ? Math.max(0, Math.min(seen.bottom, box.bottom) - Math.max(seen.top, box.top)) : 0;
        return { shown, hidden: box.height - shown };
      }).filter((v) => v !== null);
      return { line: k, text: cell.textContent.slice(0, 30), parts };
    }).filter((r) => r.parts.length > 0);
  });
}

// A glyph is seen or hidden to within a pixel (what rounding to the screen's pixels
// leaves); a line is cut when a glyph shows in part, or some show and others do not.
const PIXEL = 1;
const isWhole = (line) => line.parts.every((p) => p.hidden <= PIXEL);
const isHidden = (line) => line.parts.every((p) => p.shown <= PIXEL);
const isCut = (line) => !isWhole(line) && !isHidden(line);

for (const [size, viewport, language, locale] of [['phone', PHONE, 'es', 'es-ES'], ['desktop', DESKTOP, 'en', 'en-US']]) {
  test(`${size}: the longest derivation of each exercise is never shown with a line cut`, async () => {
    for (const name of exercises) {
      const problem = await longestDerivation(name, language);
      const { context, page, problems } = await openApp(app.browser, `${app.server.url}?draws=${problem.draws}`, { viewport, locale });
      await openExercise(page, name, { emptyDerivation: isEmptyDerivation(problem.texts.pasopaso) });
      assert.equal((await exerciseTexts(page)).enunciado, (problem.texts.enunciado || '').trim(), `${name}: the chosen problem shows`);
      await installGeometry(page);
      const view = page.locator(byName('PasoPasoVista'));
      await view.evaluate((el) => el.scrollIntoView({ block: 'center' }));
      await settle(page, 300);
      const [viewBox, seenBox] = await view.evaluate((el) => [el.getBoundingClientRect().toJSON(), window.seen.rect(el)]);
      assert.ok(seenBox && Math.abs(seenBox.top - viewBox.top) < 1 && Math.abs(seenBox.bottom - viewBox.bottom) < 1,
        `${name}: the derivation's view fits in the page's view`);
      await page.screenshot({ path: screenshotPath(`derivation-${name}-${size}.png`) });

      const [total, height] = await view.evaluate((el) => [el.scrollHeight, el.clientHeight]);
      const whole = new Set();
      const stops = [0];
      for (let y = height / 3; y < total - height; y += height / 3) stops.push(Math.round(y));
      stops.push(total);
      for (const y of stops) {
        await view.evaluate((el, top) => { el.scrollTop = top; }, y);
        // Moving (right after the scroll) and at rest (once it has settled).
        for (const wait of [0, 400]) {
          await settle(page, wait);
          for (const line of await lineVisibility(page)) {
            assert.ok(!isCut(line), `${name} scrolled to ${y} (+${wait} ms): line ${line.line} "${line.text}" is cut: ${JSON.stringify(line.parts)}`);
            if (isWhole(line)) whole.add(line.line);
          }
        }
      }
      const lines = await lineVisibility(page);
      assert.deepEqual(lines.filter((l) => !whole.has(l.line)).map((l) => l.text), [], `${name}: lines never seen whole`);

      // Back to the top from the end, with the page scrolled until the button is at its
      // top edge: the first line shows, whole.
      if (total > height) {
        await button(page, 'BotonSubir').evaluate((el) => el.scrollIntoView({ block: 'start' }));
        await settle(page, 400);
        await button(page, 'BotonSubir').click();
        await settle(page, 400);
        assert.equal(await view.evaluate((el) => el.scrollTop), 0);
        assert.ok(isWhole((await lineVisibility(page))[0]), `${name}: the first line after the top button`);
      }
      assert.deepEqual(problems, []);
      await context.close();
    }
  });
}
