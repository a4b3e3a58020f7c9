/*
 * Sets one of five problems about forces along a line and finds their resultant, F1 to F3 counting
 * one way and Fc1 to Fc3 the other. Plantear leaves at 0 the forces a problem lacks, which lets
 * one formula serve them all. The units that are set tell ResolverF which kind of problem it has.
 * In the piano problem the weight is solved first and then becomes the opposing force, so the
 * order of the sought codes matters.
 */
#include "exercises/forces/suma_de_fuerzas.h"

#include <array>

#include "exercises/common/planteo.h"
#include "exercises/common/solvers.h"
#include "exercises/forces/newton.h"
#include "exercises/forces/suma_de_fuerzas_texts.h"
#include "platform/numbers/number_text.h"
#include "shell/frame/exercise_template.h"

namespace velmora {
namespace {

using numbers::ToText;

using newton::kGravedad;
using newton::kKg;
using newton::kMs2;
using newton::kN;

constexpr auto kSolvers = newton::Solvers<SumaDeFuerzas>("F_R");

}  // namespace

// The bindings follow newton::M, and the six single forces share the unit of f. Two writers work
// on the same fields and texts: escritor_ shows its results in the result alone, while resultante_
// keeps the default closing.
SumaDeFuerzas::SumaDeFuerzas(services::Services& services)
    : EjercicioBase(services),
      magnitudes_{{&f, &fu},   {&m, &mu},   {&a, &au},   {&p, &pu},   {&g, &gu},  {&f1, &fu},
                  {&f2, &fu},  {&f3, &fu},  {&fc1, &fu}, {&fc2, &fu}, {&fc3, &fu}},
      escritor_(magnitudes_, suma::kCabezas, PasoPaso, Resultado, suma::kCierreOtros),
      resultante_(magnitudes_, suma::kCabezas, PasoPaso, Resultado) {}

void SumaDeFuerzas::Reiniciar() {
  // fc1 is cleared along with the rest because ResolverF overwrites it with the weight.
  for (float* dato : {&f1, &f2, &f3, &fc1, &fc2, &fc3, &f, &m, &a, &g, &p}) *dato = 0;
  // A pu left over from the piano problem would send the next resultant down the weight branch.
  for (MaybeText* unidad : {&fu, &mu, &au, &gu, &pu}) unidad->reset();
  incognita1.reset(), incognita2.reset(), incognita3.reset();
}

void SumaDeFuerzas::Plantear(int variante) {
  const Planteo planteo(services().random, conv, suma::kEnunciados[variante - 1], enunciadoBase, enunciadoIngles);
  fu = kN;
  incognita1 = "f";
  switch (variante) {
    case 1:
      f1 = planteo.Entero(260, 460), f2 = planteo.Entero(250, 440), f3 = planteo.Entero(300, 500);
      planteo.Componer({ToText(f1), ToText(f2), ToText(f3)});
      break;
    case 2:
      f1 = planteo.Entero(300, 530), f2 = planteo.Entero(600, 970), f3 = planteo.Entero(250, 500);
      fc1 = planteo.Entero(1000, 1300), fc2 = planteo.Entero(100, 300), fc3 = planteo.Entero(100, 300);
      planteo.Componer({ToText(f1), ToText(f2), ToText(f3), ToText(fc1), ToText(fc2), ToText(fc3)});
      break;
    case 3:
      f1 = planteo.Entero(6000, 9000);
      fc1 = planteo.Entero(800, 1630), fc2 = planteo.Entero(600, 1870), fc3 = planteo.Entero(850, 1200);
      // The sentence names the three people before the rhinoceros, so the opposing forces go in
      // first.
      planteo.Componer({ToText(fc1), ToText(fc2), ToText(fc3), ToText(f1)});
      break;
    case 4:
      f1 = planteo.Entero(1300, 2900);
      m = planteo.Entero(113, 250), mu = kKg;
      g = kGravedad, gu = kMs2;
      pu = kN;
      // Replaces the single "f" set above: the weight has to be known before the lift is set
      // against it.
      incognita1 = "p", incognita2 = "f";
      planteo.Componer({ToText(m), ToText(f1)});
      break;
    default:
      // Either sign can come out: 150 + 120 - 250 = 20 N, but 90 + 60 - 400 = -250 N.
      f1 = planteo.Entero(90, 150), f2 = planteo.Entero(60, 120);
      fc1 = planteo.Entero(250, 400);
      planteo.Componer({ToText(f1), ToText(f2), ToText(fc1)});
      break;
  }
}

void SumaDeFuerzas::EscribirDatos() {
  using S = SumaDeFuerzas;
  // The single forces have no code: they are listed when they act.
  constexpr Listado kSiActua = Listado::NoCeroConUnidad;
  // fu is set in every variant, so a rule based on the unit alone would also list the absent
  // forces as zeros; testing the value leaves them out.
  static constexpr std::array<Dato<S>, 11> kDatos{{
      {nullptr, suma::kEtiquetaF1, &S::f1, &S::fu, kSiActua},
      {nullptr, suma::kEtiquetaF2, &S::f2, &S::fu, kSiActua},
      {nullptr, suma::kEtiquetaF3, &S::f3, &S::fu, kSiActua},
      {nullptr, suma::kEtiquetaFc1, &S::fc1, &S::fu, kSiActua},
      {nullptr, suma::kEtiquetaFc2, &S::fc2, &S::fu, kSiActua},
      {nullptr, suma::kEtiquetaFc3, &S::fc3, &S::fu, kSiActua},
      {"f", suma::kEtiquetaF, &S::f, &S::fu},
      {"m", suma::kEtiquetaM, &S::m, &S::mu},
      {"a", suma::kEtiquetaA, &S::a, &S::au},
      {"g", suma::kEtiquetaG, &S::g, &S::gu},
      {"p", suma::kEtiquetaP, &S::p, &S::pu},
  }};
  Protocolo::EscribirDatos(*this, kDatos, Listado::ConUnidadNoBuscado);
}

// Codes no solver has show nothing.
MaybeText SumaDeFuerzas::EscribirIncognita(const MaybeText& incognita) const {
  return Simbolo(kSolvers, incognita).value_or(std::string());
}

void SumaDeFuerzas::ResolverEnunciado(const MaybeText& incognita) {
  Resolver(*this, kSolvers, incognita);
  PasoPaso += kSeparadorConBlanco;
}

// The resultant is kept as it is: a sum of whole forces, or of a force and a cut weight.
void SumaDeFuerzas::ResolverF() {
  // The unit is tested, not the value, since it marks the weight as part of the problem.
  if (pu) {
    // The weight pulls down against the lift.
    fc1 = p;
    // A 200 kg piano weighs about 1960 N; against a lift of 1500 N the resultant is about -460 N
    // and gets the downward note.
    resultante_.Resolver(suma::kPorPeso);
    if (f < 0) Anotar(suma::kNotaAbajo);
  } else if (!(au && mu)) {
    resultante_.Resolver(suma::kGeneral);
    // The note needs an opposing force as well as a negative result, so three builders pushing
    // together never get it.
    if ((fc1 + fc2) + fc3 != 0 && f < 0) Anotar(suma::kNotaContraria);
  } else {
    resultante_.Resolver(newton::kFma);
  }
}

// Call it after the resultant is written: it appends to the end of both texts.
void SumaDeFuerzas::Anotar(const char* nota) {
  PasoPaso += nota;
  Resultado += nota;
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterExercise<SumaDeFuerzas>({
    .nombre = "SumaDeFuerzas",
    .tituloEs = suma::kTituloEs,
    .tituloEn = suma::kTituloEn,
    .tema = temas::kDinamica,
    .grid = Grid::Facil,
    .orden = 90,
    .panel = "SumaDeFuerzas",
    .explicacion = suma::kExplicacion,
});
}

}  // namespace velmora
