// Packs the page's scripts and style sheet into a built site, minified: comments and long
// local names are for the source, and on a slow network every byte and every request on
// the menu's path counts. app.js and the modules it imports become one script; the TeX
// adapter, which the page imports only once the menu is drawn, and the service worker
// stay files of their own. (KaTeX and Emscripten's loader of the module come compact;
// the loader is copied in with the compile hint below.)
//
//   node tools/pack-page.mjs PAGE_DIR SITE_DIR LOADER
import { readFileSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { buildSync, transformSync } from 'esbuild';

const LATER = './tex-adapter.js';
// V8 compiles a script with this first line whole, on a background thread as it
// arrives, instead of each function on the main thread at its first call: the menu's
// start calls most of the page's script and of the loader.
export const COMPILE_ON_LOAD = '//# allFunctionsCalledOnLoad';
const ALONE = ['tex-adapter.js', 'service-worker.js', 'style.css'];

export function packPage(pageDir, site, loader) {
  buildSync({
    entryPoints: [join(pageDir, 'app.js')],
    outfile: join(site, 'app.js'),
    bundle: true,
    format: 'esm',
    minify: true,
    legalComments: 'none',
    banner: { js: COMPILE_ON_LOAD },
    external: [LATER],
    logLevel: 'error',
  });
  for (const file of ALONE) {
    const loader = file.endsWith('.css') ? 'css' : 'js';
    const { code } = transformSync(readFileSync(join(pageDir, file), 'utf8'), { loader, minify: true, legalComments: 'none', sourcefile: file });
    writeFileSync(join(site, file), code);
  }
  writeFileSync(join(site, basename(loader)), `${COMPILE_ON_LOAD}\n${readFileSync(loader, 'utf8')}`);
}

if (process.argv[1] && import.meta.url === new URL(`file://${process.argv[1]}`).href) {
  if (process.argv.length !== 5) {
    console.error('usage: node tools/pack-page.mjs PAGE_DIR SITE_DIR LOADER');
    process.exit(2);
  }
  packPage(process.argv[2], process.argv[3], process.argv[4]);
}
