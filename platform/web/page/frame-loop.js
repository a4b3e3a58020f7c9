// Calls the module's frame once per animation frame, but only while there is something
// to do: after an input, and for as long as the module says that work waits (a
// sequence waiting some seconds or for an operation, a task posted for the next
// frame). A screen where nothing happens costs the phone nothing per frame.

export class FrameLoop {
  // step(seconds) runs one frame and returns whether the module still has work.
  constructor(step) {
    this.step = step;
    this.requested = false;
    this.last = 0;
    this.frames = 0;
  }

  // Something happened: frames run from the next one on, their time counted from now.
  wake() {
    if (this.requested) return;
    this.requested = true;
    this.last = performance.now();
    requestAnimationFrame((now) => this.tick(now));
  }

  tick(now) {
    const seconds = Math.max(0, (now - this.last) / 1000);
    this.last = now;
    this.frames++;
    if (!this.step(seconds)) {
      this.requested = false;
      return;
    }
    requestAnimationFrame((next) => this.tick(next));
  }
}
