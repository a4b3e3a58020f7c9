/*
 * Draws the values of a normal-force problem, lists the given ones and solves the sought ones.
 * Plantear sets the fields, the two directions and the sought codes; ResolverEnunciado then takes
 * one code per call and finds its solver in kSolvers. The solvers share the fields through
 * escritor_, so a value found in one pass feeds the next, and the codes must be sought in order of
 * dependence: P, then F_y, then N.
 */
#include "exercises/forces/fuerza_normal.h"

#include <array>

#include "exercises/common/planteo.h"
#include "exercises/common/solvers.h"
#include "exercises/forces/newton.h"
#include "exercises/forces/fuerza_normal_texts.h"
#include "platform/numbers/number_text.h"
#include "shell/frame/exercise_template.h"

namespace velmora {
namespace {

using fuerzas::Q;
using numbers::ToText;


// The codes in the order they are tested, their solvers and display symbols; α, g and m
// are shown but not solved.
constexpr std::array<Solver<FuerzaNormal>, 8> kSolvers{{
    {"f", &FuerzaNormal::ResolverF, "F"},
    {"fx", &FuerzaNormal::ResolverFx, "F_x"},
    {"fy", &FuerzaNormal::ResolverFy, "F_y"},
    {"n", &FuerzaNormal::ResolverN, "N"},
    {"p", &FuerzaNormal::ResolverP, "P"},
    {"a", nullptr, "α"},
    {"g", nullptr, "g"},
    {"m", nullptr, "m"},
}};

}  // namespace

// The table holds the addresses of this object's own fields, each with its unit; the three forces
// share fu and the angle has none. magnitudes_ is declared before escritor_, so it is already
// built when the writer receives it.
FuerzaNormal::FuerzaNormal(services::Services& services)
    : EjercicioBase(services),
      magnitudes_{{&f, &fu}, {&fx, &fu}, {&fy, &fu}, {&p, &pu}, {&m, &mu}, {&g, &gu}, {&n, &nu}, {&a, nullptr}},
      escritor_(magnitudes_, fuerzas::kCabezas, PasoPaso, Resultado) {}

// The directions are not cleared: each variant sets what it reads.
void FuerzaNormal::Reiniciar() {
  // Zero means "not known yet": the data list skips such fields and ResolverFy tests f for it, so
  // a value left from the last problem would change both.
  for (float* dato : {&f, &fx, &fy, &p, &m, &g, &n, &a}) *dato = 0;
  fu = pu = nu = newton::kN;
  mu = newton::kKg;
  gu = newton::kMs2;
  // Most variants set only two codes; without this, the third one of variant 4 would carry over.
  incognita1.reset(), incognita2.reset(), incognita3.reset();
}

void FuerzaNormal::Plantear(int variante) {
  const Planteo d(services().random, conv, normal::kEnunciados[variante - 1], enunciadoBase, enunciadoIngles);
  switch (variante) {
    case 1:
      p = d.Entero(500, 1000);
      a = d.Entero(5, 44);
      adir = "h", fdir = "down";
      // With "h", α is measured from the ground, so F_y takes the cosine: P = 800 and α = 30 give
      // about 692.8. That pass comes before the one for N.
      incognita1 = "fy", incognita2 = "n";
      d.Componer({ToText(p), ToText(a)});
      break;
    case 2:
      // The person stands on level ground: no vertical force, so fdir stays as it was.
      m = d.Entero(60, 90);
      g = conv.EliminarDecimal(d.Entero(8, 14));
      adir = "v";
      incognita1 = "p", incognita2 = "n";
      d.Componer({ToText(m), ToText(g)});
      break;
    case 3:
      p = d.Entero(1000, 1300);
      a = d.Entero(5, 40);
      adir = "v", fdir = "down";
      incognita1 = "fy", incognita2 = "n";
      d.Componer({ToText(p), ToText(a)});
      break;
    case 4:
      a = d.Entero(10, 40);
      m = d.Entero(2, 20);
      g = conv.EliminarDecimal(d.Entero(8, 13));
      adir = "h", fdir = "down";
      // ResolverFy takes its force from p, so P must be solved first: m = 10, g = 9 and α = 30
      // give P = 90, then F_y = 90·cos 30°, about 77.9.
      incognita1 = "p", incognita2 = "fy", incognita3 = "n";
      d.Componer({ToText(m), ToText(g), ToText(a)});
      break;
    case 5:
      m = d.Decimal(0.3f, 1.5f);
      g = 9.8f;
      // The vertical force is given here, not sought, so only P has to be found before N.
      fy = d.Entero(1500, 3000);
      adir = "v", fdir = "down";
      incognita1 = "p", incognita2 = "n";
      d.Componer({ToText(m), ToText(fy)});
      break;
    default:
      // Even the lightest load weighs 2050·9.8 = 20090 N, far above the greatest lift of 2000 N,
      // so the body stays on the ground and N stays positive.
      m = d.Entero(2050, 2800);
      g = 9.8f;
      fy = d.Entero(1000, 2000);
      adir = "v", fdir = "up";
      incognita1 = "p", incognita2 = "n";
      d.Componer({ToText(m), ToText(fy)});
      break;
  }
}

// Before any pass, so only given values are listed; F only when not sought.
void FuerzaNormal::EscribirDatos() {
  using X = FuerzaNormal;
  // The table sits inside the member function because it takes pointers to private fields. Rows
  // without a code rely on the zero test alone, which is enough here: Plantear leaves every sought
  // quantity at 0.
  static constexpr std::array<Dato<X>, 7> kDatos{{
      {.codigo = nullptr, .etiqueta = "F_x = ", .valor = &X::fx, .unidad = &X::fu, .par = &X::fy, .etiquetaConPar = "F_1 = "},
      {.codigo = nullptr, .etiqueta = "F_y = ", .valor = &X::fy, .unidad = &X::fu, .par = &X::fx, .etiquetaConPar = "F_2 = "},
      {.codigo = nullptr, .etiqueta = R"(\alpha = )", .valor = &X::a, .unidad = nullptr, .fin = normal::kFinAngulo},
      {nullptr, "P = ", &X::p, &X::pu},
      {nullptr, "m = ", &X::m, &X::mu},
      {nullptr, "g = ", &X::g, &X::gu},
      {"f", "F = ", &X::f, &X::fu},
  }};
  Protocolo::EscribirDatos(*this, kDatos, Listado::NoCeroNoBuscado);
}

// Codes no row names show nothing.
MaybeText FuerzaNormal::EscribirIncognita(const MaybeText& incognita) const {
  return Simbolo(kSolvers, incognita).value_or(std::string());
}

void FuerzaNormal::ResolverEnunciado(const MaybeText& incognita) {
  Resolver(*this, kSolvers, incognita);
  // Added after each pass, whether or not the code has a solver.
  PasoPaso += kSeparadorConBlanco;
}

void FuerzaNormal::ResolverP() { escritor_.Resolver(normal::kP); }

// The weight's component across the ramp: the cosine of an angle from the ground, the
// sine of one from gravity.
void FuerzaNormal::ResolverFy() {
  // With no applied force given, the weight itself is the force to split. The value is stored in
  // f, not just used, so the substituted line and a later pass for F_x work with the same F.
  if (f == 0) {
    f = p;
    PasoPaso += escritor_.Linea({L(normal::kFuerzaEsPeso), Val(Q::P), L(R"(\\)")});
  }
  escritor_.Resolver(Is(adir, "h") ? fuerzas::kFyCos : fuerzas::kFySen);
}

// Sine and cosine swap places with respect to F_y, since x runs along the ramp: F = 100 at 30°
// from the ground gives 50. The weight is not put into F here, so f must already be set.
void FuerzaNormal::ResolverFx() { escritor_.Resolver(Is(adir, "h") ? fuerzas::kFxSen : fuerzas::kFxCos); }

// Any sense other than "up" takes the pressing cases.
void FuerzaNormal::ResolverN() { escritor_.ResolverCaso(Is(fdir, "up") ? normal::kNLevantado : normal::kNApoyado); }

// The test is for "v" here, while F_x and F_y test for "h"; the two agree only as long as adir
// holds one of those values.
void FuerzaNormal::ResolverF() { escritor_.ResolverCaso(Is(adir, "v") ? normal::kFVertical : normal::kFHorizontal); }

namespace {
// The flag exists only for its initializer, which registers the exercise during static
// initialization.
[[maybe_unused]] const bool kRegistered = RegisterExercise<FuerzaNormal>({
    .nombre = "FuerzaNormal",
    .tituloEs = normal::kTituloEs,
    .tituloEn = normal::kTituloEn,
    .tema = temas::kDinamica,
    .grid = Grid::Dificil,
    .orden = 110,
    .panel = "FuerzaNormal",
    .explicacion = normal::kExplicacion,
});
}

}  // namespace velmora
