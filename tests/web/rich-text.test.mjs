import assert from 'node:assert/strict';
import { test } from 'node:test';

import { parseRich } from '../../platform/web/page/rich-text.js';

test('the whitelisted tags nest; their text stays text', () => {
  assert.deepEqual(parseRich('a <b>b <i>c</i></b> <size=60>d</size><color=#FF0000>e</color>'), [
    { text: 'a ' },
    { tag: 'b', value: '', children: [{ text: 'b ' }, { tag: 'i', value: '', children: [{ text: 'c' }] }] },
    { text: ' ' },
    { tag: 'size', value: '60px', children: [{ text: 'd' }] },
    { tag: 'color', value: '#ff0000', children: [{ text: 'e' }] },
  ]);
});

test('anything outside the whitelist, or with a bad value, is literal text', () => {
  const cases = [
    '<script>alert(1)</script>',
    '<img src=x onerror=alert(1)>',
    '<b onclick=x>no</b>',
    '<color=red>named colours are not taken</color>',
    '<color=#12>short</color>',
    '<color=#fff;background:url(x)>x</color>',
    '<size=big>x</size>',
    '<size=9999>x</size>',
    '</b>closing with nothing open',
  ];
  for (const text of cases) assert.deepEqual(parseRich(text), [{ text }], text);
});

test('a tag left open styles the rest; a closing tag closes what it opened inside', () => {
  assert.deepEqual(parseRich('<b>a<i>b</b>c'), [
    { tag: 'b', value: '', children: [{ text: 'a' }, { tag: 'i', value: '', children: [{ text: 'b' }] }] },
    { text: 'c' },
  ]);
  assert.deepEqual(parseRich('<size=150%>x'), [{ tag: 'size', value: '150%', children: [{ text: 'x' }] }]);
  assert.deepEqual(parseRich(null), []);
});
