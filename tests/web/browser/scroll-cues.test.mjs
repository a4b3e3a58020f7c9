// Where the boxes of the exercise page scroll on: the derivation's view (up and down) and
// every typesetting area (sideways) carry data-more, the edges past which some of their
// glyphs lie, kept current as they scroll and get new text, and each of those edges is
// drawn with its cue. The screenshots show the cues at a phone's and a desktop's size.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { exerciseNames } from '../exercise-list.mjs';

import { button, menuShown, newProblem, openApp, openExercise, requireBuiltApp } from './app-driver.mjs';
import { installGeometry, settle } from './geometry.mjs';
import { APP_SITE, byName, DESKTOP, PHONE, screenshotPath } from './harness.mjs';
import { longestDerivation } from './problems.mjs';
import { useSite } from './site-fixture.mjs';

requireBuiltApp();

const app = useSite(APP_SITE);

const SIZES = [['phone', PHONE, 'es', 'es-ES'], ['desktop', DESKTOP, 'en', 'en-US']];

// In the page, window.marksOf(el): what a box says and shows: its data-more, the edges
// past which its glyphs lie, and the edges whose cue is drawn (the box's ::before and
// ::after, the first edge of its axis and the second). A view of whole lines scrolls up
// and down, a typesetting area sideways.
function installMarks(page) {
  return page.evaluate(() => {
    window.marksOf = (el) => {
      const axis = el.classList.contains('k-scroll') ? 'y' : 'x';
      const edges = axis === 'y' ? ['above', 'below'] : ['left', 'right'];
      const cues = ['::before', '::after'].map((part) => getComputedStyle(el, part).content !== 'none');
      return {
        more: el.dataset.more ?? '',
        glyphs: window.seen.beyond(el, axis),
        cues: edges.filter((_, k) => cues[k]).join(' '),
      };
    };
  });
}

async function opened(page, name) {
  await openExercise(page, name, { emptyDerivation: true });
  await installGeometry(page);
  await installMarks(page);
}

const marks = (page, name) => page.locator(byName(name)).first().evaluate((el) => window.marksOf(el));

// The named box brought to the middle of the page's view, the page settled.
async function centred(page, name) {
  const box = page.locator(byName(name)).first();
  await box.evaluate((el) => el.scrollIntoView({ block: 'center' }));
  await settle(page, 400);
  return box;
}
const expected = (more) => ({ more, glyphs: more, cues: more });

for (const [size, viewport, language, locale] of SIZES) {
  test(`${size}: the projectile's longest derivation is marked below at rest and above at its end`, async () => {
    const problem = await longestDerivation('TiroParabolico', language);
    const { context, page, problems } = await openApp(app.browser, `${app.server.url}?draws=${problem.draws}`, { viewport, locale });
    await opened(page, 'TiroParabolico');
    const view = await centred(page, 'PasoPasoVista');
    assert.deepEqual(await marks(page, 'PasoPasoVista'), expected('below'), 'at rest');
    await page.screenshot({ path: screenshotPath(`scroll-cue-derivation-below-${size}.png`) });

    const scrollTo = async (where) => {
      await view.evaluate((el, to) => { el.scrollTop = to === 'end' ? el.scrollHeight : (el.scrollHeight - el.clientHeight) / 2; }, where);
      await settle(page, 400);
    };
    await scrollTo('end');
    assert.deepEqual(await marks(page, 'PasoPasoVista'), expected('above'), 'scrolled to its end');
    await page.screenshot({ path: screenshotPath(`scroll-cue-derivation-above-${size}.png`) });
    await scrollTo('middle');
    assert.deepEqual(await marks(page, 'PasoPasoVista'), expected('above below'), 'halfway');
    // The app scrolls it back to its top through the cues.
    await button(page, 'BotonSubir').click();
    await settle(page, 400);
    assert.equal(await view.evaluate((el) => el.scrollTop), 0);
    assert.deepEqual(await marks(page, 'PasoPasoVista'), expected('below'), 'back at its top');

    // New texts, long or short: the marks follow.
    for (let n = 0; n < 4; n++) {
      await newProblem(page);
      await centred(page, 'PasoPasoVista');
      const shown = await marks(page, 'PasoPasoVista');
      assert.deepEqual(shown, expected(shown.glyphs), `new problem ${n + 1}`);
    }
    assert.deepEqual(problems, []);
    await context.close();
  });

  test(`${size}: a wide legend line is marked right, and left once scrolled sideways to its end`, async () => {
    // The force-components legend's "F_adyacente = ..." is wider than the page.
    const { context, page, problems } = await openApp(app.browser, app.server.url, { viewport, locale });
    await opened(page, 'DescomposicionDeFuerzas');
    const legend = await centred(page, 'unidades');
    assert.deepEqual(await marks(page, 'unidades'), expected('right'), 'at rest');
    await page.screenshot({ path: screenshotPath(`scroll-cue-legend-right-${size}.png`) });

    // Sideways as a touchpad or a shifted wheel scrolls it.
    await legend.hover();
    await page.mouse.wheel(60, 0);
    await settle(page, 300);
    assert.deepEqual(await marks(page, 'unidades'), expected('left right'), 'scrolled a little');
    await page.mouse.wheel(5000, 0);
    await settle(page, 300);
    assert.deepEqual(await marks(page, 'unidades'), expected('left'), 'scrolled to its end');
    await page.screenshot({ path: screenshotPath(`scroll-cue-legend-left-${size}.png`) });
    assert.deepEqual(problems, []);
    await context.close();
  });
}

// Every box of every exercise's page, one problem each: its marks are the edges past which
// its glyphs lie, and those are the cues drawn (formula cards, data, legend, derivation,
// result alike; none where all fits).
test('phone: every box of each exercise page marks exactly the edges past which its text goes on', async () => {
  const { context, page, problems } = await openApp(app.browser, app.server.url, { viewport: PHONE, locale: 'es-ES' });
  const wrong = [];
  let marked = 0;
  for (const name of exerciseNames()) {
    await opened(page, name);
    const boxes = await page.evaluate(async () => {
      const frames = () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
      const saved = window.velmoraTest.scrolled();
      const found = [];
      for (const el of document.querySelectorAll('#stage [data-name="PasoPasoVista"], #stage .k-tex')) {
        await window.velmoraTest.reveal(el);
        await frames();
        found.push({ name: el.dataset.name, ...window.marksOf(el) });
      }
      await window.velmoraTest.restore(saved);
      return found;
    });
    for (const box of boxes) {
      if (box.more !== '') marked++;
      if (box.more !== box.glyphs || box.cues !== box.more) wrong.push({ exercise: name, ...box });
    }
    await button(page, 'BotonRegresar').click();
    await menuShown(page);
  }
  assert.deepEqual(wrong, []);
  assert.ok(marked > 0, 'some box has more to show (the wide legends)');
  assert.deepEqual(problems, []);
  await context.close();
});
