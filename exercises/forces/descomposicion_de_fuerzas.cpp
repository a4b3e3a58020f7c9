/*
 * Sets, lists and solves the problems of a force at an angle and of two forces combined. Plantear
 * draws the given values and names the unknowns; EscribirDatos lists them; ResolverEnunciado looks
 * each code up in kSolvers and runs the matching solver. The solvers hold no arithmetic: they
 * choose a step table by the angle's reference, and the writer works on the fields through
 * magnitudes_. A problem therefore needs its fields cleared and set before any solver runs.
 */
#include "exercises/forces/descomposicion_de_fuerzas.h"

#include <array>

#include "exercises/common/planteo.h"
#include "exercises/common/solvers.h"
#include "exercises/forces/descomposicion_de_fuerzas_texts.h"
#include "platform/numbers/number_text.h"
#include "shell/frame/exercise_template.h"

namespace velmora {
namespace {

using numbers::ToText;
using D = DescomposicionDeFuerzas;

const MaybeText kN = std::string("N");
const MaybeText kHorizontal = std::string("h");
// Must stay the text Vertical() compares with, or sine and cosine swap in every solver.
const MaybeText kVertical = std::string("v");

// The codes this exercise solves, in the order they are tried, and the display symbols,
// which also know codes no variant seeks.
constexpr std::array<Solver<D>, 7> kSolvers{{
    {"f", &D::ResolverF, "F"},
    {"fx", &D::ResolverFx, "F_x"},
    {"fy", &D::ResolverFy, "F_y"},
    {"g", nullptr, "g"},
    {"a", nullptr, "α"},
    {"m", nullptr, "m"},
    {"p", nullptr, "p"},
}};

}  // namespace

// The pairs follow the order of the enum M, F, Fx, Fy, A, because the steps reach the fields by
// that number.
DescomposicionDeFuerzas::DescomposicionDeFuerzas(services::Services& services)
    : EjercicioBase(services),
      magnitudes_{{&f, &fu}, {&fx, &fu}, {&fy, &fu}, {&a, nullptr}},
      escritor_(magnitudes_, descomposicion::kCabezas, PasoPaso, Resultado) {}

// The direction of the angle is not reset: the resultant's problem does not read it.
void DescomposicionDeFuerzas::Reiniciar() {
  f = fx = fy = a = 0;
  fu = kN;
  // Plantear fills only the slots it needs, so an uncleared one would carry over an earlier
  // unknown.
  incognita1.reset(), incognita2.reset(), incognita3.reset();
}

void DescomposicionDeFuerzas::Plantear(int variante) {
  // Variants count from 1 and the statements from 0, so variante must lie between 1 and 5.
  const Planteo planteo(services().random, conv, descomposicion::kEnunciados[variante - 1], enunciadoBase,
                        enunciadoIngles);
  switch (variante) {
    case 1:
      adir = kHorizontal;
      f = planteo.Entero(500, 1000);
      a = planteo.Entero(12, 60);
      incognita1 = "fx", incognita2 = "fy";
      planteo.Componer({ToText(f), ToText(a)});
      break;
    case 2:
      adir = kVertical;
      f = planteo.Entero(1000, 2000);
      a = planteo.Entero(34, 70);
      incognita1 = "fx", incognita2 = "fy";
      planteo.Componer({ToText(f), ToText(a)});
      break;
    case 3:
      fx = planteo.Entero(500, 2300);
      fy = planteo.Entero(400, 2200);
      a = planteo.Entero(10, 45);
      incognita1 = "f";
      planteo.Componer({ToText(fx), ToText(fy), ToText(a)});
      break;
    case 4:
      adir = kVertical;
      fx = planteo.Entero(500, 900);
      a = planteo.Entero(25, 65);
      incognita1 = "f";
      // The angle goes first here, as the statement names it before the force.
      planteo.Componer({ToText(a), ToText(fx)});
      break;
    default:
      adir = kHorizontal;
      fx = planteo.Entero(1200, 2000);
      a = planteo.Entero(25, 65);
      incognita1 = "f";
      planteo.Componer({ToText(a), ToText(fx)});
      break;
  }
}

// Forces of 0 are not listed; the angle carries no unit.
void DescomposicionDeFuerzas::EscribirDatos() {
  namespace t = descomposicion;
  datos = std::string();
  // A second nonzero force changes the label: 500 and 400 are listed as F_1 and F_2, 500 alone as
  // F_x.
  if (fx != 0 && fu) datos += Protocolo::LineaDato(fy == 0 ? t::kEtiquetaFx : t::kEtiquetaF1, fx, fu);
  if (fy != 0 && fu) datos += Protocolo::LineaDato(fx == 0 ? t::kEtiquetaFy : t::kEtiquetaF2, fy, fu);
  if (a != 0) datos += Protocolo::LineaDato(t::kEtiquetaA, a, std::nullopt);
  if (!Protocolo::Buscado(*this, "f") && fu) datos += Protocolo::LineaDato(t::kEtiquetaF, f, fu);
  datos += Protocolo::LineasBuscadas(*this);
  Protocolo::Enviar(*this, &Organizador::RecibirDatos, datos);
}

// Codes no row names show nothing.
MaybeText DescomposicionDeFuerzas::EscribirIncognita(const MaybeText& incognita) const {
  return Simbolo(kSolvers, incognita).value_or(std::string());
}

void DescomposicionDeFuerzas::ResolverEnunciado(const MaybeText& incognita) {
  Resolver(*this, kSolvers, incognita);
  PasoPaso += kSeparadorConBlanco;
}

void DescomposicionDeFuerzas::ResolverF() {
  // The first case that applies wins. Two forces of 1000 at 30° give about 1932; with F_y at 0,
  // F_x = 500 at 30° from the vertical gives 500 / sen 30° = 1000.
  escritor_.ResolverCaso(Vertical() ? descomposicion::kFVertical : descomposicion::kFHorizontal);
}

void DescomposicionDeFuerzas::ResolverFx() {
  // For F = 1000 at 60°, F_x is about 866 from the vertical and 500 from the horizontal.
  escritor_.Resolver(Vertical() ? descomposicion::kFxVertical : descomposicion::kFxHorizontal);
}

void DescomposicionDeFuerzas::ResolverFy() {
  escritor_.Resolver(Vertical() ? descomposicion::kFyVertical : descomposicion::kFyHorizontal);
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterExercise<DescomposicionDeFuerzas>({
    .nombre = "DescomposicionDeFuerzas",
    .tituloEs = descomposicion::kTituloEs,
    .tituloEn = descomposicion::kTituloEn,
    .tema = temas::kDinamica,
    .grid = Grid::Dificil,
    .orden = 100,
    .panel = "ComposicionFuerzas",
    .explicacion = descomposicion::kExplicacion,
});
}

}  // namespace velmora
