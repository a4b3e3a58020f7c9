/*
 * Draws integers, truncates numbers, does trigonometry in degrees and converts units, leaving a
 * TeX row that derives the value. Convertir takes its factors from the shared table through
 * EquivalenciaM, writes the row with the full product, and only then cuts that product with
 * EliminarDecimal. UltimoPasoPaso holds a single row, so a caller must read it before the next
 * conversion replaces it.
 */
#include "shell/frame/convertidor.h"

#include <climits>
#include <cmath>

#include "platform/numbers/number_text.h"
#include "platform/services/services.h"
#include "platform/text/strings.h"
#include "platform/text/utf16.h"
#include "shell/frame/equivalencias.h"

namespace velmora {
namespace {

using numbers::ToText;

// The degree factor is a float: Cos(60) comes out just under one half.
constexpr float kGrado = 0.017453292f;

std::string Texto(const MaybeText& t) { return t.value_or(std::string()); }

}  // namespace

Convertidor::Convertidor(services::Services& services) : services_(services) {}

int Convertidor::RandomRangeExcept(int valor1, int valor2, int excepcion) {
  // With nothing else to draw, redrawing would never end.
  const long long valores = static_cast<long long>(valor2) - valor1;
  // Two or more values leave one besides excepcion. A range of one, such as [1, 2), is drawn from
  // only when excepcion is not 1.
  const bool otroPosible = valores >= 2 || valor1 != excepcion;
  if (!otroPosible) return valor1;
  int n = services_.random.Range(valor1, valor2);
  while (n == excepcion) n = services_.random.Range(valor1, valor2);
  return n;
}

float Convertidor::EliminarDecimal(float f) {
  const float p = f * 100.0f;
  if (std::isnan(p)) return 0.0f;
  if (p == INFINITY) return static_cast<float>(INT_MIN) / 100.0f;
  int i;
  // 2^31 is exact as a float but INT_MAX is not, and casting a float outside int's range is
  // undefined, so both ends are clamped first. In range, 2.999 becomes 299, then 2.99.
  if (p >= 2147483648.0f) i = INT_MAX;
  else if (p <= -2147483648.0f) i = INT_MIN;
  else i = static_cast<int>(p);
  return static_cast<float>(i) / 100.0f;
}

double Convertidor::EliminarDecimal(double f) {
  const double p = f * 100.0;
  if (std::isnan(p)) return 0.0;
  if (p == INFINITY) return static_cast<double>(INT_MIN) / 100.0;
  int i;
  if (p >= 2147483648.0) i = INT_MAX;
  else if (p <= -2147483648.0) i = INT_MIN;
  else i = static_cast<int>(p);
  return static_cast<double>(i) / 100.0;
}

// The float product is rounded before the double sine; sinf is off by one ulp at 13°.
float Convertidor::Sen(float grados) {
  const float x = grados * kGrado;
  return static_cast<float>(std::sin(static_cast<double>(x)));
}

float Convertidor::Cos(float grados) {
  const float x = grados * kGrado;
  return static_cast<float>(std::cos(static_cast<double>(x)));
}

float Convertidor::Arctan(float grados) {
  const float radianes = static_cast<float>(std::atan(static_cast<double>(grados)));
  return radianes / kGrado;
}

// The table's factors as single-precision floats.
float Convertidor::EquivalenciaM(const MaybeText& unidad) const { return static_cast<float>(Equivalencia(unidad)); }

float Convertidor::Convertir(float dato, const MaybeText& unidad, const MaybeText& unidadfinal) {
  // Equal units, two nulls included, give dato back untruncated with an empty row.
  if (unidad == unidadfinal) {
    UltimoPasoPaso = std::string();
    return dato;
  }
  var1 = dato;
  u1 = unidad;
  uf = unidadfinal;
  // An unlisted or null unit yields -1 and is used like any factor, so callers must pass listed
  // units of one quantity.
  const float e1 = EquivalenciaM(u1);
  std::string linea;
  if (Is(uf, "s")) {
    // A time factor counts seconds per unit, so it multiplies: 2 h is 2 * 3600 = 7200 s.
    varf = var1 * e1;
    linea = ToText(var1) + Texto(u1) + R"(\cdot\frac{)" + ToText(e1) + "s" + "}{1" + Texto(u1) + "} &= " +
            ToText(varf) + "s";
  } else if (Is(uf, "min") && Is(u1, "s")) {
    const float minuto = EquivalenciaM(std::string("min"));
    varf = var1 * (1.0f / minuto);
    linea = ToText(var1) + "s" + R"(\cdot\frac{1)" + "min" + "}{" + ToText(minuto) + "s" + "} &= " +
            ToText(varf) + "min";
  } else if (Is(uf, "min")) {
    // From hours, the minute's 60 seconds also serve as the 60 minutes in an hour: 2 h is 120 min.
    const float minuto = EquivalenciaM(std::string("min"));
    varf = var1 * minuto;
    linea = ToText(var1) + Texto(u1) + R"(\cdot\frac{)" + ToText(minuto) + "min" + "}{1" + Texto(u1) + "} &= " +
            ToText(varf) + "min";
  } else if (Is(uf, "h")) {
    // k is a true quotient (exactly 60 from minutes); only the value's division is by 1/k.
    const float k = EquivalenciaM(std::string("h")) / e1;
    varf = var1 * (1.0f / k);
    linea = ToText(var1) + Texto(u1) + R"(\cdot\frac{1)" + "h" + "}{" + ToText(k) + Texto(u1) + "} &= " +
            ToText(varf) + "h";
  } else if (EquivalenciaM(uf) == 1.0f) {
    // The target is m, kg or L, since s is caught above. e1 counts source units per base unit: 250
    // cm * (1 / 100) = 2.5 m.
    varf = var1 * (1.0f / e1);
    linea = ToText(var1) + Texto(u1) + R"(\cdot\frac{1)" + Texto(uf) + "}{" + ToText(e1) + Texto(u1) + "} &= " +
            ToText(varf) + Texto(uf);
  } else {
    const float ef = EquivalenciaM(uf);
    varf = (var1 * (1.0f / e1)) * ef;
    linea = ToText(var1) + Texto(u1) + R"(\cdot\frac{)" + ToText(ef) + Texto(uf) + "}{" + ToText(e1) + Texto(u1) +
            "} &= " + ToText(varf) + Texto(uf);
  }
  UltimoPasoPaso = linea + R"(\\)";
  varf = EliminarDecimal(varf);
  return varf;
}

std::string Convertidor::Notacionar(double numero) {
  const std::string s = ToText(numero);
  if (text::Utf16Length(s) <= 6) {
    services_.log.Write(ToText(static_cast<int>(text::Utf16Length(s))));
    return s;
  }
  std::string e = numbers::FormatE2(numero);
  services_.log.Write(e);
  // The two-zero forms go first: E+0 also matches E+006 and would leave x10^{06 instead of x10^{6.
  e = text::ReplaceAll(e, "E+00", "x10^{");
  e = text::ReplaceAll(e, "E-00", "x10^{-");
  e = text::ReplaceAll(e, "E+0", "x10^{");
  e = text::ReplaceAll(e, "E-0", "x10^{-");
  return e + "}";
}

std::string Convertidor::EngineeringNotation(double x) {
  // Rounds the exponent down to a multiple of three: for 45000, log10 is about 4.65, so 4, then 3,
  // giving 45.00x10^{3}. Zero or a negative x makes e non-finite, but only x above 1000 uses it.
  const double e = std::floor(std::floor(std::log10(x)) / 3.0) * 3.0;
  if (x > 1000.0) return numbers::FormatF2(x / std::pow(10.0, e)) + "x10^{" + ToText(e) + "}";
  return numbers::FormatF2(x);
}

}  // namespace velmora
