// A test file's served site and browser: started before its tests, closed after them.
// `const app = useSite(APP_SITE)`, then `app.server.url` and `app.browser` in the tests.
import { after, before } from 'node:test';

import { launch, serve } from './harness.mjs';

export function useSite(site) {
  const app = { server: null, browser: null };
  before(async () => {
    app.server = await serve(site);
    app.browser = await launch();
  });
  after(async () => {
    await app.browser?.close();
    await app.server?.close();
  });
  return app;
}
