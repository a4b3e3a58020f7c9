// The calculator panel in the built app: closed on the exercise screen, opened by its
// button, keys tapped, the expression and its value shown, closed again.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { exerciseNames } from '../exercise-list.mjs';
import { APP_SITE, byName, isBuilt, openPage, PHONE, screenshotPath } from './harness.mjs';
import { useSite } from './site-fixture.mjs';

if (!isBuilt(APP_SITE)) throw new Error(`${APP_SITE} is not built: run tools/web-build.sh first`);

const EXERCISES = exerciseNames();

const app = useSite(APP_SITE);

const button = (page, name) => page.locator(`[role="button"]${byName(name)}`).first();
const textOf = (page, name) => page.locator(byName(name)).first().innerText();

async function openExercise(page) {
  await page.waitForFunction(() => document.querySelectorAll('#stage [data-name]').length > 0);
  for (const name of EXERCISES) {
    const entry = button(page, name);
    if ((await entry.count()) > 0 && (await entry.isVisible())) {
      await entry.click();
      await page.waitForSelector(byName('BotonCalculadora'), { state: 'visible', timeout: 10000 });
      return true;
    }
  }
  return false;
}

test('the calculator opens on the exercise screen, evaluates what its keys write and closes', async (t) => {
  // A comma culture: the calculator switches the numbers to the point when it starts.
  const { context, page, problems } = await openPage(app.browser, app.server.url, { viewport: PHONE, locale: 'es-ES' });
  if (!(await openExercise(page))) {
    t.skip(`no menu entry among ${EXERCISES.join(', ')} is shown yet`);
    await context.close();
    return;
  }
  const panel = page.locator(byName('Calculadora')).first();
  assert.equal(await panel.isVisible(), false, 'closed at first');

  await button(page, 'BotonCalculadora').click();
  await panel.waitFor({ state: 'visible' });
  for (const key of ['Tecla2', 'TeclaEntre', 'Tecla3']) await button(page, key).click();
  assert.equal(await textOf(page, 'central'), '2/3');
  assert.equal(await textOf(page, 'abajo'), '0.666');
  await page.screenshot({ path: screenshotPath('calculator-phone.png') });

  // Equals moves the result into the expression; the root after a digit multiplies.
  await button(page, 'TeclaIgual').click();
  for (const key of ['Tecla3', 'TeclaRaiz', 'Tecla9', 'TeclaParentesis']) await button(page, key).click();
  assert.equal(await textOf(page, 'central'), '0.6663*Sqrt(9)');
  assert.equal(await textOf(page, 'abajo'), '1.998');

  await button(page, 'TeclaBorrarTodo').click();
  assert.equal(await textOf(page, 'central'), '');
  await button(page, 'BotonCerrarCalculadora').click();
  await panel.waitFor({ state: 'hidden' });
  assert.deepEqual(problems, []);
  await context.close();
});
