// The TeX adapter: turns a text written for a lenient typesetting component into input
// that KaTeX lays out as its author meant. The app's texts have align blocks left open
// or empty, words and `\\` line breaks between and outside blocks, `&` outside any
// alignment, "\cpoint" for the product dot, decimal commas and Unicode symbols such as
// "v₀", "²" and "ω". adapt() is pure, never throws, and never sees the page or KaTeX.
//
// Shape of the output: each top-level line and each align block becomes one row of an
// outer left-aligned `aligned`; a block becomes an inner `aligned`, and consecutive
// top-level lines that carry `&` become one inner `aligned` so that they line up too.
// Runs of prose go into \text{} so that their blanks survive math mode.

const BLOCK_BEGIN = /^\\begin\s*\{\s*(?:align\*?|aligned|eqnarray\*?|gather\*?|gathered)\s*\}/;
const BLOCK_END = /^\\end\s*\{\s*(?:align\*?|aligned|eqnarray\*?|gather\*?|gathered)\s*\}/;

// Commands passed on to KaTeX, with the number of arguments they take. Those with a
// text argument get it escaped as text.
const ARITY = new Map([
  ['frac', 2], ['dfrac', 2], ['tfrac', 2], ['cfrac', 2], ['binom', 2],
  ['sqrt', 1], ['vec', 1], ['hat', 1], ['bar', 1], ['dot', 1], ['ddot', 1], ['tilde', 1],
  ['overline', 1], ['underline', 1], ['overrightarrow', 1], ['boldsymbol', 1],
  ['mathrm', 1], ['mathbf', 1], ['mathit', 1], ['mathsf', 1], ['operatorname', 1],
  ['text', 1], ['textrm', 1], ['textbf', 1], ['textit', 1], ['textsf', 1], ['mbox', 1],
  ['vphantom', 1], ['phantom', 1],
]);
const TEXT_ARGUMENT = new Set(['text', 'textrm', 'textbf', 'textit', 'textsf', 'mbox']);
const SYMBOLS = new Set([
  'cdot', 'cdotp', 'times', 'div', 'pm', 'mp', 'ast', 'star', 'circ', 'bullet', 'degree',
  'triangle', 'bigtriangleup', 'angle', 'measuredangle', 'perp', 'parallel',
  'approx', 'sim', 'simeq', 'cong', 'equiv', 'neq', 'ne', 'leq', 'le', 'geq', 'ge', 'll', 'gg',
  'propto', 'infty', 'partial', 'nabla', 'prime', 'ldots', 'cdots', 'dots', 'hbar', 'ell',
  'to', 'rightarrow', 'leftarrow', 'leftrightarrow', 'Rightarrow', 'Leftarrow',
  'Leftrightarrow', 'implies', 'iff', 'mapsto', 'uparrow', 'downarrow',
  'sin', 'cos', 'tan', 'cot', 'sec', 'csc', 'arcsin', 'arccos', 'arctan', 'sinh', 'cosh',
  'tanh', 'log', 'ln', 'lg', 'exp', 'lim', 'max', 'min', 'sum', 'prod', 'int', 'oint',
  'quad', 'qquad', 'lbrack', 'rbrack', 'langle', 'rangle', 'lfloor', 'rfloor', 'lceil',
  'rceil', 'vert', 'Vert', 'backslash', 'displaystyle', 'textstyle', 'percent',
  'alpha', 'beta', 'gamma', 'delta', 'epsilon', 'varepsilon', 'zeta', 'eta', 'theta',
  'vartheta', 'iota', 'kappa', 'lambda', 'mu', 'nu', 'xi', 'pi', 'varpi', 'rho', 'varrho',
  'sigma', 'varsigma', 'tau', 'upsilon', 'phi', 'varphi', 'chi', 'psi', 'omega',
  'Gamma', 'Delta', 'Theta', 'Lambda', 'Xi', 'Pi', 'Sigma', 'Upsilon', 'Phi', 'Psi', 'Omega',
]);
// Control symbols (a backslash and one character) that KaTeX reads in math mode.
const CONTROL_SYMBOLS = new Set([',', ';', ':', '!', ' ', '{', '}', '%', '#', '&', '$', '_', '|']);
// The lenient component read "\cpoint" as the product dot.
const ALIASES = new Map([['cpoint', 'cdot']]);
// Control words that stand for a plain letter: the momentum lines write "\p_o&=\p_f".
const LETTERS = new Set(['p']);

const SUPERSCRIPTS = new Map(Object.entries({
  '⁰': '0', '¹': '1', '²': '2', '³': '3', '⁴': '4', '⁵': '5', '⁶': '6', '⁷': '7', '⁸': '8',
  '⁹': '9', '⁺': '+', '⁻': '-', '⁼': '=', '⁽': '(', '⁾': ')', 'ⁿ': 'n', 'ⁱ': 'i', '°': '\\circ',
}));
// "ᵧ" is a subscript gamma, but the texts use it as the subscript y of a vertical component.
const SUBSCRIPTS = new Map(Object.entries({
  '₀': '0', '₁': '1', '₂': '2', '₃': '3', '₄': '4', '₅': '5', '₆': '6', '₇': '7', '₈': '8',
  '₉': '9', '₊': '+', '₋': '-', '₌': '=', '₍': '(', '₎': ')', 'ₐ': 'a', 'ₑ': 'e', 'ₒ': 'o',
  'ₓ': 'x', 'ₕ': 'h', 'ₖ': 'k', 'ₗ': 'l', 'ₘ': 'm', 'ₙ': 'n', 'ₚ': 'p', 'ₛ': 's', 'ₜ': 't',
  'ᵢ': 'i', 'ᵣ': 'r', 'ᵤ': 'u', 'ᵥ': 'v', 'ᵦ': '\\beta', 'ᵧ': 'y', 'ᵨ': '\\rho',
  'ᵩ': '\\varphi', 'ᵪ': '\\chi',
}));
// Symbols KaTeX has no glyph for in math mode, by what they mean.
const MATH_SYMBOLS = new Map(Object.entries({
  'µ': '\\mu', '∆': '\\Delta', '√': '\\surd', '′': "'", '″': "''", '‐': '-', '‑': '-',
  '‒': '-', '–': '-', '—': '-', '―': '-', '½': '\\tfrac{1}{2}', '¼': '\\tfrac{1}{4}',
  '¾': '\\tfrac{3}{4}', '∕': '/', '∶': ':', '∅': '\\emptyset',
  '∥': '\\parallel', '⊥': '\\perp', '⋆': '\\star', '•': '\\bullet', '‖': '\\Vert',
}));
// Characters KaTeX's text mode has no glyph for but its math mode has.
const TEXT_AS_MATH = new Set(['§', '¶', '±', '×', '÷', '¬', '²', '³', '¹', 'µ', '¼', '½', '¾', '√', '∆']);
const TEXT_SPECIALS = new Map(Object.entries({
  '\\': '\\textbackslash{}', '{': '\\{', '}': '\\}', '#': '\\#', '$': '\\$', '%': '\\%',
  '&': '\\&', '_': '\\_', '~': '\\textasciitilde{}', '^': '\\textasciicircum{}',
}));

/* CHARACTER CLASSES */

const isAsciiLetter = (c) => (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
const isDigit = (c) => c >= '0' && c <= '9';
function isLatinLetter(c) {
  if (isAsciiLetter(c)) return true;
  const cp = c.codePointAt(0);
  return (cp >= 0xc0 && cp <= 0x24f && cp !== 0xd7 && cp !== 0xf7);
}
function isGreek(c) {
  const cp = c.codePointAt(0);
  return (cp >= 0x391 && cp <= 0x3a9 && cp !== 0x3a2) || (cp >= 0x3b1 && cp <= 0x3c9) || cp === 0x3d1 ||
    cp === 0x3d5 || cp === 0x3d6 || cp === 0x3f1 || cp === 0x3f5;
}
// Line and paragraph separators break KaTeX; control characters mean nothing here.
function isInvisible(c) {
  const cp = c.codePointAt(0);
  return cp < 0x20 || (cp >= 0x7f && cp < 0xa0) || cp === 0x2028 || cp === 0x2029 || cp === 0xfeff;
}

/* PARSING: boundaries first, then a tree of characters, commands and groups */

// Splits the text at line breaks and block markers. These are boundaries wherever they
// stand, so a group left open never swallows the rest of the text.
function splitBoundaries(src) {
  const parts = [];
  let seg = '';
  let i = 0;
  const flush = () => {
    parts.push({ kind: 'seg', text: seg });
    seg = '';
  };
  while (i < src.length) {
    if (src[i] !== '\\') {
      seg += src[i++];
      continue;
    }
    if (src[i + 1] === '\\') {
      flush();
      parts.push({ kind: 'br' });
      i += 2;
      continue;
    }
    const rest = src.slice(i, i + 40);
    let m = BLOCK_BEGIN.exec(rest);
    if (m) {
      flush();
      parts.push({ kind: 'begin' });
      i += m[0].length;
      continue;
    }
    m = BLOCK_END.exec(rest);
    if (m) {
      flush();
      parts.push({ kind: 'end' });
      i += m[0].length;
      continue;
    }
    // A command: keep it whole so that its name is not split here.
    let j = i + 1;
    if (j < src.length && isAsciiLetter(src[j])) {
      while (j < src.length && isAsciiLetter(src[j])) j++;
    } else if (j < src.length) {
      j += src.codePointAt(j) > 0xffff ? 2 : 1;
    }
    seg += src.slice(i, j);
    i = j;
  }
  flush();
  return parts;
}

// Characters (one code point each), commands and balanced groups. A stray "}" stays a
// character; groups left open close at the end of the segment.
function parseSegment(text) {
  const root = [];
  const stack = [root];
  const chars = Array.from(text);
  for (let i = 0; i < chars.length; i++) {
    const c = chars[i];
    const top = stack[stack.length - 1];
    if (c === '\\') {
      if (i + 1 >= chars.length) {
        top.push({ t: 'ch', v: '\\' });
      } else if (isAsciiLetter(chars[i + 1])) {
        let name = '';
        while (i + 1 < chars.length && isAsciiLetter(chars[i + 1])) name += chars[++i];
        top.push({ t: 'cmd', name });
      } else {
        top.push({ t: 'cmd', name: chars[++i] });
      }
    } else if (c === '{') {
      const group = { t: 'grp', kids: [] };
      top.push(group);
      stack.push(group.kids);
    } else if (c === '}') {
      if (stack.length > 1) stack.pop();
      else top.push({ t: 'ch', v: '}' });
    } else {
      top.push({ t: 'ch', v: c });
    }
  }
  return root;
}

const isCh = (node, v) => node !== undefined && node.t === 'ch' && (v === undefined || node.v === v);
// Invisible characters count as blanks, so that they separate nothing in math.
const isSpace = (node) => isCh(node) && (node.v === ' ' || isInvisible(node.v));

/* PROSE: runs of words that must keep their blanks */

const isWordChar = (node) => isCh(node) && isLatinLetter(node.v);
const OPENING_MARKS = '¿¡"“‘«';
const isPunct = (node) => isCh(node) && '.,:;!?'.includes(node.v);
// Something math mode sets without space of its own after or before it.
function isOrdinary(node) {
  if (node === undefined) return false;
  if (node.t !== 'ch') return true;
  const c = node.v;
  return isLatinLetter(c) || isDigit(c) || isGreek(c) || c === ')' || c === ']' ||
    SUPERSCRIPTS.has(c) || SUBSCRIPTS.has(c);
}

function wordEnd(nodes, i) {
  let j = i;
  while (j < nodes.length) {
    if (isWordChar(nodes[j])) j++;
    else if ((isCh(nodes[j], "'") || isCh(nodes[j], '-')) && isWordChar(nodes[j - 1]) && isWordChar(nodes[j + 1])) j++;
    else break;
  }
  return j;
}

// "(m/s²)" after a word: a units note that reads as part of the sentence.
function parenEnd(nodes, i) {
  if (!isCh(nodes[i], '(')) return -1;
  for (let j = i + 1; j < nodes.length && j - i <= 24; j++) {
    const node = nodes[j];
    if (node.t !== 'ch' || '(\\{}&^_%#$~'.includes(node.v)) return -1;
    if (node.v === ')') return j + 1;
  }
  return -1;
}

function punctEnd(nodes, i) {
  let j = i;
  while (j < nodes.length && isPunct(nodes[j])) j++;
  return j;
}

// Ranges [start, end) of the node list that are prose. A run is words (and units notes)
// separated by blanks, with punctuation attached; it counts as prose when it has a word
// of four letters or more or two words of two letters or more, so that symbols and
// products ("at", "mgh", "Vi") stay math. A short word glued to math at either end of
// a run ("si A=0") stays math.
function findProse(nodes) {
  const ranges = [];
  let i = 0;
  while (i < nodes.length) {
    if (!isWordChar(nodes[i]) || (i > 0 && isWordChar(nodes[i - 1]))) {
      i++;
      continue;
    }
    const tokens = [{ start: i, end: wordEnd(nodes, i), word: true }];
    for (;;) {
      const last = tokens[tokens.length - 1];
      const p = punctEnd(nodes, last.end);
      last.through = p;
      let s = p;
      while (s < nodes.length && isSpace(nodes[s])) s++;
      if (s === p || s >= nodes.length) break;
      if (isWordChar(nodes[s])) tokens.push({ start: s, end: wordEnd(nodes, s), word: true });
      else if (parenEnd(nodes, s) > 0) tokens.push({ start: s, end: parenEnd(nodes, s), word: false });
      else break;
    }
    const short = (tok) => tok.word && tok.end - tok.start < 4;
    const glued = (node) => node !== undefined && !isSpace(node) && !isPunct(node);
    if (tokens.length > 1 && short(tokens[0]) && glued(nodes[tokens[0].start - 1])) tokens.shift();
    const lastTok = tokens[tokens.length - 1];
    if (tokens.length > 1 && short(lastTok) && lastTok.through === lastTok.end && glued(nodes[lastTok.end])) {
      tokens.pop();
    }
    const words = tokens.filter((tok) => tok.word).map((tok) => tok.end - tok.start);
    const prose = words.some((n) => n >= 4) || words.filter((n) => n >= 2).length >= 2;
    if (!prose) {
      i = wordEnd(nodes, i);
      continue;
    }
    let start = tokens[0].start;
    let end = tokens[tokens.length - 1].through;
    while (start > 0 && isCh(nodes[start - 1]) && OPENING_MARKS.includes(nodes[start - 1].v)) start--;
    // Blanks between the run and an ordinary symbol are kept inside the text, where
    // math mode would drop them.
    let k = start;
    while (k > 0 && isSpace(nodes[k - 1])) k--;
    if (k < start && isOrdinary(nodes[k - 1])) start = k;
    k = end;
    while (k < nodes.length && isSpace(nodes[k])) k++;
    if (k > end && isOrdinary(nodes[k])) end = k;
    ranges.push([start, end]);
    i = end;
  }
  return ranges;
}

/* TEXT MODE */

function textChar(c) {
  if (TEXT_SPECIALS.has(c)) return TEXT_SPECIALS.get(c);
  if (isInvisible(c)) return ' ';
  if (isGreek(c) || SUPERSCRIPTS.has(c) && c !== '°' || SUBSCRIPTS.has(c) || TEXT_AS_MATH.has(c)) {
    return '$' + mathChar(c) + '$';
  }
  return c;
}

function mathChar(c) {
  if (SUPERSCRIPTS.has(c)) return '^{' + SUPERSCRIPTS.get(c) + '}';
  if (SUBSCRIPTS.has(c)) return '_{' + SUBSCRIPTS.get(c) + '}';
  if (MATH_SYMBOLS.has(c)) return MATH_SYMBOLS.get(c);
  return c;
}

// The argument of \text and its kin: characters escaped, groups kept, commands shown.
function convertText(nodes) {
  let out = '';
  for (const node of nodes) {
    if (node.t === 'ch') out += textChar(node.v);
    else if (node.t === 'grp') out += '{' + convertText(node.kids) + '}';
    else if (CONTROL_SYMBOLS.has(node.name) && node.name !== ' ') out += '\\' + node.name;
    else if (node.name === ' ') out += ' ';
    else out += '\\textbackslash{}' + Array.from(node.name, textChar).join('');
  }
  return out;
}

/* MATH MODE */

class MathWriter {
  constructor() {
    this.parts = [];
    this.scripts = { sub: false, sup: false };
  }
  // A control word followed by a letter would read as a longer command.
  push(tex) {
    if (tex === '') return;
    const prev = this.parts.length ? this.parts[this.parts.length - 1] : '';
    if (/\\[A-Za-z]+$/.test(prev) && /^[A-Za-z]/.test(tex)) this.parts.push(' ');
    this.parts.push(tex);
  }
  atom(tex) {
    this.push(tex);
    this.scripts = { sub: false, sup: false };
  }
  // A second superscript (or subscript) on the same base gets an empty base of its own:
  // "s²^2" would be a double superscript.
  script(kind, argument) {
    if (this.scripts[kind]) this.atom('{}');
    this.push(kind === 'sup' ? '^' : '_');
    this.push('{' + argument + '}');
    this.scripts[kind] = true;
  }
  toString() {
    return this.parts.join('');
  }
}

function skipSpaces(nodes, i) {
  while (i < nodes.length && isSpace(nodes[i])) i++;
  return i;
}

// Whether nodes[i] can be taken as an argument.
function canBeArgument(node) {
  if (node === undefined) return false;
  if (node.t !== 'ch') return true;
  return !'&^_}'.includes(node.v) && !isSpace(node);
}

// The TeX of the argument at i (missing arguments become "{}") and the index after it.
function argument(nodes, i, asText) {
  const j = skipSpaces(nodes, i);
  if (!canBeArgument(nodes[j])) return { tex: '{}', next: i };
  const node = nodes[j];
  if (asText) {
    const inner = node.t === 'grp' ? convertText(node.kids) : convertText([node]);
    return { tex: '{' + inner + '}', next: j + 1 };
  }
  if (node.t === 'grp') return { tex: '{' + convertMath(node.kids, false) + '}', next: j + 1 };
  const one = atom(nodes, j);
  return { tex: '{' + one.tex + '}', next: one.next };
}

// The longest known symbol that begins `name` ("cdott" is "\cdot t").
function knownPrefix(name) {
  for (let n = name.length - 1; n >= 2; n--) {
    const head = name.slice(0, n);
    if (SYMBOLS.has(head) || ALIASES.has(head)) return head;
  }
  return null;
}

// One command with its arguments.
function command(nodes, i) {
  const node = nodes[i];
  let name = node.name;
  if (!isAsciiLetter(name[0])) {
    if (CONTROL_SYMBOLS.has(name)) return { tex: '\\' + name, next: i + 1 };
    return { tex: '\\text{' + textChar('\\') + textChar(name) + '}', next: i + 1 };
  }
  if (LETTERS.has(name)) return { tex: name, next: i + 1 };
  let tail = '';
  if (!ALIASES.has(name) && !SYMBOLS.has(name) && !ARITY.has(name)) {
    const head = knownPrefix(name);
    if (head === null) return { tex: '\\text{' + convertText([{ t: 'ch', v: '\\' }, ...Array.from(name, (v) => ({ t: 'ch', v }))]) + '}', next: i + 1 };
    tail = name.slice(head.length);
    name = head;
  }
  name = ALIASES.get(name) || name;
  if (tail) return { tex: '\\' + name + ' ' + tail, next: i + 1 };
  let tex = '\\' + name;
  let next = i + 1;
  if (name === 'sqrt') {
    const j = skipSpaces(nodes, next);
    if (isCh(nodes[j], '[')) {
      let k = j + 1;
      while (k < nodes.length && !isCh(nodes[k], ']')) k++;
      if (k < nodes.length) {
        tex += '[' + convertMath(nodes.slice(j + 1, k), false) + ']';
        next = k + 1;
      }
    }
  }
  for (let n = ARITY.get(name) || 0; n > 0; n--) {
    const arg = argument(nodes, next, TEXT_ARGUMENT.has(name));
    tex += arg.tex;
    next = arg.next;
  }
  return { tex, next };
}

// One character, group or command, as math.
function atom(nodes, i) {
  const node = nodes[i];
  if (node.t === 'grp') return { tex: '{' + convertMath(node.kids, false) + '}', next: i + 1 };
  if (node.t === 'cmd') return command(nodes, i);
  const c = node.v;
  let tex;
  if (c === '%' || c === '#' || c === '$') tex = '\\' + c;
  else if (c === '&') tex = '\\&';
  else if (c === '}') tex = '\\}';
  else if (c === '~') tex = '\\sim';
  else if (c === '\\') tex = '\\backslash';
  else if (c === ',' && isCh(nodes[i - 1]) && isDigit(nodes[i - 1].v) && isCh(nodes[i + 1]) && isDigit(nodes[i + 1].v)) {
    tex = '{,}';  // a decimal comma, not a punctuation comma
  } else if (isInvisible(c)) tex = ' ';
  else if (c.codePointAt(0) < 0x80 || isGreek(c)) tex = c;
  else if (MATH_SYMBOLS.has(c)) tex = MATH_SYMBOLS.get(c);
  else if (isLatinLetter(c)) tex = '\\text{' + c + '}';
  else if (SUPERSCRIPTS.has(c) || SUBSCRIPTS.has(c)) tex = '{}' + mathChar(c);
  else tex = c;
  return { tex, next: i + 1 };
}

// A node list as math. `alignment`: whether `&` at this level aligns.
function convertMath(nodes, alignment) {
  const out = new MathWriter();
  const prose = findProse(nodes);
  let p = 0;
  let i = 0;
  while (i < nodes.length) {
    if (p < prose.length && prose[p][0] === i) {
      out.atom('\\text{' + convertText(nodes.slice(prose[p][0], prose[p][1])) + '}');
      i = prose[p][1];
      p++;
      continue;
    }
    const node = nodes[i];
    if (node.t === 'ch') {
      const c = node.v;
      if (isSpace(node)) {
        i++;
        continue;
      }
      if (c === '&' && alignment) {
        out.atom('&');
        i++;
        continue;
      }
      if (c === '^' || c === '_') {
        const arg = argument(nodes, i + 1, false);
        out.script(c === '^' ? 'sup' : 'sub', arg.tex.slice(1, -1));
        i = arg.next;
        continue;
      }
      if (c === "'") {
        // A prime is a superscript: after another one it needs a base of its own.
        if (out.scripts.sup && !out.toString().endsWith("'")) out.atom('{}');
        out.push("'");
        out.scripts.sup = true;
        i++;
        continue;
      }
      const scripts = SUPERSCRIPTS.has(c) ? SUPERSCRIPTS : SUBSCRIPTS.has(c) ? SUBSCRIPTS : null;
      if (scripts) {
        let arg = '';
        while (i < nodes.length && isCh(nodes[i]) && scripts.has(nodes[i].v)) {
          const piece = scripts.get(nodes[i].v);
          arg += piece.startsWith('\\') ? piece + ' ' : piece;
          i++;
        }
        out.script(scripts === SUPERSCRIPTS ? 'sup' : 'sub', arg.trimEnd());
        continue;
      }
    }
    const one = atom(nodes, i);
    out.atom(one.tex);
    i = one.next;
  }
  return out.toString();
}

/* LINES AND BLOCKS */

const hasAlignment = (nodes) => nodes.some((node) => isCh(node, '&'));
const isBlank = (nodes) => nodes.every(isSpace);

// The text as a list of items: {line: nodes} for each top-level line, {block: rows}
// for each align block (open or closed).
function structure(src) {
  const items = [];
  let line = [];        // the current top-level line's nodes
  let lineTouchesBlock = false;
  let block = null;     // rows of the open block
  let row = [];
  const endLine = (nextIsBlock) => {
    items.push({ line, glue: lineTouchesBlock || nextIsBlock });
    line = [];
    lineTouchesBlock = false;
  };
  const endBlock = () => {
    block.push(row);
    items.push({ block });
    block = null;
    row = [];
    lineTouchesBlock = true;
  };
  for (const part of splitBoundaries(src)) {
    if (part.kind === 'seg') {
      const nodes = parseSegment(part.text);
      if (block) row.push(...nodes);
      else line.push(...nodes);
    } else if (part.kind === 'br') {
      if (block) {
        block.push(row);
        row = [];
      } else {
        endLine(false);
      }
    } else if (part.kind === 'begin') {
      if (block) endBlock();
      else endLine(true);
      block = [];
    } else if (block) {
      endBlock();
    }
  }
  if (block) endBlock();
  endLine(false);
  return items;
}

function trimRows(rows) {
  let a = 0;
  let b = rows.length;
  while (a < b && isBlank(rows[a])) a++;
  while (b > a && isBlank(rows[b - 1])) b--;
  return rows.slice(a, b);
}

// A row that begins with "[" would read as the spacing argument of the `\\` before it.
const aligned = (rows) =>
  '\\begin{aligned}' + rows.map((r) => (r.startsWith('[') ? '{}' + r : r)).join('\\\\') + '\\end{aligned}';
const BLANK_ROW = '\\vphantom{A}';

function adaptText(src) {
  // Rows of the outer layout: {tex, tall} where tall rows are alignments.
  const rows = [];
  let pendingAligned = [];
  const flushAligned = () => {
    if (pendingAligned.length) rows.push({ tex: aligned(pendingAligned), tall: true });
    pendingAligned = [];
  };
  const items = structure(src);
  // Blank lines that only glue a block to its neighbours, and those at either end, go.
  const solid = items.map((it) => Boolean(it.block) || !isBlank(it.line));
  const firstSolid = solid.indexOf(true);
  const lastSolid = solid.lastIndexOf(true);
  const kept = items.filter((item, k) => solid[k] || (!item.glue && k > firstSolid && k < lastSolid));
  for (const item of kept) {
    if (item.block) {
      flushAligned();
      const blockRows = trimRows(item.block);
      if (blockRows.length) rows.push({ tex: aligned(blockRows.map((r) => convertMath(r, true))), tall: true });
    } else if (hasAlignment(item.line)) {
      pendingAligned.push(convertMath(item.line, true));
    } else {
      flushAligned();
      rows.push({ tex: isBlank(item.line) ? BLANK_ROW : convertMath(item.line, false), tall: false });
    }
  }
  flushAligned();
  if (rows.length === 0) return '';
  if (rows.length === 1) return rows[0].tex;
  let out = '\\begin{aligned}';
  rows.forEach((r, k) => {
    if (k > 0) out += r.tall || rows[k - 1].tall ? '\\\\[0.4em]' : '\\\\';
    out += '&' + r.tex;
  });
  return out + '\\end{aligned}';
}

// The whole text as one run of escaped text: what is shown if anything above fails.
function asPlainText(src) {
  return '\\text{' + Array.from(src, textChar).join('') + '}';
}

export function adapt(text) {
  const src = text === null || text === undefined ? '' : String(text);
  try {
    return adaptText(src);
  } catch {
    try {
      return asPlainText(src);
    } catch {
      return '';
    }
  }
}
