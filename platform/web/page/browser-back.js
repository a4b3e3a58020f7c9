// The browser's Back (a phone's back gesture) on a screen that has a way back of its own
// (a shown button styled "back": the exercise screen's) presses that button, through the
// module as a tap does, so the app goes where the button takes it (the menu, as on a
// fresh visit); on a screen without one, Back leaves the app as it leaves any page.
//
// While such a screen shows, the app keeps one history entry of its own (same address,
// query included) above the page's. Leaving the screen by its own button takes that
// entry back, so that the button and Back leave the same history: a round trip adds
// nothing. Forward onto that entry from a screen without a way back goes back again (the
// screen it stood for has gone). A reload shows the menu, as any visit does; on the
// app's entry, the page first goes back to its own.

const MARK = 'velmora-way-back';

export class BrowserBack {
  // press(id): taps the button with that id.
  constructor(press) {
    this.press = press;
    this.button = null;
    this.onOwnEntry = isOwn(history.state);
    // A history.back() of ours whose popstate has not come yet.
    this.goingBack = false;
    addEventListener('popstate', (event) => this.popped(event.state));
    if (this.onOwnEntry) this.back();
  }

  // After each batch of changes: the id of the shown way back, or null.
  update(button) {
    const before = this.button;
    this.button = button;
    if (this.goingBack) return; // popped() decides once the entry has changed
    if (button !== null && before === null && !this.onOwnEntry) {
      history.pushState(MARK, '');
      this.onOwnEntry = true;
    } else if (button === null && before !== null && this.onOwnEntry) {
      this.back();
    }
  }

  popped(state) {
    this.onOwnEntry = isOwn(state);
    if (this.goingBack) {
      this.goingBack = false;
      // A screen with a way back opened meanwhile.
      if (this.button !== null && !this.onOwnEntry) {
        history.pushState(MARK, '');
        this.onOwnEntry = true;
      }
    } else if (this.button !== null && !this.onOwnEntry) {
      this.press(this.button);
    } else if (this.button === null && this.onOwnEntry) {
      this.back();
    }
  }

  back() {
    this.goingBack = true;
    history.back();
  }
}

const isOwn = (state) => state === MARK;
