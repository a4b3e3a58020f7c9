// A scroll view of whole lines: as tall as its content up to its own size; a taller
// content rests only where no line is cut. While it moves, the lines crossing its edges
// are clipped away, so a line is seen whole or not at all; when it stops, it settles on
// the nearest gap between lines, and the end of its content is padded so that the last
// of those gaps shows the last lines.
//
// Lines are those of the typeset math in the content: the rows of KaTeX's arrays that
// hold no array of their own (a derivation's steps, its lines of prose), else a whole
// typeset text; a line reaches as far as its glyphs, rules and drawn signs do (KaTeX's
// boxes are smaller than a fraction or a root). Positions are in the content's own
// (design) pixels from its top.

import { seenRegion } from './seen-region.js';

export class LineView {
  constructor(view) {
    this.view = view;
    this.content = null;
    this.lines = [];
    this.pending = false;
    this.remeasure = false;
    this.padding = 0;
    this.stops = [0];
    this.settleTimer = 0;
    // The lines wait for idle (measureLater), or are due.
    this.waitingIdle = false;
    this.measureDue = false;
    view.addEventListener('scroll', () => {
      this.schedule(false);
      // Settles once the scroll has ended (the event where there is one, else a pause).
      clearTimeout(this.settleTimer);
      this.settleTimer = setTimeout(() => this.settle(), 200);
    }, { passive: true });
    view.addEventListener('scrollend', () => this.settle());
    // The heights of the content and of the view after the last measure: resizing to
    // them is the padding that measure set, which moves no line, so it is not measured
    // again.
    this.measured = null;
    this.observer = typeof ResizeObserver === 'function' ? new ResizeObserver((entries) => {
      if (!entries.every((entry) => this.ownResize(entry))) this.schedule(true);
    }) : null;
    if (this.observer) this.observer.observe(view);
    // A part of the page away from the screen is not laid out (content-visibility):
    // measuring in it would lay it out just for that. The view measures when the part
    // is laid out again.
    document.addEventListener('contentvisibilityautostatechange', (event) => {
      if (!event.skipped && this.remeasure && event.target.contains(this.view)) this.schedule(true);
    }, { capture: true });
  }

  setContent(content) {
    if (content === this.content) return;
    if (this.content && this.observer) this.observer.unobserve(this.content);
    this.content = content;
    if (content && this.observer) this.observer.observe(content);
    this.schedule(true);
  }

  ownResize(entry) {
    if (!this.measured || !entry.borderBoxSize) return false;
    const height = entry.target === this.content ? this.measured.content : entry.target === this.view ? this.measured.view : null;
    return height !== null && Math.abs(entry.borderBoxSize[0].blockSize - height) < 1;
  }

  // After the content's text or size changed (measure), or after it moved.
  schedule(measure) {
    this.remeasure = this.remeasure || measure;
    if (this.pending) return;
    this.pending = true;
    requestAnimationFrame(() => {
      this.pending = false;
      if (!this.content || !this.view.isConnected || !this.view.checkVisibility({ contentVisibilityAuto: true })) return;
      if (this.remeasure && !this.measureDue && this.unseenEnd()) {
        // Nothing seen hangs on the lines: they are measured at idle, or once the view
        // or the page moves. No line is clipped meanwhile.
        this.lines = [];
        this.clip();
        this.measureLater();
        return;
      }
      if (this.remeasure) this.measure();
      this.remeasure = false;
      this.measureDue = false;
      this.clip();
    });
  }

  // Whether the lines can wait: a content taller than the view, at its top, with the
  // view's bottom edge away from the screen (a derivation below the data). Then no line
  // crosses a seen edge, and the padding moves no more than the end of the scroll.
  unseenEnd() {
    if (this.view.scrollTop > 0.5 || this.content.offsetHeight - this.padding <= this.view.clientHeight + 1) return false;
    return this.view.getBoundingClientRect().bottom > seenRegion(this.view).bottom + 1;
  }

  measureLater() {
    if (this.waitingIdle) return;
    this.waitingIdle = true;
    const again = () => {
      if (!this.waitingIdle) return;
      this.waitingIdle = false;
      document.removeEventListener('scroll', again, { capture: true });
      this.measureDue = true;
      this.schedule(true);
    };
    document.addEventListener('scroll', again, { capture: true, passive: true });
    if (typeof requestIdleCallback === 'function') requestIdleCallback(again, { timeout: 500 });
    else setTimeout(again, 100);
  }

  measure() {
    const { content } = this;
    const height = this.view.clientHeight;
    const natural = content.offsetHeight - this.padding;
    // Content that fits the view never moves, and no line of it crosses an edge: its
    // lines are not needed (measuring them reads every glyph's box).
    this.lines = natural > height + 1 ? textLines(content) : [];
    // Resting places: the top, then the middle of each gap between two lines.
    const stops = [0];
    for (let k = 1; k < this.lines.length; k++) stops.push((this.lines[k - 1].bottom + this.lines[k].top) / 2);
    // The first one from which the rest of the content fits in the view is the last
    // needed: the padding makes it the end of the scroll.
    let padding = 0;
    if (natural > height + 1) {
      const last = stops.find((stop) => natural - stop <= height) ?? natural - height;
      padding = Math.max(0, height - (natural - last));
    }
    if (Math.abs(padding - this.padding) > 0.5) {
      this.padding = padding;
      content.style.paddingBottom = padding > 0 ? padding + 'px' : '';
    }
    this.stops = stops;
    this.measured = { content: natural + padding, view: height };
  }

  // Moves a view that stopped with a line across its top edge to the nearest gap.
  settle() {
    clearTimeout(this.settleTimer);
    if (!this.content || this.content.offsetHeight <= this.view.clientHeight + 1) return;
    const at = this.view.scrollTop;
    const max = this.view.scrollHeight - this.view.clientHeight;
    let best = this.stops[0];
    for (const stop of this.stops) if (stop <= max + 1 && Math.abs(stop - at) < Math.abs(best - at)) best = stop;
    if (Math.abs(best - at) > 1) this.view.scrollTop = best;
  }

  // Clips the lines that cross the view's edges; nothing when the content fits.
  clip() {
    const top = this.view.scrollTop;
    const bottom = top + this.view.clientHeight;
    let from = 0;
    let to = this.content.offsetHeight;
    // The clip's edges round to the screen's pixels: keep two of them clear of a line.
    const box = this.content.getBoundingClientRect();
    const margin = 2 / (this.content.offsetHeight > 0 ? box.height / this.content.offsetHeight : 1);
    const tall = this.lines.some((line) => line.bottom - line.top > bottom - top);
    if (!tall) {
      for (const line of this.lines) {
        if (line.top < top - 0.5 && line.bottom > top) from = Math.max(from, line.bottom + margin);
        if (line.bottom > bottom + 0.5 && line.top < bottom) to = Math.min(to, line.top - margin);
      }
    }
    const inset = `inset(${from}px 0px ${Math.max(0, this.content.offsetHeight - to)}px 0px)`;
    this.content.style.clipPath = from > 0 || to < this.content.offsetHeight ? inset : '';
  }
}

// The lines of the typeset texts in `root`, sorted, overlapping ones merged, in root's
// pixels from its top.
export function textLines(root) {
  const origin = root.getBoundingClientRect();
  const ratio = root.offsetHeight > 0 ? origin.height / root.offsetHeight : 1;
  const spans = [];
  const add = (extent) => {
    if (!extent) return;
    const top = Math.max(0, (extent.top - origin.top) / ratio);
    const bottom = Math.min(root.offsetHeight, (extent.bottom - origin.top) / ratio);
    if (bottom > top) spans.push({ top, bottom });
  };
  for (const math of root.querySelectorAll('.katex-html')) {
    if (math.closest('.tex-next')) continue; // a text laid out beforehand, hidden
    const rows = leafRows(math);
    if (rows.length === 0) add(inkOf(math));
    for (const row of rows) add(inkOf(row));
  }
  for (const text of root.querySelectorAll('.tex-fallback')) add(text.getBoundingClientRect());
  spans.sort((a, b) => a.top - b.top);
  const lines = [];
  for (const span of spans) {
    const last = lines[lines.length - 1];
    if (last && span.top < last.bottom - 0.5) last.bottom = Math.max(last.bottom, span.bottom);
    else lines.push({ ...span });
  }
  return lines;
}

// What of `el` is drawn: its glyphs (elements holding text), drawn signs (svg) and rules.
export function inkOf(el) {
  let top = Infinity;
  let bottom = -Infinity;
  for (const part of [el, ...el.querySelectorAll('*')]) {
    if (!isInk(part)) continue;
    const rect = part.getBoundingClientRect();
    if (rect.height <= 0 && rect.width <= 0) continue;
    top = Math.min(top, rect.top);
    bottom = Math.max(bottom, rect.bottom);
  }
  return bottom > top ? { top, bottom } : null;
}

const RULE = /\b(frac-line|overline-line|underline-line|hline|rule)\b/;

function isInk(el) {
  if (el.tagName === 'svg' || (typeof el.className === 'string' && RULE.test(el.className))) return true;
  for (const child of el.childNodes) if (child.nodeType === Node.TEXT_NODE && child.textContent.trim() !== '') return true;
  return false;
}

// The cells of KaTeX's array rows that hold no array themselves: each row of a column
// is a span of its vertical list, a strut followed by the cell.
function leafRows(math) {
  const cells = [];
  for (const table of math.querySelectorAll('.mtable')) {
    for (const column of table.children) {
      if (![...column.classList].some((c) => c.startsWith('col-align-'))) continue;
      const list = column.querySelector(':scope > .vlist-t > .vlist-r > .vlist');
      if (!list) continue;
      for (const row of list.children) {
        const cell = row.lastElementChild;
        if (cell && !cell.classList.contains('pstrut') && !cell.querySelector('.mtable')) cells.push(cell);
      }
    }
  }
  return cells;
}
