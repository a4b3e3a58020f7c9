// The app's exercises as the app itself declares them: the native headless front end lists
// the templates of the group "exercise". VELMORA_HEADLESS names the binary (else the
// native build's); VELMORA_WEB_EXERCISES (comma-separated) overrides the list.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const HEADLESS = process.env.VELMORA_HEADLESS || join(ROOT, 'build-native/platform/headless/velmora-headless');

export function exerciseNames() {
  if (process.env.VELMORA_WEB_EXERCISES) {
    return process.env.VELMORA_WEB_EXERCISES.split(',').map((s) => s.trim()).filter(Boolean);
  }
  if (!existsSync(HEADLESS)) throw new Error(`no headless front end at ${HEADLESS}: build it or set VELMORA_HEADLESS`);
  const out = execFileSync(HEADLESS, ['--list-templates', 'exercise'], { encoding: 'utf8' });
  const names = out.split('\n').filter(Boolean).map((line) => JSON.parse(line).template);
  if (names.length === 0) throw new Error(`${HEADLESS} lists no exercise`);
  return names;
}

// Whether an exercise writes a data block: the native app's first problem of it says.
export function writesDataBlock(name) {
  const out = execFileSync(HEADLESS, ['--seed', '1', '--setting', 'idioma=1', `open:${name}`], { encoding: 'utf8' });
  return out.split('\n').some((line) => line.startsWith('{"text":"datos"') && JSON.parse(line).value !== '');
}
