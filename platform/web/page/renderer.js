// Draws the scene from the module's change feed: one absolutely positioned element per
// object, in design units inside the stage (which app.js scales to the window).
//
// Placement: an object's local position is its centre's offset from its parent's
// centre, y up; CSS does the arithmetic from --x/--y, so a parent's size may change
// without touching its children. The roots' parent is the 1080 x 1920 design frame,
// which hangs from the stage's top left; the stage itself is as tall as the window
// allows (app.js), and anchored objects keep their distance to their parent's edges
// (--top/--bottom, computed here from the parent's design height). A parent with a
// layout flows its children instead; a scroll view's content sits at the view's top and
// its y is the scroll offset.

import { LineView } from './line-view.js';
import { parseRich } from './rich-text.js';
import { ScrollCues } from './scroll-cues.js';
import { TitleAreas } from './title-areas.js';

const STYLE_WORD = /^[A-Za-z0-9_-]{1,40}$/;
const DESIGN_HEIGHT = 1920;
const ANCHORS = ['top', 'bottom', 'stretch', 'sheet'];

export class Renderer {
  // handlers: {tap(id), type(id, text), scroll(id, y)}; tex: the TexScheduler that
  // typesets the typesetting areas' texts.
  constructor(stage, handlers, tex) {
    this.stage = stage;
    this.handlers = handlers;
    this.tex = tex;
    this.nodes = new Map();
    // Fixed-size labels whose text changed (fitted after the batch), and those that were
    // hidden then (fitted once something is shown or hidden).
    this.toFit = new Set();
    this.fitWhenShown = new Set();
    this.shownChanged = false;
    // Labels in a part of the page that the browser skips while it is away from the
    // screen (content-visibility): measuring one there would lay that part out just for
    // it, so it is fitted once the browser lays it out, before that frame is painted.
    this.fitWhenRendered = new Map(); // element -> node
    this.fitOnLayout = new ResizeObserver((entries) => {
      const nodes = [];
      for (const { target } of entries) {
        this.fitOnLayout.unobserve(target);
        const node = this.fitWhenRendered.get(target);
        this.fitWhenRendered.delete(target);
        if (node && this.nodes.get(node.id) === node && node.fitted !== fitKey(node.rec)) nodes.push(node);
      }
      this.fit(nodes);
    });
    // Called with the list of banners whenever it changes (app.js draws the slot).
    this.onBanners = () => {};
    // Sheets (anchored "sheet"), the one shown, and whether it is drawn beside the app's
    // column (app.js decides, from the room the window has). Called when the shown one
    // changes.
    this.sheets = new Set();
    this.shownSheet = null;
    this.beside = false;
    this.onSheet = () => {};
    // CSS pixels per design unit (app.js): no fitted text goes below 12 CSS pixels.
    this.scale = 1;
    this.toPlace = new Set();
    // Labels that show the exercise's title in several places (title-areas.js).
    this.titles = new TitleAreas();
    // The boxes that scroll inside a page say where they go on (scroll-cues.js): every
    // typesetting area sideways, and a scroll view inside another up and down.
    this.cues = new ScrollCues();
    // A shown button styled "back" is its screen's way back (app.js gives the browser's
    // Back to it): the ids of those buttons.
    this.backButtons = new Set();
    // Views of whole lines measure their lines again, and the boxes that scroll look at
    // their edges again, when a text in them changes (a typesetting area's when it is
    // typeset, which may come later) and when fonts load.
    tex.onTypeset = (area) => this.textChangedIn(area);
    if (document.fonts) document.fonts.addEventListener('loadingdone', () => this.measureLines());
  }

  // What app.js decided about the window: the scale, and whether a shown sheet goes
  // beside the column.
  setLayout({ scale, beside }) {
    if (scale !== this.scale) {
      this.scale = scale;
      for (const node of this.nodes.values()) if (node.fitted !== undefined) this.toFit.add(node);
      this.fitTexts();
    }
    if (beside !== this.beside) {
      this.beside = beside;
      for (const sheet of this.sheets) this.placeWithSiblings(sheet);
      this.placeAll();
    }
  }

  apply(changes) {
    const destroyed = new Set(changes.destroyed || []);
    for (const id of destroyed) this.remove(id, destroyed);
    const records = changes.objects || [];
    for (const rec of records) this.ensure(rec);
    for (const rec of records) this.update(rec);
    for (const rec of records) this.arrange(rec);
    for (const rec of records) this.link(rec);
    for (const rec of records) {
      const node = this.nodes.get(rec.id);
      this.toPlace.add(node);
      // Its size may have changed, and a sheet's showing changes its stretched siblings.
      for (const id of rec.children) if (this.nodes.has(id)) this.toPlace.add(this.nodes.get(id));
      if (rec.anchor === 'sheet') this.placeWithSiblings(node);
    }
    this.placeAll();
    this.tex.flush();
    this.fitTexts();
    if (records.length > 0) this.titles.show();
    const sheet = [...this.sheets].find((n) => n.rec.visible) || null;
    if (sheet !== this.shownSheet) {
      this.shownSheet = sheet;
      this.onSheet(sheet ? { width: sheet.rec.size[0] } : null);
    }
    if (changes.banners) this.onBanners(changes.banners);
  }

  // `destroyed`: every object destroyed with it. An element inside a destroyed parent's
  // element leaves the page with that one: a screen of objects taken away one by one
  // cost a first open about 5 ms on a phone.
  remove(id, destroyed) {
    const node = this.nodes.get(id);
    if (!node) return;
    if (node.kind === 'tex') this.tex.forget(node.el);
    this.forgetFit(node);
    this.cues.forget(node.el);
    this.backButtons.delete(id);
    const parent = destroyed.has(node.rec.parent) ? this.nodes.get(node.rec.parent) : undefined;
    if (!parent || !parent.el.contains(node.el)) node.el.remove();
    this.nodes.delete(id);
    this.sheets.delete(node);
    this.toPlace.delete(node);
    this.titles.track(node.el, false, false);
  }

  placeWithSiblings(node) {
    this.toPlace.add(node);
    const parent = node.rec.parent === null ? null : this.nodes.get(node.rec.parent);
    if (!parent) return;
    for (const id of parent.rec.children) if (this.nodes.has(id)) this.toPlace.add(this.nodes.get(id));
  }

  placeAll() {
    for (const node of this.toPlace) if (this.nodes.get(node.id) === node) this.place(node);
    this.toPlace.clear();
  }

  // The object's anchored placement: its class and its distances, in design units, to
  // its parent's top and bottom edges.
  place(node) {
    const { el, rec } = node;
    const parent = rec.parent === null ? null : this.nodes.get(rec.parent);
    let anchor = rec.anchor || 'centre';
    if (parent && (parent.rec.layout || el.classList.contains('scroll-content'))) anchor = 'centre';
    // The design frame hangs from the stage's top: a root keeps its distance to it.
    if (!parent && anchor === 'centre') anchor = 'top';
    if (anchor === 'sheet') this.sheets.add(node);
    else this.sheets.delete(node);
    el.classList.toggle('root', !parent);
    for (const a of ANCHORS) el.classList.toggle('a-' + a, a === anchor);
    el.classList.toggle('beside', anchor === 'sheet' && this.beside);
    const half = (parent ? parent.rec.size[1] : DESIGN_HEIGHT) / 2;
    const y = rec.pos[1];
    const h = rec.size[1] > 0 ? rec.size[1] : 0;
    let top = null;
    let bottom = null;
    if (anchor === 'top') top = half - y;
    else if (anchor === 'bottom' || anchor === 'sheet') bottom = half + y;
    else if (anchor === 'stretch') {
      top = half - y - h / 2;
      bottom = half + y - h / 2;
      // A sheet shown over the parent's lower part: a stretched sibling ends above it.
      const sheet = parent ? this.dockedSheetIn(parent) : null;
      if (sheet) bottom = Math.max(bottom, half + sheet.rec.pos[1] + sheet.rec.size[1] / 2);
    }
    if (top === null) el.style.removeProperty('--top');
    else el.style.setProperty('--top', top + 'px');
    if (bottom === null) el.style.removeProperty('--bottom');
    else el.style.setProperty('--bottom', bottom + 'px');
  }

  dockedSheetIn(parent) {
    if (this.beside) return null;
    for (const id of parent.rec.children) {
      const child = this.nodes.get(id);
      if (child && child.rec && child.rec.anchor === 'sheet' && child.rec.visible) return child;
    }
    return null;
  }

  // The element of a new object, or a new one when its kind changed.
  ensure(rec) {
    const kind = rec.kind || 'none';
    let node = this.nodes.get(rec.id);
    if (node && node.kind === kind) return;
    const el = document.createElement('div');
    el.className = 'o';
    let content = null;
    if (kind === 'label' || kind === 'rich') content = document.createElement('span');
    else if (kind === 'tex') content = document.createElement('div');
    else if (kind === 'input') content = this.makeInput(rec.id);
    if (content) {
      content.classList.add('c');
      el.appendChild(content);
    }
    if (kind === 'scroll') {
      el.addEventListener('scroll', () => {
        const n = this.nodes.get(rec.id);
        if (n) n.scrollTop = el.scrollTop;
        this.handlers.scroll(rec.id, el.scrollTop);
      }, { passive: true });
    }
    el.addEventListener('click', (event) => {
      const n = this.nodes.get(rec.id);
      if (!n || !n.button) return;
      event.stopPropagation();
      if (n.button.interactable) this.handlers.tap(rec.id);
    });
    el.addEventListener('keydown', (event) => {
      const n = this.nodes.get(rec.id);
      if (!n || !n.button || event.target !== el || (event.key !== 'Enter' && event.key !== ' ')) return;
      event.preventDefault();
      event.stopPropagation();
      if (n.button.interactable) this.handlers.tap(rec.id);
    });
    if (node) {
      // Keep the children: move them to the new element.
      for (const child of Array.from(node.el.children)) if (child.classList.contains('o')) el.appendChild(child);
      if (node.kind === 'tex') this.tex.forget(node.el);
      this.forgetFit(node);
      this.cues.forget(node.el);
      node.el.replaceWith(el);
      this.sheets.delete(node);
      this.titles.track(node.el, false, false);
    }
    // scrollTop: a scroll view's offset as last set or scrolled (reading the element's
    // would lay the page out in the middle of a batch).
    node = { id: rec.id, kind, el, content, text: null, rec: null, button: null, scrollTop: 0 };
    this.nodes.set(rec.id, node);
    // A typeset text wider than its area scrolls sideways in its content element, under
    // the area's cues.
    if (kind === 'tex') this.cues.track(el, content, 'x');
  }

  makeInput(id) {
    const input = document.createElement('input');
    input.type = 'text';
    input.autocomplete = 'off';
    input.spellcheck = false;
    input.addEventListener('input', () => this.handlers.type(id, input.value));
    return input;
  }

  update(rec) {
    const node = this.nodes.get(rec.id);
    const { el } = node;
    node.rec = rec;
    el.dataset.id = rec.id;
    el.dataset.name = rec.name;
    const classes = ['o', 'k-' + node.kind];
    const words = (rec.style || '').split(/\s+/);
    for (const word of words) if (STYLE_WORD.test(word)) classes.push('s-' + word);
    if (rec.layout) classes.push('flow');
    if (rec.button) classes.push('button');
    const [w, h] = rec.size;
    if (!(w > 0)) classes.push('auto-w');
    if (!(h > 0)) classes.push('auto-h');
    if (rec.wholeLines) classes.push('whole-lines');
    for (const c of ['scroll-content', 'input-label', 'title-elsewhere', 'title-repeated']) {
      if (el.classList.contains(c)) classes.push(c);
    }
    el.className = classes.join(' ');
    this.titles.track(el, words.includes('title-area'), words.includes('running-title'));
    if (el.hidden === rec.active) {
      el.hidden = !rec.active;
      this.shownChanged = true;
    }

    el.style.setProperty('--x', rec.pos[0] + 'px');
    el.style.setProperty('--y', rec.pos[1] + 'px');
    el.style.setProperty('--sx', String(rec.scale[0]));
    el.style.setProperty('--sy', String(rec.scale[1]));
    el.style.setProperty('--w', w > 0 ? w + 'px' : 'auto');
    el.style.setProperty('--h', h > 0 ? h + 'px' : 'auto');

    if (rec.layout) {
      const { flow, spacing, columns, cell } = rec.layout;
      el.dataset.flow = flow;
      el.style.gap = spacing + 'px';
      if (flow === 'grid') {
        el.style.gridTemplateColumns = `repeat(${Math.max(1, columns)}, ${cell[0] > 0 ? cell[0] + 'px' : 'auto'})`;
        el.style.gridAutoRows = cell[1] > 0 ? cell[1] + 'px' : 'auto';
      }
    } else {
      delete el.dataset.flow;
    }

    node.button = rec.button || null;
    if (rec.button && words.includes('back')) this.backButtons.add(rec.id);
    else this.backButtons.delete(rec.id);
    if (rec.button) {
      el.setAttribute('role', 'button');
      el.tabIndex = 0;
      el.setAttribute('aria-disabled', String(!rec.button.interactable));
    } else {
      el.removeAttribute('role');
      el.removeAttribute('tabindex');
      el.removeAttribute('aria-disabled');
    }

    if (node.kind === 'label' || node.kind === 'rich' || node.kind === 'tex') this.showText(node, rec.text);
    if ((node.kind === 'label' || node.kind === 'rich') && w > 0 && h > 0 && node.fitted !== fitKey(rec)) {
      this.toFit.add(node);
    }
    if (node.kind === 'input') {
      const input = node.content;
      input.placeholder = rec.placeholder;
      input.setAttribute('aria-label', rec.placeholder || rec.name);
      if (input.value !== rec.value && document.activeElement !== input) input.value = rec.value;
    }
  }

  showText(node, text) {
    if (node.text === text) return;
    node.text = text;
    if (node.kind === 'label') node.content.textContent = text;
    else if (node.kind === 'rich') node.content.replaceChildren(buildRich(parseRich(text)));
    else this.tex.show(node.el, node.content, text);
    if (node.kind !== 'tex') this.textChangedIn(node.el);
  }

  // A fixed-size label's text wraps; one that still does not fit its box shrinks until
  // it does, to half its style's size at most and never below 12 CSS pixels: long
  // captions in either language. Only texts that changed are measured, after the batch,
  // so a frame that changes none reads no layout.
  fitTexts() {
    if (this.shownChanged) {
      for (const node of this.fitWhenShown) this.toFit.add(node);
      this.fitWhenShown.clear();
      this.shownChanged = false;
    }
    if (this.toFit.size === 0) return;
    const nodes = [...this.toFit].filter((node) => this.nodes.get(node.id) === node);
    this.toFit.clear();
    const now = nodes.filter((node) => {
      if (!node.el.checkVisibility()) {
        this.fitWhenShown.add(node);
        return false;
      }
      if (!node.el.checkVisibility({ contentVisibilityAuto: true })) {
        this.fitWhenRendered.set(node.el, node);
        this.fitOnLayout.observe(node.el);
        return false;
      }
      return true;
    });
    this.fit(now);
  }

  // All the labels at once, reads apart from writes: the page is laid out once a
  // round, not once a label.
  fit(nodes) {
    for (const node of nodes) {
      node.el.style.removeProperty('font-size');
      node.fitted = fitKey(node.rec);
    }
    // The smallest size allowed: half the style's, and never below 12 CSS pixels.
    const least = 12 / this.scale;
    let fitting = nodes.filter((node) => spills(node)).map((node) => {
      const base = parseFloat(getComputedStyle(node.el).fontSize);
      return { node, size: base, smallest: Math.min(base, Math.max(base / 2, least)) };
    }).filter((fit) => fit.size > fit.smallest);
    for (let step = 0; step < 12 && fitting.length > 0; step++) {
      // The text's area goes with the square of its size; 5% to 20% smaller a step.
      const ratios = fitting.map(({ node }) => Math.sqrt(innerSize(node.el)[1] / Math.max(1, node.content.offsetHeight)));
      fitting.forEach((fit, k) => {
        fit.size = Math.max(fit.smallest, fit.size * Math.min(0.95, Math.max(0.8, ratios[k])));
        fit.node.el.style.fontSize = fit.size + 'px';
      });
      fitting = fitting.filter((fit) => fit.size > fit.smallest && spills(fit.node));
    }
  }

  forgetFit(node) {
    this.fitWhenShown.delete(node);
    if (this.fitWhenRendered.delete(node.el)) this.fitOnLayout.unobserve(node.el);
  }

  // Attaches the children in the model's order (and the roots to the stage).
  arrange(rec) {
    const node = this.nodes.get(rec.id);
    if (rec.parent === null && node.el.parentNode !== this.stage) this.stage.appendChild(node.el);
    const wanted = rec.children.map((id) => this.nodes.get(id)).filter(Boolean).map((n) => n.el);
    const present = Array.from(node.el.children).filter((c) => c.classList.contains('o'));
    if (wanted.length === present.length && wanted.every((el, k) => el === present[k])) return;
    for (const el of wanted) node.el.appendChild(el);
  }

  // What one object's record says about another: a scroll view's content, an input's label.
  link(rec) {
    if (rec.kind === 'scroll' && rec.content !== null) {
      const content = this.nodes.get(rec.content);
      if (content) {
        content.el.classList.add('scroll-content');
        content.scrollView = rec.id;
      }
      const node = this.nodes.get(rec.id);
      if (rec.wholeLines && !node.lines) node.lines = new LineView(node.el);
      if (node.lines) node.lines.setContent(content ? content.el : null);
      // A screen's own page scrolls as a page does; a view inside it is a box of the page.
      if (content && node.el.parentElement && node.el.parentElement.closest('.k-scroll')) {
        this.cues.track(node.el, node.el, 'y', content.el);
      }
    }
    if (rec.kind === 'input' && rec.textLabel !== null) {
      const label = this.nodes.get(rec.textLabel);
      if (label) label.el.classList.add('input-label');
    }
    // The app moved a scroll content: the view follows (y = 0 is the top). A view of
    // whole lines inside a page is brought into the page's view, so that its first
    // lines show.
    const node = this.nodes.get(rec.id);
    const view = node.scrollView !== undefined ? this.nodes.get(node.scrollView) : null;
    if (view && Math.abs(view.scrollTop - rec.pos[1]) > 1) {
      view.scrollTop = Math.max(0, rec.pos[1]);
      view.el.scrollTop = view.scrollTop;
      if (view.lines) revealTop(view.el);
    }
  }

  // Lines move when a text in the view changes or fonts load: the view measures again
  // once laid out.
  textChangedIn(el) {
    for (const view of this.lineViews()) if (view.content && view.content.contains(el)) view.schedule(true);
    this.cues.textChangedIn(el);
  }

  measureLines() {
    for (const view of this.lineViews()) view.schedule(true);
    this.cues.textsChanged();
  }

  // The id of the shown button that is its screen's way back, or null.
  backButton() {
    for (const id of this.backButtons) if (this.nodes.get(id).rec.visible) return id;
    return null;
  }

  // The typesetting area of the object with that id: its content element and latest text.
  texArea(id) {
    const node = this.nodes.get(id);
    return node && node.kind === 'tex' ? { content: node.content, text: node.text } : null;
  }

  lineViews() {
    return [...this.nodes.values()].filter((node) => node.lines).map((node) => node.lines);
  }
}

// Scrolls the nearest scroll view around `el` up until el's top is in its view.
function revealTop(el) {
  const page = el.parentElement && el.parentElement.closest('.k-scroll');
  if (!page) return;
  const ratio = page.offsetHeight > 0 ? page.getBoundingClientRect().height / page.offsetHeight : 1;
  const above = (page.getBoundingClientRect().top - el.getBoundingClientRect().top) / ratio;
  if (above > 0) page.scrollTop -= above;
}

// What a fitted size depends on.
const fitKey = (rec) => `${rec.size[0]}x${rec.size[1]} ${rec.style} ${rec.text}`;

// Whether the text overflows its label's box inside the padding, which keeps a caption
// clear of its button's edges.
const spills = ({ el, content }) => {
  const [width, height] = innerSize(el);
  return content.offsetHeight > height + 1 || content.offsetWidth > width + 1;
};

function innerSize(el) {
  const style = getComputedStyle(el);
  return [el.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
    el.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom)];
}

// DOM nodes of a parsed rich text: text nodes and styling elements, never HTML.
export function buildRich(tree) {
  const fragment = document.createDocumentFragment();
  for (const item of tree) {
    if (item.text !== undefined) {
      fragment.appendChild(document.createTextNode(item.text));
      continue;
    }
    let el;
    if (item.tag === 'b') el = document.createElement('b');
    else if (item.tag === 'i') el = document.createElement('i');
    else {
      el = document.createElement('span');
      if (item.tag === 'size') el.style.fontSize = item.value;
      else el.style.color = item.value;
    }
    el.appendChild(buildRich(item.children));
    fragment.appendChild(el);
  }
  return fragment;
}
