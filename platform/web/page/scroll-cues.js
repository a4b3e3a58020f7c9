// Where a box of the page scrolls on: each box that scrolls inside the page (a typeset
// text sideways, the derivation's view up and down) carries `data-more`, the edges
// beyond which some of its content waits ("above below left right", absent when none),
// and style.css draws a cue on each of those edges.
//
// A new problem must not lay the page out for them: the edges are read when the box
// scrolls (the page is laid out then), and otherwise in the task that follows the paint
// of the frame in which the box got a new text or size (a resize observer tells of
// sizes), when the page is still laid out as painted. A cue comes a frame after its text.

const AXES = { x: ['left', 'right'], y: ['above', 'below'] };

export class ScrollCues {
  constructor() {
    this.boxes = new Map(); // box -> {scroller, axis, content}
    this.observed = new Map(); // observed element -> box
    // Boxes to read after the next frame's paint (`changed`: from the start of that
    // frame), and whether those are asked for.
    this.changed = new Set();
    this.frameAsked = false;
    this.due = new Set();
    this.readAsked = false;
    // Boxes in a part of the page the browser skips while it is away from the screen
    // (content-visibility): reading them would lay that part out for them alone.
    this.skipped = new Set();
    // Reports come after the frame's layout: the read follows its paint.
    this.observer = new ResizeObserver((entries) => {
      for (const { target } of entries) this.due.add(this.observed.get(target));
      this.readAfterPaint();
    });
    document.addEventListener('contentvisibilityautostatechange', (event) => {
      if (event.skipped) return;
      for (const box of this.skipped) if (event.target.contains(box)) this.textChanged(box);
    }, { capture: true });
  }

  // `scroller` (the box itself or an element inside it) scrolls along `axis` ('x' or
  // 'y'); `content`, if any, is the element it scrolls, whose size changes move the ends.
  track(box, scroller, axis, content = null) {
    if (this.boxes.has(box)) return;
    this.boxes.set(box, { scroller, axis, content });
    scroller.addEventListener('scroll', () => this.mark([box]), { passive: true });
    for (const el of [box, content]) {
      if (!el) continue;
      this.observed.set(el, box);
      this.observer.observe(el);
    }
  }

  forget(box) {
    const tracked = this.boxes.get(box);
    if (!tracked) return;
    this.boxes.delete(box);
    this.changed.delete(box);
    this.due.delete(box);
    this.skipped.delete(box);
    for (const el of [box, tracked.content]) {
      if (!el) continue;
      this.observed.delete(el);
      this.observer.unobserve(el);
    }
  }

  // A text in `el` changed: every box that holds it looks at its edges again.
  textChangedIn(el) {
    for (const box of this.boxes.keys()) if (box === el || box.contains(el)) this.textChanged(box);
  }

  // The fonts changed every text's width.
  textsChanged() {
    for (const box of this.boxes.keys()) this.textChanged(box);
  }

  textChanged(box) {
    this.changed.add(box);
    if (this.frameAsked) return;
    this.frameAsked = true;
    requestAnimationFrame(() => {
      this.frameAsked = false;
      for (const changed of this.changed) this.due.add(changed);
      this.changed.clear();
      this.readAfterPaint();
    });
  }

  // Asked during a frame, the read runs once it is painted.
  readAfterPaint() {
    if (this.readAsked) return;
    this.readAsked = true;
    setTimeout(() => {
      this.readAsked = false;
      const boxes = [...this.due];
      this.due.clear();
      this.mark(boxes);
    }, 0);
  }

  // Every box's edges are read before any is marked: a mark changes the style, and a
  // read after it would have the page laid out again.
  mark(boxes) {
    const marks = [];
    for (const box of boxes) {
      const tracked = this.boxes.get(box);
      if (!tracked || !box.isConnected) continue;
      if (!box.checkVisibility({ contentVisibilityAuto: true })) {
        this.skipped.add(box);
        continue;
      }
      this.skipped.delete(box);
      marks.push([box, edgesWaiting(tracked.scroller, tracked.axis)]);
    }
    for (const [box, more] of marks) {
      if (more === (box.dataset.more || '')) continue;
      if (more) box.dataset.more = more;
      else delete box.dataset.more;
    }
  }
}

// Less than this beyond an edge is a glyph reaching past KaTeX's box, or rounding.
const OVERHANG = 4;

// The edges of `el` along `axis` beyond which it scrolls on.
export function edgesWaiting(el, axis) {
  const [before, after] = AXES[axis];
  const [at, seen, whole] = axis === 'x'
    ? [el.scrollLeft, el.clientWidth, el.scrollWidth]
    : [el.scrollTop, el.clientHeight, el.scrollHeight];
  const edges = [];
  if (at > OVERHANG) edges.push(before);
  if (whole - seen - at > OVERHANG) edges.push(after);
  return edges.join(' ');
}
