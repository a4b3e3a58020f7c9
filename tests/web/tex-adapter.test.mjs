import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { adapt } from '../../platform/web/page/tex-adapter.js';
import { renderStrict, visibleText } from './katex-check.mjs';

const raw = String.raw;

function rendered(text) {
  const { html, warnings } = renderStrict(adapt(text));
  assert.deepEqual(warnings, [], `KaTeX warned for ${JSON.stringify(text)} adapted as ${adapt(text)}`);
  return visibleText(html);
}

// Texts of the shapes the exercises send, each to a typesetting area.
const SHAPES = [
  ['derivation of two passes, the last block empty',
    raw`\begin{align}e &= v₀t + \frac{at²}{2}\\e &= 5m/s\cdot3s+\frac{2m/s²\cdot(3s)²}{2}\\e &= 24m\\\end{align} \\ \begin{align}v &= v₀+at\\v &= 5m/s + 2m/s²\cdot3s\\v &= 11m/s\\\end{align} \\ \begin{align}\end{align}`],
  ['separator without the blank', raw`\begin{align}ω &= \frac{θ}{t}\\ω &= \frac{6,28rad}{2s}\\\end{align}\\ \begin{align}\end{align}`],
  ['block left open', raw`\begin{align}F &= m\cdot a\\F &= 5kg\cdot2m/s²\\F &= 10N\\`],
  ['square and root lines', raw`\begin{align}v² &= v₀²+2ae\\v² &= (3m/s)²+2\cdot2m/s²\cdot5m\\v &= \sqrt[2]{29m/s}\\\end{align}`],
  ['squared unit then ^2', raw`\begin{align}v₀ &= \sqrt[2]{16m/s²^2}\\a &= \frac{(5m/s)²-{3^2m/s}}{2\cdot4}\\\end{align}`],
  ['cpoint glued to the next value', raw`\begin{align}e &= v\cpoint t\\e &= 3m/s\cpoint2s\\x &= v\cpointt\\\end{align}`],
  ['words between blocks', raw`\begin{align}\end{align} En un sistema cerrado:\\ \begin{align}p₁ + p₂ &= p₁' + p₂'\\\end{align}`],
  ['data block with decimal commas', raw`v₀ = 3,5m/s\\a = 0,5m/s²\\t = 4s\\e= ?\\v=?`],
  ['data block in exponent form', raw`m = 5E-06kg\\F = 2.147484E+07N\\a= ?\\`],
  ['result lines with & outside any block', raw`e &= 24m\\v &= 11m/s\\`],
  ['units legend', raw`Magnitudes y Unidades:\\v₀ = Velocidad inicial (m/s)\\a = Aceleracion (m/s²)\\e = Espacio o Distancia (m)\\`],
  ['legend with & and a symbol', raw`Magnitudes and Units:\\I &= Impulse\\p &= Cantidad de movimiento\\\triangle &= Variacion\\`],
  ['legend with no magnitudes', raw`Magnitudes y Unidades:\\No hay.`],
  ['formula card', raw`e &= \frac{v + v₀}{2}\cdot{t}`],
  ['formula with triangle', raw`I&=F\cdot{\triangle{t}}`],
  ['rearranging statement', raw`Despejar X si A=0\\\frac{B}{X} = \frac{C}{D}\\`],
  ['rearranging root line', raw`X &= \sqrt[2]{ - \frac{C \cdot A}{D}}\\`],
  ['conversion line', raw`45cm\cdot\frac{10mm}{1cm}=450mm`],
  ['notation answer after a line break', raw`\\4.5\cdot10^{3}=4500`],
  ['angles and turns', raw`θ &= 5vueltas\cdot\frac{2π rad}{1 vuelta}\\α &= 3rad/s²\\Δθ = 90°`],
  ['error texts', raw`Error in Language setting\\`],
  ['empty text', ''],
  ['only an empty block', raw`\begin{align}\end{align}`],
];

describe('every shape of text renders in KaTeX without error or warning', () => {
  for (const [name, text] of SHAPES) test(name, () => rendered(text));
});

describe('text runs keep their blanks; symbols and products stay math', () => {
  const cases = [
    [raw`Magnitudes y Unidades:\\v₀ = Velocidad inicial (m/s)`, ['Magnitudes y Unidades:', 'Velocidad inicial (m/s)']],
    [raw`p &= Cantidad de movimiento\\`, ['Cantidad de movimiento']],
    [raw`\end{align} In a closed system:\\ \begin{align}p &= mv\\\end{align}`, ['In a closed system:']],
    [raw`Solve X if A=0\\`, ['Solve X if A']],
    [raw`Magnitudes y Unidades:\\No hay.`, ['No hay.']],
    [raw`\frac{2π}{1 vuelta}`, ['1 vuelta']],
  ];
  for (const [text, phrases] of cases) {
    test(JSON.stringify(text), () => {
      const shown = rendered(text);
      for (const phrase of phrases) assert.ok(shown.includes(phrase), `${JSON.stringify(shown)} lacks ${JSON.stringify(phrase)}`);
    });
  }

  test('symbols, units and products are not set as text', () => {
    for (const text of [raw`e &= v₀t + \frac{at²}{2}`, 'E &= mgh', 'v &= 5km/h', 'F&=ma', raw`v &= \frac{2e}{t} - Vi`, 'cm/min']) {
      assert.ok(!adapt(text).includes('\\text'), `${text} -> ${adapt(text)}`);
    }
  });
});

describe('the lenient component\'s notation', () => {
  test('decimal commas get no space after them; other commas are left alone', () => {
    assert.match(adapt('v = 3,5m/s'), /3\{,\}5/);
    assert.match(adapt('2,134146m'), /^2\{,\}134146m$/);
    assert.match(adapt('f(a, b)'), /a,b/);
  });

  test('\\cpoint is the product dot, also glued to a letter', () => {
    assert.equal(adapt(raw`3m/s\cpoint2s`), raw`3m/s\cdot2s`);
    assert.equal(adapt(raw`v\cpointt`), raw`v\cdot t`);
    assert.ok(rendered(raw`3\cpoint2`).includes('3⋅2'));
  });

  test('subscript and superscript characters become scripts KaTeX knows', () => {
    assert.equal(adapt('v₀²'), 'v_{0}^{2}');
    assert.equal(adapt('x₁₂'), 'x_{12}');
    assert.equal(adapt('s²^2'), 's^{2}{}^{2}');
    assert.equal(adapt('v₀ᵧ'), 'v_{0y}');
    assert.equal(adapt('90°'), '90^{\\circ}');
  });

  test('an open block shows what the closed one shows; empty blocks add nothing', () => {
    const closed = raw`\begin{align}F &= ma\\F &= 10N\\\end{align}`;
    assert.equal(adapt(raw`\begin{align}F &= ma\\F &= 10N\\`), adapt(closed));
    assert.equal(adapt(closed + raw` \\ \begin{align}\end{align}`), adapt(closed));
    assert.equal(adapt(raw`\begin{align}\end{align}`), '');
    assert.equal(adapt(raw`\begin{align}`), '');
  });

  test('passes become separate aligned blocks, stacked', () => {
    const out = adapt(raw`\begin{align}a &= 1\\\end{align} \\ \begin{align}b &= 2\\\end{align}`);
    assert.equal(out, raw`\begin{aligned}&\begin{aligned}a&=1\end{aligned}\\[0.4em]&\begin{aligned}b&=2\end{aligned}\end{aligned}`);
  });

  test('& inside a group of a line does not align', () => {
    rendered(raw`\frac{a&b}{c}\\x &= \frac{1&2}{3}`);
  });
});

describe('text escaping', () => {
  test('characters TeX would read as markup show as themselves in text', () => {
    const shown = rendered(raw`\text{50% & #1 $ a_b ~ ^ \x}`);
    for (const c of ['%', '&', '#', '$', '_', '~', '^', '\\x']) assert.ok(shown.includes(c), `${c} missing in ${shown}`);
  });

  test('comment, parameter and math-shift characters are literal in math', () => {
    const shown = rendered(raw`50% \frac{3#}{2$} = x`);
    for (const c of ['%', '#', '$', '=x']) assert.ok(shown.includes(c), `${c} missing in ${shown}`);
  });

  test('\\p is the letter p, and only \\p', () => {
    assert.equal(rendered(raw`\p_o&=\p_f\\`), 'po=pf');
    assert.ok(rendered(raw`\pq`).includes('\\pq'));
  });

  test('unknown commands show as text instead of failing the whole area', () => {
    assert.ok(rendered(raw`\foo x + \begin{matrix}`).includes('\\foo'));
  });

  test('a stray closing brace, a lone backslash and missing arguments', () => {
    for (const text of ['a}b', 'x\\', raw`\frac{a}`, raw`\frac`, 'x^', 'x_', raw`\sqrt[2`, raw`\sqrt`, '{{{', raw`x^{\\}`]) {
      rendered(text);
    }
  });
});

// A seeded generator, so that a failure names an input that can be run again.
function generator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state * 1664525 + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}

test('any text gives KaTeX input that parses, and adapt never throws', () => {
  const pieces = [
    '\\', '\\\\', '{', '}', '&', '&=', '^', '_', '%', '#', '$', '~', '[', ']', '(', ')', ',', ' ', 'a', 'x', '1', '5,0',
    '²', '₀', 'ω', 'θ', 'é', '¿', '\\frac', '\\sqrt[2]', '\\sqrt', '\\cdot', '\\cpoint', '\\text', '\\triangle',
    '\\begin{align}', '\\end{align}', 'Velocidad ', 'de ', 'm/s', "'", '\\,', '\\{', '\\foo', '\n', '\u2028',
  ];
  const random = generator(20240611);
  for (let n = 0; n < 3000; n++) {
    let text = '';
    const length = 1 + Math.floor(random() * 14);
    for (let k = 0; k < length; k++) text += pieces[Math.floor(random() * pieces.length)];
    let tex;
    assert.doesNotThrow(() => {
      tex = adapt(text);
    }, `adapt threw for ${JSON.stringify(text)}`);
    assert.doesNotThrow(() => renderStrict(tex), `KaTeX rejected ${JSON.stringify(tex)} from ${JSON.stringify(text)}`);
  }
});
