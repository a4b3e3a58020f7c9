// The menu in the built app: it opens with every entry, the search field filters the
// entries by their labels whatever the case, the topic buttons show one topic under
// its title, and the difficulty button swaps the easy and hard grids.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { button, EASY, HARD, menuEntries, names, openApp, requireBuiltApp, textOf } from './app-driver.mjs';
import { APP_SITE, byName, DESKTOP, PHONE, screenshotPath } from './harness.mjs';
import { useSite } from './site-fixture.mjs';

requireBuiltApp();

const app = useSite(APP_SITE);

const search = (page) => page.locator(`${byName('Buscador')} input`);

test('the menu opens with the title, the controls and every entry, the easy grid shown', async () => {
  const { context, page, problems } = await openApp(app.browser, app.server.url, { viewport: PHONE });
  assert.equal(await textOf(page, 'TituloMedio'), 'Velmora');
  for (const name of ['BotonSalir', 'BotonValorarApp', 'BotonIngles', 'BotonEspanol', 'BotonTodos', 'BotonCinematica',
    'BotonDinamica', 'BotonEnergia', 'BotonOtros', 'BotonDificultad']) {
    assert.ok(await button(page, name).isVisible(), `${name} is shown`);
  }
  assert.ok(await search(page).isVisible(), 'the search field is shown');
  const entries = await menuEntries(page);
  assert.ok(entries.every((e) => e.active), 'every entry starts active');
  for (const name of [...EASY, ...HARD]) assert.ok(entries.some((e) => e.name === name), `${name} has an entry`);
  const shown = names(entries, 'shown');
  for (const name of EASY) assert.ok(shown.includes(name), `${name} is in the easy grid`);
  for (const name of HARD) assert.ok(!shown.includes(name), `${name} waits in the hard grid`);
  assert.ok(await page.locator(byName('FlechaArriba')).isVisible());
  assert.ok(!(await page.locator(byName('FlechaAbajo')).isVisible()));

  await button(page, 'BotonDificultad').click();
  const hard = names(await menuEntries(page), 'shown');
  for (const name of HARD) assert.ok(hard.includes(name), `${name} is shown with the hard grid`);
  for (const name of EASY) assert.ok(!hard.includes(name), `${name} is hidden with the hard grid`);
  assert.ok(await page.locator(byName('FlechaAbajo')).isVisible());
  await page.screenshot({ path: screenshotPath('menu-hard-phone.png') });

  await button(page, 'BotonDificultad').click();
  assert.ok(names(await menuEntries(page), 'shown').includes('MRU'), 'the easy grid is back');
  assert.deepEqual(problems, []);
  await context.close();
});

test('the search shows exactly the entries whose label holds the text, in any case; clearing it shows all', async () => {
  const { context, page, problems } = await openApp(app.browser, app.server.url, { viewport: PHONE });
  const all = names(await menuEntries(page), 'active');
  const field = search(page);
  // Typed key by key, as a person does: every keystroke searches again.
  await field.pressSequentially('circular');
  await page.waitForFunction(() => !document.querySelector('#stage [data-name="MRU"]').checkVisibility());
  let entries = await menuEntries(page);
  assert.deepEqual(names(entries, 'active'), ['MCU', 'MCUA', 'MCUAT']);
  assert.deepEqual(names(entries, 'shown'), ['MCU'], 'the easy grid shows its circular entry only');
  await button(page, 'BotonDificultad').click();
  assert.deepEqual(names(await menuEntries(page), 'shown'), ['MCUA', 'MCUAT']);
  await button(page, 'BotonDificultad').click();

  for (const [typed, found] of [
    ['FREE FALL MOTION', ['CaidaLibre']],
    ['Uniform CIRCULAR', ['MCU', 'MCUA', 'MCUAT']],
    ['(tangential)', ['MCUAT']],
    ['no such exercise', []],
  ]) {
    await field.fill(typed);
    await page.waitForFunction((expected) => {
      const active = [...document.querySelectorAll('#stage .s-menu-entry[role="button"]')].filter((el) => !el.hidden);
      return active.map((el) => el.dataset.name).sort().join() === expected.join();
    }, found, { timeout: 5000 }).catch(() => {});
    assert.deepEqual(names(await menuEntries(page), 'active'), found, `search "${typed}"`);
  }

  await field.fill('');
  await page.waitForFunction(() => document.querySelector('#stage [data-name="MRU"]').checkVisibility());
  entries = await menuEntries(page);
  assert.deepEqual(names(entries, 'active'), all);
  for (const name of EASY) assert.ok(names(entries, 'shown').includes(name), `${name} is back`);
  assert.deepEqual(problems, []);
  await context.close();
});

test('a topic button shows only its entries under its title; "All" shows every entry again', async () => {
  const { context, page, problems } = await openApp(app.browser, app.server.url, { viewport: DESKTOP });
  const all = await menuEntries(page);
  for (const [name, topic, title] of [
    ['BotonCinematica', 'Cinematica', 'Kinematics problems'],
    ['BotonDinamica', 'Dinamica', 'Dynamic problems'],
    ['BotonEnergia', 'Energia', 'Energy problems'],
    ['BotonOtros', 'Otros', 'Other problems'],
  ]) {
    await button(page, name).click();
    await page.waitForFunction((wanted) => document.querySelector('[data-name="TituloMedio"]').innerText === wanted, title);
    const entries = await menuEntries(page);
    const expected = all.filter((e) => e.topic === topic).map((e) => e.name).sort();
    assert.ok(expected.length > 0, `${topic} has entries`);
    assert.deepEqual(names(entries, 'active'), expected, name);
    if (topic === 'Cinematica') {
      assert.deepEqual(names(entries, 'shown'), [...EASY].sort(), 'the easy kinematics entries are shown');
      await page.screenshot({ path: screenshotPath('menu-kinematics-desktop.png') });
    }
  }
  await button(page, 'BotonTodos').click();
  await page.waitForFunction(() => document.querySelector('[data-name="TituloMedio"]').innerText === 'Velmora');
  assert.deepEqual(names(await menuEntries(page), 'active'), names(all, 'active'));
  assert.deepEqual(problems, []);
  await context.close();
});
