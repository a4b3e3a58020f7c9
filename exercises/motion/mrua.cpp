/*
 * Sets up one of seven accelerated-motion stories, lists its data and registers the exercise.
 * Plantear gives the five quantities their values, units and sought names, and the inherited
 * solver set works on those fields. A zero is either a value still to be found or a true datum
 * such as rest, so the sought names tell which is meant. Only the last story changes the time
 * between the passes and sets the final hint, which Reiniciar puts back to its default.
 */
#include "exercises/motion/mrua.h"

#include "exercises/motion/mrua_texts.h"
#include "platform/numbers/number_text.h"
#include "shell/frame/exercise_template.h"
#include "exercises/common/planteo.h"

namespace velmora {
namespace {

using numbers::ToText;

const MaybeText kMs = std::string("m/s");
const MaybeText kMs2 = std::string("m/s²");
const MaybeText kS = std::string("s");
const MaybeText kM = std::string("m");

}  // namespace

MRUA::MRUA(services::Services& services)
    : EjercicioBase(services), MovimientoAcelerado(mrua::kCopia, PasoPaso, Resultado, conv) {}

void MRUA::Plantear(int variante) {
  auto& random = services().random;
  const Planteo p(services().random, conv, mrua::kEnunciados[variante - 1], enunciadoBase, enunciadoIngles);
  switch (variante) {
    case 1:
      // The ranges keep v below vi, so the acceleration comes out negative: from 100 to 20 m/s in
      // 10 s it is (20 − 100) / 10 = −8 m/s².
      vi = p.Entero(90, 150), viu = kMs;
      v = p.Entero(10, 50), vu = kMs;
      t = p.Entero(10, 20), tu = kS;
      e = 0, eu.reset();
      a = 0, au = kMs2;
      incognita1 = "a", incognita2.reset();
      p.Componer({ToText(vi), ToText(v), ToText(t)});
      break;
    case 2:
      t = p.Entero(40, 60), tu = kS;
      // The draw is a float, and the cast through int drops its fraction, so 7.8 becomes 7 and the
      // statement shows a whole number.
      a = static_cast<float>(static_cast<int>(random.Range(1.0f, 15.0f))), au = kMs2;
      vi = 0, viu = kMs;
      v = 0, vu = kMs;
      e = 0, eu = kM;
      incognita1 = "v", incognita2 = "e";
      p.Componer({ToText(a), ToText(t)});
      break;
    case 3:
      vi = p.Entero(2000, 4300), viu = kMs;
      t = p.Entero(120, 240), tu = kS;
      // The train stops, so this zero is a datum, unlike those of e and a below. With vi = 3000
      // and t = 150, a = −20 m/s² and e = 3000 / 2 · 150 = 225000 m.
      v = 0, vu = kMs;
      e = 0, eu = kM;
      a = 0, au = kMs2;
      incognita1 = "a", incognita2 = "e";
      p.Componer({ToText(vi), ToText(t)});
      break;
    case 4:
      e = p.Entero(120, 240), eu = kM;
      a = p.Entero(10, 30), au = kMs2;
      vi = 0, viu = kMs;
      v = 0, vu = kMs;
      t = 0, tu = kS;
      incognita1 = "v", incognita2 = "t";
      p.Componer({ToText(a), ToText(e)});
      break;
    case 5:
      v = p.Entero(100, 300), vu = kMs;
      t = p.Entero(20, 100), tu = kS;
      vi = 0, viu = kMs;
      e = 0, eu = kM;
      a = 0, au = kMs2;
      incognita1 = "a", incognita2 = "e";
      p.Componer({ToText(t), ToText(v), Shown(vu)});
      break;
    case 6:
      // The ranges keep the sought initial speed positive: even the lowest v with the longest t
      // and largest a leaves 80 − 5 · 15 = 5 m/s.
      v = p.Entero(80, 160), vu = kMs;
      t = p.Entero(3, 15), tu = kS;
      a = p.Entero(2, 5), au = kMs2;
      vi = 0, viu = kMs;
      e = 0, eu.reset();
      incognita1 = "vi", incognita2.reset();
      p.Componer({ToText(t), ToText(a), ToText(v)});
      break;
    default: {
      const MaybeText kmh = std::string("km/h");
      v = p.Entero(4, 12), vu = kmh;
      t = p.Entero(2, 9);
      vi = 0, viu = kmh;
      e = 0, eu = std::string("km");
      a = 0, au = std::string("km/h²");
      incognita1 = "a", incognita2 = "e";
      // Composed before t is converted, since the text speaks of minutes: t = 6 reads as 6 minutes
      // and then 18 more.
      p.Componer({ToText(v), ToText(t), ToText(3.0f * t)});
      // The statement keeps minutes; the data and the derivation work in hours.
      t = conv.EliminarDecimal(conv.Convertir(t, std::string("min"), std::string("h")));
      tu = std::string("h");
      cambio1 = "t";
      // The first stretch plus three more like it, taken after the conversion so that it is in
      // hours. For 6 minutes that is 4 · 0.1 = 0.4 h, the 24 minutes of the whole ride; with v =
      // 12 km/h, a = 120 km/h² and e = 120 · 0.16 / 2 = 9.6 km.
      cambiovalor1 = 4.0f * t;
      // After the change the speed at the new time is not known: the distance comes from
      // the acceleration over the whole time.
      pistaFinal = "v";
      break;
    }
  }
}

void MRUA::EscribirDatos() {
  static constexpr std::array<Dato<MRUA>, 5> kDatos{{
      {"e", "e = ", &MRUA::e, &MRUA::eu},
      {"v", "v = ", &MRUA::v, &MRUA::vu},
      {"vi", "v₀ = ", &MRUA::vi, &MRUA::viu},
      {"a", "a = ", &MRUA::a, &MRUA::au},
      {"t", "t = ", &MRUA::t, &MRUA::tu},
  }};
  Protocolo::EscribirDatos(*this, kDatos, Listado::ConUnidadNoBuscado);
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterExercise<MRUA>({
    .nombre = "MRUA",
    .tituloEs = mrua::kTituloEs,
    .tituloEn = mrua::kTituloEn,
    .tema = temas::kCinematica,
    .grid = Grid::Facil,
    .orden = 20,
    .panel = "MRUA",
    .explicacion = mrua::kExplicacion,
});
}

}  // namespace velmora
