// How the built app loads: the menu needs neither KaTeX nor its fonts, which are asked
// for once the menu is drawn; an exercise opened before KaTeX has arrived typesets its
// texts as soon as it does; and without KaTeX the texts show as they are written.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { assertTypeset, button, exerciseTexts, menuShown, requireBuiltApp } from './app-driver.mjs';
import { APP_SITE, byName, newContext, PHONE, texSettled } from './harness.mjs';
import { useSite } from './site-fixture.mjs';

requireBuiltApp();

const app = useSite(APP_SITE);

const KATEX_SCRIPT = /\/katex\/katex\.min\.[0-9a-f]+\.js$/;
const TEX_FILES = /\/katex\/|\/tex-adapter\.[0-9a-f]+\.js$/;

async function page(options = {}) {
  const context = await newContext(app.browser, { viewport: PHONE, locale: 'en-US' });
  if (options.katex) await context.route(KATEX_SCRIPT, options.katex);
  // When the menu's first entry appeared, on the page's clock.
  await context.addInitScript(() => {
    new MutationObserver((changes, observer) => {
      if (!document.querySelector('#stage [data-name="MRU"]')) return;
      window.menuDrawnAt = performance.now();
      observer.disconnect();
    }).observe(document, { childList: true, subtree: true });
  });
  const p = await context.newPage();
  const problems = [];
  p.on('pageerror', (error) => problems.push(error.message));
  await p.goto(app.server.url);
  await menuShown(p);
  return { context, page: p, problems };
}

test('the menu is drawn before KaTeX, its style sheet, fonts or the adapter are asked for', async () => {
  assert.doesNotMatch(readFileSync(join(APP_SITE, 'index.html'), 'utf8'), /(src|href)="[^"]*(katex|tex-adapter)/i);
  const { context, page: p, problems } = await page();
  await p.waitForLoadState('networkidle');
  const { drawn, tex } = await p.evaluate(() => ({
    drawn: window.menuDrawnAt,
    tex: performance.getEntriesByType('resource').map((r) => ({ path: new URL(r.name).pathname, start: r.startTime })),
  }));
  const asked = tex.filter((r) => TEX_FILES.test(r.path));
  for (const kind of [/katex\.min\.[0-9a-f]+\.js$/, /katex\.min\.[0-9a-f]+\.css$/, /KaTeX_Main-Regular/, /KaTeX_Math-Italic/, /tex-adapter/]) {
    assert.ok(asked.some((r) => kind.test(r.path)), `${kind} is fetched while the menu shows`);
  }
  for (const r of asked) assert.ok(r.start >= drawn, `${r.path} asked for at ${r.start} ms, the menu drawn at ${drawn} ms`);
  assert.deepEqual(problems, []);
  await context.close();
});

test('the page asks for everything on the menu\'s path at once: no script it loads waits on an import', () => {
  const page = readFileSync(join(APP_SITE, 'index.html'), 'utf8');
  const preloaded = new Set([...page.matchAll(/<link rel="modulepreload" href="([^"]+)">/g)].map((m) => m[1]));
  const entry = page.match(/<script type="module" src="([^"]+)">/)[1];
  // The page's modules are packed into the entry script; one still imported statically
  // would be found only once the entry arrived, unless preloaded.
  const seen = new Set();
  const walk = (file) => {
    const code = readFileSync(join(APP_SITE, file), 'utf8');
    for (const [, imported] of code.matchAll(/(?:^|[;\s}])import\s*(?:[\w$*{}\s,]+?\s*from\s*)?["']\.\/([^"']+)["']/g)) {
      if (seen.has(imported)) continue;
      seen.add(imported);
      walk(imported);
    }
  };
  walk(entry);
  for (const file of seen) assert.ok(preloaded.has(file), `${file} is imported but not preloaded`);
  // The TeX adapter is imported later, when KaTeX loads, not on the menu's path.
  assert.match(readFileSync(join(APP_SITE, entry), 'utf8'), /import\("\.\/tex-adapter\.[0-9a-f]{16}\.js"\)/);
  // The page's script and the module's loader are compiled as they arrive, not at start.
  const loader = page.match(/<script src="([^"]+)" defer>/)[1];
  for (const script of [entry, loader]) {
    assert.match(readFileSync(join(APP_SITE, script), 'utf8'), /^\/\/# allFunctionsCalledOnLoad\n/, script);
  }
  assert.match(page, /<link rel="preload" href="velmora\.[0-9a-f]{16}\.wasm" as="fetch" type="application\/wasm" crossorigin>/);
});

test('an exercise opened before KaTeX arrives typesets its texts once it does', async () => {
  let release;
  const held = new Promise((done) => { release = done; });
  const { context, page: p, problems } = await page({ katex: async (route) => {
    await held;
    await route.continue();
  } });
  await button(p, 'MRUA').click();
  await p.waitForSelector(byName('pasopaso'));
  // The screen is up with its statement; the typesetting areas wait, marked busy.
  assert.notEqual((await exerciseTexts(p)).enunciado, '');
  assert.ok(await p.evaluate(() => window.velmora.texPending) > 0);
  assert.equal(await p.locator(`${byName('datos')}[aria-busy="true"]`).count(), 1);
  release();
  await texSettled(p);
  await assertTypeset(p, 'once KaTeX arrived');
  assert.equal(await p.locator('[aria-busy="true"]').count(), 0);
  assert.deepEqual(problems, []);
  await context.close();
});

test('without KaTeX the texts show as they are written and the app goes on', async () => {
  const { context, page: p, problems } = await page({ katex: (route) => route.abort() });
  await button(p, 'MRUA').click();
  await p.waitForSelector(byName('pasopaso'));
  await texSettled(p);
  assert.equal(await p.locator(`${byName('datos')} .tex-fallback`).count(), 1, 'the data block shows its text untypeset');
  assert.ok((await exerciseTexts(p)).datos.length > 0);
  assert.ok((await p.evaluate(() => window.velmora.texFailures)).length > 0);
  await button(p, 'BotonNuevo').click();
  await texSettled(p);
  assert.equal(await p.evaluate(() => window.velmora.state), 'running');
  assert.deepEqual(problems, []);
  await context.close();
});
