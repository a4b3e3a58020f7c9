// The projectile's own solving operations. Each one follows the common sequence (`Paso`)
// except the time to the top, whose time is shown without its unit before the doubling.

#include <cmath>

#include "exercises/motion/tiro_parabolico.h"
#include "exercises/motion/tiro_parabolico_texts.h"
#include "platform/numbers/number_text.h"

namespace velmora {

using numbers::ToText;

std::string TiroParabolico::ConUnidad(float valor, const MaybeText& unidad) const {
  return ToText(valor) + Shown(unidad);
}

void TiroParabolico::Paso(const tiro::Lineas& lineas, float& campo, float valor, const std::string& sustitucion,
                          const MaybeText& unidad) {
  PasoPaso += lineas.formula;
  campo = conv.EliminarDecimal(valor);
  PasoPaso += sustitucion;
  if (!lineas.raiz.empty()) {
    // The square is truncated before the root, so the root line shows it.
    PasoPaso += Componer(lineas.raiz, {ConUnidad(campo, unidad)});
    campo = conv.EliminarDecimal(std::sqrt(campo));
  }
  const std::string resultado = Componer(lineas.resultado, {ConUnidad(campo, unidad)});
  PasoPaso += resultado;
  Resultado += resultado;
}

// The launch speed carries no unit here; the sine and cosine are shown untruncated.
void TiroParabolico::ResolverVoy(const MaybeText& faltante) {
  if (v == 0.0f || a == 0.0f) {
    resolvedor.ResolverVi(faltante);
    return;
  }
  const bool vertical = adir == "v";
  const tiro::Lineas& lineas = vertical ? tiro::kVoyCos : tiro::kVoySen;
  const float componente = vertical ? conv.Cos(a) : conv.Sen(a);
  Paso(lineas, voy, v * componente, Componer(lineas.sustitucion, {ToText(v), ToText(componente)}), vou);
}

void TiroParabolico::ResolverVox() {
  if (v == 0.0f || a == 0.0f) {
    Paso(tiro::kVoxDt, vox, d / t, Componer(tiro::kVoxDt.sustitucion, {ConUnidad(d, du), ConUnidad(t, tu)}), vou);
    return;
  }
  const bool vertical = adir == "v";
  const tiro::Lineas& lineas = vertical ? tiro::kVoxSen : tiro::kVoxCos;
  const float componente = vertical ? conv.Sen(a) : conv.Cos(a);
  Paso(lineas, vox, v * componente, Componer(lineas.sustitucion, {ToText(v), ToText(componente)}), vou);
}

void TiroParabolico::ResolverHM() {
  Paso(tiro::kHM, hmax, ho + (voy * voy) / (2.0f * g),
       Componer(tiro::kHM.sustitucion, {ConUnidad(ho, hu), ConUnidad(voy, vou), ConUnidad(g, gu)}), hu);
}

// The final vertical speed is 0 only at the top, so the mean-speed height runs over the
// rise: half the time of flight that the time solver left in t.
void TiroParabolico::ResolverHM2() {
  const float subida = t / 2.0f;
  Paso(tiro::kHM2, hmax, voy / 2.0f * subida,
       Componer(tiro::kHM2.sustitucion, {Shown(vfu), ConUnidad(voy, vou), ConUnidad(subida, tu)}), hu);
}

// Level ground: x_max = v²·sin 2α / g; the second line shows v² and 2α as computed.
void TiroParabolico::ResolverXmax() {
  const std::string primera = Componer(tiro::kXmax.sustitucion, {ToText(v), ToText(a), ConUnidad(g, gu)});
  const std::string segunda = Componer(tiro::kXmax.segunda, {ToText(v * v), ToText(a + a), ConUnidad(g, gu)});
  Paso(tiro::kXmax, xmax, (v * v) * conv.Sen(a + a) / g, primera + segunda, du);
}

// The time of flight goes to t, where the next passes read it.
void TiroParabolico::ResolverTv() {
  Paso(tiro::kTv, t, (2.0f * voy) / g, Componer(tiro::kTv.sustitucion, {ConUnidad(voy, vou), ConUnidad(g, gu)}), tu);
}

void TiroParabolico::Subida(const tiro::Lineas& lineas) {
  PasoPaso += lineas.formula;
  t = conv.EliminarDecimal((0.0f - voy) / -g);
  PasoPaso += Componer(lineas.sustitucion, {ConUnidad(voy, vou), ConUnidad(g, gu)});
  PasoPaso += Componer(lineas.resultado, {ToText(t)});
}

// Leaves the time of flight, twice the time to the top, in t; only it reaches the result.
void TiroParabolico::ResolverTs() {
  Subida(tiro::kTs);
  PasoPaso += tiro::kTsVuelo.formula;
  t = 2.0f * t;
  const std::string resultado = Componer(tiro::kTsVuelo.resultado, {ConUnidad(t, tu)});
  PasoPaso += resultado;
  Resultado += resultado;
}

void TiroParabolico::ResolverTb() {
  Subida(tiro::kTb);
  Resultado += Componer(tiro::kTb.resultado, {ConUnidad(t, tu)});
}

void TiroParabolico::ResolverT2() {
  Paso(tiro::kT2, t, d / vox, Componer(tiro::kT2.sustitucion, {ConUnidad(d, du), ConUnidad(vox, vou)}), tu);
}

void TiroParabolico::ResolverD() {
  Paso(tiro::kD, d, vox * t, Componer(tiro::kD.sustitucion, {ConUnidad(vox, vou), ConUnidad(t, tu)}), du);
}

// The fall from the greatest height: v_fy² = v_oy² + 2g·h_max, then its root.
void TiroParabolico::ResolverVfy2() {
  Paso(tiro::kVfy2, vfy, voy * voy + (2.0f * g) * hmax,
       Componer(tiro::kVfy2.sustitucion, {ConUnidad(voy, vou), ConUnidad(g, gu), ConUnidad(hmax, hu)}), vfu);
}

// One truncation, of the root.
void TiroParabolico::ResolverVf() {
  const std::string base =
      vfy < 0.0f ? std::string(tiro::kAbreBase) + ToText(vfy) + tiro::kCierraBase : ToText(vfy);
  Paso(tiro::kVf, vf, std::sqrt(vox * vox + vfy * vfy), Componer(tiro::kVf.sustitucion, {ToText(vox), base}), vfu);
}

void TiroParabolico::ResolverV() {
  d = hmax;
  if (tv != 0.0f) t = tv / 2.0f;
  Paso(tiro::kV, v, d / t, Componer(tiro::kV.sustitucion, {ConUnidad(d, du), ConUnidad(t, tu)}), vou);
}

void TiroParabolico::ResolverAo() {
  Paso(tiro::kAo, a, conv.Arctan(voy / vox), Componer(tiro::kAo.sustitucion, {ToText(voy), ToText(vox)}), au);
}

void TiroParabolico::ResolverAf() {
  Paso(tiro::kAf, a, conv.Arctan(vfy / vox), Componer(tiro::kAf.sustitucion, {ToText(vfy), ToText(vox)}), au);
}

// The range again, kept in no field.
void TiroParabolico::ResolverR() {
  float alcance = 0;
  Paso(tiro::kR, alcance, (v * v) * conv.Sen(a + a) / g,
       Componer(tiro::kR.sustitucion, {ConUnidad(v, vou), ToText(a), ConUnidad(g, gu)}), du);
}

}  // namespace velmora
