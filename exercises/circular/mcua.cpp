/*
 * Draws random numbers for eight angular-motion problems, fills in their statements and offers the
 * given data for display. Plantear leaves its result in inherited fields: a value and a unit per
 * quantity, plus the codes of what is sought in incognita1 and incognita2. EscribirDatos reads
 * those same fields, so it is meaningful only after Plantear has run. Lengths, times and angles
 * are held in metres, seconds and radians, while some statements speak of centimetres, minutes or
 * multiples of π, so the fields and the text can differ in scale. The file also registers the
 * exercise during static initialization.
 */
#include "exercises/circular/mcua.h"

#include "exercises/circular/circular_common_texts.h"
#include "exercises/circular/mcua_texts.h"
#include "platform/numbers/number_text.h"
#include "shell/frame/exercise_template.h"
#include "exercises/common/planteo.h"

namespace velmora {
namespace {

using numbers::ToText;

constexpr float kPi = 3.1415927f;

// Units are held as MaybeText so that they can be assigned directly to the unit fields, which
// Plantear also empties with reset().
const MaybeText kM = std::string("m");
const MaybeText kS = std::string("s");
const MaybeText kMs = std::string("m/s");
const MaybeText kMs2 = std::string("m/s²");
const MaybeText kRad = std::string("rad");
const MaybeText kRadS = std::string("rad/s");
const MaybeText kRadS2 = std::string("rad/s²");

}  // namespace

// EjercicioBase comes first in the class's base list, so it is built before MovimientoCircular
// receives PasoPaso, Resultado and conv. Keep that order if the bases are ever rearranged.
MCUA::MCUA(services::Services& services)
    : EjercicioBase(services), MovimientoCircular(mcua::kCopia, mcua::kCirculo, PasoPaso, Resultado, conv) {}

void MCUA::Plantear(int variante) {
  // Variants count from 1 and the array from 0. The lookup happens before the switch, so the
  // default branch does not protect against a number outside 1 to 8.
  const Planteo p(services().random, conv, mcua::kEnunciados[variante - 1], enunciadoBase, enunciadoIngles);
  switch (variante) {
    case 1:
      r = p.Entero(1, 5), ru = kM;
      v = p.Entero(80, 400), vu = kRadS;
      t = p.Entero(8, 35), tu = kS;
      // This zero is a real datum, a start from rest, whereas the zeros in a and v2 only hold the
      // place of sought values. The value alone can't tell them apart; the unit and the incognita
      // codes do. A reset unit, as for e here, marks a quantity that takes no part.
      vi = 0, viu = kRadS;
      a = 0, au = kRadS2;
      v2 = 0, v2u = kMs;
      e = 0, eu.reset();
      incognita1 = "a", incognita2 = "v2";
      // The radius is in metres and the text wants a diameter in centimetres, hence 200: r = 3 is
      // printed as 600. The values must follow the order of the gaps in the statement.
      p.Componer({ToText(r * 200.0f), ToText(t), ToText(v)});
      break;
    case 2:
      r = p.Entero(2, 28), ru = kM;
      v = p.Entero(10, 315), vu = kRadS;
      t = p.Entero(2, 40), tu = kS;
      vi = 0, viu = kRadS;
      e = 0, eu = kRad;
      l2 = 0, l2u = kM;
      a = 0, au.reset();
      // The arc is θ·R, so the second answer needs the first. With v = 100 and t = 10 from rest, θ
      // is 500 rad, and r = 4 then gives 2000 m.
      incognita1 = "e", incognita2 = "l2";
      p.Componer({ToText(r + r), ToText(t), ToText(v)});
      break;
    case 3:
      // The body slows down to a stop: the speed drawn is the initial one, so α and a_t
      // come out negative.
      r = p.Entero(30, 100), ru = kM;
      vi = p.Entero(200, 400), viu = kRadS;
      t = p.Entero(10, 50), tu = kS;
      // A known final speed of zero, not a sought one. With vi = 300, t = 30 and r = 50, α is -10
      // rad/s² and the tangential acceleration -500 m/s².
      v = 0, vu = kRadS;
      a = 0, au = kRadS2;
      at = 0, atu = kMs2;
      e = 0, eu.reset();
      incognita1 = "a", incognita2 = "at";
      p.Componer({ToText(r), ToText(vi), ToText(t)});
      break;
    case 4:
      vi = p.Entero(2, 25), viu = kRadS;
      a = p.Entero(2, 9), au = kRadS2;
      t = p.Entero(2, 5), tu = kS;
      v = 0, vu = kRadS;
      e = 0, eu = kRad;
      r = 0, ru.reset();
      incognita1 = "e", incognita2 = "v";
      // Composed before t is converted, so the text keeps the minutes. Drawing t = 2 prints 2 and
      // then stores 120; with vi = 10 and a = 2 that gives ω = 250 rad/s and θ = 15600 rad.
      p.Componer({ToText(vi), ToText(a), ToText(t)});
      // The statement gives minutes; the data and the solvers work in seconds.
      t = t * 60.0f;
      break;
    case 5:
      r = p.Decimal(0.2f, 2.0f), ru = kM;
      t = p.Entero(5, 20), tu = kS;
      a = p.Entero(2, 15), au = kRadS2;
      vi = 0, viu = kRadS;
      v = 0, vu = kRadS;
      v2 = 0, v2u = kMs;
      e = 0, eu.reset();
      incognita1 = "v", incognita2 = "v2";
      // The text needs the bare multiple, since π is already in the statement's fragment, so this
      // must run before a is multiplied. For a = 4 the text reads 4π while the solvers get about
      // 12.57.
      p.Componer({ToText(t), ToText(a), ToText(r * 100.0f)});
      // The statement gives α as a multiple of π.
      a = conv.EliminarDecimal(a * kPi);
      break;
    case 6:
    case 7:
      convalor = p.Entero(25, 500);
      // The key has to match an entry of kCirculo's conversiones, which supplies the conversion
      // function and the text of its working.
      con = variante == 6 ? "rpm" : "hz";
      r = 0, ru.reset();
      vi = 0, viu.reset();
      v = 0, vu.reset();
      t = 0, tu.reset();
      e = 0, eu.reset();
      a = 0, au.reset();
      // A conversion has a single answer, so the second sought code is emptied rather than left
      // over from an earlier problem.
      incognita1 = "cambio", incognita2.reset();
      p.Componer({ToText(convalor)});
      break;
    // Serves variant 8. The final speed is at least 70 and the initial one at most 15, so with a
    // positive α the time is always positive: from 10 to 80 rad/s at 5π rad/s² takes about 4.46 s.
    default:
      r = p.Decimal(0.4f, 2.0f), ru = kM;
      vi = p.Entero(1, 15), viu = kRadS;
      v = p.Entero(70, 90), vu = kRadS;
      a = p.Entero(5, 15), au = kRadS2;
      t = 0, tu = kS;
      v2 = 0, v2u = kMs;
      acu = kMs2;
      e = 0, eu.reset();
      incognita1 = "t", incognita2 = "ac";
      p.Componer({ToText(r * 100.0f), ToText(vi), ToText(a), ToText(v)});
      a = conv.EliminarDecimal(a * kPi);
      break;
  }
}

void MCUA::EscribirDatos() {
  // Each row ties a code to its label and to pointers to the value and unit members. The codes are
  // the ones used in incognita1 and incognita2, so a row can be matched against what is sought.
  // Rim quantities such as v2 and at have no row.
  static constexpr std::array<Dato<MCUA>, 6> kDatos{{
      {"r", "R = ", &MCUA::r, &MCUA::ru},
      {"e", "θ = ", &MCUA::e, &MCUA::eu},
      {"v", "ω = ", &MCUA::v, &MCUA::vu},
      {"vi", "ω₀ = ", &MCUA::vi, &MCUA::viu},
      {"a", "α = ", &MCUA::a, &MCUA::au},
      {"t", "t = ", &MCUA::t, &MCUA::tu},
  }};
  Protocolo::EscribirDatos(*this, kDatos, Listado::ConUnidadNoBuscado);
}

namespace {
// The flag is never read; it exists so that its initializer runs the registration. No other code
// needs to name the class, but this object file must be linked into the program.
[[maybe_unused]] const bool kRegistered = RegisterExercise<MCUA>({
    .nombre = "MCUA",
    .tituloEs = mcua::kTituloEs,
    .tituloEn = mcua::kTituloEn,
    .tema = temas::kCinematica,
    .grid = Grid::Dificil,
    .orden = 60,
    .panel = "MCUA",
    .explicacion = mcua::kExplicacion,
});
}

}  // namespace velmora
