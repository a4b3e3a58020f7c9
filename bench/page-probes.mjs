// What the benchmark runs inside the page (context.addInitScript): each function is
// self-contained, since it is sent to the browser as its source text.

// window.velmoraProbe: the page's animation-frame callbacks counted; for every tap, the
// time of its input event and the time the frame after it finished rendering (a task
// posted from that frame's animation callback runs once the frame is painted);
// `whenShown(test)`, which resolves to the first rendered frame in which test() holds;
// and what the benchmark asks of the page without Playwright's own page script, whose
// listeners would otherwise run on every event of every tap being measured.
export function probe() {
  const state = { frames: 0, taps: [] };
  const waiters = [];
  const within = (promise) => Promise.race([promise, new Promise((_, fail) => {
    setTimeout(() => fail(new Error('the page did not get there in 60 s')), 60000);
  })]);
  window.velmoraProbe = state;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    state.frames++;
    callback(time);
  });
  const afterPaint = (done) => request(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => done(performance.now());
    channel.port2.postMessage(null);
  });
  let input = null;
  addEventListener('pointerdown', (event) => { input = event.timeStamp; }, { capture: true, passive: true });
  addEventListener('click', () => {
    const tap = { input: input ?? performance.now(), rendered: null };
    input = null;
    state.taps.push(tap);
    afterPaint((time) => {
      tap.rendered = time;
      for (const waiter of waiters.splice(0)) waiter();
    });
  }, { capture: true });
  // Resolves to the k-th tap's time, from its input to its frame painted.
  state.rendered = (k) => within(new Promise((done) => {
    const check = () => {
      const tap = state.taps[k];
      if (tap && tap.rendered !== null) done(tap.rendered - tap.input);
      else waiters.push(check);
    };
    check();
  }));
  // The centre of the first element `selector` matches, in the window's pixels, once it
  // is visible (scrolled into view if need be).
  state.centreOf = (selector) => within(new Promise((done) => {
    const look = () => {
      const el = document.querySelector(selector);
      if (!el || !el.checkVisibility()) {
        requestAnimationFrame(look);
        return;
      }
      let box = el.getBoundingClientRect();
      if (box.top < 0 || box.bottom > innerHeight || box.left < 0 || box.right > innerWidth) {
        el.scrollIntoView({ block: 'center', inline: 'center' });
        box = el.getBoundingClientRect();
      }
      done([box.left + box.width / 2, box.top + box.height / 2]);
    };
    look();
  }));
  state.isVisible = (selector) => {
    const el = document.querySelector(selector);
    return el !== null && el.checkVisibility();
  };
  // Resolves once test() holds, looked at every 50 ms.
  state.until = (test) => within(new Promise((done) => {
    const check = () => (test() ? done() : setTimeout(check, 50));
    check();
  }));

  // Every typesetting area that lies on screen (inside the window and every scrolling
  // view around it) and has a text shows it typeset, and no font is still loading.
  state.typesetOnScreen = () => {
    let seen = 0;
    for (const el of document.querySelectorAll('#stage .k-tex')) {
      if (!el.checkVisibility()) continue;
      let box = el.getBoundingClientRect();
      let top = Math.max(0, box.top);
      let bottom = Math.min(innerHeight, box.bottom);
      for (let view = el.parentElement.closest('.k-scroll'); view; view = view.parentElement.closest('.k-scroll')) {
        box = view.getBoundingClientRect();
        top = Math.max(top, box.top);
        bottom = Math.min(bottom, box.bottom);
      }
      if (bottom <= top) continue;
      // Still showing an earlier text (a build without texWaits: marked busy meanwhile).
      const waiting = window.velmora.texWaits ? window.velmora.texWaits(el) : el.getAttribute('aria-busy') === 'true';
      if (waiting || el.textContent.trim() !== '' && !el.querySelector('.katex')) return false;
      if (el.querySelector('.katex')) seen++;
    }
    return seen > 0 && document.fonts.status === 'loaded' &&
      document.fonts.check('16px KaTeX_Main') && document.fonts.check('italic 16px KaTeX_Math');
  };
  // Checked once each frame is painted (by a task posted from its animation callback):
  // what the page holds then is what that frame showed, texts typeset during its layout
  // included, which a check in the animation callback would see only a frame later.
  state.whenShown = (test) => within(new Promise((done) => {
    const check = () => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        if (!test()) {
          request(check);
          return;
        }
        done(performance.now());
      };
      channel.port2.postMessage(null);
    };
    request(check);
  }));
}

// window.velmoraInteractive: the time the first menu entry is present, visible, enabled
// and the element at its centre, with the module running; window.velmoraInteractiveReady
// resolves to it.
export function watchInteractive() {
  let resolve;
  window.velmoraInteractiveReady = new Promise((done) => { resolve = done; });
  const check = () => {
    if (window.velmoraInteractive || !window.velmora || window.velmora.state !== 'running') return;
    const entry = document.querySelector('#stage .s-menu-entry[role="button"]');
    if (!entry || !entry.checkVisibility() || entry.getAttribute('aria-disabled') === 'true') return;
    const box = entry.getBoundingClientRect();
    if (box.width === 0 || box.height === 0) return;
    const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    if (hit && entry.contains(hit)) {
      window.velmoraInteractive = performance.now();
      resolve(window.velmoraInteractive);
    }
  };
  new MutationObserver(check).observe(document, { childList: true, subtree: true, attributes: true });
  const poll = () => {
    check();
    if (!window.velmoraInteractive) requestAnimationFrame(poll);
  };
  requestAnimationFrame(poll);
}
