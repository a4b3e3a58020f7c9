#include "exercises/circular/mcu.h"

#include <array>
#include <cmath>

#include "exercises/circular/circular_common.h"
#include "exercises/circular/mcu_texts.h"
#include "platform/numbers/number_text.h"
#include "shell/frame/exercise_template.h"
#include "exercises/common/planteo.h"

namespace velmora {
namespace {

using numbers::ToText;

// The single-precision π and 2π: turns are converted as twice the count times π, the
// solvers use 2π itself.
constexpr float kPi = 3.1415927f;
constexpr float kDosPi = 6.2831855f;

const MaybeText kM = std::string("m");
const MaybeText kRad = std::string("rad");
const MaybeText kMs = std::string("m/s");
const MaybeText kRads = std::string("rad/s");
const MaybeText kS = std::string("s");
const MaybeText kHz = std::string("Hz");
const MaybeText kMs2 = std::string("m/s²");

// A value as a substituted line shows it: followed by its unit, when it has one.
std::string ConUnidad(float valor, const MaybeText& unidad) { return ToText(valor) + Shown(unidad); }

// The codes this exercise solves, their display symbols and solvers; codes are
// case-sensitive ("t" the time, "T" the period).
struct Incognita {
  const char* codigo;
  const char* simbolo;
  void (MCU::*resolver)();
};
constexpr std::array<Incognita, 10> kIncognitas{{
    {"r", "R", &MCU::ResolverR},
    {"e", "θ", &MCU::ResolverE},
    {"l", "L", &MCU::ResolverL},
    {"v", "v", &MCU::ResolverV},
    {"w", "ω", &MCU::ResolverW},
    {"t", "t", &MCU::ResolverT},
    {"ac", "a_c", &MCU::ResolverAC},
    {"T", "T", &MCU::ResolverTT},
    {"f", "f", &MCU::ResolverF},
    {"cambio", "", &MCU::ResolverCambio},
}};

const Incognita* Buscar(const MaybeText& codigo) {
  for (const Incognita& incognita : kIncognitas)
    if (Is(codigo, incognita.codigo)) return &incognita;
  return nullptr;
}

}  // namespace

MCU::MCU(services::Services& services) : EjercicioBase(services) {}

// Every variant sets all data, units and codes: what it does not name is 0 or unset.
void MCU::Reiniciar() {
  for (float* dato : {&r, &e, &l, &w, &v, &t, &T, &f, &ac}) *dato = 0;
  for (MaybeText* unidad : {&ru, &eu, &lu, &wu, &vu, &tu, &Tu, &fu, &acu}) unidad->reset();
  incognita1.reset(), incognita2.reset(), incognita3.reset();
  vueltaaradian = 0;
  rpmarads = 0;
}

void MCU::Plantear(int variante) {
  const Planteo p(services().random, conv, mcu::kEnunciados[variante - 1], enunciadoBase, enunciadoIngles);
  switch (variante) {
    case 1:
      r = p.Entero(2, 23), ru = kM;
      e = p.Entero(2, 5), eu = kRad;
      v = p.Entero(2, 43), vu = kMs;
      wu = kRads, lu = kM, tu = kS;
      incognita1 = "w", incognita2 = "t", incognita3 = "l";
      p.Componer({ConUnidad(v, vu), ToText(e), ToText(r + r)});
      break;
    case 2:
      r = p.Entero(100, 200), ru = kM;
      e = p.Entero(5, 20), eu = kRad;
      t = p.Entero(2, 6) * 60.0f, tu = kS;
      wu = kRads, Tu = kS, fu = kHz;
      incognita1 = "w", incognita2 = "T", incognita3 = "f";
      p.Componer({ToText(e), ToText(r + r), ToText(t / 60.0f)});
      break;
    case 3:
      vueltaaradian = p.Entero(2, 500);
      incognita1 = "cambio";
      p.Componer({ToText(vueltaaradian)});
      break;
    case 4:
      rpmarads = p.Entero(2, 999);
      incognita1 = "cambio";
      p.Componer({ToText(rpmarads)});
      break;
    case 5:
      r = p.Entero(25, 50), ru = kM;
      v = conv.EliminarDecimal(p.Entero(1, 4)), vu = kMs;
      t = p.Entero(10, 20), tu = kS;
      eu = kRad, lu = kM, acu = kMs2;
      incognita1 = "l", incognita2 = "e", incognita3 = "ac";
      p.Componer({ToText(v), ToText(r + r), ToText(t)});
      break;
    case 6:
      v = p.Entero(5, 55), vu = kMs;
      f = p.Entero(2, 12), fu = kHz;
      ru = kM, Tu = kS, acu = kMs2;
      incognita1 = "T", incognita2 = "r", incognita3 = "ac";
      p.Componer({ToText(f), ToText(v)});
      break;
    default:
      r = p.Entero(5000, 7000), ru = kM;
      ac = p.Decimal(0.2f, 2.0f), acu = kMs2;
      vu = kMs, Tu = kS, fu = kHz;
      incognita1 = "v", incognita2 = "T", incognita3 = "f";
      p.Componer({ToText(r), ToText(ac)});
      break;
  }
  // The statements count turns; the data and the solvers work with the angle in radians.
  if (variante == 1 || variante == 2) e = conv.EliminarDecimal(2.0f * e * kPi);
}

void MCU::EscribirDatos() {
  static constexpr std::array<Dato<MCU>, 9> kDatos{{
      {"r", "R = ", &MCU::r, &MCU::ru},
      {"e", "θ = ", &MCU::e, &MCU::eu},
      {"l", "L = ", &MCU::l, &MCU::lu},
      {"v", "v = ", &MCU::v, &MCU::vu},
      {"w", "ω = ", &MCU::w, &MCU::wu},
      {"t", "t = ", &MCU::t, &MCU::tu},
      {"ac", "a_c = ", &MCU::ac, &MCU::acu},
      {"T", "T = ", &MCU::T, &MCU::Tu},
      {"f", "f = ", &MCU::f, &MCU::fu},
  }};
  Protocolo::EscribirDatos(*this, kDatos, Listado::ConUnidadNoBuscado);
}

// The counts to convert, without unit, in place of the first sought line.
std::string MCU::LineaCambio() const {
  std::string lineas;
  if (rpmarads != 0) lineas += mcu::kLineaRpm + ToText(rpmarads) + R"(\\)";
  if (vueltaaradian != 0) lineas += mcu::kLineaVueltas + ToText(vueltaaradian) + R"(\\)";
  return lineas;
}

void MCU::ResolverEnunciado(const MaybeText& incognita) {
  if (const Incognita* encontrada = Buscar(incognita)) (this->*encontrada->resolver)();
  PasoPaso += kSeparadorJunto;
}

MaybeText MCU::EscribirIncognita(const MaybeText& incognita) const {
  const Incognita* encontrada = Buscar(incognita);
  return encontrada ? encontrada->simbolo : "";
}

void MCU::Escribir(const char* etiqueta, const mcu::Rama& rama, std::initializer_list<std::string> valores,
                   float& dato, float valor, const MaybeText& unidad) {
  PasoPaso += rama.formula;
  PasoPaso += Componer(rama.sustituida, valores);
  dato = valor;
  const std::string linea = etiqueta + ToText(dato) + Shown(unidad) + R"(\\)";
  PasoPaso += linea;
  Resultado += linea;
}

void MCU::ResolverL() {
  if (r == 0 || e == 0)
    Escribir(mcu::kEtiquetaL, mcu::kL[0], {ConUnidad(v, vu), ConUnidad(t, tu)}, l, conv.EliminarDecimal(v * t), lu);
  else
    Escribir(mcu::kEtiquetaL, mcu::kL[1], {ConUnidad(e, eu), ConUnidad(r, ru)}, l, conv.EliminarDecimal(e * r), lu);
}

void MCU::ResolverE() {
  if (l == 0 || r == 0)
    Escribir(mcu::kEtiquetaE, mcu::kE[0], {ConUnidad(w, wu), ConUnidad(t, tu)}, e, conv.EliminarDecimal(w * t), eu);
  else
    Escribir(mcu::kEtiquetaE, mcu::kE[1], {ConUnidad(l, lu), ConUnidad(r, ru)}, e, conv.EliminarDecimal(l / r), eu);
}

void MCU::ResolverW() {
  if (T != 0)
    Escribir(mcu::kEtiquetaW, mcu::kW[0], {ConUnidad(T, Tu)}, w, conv.EliminarDecimal(kDosPi / T), wu);
  else if (f != 0)
    Escribir(mcu::kEtiquetaW, mcu::kW[1], {ConUnidad(f, fu)}, w, conv.EliminarDecimal(f * kDosPi), wu);
  else if (v != 0 && r != 0)
    Escribir(mcu::kEtiquetaW, mcu::kW[2], {ConUnidad(v, vu), ConUnidad(r, ru)}, w, conv.EliminarDecimal(v / r), wu);
  else
    Escribir(mcu::kEtiquetaW, mcu::kW[3], {ConUnidad(e, eu), ConUnidad(t, tu)}, w, conv.EliminarDecimal(e / t), wu);
}

void MCU::ResolverV() {
  if (ac != 0 && r != 0)
    Escribir(mcu::kEtiquetaV, mcu::kV[0], {ToText(ac), ToText(r)}, v, conv.EliminarDecimal(std::sqrt(ac * r)), vu);
  else if (w != 0 && r != 0)
    Escribir(mcu::kEtiquetaV, mcu::kV[1], {ConUnidad(w, wu), ConUnidad(r, ru)}, v, conv.EliminarDecimal(w * r), vu);
  else if (T != 0 && r != 0)
    Escribir(mcu::kEtiquetaV, mcu::kV[2], {ConUnidad(r, ru), ConUnidad(T, Tu)}, v,
             conv.EliminarDecimal(r * kDosPi / T), vu);
  else
    Escribir(mcu::kEtiquetaV, mcu::kV[3], {ConUnidad(l, lu), ConUnidad(t, tu)}, v, conv.EliminarDecimal(l / t), vu);
}

void MCU::ResolverT() {
  if (w != 0 && e != 0)
    Escribir(mcu::kEtiquetaT, mcu::kT[0], {ConUnidad(e, eu), ConUnidad(w, wu)}, t, conv.EliminarDecimal(e / w), tu);
  else
    Escribir(mcu::kEtiquetaT, mcu::kT[1], {ConUnidad(l, lu), ConUnidad(v, vu)}, t, conv.EliminarDecimal(l / v), tu);
}

void MCU::ResolverR() {
  if (e != 0 && l != 0)
    Escribir(mcu::kEtiquetaR, mcu::kR[0], {ConUnidad(l, lu), ConUnidad(e, eu)}, r, conv.EliminarDecimal(l / e), ru);
  else if (v != 0 && T != 0)
    Escribir(mcu::kEtiquetaR, mcu::kR[1], {ConUnidad(v, vu), ConUnidad(T, Tu)}, r,
             conv.EliminarDecimal(v * T / kDosPi), ru);
  else
    Escribir(mcu::kEtiquetaR, mcu::kR[2], {ConUnidad(v, vu), ConUnidad(w, wu)}, r, conv.EliminarDecimal(v / w), ru);
}

void MCU::ResolverTT() {
  if (f != 0)
    Escribir(mcu::kEtiquetaTT, mcu::kTT[0], {ConUnidad(f, fu)}, T, conv.EliminarDecimal(1.0f / f), Tu);
  else if (r != 0 && v != 0)
    Escribir(mcu::kEtiquetaTT, mcu::kTT[1], {ConUnidad(r, ru), ConUnidad(v, vu)}, T,
             conv.EliminarDecimal(r * kDosPi / v), Tu);
  else
    Escribir(mcu::kEtiquetaTT, mcu::kTT[2], {ConUnidad(w, wu)}, T, conv.EliminarDecimal(kDosPi / w), Tu);
}

// The frequency from the period is kept whole: it is a small number that two decimals
// would wipe out.
void MCU::ResolverF() {
  if (T != 0)
    Escribir(mcu::kEtiquetaF, mcu::kF[0], {ConUnidad(T, Tu)}, f, 1.0f / T, fu);
  else
    Escribir(mcu::kEtiquetaF, mcu::kF[1], {ConUnidad(w, wu)}, f, conv.EliminarDecimal(w / kDosPi), fu);
}

void MCU::ResolverAC() {
  if (w == 0)
    Escribir(mcu::kEtiquetaAC, mcu::kAC[0], {ConUnidad(v, vu), ConUnidad(r, ru)}, ac,
             conv.EliminarDecimal(v * v / r), acu);
  else
    Escribir(mcu::kEtiquetaAC, mcu::kAC[1], {ConUnidad(w, wu), ConUnidad(r, ru)}, ac,
             conv.EliminarDecimal(w * w * r), acu);
}

// Only one of the two counts is set in a problem; the result has no label.
void MCU::ResolverCambio() {
  if (rpmarads != 0) {
    const float x = conv.EliminarDecimal(circular::RpmARadS(rpmarads));
    PasoPaso += Componer(mcu::kCadenaRpm, {ToText(rpmarads), ToText(x)});
    rpmarads = x;
    Resultado += Componer(mcu::kResultadoRpm, {ToText(x)});
  }
  if (vueltaaradian != 0) {
    const float x = conv.EliminarDecimal(2.0f * vueltaaradian * kPi);
    PasoPaso += Componer(mcu::kCadenaVueltas, {ToText(vueltaaradian), ToText(x)});
    vueltaaradian = x;
    Resultado += Componer(mcu::kResultadoVueltas, {ToText(x)});
  }
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterExercise<MCU>({
    .nombre = "MCU",
    .tituloEs = mcu::kTituloEs,
    .tituloEn = mcu::kTituloEn,
    .tema = temas::kCinematica,
    .grid = Grid::Facil,
    .orden = 50,
    .panel = "MCU",
    .explicacion = mcu::kExplicacion,
});
}

}  // namespace velmora
