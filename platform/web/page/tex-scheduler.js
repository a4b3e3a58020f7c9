// When each typesetting area's new text is typeset. Typesetting and laying out a long
// derivation is most of what a new problem costs on a phone, and the derivation often
// lies below the screen when the button is tapped. So an area on screen shows its new
// text typeset in the very frame the change is drawn in, and an area off screen keeps
// its previous output, marked aria-busy, until it comes into view or the browser is
// idle, whichever comes first:
// - an area the intersection observer last saw on screen is typeset within the call
//   that changed its text (a long one that showed only by a thin edge, if it still
//   lies on screen once the texts above it are in);
// - any other area is watched once by a resize observer, which reports it after the
//   frame's layout and before its paint whenever it gets a size (a new area, or one
//   under something just shown, or in a section of the page that stops being skipped):
//   if it then seems to lie on screen it is typeset there and then;
// - the intersection observer typesets an area that scrolls into view, and the rest
//   are typeset one per idle period.
// Until KaTeX has arrived every text waits; `ready()` lets them through.
//
// A typeset text's copy for assistive technology (KaTeX's MathML, built by a second
// call) is added at idle too, before the areas off screen: it is as much of KaTeX's time
// again, and nobody sees it. The area stays aria-busy until it is in.

import { seenRegion } from './seen-region.js';

// An area showing less than this share of the window's height shows by its edge (a
// line or two of data more push it off); a text of fewer lines than LONG_TEXT costs
// less to typeset than the layout that would tell whether it still shows.
const NEAR_EDGE = 1 / 16;
const LONG_TEXT = 3;
const lineBreaks = (text) => text.split('\\\\').length - 1;

export class TexScheduler {
  // typeset(content, text): writes the text's typeset form into the element, and returns
  // what adds its copy for assistive technology, or null when it needs none.
  constructor(typeset) {
    this.typeset = typeset;
    // Told of every area once its new text is typeset.
    this.onTypeset = () => {};
    this.isReady = false;
    this.waiting = new Map(); // area element -> {content, text}
    // Areas whose text changed since the last flush: where the intersection observer
    // last saw one that waits from an earlier flush is out of date.
    this.changed = new Set();
    this.unread = new Map(); // area element -> what adds its copy for assistive technology
    // area element -> what the intersection observer last saw: whether it showed, and how
    // many pixels of its height.
    this.onScreen = new WeakMap();
    this.idleRequested = false;
    // What the next input will likely show (foresee()): asked at idle once nothing else
    // waits, then each item made ready in an idle period of its own; prepare(item) may
    // return what is left of it, for a later one.
    this.prepare = () => null;
    this.asking = null;
    this.preparing = [];
    this.viewObserver = new IntersectionObserver((entries) => this.viewed(entries));
    this.layoutObserver = new ResizeObserver((entries) => this.laidOut(entries));
  }

  get pending() {
    return this.waiting.size + this.unread.size + (this.asking ? 1 : 0) + this.preparing.length;
  }

  // Whether the area still shows an earlier text than its latest (or none).
  waits(area) {
    return this.waiting.has(area);
  }

  // The area's text changed: it waits until the next flush().
  show(area, content, text) {
    this.viewObserver.observe(area); // once: observing again does nothing
    this.waiting.set(area, { content, text });
    this.changed.add(area);
    this.unread.delete(area);
    area.setAttribute('aria-busy', 'true');
  }

  forget(area) {
    this.waiting.delete(area);
    this.changed.delete(area);
    this.unread.delete(area);
    this.onScreen.delete(area);
    this.viewObserver.unobserve(area);
    this.layoutObserver.unobserve(area);
  }

  // After a batch of changes. Of the areas last seen on screen, the first down the page
  // is typeset at once; a new text there can push one below it off the screen (a taller
  // data block moves the derivation down), so a long text whose area showed only by its
  // edge is looked at again once the page is laid out with the texts above it, and
  // typeset only if it still shows. Laying the page out twice in a frame costs more
  // than it saves where an area shows well within the screen or its text is short.
  flush() {
    if (!this.isReady || this.waiting.size === 0) return;
    const seen = [];
    for (const [area, job] of [...this.waiting]) {
      const changed = this.changed.has(area);
      if (changed && job.text === '') this.run(area, job);
      else if (changed && this.onScreen.get(area)?.showing) seen.push(area);
      else this.layoutObserver.observe(area);
    }
    this.changed.clear();
    seen.sort((a, b) => (a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1));
    seen.forEach((area, k) => {
      const job = this.waiting.get(area);
      const sure = k === 0 || lineBreaks(job.text) < LONG_TEXT || this.onScreen.get(area).height >= innerHeight * NEAR_EDGE;
      if (sure || liesOnScreen(area)) this.run(area, job);
      else this.layoutObserver.observe(area);
    });
    this.requestIdle();
  }

  ready() {
    this.isReady = true;
    this.flush();
  }

  // ask() returns the texts the next input will likely show; it is called at idle, after
  // every text that waits, and replaces what an earlier call still had to prepare.
  foresee(ask) {
    this.asking = ask;
    this.requestIdle();
  }

  run(area, job) {
    this.waiting.delete(area);
    this.layoutObserver.unobserve(area);
    const describe = this.typeset(job.content, job.text);
    if (describe) {
      this.unread.set(area, describe);
      this.requestIdle();
    } else {
      area.removeAttribute('aria-busy');
    }
    this.onTypeset(area);
  }

  describe(area) {
    const describe = this.unread.get(area);
    this.unread.delete(area);
    area.removeAttribute('aria-busy');
    describe();
  }

  viewed(entries) {
    for (const entry of entries) {
      if (!entry.target.isConnected) continue;
      this.onScreen.set(entry.target, { showing: entry.isIntersecting, height: entry.intersectionRect.height });
      const job = this.waiting.get(entry.target);
      if (job && entry.isIntersecting && this.isReady) this.run(entry.target, job);
    }
  }

  // Layout is up to date here, but it shows the areas without their new texts: one
  // that still shows nothing is shorter than it will be, so an area below it may seem
  // on screen and end up below it. All that seem on screen are typeset at once: looking
  // again after every few texts took a layout each time, which cost a first open more
  // than typesetting the odd text that ends up below the screen.
  laidOut(entries) {
    const areas = entries.map((entry) => entry.target);
    for (const area of areas) this.layoutObserver.unobserve(area);
    if (!this.isReady) return;
    const shown = areas.filter((area) => this.waiting.has(area) && liesOnScreen(area));
    for (const area of shown) this.run(area, this.waiting.get(area));
  }

  // One KaTeX call per idle period: a derivation takes one of its own, and a tap that
  // comes meanwhile waits at most for that one. Copies for assistive technology first,
  // then the texts off screen, then what the next input will likely show.
  requestIdle() {
    if (this.idleRequested || this.pending === 0) return;
    this.idleRequested = true;
    const next = (deadline) => {
      this.idleRequested = false;
      if (!this.isReady) return;
      if (deadline && !deadline.didTimeout && deadline.timeRemaining() < 4) {
        this.requestIdle();
        return;
      }
      const unread = this.unread.keys().next();
      const first = unread.done ? this.waiting.entries().next() : null;
      if (!unread.done) {
        if (unread.value.isConnected) this.describe(unread.value);
        else this.forget(unread.value);
      } else if (!first.done) {
        const [area, job] = first.value;
        if (area.isConnected) this.run(area, job);
        else this.forget(area);
      } else if (this.asking) {
        const ask = this.asking;
        this.asking = null;
        const texts = ask();
        if (texts.length > 0) this.preparing = texts;
      } else if (this.preparing.length > 0) {
        // What is made ready may leave more to do in a later idle period.
        const item = this.preparing.shift();
        const more = typeof item === 'function' ? item() : this.prepare(item);
        if (typeof more === 'function') this.preparing.unshift(more);
      }
      this.requestIdle();
    };
    if (typeof requestIdleCallback === 'function') requestIdleCallback(next, { timeout: 1000 });
    else setTimeout(next, 50);
  }
}

// Whether some of the element shows: inside the window and inside every scrolling view
// around it.
function liesOnScreen(el) {
  const box = el.getBoundingClientRect();
  if (box.width === 0 || box.height === 0) return false;
  const seen = seenRegion(el);
  return Math.min(seen.bottom, box.bottom) > Math.max(seen.top, box.top) && Math.min(seen.right, box.right) > Math.max(seen.left, box.left);
}
