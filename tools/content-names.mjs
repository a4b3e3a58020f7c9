// Gives every file of a built site but index.html and service-worker.js a name that
// holds its content's hash (style.css -> style.3f9a0c1d2e4b5a67.css) and rewrites the
// references to it in the site's other files. A browser may then keep those files for a
// year: a new build that changes a file changes its name, and index.html (kept fresh)
// names the new files.
//
//   node tools/content-names.mjs SITE_DIR
//
// A reference is the file's path relative to the referring file, optionally after
// "./", in quotes (or, in a style sheet, in url(...)). A file is renamed after the files
// it refers to, so that its hash covers their new names too.
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { join, posix, relative, sep } from 'node:path';

export const HASH_LENGTH = 16;
const TEXT = /\.(html|js|mjs|css)$/;
// The page, and the service worker, whose name a browser keeps from visit to visit.
const KEEP = new Set(['index.html', 'service-worker.js']);

function filesOf(dir, base = dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return filesOf(path, base);
    return [relative(base, path).split(sep).join('/')];
  });
}

const escape = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
const referenceIn = (from, path) => (from.endsWith('.css')
  ? new RegExp(`(["'(])(\\./)?${escape(path)}(?=["')])`, 'g')
  : new RegExp(`(["'])(\\./)?${escape(path)}(?=["'])`, 'g'));
const relativePath = (from, to) => posix.relative(posix.dirname(from), to);

export function hashedName(path, content) {
  const hash = createHash('sha256').update(content).digest('hex').slice(0, HASH_LENGTH);
  const dot = path.lastIndexOf('.');
  return dot > path.lastIndexOf('/') ? `${path.slice(0, dot)}.${hash}${path.slice(dot)}` : `${path}.${hash}`;
}

export function nameByContent(site) {
  const files = filesOf(site);
  const text = new Map(files.filter((f) => TEXT.test(f)).map((f) => [f, readFileSync(join(site, f), 'utf8')]));
  const refersTo = new Map(files.map((f) => [f, text.has(f)
    ? files.filter((g) => g !== f && !KEEP.has(g) && referenceIn(f, relativePath(f, g)).test(text.get(f)))
    : []]));

  const renamed = new Map();
  const visiting = new Set();
  const visit = (file) => {
    if (renamed.has(file)) return;
    if (visiting.has(file)) throw new Error(`content-names: ${file} refers back to itself through ${[...visiting].join(' -> ')}`);
    visiting.add(file);
    for (const target of refersTo.get(file)) visit(target);
    visiting.delete(file);
    let content = text.has(file) ? text.get(file) : null;
    if (content !== null) {
      for (const target of refersTo.get(file)) {
        content = content.replace(referenceIn(file, relativePath(file, target)), `$1$2${relativePath(file, renamed.get(target))}`);
      }
      writeFileSync(join(site, file), content);
    }
    if (KEEP.has(file)) {
      renamed.set(file, file);
      return;
    }
    const name = hashedName(file, content !== null ? content : readFileSync(join(site, file)));
    renameSync(join(site, file), join(site, name));
    renamed.set(file, name);
  };
  for (const file of files) visit(file);
  return renamed;
}

if (process.argv[1] && import.meta.url === new URL(`file://${process.argv[1]}`).href) {
  if (process.argv.length !== 3) {
    console.error('usage: node tools/content-names.mjs SITE_DIR');
    process.exit(2);
  }
  nameByContent(process.argv[2]);
}
