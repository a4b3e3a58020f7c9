// The browser app's speed and size, measured on the built site (dist/) served on
// loopback and driven by headless Chromium:
//   tap to typeset  new-problem tap on the accelerated-motion exercise until the new
//                   derivation's KaTeX DOM is in place (and, after it, laid out);
//   load            navigation start to the first menu entry present and clickable;
//   transfer        bytes of one cold load of the menu and one exercise, and of the .wasm.
// A benchmark, not a test: it prints the figures against their targets and exits 0.
//
//   node bench/web-timing.mjs [--taps N] [--loads N]      (after tools/web-build.sh)
import { gzipSync } from 'node:zlib';

import { APP_SITE, isBuilt, launch, PHONE, serve } from '../tests/web/browser/harness.mjs';

const options = { taps: 50, loads: 10 };
for (let k = 2; k < process.argv.length; k += 2) {
  const name = process.argv[k].replace(/^--/, '');
  if (!(name in options) || !(Number(process.argv[k + 1]) > 0)) {
    console.error('usage: node bench/web-timing.mjs [--taps N] [--loads N]');
    process.exit(2);
  }
  options[name] = Number(process.argv[k + 1]);
}
if (!isBuilt(APP_SITE)) {
  console.error(`${APP_SITE} is not built: run tools/web-build.sh first`);
  process.exit(2);
}

// The same problems on every run: the page seeds the app from crypto.getRandomValues.
function fixedSeed() {
  const real = crypto.getRandomValues.bind(crypto);
  let first = true;
  crypto.getRandomValues = (array) => {
    if (first && array instanceof Uint32Array && array.length === 2) {
      first = false;
      array.set([20240611, 1234567]);
      return array;
    }
    return real(array);
  };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];
const ms = (v) => `${v.toFixed(1)} ms`;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

async function newPage(browser, url) {
  const context = await browser.newContext({ viewport: PHONE, locale: 'en-US', deviceScaleFactor: 1 });
  await context.addInitScript(fixedSeed);
  const page = await context.newPage();
  return { context, page };
}

// (a) In the page: from dispatching the click on the new-problem button to the moment a
// mutation observer sees the derivation's new KaTeX output, then to its layout.
async function tapToTypeset(browser, url, taps) {
  const { context, page } = await newPage(browser, url);
  await page.goto(url);
  await page.locator('#stage [role="button"][data-name="MRUA"]').click();
  await page.waitForSelector('[data-name="pasopaso"] .katex');
  const result = await page.evaluate(async (count) => {
    const derivation = document.querySelector('[data-name="pasopaso"]');
    const button = document.querySelector('#stage [role="button"][data-name="BotonNuevo"]');
    const quiet = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
    const samples = { dom: [], layout: [] };
    const profile = {};
    let unchanged = 0;
    for (let n = 0; n < count + 5; n++) {
      await quiet();
      const before = derivation.textContent;
      let start = 0;
      const shown = new Promise((done) => {
        const observer = new MutationObserver(() => {
          if (derivation.textContent === before || !derivation.querySelector('.katex')) return;
          const dom = performance.now();
          observer.disconnect();
          derivation.getBoundingClientRect();
          done([dom - start, performance.now() - start]);
        });
        observer.observe(derivation, { childList: true, subtree: true, characterData: true });
        setTimeout(() => { observer.disconnect(); done(null); }, 2000);
      });
      window.velmora.profile = {};
      start = performance.now();
      button.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true }));
      const times = await shown;
      const taken = window.velmora.profile;
      window.velmora.profile = null;
      if (n < 5) continue; // warm-up: the JIT, KaTeX's first layouts
      if (!times) {
        unchanged++;
        continue;
      }
      samples.dom.push(times[0]);
      samples.layout.push(times[1]);
      for (const [k, v] of Object.entries(taken)) profile[k] = (profile[k] || 0) + v / count;
    }
    return { samples, profile, unchanged };
  }, taps);
  await context.close();
  return result;
}

// (b) Navigation start (the page's time origin) to the first menu entry present,
// visible, enabled and the element at its centre, with the module running.
function watchInteractive() {
  const check = () => {
    if (window.velmoraInteractive || !window.velmora || window.velmora.state !== 'running') return;
    const entry = document.querySelector('#stage .s-menu-entry[role="button"]');
    if (!entry || !entry.checkVisibility() || entry.getAttribute('aria-disabled') === 'true') return;
    const box = entry.getBoundingClientRect();
    if (box.width === 0 || box.height === 0) return;
    const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    if (hit && entry.contains(hit)) window.velmoraInteractive = performance.now();
  };
  new MutationObserver(check).observe(document, { childList: true, subtree: true, attributes: true });
  const poll = () => {
    check();
    if (!window.velmoraInteractive) requestAnimationFrame(poll);
  };
  requestAnimationFrame(poll);
}

async function loadToInteractive(browser, url, loads) {
  const rows = [];
  for (let n = 0; n < loads + 1; n++) {
    const { context, page } = await newPage(browser, url);
    await context.addInitScript(watchInteractive);
    await page.goto(url);
    await page.waitForFunction(() => window.velmoraInteractive, null, { timeout: 20000 });
    const row = await page.evaluate(() => {
      const nav = performance.getEntriesByType('navigation')[0];
      const wasm = performance.getEntriesByType('resource').find((r) => /\/velmora\.[0-9a-f]+\.wasm$/.test(r.name));
      return { interactive: window.velmoraInteractive, domContentLoaded: nav.domContentLoadedEventEnd, wasm: wasm ? wasm.responseEnd : NaN };
    });
    await context.close();
    if (n > 0) rows.push(row); // the first load warms the browser process and the disk cache
  }
  return rows;
}

// (c) Every response of one cold load of the menu and one exercise opened from it.
async function transfer(browser, url) {
  const { context, page } = await newPage(browser, url);
  const responses = [];
  page.on('requestfinished', async (request) => {
    const response = await request.response();
    const body = response ? await response.body().catch(() => Buffer.alloc(0)) : Buffer.alloc(0);
    const sizes = await request.sizes();
    responses.push({ path: new URL(request.url()).pathname, body: body.length, headers: sizes.responseHeadersSize, gzip: gzipSync(body, { level: 9 }).length });
  });
  await page.goto(url);
  await page.locator('#stage [role="button"][data-name="MRUA"]').click();
  await page.waitForSelector('[data-name="pasopaso"] .katex');
  await page.evaluate(() => document.fonts.ready);
  await page.waitForLoadState('networkidle');
  await context.close();
  return responses;
}

const server = await serve(APP_SITE);
const browser = await launch();
try {
  const tap = await tapToTypeset(browser, server.url, options.taps);
  const loads = await loadToInteractive(browser, server.url, options.loads);
  const responses = await transfer(browser, server.url);

  const total = responses.reduce((sum, r) => sum + r.body + r.headers, 0);
  const totalGzip = responses.reduce((sum, r) => sum + r.gzip + r.headers, 0);
  const wasm = responses.find((r) => /\/velmora\.[0-9a-f]+\.wasm$/.test(r.path)) || { body: NaN, gzip: NaN };
  const interactive = loads.map((r) => r.interactive);

  const rows = [
    ['new-problem tap to typeset derivation (DOM)', ms(median(tap.samples.dom)), `p90 ${ms(percentile(tap.samples.dom, 0.9))}`, '<= 16 ms median'],
    ['  ... and laid out', ms(median(tap.samples.layout)), `p90 ${ms(percentile(tap.samples.layout, 0.9))}`, ''],
    ['page load to interactive menu', ms(median(interactive)), `max ${ms(Math.max(...interactive))}`, '<= 500 ms median'],
    ['  DOMContentLoaded', ms(median(loads.map((r) => r.domContentLoaded))), '', ''],
    ['  velmora.wasm received', ms(median(loads.map((r) => r.wasm))), '', ''],
    ['transfer, menu + one exercise', kb(total), `gzip ${kb(totalGzip)}`, '<= 1.5 MB'],
    ['transfer, velmora.wasm', kb(wasm.body), `gzip ${kb(wasm.gzip)}`, '<= 500 KB'],
  ];
  const widths = [0, 1, 2, 3].map((c) => Math.max(...rows.map((r) => r[c].length), ['measure', 'median', 'spread', 'target'][c].length));
  const line = (cells) => cells.map((cell, c) => (c === 0 ? cell.padEnd(widths[c]) : cell.padStart(widths[c]))).join('  ');
  console.log(`Velmora web timing: ${tap.samples.dom.length} taps, ${loads.length} loads, ${responses.length} responses (Chromium headless, loopback)`);
  console.log(line(['measure', 'median', 'spread', 'target']));
  console.log(widths.map((w) => '-'.repeat(w)).join('  '));
  for (const row of rows) console.log(line(row));
  if (tap.unchanged) console.log(`(${tap.unchanged} taps left the derivation unchanged)`);

  const p = tap.profile;
  console.log(`\nwhere a tap's time goes (mean): module ${ms(p.module || 0)}, change feed ${ms(p.changes || 0)}, ` +
    `JSON.parse ${ms(p.parse || 0)}, render ${ms(p.render || 0)} of which KaTeX ${ms(p.typeset || 0)} ` +
    `(${(p.texts || 0).toFixed(1)} texts, ${(p.records || 0).toFixed(1)} records)`);
  console.log('\nlargest responses:');
  for (const r of [...responses].sort((a, b) => b.body - a.body).slice(0, 6)) {
    console.log(`  ${r.path.padEnd(40)} ${kb(r.body).padStart(10)}  gzip ${kb(r.gzip).padStart(9)}`);
  }
} finally {
  await browser.close();
  await server.close();
}
