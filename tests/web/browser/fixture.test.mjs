// The page against the fixture module (tests/web/fixture): every element kind, the
// coordinate mapping, taps, typing, scrolling and the web services.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { byName, DESKTOP, FIXTURE_SITE, isBuilt, openPage, PHONE, texSettled } from './harness.mjs';
import { useSite } from './site-fixture.mjs';

if (!isBuilt(FIXTURE_SITE)) {
  throw new Error(`${FIXTURE_SITE} is not built: run tools/web-build.sh first`);
}

const app = useSite(FIXTURE_SITE);

async function fixture(options) {
  const opened = await openPage(app.browser, app.server.url, options);
  await opened.page.waitForSelector(byName('titulo'));
  return opened;
}

const textOf = (page, name) => page.locator(byName(name)).innerText();

// The element's centre in design units of the stage, y up from the stage's centre.
async function designCentre(page, name) {
  return page.evaluate((selector) => {
    const stage = document.getElementById('stage').getBoundingClientRect();
    const box = document.querySelector(selector).getBoundingClientRect();
    const scale = stage.width / 1080;
    return {
      x: (box.left + box.width / 2 - stage.left) / scale - 540,
      y: 960 - (box.top + box.height / 2 - stage.top) / scale,
      width: box.width / scale,
      height: box.height / scale,
    };
  }, byName(name));
}

describe('drawing', () => {
  test('positions are centre offsets in design units, y up, at any window size', async () => {
    for (const viewport of [PHONE, DESKTOP]) {
      const { context, page, problems } = await fixture({ viewport });
      const visits = await designCentre(page, 'visitas');
      assert.ok(Math.abs(visits.x - -260) < 1 && Math.abs(visits.y - 790) < 1, JSON.stringify(visits));
      assert.ok(Math.abs(visits.width - 480) < 1 && Math.abs(visits.height - 60) < 1, JSON.stringify(visits));
      const stage = await page.locator('#stage').boundingBox();
      assert.ok(stage.width <= viewport.width + 0.5 && stage.height <= viewport.height + 0.5, 'the stage fits the window');
      assert.ok(Math.abs(stage.x + stage.width / 2 - viewport.width / 2) < 1, 'the stage is centred');
      assert.deepEqual(problems, []);
      await context.close();
    }
  });

  test('a layout flows its children with its spacing, ignoring their positions', async () => {
    const { context, page } = await fixture();
    const first = await designCentre(page, 'fila1');
    const second = await designCentre(page, 'fila2');
    assert.ok(Math.abs(first.y - second.y - (70 + 10)) < 1, `rows ${first.y} and ${second.y}`);
    assert.ok(Math.abs(first.x - second.x) < 1);
    await context.close();
  });

  test('labels show text as text; rich labels build only their whitelist', async () => {
    const { context, page } = await fixture();
    assert.equal(await textOf(page, 'titulo'), 'Velmora <b>fixture</b>');
    assert.equal(await page.locator(`${byName('titulo')} b`).count(), 0);
    const rich = page.locator(byName('rico'));
    assert.equal(await rich.locator('b').innerText(), 'negrita');
    assert.equal(await rich.locator('i').innerText(), 'cursiva');
    assert.equal(await rich.locator('span span').first().evaluate((el) => el.style.color), 'rgb(204, 0, 0)');
    assert.ok((await rich.innerText()).includes('<script>x</script>'));
    assert.equal(await page.locator('script:not([src])').count(), 0);
    await context.close();
  });

  test('a typed text that looks like markup is typeset as characters', async () => {
    const { context, page } = await fixture();
    await page.evaluate(() => { window.hit = false; });
    const field = page.locator(`${byName('campo')} input`);
    await field.fill('<img src=x onerror="window.hit=true"> & <b>b</b>');
    await page.waitForFunction(() => document.querySelector('[data-name="ecoTex"] .katex, [data-name="ecoTex"] .tex-fallback'));
    await texSettled(page);
    const area = page.locator(byName('ecoTex'));
    assert.equal(await area.locator('img, b, [onerror]').count(), 0);
    assert.match((await area.innerText()).replace(/\s+/g, ''), /img/);
    await page.waitForTimeout(200);
    assert.equal(await page.evaluate(() => window.hit), false);
    await context.close();
  });

  test('typesetting areas render KaTeX without error', async () => {
    const { context, page, problems } = await fixture();
    await texSettled(page);
    for (const name of ['formula', 'datos']) {
      const area = page.locator(byName(name));
      assert.equal(await area.locator('.katex').count(), 1, `${name} has no KaTeX output`);
      assert.equal(await area.locator('.katex-error').count(), 0);
    }
    const shown = (await textOf(page, 'formula')).replace(/\s+/g, ' ');
    assert.ok(shown.includes('En un sistema cerrado:'), shown);
    assert.deepEqual(await page.evaluate(() => window.velmora.texFailures), []);
    // KaTeX's fonts load from the site itself (the content policy allows nothing else).
    const loaded = await page.evaluate(async () => {
      await document.fonts.ready;
      return [...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.family);
    });
    assert.ok(loaded.includes('KaTeX_Main') && loaded.includes('KaTeX_Math'), `fonts loaded: ${loaded}`);
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('input', () => {
  test('a click, a tap and the keyboard press a button', async () => {
    const { context, page } = await fixture();
    await page.locator(byName('BotonContar')).click();
    assert.equal(await textOf(page, 'contador'), 'pulsado 1');
    await page.locator(byName('BotonContar')).focus();
    await page.keyboard.press('Enter');
    await page.keyboard.press(' ');
    assert.equal(await textOf(page, 'contador'), 'pulsado 3');
    assert.equal(await page.locator(byName('BotonContar')).getAttribute('role'), 'button');
    await context.close();
  });

  test('typing reaches the input field whole, UTF-8 included', async () => {
    const { context, page } = await fixture();
    const input = page.locator(`${byName('campo')} input`);
    assert.equal(await input.getAttribute('placeholder'), 'Buscar...');
    await input.fill('ñandú');
    assert.equal(await textOf(page, 'eco'), 'eco:ñandú');
    await context.close();
  });

  test('the model knows the scroll offset, and the app can scroll back to the top', async () => {
    const { context, page } = await fixture();
    const view = page.locator(byName('vista'));
    await view.evaluate((el) => {
      el.scrollTop = 300;
    });
    await page.waitForFunction((selector) => document.querySelector(selector).scrollTop === 300, byName('vista'));
    await page.locator(byName('BotonDesplazamiento')).click();
    await page.waitForFunction((selector) => document.querySelector(selector).innerText === 'y=300', byName('desplazamiento'));
    await page.locator(byName('BotonArriba')).click();
    assert.equal(await view.evaluate((el) => el.scrollTop), 0);
    await page.locator(byName('BotonDesplazamiento')).click();
    assert.equal(await textOf(page, 'desplazamiento'), 'y=0');
    await context.close();
  });

  test('hiding an object hides its element; a new screen replaces the old one', async () => {
    const { context, page } = await fixture();
    await page.locator(byName('BotonOcultar')).click();
    assert.equal(await page.locator(byName('ocultable')).isHidden(), true);
    await page.locator(byName('BotonOcultar')).click();
    assert.equal(await page.locator(byName('ocultable')).isVisible(), true);
    await page.locator(byName('BotonOtra')).click();
    await page.waitForSelector(byName('otra'));
    assert.equal(await page.locator(byName('titulo')).count(), 0);
    await page.locator(byName('BotonVolver')).click();
    await page.waitForSelector(byName('titulo'));
    assert.equal(await page.locator(byName('otra')).count(), 0);
    await context.close();
  });
  test('a fault in a tap is reported on the console and the app goes on', async () => {
    const { context, page, problems } = await fixture();
    const warnings = [];
    page.on('console', (message) => {
      if (message.type() === 'warning') warnings.push(message.text());
    });
    await page.locator(byName('BotonOtra')).click();
    await page.locator(byName('BotonFallo')).click();
    await page.waitForFunction(() => document.querySelector('[data-name="otra"]') !== null);
    assert.deepEqual(warnings, ['velmora-web: tap failed: fallo de prueba']);
    await page.locator(byName('BotonVolver')).click();
    await page.waitForSelector(byName('titulo'));
    assert.equal(await page.evaluate(() => window.velmora.state), 'running');
    assert.deepEqual(problems, []);
    await context.close();
  });
  test('an object moved to another parent moves on the page', async () => {
    const { context, page } = await fixture();
    assert.equal(await page.locator(`${byName('cajaA')} > ${byName('movil')}`).count(), 1);
    await page.locator(byName('BotonMover')).click();
    assert.equal(await page.locator(`${byName('cajaB')} > ${byName('movil')}`).count(), 1);
    const moved = await designCentre(page, 'movil');
    assert.ok(Math.abs(moved.x - -100) < 1 && Math.abs(moved.y - -860) < 1, JSON.stringify(moved));
    await context.close();
  });
});

describe('services', () => {
  test('settings persist in localStorage; a malformed value reads as the default', async () => {
    const { context, page } = await fixture();
    assert.equal(await textOf(page, 'visitas'), 'visitas=1');
    assert.equal(await page.evaluate(() => localStorage.getItem('velmora.fixture.visitas')), '1');
    await page.reload();
    await page.waitForSelector(byName('visitas'));
    await page.waitForFunction((s) => document.querySelector(s).innerText === 'visitas=2', byName('visitas'));
    for (const bad of ['abc', '1.5', ' 2', '99999999999', '']) {
      await page.evaluate((value) => localStorage.setItem('velmora.fixture.visitas', value), bad);
      await page.reload();
      await page.waitForFunction((s) => document.querySelector(s)?.innerText === 'visitas=1', byName('visitas'));
    }
    await context.close();
  });

  test('the device culture and language come from the browser', async () => {
    for (const [locale, shown] of [['es-ES', 'es 2,5'], ['en-US', 'other 2.5'], ['de-DE', 'other 2,5']]) {
      const { context, page } = await fixture({ locale });
      assert.equal(await textOf(page, 'dispositivo'), shown, locale);
      await context.close();
    }
  });

  test('the advert slot is an empty 468 x 60 placeholder at the bottom that covers nothing', async () => {
    for (const viewport of [PHONE, DESKTOP]) {
      const { context, page } = await fixture({ viewport });
      const banner = page.locator('#banner');
      await banner.waitFor();
      const box = await banner.boundingBox();
      const stage = await page.locator('#stage').boundingBox();
      assert.ok(Math.abs(box.width / box.height - 468 / 60) < 0.05);
      assert.ok(Math.abs(box.width - Math.min(468, viewport.width)) < 0.5, `slot ${box.width} wide`);
      assert.ok(Math.abs(box.y + box.height - viewport.height) < 0.5, 'the slot is at the bottom');
      assert.ok(stage.y + stage.height <= box.y + 0.5, 'the stage ends above the slot');
      assert.equal(await banner.innerText(), '');
      await context.close();
    }
  });

  test('only web links open, in a new browsing context without opener', async () => {
    const { context, page } = await fixture();
    await page.evaluate(() => {
      window.openCalls = [];
      window.open = (...args) => {
        window.openCalls.push(args);
        return null;
      };
    });
    await page.locator(byName('BotonEnlace')).click();
    await page.locator(byName('BotonEnlaceMalo')).click();
    assert.deepEqual(await page.evaluate(() => window.openCalls), [
      ['https://example.invalid/velmora', '_blank', 'noopener,noreferrer'],
    ]);
    await context.close();
  });

  test('quitting shows that the app has closed and stops it', async () => {
    const { context, page } = await fixture();
    await page.locator(byName('BotonSalir')).click();
    await page.locator('#closed').waitFor();
    assert.match(await page.locator('#closed').innerText(), /cerrado/);
    await page.locator(byName('BotonContar')).click({ force: true }).catch(() => {});
    assert.equal(await textOf(page, 'contador'), 'pulsado 0');
    await context.close();
  });
});
