// What the student sees of the page, measured in it: installGeometry(page) gives the
// page a `window.seen` with
//   rect(el)       the part of el's box left after every clipping ancestor (scroll
//                  views, clip paths, the stage) and the window; null when none is
//   shown(el)      el is drawn (not hidden, not transparent) and some of it is seen
//   texts()        the texts of the label elements shown, with their boxes
//   smallTexts()   text elements drawn smaller than 12 CSS px
//   beyond(el, axis)  the edges of el's box ('above below' for axis 'y', 'left right'
//                  for 'x') past which some of its glyphs lie, as data-more lists them
export async function installGeometry(page) {
  await page.evaluate(() => {
    const intersect = (a, b) => {
      const r = { left: Math.max(a.left, b.left), top: Math.max(a.top, b.top), right: Math.min(a.right, b.right), bottom: Math.min(a.bottom, b.bottom) };
      return r.right > r.left + 0.01 && r.bottom > r.top + 0.01 ? r : null;
    };
    const box = (el) => {
      const r = el.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    };
    // A clip path of the form inset(top right bottom left), in the element's own pixels.
    const clipOf = (el, style) => {
      const m = /^inset\(([-\d.]+)px(?: ([-\d.]+)px)?(?: ([-\d.]+)px)?(?: ([-\d.]+)px)?/.exec(style.clipPath || '');
      if (!m) return null;
      const [top, right = top, bottom = top, left = right] = m.slice(1).map((v) => (v === undefined ? undefined : Number(v)));
      const r = box(el);
      const ratio = el.offsetHeight > 0 ? (r.bottom - r.top) / el.offsetHeight : 1;
      return { left: r.left + left * ratio, top: r.top + top * ratio, right: r.right - right * ratio, bottom: r.bottom - bottom * ratio };
    };
    const rect = (el) => {
      let seen = box(el);
      for (let a = el; a && seen; a = a.parentElement) {
        const style = getComputedStyle(a);
        if (a !== el && (style.overflowX !== 'visible' || style.overflowY !== 'visible')) seen = intersect(seen, box(a));
        const clip = seen && clipOf(a, style);
        if (clip) seen = intersect(seen, clip);
      }
      return seen && intersect(seen, { left: 0, top: 0, right: window.innerWidth, bottom: window.innerHeight });
    };
    const shown = (el) => el.checkVisibility({ opacityProperty: true, visibilityProperty: true }) && rect(el) !== null;
    const texts = () => [...document.querySelectorAll('#stage .k-label, #stage .k-rich')]
      .filter((el) => el.innerText.trim() !== '' && shown(el))
      .map((el) => ({ name: el.dataset.name, text: el.innerText.trim() }));
    const smallTexts = () => {
      const stage = document.getElementById('stage');
      const scale = stage.getBoundingClientRect().width / stage.offsetWidth;
      const small = [];
      for (const el of stage.querySelectorAll('*')) {
        const math = el.closest('.katex');
        if (math && el !== math) continue;  // a formula's own scripts go by its size
        const text = el === math || el.tagName === 'INPUT'
          || [...el.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim() !== '');
        if (!text || !el.checkVisibility()) continue;
        const px = parseFloat(getComputedStyle(el).fontSize) * scale;
        if (px < 11.99) small.push({ name: el.closest('[data-name]')?.dataset.name, text: el.textContent.slice(0, 40), px });
      }
      return small;
    };
    // Glyphs: elements holding text, and drawn signs; not the next text laid out
    // beforehand (hidden) nor the copies for screen readers.
    const glyphsIn = (el) => [...el.querySelectorAll('*')].filter((g) => !g.closest('.tex-next, .katex-mathml') &&
      (g.tagName === 'svg' || [...g.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim() !== '')));
    const beyond = (el, axis) => {
      const edge = el.getBoundingClientRect();
      const found = new Set();
      for (const glyph of glyphsIn(el)) {
        const r = glyph.getBoundingClientRect();
        if (r.width <= 0 || r.height <= 0) continue;
        if (axis === 'y' && r.top < edge.top - 1) found.add('above');
        if (axis === 'y' && r.bottom > edge.bottom + 1) found.add('below');
        if (axis === 'x' && r.left < edge.left - 1) found.add('left');
        if (axis === 'x' && r.right > edge.right + 1) found.add('right');
      }
      return ['above', 'below', 'left', 'right'].filter((e) => found.has(e)).join(' ');
    };
    window.seen = { rect, shown, texts, smallTexts, beyond };
  });
}

// Two animation frames and `ms` more: the page has drawn and its transitions ended.
export function settle(page, ms = 0) {
  return page.evaluate((wait) => new Promise((done) => {
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, wait)));
  }), ms);
}
