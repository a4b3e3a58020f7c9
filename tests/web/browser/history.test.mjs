// The browser's history around the exercise screen: opening an exercise adds one entry;
// Back there (a phone's back gesture) does what the screen's back button does, the menu
// as on a fresh visit, with the address (and its query) kept; Forward then opens nothing;
// the screen's own button leaves the history as Back does; a reload shows the menu, as
// it did; Back on the menu leaves the app.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertTypeset, button, menuShown, openExercise, requireBuiltApp } from './app-driver.mjs';
import { APP_SITE, byName, newContext, PHONE, waitRunning, watchProblems } from './harness.mjs';
import { longestDerivation } from './problems.mjs';
import { useSite } from './site-fixture.mjs';

requireBuiltApp();

const app = useSite(APP_SITE);

test('phone: Back on an exercise shows the menu with the app running; Back on the menu leaves the app', async () => {
  const { draws } = await longestDerivation('TiroParabolico', 'es');
  const context = await newContext(app.browser, { viewport: PHONE, locale: 'es-ES' });
  // The app moves through the history on its own too: the page counts the moves it sees.
  await context.addInitScript(() => {
    window.moves = 0;
    addEventListener('popstate', () => { window.moves++; });
  });
  const page = await context.newPage();
  const problems = watchProblems(page);
  // The page the student came from.
  const before = 'data:text/html,<title>Before</title>';
  await page.goto(before);
  const address = `${app.server.url}?draws=${draws}`;
  await page.goto(address);
  await waitRunning(page);
  await menuShown(page);
  const objects = () => page.evaluate(() => document.querySelectorAll('#stage .o').length);
  const menuObjects = await objects();
  const entries = () => page.evaluate(() => history.length);
  // `act` then waits until the page has moved through the history `count` times.
  const moving = async (count, act) => {
    const seen = await page.evaluate(() => window.moves);
    await act();
    await page.waitForFunction((n) => window.moves >= n, seen + count);
  };
  const atMenu = await entries();
  const onMenu = async (context) => {
    await menuShown(page);
    assert.equal(await page.evaluate(() => window.velmora.state), 'running', context);
    assert.equal(page.url(), address, `${context}: the address and its query are kept`);
    assert.equal(await page.locator(byName('pasopaso')).count(), 0, `${context}: the exercise screen is gone`);
    assert.equal(await objects(), menuObjects, `${context}: the menu as on a fresh visit`);
    // A fresh menu shows the easy grid (the projectile is in the hard one).
    assert.equal(await button(page, 'MRU').isVisible(), true, `${context}: the easy grid`);
  };

  await openExercise(page, 'TiroParabolico');
  assert.equal(await entries(), atMenu + 1, 'opening an exercise adds one entry');
  await moving(1, () => page.goBack());
  await onMenu('Back from the exercise');
  // Forward, and the app back again: the screen that entry stood for has gone.
  await moving(2, () => page.goForward());
  await onMenu('Forward after it');

  // The app runs on: an exercise opens again, and its own back button leaves the history
  // as Back did.
  await openExercise(page, 'TiroParabolico');
  await assertTypeset(page, 'opened again');
  assert.equal(await entries(), atMenu + 1, 'no more entries for a second open');
  await moving(1, () => button(page, 'BotonRegresar').click());
  await onMenu('the screen\'s back button');
  assert.equal(await entries(), atMenu + 1);

  // A reload on the exercise screen starts at the menu, as it did, on the page's own entry.
  await openExercise(page, 'TiroParabolico');
  await page.reload();
  await waitRunning(page);
  await page.waitForFunction(() => window.moves >= 1);
  await onMenu('reloaded');

  await page.goBack();
  assert.equal(page.url(), before, 'Back on the menu leaves the app');
  assert.deepEqual(problems, []);
  await context.close();
});
