// The browser app's speed and size, measured on the built site (dist/) served by the
// deployment's own server configuration (tools/serve-site.sh) on loopback and driven by
// headless Chromium, for a desktop window and for a mid-range phone on a slow network
// (bench/web-measures.mjs). A benchmark, not a test: it prints the figures against their
// targets and exits 0.
//
//   node bench/web-timing.mjs [--profile phone|desktop|all] [--loads N] [--taps N]
//                             [--problems N] [--exercises A,B,...]      (after tools/web-build.sh)
import { APP_SITE, isBuilt, launch, serve } from '../tests/web/browser/harness.mjs';
import { exerciseNames } from '../tests/web/exercise-list.mjs';
import { median, nameList, parseOptions, percentile } from './command-line.mjs';
import { coldLoads, heapOverProblems, idleWork, newProblems, PROFILES, repeatVisits } from './web-measures.mjs';

// Every exercise the app declares (tests/web/exercise-list.mjs) unless --exercises names some.
const options = parseOptions(process.argv.slice(2), { profile: 'all', loads: 15, taps: 50, problems: 500, exercises: '' },
  'usage: node bench/web-timing.mjs [--profile phone|desktop|all] [--loads N] [--taps N] [--problems N] [--exercises A,B,...]',
  (name, value) => name !== 'profile' || ['phone', 'desktop', 'all'].includes(value));
if (!isBuilt(APP_SITE)) {
  console.error(`${APP_SITE} is not built: run tools/web-build.sh first`);
  process.exit(2);
}
const exercises = options.exercises ? nameList(options.exercises) : exerciseNames();

const ms = (v) => `${v.toFixed(0)} ms`;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

function table(title, rows) {
  const head = ['measure', 'median', 'spread', 'target'];
  const widths = head.map((h, c) => Math.max(h.length, ...rows.map((r) => r[c].length)));
  const line = (cells) => cells.map((cell, c) => (c === 0 ? cell.padEnd(widths[c]) : cell.padStart(widths[c]))).join('  ');
  console.log(`\n${title}`);
  console.log(line(head));
  console.log(widths.map((w) => '-'.repeat(w)).join('  '));
  for (const row of rows) console.log(line(row));
}

// The targets of each profile, in ms (null: none).
const TARGETS = {
  desktop: { cold: 500, open: null, repeat: null, tap: 16, tapAt: 'p50' },
  phone: { cold: 1500, open: 400, repeat: 400, tap: 100, tapAt: 'p95' },
};

async function run(browser, url, profile) {
  const target = TARGETS[profile.name];
  const mark = (value, limit) => (limit === null ? '' : `<= ${limit} ms${value <= limit ? '' : '  MISSED'}`);
  console.log(`\n== ${profile.name}: viewport ${profile.viewport.width}x${profile.viewport.height} at ${profile.deviceScaleFactor}x, CPU ${profile.cpu}x, ` +
    (profile.network ? `${profile.network.downloadThroughput * 8 / 1e6} Mbit/s down, ${profile.network.uploadThroughput * 8 / 1e3} kbit/s up, ${profile.network.latency} ms latency` : 'loopback network'));

  const loads = await coldLoads(browser, profile, url, options.loads);
  const atOnce = await coldLoads(browser, profile, url, options.loads, { atOnce: true });
  const repeat = await repeatVisits(browser, profile, url, options.loads);
  const cold = loads.map((r) => r.interactive);
  const open = loads.map((r) => r.open);
  const rows = [
    ['cold load to interactive menu', ms(median(cold)), `max ${ms(Math.max(...cold))}`, mark(median(cold), target.cold)],
    ['first exercise open, fonts included', ms(median(open)), `max ${ms(Math.max(...open))}`, mark(median(open), target.open)],
    ['  ... tapped as soon as the menu is interactive', ms(median(atOnce.map((r) => r.open))), `max ${ms(Math.max(...atOnce.map((r) => r.open)))}`, ''],
    ['repeat visit (warm cache) to interactive menu', ms(median(repeat)), `max ${ms(Math.max(...repeat))}`, mark(median(repeat), target.repeat)],
  ];
  const splits = [];
  for (const name of exercises) {
    const result = await newProblems(browser, profile, url, name, options.taps);
    const [p50, p95] = [median(result.samples), percentile(result.samples, 0.95)];
    const checked = target.tapAt === 'p95' ? p95 : p50;
    rows.push([`new problem ${name}, tap to rendered`, ms(p50), `p95 ${ms(p95)}`, `${target.tapAt} ${mark(checked, target.tap)}` +
      (result.unchanged ? ` (${result.unchanged} taps changed nothing)` : '')]);
    splits.push([name, result.split]);
  }
  table(`${profile.name}: ${loads.length} cold loads, ${repeat.length} repeat visits, ${options.taps} taps per exercise (medians)`, rows);

  const first = loads[0];
  console.log(`\ntransfer (as sent, headers included): to the interactive menu ${kb(first.atMenu.sent)} in ${first.atMenu.count} responses ` +
    `(${kb(first.atMenu.decoded)} decoded); with KaTeX and one exercise ${kb(first.all.sent)} in ${first.all.count} (${kb(first.all.decoded)} decoded)`);
  console.log('largest responses:');
  for (const f of [...first.all.files].sort((a, b) => b.sent - a.sent).slice(0, 6)) {
    console.log(`  ${f.path.padEnd(48)} ${kb(f.sent).padStart(9)} sent ${kb(f.decoded).padStart(9)} decoded, done at ${ms(f.end)}`);
  }
  console.log("\nwhere a tap's time goes in the page (mean ms): module, change feed, JSON.parse, render (of which KaTeX), texts typeset, records");
  for (const [name, p] of splits) {
    const v = (k) => (p[k] || 0).toFixed(1);
    console.log(`  ${name.padEnd(15)} ${v('module')}, ${v('changes')}, ${v('parse')}, ${v('render')} (${v('typeset')}), ${v('texts')}, ${v('records')}`);
  }

  const heapExercise = exercises.includes('TiroParabolico') ? 'TiroParabolico' : exercises[0];
  // The first problems' one-time growth (JIT code, KaTeX's caches) is shown apart.
  const firstProblems = 100;
  const heap = await heapOverProblems(browser, profile, url, heapExercise, options.problems, firstProblems);
  const growth = (heap.end.heap / heap.start.heap - 1) * 100;
  const early = (heap.start.heap / heap.early - 1) * 100;
  console.log(`\nJS heap over ${options.problems} problems of ${heapExercise} after ${firstProblems} first ones: ${(heap.start.heap / 1e6).toFixed(2)} MB -> ` +
    `${(heap.end.heap / 1e6).toFixed(2)} MB (${growth >= 0 ? '+' : ''}${growth.toFixed(1)}%; target within 10%${Math.abs(growth) <= 10 ? '' : ', MISSED'}); ` +
    `every 100: ${heap.steps.map((b) => (b / 1e6).toFixed(2)).join(', ')} MB; elements ${heap.start.elements} -> ${heap.end.elements}; ` +
    `the first ${firstProblems} from the 5th: ${(heap.early / 1e6).toFixed(2)} MB -> ${(heap.start.heap / 1e6).toFixed(2)} MB (${early >= 0 ? '+' : ''}${early.toFixed(1)}%)`);
  const idle = await idleWork(browser, profile, url, heapExercise);
  console.log(`idle exercise screen for ${idle.seconds} s: ${idle.frames} animation frames run, main thread busy ${idle.busyMs.toFixed(1)} ms ` +
    `(${(idle.busyMs / (idle.seconds * 60)).toFixed(2)} ms per 60 Hz frame; target no per-frame work${idle.frames === 0 ? '' : ', MISSED'})`);
}

const server = await serve(APP_SITE);
const browser = await launch();
try {
  console.log(`Velmora web timing: ${APP_SITE} served by Caddy (platform/web/Caddyfile) at ${server.url}, Chromium headless`);
  for (const name of options.profile === 'all' ? ['desktop', 'phone'] : [options.profile]) await run(browser, server.url, PROFILES[name]);
} finally {
  await browser.close();
  await server.close();
}
