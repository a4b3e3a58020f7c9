#include "exercises/energy/cantidad_movimiento.h"

#include <array>
#include <cmath>

#include "exercises/common/planteo.h"
#include "exercises/common/solvers.h"
#include "exercises/energy/cantidad_movimiento_texts.h"
#include "platform/numbers/number_text.h"
#include "platform/services/random.h"
#include "shell/frame/exercise_template.h"
#include "shell/ui/idioma.h"

namespace velmora {
namespace {

namespace cm = cantidad_movimiento;
using numbers::ToText;

// The display symbols of the codes that differ from the code; no code is solved through
// this table, each variant calls its solvers itself.
constexpr std::array<Solver<CantidadMovimiento>, 8> kSimbolos{{
    {"po", nullptr, "p_o"},
    {"pf", nullptr, "p_f"},
    {"vy", nullptr, "v_y"},
    {"vx", nullptr, "v_x"},
    {"f", nullptr, "F"},
    {"a", nullptr, "α"},
    {"m", nullptr, "m"},
    {"p", nullptr, "P"},
}};

// A value followed by its unit, with no blank.
std::string ConUnidad(float valor, const MaybeText& unidad) { return ToText(valor) + Shown(unidad); }

}  // namespace

CantidadMovimiento::CantidadMovimiento(services::Services& services)
    : EjercicioBase(services),
      magnitudes_{{&a, &au},   {&f, &fu},   {&pf, &pu},  {&po, &pu},  {&p, &pu},  {&t, &tu},   {&tf, &tu},
                  {&to, &tu},  {&v, &vu},   {&i, &iu},   {&fx, &fu},  {&fy, &fu}, {&vf, &vu},  {&vo, &vu},
                  {&vf1, &vu}, {&vo1, &vu}, {&vf2, &vu}, {&vo2, &vu}, {&m, &mu},  {&m1, &mu},  {&m2, &mu}},
      escritor_(magnitudes_, cm::kCabezas, PasoPaso, Resultado) {}

// The two-body data and the instants are set by every variant that reads them.
void CantidadMovimiento::Reiniciar() {
  for (float* dato : {&m, &a, &f, &pf, &po, &p, &t, &vf, &vo, &fx, &fy, &v, &i}) *dato = 0;
  incognita1.reset(), incognita2.reset(), incognita3.reset();
}

// Data, codes and statements, then the solving and the variant's own data lines. Masses
// are kept in kilograms and times in seconds; a body moving the other way has its
// velocity negated after the statements, which give the speed.
void CantidadMovimiento::Plantear(int variante) {
  const Planteo d(services().random, conv, cm::kEnunciados[variante - 1], enunciadoBase, enunciadoIngles);
  switch (variante) {
    case 1:
      m = d.Entero(5000, 9000);
      v = conv.EliminarDecimal(d.Entero(30, 70));
      incognita1 = "p";
      d.Componer({ToText(m), ToText(v)});
      ResolverP();
      break;
    case 2:
      m = d.Entero(250, 500) / 1000.0f;
      vo = conv.EliminarDecimal(d.Entero(20, 50));
      vf = conv.EliminarDecimal(d.Entero(30, 60));
      t = d.Decimal(0.09f, 0.01f);
      incognita1 = "I", incognita2 = "F";
      d.Componer({ToText(m * 1000.0f), ToText(vo), ToText(vf), ToText(t)});
      vf = -vf;
      ResolverI3();
      ResolverF();
      DatosPropios(variante, {ConUnidad(vo, vu)});
      break;
    case 3:
      m1 = d.Decimal(0.1f, 0.5f);
      m2 = d.Entero(1, 5);
      vo1 = d.Entero(20, 50);
      vf1 = d.Entero(30, 60);
      vo2 = 0;
      incognita1 = "v_{f2}";
      d.Componer({ToText(m1), ToText(vo1), ToText(m2), ToText(vf1)});
      vf1 = -vf1;
      Resolvervf2();
      DatosPropios(variante, {ConUnidad(m1, mu), ConUnidad(m2, mu), ConUnidad(vo1, vu), ConUnidad(vf1, vu)});
      break;
    case 4:
      m1 = d.Decimal(4.0f, 8.0f);
      m2 = d.Decimal(0.01f, 0.2f);
      vo1 = 0;
      vf2 = d.Entero(600, 900);
      vo2 = 0;
      incognita1 = "v_{f1}";
      d.Componer({ToText(m1), ToText(m2 * 1000.0f), ToText(vf2)});
      Resolvervf1();
      DatosPropios(variante, {ConUnidad(m1, mu), ConUnidad(m2, mu), ConUnidad(vf2, vu)});
      break;
    case 5:
      vo1 = 0;
      vf1 = d.Entero(60, 100);
      vf2 = d.Entero(70, 90);
      vo2 = 0;
      incognita1 = "v_{f3}";
      d.Componer({ToText(vf1), ToText(vf2)});
      Granada();
      DatosPropios(variante, {ConUnidad(vo1, vu), ConUnidad(vf1, vu), ConUnidad(vf2, vu)});
      break;
    case 6:
      v = conv.EliminarDecimal(d.Entero(10, 30));
      p = d.Entero(600, 1900);
      incognita1 = "m";
      d.Componer({ToText(p), ToText(v)});
      ResolverM();
      DatosPropios(variante, {ConUnidad(p, pu)});
      break;
    case 7:
      vo = 0;
      m = d.Entero(40, 90);
      vf = d.Entero(15, 40);
      t = d.Entero(4, 10);
      incognita1 = "F";
      d.Componer({ToText(m), ToText(vf), ToText(t)});
      ResolverI3();
      ResolverF();
      break;
    case 8: {
      vo = d.Entero(60, 100);
      vf = 0;
      t = d.Entero(1, 9);
      m = d.Entero(200, 500);
      incognita1 = R"(\triangle{p})", incognita2 = "F";
      // The hand's distance is drawn for each statement and used nowhere else.
      const int cmEs = services().random.Range(1, 20);
      enunciadoBase = Componer(cm::kEnunciados[variante - 1].es, {ToText(vo), ToText(cmEs), ToText(t), ToText(m)});
      const int cmEn = services().random.Range(1, 20);
      enunciadoIngles = Componer(cm::kEnunciados[variante - 1].en, {ToText(vo), ToText(cmEn), ToText(t), ToText(m)});
      t = t / 1000.0f;
      m = m / 1000.0f;
      CambioDeMomento();
      ResolverF();
      DatosPropios(variante, {ConUnidad(vo, vu), Shown(vu)});
      break;
    }
    case 9:
      vo = 0;
      i = d.Entero(2000, 3000);
      m = conv.EliminarDecimal(d.Entero(1, 9));
      incognita1 = "v_f";
      d.Componer({ToText(m), ToText(i)});
      ResolverV();
      DatosPropios(variante, {ConUnidad(i, iu)});
      break;
    case 10:
      vo1 = d.Entero(400, 600);
      vo2 = d.Entero(20, 40);
      vf1 = d.Entero(250, 350);
      m1 = d.Entero(3, 20);
      m2 = d.Entero(60, 95);
      incognita1 = "v_{f2}";
      d.Componer({ToText(m1), ToText(vo1), ToText(m2), ToText(vo2), ToText(vf1)});
      vo2 = -vo2;
      m1 = m1 / 1000.0f;
      Resolvervf2();
      DatosPropios(variante, {ConUnidad(m1, mu), ConUnidad(vo1, vu), ConUnidad(vf1, vu), ConUnidad(m2, mu),
                              ConUnidad(vo2, vu)});
      break;
    default: {
      vo1 = d.Entero(400, 600);
      vo2 = 0;
      vf1 = d.Entero(300, 350);
      vf2 = d.Entero(1, 10);
      m1 = d.Entero(1, 20);
      m2 = d.Entero(1, 5);
      const float vf3 = d.Entero(400, 500);
      const float vf4 = d.Entero(250, 400);
      // Half and a fifth of the bullet, cut to hundredths of a gram; the last fragment is
      // what is left, so that the three add up to the bullet.
      float m4 = conv.EliminarDecimal(m1 * 0.5f);
      float m3 = conv.EliminarDecimal(m1 / 5.0f);
      float m5 = m1 - m4 - m3;
      incognita1 = "v_{f5}";
      d.Componer({ToText(m1), ToText(vo1), ToText(m2), ToText(m3), ToText(vf3), ToText(m4), ToText(vf4), ToText(m5),
                  ToText(vf2)});
      m1 = m1 / 1000.0f;
      m3 = m3 / 1000.0f;
      m4 = m4 / 1000.0f;
      m5 = m5 / 1000.0f;
      BalaEnTrozos(m3, m4, m5, vf3, vf4);
      DatosPropios(variante, {ConUnidad(vo1, vu), ConUnidad(vf1, vu), ConUnidad(m1, mu), ConUnidad(vo2, vu),
                              ConUnidad(vf2, vu), ConUnidad(m2, mu), ConUnidad(vf3, vu), ConUnidad(m3, mu),
                              ConUnidad(vf4, vu), ConUnidad(m4, mu), ConUnidad(m5, mu)});
      break;
    }
  }
}

void CantidadMovimiento::DatosPropios(int variante, std::initializer_list<std::string> valores) {
  datos = Componer(cm::kDatosPropios[variante - 1], valores);
}

// After the variant's own lines. The solved quantity is no datum: the mass of variant 6
// and the final velocity of variant 9 are not listed.
void CantidadMovimiento::EscribirDatos() {
  static constexpr std::array<Dato<CantidadMovimiento>, 9> kDatos{{
      {nullptr, R"(\alpha = )", &CantidadMovimiento::a, &CantidadMovimiento::au},
      {"m", "m = ", &CantidadMovimiento::m, &CantidadMovimiento::mu},
      {nullptr, "p_o = ", &CantidadMovimiento::po, &CantidadMovimiento::pu},
      {nullptr, "p_f = ", &CantidadMovimiento::pf, &CantidadMovimiento::pu},
      {nullptr, "t = ", &CantidadMovimiento::t, &CantidadMovimiento::tu},
      {nullptr, "t_o = ", &CantidadMovimiento::to, &CantidadMovimiento::tu},
      {nullptr, "t_f = ", &CantidadMovimiento::tf, &CantidadMovimiento::tu},
      {nullptr, "v = ", &CantidadMovimiento::v, &CantidadMovimiento::vu},
      {"v_f", "v_f = ", &CantidadMovimiento::vf, &CantidadMovimiento::vu},
  }};
  Protocolo::EscribirDatos(*this, kDatos, Listado::NoCeroNoBuscado);
}

// Codes outside the table are shown as they are.
MaybeText CantidadMovimiento::EscribirIncognita(const MaybeText& incognita) const {
  return SimboloOCodigo(kSimbolos, incognita);
}

void CantidadMovimiento::SistemaCerrado() {
  PasoPaso += EsIngles(IdiomaActual) ? cm::kSistemaCerradoEn : cm::kSistemaCerradoEs;
}

// Three equal fragments: the east and north momenta are perpendicular, so the third
// fragment's speed is the length of their sum. It is not cut to two decimals; the final
// closing ends this block.
void CantidadMovimiento::Granada() {
  SistemaCerrado();
  PasoPaso += Componer(cm::kGranada, {ToText(vo1), ToText(vf1), ToText(vo1), ToText(vf2), ToText(vf1), ToText(vf2),
                                      ToText(vf1), ToText(vf2)});
  const float vf3 = std::sqrt(vf1 * vf1 + vf2 * vf2);
  const std::string resultado = Componer(cm::kGranadaResultado, {ConUnidad(vf3, vu)});
  PasoPaso += resultado;
  Resultado += resultado;
}

void CantidadMovimiento::CambioDeMomento() {
  escritor_.Resolver(cm::kCambioP);
  PasoPaso += kSeparadorConBlanco;
}

// The bullet's momentum, less the brick's and two fragments', is the third fragment's.
// The remainder is cut to two decimals, the speed is not; the final closing ends this
// block.
void CantidadMovimiento::BalaEnTrozos(float m3, float m4, float m5, float vf3, float vf4) {
  SistemaCerrado();
  const float antes = m1 * vo1;
  const float ladrillo = m2 * vf2;
  const float trozo3 = m3 * vf3;
  const float trozo4 = m4 * vf4;
  const float despues = ladrillo + trozo3 + trozo4;
  const float resto = conv.EliminarDecimal(antes - despues);
  PasoPaso += Componer(cm::kBala, {ToText(m1), ToText(vo1), ToText(m2), ToText(vf2), ToText(m3), ToText(vf3),
                                   ToText(m4), ToText(vf4), ToText(m5), ToText(antes), ToText(ladrillo),
                                   ToText(trozo3), ToText(trozo4), ToText(m5), ToText(antes), ToText(despues),
                                   ToText(m5), ToText(resto), ToText(m5), ToText(resto), ToText(m5)});
  const std::string resultado = Componer(cm::kBalaResultado, {ConUnidad(resto / m5, vu)});
  PasoPaso += resultado;
  Resultado += resultado;
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterExercise<CantidadMovimiento>({
    .nombre = "CantidadMovimiento",
    .tituloEs = cm::kTituloEs,
    .tituloEn = cm::kTituloEn,
    .tema = temas::kEnergia,
    .grid = Grid::Dificil,
    .orden = 140,
    .panel = "CantidadMovimiento",
    .explicacion = cm::kExplicacion,
});
}

}  // namespace velmora
