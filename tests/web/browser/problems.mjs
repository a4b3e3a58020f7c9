// Chosen problems for the browser tests, found by the native headless front end: it
// runs an exercise through many new problems, prints every draw and text, and the
// problem wanted (the longest derivation, the tallest statement and data) is replayed
// in the page with ?draws=, the same draws the headless run took.
// (VELMORA_HEADLESS names the binary, as for the exercise list.)
import { execFile } from 'node:child_process';

import { HEADLESS } from '../exercise-list.mjs';

const PROBLEMS = 80;

function run(args) {
  return new Promise((done) => {
    execFile(HEADLESS, args, { maxBuffer: 256 * 1024 * 1024 }, (error, stdout, stderr) => {
      done({ status: error ? (error.code ?? 1) : 0, stdout, stderr });
    });
  });
}

// The page's language settings as the headless front end takes them.
function languageArgs(language) {
  return language === 'es'
    ? ['--setting', 'idioma=1', '--culture', 'es-ES']
    : ['--setting', 'idioma=0', '--culture', 'en-US'];
}

// The problems of a run, in order: the draws each took (as --draws writes them) and the
// last text each area showed. A problem starts with its draws; the texts that follow
// are its own.
function problemsOf(stdout) {
  const problems = [];
  let current = null;
  for (const line of stdout.split('\n')) {
    if (!line) continue;
    const item = JSON.parse(line);
    if (item.draw) {
      if (!current || current.shown) {
        current = { draws: [], texts: {}, shown: false };
        problems.push(current);
      }
      current.draws.push(String(item.draw[3]));
    } else if (item.text !== undefined && current) {
      current.shown = true;
      current.texts[item.text] = item.value;
    }
  }
  return problems;
}

export const lineCount = (tex) => (tex || '').split('\\\\').length;

// The problem of `name` that `measure(problem)` ranks highest among many drawn, with
// the draws that show it as the first problem (checked by replaying them: a problem
// after the first may have begun with a draw made again because it repeated the last
// variant, which the first never does). {draws: "3,2500,150", texts: {...}}.
export async function chosenProblem(name, language, measure) {
  const args = ['--seed', '1', ...languageArgs(language), `open:${name}`, ...Array(PROBLEMS - 1).fill('press:BotonNuevo')];
  const r = await run(args);
  if (r.status !== 0) throw new Error(`velmora-headless ${args.slice(0, 6).join(' ')} ... failed: ${r.stderr}`);
  const ranked = problemsOf(r.stdout).filter((p) => p.texts.pasopaso !== undefined)
    .sort((a, b) => measure(b) - measure(a));
  for (const problem of ranked.slice(0, 5)) {
    for (let skip = 0; skip < Math.min(4, problem.draws.length); skip++) {
      const draws = problem.draws.slice(skip).join(',');
      const replay = await run(['--draws', draws, ...languageArgs(language), `open:${name}`]);
      if (replay.status !== 0) continue;
      const first = problemsOf(replay.stdout)[0];
      if (first && first.texts.pasopaso === problem.texts.pasopaso && first.texts.enunciado === problem.texts.enunciado) {
        return { draws, texts: first.texts };
      }
    }
  }
  throw new Error(`no replayable problem of ${name} found`);
}

// Whether a derivation shows nothing (empty blocks, line breaks).
export const isEmptyDerivation = (tex) => !/[^\s\\{}]/.test((tex || '').replace(/\\(begin|end)\{align\*?\}/g, ''));

// The longest derivation: most lines, then most characters.
export const longestDerivation = (name, language) =>
  chosenProblem(name, language, (p) => lineCount(p.texts.pasopaso) * 1e6 + p.texts.pasopaso.length);

// The most to read before the numbers are typed: the longest statement and data block.
export const tallestStatement = (name, language) =>
  chosenProblem(name, language, (p) => (p.texts.enunciado || '').length + (p.texts.enunciado2 || '').length +
    60 * lineCount(p.texts.datos));

// The problems of a run from `seed`: the exercise opened, then `presses` new problems;
// every draw of the run (which replays it in the page) and the texts of each problem.
export async function seededRun(name, language, seed, presses) {
  const args = ['--seed', String(seed), ...languageArgs(language), `open:${name}`, ...Array(presses).fill('press:BotonNuevo')];
  const r = await run(args);
  if (r.status !== 0) throw new Error(`velmora-headless --seed ${seed} open:${name} failed: ${r.stderr}`);
  const problems = problemsOf(r.stdout);
  return { draws: problems.flatMap((p) => p.draws).join(','), problems: problems.map((p) => p.texts) };
}

// A first problem and the one the new-problem button brings after it, for each seed: the
// texts of both and every draw of the run, which replays the two in the page.
export async function problemPairs(name, language, seeds) {
  const pairs = [];
  for (const seed of seeds) {
    const { draws, problems } = await seededRun(name, language, seed, 1);
    if (problems.length === 2) pairs.push({ draws, first: problems[0], second: problems[1] });
  }
  return pairs;
}
