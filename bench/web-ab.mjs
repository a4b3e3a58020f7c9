// Two builds of the site side by side on the phone profile, in alternating rounds: on this
// kind of machine the speed drifts by a third from one minute to the next, so a change is
// judged against the build before it measured in the same minutes, never against an older
// run of web-timing.mjs. Each round takes one cold load (with the first exercise opened)
// and one repeat visit for each site in turn, then, for each exercise asked for, a short
// run of new-problem taps on a page of each site tapped in turn (the same problems, in the
// same seconds). Prints the medians (and the taps' p95) of each site; exits 0.
//
//   node bench/web-ab.mjs SITE_A SITE_B [--rounds 8] [--exercises A,B,...] [--taps 10]
//
// SITE_A and SITE_B are built sites (a copy of dist/ before the change, and dist/).
import { existsSync } from 'node:fs';
import { join } from 'node:path';

import { launch, serve } from '../tests/web/browser/harness.mjs';
import { median, nameList, parseOptions, percentile } from './command-line.mjs';
import { coldLoads, pairedProblems, PROFILES, repeatVisits } from './web-measures.mjs';

const usage = 'usage: node bench/web-ab.mjs SITE_A SITE_B [--rounds N] [--exercises A,B,...] [--taps N]';
const [siteA, siteB, ...rest] = process.argv.slice(2);
const options = parseOptions(rest, { rounds: 8, exercises: '', taps: 10 }, usage);
for (const site of [siteA, siteB]) {
  if (!site || !existsSync(join(site, 'index.html'))) {
    console.error(site ? `${site} holds no built site` : usage);
    process.exit(2);
  }
}
const exercises = nameList(options.exercises);

const profile = PROFILES.phone;
const browser = await launch();
const sites = [];
for (const dir of [siteA, siteB]) {
  sites.push({ dir, server: await serve(dir), cold: [], open: [], repeat: [], taps: new Map(exercises.map((e) => [e, []])) });
}
for (let round = 0; round < options.rounds; round++) {
  for (const site of sites) {
    const [load] = await coldLoads(browser, profile, site.server.url, 1);
    site.cold.push(load.interactive);
    site.open.push(load.open);
    site.repeat.push(...(await repeatVisits(browser, profile, site.server.url, 1)));
  }
  for (const exercise of exercises) {
    const runs = await pairedProblems(browser, profile, sites.map((site) => site.server.url), exercise, options.taps, 3);
    runs.forEach((samples, k) => sites[k].taps.get(exercise).push(...samples));
  }
  process.stderr.write(`round ${round + 1} of ${options.rounds}\n`);
}
await browser.close();
for (const site of sites) await site.server.close();

const ms = (value) => `${Math.round(value)} ms`;
for (const site of sites) {
  console.log(`${site.dir}: cold load ${ms(median(site.cold))}, first open ${ms(median(site.open))}, ` +
    `repeat visit ${ms(median(site.repeat))}`);
  for (const [exercise, samples] of site.taps) {
    console.log(`  new problem ${exercise}: p50 ${ms(median(samples))}, p95 ${ms(percentile(samples, 0.95))} (${samples.length} taps)`);
  }
}
process.exit(0);
