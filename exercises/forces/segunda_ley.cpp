/*
 * Sets one of seven second-law or weight problems with random data and solves it one sought
 * quantity at a time. Plantear fills values and units, names the sought codes in solving order and
 * composes the statements; kSolvers later leads from each code to its solver. The solvers work on
 * the same fields through magnitudes_, so a result found first, such as the net force, feeds the
 * next step. Reiniciar has to run before another variant is set, because Plantear writes only what
 * its variant uses.
 */
#include "exercises/forces/segunda_ley.h"

#include <array>

#include "exercises/common/mostrar_paso.h"
#include "exercises/common/planteo.h"
#include "exercises/common/solvers.h"
#include "exercises/forces/newton.h"
#include "exercises/forces/segunda_ley_texts.h"
#include "platform/numbers/number_text.h"
#include "shell/frame/exercise_template.h"

namespace velmora {
namespace {

using numbers::ToText;

using newton::kGravedad;
using newton::kKg;
using newton::kMs2;
using newton::kN;

constexpr auto kSolvers = newton::Solvers<SegundaLey>("F");

}  // namespace

// The bindings follow the order of newton::M: F, M, A, P, G, F1, F2. Swapping two would make the
// steps read and store the wrong fields.
SegundaLey::SegundaLey(services::Services& services)
    : EjercicioBase(services),
      magnitudes_{{&f, &fu}, {&m, &mu}, {&a, &au}, {&p, &pu}, {&g, &gu}, {&f1, &f1u}, {&f2, &f2u}},
      escritor_(magnitudes_, segunda_ley::kCabezas, PasoPaso, Resultado, segunda_ley::kCierre) {}

// Every variant sets all data, units and codes: what it does not name is 0 or unset.
void SegundaLey::Reiniciar() {
  for (float* dato : {&a, &m, &f, &f1, &f2, &p, &g}) *dato = 0;
  for (MaybeText* unidad : {&au, &mu, &fu, &f1u, &f2u, &pu, &gu}) unidad->reset();
  incognita1.reset(), incognita2.reset(), incognita3.reset();
}

void SegundaLey::Plantear(int variante) {
  // variante counts from 1 and indexes a table of seven, so it must lie within 1 to 7; the default
  // branch is variant 7.
  const Planteo planteo(services().random, conv, segunda_ley::kEnunciados[variante - 1], enunciadoBase, enunciadoIngles);
  switch (variante) {
    case 1:
      f = planteo.Entero(50, 120), fu = kN;
      m = planteo.Entero(20, 80), mu = kKg;
      // A sought quantity gets its unit here too, while its value stays 0 until it is solved.
      au = kMs2;
      incognita1 = "a";
      // The statement gives the mass in grams.
      planteo.Componer({ToText(f), ToText(m * 1000.0f)});
      break;
    case 2:
      f = planteo.Entero(300, 500), fu = kN;
      mu = kKg;
      // g stays 0 in this variant, which makes kM skip P/g and use F/a: 400 N and 40 m/s² give 10
      // kg.
      a = planteo.Entero(20, 70), au = kMs2;
      incognita1 = "m";
      planteo.Componer({ToText(f), ToText(a)});
      break;
    case 3:
      fu = kN;
      m = planteo.Entero(1, 10), mu = kKg;
      a = planteo.Decimal(0.5f, 2.0f), au = kMs2;
      incognita1 = "f";
      planteo.Componer({ToText(m), ToText(a)});
      break;
    case 4:
      m = planteo.Entero(45, 75), mu = kKg;
      g = kGravedad, gu = kMs2;
      pu = kN;
      incognita1 = "p";
      planteo.Componer({ToText(m)});
      break;
    case 5:
      mu = kKg;
      g = kGravedad, gu = kMs2;
      p = planteo.Entero(123, 1234), pu = kN;
      incognita1 = "m";
      planteo.Componer({ToText(p)});
      break;
    case 6:
      fu = kN;
      mu = kKg;
      a = planteo.Entero(2, 15), au = kMs2;
      g = kGravedad, gu = kMs2;
      p = planteo.Entero(753, 1200), pu = kN;
      // The mass must come first, since the force is m·a. With p = 980 and a = 5, m is about 100
      // kg and F about 500 N.
      incognita1 = "m", incognita2 = "f";
      planteo.Componer({ToText(p), ToText(a)});
      break;
    default:
      fu = kN;
      f1 = planteo.Entero(60, 400), f1u = kN;
      f2 = planteo.Entero(200, 300), f2u = kN;
      m = planteo.Entero(1, 5), mu = kKg;
      au = kMs2;
      // Gravity plays no part in the push, and without a unit it stays out of the data.
      g = kGravedad;
      // The net force feeds the acceleration: pushes of 100 and 250 N give F = -150 N, and a door
      // of 5 kg then gets a = -30 m/s².
      incognita1 = "f", incognita2 = "a";
      planteo.Componer({ToText(m), ToText(f1), ToText(f2)});
      break;
  }
}

void SegundaLey::EscribirDatos() {
  using S = SegundaLey;
  namespace t = segunda_ley;
  static constexpr std::array<Dato<S>, 7> kDatos{{
      {"f1", t::kEtiquetaF1, &S::f1, &S::f1u},
      {"f2", t::kEtiquetaF2, &S::f2, &S::f2u},
      {"f", t::kEtiquetaF, &S::f, &S::fu},
      {"m", t::kEtiquetaM, &S::m, &S::mu},
      {"a", t::kEtiquetaA, &S::a, &S::au},
      {"g", t::kEtiquetaG, &S::g, &S::gu},
      {"p", t::kEtiquetaP, &S::p, &S::pu},
  }};
  Protocolo::EscribirDatos(*this, kDatos, Listado::ConUnidadNoBuscado);
}

// Codes no solver has show nothing.
MaybeText SegundaLey::EscribirIncognita(const MaybeText& incognita) const {
  return Simbolo(kSolvers, incognita).value_or(std::string());
}

void SegundaLey::ResolverEnunciado(const MaybeText& incognita) {
  Resolver(*this, kSolvers, incognita);
  // Added after the solver has written, so that the next quantity's derivation starts apart from
  // this one.
  PasoPaso += kSeparadorConBlanco;
}

void SegundaLey::ResolverYMostrar(const std::vector<Paso>& casos) { MostrarPaso(*this, PasoPaso, escritor_, casos); }

void SegundaLey::ResolverP() { ResolverYMostrar(newton::kP); }
void SegundaLey::ResolverG() { ResolverYMostrar(newton::kG); }
void SegundaLey::ResolverM() { ResolverYMostrar(newton::kM); }
void SegundaLey::ResolverA() { ResolverYMostrar(newton::kA); }
void SegundaLey::ResolverF() { ResolverYMostrar(segunda_ley::kF); }

namespace {
// Initialising this constant registers the exercise at program start-up; its value is not read,
// hence the attribute.
[[maybe_unused]] const bool kRegistered = RegisterExercise<SegundaLey>({
    .nombre = "SegundaLey",
    .tituloEs = segunda_ley::kTituloEs,
    .tituloEn = segunda_ley::kTituloEn,
    .tema = temas::kDinamica,
    .grid = Grid::Facil,
    .orden = 80,
    .panel = "SegundaLey",
    .explicacion = segunda_ley::kExplicacion,
});
}

}  // namespace velmora
