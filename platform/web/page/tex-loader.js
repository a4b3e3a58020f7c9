// KaTeX, its style sheet, its two common fonts and the TeX adapter, loaded off the
// menu's path: the menu typesets nothing, and on a slow network KaTeX would hold the
// module back. The page asks for them once the menu is up (or at the first tap), so
// that they are in place before a student has picked an exercise. Fonts other than
// the two every derivation uses load when a text needs them, as KaTeX's style sheet
// says.

const SCRIPT = 'katex/katex.min.js';
const STYLE = 'katex/katex.min.css';
const FONTS = ['katex/fonts/KaTeX_Main-Regular.woff2', 'katex/fonts/KaTeX_Math-Italic.woff2'];
// The same two fonts as the style sheet names them.
const FACES = ['16px KaTeX_Main', 'italic 16px KaTeX_Math'];

let loading = null;

function element(tag, attributes) {
  const el = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) el.setAttribute(name, value);
  return el;
}

function loaded(el) {
  return new Promise((done, failed) => {
    el.addEventListener('load', done, { once: true });
    el.addEventListener('error', () => failed(new Error(`${el.src || el.href} did not load`)), { once: true });
  });
}

// Resolves to {katex, adapt} once KaTeX can typeset with its styles in place.
export function loadTex() {
  if (loading) return loading;
  const head = document.head;
  // Before the page's own style sheet, which adjusts KaTeX's layout.
  const style = element('link', { rel: 'stylesheet', href: STYLE });
  head.insertBefore(style, head.querySelector('link[rel="stylesheet"]'));
  // Fonts are fetched (preloaded below) but decoded only when a text uses them, or
  // when asked for by name once the style sheet has declared them.
  style.addEventListener('load', () => {
    for (const face of FACES) document.fonts.load(face).catch(() => {});
  }, { once: true });
  for (const font of FONTS) head.appendChild(element('link', { rel: 'preload', as: 'font', type: 'font/woff2', crossorigin: 'anonymous', href: font }));
  const script = element('script', { src: SCRIPT, async: '' });
  head.appendChild(script);
  loading = Promise.all([loaded(script), loaded(style), import('./tex-adapter.js')])
    .then(([, , adapter]) => ({ katex: window.katex, adapt: adapter.adapt }));
  return loading;
}
