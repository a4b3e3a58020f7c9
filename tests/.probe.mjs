import katex from 'katex';
import { adapt } from '../platform/web/page/tex-adapter.js';
const samples = [
  String.raw`\begin{align}e &= v₀t + \frac{at²}{2}\\e &= 5m/s\cdot3s+\frac{2m/s²\cdot(3s)²}{2}\\e &= 24m\\\end{align} \\ \begin{align}v &= v₀+at\\v &= 5m/s + 2m/s²\cdot3s\\v &= 11m/s\\\end{align} \\ \begin{align}\end{align}`,
  String.raw`Magnitudes y Unidades:\\v₀ = Velocidad inicial (m/s)\\v = Velocidad final (m/s)\\t = Tiempo (s)\\a = Aceleracion (m/s²)\\e = Espacio o Distancia (m)\\`,
  String.raw`Magnitudes and Units:\\I &= Impulse\\p &= Momentum\\t &= Time\\v &= Velocity\\\triangle &= Variacion\\`,
  String.raw`e = 5m\\v₀ = 3,5m/s\\t= ?\\a=?`,
  String.raw`e &= 24m\\v &= 8m/s\\`,
  String.raw`\begin{align}F &= ma\\F &= 5kg\cpoint2m/s²\\`,
  String.raw`\end{align} En un sistema cerrado:\\ \begin{align}p &= m\cdot v\\\end{align}`,
  String.raw`Despejar X si A=0\\A &= \frac{B}{X}`,
  String.raw`45cm\cdot\frac{10mm}{1cm}=450mm`,
  String.raw`v² &= (3m/s)²+2\cdot2m/s²\cdot5m\\v &= \sqrt[2]{29m/s}\\`,
  String.raw`Magnitudes y Unidades:\\No hay.`,
  String.raw`\cpointt x^2² s²^2 v₀_1 50% #1 $5 a_b ~ \foo \frac{a} x^ \sqrt[2 }{`,
  String.raw`θ &= ω\cdot t\\ω = 2π rad/s\\α = 3 rad/s²\\5vueltas\cdot\frac{2π rad}{1 vuelta}`,
  String.raw`¿Cuánto vale? Él corrió 5km`,
  ``, String.raw`\begin{align}`, String.raw`\end{align}`, String.raw`\\\\`, String.raw`[x]\\[y]`,
];
for (const s of samples) {
  const a = adapt(s);
  const warnings = [];
  let status = 'ok';
  try { katex.renderToString(a, {displayMode: true, throwOnError: true, strict: (c, m) => { warnings.push(c + ':' + m); return 'ignore'; }}); }
  catch (e) { status = 'ERR ' + e.message; }
  console.log('IN :', s, '\nOUT:', a, '\n  ', status, warnings.join(' | '), '\n');
}
