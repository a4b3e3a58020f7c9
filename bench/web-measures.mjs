// The browser app's measures, each on fresh browser contexts of one device profile:
// a desktop window on loopback, or a mid-range phone on a slow network (Chromium's own
// emulation: CPU slowed 4x, 1.6 Mbit/s down, 750 kbit/s up, 150 ms latency, 390 x 844
// at pixel ratio 2, touch). Times are the page's own clock (ms since navigation start).
import { DESKTOP, fixedSeed } from '../tests/web/browser/harness.mjs';
import { probe, watchInteractive } from './page-probes.mjs';

export const PROFILES = {
  desktop: { name: 'desktop', viewport: DESKTOP, deviceScaleFactor: 1, touch: false, cpu: 1, network: null },
  phone: {
    name: 'phone',
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 2,
    touch: true,
    cpu: 4,
    network: { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 },
  },
};

const entry = (name) => `#stage [role="button"][data-name="${name}"]`;

// A page of the profile; `cold` disables the browser cache.
export async function newPage(browser, profile, { cold = false } = {}) {
  const context = await browser.newContext({
    viewport: profile.viewport,
    deviceScaleFactor: profile.deviceScaleFactor,
    isMobile: profile.touch,
    hasTouch: profile.touch,
    locale: 'en-US',
  });
  // The same problems on every run.
  await context.addInitScript(fixedSeed, [20240611, 1234567]);
  for (const script of [probe, watchInteractive]) await context.addInitScript(script);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  if (profile.network) await cdp.send('Network.emulateNetworkConditions', { offline: false, ...profile.network });
  if (cold) await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (profile.cpu > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: profile.cpu });
  await cdp.send('Performance.enable');
  return { context, page, cdp };
}

// Waited for through the DevTools protocol: Playwright's own helpers would first load
// its injected script into the page (a few hundred kilobytes of JavaScript, tens of
// milliseconds on the phone's CPU), on the very path this measures.
export async function interactive(page, url) {
  await page.goto(url);
  const cdp = await page.context().newCDPSession(page);
  try {
    let timer;
    const late = new Promise((_, fail) => {
      timer = setTimeout(() => fail(new Error('the menu did not become interactive in 60 s')), 60000);
    });
    const asked = cdp.send('Runtime.evaluate', { expression: 'window.velmoraInteractiveReady', awaitPromise: true, returnByValue: true });
    const { result, exceptionDetails } = await Promise.race([asked, late]).finally(() => clearTimeout(timer));
    if (exceptionDetails) throw new Error(`the menu did not become interactive: ${exceptionDetails.text}`);
    return result.value;
  } finally {
    await cdp.detach();
  }
}

// A tap as the profile's person makes it: a finger on the phone, the mouse on a desktop,
// through the browser's input pipeline. The page is asked where through the probe, never
// with Playwright's locators: those load Playwright's script into the page, whose
// listeners then run on every pointer, touch and click event of the taps measured.
async function tap(page, profile, selector) {
  const [x, y] = await page.evaluate((sel) => window.velmoraProbe.centreOf(sel), selector);
  if (profile.touch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

// Nothing left to do: no text waits to be typeset, and two frames went by.
export function settle(page) {
  return page.evaluate(async () => {
    const frame = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
    // Polled gently: a busy poll would leave the browser no idle time for that work.
    for (let n = 0; n < 200 && (window.velmora.texPending || 0) > 0; n++) await new Promise((done) => setTimeout(done, 40));
    await frame();
    await frame();
  });
}

// Opens the exercise from the menu by a tap (switching to the hard grid if need be) and
// resolves to the time from the tap to the first frame that shows every on-screen area
// typeset with its fonts.
export async function openExercise(page, profile, name) {
  if (!(await page.evaluate((sel) => window.velmoraProbe.isVisible(sel), entry(name)))) {
    await tap(page, profile, entry('BotonDificultad'));
    await page.evaluate((sel) => window.velmoraProbe.until(() => window.velmoraProbe.isVisible(sel)), entry(name));
  }
  const taps = await page.evaluate(() => {
    const p = window.velmoraProbe;
    p.opening = p.whenShown(() => document.querySelector('[data-name="pasopaso"]') !== null && p.typesetOnScreen());
    return p.taps.length;
  });
  await tap(page, profile, entry(name));
  return page.evaluate(async (k) => (await window.velmoraProbe.opening) - window.velmoraProbe.taps[k].input, taps);
}

// The menu's background work is over: KaTeX has arrived, its two fonts are loaded, and
// the module's warm-up has run (a build without one has no `warmedUp`).
export async function texLoaded(page) {
  await page.evaluate(() => window.velmoraProbe.until(() => window.velmora.texReady &&
    document.fonts.check('16px KaTeX_Main') && document.fonts.check('italic 16px KaTeX_Math') &&
    window.velmora.warmedUp !== false));
  await settle(page);
}

// Cold loads (each in a new context, cache disabled) to an interactive menu; then, the
// menu's background loading over, the first exercise opened by a tap. `atOnce` taps
// as soon as the menu is interactive instead.
export async function coldLoads(browser, profile, url, count, { atOnce = false, exercise = 'MRUA' } = {}) {
  const rows = [];
  for (let n = 0; n < count + 1; n++) {
    const { context, page } = await newPage(browser, profile, { cold: true });
    const shown = await interactive(page, url);
    if (!atOnce) await texLoaded(page);
    const atMenu = await resources(page, shown);
    const open = await openExercise(page, profile, exercise);
    await texLoaded(page);
    await page.waitForLoadState('networkidle');
    const all = await resources(page, Infinity);
    await context.close();
    if (n > 0) rows.push({ interactive: shown, open, atMenu, all }); // the first warms the browser and the disk
  }
  return rows;
}

// What the page had received by `until`: bytes as sent (headers included) and decoded.
function resources(page, until) {
  return page.evaluate((limit) => {
    const nav = performance.getEntriesByType('navigation')[0];
    const entries = [nav, ...performance.getEntriesByType('resource')].filter((e) => e.responseEnd <= limit);
    return {
      count: entries.length,
      sent: entries.reduce((sum, e) => sum + e.transferSize, 0),
      decoded: entries.reduce((sum, e) => sum + e.decodedBodySize, 0),
      files: entries.map((e) => ({ path: new URL(e.name).pathname, sent: e.transferSize, decoded: e.decodedBodySize, end: e.responseEnd })),
    };
  }, until === Infinity ? Number.MAX_VALUE : until);
}

// Repeat visits: a first visit fills the cache (and lets the browser keep the compiled
// module) and installs the service worker, then the site is opened again from a blank
// page.
export async function repeatVisits(browser, profile, url, count) {
  const times = [];
  for (let n = 0; n < count + 1; n++) {
    const { context, page } = await newPage(browser, profile);
    await interactive(page, url);
    await texLoaded(page);
    await page.waitForLoadState('networkidle');
    await page.waitForTimeout(2000);
    await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.ready);
    await page.goto('about:blank');
    const shown = await interactive(page, url);
    await context.close();
    if (n > 0) times.push(shown);
  }
  return times;
}

// One tap on the new-problem button, from its input event to the frame after it painted,
// and the split of its time in the page (window.velmora.profile).
async function timedNewProblem(page, profile) {
  const k = await page.evaluate(() => {
    window.velmora.profile = {};
    return window.velmoraProbe.taps.length;
  });
  // Asked before the tap, so that nothing of the benchmark's runs in the page meanwhile.
  const timing = page.evaluate((i) => window.velmoraProbe.rendered(i), k);
  await tap(page, profile, entry('BotonNuevo'));
  const time = await timing;
  const taken = await page.evaluate(() => {
    const taken = window.velmora.profile;
    window.velmora.profile = null;
    return taken;
  });
  return { time, taken };
}

// New problems by tapping the new-problem button; `warmUp` taps first are left out (the
// JIT's first compilations, KaTeX's first layouts). Also the split of each tap's time in
// the page and the taps that changed nothing.
export async function newProblems(browser, profile, url, exercise, taps, warmUp = 5) {
  const { context, page } = await newPage(browser, profile);
  await interactive(page, url);
  await openExercise(page, profile, exercise);
  const samples = [];
  const split = {};
  let unchanged = 0;
  // What the screen says, every text of it.
  const screenText = () => page.evaluate(() => document.getElementById('stage').textContent);
  for (let n = 0; n < taps + warmUp; n++) {
    await settle(page);
    const before = await screenText();
    const { time, taken } = await timedNewProblem(page, profile);
    await settle(page);
    const after = await screenText();
    if (n < warmUp) continue;
    if (after === before) unchanged++;
    samples.push(time);
    for (const [key, value] of Object.entries(taken || {})) split[key] = (split[key] || 0) + value / taps;
  }
  await context.close();
  return { samples, split, unchanged };
}

// The same new problems on several sites: a page of each, tapped in turn, so that every
// site meets this machine's changing speed in the same seconds. One list of times a site.
export async function pairedProblems(browser, profile, urls, exercise, taps, warmUp = 5) {
  const pages = [];
  for (const url of urls) {
    const { context, page } = await newPage(browser, profile);
    await interactive(page, url);
    await openExercise(page, profile, exercise);
    pages.push({ context, page, samples: [] });
  }
  for (let n = 0; n < taps + warmUp; n++) {
    for (const site of pages) {
      await settle(site.page);
      const { time } = await timedNewProblem(site.page, profile);
      if (n >= warmUp) site.samples.push(time);
    }
  }
  for (const site of pages) await site.context.close();
  return pages.map((site) => site.samples);
}

// The JS heap (after a full collection) before and after `problems` new problems that
// follow `warmUp` first ones, and every hundred problems; also the heap after the first
// five; the page's element count at both ends.
export async function heapOverProblems(browser, profile, url, exercise, problems, warmUp) {
  const { context, page, cdp } = await newPage(browser, profile);
  await interactive(page, url);
  await openExercise(page, profile, exercise);
  await cdp.send('HeapProfiler.enable');
  const heap = async () => {
    await settle(page);
    await cdp.send('HeapProfiler.collectGarbage');
    return (await cdp.send('Runtime.getHeapUsage')).usedSize;
  };
  const elements = () => page.evaluate(() => document.getElementsByTagName('*').length);
  // The probe's own record of each tap is dropped, so that only the page's heap counts.
  const press = () => page.evaluate(() => {
    window.velmoraProbe.taps.length = 0;
    document.querySelector('#stage [role="button"][data-name="BotonNuevo"]').dispatchEvent(new MouseEvent('click', { bubbles: true }));
  });
  for (let n = 0; n < 5; n++) await press();
  const early = await heap();
  // The first problems compile the code of the variants they meet (JIT code and its
  // feedback are heap too) and fill KaTeX's caches, once: a leak is growth after that.
  for (let n = 5; n < warmUp; n++) {
    await press();
    await settle(page);
  }
  const start = { heap: await heap(), elements: await elements() };
  const steps = [];
  for (let n = 1; n <= problems; n++) {
    await press();
    if (n % 100 === 0 || n === problems) steps.push(await heap());
    else await settle(page);
  }
  const end = { heap: steps[steps.length - 1], elements: await elements() };
  await context.close();
  return { early, start, end, steps };
}

// With nothing happening on the exercise screen: the animation frames the page ran and
// the main thread's busy time over `seconds`.
export async function idleWork(browser, profile, url, exercise, seconds = 5) {
  const { context, page, cdp } = await newPage(browser, profile);
  await interactive(page, url);
  await openExercise(page, profile, exercise);
  await settle(page);
  await page.waitForTimeout(1000);
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const [frames0, busy0] = [await page.evaluate(() => window.velmoraProbe.frames), await busy()];
  await page.waitForTimeout(seconds * 1000);
  const [frames1, busy1] = [await page.evaluate(() => window.velmoraProbe.frames), await busy()];
  await context.close();
  return { frames: frames1 - frames0, busyMs: (busy1 - busy0) * 1000, seconds };
}
