// Every text the exercises send to a typesetting area, gathered by the native headless
// front end over many random problems in both languages and two cultures, goes through
// the TeX adapter and KaTeX: no text may give an error or a warning.
//
//   VELMORA_HEADLESS          the headless binary (else build-native/platform/headless/velmora-headless)
//   VELMORA_CORPUS_EXERCISES  comma-separated exercise names (else every exercise the app declares)
//   VELMORA_CORPUS_SEEDS      seeds per exercise, language and culture (default 6)
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { test } from 'node:test';

import { adapt } from '../../platform/web/page/tex-adapter.js';
import { exerciseNames, HEADLESS } from './exercise-list.mjs';
import { renderStrict } from './katex-check.mjs';

const EXERCISES = () => (process.env.VELMORA_CORPUS_EXERCISES
  ? process.env.VELMORA_CORPUS_EXERCISES.split(',').map((s) => s.trim()).filter(Boolean)
  : exerciseNames());
const SEEDS = Number(process.env.VELMORA_CORPUS_SEEDS || 6);
const PROBLEMS_PER_RUN = 40;
// The exercise screen's typesetting areas (the formula cards' areas are all "formula").
const TEX_AREAS = new Set(['datos', 'pasopaso', 'resultado', 'unidades', 'enunciado2', 'formula']);

function run(args) {
  return new Promise((done) => {
    execFile(HEADLESS, args, { maxBuffer: 256 * 1024 * 1024 }, (error, stdout, stderr) => {
      done({ status: error ? (error.code ?? 1) : 0, stdout, stderr });
    });
  });
}

// Runs the jobs `width` at a time.
async function pool(jobs, width) {
  const results = new Array(jobs.length);
  let next = 0;
  await Promise.all(Array.from({ length: width }, async () => {
    while (next < jobs.length) {
      const k = next++;
      results[k] = await jobs[k]();
    }
  }));
  return results;
}

test('every text of every exercise typesets in KaTeX without error', async (t) => {
  if (!existsSync(HEADLESS)) {
    if (process.env.VELMORA_HEADLESS) assert.fail(`VELMORA_HEADLESS is ${HEADLESS}, which does not exist`);
    t.skip(`no headless front end at ${HEADLESS}: build it or set VELMORA_HEADLESS`);
    return;
  }
  const actions = (name) => [`open:${name}`, ...Array(PROBLEMS_PER_RUN - 1).fill('press:BotonNuevo')];
  const jobs = [];
  const exercises = EXERCISES();
  for (const name of exercises) {
    for (let seed = 1; seed <= SEEDS; seed++) {
      for (const [idioma, culture] of [['0', 'en-US'], ['1', 'es-ES']]) {
        const args = ['--seed', String(seed), '--setting', `idioma=${idioma}`, '--setting', 'PrimeraVez=0',
          '--culture', culture, ...actions(name)];
        jobs.push(async () => ({ name, args, ...(await run(args)) }));
      }
    }
  }
  const runs = await pool(jobs, Math.max(2, availableParallelism()));

  const texts = new Map();  // text -> where it was first seen
  const shown = new Set();
  for (const r of runs) {
    assert.equal(r.status, 0, `velmora-headless ${r.args.slice(0, 8).join(' ')} ... failed: ${r.stderr}`);
    for (const line of r.stdout.split('\n')) {
      if (!line.startsWith('{"text":')) continue;
      const { text: area, value } = JSON.parse(line);
      if (!TEX_AREAS.has(area) || value === '') continue;
      shown.add(r.name);
      if (!texts.has(value)) texts.set(value, `${area} of ${r.name} (velmora-headless ${r.args.slice(0, 7).join(' ')} ...)`);
    }
  }
  assert.deepEqual([...shown].sort(), [...exercises].sort(), 'every exercise sends texts to typeset');
  t.diagnostic(`${texts.size} distinct texts from ${[...shown].join(', ')}`);
  for (const [text, where] of texts) {
    let result;
    try {
      result = renderStrict(adapt(text));
    } catch (error) {
      assert.fail(`KaTeX error in ${where}:\n  text:    ${JSON.stringify(text)}\n  adapted: ${JSON.stringify(adapt(text))}\n  ${error.message}`);
    }
    assert.deepEqual(result.warnings, [],
      `KaTeX warning in ${where}:\n  text:    ${JSON.stringify(text)}\n  adapted: ${JSON.stringify(adapt(text))}`);
  }
});
