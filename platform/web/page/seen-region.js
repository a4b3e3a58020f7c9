// What of the window an element inside scroll views can show: the window cut down to
// every scroll view around the element, in CSS pixels from the window's top left.
export function seenRegion(el) {
  let [top, bottom, left, right] = [0, innerHeight, 0, innerWidth];
  for (let view = el.parentElement && el.parentElement.closest('.k-scroll'); view; view = view.parentElement && view.parentElement.closest('.k-scroll')) {
    const box = view.getBoundingClientRect();
    [top, bottom, left, right] = [Math.max(top, box.top), Math.min(bottom, box.bottom), Math.max(left, box.left), Math.min(right, box.right)];
  }
  return { top, bottom, left, right };
}
