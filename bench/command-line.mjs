// What the benchmark scripts share: their "--name value" options and the figures they
// print.

// `args` as "--name value" pairs over `defaults` (a number default takes a number above 0);
// `allowed(name, value)` may refuse a value. Anything else prints `usage` and exits 2.
export function parseOptions(args, defaults, usage, allowed = () => true) {
  const options = { ...defaults };
  for (let k = 0; k < args.length; k += 2) {
    const name = args[k].replace(/^--/, '');
    const value = args[k + 1];
    const numeric = typeof defaults[name] === 'number';
    if (!(name in defaults) || value === undefined || (numeric && !(Number(value) > 0)) || !allowed(name, value)) {
      console.error(usage);
      process.exit(2);
    }
    options[name] = numeric ? Number(value) : value;
  }
  return options;
}

// "A,B, C" as ["A", "B", "C"].
export const nameList = (text) => text.split(',').map((s) => s.trim()).filter(Boolean);

const sorted = (values) => [...values].sort((a, b) => a - b);

export function median(values) {
  const s = sorted(values);
  const mid = s.length >> 1;
  return s.length % 2 ? s[mid] : (s[mid - 1] + s[mid]) / 2;
}

// The nearest-rank percentile.
export const percentile = (values, p) => sorted(values)[Math.max(0, Math.ceil(values.length * p) - 1)];
