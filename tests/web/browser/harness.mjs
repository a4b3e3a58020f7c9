// What the browser tests share: the site server of a deployment on a free loopback
// port, and Debian's Chromium driven headless by playwright-core.
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdirSync, readdirSync } from 'node:fs';
import { createServer as createNetServer } from 'node:net';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const APP_SITE = join(ROOT, 'dist');
export const FIXTURE_SITE = join(ROOT, 'build-web/fixture-site');
export const SCREENSHOTS = join(ROOT, 'artifacts/screenshots');

export const PHONE = { width: 390, height: 844 };
export const DESKTOP = { width: 1280, height: 800 };

// Whether `site` holds a built site (its module is named by content: velmora.<hash>.wasm).
export function isBuilt(site) {
  return existsSync(join(site, 'index.html')) &&
    readdirSync(site).some((name) => /^velmora\.[0-9a-f]+\.wasm$/.test(name));
}

// A port on the loopback address that nothing listens on right now.
function freePort() {
  return new Promise((done, failed) => {
    const probe = createNetServer();
    probe.on('error', failed);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => done(port));
    });
  });
}

async function answers(url) {
  try {
    return (await fetch(url)).ok;
  } catch {
    return false;
  }
}

// Serves `dir` on 127.0.0.1 as a deployment does (tools/serve-site.sh: Caddy with the
// site's own configuration); resolves to {url, close()} once the server answers.
export async function serve(dir) {
  const port = await freePort();
  const url = `http://127.0.0.1:${port}/`;
  const server = spawn('bash', [join(ROOT, 'tools/serve-site.sh'), resolve(dir), String(port)], { stdio: ['ignore', 'ignore', 'pipe'] });
  let log = '';
  server.stderr.on('data', (chunk) => { log = (log + chunk).slice(-4000); });
  let gone = false;
  const exited = new Promise((done) => server.on('exit', () => {
    gone = true;
    done();
  }));
  // A run that ends without closing the server does not leave it behind.
  const stop = () => gone || server.kill('SIGTERM');
  process.once('exit', stop);
  for (let waited = 0; !(await answers(url)); waited += 50) {
    if (gone || waited > 15000) {
      server.kill();
      throw new Error(`the site server did not start on ${url}:\n${log}`);
    }
    await new Promise((done) => setTimeout(done, 50));
  }
  return {
    url,
    close: async () => {
      process.off('exit', stop);
      stop();
      await exited;
    },
  };
}

// $CHROMIUM, else the first Chromium on PATH.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome', 'google-chrome-stable']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  return null;
}

export function launch() {
  const executablePath = chromiumPath();
  if (!executablePath) throw new Error('no Chromium found: install Debian\'s chromium or set $CHROMIUM');
  return chromium.launch({
    executablePath,
    headless: true,
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
}

// In the page, for the tests: the browser neither lays out nor renders a part of the
// page that is away from the screen (content-visibility), and such a part's innerText
// is empty. `reveal(el)` scrolls an element in such a part into view and waits until
// it is rendered; `restore(saved)` puts back the scroll positions `scrolled()` took.
function testHooks() {
  const frames = () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
  window.velmoraTest = {
    scrolled: () => [...document.querySelectorAll('#viewport, #stage, .k-scroll')].map((el) => [el, el.scrollTop]),
    async reveal(el) {
      for (let n = 0; n < 10 && !el.checkVisibility({ contentVisibilityAuto: true }) && el.checkVisibility(); n++) {
        el.scrollIntoView({ block: 'nearest' });
        await frames();
      }
    },
    async restore(saved) {
      for (const [el, top] of saved) el.scrollTop = top;
      await frames();
    },
  };
}

// A browser context with the given viewport and locale, its pages with the test hooks.
export async function newContext(browser, { viewport = PHONE, locale = 'es-ES' } = {}) {
  const context = await browser.newContext({ viewport, locale, deviceScaleFactor: 1 });
  await context.addInitScript(testHooks);
  return context;
}

// The page errors and console errors of `page`, collected as they come.
export function watchProblems(page) {
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  return problems;
}

// A page of `site` with the given viewport and locale; collects page errors and console
// errors. Resolves once the module runs (or failed to).
export async function openPage(browser, url, options = {}) {
  const context = await newContext(browser, options);
  const page = await context.newPage();
  const problems = watchProblems(page);
  await page.goto(url);
  await waitRunning(page);
  return { context, page, problems };
}

export async function waitRunning(page) {
  await page.waitForFunction(() => window.velmora && window.velmora.state !== 'loading', null, { timeout: 20000 });
  const state = await page.evaluate(() => [window.velmora.state, window.velmora.error]);
  if (state[0] !== 'running') throw new Error(`the module did not start: ${state[1]}`);
}

// Every typesetting area shows its latest text typeset: the page typesets an area that
// is off screen when the browser is idle or the area comes into view.
export async function texSettled(page) {
  await page.waitForFunction(() => window.velmora.texPending === 0, null, { timeout: 10000 });
}

export function screenshotPath(name) {
  mkdirSync(SCREENSHOTS, { recursive: true });
  return join(SCREENSHOTS, name);
}

// An init script, context.addInitScript(fixedSeed, [high, low]): the page seeds the app
// from crypto.getRandomValues, and these two words make it draw the same problems on
// every run (those of the headless front end's --seed high * 2^32 + low). Self-contained:
// it is sent to the browser as its source text.
export function fixedSeed([high, low]) {
  const real = crypto.getRandomValues.bind(crypto);
  let first = true;
  crypto.getRandomValues = (array) => {
    if (first && array instanceof Uint32Array && array.length === 2) {
      first = false;
      array.set([high, low]);
      return array;
    }
    return real(array);
  };
}

export const byName = (name) => `[data-name="${name}"]`;
