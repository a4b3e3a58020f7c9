// Starts the module, runs its frames while it has work (frame-loop.js), and forwards
// taps, typing and scrolling to it; the renderer draws what changed after each call.
// KaTeX arrives after the menu is drawn (tex-loader.js).

import { BrowserBack } from './browser-back.js';
import { FrameLoop } from './frame-loop.js';
import { Renderer } from './renderer.js';
import { loadTex } from './tex-loader.js';
import { TexScheduler } from './tex-scheduler.js';

const DESIGN_WIDTH = 1080;
const DESIGN_HEIGHT = 1920;

// What tests and people diagnosing the page can read.
const status = {
  state: 'loading',
  texFailures: [],
  openedLinks: [],
  quit: false,
  // Set to {} to have each call into the module add up where its time goes, in ms:
  // module (the wasm entry point), changes (reading the feed), parse, render (DOM,
  // typesetting included), typeset (KaTeX) and the counts of typeset texts and records.
  profile: null,
  // The module frames run so far (none while nothing happens).
  frames: 0,
  // Texts of typesetting areas not typeset yet (off screen, or KaTeX still loading) or
  // whose copy for screen readers is still to come, and whether KaTeX has arrived (or
  // failed to).
  texPending: 0,
  texReady: false,
  // Whether the module's warm-up has run (warmModule).
  warmedUp: false,
  // Texts shown from their foreseen markup (foreseeNext).
  foreseen: 0,
};
window.velmora = status;

const stage = document.getElementById('stage');
const language = navigator.language || 'en-US';
// The module's debug log reaches the console only when the address asks for it (?debug).
const debugLog = new URLSearchParams(location.search).has('debug');
const spanish = /^es\b/i.test(language);
document.documentElement.lang = language;

// The separator the browser writes for this language ("," in es-ES). The first question
// loads the browser's number data, a tenth of a second on a phone: the page asks once the
// menu is painted (or at the first tap), and the module starts with its own table's.
function decimalSeparator(lang) {
  try {
    const part = new Intl.NumberFormat(lang).formatToParts(1.5).find((p) => p.type === 'decimal');
    return part ? part.value : '.';
  } catch {
    return '.';
  }
}

// KaTeX with nothing trusted; a text it cannot lay out shows as it is.
function typeset(element, text) {
  if (!status.profile) return typesetText(element, text);
  const start = performance.now();
  const describe = typesetText(element, text);
  add('typeset', performance.now() - start);
  add('texts', 1);
  return describe;
}

function add(what, amount) {
  status.profile[what] = (status.profile[what] || 0) + amount;
}

// Calls fn, adding its time to the profile under `what` when one is asked for.
function timed(what, fn) {
  if (!status.profile) return fn();
  const start = performance.now();
  try {
    return fn();
  } finally {
    add(what, performance.now() - start);
  }
}

// KaTeX and the adapter once loaded (tex-loader.js); a text typeset without them shows
// as it is.
let tex = null;
// The markup of the texts the next press will likely show (foreseeNext), by text.
const foreseen = new Map();
// The text the next press will likely show in an area, laid out behind the text shown,
// hidden (prepareText), by the area's content element: {box, text, described}.
const laidOut = new Map();
// The usual shapes of data blocks and derivations: prose, aligned lines, subscripts,
// fractions, roots, powers, units, decimal commas.
const WARM_UP = String.raw`Datos:\\v₀ = 3,5 m/s\\\begin{align}d &= \frac{v^{2}-v_0^{2}}{2\cdot a}\\t &= \sqrt{\frac{2\cdot 4,5 m}{9,8 m/s^{2}}} = 0,96 s\end{align}`;

function warmUp() {
  const sample = document.createElement('div');
  sample.setAttribute('aria-hidden', 'true');
  sample.style.cssText = 'position: fixed; left: -10000px; top: 0; visibility: hidden';
  document.body.appendChild(sample);
  typesetText(sample, WARM_UP)?.();
  requestAnimationFrame(() => setTimeout(() => sample.remove(), 0));
}

const TEX_OPTIONS = { displayMode: true, throwOnError: false, trust: false, strict: 'ignore' };

// KaTeX's markup for a text, in which it escapes every character of the source; with
// nothing trusted, no command can add a link, a class or an attribute of its own. The
// browser's parser builds it in about two thirds of the time KaTeX's own DOM calls take,
// and the browser lays it out faster too.
function katexMarkup(source, output) {
  return tex.katex.renderToString(source, { ...TEX_OPTIONS, output });
}

// What the student sees, KaTeX's HTML, in a box of its own inside the area's content
// element; returns what adds the text's MathML copy for screen readers (in KaTeX's own
// place for it), or null for a text shown as it is or one whose copy is in.
function typesetText(element, text) {
  const next = takeNext(element, text);
  element.classList.remove('tex-fallback');
  if (text === '') {
    element.textContent = '';
    return null;
  }
  try {
    if (!tex) throw new Error('KaTeX did not load');
    const source = tex.adapt(text);
    if (next) {
      // Laid out already: shown as it stands, with nothing moved.
      status.foreseen++;
      for (const child of [...element.childNodes]) if (child !== next.box) child.remove();
      next.box.removeAttribute('class');
      return next.described ? null : () => describeText(next.box, source);
    }
    const box = document.createElement('div');
    const ready = foreseen.get(text);
    if (ready) {
      status.foreseen++;
      if (ready.parsed) box.replaceChildren(ready.parsed.content);
      else box.innerHTML = ready.markup;
      ready.parsed = null;
    } else {
      box.innerHTML = katexMarkup(source, 'html');
    }
    element.replaceChildren(box);
    if (box.querySelector('.katex-error')) throw new Error('KaTeX reported an error');
    return () => describeText(box, source);
  } catch (error) {
    element.textContent = text;
    element.classList.add('tex-fallback');
    status.texFailures.push({ text, error: String(error && error.message ? error.message : error) });
    return null;
  }
}

// The next text of an area's content element, laid out beforehand (prepareText), if it
// is the text given; any other is dropped.
function takeNext(element, text) {
  const next = laidOut.get(element);
  if (!next) return null;
  laidOut.delete(element);
  if (next.text === text && next.box.parentNode === element) return next;
  next.box.remove();
  return null;
}

function describeText(element, source) {
  const shown = element.querySelector('.katex');
  if (!shown) return;
  const built = document.createElement('span');
  try {
    built.innerHTML = katexMarkup(source, 'mathml');
  } catch {
    // Never seen: the same source has just been laid out. A reader gets the glyphs.
  }
  const math = built.querySelector('math');
  if (!math) {
    shown.querySelector('.katex-html')?.removeAttribute('aria-hidden');
    return;
  }
  const copy = document.createElement('span');
  copy.className = 'katex-mathml';
  copy.appendChild(math);
  shown.prepend(copy);
}

// The tests' hook: "?draws=3,2500,150" gives those random draws first (as the headless
// front end's --draws), so that a chosen problem shows; bounded, like any URL text.
function scriptedDraws() {
  const draws = new URLSearchParams(window.location.search).get('draws') || '';
  return draws.length <= 4096 ? draws : '';
}

function openLink(url) {
  let protocol = '';
  try {
    protocol = new URL(url).protocol;
  } catch {
    return;
  }
  if (protocol !== 'http:' && protocol !== 'https:') return;
  status.openedLinks.push(url);
  window.open(url, '_blank', 'noopener,noreferrer');
}

function overlay(id, message) {
  const el = document.createElement('div');
  el.id = id;
  el.className = 'overlay';
  el.setAttribute('role', 'alert');
  el.textContent = message;
  document.body.appendChild(el);
}

// A browser tab cannot close itself: the page says that the app has ended.
function quit() {
  if (status.quit) return;
  status.quit = true;
  stage.inert = true;
  overlay('closed', spanish ? 'Velmora se ha cerrado. Recarga la página para volver a empezar.'
    : 'Velmora has closed. Reload the page to start again.');
}

// How the stage fits the window. A phone in portrait fills the window's width, and the
// stage is as tall as the window: the screens stretch to it. A wide window shows the
// same layout scaled to a comfortable reading size (20 CSS px body text), never so
// large that the stage would be shorter than the screens need; a shown sheet goes
// beside the column when the window has room for both.
const MAX_SCALE = 0.5;
const MIN_DESIGN_HEIGHT = 1400;
const SHEET_GAP = 40;  // as style.css's --sheet-gap

// The advert slot: an empty placeholder of the loaded banner's shape at the bottom (or
// top) of the window, inside the app's column and never wider than it. The stage fits
// in the rest, so the slot never covers the app. A banner of no configured advert unit
// has nothing to show: it gets no slot and takes no room.
const bannerSlot = document.createElement('div');
bannerSlot.id = 'banner';
bannerSlot.setAttribute('aria-hidden', 'true');
bannerSlot.hidden = true;
document.getElementById('viewport').appendChild(bannerSlot);
let banner = null;
let sheet = null;
let renderer = null;

function showBanners(banners) {
  banner = banners.find((b) => b.loaded && b.configured && b.width > 0 && b.height > 0) || null;
  fit();
}

function showSheet(shown) {
  sheet = shown;
  fit();
}

function fit() {
  const width = window.innerWidth;
  const height = window.innerHeight;
  const slotFor = (column) => {
    if (!banner) return { width: 0, height: 0 };
    const slotWidth = Math.min(banner.width, column);
    return { width: slotWidth, height: (slotWidth * banner.height) / banner.width };
  };
  let scale = Math.min(width / DESIGN_WIDTH, MAX_SCALE);
  let slot = slotFor(DESIGN_WIDTH * scale);
  if ((height - slot.height) / scale < MIN_DESIGN_HEIGHT) {
    scale = Math.max(0.01, (height - slot.height) / MIN_DESIGN_HEIGHT);
    slot = slotFor(DESIGN_WIDTH * scale);
  }
  const stageHeight = Math.max(1, (height - slot.height) / scale);
  const beside = sheet !== null && (DESIGN_WIDTH + SHEET_GAP + sheet.width) * scale <= width;
  const stageWidth = DESIGN_WIDTH + (beside ? SHEET_GAP + sheet.width : 0);
  const left = (width - stageWidth * scale) / 2;
  const top = banner && banner.position === 'top' ? slot.height : 0;
  stage.style.width = stageWidth + 'px';
  stage.style.height = stageHeight + 'px';
  stage.style.transform = `scale(${scale})`;
  stage.style.left = left + 'px';
  stage.style.top = top + 'px';

  bannerSlot.hidden = !banner;
  if (banner) {
    bannerSlot.style.width = slot.width + 'px';
    bannerSlot.style.height = slot.height + 'px';
    bannerSlot.style.left = left + (DESIGN_WIDTH * scale) / 2 + 'px';
    bannerSlot.dataset.position = banner.position;
  }
  if (renderer) renderer.setLayout({ scale, beside });
}

async function main() {
  fit();
  window.addEventListener('resize', fit);
  const module = await window.createVelmora({
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    openLink,
    quit,
  });
  const api = {
    start: module.cwrap('velmora_start', null, ['string', 'number', 'number', 'string', 'number']),
    frame: module.cwrap('velmora_frame', null, ['number']),
    tap: module.cwrap('velmora_tap', null, ['number']),
    type: module.cwrap('velmora_type', null, ['number', 'string']),
    scroll: module.cwrap('velmora_scroll', null, ['number', 'number']),
    changes: module.cwrap('velmora_changes', 'string', []),
    busy: module.cwrap('velmora_busy', 'number', []),
    separator: module.cwrap('velmora_separator', null, ['string']),
    warmUp: module.cwrap('velmora_warm_up', null, ['string']),
    foresee: module.cwrap('velmora_foresee', 'string', []),
  };
  const pump = () => {
    const feed = timed('changes', api.changes);
    const changes = timed('parse', () => JSON.parse(feed));
    if (status.profile) add('records', (changes.objects || []).length);
    timed('render', () => renderer.apply(changes));
    back.update(renderer.backButton());
  };
  const loop = new FrameLoop((seconds) => {
    if (status.quit) return false;
    try {
      api.frame(seconds);
      pump();
      status.frames = loop.frames;
      return api.busy() !== 0;
    } catch (error) {
      fail(error);
      return false;
    }
  });
  const texts = new TexScheduler(typeset);
  texts.prepare = prepareText;
  Object.defineProperty(status, 'texPending', { get: () => texts.pending });
  Object.defineProperty(status, 'texReady', { get: () => texts.isReady });
  // Whether a typesetting area still shows an earlier text than its latest.
  status.texWaits = (area) => texts.waits(area);
  let separatorSent = false;
  const sendSeparator = () => {
    if (separatorSent) return;
    separatorSent = true;
    api.separator(decimalSeparator(language));
  };
  let texLoading = null;
  const startTex = () => {
    texLoading ||= loadTex().then((loaded) => {
      tex = loaded;
      // KaTeX's first layout compiles most of its code, and the page's first layout of
      // its output matches its style sheet and decodes the fonts: done now, unseen, the
      // first exercise opens without them (a text already waiting would pay as much).
      warmUp();
    }, (error) => {
      console.warn(`Velmora: ${error.message}; texts show untypeset`);
    }).then(() => {
      texts.ready();
      whenIdle(() => warmModule(api));
      keepOnDevice();
    });
  };
  const tap = (id) => {
    startTex();
    sendSeparator();
    timed('module', () => api.tap(id));
    pump();
    loop.wake();
    texts.foresee(() => foreseeNext(api));
  };
  // The browser's Back presses the shown screen's way back, as a tap does.
  const back = new BrowserBack(tap);
  renderer = new Renderer(stage, {
    tap,
    type(id, text) {
      sendSeparator();
      timed('module', () => api.type(id, text));
      pump();
      loop.wake();
    },
    scroll(id, y) {
      api.scroll(id, y);
      loop.wake();
    },
  }, texts);
  renderer.onBanners = showBanners;
  renderer.onSheet = showSheet;
  fit();

  const seed = new Uint32Array(2);
  crypto.getRandomValues(seed);
  api.start(language, seed[0], seed[1], scriptedDraws(), debugLog ? 1 : 0);
  pump();
  status.state = 'running';
  loop.wake();
  // Once the menu is painted, KaTeX comes while the student chooses, and the browser tells
  // its separator.
  requestAnimationFrame(() => setTimeout(() => {
    startTex();
    sendSeparator();
  }, 0));
}

// A phone compiles the module's code as it first runs it: at idle, the module runs an
// exercise's opening in a scene of its own (velmora_warm_up), and the student's first
// open finds that code compiled, some 30-50 ms sooner. The app's own run is untouched.
function warmModule(api) {
  if (status.quit || status.state !== 'running') return;
  api.warmUp('exercise');
  status.warmedUp = true;
}

// A student who asked for a new problem mostly asks for another: at idle after a tap, the
// module says what the next press of the same button would show, and in which areas
// (velmora_foresee), and the page makes those texts ready, one per idle period. A text
// whose area is known is typeset into that area, behind the text shown and hidden, where
// the browser lays it out while the student reads; the press then shows it as it stands,
// with nothing to lay out but the box around it (a long derivation on a phone: some
// 50 ms). Other texts get their markup ready made. KaTeX gives the same for the same
// text, so what the student sees is the same either way. A new list replaces the last;
// none leaves it.
function foreseeNext(api) {
  if (status.quit || status.state !== 'running') return [];
  const list = JSON.parse(api.foresee());
  // A text laid out in an area that has gone (another screen) goes with it.
  for (const element of [...laidOut.keys()]) if (list.length > 0 || !element.isConnected) takeNext(element, null);
  if (list.length > 0) foreseen.clear();
  return list;
}

// One foreseen text ({area, text}); returns what makes its copy for screen readers in a
// later idle period, if anything.
function prepareText({ area, text }) {
  if (!tex || text === '') return null;
  const shown = renderer.texArea(area);
  const into = shown && shown.text !== text && !laidOut.has(shown.content) ? shown.content : null;
  if (!into && foreseen.has(text)) return null;
  try {
    const source = tex.adapt(text);
    const markup = katexMarkup(source, 'html');
    if (into && !markup.includes('katex-error')) {
      const box = document.createElement('div');
      box.className = 'tex-next';
      box.innerHTML = markup;
      into.appendChild(box);
      const next = { box, text, described: false };
      laidOut.set(into, next);
      return () => {
        if (laidOut.get(into) !== next) return;
        describeText(box, source);
        next.described = true;
      };
    }
    // Parsed too, in a template: its nodes move into the area as they are, once.
    const parsed = document.createElement('template');
    parsed.innerHTML = markup;
    foreseen.set(text, { markup, parsed });
  } catch {
    // Typeset when shown, as any text: it fails there the same way.
  }
  return null;
}

// A browser without idle callbacks runs the work a second later.
function whenIdle(work, timeout = 2000) {
  if (typeof requestIdleCallback === 'function') requestIdleCallback(work, { timeout });
  else setTimeout(work, 1000);
}

// Once the first visit's work is done, the service worker keeps the app for the next
// visits (service-worker.js); a browser without one loads from the network each time.
function keepOnDevice() {
  if (!('serviceWorker' in navigator)) return;
  const register = () => navigator.serviceWorker.register('service-worker.js').catch((error) => {
    console.warn(`Velmora: the app is not kept for the next visit (${error.message})`);
  });
  whenIdle(register, 5000);
}

function fail(error) {
  if (status.state === 'failed') return;
  status.state = 'failed';
  status.error = String(error && error.message ? error.message : error);
  console.error(error);
  overlay('failed', spanish ? 'Velmora se ha detenido por un error. Recarga la página para volver a empezar.'
    : 'Velmora stopped because of an error. Reload the page to start again.');
}

main().catch(fail);
