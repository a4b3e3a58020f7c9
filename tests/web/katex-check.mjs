// Renders adapted TeX the strict way: a parse error throws, and every warning KaTeX
// would give (an unknown command, a character it has no glyph for, text in math mode)
// is collected. Characters that only the browser's fallback font draws are allowed.
import katex from 'katex';

// Spanish opening marks: KaTeX's fonts lack them, the page's fallback font has them.
const FALLBACK_FONT = ['¿', '¡'];

export function renderStrict(tex) {
  const warnings = [];
  const html = katex.renderToString(tex, {
    displayMode: true,
    throwOnError: true,
    trust: false,
    strict: (code, message) => {
      if (!FALLBACK_FONT.some((c) => message.includes(`"${c}"`) || message.includes(`'${c}'`))) {
        warnings.push(`${code}: ${message}`);
      }
      return 'ignore';
    },
  });
  return { html, warnings };
}

// The visible text of KaTeX's HTML output, blanks collapsed.
export function visibleText(html) {
  return html
    .replace(/<span class="katex-mathml">[\s\S]*?<\/math><\/span>/g, '')
    .replace(/<[^>]*>/g, '')
    .replace(/&amp;/g, '&').replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&#x27;/g, "'")
    .replace(/\u200b/g, "")
    .replace(/[\u00a0\s]+/g, ' ')
    .trim();
}
