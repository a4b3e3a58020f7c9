#include "exercises/energy/trabajo_y_potencia.h"

#include <array>

#include "exercises/common/mostrar_paso.h"
#include "exercises/common/planteo.h"
#include "exercises/common/solvers.h"
#include "exercises/energy/trabajo_y_potencia_texts.h"
#include "platform/numbers/number_text.h"
#include "platform/services/random.h"
#include "shell/frame/exercise_template.h"

namespace velmora {
namespace {

using numbers::ToText;

const MaybeText kN = std::string("N");
const MaybeText kJ = std::string("J");
const MaybeText kM = std::string("m");
const MaybeText kGrados = std::string("°");
const MaybeText kS = std::string("s");
const MaybeText kW = std::string("W");
const MaybeText kKg = std::string("Kg");
const MaybeText kMs2 = std::string("m/s²");

constexpr float kGravedad = 9.8f;

// The codes this exercise solves, their solvers and display symbols; "v" has a solver that
// no code reaches.
constexpr std::array<Solver<TrabajoYPotencia>, 6> kSolvers{{
    {"p", &TrabajoYPotencia::ResolverP, "p"},
    {"d", &TrabajoYPotencia::ResolverD, "d"},
    {"W", &TrabajoYPotencia::ResolverW, "W"},
    {"t", &TrabajoYPotencia::ResolverT, "t"},
    {"th", &TrabajoYPotencia::ResolverTH, "θ"},
    {"f", &TrabajoYPotencia::ResolverF, "F"},
}};

}  // namespace

TrabajoYPotencia::TrabajoYPotencia(services::Services& services)
    : EjercicioBase(services),
      magnitudes_{{&f, &fu}, {&W, &Wu}, {&d, &du}, {&t, &tu}, {&p, &pu}, {&th, &thu}, {&v, &vu}, {&m, &mu}, {&a, &au}},
      escritor_(magnitudes_, trabajo_y_potencia::kCabezas, PasoPaso, Resultado, trabajo_y_potencia::kCierre) {}

// Only the plushie has a mass and an acceleration; the speed never has a unit.
void TrabajoYPotencia::Reiniciar() {
  m = 0, a = 0, v = 0;
  mu.reset(), au.reset(), vu.reset();
}

void TrabajoYPotencia::Plantear(int variante) {
  auto& random = services().random;
  const Planteo planteo(random, conv, trabajo_y_potencia::kEnunciados[variante - 1], enunciadoBase,
                        enunciadoIngles);
  // What a story does not name: no force, work or distance yet, no time or power, the
  // force along the motion.
  f = 0, fu = kN;
  W = 0, Wu = kJ;
  d = 0, du = kM;
  t = 0, tu.reset();
  p = 0, pu.reset();
  th = 0, thu = kGrados;
  incognita1 = "W", incognita2.reset(), incognita3.reset();
  // A force at an angle to a displacement of 10 to 29 metres, drawn in that order; the
  // statement gives the angle before the distance.
  const auto ConAngulo = [&](int fuerzaMin, int fuerzaMax, int anguloMin, int anguloMax) {
    f = planteo.Entero(fuerzaMin, fuerzaMax);
    d = planteo.Entero(10, 30);
    th = planteo.Entero(anguloMin, anguloMax);
    planteo.Componer({ToText(f), ToText(th), ToText(d)});
  };
  switch (variante) {
    case 1:
      f = planteo.Entero(50, 120);
      d = planteo.Entero(5, 30);
      planteo.Componer({ToText(f), ToText(d)});
      break;
    case 2:
      W = planteo.Entero(80, 160);
      d = planteo.Entero(1, 6);
      incognita1 = "f";
      planteo.Componer({ToText(W), ToText(d)});
      break;
    case 3:
      ConAngulo(30, 80, 20, 40);
      break;
    case 4:
      m = planteo.Entero(10, 30), mu = kKg;
      a = planteo.Entero(1, 5), au = kMs2;
      d = planteo.Entero(30, 50);
      incognita1 = "f", incognita2 = "W";
      planteo.Componer({ToText(m), ToText(a), ToText(d)});
      break;
    case 5:
      ConAngulo(5, 20, 1, 21);
      break;
    case 6:
      ConAngulo(20, 50, 19, 41);
      break;
    default: {
      // n bags of k kilograms each, shown in the statement alone.
      const int n = random.Range(30, 50);
      const int k = random.Range(20, 50);
      t = planteo.Entero(2, 15), tu = kS;
      d = planteo.Entero(1, 5);
      p = 0, pu = kW;
      // The crane lifts the bags' weight: their whole mass times g.
      f = static_cast<float>(n * k) * kGravedad;
      incognita2 = "p";
      planteo.Componer({ToText(n), ToText(d), ToText(t), ToText(k)});
      break;
    }
  }
}

void TrabajoYPotencia::EscribirDatos() {
  static constexpr std::array<Dato<TrabajoYPotencia>, 9> kDatos{{
      {"f", "F = ", &TrabajoYPotencia::f, &TrabajoYPotencia::fu},
      {"W", "W = ", &TrabajoYPotencia::W, &TrabajoYPotencia::Wu},
      {"d", "d = ", &TrabajoYPotencia::d, &TrabajoYPotencia::du},
      {"t", "t = ", &TrabajoYPotencia::t, &TrabajoYPotencia::tu},
      {"p", "p = ", &TrabajoYPotencia::p, &TrabajoYPotencia::pu},
      {"th", "θ = ", &TrabajoYPotencia::th, &TrabajoYPotencia::thu},
      {"v", "v = ", &TrabajoYPotencia::v, &TrabajoYPotencia::vu},
      {"m", "m = ", &TrabajoYPotencia::m, &TrabajoYPotencia::mu},
      {"a", "a = ", &TrabajoYPotencia::a, &TrabajoYPotencia::au},
  }};
  Protocolo::EscribirDatos(*this, kDatos, Listado::ConUnidadNoBuscado);
}

MaybeText TrabajoYPotencia::EscribirIncognita(const MaybeText& incognita) const {
  return SimboloOCodigo(kSolvers, incognita);
}

void TrabajoYPotencia::ResolverEnunciado(const MaybeText& incognita) {
  Resolver(*this, kSolvers, incognita);
  PasoPaso += kSeparadorConBlanco;
}

void TrabajoYPotencia::ResolverYMostrar(const std::vector<Paso>& casos) {
  MostrarPaso(*this, PasoPaso, escritor_, casos);
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterExercise<TrabajoYPotencia>({
    .nombre = "TrabajoYPotencia",
    .tituloEs = trabajo_y_potencia::kTituloEs,
    .tituloEn = trabajo_y_potencia::kTituloEn,
    .tema = temas::kEnergia,
    .grid = Grid::Facil,
    .orden = 150,
    .panel = "TrabajoYPotencia",
    .explicacion = trabajo_y_potencia::kExplicacion,
});
}

}  // namespace velmora
