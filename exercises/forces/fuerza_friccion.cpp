#include "exercises/forces/fuerza_friccion.h"

#include <array>

#include "exercises/common/planteo.h"
#include "exercises/common/solvers.h"
#include "exercises/forces/newton.h"
#include "exercises/forces/fuerza_friccion_texts.h"
#include "platform/numbers/number_text.h"
#include "shell/frame/exercise_template.h"

namespace velmora {
namespace {

using fuerzas::Q;
using numbers::ToText;

constexpr float kGravedad = 9.81f;

// The codes, their solvers and display symbols; mass, gravity and angle are shown but not
// solved, and the wall push shows as the force F.
constexpr std::array<Solver<FuerzaFriccion>, 15> kSolvers{{
    {"p", &FuerzaFriccion::ResolverP, "P"},
    {"n", &FuerzaFriccion::ResolverN, "N"},
    {"fr", &FuerzaFriccion::ResolverFr, "F_{r}"},
    {"fre", &FuerzaFriccion::ResolverFre, "F_{re}"},
    {"frc", &FuerzaFriccion::ResolverFrc, "F_{rc}"},
    {"f", &FuerzaFriccion::ResolverF, "F"},
    {"fx", &FuerzaFriccion::ResolverFx, "F_x"},
    {"fy", &FuerzaFriccion::ResolverFy, "F_y"},
    {"u", &FuerzaFriccion::ResolverU, "µ"},
    {"uc", &FuerzaFriccion::ResolverUc, "µ_{c}"},
    {"ue", &FuerzaFriccion::ResolverUe, "µ_{e}"},
    {"sp1", &FuerzaFriccion::ResolverSp, "F"},
    {"m", nullptr, "m"},
    {"g", nullptr, "g"},
    {"a", nullptr, "α"},
}};

}  // namespace

FuerzaFriccion::FuerzaFriccion(services::Services& services)
    : EjercicioBase(services),
      magnitudes_{{&f, &fu},   {&fx, &fu},  {&fy, &fu},  {&p, &pu},     {&m, &mu},     {&g, &gu},    {&n, &nu},
                  {&a, nullptr}, {&fr, &fu}, {&fre, &fu}, {&frc, &fu}, {&u, nullptr}, {&uc, nullptr}, {&ue, nullptr}},
      escritor_(magnitudes_, fuerzas::kCabezas, PasoPaso, Resultado) {}

// The directions are not cleared: each variant sets what it reads.
void FuerzaFriccion::Reiniciar() {
  desplazar = false;
  for (float* dato : {&f, &fx, &fy, &p, &m, &g, &n, &frc, &fre, &fr, &u, &uc, &ue, &a}) *dato = 0;
  fu = pu = nu = newton::kN;
  mu = newton::kKg;
  gu = newton::kMs2;
  incognita1.reset(), incognita2.reset(), incognita3.reset();
}

void FuerzaFriccion::Plantear(int variante) {
  auto& random = services().random;
  const Planteo d(random, conv, friccion::kEnunciados[variante - 1], enunciadoBase, enunciadoIngles);
  switch (variante) {
    case 1:
      m = d.Entero(50, 130);
      g = kGravedad;
      a = d.Entero(10, 40);
      u = d.Decimal(0.4f, 0.8f);
      adir = "h", fdir = "down";
      incognita1 = "p", incognita2 = "n", incognita3 = "fr";
      d.Componer({ToText(m), ToText(a), ToText(u)});
      break;
    case 2:
      // Level ground and no push: fdir stays as it was.
      m = d.Entero(150, 300);
      g = conv.EliminarDecimal(d.Entero(7, 10));
      ue = d.Decimal(0.7f, 0.9f);
      uc = conv.EliminarDecimal(ue - random.Range(0.2f, 0.5f));
      adir = "v";
      incognita1 = "p", incognita2 = "n", incognita3 = "fre";
      d.Componer({ToText(m), ToText(uc), ToText(ue), ToText(g)});
      break;
    case 3:
      fx = d.Entero(1200, 1800);
      p = d.Entero(600, 1000);
      u = d.Decimal(0.3f, 0.9f);
      adir = "h", fdir = "down";
      incognita1 = "n", incognita2 = "fr", incognita3 = "f";
      d.Componer({ToText(p), ToText(u), ToText(fx)});
      break;
    case 4:
      // A column of five equal boxes: the statement gives one box's weight.
      desplazar = true;
      p = 5.0f * d.Entero(80, 120);
      fx = d.Entero(300, 750);
      ue = d.Decimal(0.6f, 0.9f);
      uc = ue + -0.19f;
      adir = "v", fdir = "down";
      incognita1 = "n", incognita2 = "fre", incognita3 = "f";
      d.Componer({ToText(p / 5.0f), ToText(fx), ToText(ue), ToText(uc)});
      break;
    case 5:
      // The strongbox's weight P; the push is sought again as the net force. A push whose
      // upward part would lift the box off the floor is drawn again, with its angle and
      // the weight.
      do {
        a = d.Entero(10, 30);
        f = d.Entero(800, 1200);
        p = d.Entero(100, 500);
      } while (NormalBajoEmpuje() <= 0);
      u = d.Decimal(0.4f, 0.8f);
      adir = "h", fdir = "up";
      incognita1 = "fx", incognita2 = "fr", incognita3 = "f";
      d.Componer({ToText(p), ToText(f), ToText(a), ToText(u)});
      break;
    case 6:
      p = d.Entero(100, 900);
      ue = d.Decimal(0.5f, 0.9f);
      uc = conv.EliminarDecimal(ue - random.Range(0.1f, 0.3f));
      adir = "v", fdir = "up";
      incognita1 = "n", incognita2 = "frc", incognita3 = "fre";
      d.Componer({ToText(p), ToText(ue), ToText(uc)});
      break;
    case 7:
      p = d.Entero(50, 130);
      g = kGravedad;
      u = d.Decimal(0.6f, 0.9f);
      adir = "h", fdir = "down";
      incognita1 = "sp1";
      d.Componer({ToText(p), ToText(u)});
      break;
    default:
      m = d.Entero(1, 5);
      g = kGravedad;
      u = d.Decimal(0.4f, 0.7f);
      adir = "h", fdir = "down";
      incognita1 = "p", incognita2 = "sp1";
      d.Componer({ToText(m), ToText(u)});
      break;
  }
}

// Before any pass: every given value is listed, sought or not; the last line repeats a
// given F that is not sought.
void FuerzaFriccion::EscribirDatos() {
  using X = FuerzaFriccion;
  static constexpr std::array<Dato<X>, 15> kDatos{{
      {nullptr, "μ = ", &X::u, nullptr},
      {nullptr, "μ_e = ", &X::ue, nullptr},
      {nullptr, "μ_c = ", &X::uc, nullptr},
      {nullptr, "F_{r} = ", &X::fr, &X::fu},
      {nullptr, "F_{re} = ", &X::fre, &X::fu},
      {nullptr, "F_{rc} = ", &X::frc, &X::fu},
      {.codigo = nullptr, .etiqueta = "F_x = ", .valor = &X::fx, .unidad = &X::fu, .par = &X::fy, .etiquetaConPar = "F_1 = "},
      {.codigo = nullptr, .etiqueta = "F_y = ", .valor = &X::fy, .unidad = &X::fu, .par = &X::fx, .etiquetaConPar = "F_2 = "},
      {.codigo = nullptr, .etiqueta = R"(\alpha = )", .valor = &X::a, .unidad = nullptr, .fin = friccion::kFinAngulo},
      {nullptr, "m = ", &X::m, &X::mu},
      {nullptr, "P = ", &X::p, &X::pu},
      {nullptr, "N = ", &X::n, &X::nu},
      {nullptr, "F = ", &X::f, &X::fu},
      {nullptr, "g = ", &X::g, &X::gu},
      {"f", "F = ", &X::f, &X::fu},
  }};
  Protocolo::EscribirDatos(*this, kDatos, Listado::NoCeroNoBuscado);
}

// Codes no row names show nothing.
MaybeText FuerzaFriccion::EscribirIncognita(const MaybeText& incognita) const {
  return Simbolo(kSolvers, incognita).value_or(std::string());
}

void FuerzaFriccion::ResolverEnunciado(const MaybeText& incognita) {
  Resolver(*this, kSolvers, incognita);
  PasoPaso += kSeparadorConBlanco;
}

// The floor's load under a push upwards at an angle, N = P − F·sin α, as the solvers cut it.
float FuerzaFriccion::NormalBajoEmpuje() const {
  const float arriba = Convertidor::EliminarDecimal(f * Convertidor::Sen(a));
  return Convertidor::EliminarDecimal(p - arriba);
}

void FuerzaFriccion::ResolverP() { escritor_.Resolver(friccion::kP); }

// A push upwards at an angle lightens the floor's load: when N is not given, the push's
// upward part and the N it leaves come before the friction.
void FuerzaFriccion::ResolverFr() {
  if (n == 0 && f != 0 && Is(fdir, "up")) {
    ResolverFy();
    escritor_.Resolver(friccion::kNBajoEmpuje);
  }
  escritor_.Resolver(friccion::kFr);
}

void FuerzaFriccion::ResolverFrc() { escritor_.Resolver(friccion::kFrc); }
void FuerzaFriccion::ResolverFre() { escritor_.Resolver(friccion::kFre); }
void FuerzaFriccion::ResolverU() { escritor_.Resolver(friccion::kU); }
void FuerzaFriccion::ResolverUc() { escritor_.Resolver(friccion::kUc); }
void FuerzaFriccion::ResolverUe() { escritor_.Resolver(friccion::kUe); }

// The push's components: from the vertical, F_x takes the sine and F_y the cosine.
void FuerzaFriccion::ResolverFx() { escritor_.Resolver(Is(adir, "v") ? fuerzas::kFxSen : fuerzas::kFxCos); }

void FuerzaFriccion::ResolverFy() {
  const bool vertical = Is(adir, "v");
  if (vertical && f == 0) {
    f = p;
    PasoPaso += friccion::kFuerzaEsPeso;
    PasoPaso += escritor_.Linea({H(Q::F), Val(Q::P), L(R"(\\)")});
  }
  escritor_.Resolver(vertical ? fuerzas::kFyCos : fuerzas::kFySen);
}

void FuerzaFriccion::ResolverN() {
  escritor_.ResolverCaso(Is(fdir, "up") ? friccion::kNLevantado : friccion::kNApoyado);
}

// The friction against the push is the static one when it is known, else the kinetic one,
// and never more than the push itself: the net force does not go below 0.
void FuerzaFriccion::ResolverF() {
  if (frc != 0) fr = frc;
  if (fre != 0) fr = fre;
  if (fr > fx) fr = fx;
  escritor_.Resolver(friccion::kNeta);
  if (desplazar) Veredicto();
}

void FuerzaFriccion::Veredicto() {
  const char* veredicto = friccion::kVeredictoError;
  if (IdiomaActual == 0 || IdiomaActual == 1) {
    const friccion::Veredicto& v = IdiomaActual == 0 ? friccion::kVeredicto.en : friccion::kVeredicto.es;
    veredicto = f > 0 ? v.mueve : v.quieto;
  }
  PasoPaso += kCerrar;
  PasoPaso += veredicto;
  Resultado += veredicto;
  PasoPaso += kAbrir;
}

// The first sentence closes the open block; the formulas go in a new one. A language
// other than English and Spanish writes only its error line.
void FuerzaFriccion::ResolverSp() {
  if (IdiomaActual != 0 && IdiomaActual != 1) {
    PasoPaso += friccion::kParedError;
    return;
  }
  const friccion::Pared& pared = IdiomaActual == 0 ? friccion::kPared.en : friccion::kPared.es;
  PasoPaso += pared.condicion;
  PasoPaso += kCerrar;
  PasoPaso += pared.razon;
  escritor_.Resolver(pared.empuje);
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterExercise<FuerzaFriccion>({
    .nombre = "FuerzaFriccion",
    .tituloEs = friccion::kTituloEs,
    .tituloEn = friccion::kTituloEn,
    .tema = temas::kDinamica,
    .grid = Grid::Dificil,
    .orden = 120,
    .panel = "Friccion",
    .explicacion = friccion::kExplicacion,
});
}

}  // namespace velmora
