/*
 * Sets up eight problems of accelerated motion on a circle described by tangential quantities.
 * Here e, v and a hold arc length, tangential speed and tangential acceleration, in metres and
 * seconds, while l2 and v2 hold the angle and the angular speed obtained through the radius.
 * Plantear draws the values, marks what is sought and composes the statement; EscribirDatos then
 * reads the same fields. Variants 2 and 8 also fill the cambio fields, because their second
 * question concerns a later moment than the data of the first.
 */
#include "exercises/circular/mcuat.h"

#include "exercises/circular/circular_common_texts.h"
#include "exercises/circular/mcuat_texts.h"
#include "platform/numbers/number_text.h"
#include "shell/frame/exercise_template.h"
#include "exercises/common/planteo.h"

namespace velmora {
namespace {

using numbers::ToText;

constexpr float kPi = 3.1415927f;

const MaybeText kM = std::string("m");
const MaybeText kS = std::string("s");
const MaybeText kMs = std::string("m/s");
const MaybeText kMs2 = std::string("m/s²");
const MaybeText kRad = std::string("rad");
const MaybeText kRadS = std::string("rad/s");

}  // namespace

// The solver set and circle steps passed here are the tangential ones, where v, not ω, is the
// primary speed. EjercicioBase is listed first in the class and so is built before
// MovimientoCircular receives PasoPaso, Resultado and conv.
MCUAT::MCUAT(services::Services& services)
    : EjercicioBase(services), MovimientoCircular(mcuat::kCopia, mcuat::kCirculo, PasoPaso, Resultado, conv) {}

void MCUAT::Plantear(int variante) {
  const Planteo p(services().random, conv, mcuat::kEnunciados[variante - 1], enunciadoBase, enunciadoIngles);
  // Variants 2 and 8: the acceleration from the speed at the stated time, then the speed
  // at a later one.
  auto despues = [&](float tarde) {
    // The first pass uses the drawn t and v to find a; the change then puts in the later time and
    // clears v, so that it can be solved for. With v = 100 at t = 20, a is 5 m/s², and at 50 s the
    // speed is 250 m/s.
    cambio1 = "t", cambiovalor1 = tarde;
    cambio2 = "v", cambiovalor2 = 0;
    pistaInicial = kNohay;
  };
  switch (variante) {
    case 1:
      r = p.Entero(30, 70), ru = kM;
      v = p.Entero(20, 50), vu = kMs;
      t = p.Entero(30, 80), tu = kS;
      // Starting from rest is given, so this zero is data. The zeros in e and a stand for sought
      // values: with v = 40 and t = 50 they come out as 1000 m and 0.8 m/s².
      vi = 0, viu = kMs;
      e = 0, eu = kM;
      a = 0, au = kMs2;
      incognita1 = "e", incognita2 = "a";
      p.Componer({ToText(r + r), ToText(t), ToText(v)});
      break;
    case 2:
      r = p.Entero(5, 32), ru = kM;
      v = p.Entero(100, 238), vu = kMs;
      t = p.Entero(8, 45), tu = kS;
      vi = 0, viu = kMs;
      e = 0, eu.reset();
      a = 0, au = kMs2;
      incognita1 = "a", incognita2 = "v";
      // Twice the stated time plus ten is always later than t: 20 gives 50. The call must follow
      // the draw of t and precede Componer, which prints cambiovalor1.
      despues((t + t) + 10.0f);
      p.Componer({ToText(t), ToText(v), ToText(cambiovalor1)});
      break;
    case 3:
      r = p.Entero(70, 100), ru = kM;
      v = p.Entero(10, 50), vu = kMs;
      a = p.Entero(10, 50), au = kMs2;
      vi = 0, viu.reset();
      t = 0, tu.reset();
      e = 0, eu.reset();
      ac = 0, acu = kMs2;
      aa = 0, aau = kMs2;
      // The order matters, because the resultant is built from the centripetal acceleration. With
      // r = 90, v = 30 and a = 20, ac is 10 and aa is the root of 400 + 100, about 22.36 m/s².
      incognita1 = "ac", incognita2 = "aa";
      p.Componer({ToText(r + r), ToText(v), ToText(a)});
      break;
    case 4:
      vi = p.Entero(2, 25), viu = kMs;
      e = p.Entero(200, 500), eu = kM;
      a = p.Entero(2, 12), au = kMs2;
      r = 0, ru.reset();
      v = 0, vu = kMs;
      t = 0, tu = kS;
      // The speed comes first, from v² = v₀² + 2·a_t·L, and then gives the time. With vi = 10, a =
      // 4 and e = 300, v is 50 m/s and t is 10 s.
      incognita1 = "v", incognita2 = "t";
      p.Componer({ToText(vi), ToText(a), ToText(e)});
      break;
    case 5: {
      r = p.Decimal(0.03f, 0.55f), ru = kM;
      t = p.Entero(5, 30), tu = kS;
      // The multiple stays in its own variable because the statement prints it next to a fixed π,
      // while a receives the product after composing. For n = 2 the text says 2π and a is about
      // 6.28 m/s². The radius is printed in millimetres, so 0.5 m reads 500.
      const float n = p.Entero(2, 13);
      vi = 0, viu = kMs;
      v = 0, vu = kMs;
      e = 0, eu.reset();
      v2 = 0, v2u = kRadS;
      incognita1 = "v", incognita2 = "v2";
      p.Componer({ToText(t), ToText(n), ToText(r * 1000.0f)});
      // The statement gives a_t as a multiple of π.
      a = conv.EliminarDecimal(n * kPi), au = kMs2;
      break;
    }
    case 6:
      vi = p.Entero(100, 200), viu = kMs;
      // The ranges keep the final speed below the initial one, so the wheel brakes and a is
      // negative. From 150 to 50 m/s over 1000 m, t is 10 s and a is -10 m/s²; the statement shows
      // that distance as 1 km.
      v = p.Entero(10, 60), vu = kMs;
      e = p.Entero(400, 2900), eu = kM;
      r = 0, ru.reset();
      t = 0, tu = kS;
      a = 0, au = kMs2;
      incognita1 = "t", incognita2 = "a";
      p.Componer({ToText(vi), ToText(v), ToText(e / 1000.0f)});
      break;
    case 7:
      r = p.Decimal(0.01f, 1.0f), ru = kM;
      vi = p.Decimal(0.01f, 0.1f), viu = kMs;
      t = p.Entero(60, 200), tu = kS;
      a = p.Decimal(0.01f, 0.4f), au = kMs2;
      v = 0, vu.reset();
      e = 0, eu = kM;
      l2 = 0, l2u = kRad;
      // The angle is the arc divided by the radius, so e must be solved first. With vi = 0.1, a =
      // 0.2 and t = 100, e is 1010 m, and r = 0.5 turns it into 2020 rad.
      incognita1 = "e", incognita2 = "l2";
      p.Componer({ToText(r * 100.0f), ToText(vi * 100.0f), ToText(a), ToText(t)});
      break;
    default: {
      r = p.Entero(1, 5), ru = kM;
      v = p.Entero(20, 50), vu = kMs;
      t = p.Entero(2, 8), tu = kS;
      const float k = p.Entero(5, 20);
      vi = 0, viu = kMs;
      e = 0, eu.reset();
      a = 0, au = kMs2;
      incognita1 = "a", incognita2 = "v";
      // With r at least 1 and k at least 5, the later time exceeds t by 5 s or more: t = 4, r = 3
      // and k = 10 give 22.
      despues(t * r + k);
      p.Componer({ToText(r * 100.0f), ToText(v), ToText(t), ToText(cambiovalor1)});
      break;
    }
  }
}

void MCUAT::EscribirDatos() {
  // The codes are shared with the solvers, but the labels are tangential: e appears as L and a as
  // a_t. Angular results in l2 and v2 have no row here.
  static constexpr std::array<Dato<MCUAT>, 6> kDatos{{
      {"r", "R = ", &MCUAT::r, &MCUAT::ru},
      {"e", "L = ", &MCUAT::e, &MCUAT::eu},
      {"v", "v = ", &MCUAT::v, &MCUAT::vu},
      {"vi", "v₀ = ", &MCUAT::vi, &MCUAT::viu},
      {"a", "a_t = ", &MCUAT::a, &MCUAT::au},
      {"t", "t = ", &MCUAT::t, &MCUAT::tu},
  }};
  Protocolo::EscribirDatos(*this, kDatos, Listado::ConUnidadNoBuscado);
}

namespace {
// Initializing this unread flag is what registers the exercise, at program start.
[[maybe_unused]] const bool kRegistered = RegisterExercise<MCUAT>({
    .nombre = "MCUAT",
    .tituloEs = mcuat::kTituloEs,
    .tituloEn = mcuat::kTituloEn,
    .tema = temas::kCinematica,
    .grid = Grid::Dificil,
    .orden = 70,
    .panel = "MCUAT",
    .explicacion = mcuat::kExplicacion,
});
}

}  // namespace velmora
