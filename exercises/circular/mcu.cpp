/*
 * Builds problems about motion round a circle at constant speed and solves them step by step.
 * Reiniciar has to run before Plantear, which fills in just the known values, the units and up to
 * three sought codes. ResolverEnunciado then looks a code up in kSolvers; the solver picks a
 * formula by which fields are nonzero and stores its result in a field, so later codes can build
 * on earlier ones. The conversion drills keep their counts in two separate fields and bypass the
 * formula lists.
 */
#include "exercises/circular/mcu.h"

#include <array>

#include "exercises/circular/circular_common.h"
#include "exercises/circular/mcu_texts.h"
#include "platform/numbers/number_text.h"
#include "shell/frame/exercise_template.h"
#include "exercises/common/planteo.h"
#include "exercises/common/solvers.h"

namespace velmora {
namespace {

using numbers::ToText;

// The single-precision π: turns are converted as twice the count times π.
constexpr float kPi = 3.1415927f;

const MaybeText kM = std::string("m");
const MaybeText kRad = std::string("rad");
const MaybeText kMs = std::string("m/s");
const MaybeText kRads = std::string("rad/s");
const MaybeText kS = std::string("s");
const MaybeText kHz = std::string("Hz");
const MaybeText kMs2 = std::string("m/s²");

// The codes this exercise solves, their solvers and display symbols; codes are
// case-sensitive ("t" the time, "T" the period).
constexpr std::array<Solver<MCU>, 10> kSolvers{{
    {"r", &MCU::ResolverR, "R"},
    {"e", &MCU::ResolverE, "θ"},
    {"l", &MCU::ResolverL, "L"},
    {"v", &MCU::ResolverV, "v"},
    {"w", &MCU::ResolverW, "ω"},
    {"t", &MCU::ResolverT, "t"},
    {"ac", &MCU::ResolverAC, "a_c"},
    {"T", &MCU::ResolverTT, "T"},
    {"f", &MCU::ResolverF, "f"},
    {"cambio", &MCU::ResolverCambio, ""},
}};

}  // namespace

// The solvers' formulas address these pairs by position, so the order must stay that of mcu::M: r
// first, ac last. The fields are declared before magnitudes_ in the class, and magnitudes_ before
// the writer that uses it.
MCU::MCU(services::Services& services)
    : EjercicioBase(services),
      magnitudes_{{&r, &ru}, {&e, &eu}, {&l, &lu}, {&w, &wu}, {&v, &vu}, {&t, &tu}, {&T, &Tu}, {&f, &fu}, {&ac, &acu}},
      escritor_(magnitudes_, mcu::kCabezas, PasoPaso, Resultado) {}

// Every variant sets all data, units and codes: what it does not name is 0 or unset.
void MCU::Reiniciar() {
  // Zero means unknown when a formula is chosen. An ω left over from variant 1 would make variant
  // 5 compute a_c as ω²R instead of v²/R.
  for (float* dato : {&r, &e, &l, &w, &v, &t, &T, &f, &ac}) *dato = 0;
  for (MaybeText* unidad : {&ru, &eu, &lu, &wu, &vu, &tu, &Tu, &fu, &acu}) unidad->reset();
  incognita1.reset(), incognita2.reset(), incognita3.reset();
  vueltaaradian = 0;
  rpmarads = 0;
}

// Takes a variant from 1 to 7; the statement is indexed before the switch, so the default branch
// serves 7 alone. Units are set for sought quantities too, since a later step may show them in its
// substitution.
void MCU::Plantear(int variante) {
  const Planteo p(services().random, conv, mcu::kEnunciados[variante - 1], enunciadoBase, enunciadoIngles);
  switch (variante) {
    case 1:
      r = p.Entero(2, 23), ru = kM;
      e = p.Entero(2, 5), eu = kRad;
      v = p.Entero(2, 43), vu = kMs;
      wu = kRads, lu = kM, tu = kS;
      // Taken in this order, v = 10 and r = 5 give ω = 2, then t = θ/2 and L = 5θ.
      incognita1 = "w", incognita2 = "t", incognita3 = "l";
      p.Componer({ToText(v) + Shown(vu), ToText(e), ToText(r + r)});
      break;
    case 2:
      r = p.Entero(100, 200), ru = kM;
      e = p.Entero(5, 20), eu = kRad;
      // Held in seconds for the solvers and divided back for the statement: 3 minutes are stored
      // as 180.
      t = p.Entero(2, 6) * 60.0f, tu = kS;
      wu = kRads, Tu = kS, fu = kHz;
      // ω comes first because T is then 2π/ω and f is 1/T; neither has other data to start from.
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
      // The arc comes from vt, and the angle then needs that arc: θ = L/R.
      incognita1 = "l", incognita2 = "e", incognita3 = "ac";
      p.Componer({ToText(v), ToText(r + r), ToText(t)});
      break;
    case 6:
      v = p.Entero(5, 55), vu = kMs;
      f = p.Entero(2, 12), fu = kHz;
      ru = kM, Tu = kS, acu = kMs2;
      // T has to precede r, which is found as vT/2π, and r has to precede a_c, which divides by
      // it.
      incognita1 = "T", incognita2 = "r", incognita3 = "ac";
      p.Componer({ToText(f), ToText(v)});
      break;
    default:
      r = p.Entero(5000, 7000), ru = kM;
      ac = p.Decimal(0.2f, 2.0f), acu = kMs2;
      vu = kMs, Tu = kS, fu = kHz;
      // Each result feeds the next: v from a_c and R, T from R and v, f from T.
      incognita1 = "v", incognita2 = "T", incognita3 = "f";
      p.Componer({ToText(r), ToText(ac)});
      break;
  }
  // The statements count turns; the data and the solvers work with the angle in radians.
  if (variante == 1 || variante == 2) e = conv.EliminarDecimal(2.0f * e * kPi);
}

// Rows reach their fields through member pointers, so this order need not match that of
// magnitudes_.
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

// The separator is added even when no solver has the code, because the lookup's outcome is not
// used here.
void MCU::ResolverEnunciado(const MaybeText& incognita) {
  Resolver(*this, kSolvers, incognita);
  PasoPaso += kSeparadorJunto;
}

// Codes no solver has show nothing.
MaybeText MCU::EscribirIncognita(const MaybeText& incognita) const {
  return Simbolo(kSolvers, incognita).value_or(std::string());
}

// This solver and the eight below differ only in their formula list; the choice within it depends
// on what earlier passes have stored.
void MCU::ResolverL() { escritor_.ResolverCaso(mcu::kL); }
void MCU::ResolverE() { escritor_.ResolverCaso(mcu::kE); }
void MCU::ResolverW() { escritor_.ResolverCaso(mcu::kW); }
void MCU::ResolverV() { escritor_.ResolverCaso(mcu::kV); }
void MCU::ResolverT() { escritor_.ResolverCaso(mcu::kT); }
void MCU::ResolverR() { escritor_.ResolverCaso(mcu::kR); }
void MCU::ResolverTT() { escritor_.ResolverCaso(mcu::kTT); }
void MCU::ResolverF() { escritor_.ResolverCaso(mcu::kF); }
void MCU::ResolverAC() { escritor_.ResolverCaso(mcu::kAC); }

// Only one of the two counts is set in a problem; the result has no label.
void MCU::ResolverCambio() {
  // Zero marks the count that is not in use, which works because both draws start at 2.
  if (rpmarads != 0) {
    const float x = conv.EliminarDecimal(circular::RpmARadS(rpmarads));
    PasoPaso += Componer(mcu::kCadenaRpm, {ToText(rpmarads), ToText(x)});
    // The count is replaced by its result, so a second call on the same problem would convert it
    // again.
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
// Initialising this constant registers the class at program start; its value is never read.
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
