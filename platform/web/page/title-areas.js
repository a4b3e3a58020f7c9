// Labels that show one title in several places: headings on the page (style word
// "title-area") and a header's running title ("running-title"). Of those that say the
// same words (whatever the capitals and accents), one is drawn at a time in the window:
// a heading while no earlier one is in view, the running title while none is. The
// others keep their place, transparent. A heading that repeats one just above it in the
// same part of the page (they always scroll into view together) is left out.

export class TitleAreas {
  constructor() {
    this.headings = new Set();
    this.running = new Set();
    this.inView = new Set();
    this.observer = typeof IntersectionObserver === 'function'
      ? new IntersectionObserver((entries) => this.seen(entries)) : null;
  }

  // Whether `el` is a heading (`area`) or a running title; both false to forget it.
  track(el, area, running) {
    if (area === this.headings.has(el) && running === this.running.has(el)) return;
    if (area) {
      this.headings.add(el);
      if (this.observer) this.observer.observe(el);
    } else if (this.headings.delete(el)) {
      this.inView.delete(el);
      if (this.observer) this.observer.unobserve(el);
    }
    if (running) this.running.add(el);
    else this.running.delete(el);
    this.show();
  }

  seen(entries) {
    for (const entry of entries) {
      if (entry.isIntersecting) this.inView.add(entry.target);
      else this.inView.delete(entry.target);
    }
    this.show();
  }

  // After texts changed or headings came into view or left it.
  show() {
    if (this.headings.size === 0 && this.running.size === 0) return;
    const headings = [...this.headings]
      .sort((a, b) => (a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1));
    const shown = new Set();  // the words of the headings drawn in view
    const last = new Map();  // words -> the last heading saying them, so far
    for (const el of headings) {
      const words = sameWords(el.textContent);
      const before = last.get(words);
      const repeats = before !== undefined && words !== '' && inOneBlock(before, el);
      el.classList.toggle('title-repeated', repeats);
      el.classList.toggle('title-elsewhere', !repeats && shown.has(words));
      if (!repeats && this.inView.has(el) && !el.hidden) shown.add(words);
      last.set(words, el);
    }
    for (const el of this.running) el.classList.toggle('title-elsewhere', shown.has(sameWords(el.textContent)));
  }
}

// A text's words, for telling whether two titles say the same.
const sameWords = (text) => text.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase().replace(/\s+/g, ' ').trim();

// Whether two elements lie in one part of a scrolling page (their nearest common
// ancestor is inside a scroll view's content, not that content itself): they always
// scroll into view together.
function inOneBlock(a, b) {
  let common = a.parentElement;
  while (common && !common.contains(b)) common = common.parentElement;
  return !!common && !common.classList.contains('scroll-content') && common.closest('.scroll-content') !== null;
}
