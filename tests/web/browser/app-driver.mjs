// Driving the built app (dist/) as a person would: open it in a fresh browser context,
// read the menu's entries, open exercises, and check what the exercise screen shows.
import assert from 'node:assert/strict';

import { APP_SITE, byName, isBuilt, openPage, PHONE, texSettled, waitRunning } from './harness.mjs';

export function requireBuiltApp() {
  if (!isBuilt(APP_SITE)) throw new Error(`${APP_SITE} is not built: run tools/web-build.sh first`);
}

// Kinematics exercises by the grid that lists them, for the menu's own checks; the
// exercise checks walk every exercise the app declares (../exercise-list.mjs).
export const EASY = ['MRU', 'MRUA', 'CaidaLibre', 'MCU'];
export const HARD = ['TiroParabolico', 'MCUA', 'MCUAT'];

// The typesetting areas of the exercise screen (formula cards all hold one named "formula").
export const TEX_AREAS = ['datos', 'pasopaso', 'resultado', 'unidades', 'enunciado2', 'formula'];

export const button = (page, name) => page.locator(`[role="button"]${byName(name)}`).first();
export const textOf = (page, name) => page.locator(byName(name)).first().innerText();

// A fresh context (empty localStorage) on the app, its menu drawn and localized.
export async function openApp(browser, url, { viewport = PHONE, locale = 'en-US' } = {}) {
  const opened = await openPage(browser, url, { viewport, locale });
  await menuShown(opened.page);
  return opened;
}

// The menu is up: its first entry can be pressed and its captions follow the locale.
export async function menuShown(page) {
  await button(page, 'MRU').waitFor({ state: 'visible', timeout: 10000 });
  await page.waitForFunction(() => {
    const caption = document.querySelector('[data-name="BotonTodosTexto"]');
    return caption && caption.textContent !== '' && caption.textContent !== 'menu.topic.Todos';
  });
}

export async function reload(page) {
  await page.reload();
  await waitRunning(page);
  await menuShown(page);
}

// Every menu entry: its name, its topic (from its style), whether the model has it
// active, and whether it is on screen (its grid shown too).
export function menuEntries(page) {
  return page.evaluate(() => [...document.querySelectorAll('#stage .s-menu-entry[role="button"]')].map((el) => ({
    name: el.dataset.name,
    topic: ([...el.classList].find((c) => c.startsWith('s-topic-')) || '').slice('s-topic-'.length),
    active: !el.hidden,
    shown: el.checkVisibility(),
  })));
}

export const names = (entries, key) => entries.filter((e) => e[key]).map((e) => e.name).sort();

// Presses a menu entry, switching to the other grid first when the entry is not shown, and
// waits for the exercise's derivation to be typeset (only typeset where it is made of
// empty blocks, which show nothing).
export async function openExercise(page, name, { emptyDerivation = false } = {}) {
  if (!(await button(page, name).isVisible())) await button(page, 'BotonDificultad').click();
  await button(page, name).click();
  await page.waitForSelector(`${byName('pasopaso')} .katex`, { timeout: 10000, state: emptyDerivation ? 'attached' : 'visible' });
  await texSettled(page);
}

// What the exercise screen shows, read once (each part brought into view for reading).
export function exerciseTexts(page) {
  return page.evaluate(async () => {
    const saved = window.velmoraTest.scrolled();
    const text = async (name) => {
      const el = document.querySelector(`[data-name="${name}"]`);
      if (!el) return null;
      await window.velmoraTest.reveal(el);
      return el.innerText.trim();
    };
    const texts = {};
    for (const [key, name] of [['titulo1', 'titulo1'], ['titulo2', 'titulo2'], ['tituloexp', 'tituloexp'],
      ['enunciado', 'enunciado'], ['enunciado2', 'enunciado2'], ['datos', 'datos'], ['pasopaso', 'pasopaso'],
      ['resultado', 'resultado'], ['problemHeading', 'ProblemaTitulo']]) texts[key] = await text(name);
    await window.velmoraTest.restore(saved);
    return texts;
  });
}

// Every typesetting area that holds text shows KaTeX output, none an error or the
// plain-text fallback, and the page recorded no typesetting failure. The derivation
// shows something unless it is made of empty blocks.
export async function assertTypeset(page, context = '', { emptyDerivation = false } = {}) {
  const areas = await page.evaluate(async (list) => {
    const saved = window.velmoraTest.scrolled();
    const found = [];
    for (const name of list) {
      for (const el of document.querySelectorAll(`[data-name="${name}"]`)) {
        await window.velmoraTest.reveal(el);
        found.push({
          name,
          text: el.innerText.trim() !== '',
          katex: el.querySelectorAll('.katex').length,
          errors: el.querySelectorAll('.katex-error').length,
          fallback: el.querySelector('.tex-fallback') !== null,
        });
      }
    }
    await window.velmoraTest.restore(saved);
    return found;
  }, TEX_AREAS);
  const shown = areas.filter((a) => a.text);
  if (!emptyDerivation) assert.ok(shown.some((a) => a.name === 'pasopaso'), `${context}: the derivation shows nothing`);
  else assert.ok(areas.some((a) => a.name === 'pasopaso' && a.katex > 0), `${context}: the derivation is not typeset`);
  for (const area of shown) {
    assert.ok(area.katex > 0 && area.errors === 0 && !area.fallback, `${context}: ${JSON.stringify(area)}`);
  }
  assert.deepEqual(await page.evaluate(() => window.velmora.texFailures), [], context);
}

// The named objects are on screen (not hidden, some size) and hold text.
export async function assertShown(page, list, context = '') {
  const seen = await page.evaluate(async (wanted) => {
    const saved = window.velmoraTest.scrolled();
    const found = [];
    for (const name of wanted) {
      const el = document.querySelector(`[data-name="${name}"]`);
      if (!el) {
        found.push({ name, missing: true });
        continue;
      }
      await window.velmoraTest.reveal(el);
      const box = el.getBoundingClientRect();
      found.push({ name, visible: el.checkVisibility() && box.width > 0 && box.height > 0, text: el.innerText.trim() !== '' });
    }
    await window.velmoraTest.restore(saved);
    return found;
  }, list);
  for (const s of seen) assert.ok(s.visible && s.text, `${context}: ${JSON.stringify(s)}`);
}

// No text of a fixed-size label spills out of its box inside the padding (a long title
// must shrink to fit; a caption keeps clear of its button's edges).
export async function assertTextsFit(page, context = '') {
  const spilled = await page.evaluate(async () => {
    const saved = window.velmoraTest.scrolled();
    const labels = [...document.querySelectorAll('#stage .k-label, #stage .k-rich')]
      .filter((el) => !el.classList.contains('auto-w') && !el.classList.contains('auto-h') && el.checkVisibility());
    const found = [];
    for (const el of labels) {
      await window.velmoraTest.reveal(el);
      const style = getComputedStyle(el);
      const box = [el.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
        el.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom)];
      found.push({ name: el.dataset.name, text: el.textContent, box,
        content: [el.firstElementChild.offsetWidth, el.firstElementChild.offsetHeight] });
    }
    await window.velmoraTest.restore(saved);
    return found.filter((t) => t.content[0] > t.box[0] + 1 || t.content[1] > t.box[1] + 1);
  });
  assert.deepEqual(spilled, [], `${context}: texts larger than their boxes`);
}

// Presses the new-problem button and waits until the statement or the derivation changed.
export async function newProblem(page) {
  const before = await exerciseTexts(page);
  await button(page, 'BotonNuevo').click();
  for (let waited = 0; ; waited += 50) {
    await texSettled(page);
    const after = await exerciseTexts(page);
    if (after.enunciado !== before.enunciado || after.pasopaso !== before.pasopaso) return after;
    if (waited > 5000) throw new Error('the new-problem button changed neither the statement nor the derivation');
    await page.waitForTimeout(50);
  }
}

// Which language a statement is written in, by its common short words.
const SPANISH_WORDS = new Set(['de', 'la', 'el', 'que', 'los', 'las', 'una', 'con', 'del', 'se', 'en', 'por', 'y', 'su', 'cuál', 'es']);
const ENGLISH_WORDS = new Set(['the', 'of', 'an', 'and', 'with', 'that', 'its', 'at', 'to', 'in', 'is', 'what', 'how', 'it']);
export function languageOf(text) {
  const words = text.toLowerCase().split(/[^a-záéíóúñü]+/).filter(Boolean);
  const es = words.filter((w) => SPANISH_WORDS.has(w)).length;
  const en = words.filter((w) => ENGLISH_WORDS.has(w)).length;
  if (es > en) return 'es';
  if (en > es) return 'en';
  return 'unknown';
}
