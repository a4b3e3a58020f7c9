// The rich label's styling markup: <b>, <i>, <size=N> and <color=#rrggbb> (also #rgb and
// #rrggbbaa), nested. Anything else, a tag with a bad value or a closing tag with
// nothing open to close, is shown as the literal text it is. Pure: the page builds DOM
// nodes from the tree, never HTML.

const TAG = /<(\/?)(b|i|size|color)(?:=([^<>]*))?>/gi;
const SIZE = /^(\d{1,3}(?:\.\d{1,2})?)(%|px|em)?$/;
const COLOR = /^#(?:[0-9a-f]{3}|[0-9a-f]{6}|[0-9a-f]{8})$/i;

// The CSS value of an opening tag's argument, or null when the tag is not one we take.
function styleValue(tag, value) {
  if (tag === 'b' || tag === 'i') return value === undefined ? '' : null;
  if (value === undefined) return null;
  const v = value.trim();
  if (tag === 'color') return COLOR.test(v) ? v.toLowerCase() : null;
  const m = SIZE.exec(v);
  if (!m) return null;
  const number = Number(m[1]);
  const unit = m[2] || 'px';
  if (number <= 0 || number > 400) return null;
  return number + unit;
}

// [{text} | {tag, value, children}]
export function parseRich(text) {
  const root = { children: [] };
  const stack = [root];
  const top = () => stack[stack.length - 1];
  const addText = (s) => {
    if (s === '') return;
    const kids = top().children;
    const last = kids[kids.length - 1];
    if (last && last.text !== undefined) last.text += s;
    else kids.push({ text: s });
  };
  const source = text === null || text === undefined ? '' : String(text);
  let at = 0;
  for (const m of source.matchAll(TAG)) {
    addText(source.slice(at, m.index));
    at = m.index + m[0].length;
    const closing = m[1] === '/';
    const tag = m[2].toLowerCase();
    if (closing) {
      const open = stack.map((n) => n.tag).lastIndexOf(tag);
      if (open > 0 && m[3] === undefined) stack.length = open;
      else addText(m[0]);
      continue;
    }
    const value = styleValue(tag, m[3]);
    if (value === null) {
      addText(m[0]);
      continue;
    }
    const node = { tag, value, children: [] };
    top().children.push(node);
    stack.push(node);
  }
  addText(source.slice(at));
  return root.children;
}
