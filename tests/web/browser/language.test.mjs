// The app's language in the built app: the first launch follows the browser's language,
// the language buttons switch the menu and the next exercise, and the choice survives a
// reload (it is kept in localStorage).
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  assertTextsFit, button, exerciseTexts, languageOf, menuShown, newProblem, openApp, openExercise, reload, requireBuiltApp,
  textOf,
} from './app-driver.mjs';
import { APP_SITE, DESKTOP, PHONE, screenshotPath } from './harness.mjs';
import { useSite } from './site-fixture.mjs';

requireBuiltApp();

const app = useSite(APP_SITE);

// What the menu and the accelerated-motion exercise say in each language.
const TEXTS = {
  en: { all: 'All', search: 'Search', entry: 'Accelerated Uniform Linear Motion', kinematics: 'Kinematics problems', problem: 'Problem' },
  es: { all: 'Todos', search: 'Buscar', entry: 'Movimiento Rectilineo Uniforme Acelerado', kinematics: 'Ejercicios de Cinematica', problem: 'Problema' },
};

async function assertMenuIn(page, language) {
  const t = TEXTS[language];
  await page.waitForFunction((all) => document.querySelector('[data-name="BotonTodosTexto"]').textContent === all, t.all,
    { timeout: 5000 }).catch(() => {});
  assert.equal(await textOf(page, 'BotonTodosTexto'), t.all, `menu in ${language}`);
  assert.equal(await textOf(page, 'BuscadorTitulo'), t.search);
  assert.equal(await textOf(page, 'MRUATexto'), t.entry);
}

async function assertExerciseIn(page, language) {
  await openExercise(page, 'MRUA');
  const texts = await exerciseTexts(page);
  assert.equal(texts.titulo1, TEXTS[language].entry);
  assert.equal(texts.problemHeading, TEXTS[language].problem);
  assert.equal(languageOf(texts.enunciado), language, `statement in ${language}: ${texts.enunciado}`);
  await button(page, 'BotonRegresar').click();
  await menuShown(page);
}

for (const [locale, language] of [['es-ES', 'es'], ['es-MX', 'es'], ['en-US', 'en'], ['fr-FR', 'en']]) {
  test(`a first launch in a ${locale} browser starts in ${language === 'es' ? 'Spanish' : 'English'}`, async () => {
    const { context, page, problems } = await openApp(app.browser, app.server.url, { viewport: PHONE, locale });
    await assertMenuIn(page, language);
    await assertExerciseIn(page, language);
    assert.equal(await page.evaluate(() => localStorage.getItem('velmora.idioma')), language === 'es' ? '1' : '0');
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test('the language buttons switch the menu and the next exercise, and a reload keeps the choice', async () => {
  const { context, page, problems } = await openApp(app.browser, app.server.url, { viewport: DESKTOP, locale: 'en-US' });
  await assertMenuIn(page, 'en');

  await button(page, 'BotonEspanol').click();
  await assertMenuIn(page, 'es');
  await button(page, 'BotonCinematica').click();
  assert.equal(await textOf(page, 'TituloMedio'), TEXTS.es.kinematics, 'topic titles follow the language');
  await button(page, 'BotonTodos').click();
  await assertTextsFit(page, 'Spanish menu');
  await button(page, 'BotonDificultad').click();
  await assertTextsFit(page, 'Spanish hard grid');
  await page.screenshot({ path: screenshotPath('menu-hard-es-desktop.png') });
  await button(page, 'BotonDificultad').click();
  await assertExerciseIn(page, 'es');

  await reload(page);
  await assertMenuIn(page, 'es');
  await assertExerciseIn(page, 'es');

  await button(page, 'BotonIngles').click();
  await assertMenuIn(page, 'en');
  await button(page, 'BotonCinematica').click();
  assert.equal(await textOf(page, 'TituloMedio'), TEXTS.en.kinematics);
  await button(page, 'BotonTodos').click();
  await assertExerciseIn(page, 'en');
  await reload(page);
  await assertMenuIn(page, 'en');
  assert.deepEqual(problems, []);
  await context.close();
});

// The module starts with its own table's separator and takes the browser's once the menu
// is shown: a culture the table does not know (Dutch writes a comma) still gets its own.
for (const [locale, separator] of [['nl-NL', ','], ['en-US', '.']]) {
  test(`an exercise in a ${locale} browser writes its decimals with "${separator}"`, async () => {
    const { context, page, problems } = await openApp(app.browser, app.server.url, { viewport: PHONE, locale });
    await openExercise(page, 'MRUA');
    const other = separator === ',' ? '.' : ',';
    const between = (sep) => new RegExp(`\\d\\${sep}\\d`);
    let texts = await exerciseTexts(page);
    for (let tries = 0; !between(separator).test(texts.pasopaso) && tries < 20; tries++) texts = await newProblem(page);
    assert.match(texts.pasopaso, between(separator));
    for (const key of ['datos', 'pasopaso', 'resultado']) {
      assert.doesNotMatch(texts[key], between(other), `${key}: ${texts[key]}`);
    }
    assert.deepEqual(problems, []);
    await context.close();
  });
}
