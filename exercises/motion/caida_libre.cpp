/*
 * Sets up one of four falling-body stories, lists its data and registers the exercise during
 * static initialization. Plantear writes numbers, units and sought names into inherited fields and
 * composes the statement from those same numbers. The inherited accelerated solver set works with
 * g in the field a, and EscribirDatos lists the same fields, so a story must be drawn before its
 * data are listed.
 */
#include "exercises/motion/caida_libre.h"

#include "exercises/motion/caida_libre_texts.h"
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
constexpr float kG = 9.8f;

}  // namespace

CaidaLibre::CaidaLibre(services::Services& services)
    : EjercicioBase(services), MovimientoAcelerado(caida_libre::kCopia, PasoPaso, Resultado, conv) {}

void CaidaLibre::Plantear(int variante) {
  auto& random = services().random;
  const Planteo p(services().random, conv, caida_libre::kEnunciados[variante - 1], enunciadoBase, enunciadoIngles);
  eu = kM, vu = kMs, viu = kMs, au = kMs2, tu = kS;
  switch (variante) {
    case 1:
      // Dropped from rest: only the time is sought, and no final speed is listed.
      e = p.Entero(100, 300);
      // The reset has to come after the shared unit line above, which has just given v a unit.
      vi = 0, v = 0, vu.reset();
      t = 0, a = kG;
      incognita1 = "t", incognita2.reset();
      p.Componer({ToText(e)});
      break;
    case 2:
      vi = conv.EliminarDecimal(p.Entero(1, 20));
      e = p.Entero(600, 900);
      v = 0, t = 0, a = kG;
      incognita1 = "v", incognita2 = "t";
      p.Componer({ToText(e), ToText(vi)});
      break;
    case 3:
      // Thrown upward: g opposes the motion and the body stops at the top.
      vi = conv.EliminarDecimal(p.Entero(10, 30));
      // Here v = 0 is a real datum, the speed at the top, while the zeros of t and e stand for
      // sought values. From 20 m/s, e = (0 − 400) / (2 · −9.8) ≈ 20.4 m and t = (0 − 20) / −9.8 ≈
      // 2.04 s; a positive g would turn both negative.
      v = 0, t = 0, e = 0, a = -kG;
      incognita1 = "e", incognita2 = "t";
      p.Componer({ToText(vi)});
      break;
    default: {
      t = p.Entero(3, 8);
      const int t2 = random.Range(8, 20);
      // Even 20 s from rest cover only 9.8 · 400 / 2 = 1960 m, so the body is still in the air at
      // both times.
      e = 4000, vi = 0, v = 0, a = kG;
      incognita1 = "v", incognita2 = "v";
      // The second pass: the same fall at the later time.
      cambio1 = "t", cambiovalor1 = static_cast<float>(t2);
      cambio2 = "v", cambiovalor2 = 0;
      p.Componer({ToText(t), ToText(t2)});
      break;
    }
  }
}

void CaidaLibre::EscribirDatos() {
  static constexpr std::array<Dato<CaidaLibre>, 5> kDatos{{
      {"e", "e = ", &CaidaLibre::e, &CaidaLibre::eu},
      {"v", "v = ", &CaidaLibre::v, &CaidaLibre::vu},
      {"vi", "v₀ = ", &CaidaLibre::vi, &CaidaLibre::viu},
      {"a", "g = ", &CaidaLibre::a, &CaidaLibre::au},
      {"t", "t = ", &CaidaLibre::t, &CaidaLibre::tu},
  }};
  Protocolo::EscribirDatos(*this, kDatos, Listado::ConUnidadNoBuscado);
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterExercise<CaidaLibre>({
    .nombre = "CaidaLibre",
    .tituloEs = caida_libre::kTituloEs,
    .tituloEn = caida_libre::kTituloEn,
    .tema = temas::kCinematica,
    .grid = Grid::Facil,
    .orden = 30,
    .panel = "CaidaLibre",
    .explicacion = caida_libre::kExplicacion,
});
}

}  // namespace velmora
