// The mechanical energy exercise's copy of the accelerated solver set: every form's lines
// and value, chosen by which data are given (not 0, with a unit) and never by the hint;
// the speed from the kinetic energy; the forms that write only their result line.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "exercises/common/resolvedor_acelerado.h"
#include "exercises/energy/energia_mecanica_texts.h"
#include "platform/headless/runtime.h"
#include "platform/services/random.h"
#include "tests/support/app_harness.h"

namespace velmora {
namespace {

using acelerado::ResolvedorAcelerado;

// Unless a row says otherwise e 100, v 20, v₀ 10, a 3, t 7, each with its unit (the
// initial speed in cm/s, so that a value written with the wrong unit shows), and no energy
// unit set.
struct Datos {
  float e = 100, v = 20, vi = 10, a = 3, t = 7;
  MaybeText eu = std::string("m"), vu = std::string("m/s"), viu = std::string("cm/s"), au = std::string("m/s²"),
            tu = std::string("s");
  float Ec = 0, m = 0;
  bool energias = false;  // the four energy units set
  bool sinEpg = false;    // then all but the potential energy's
};

class Campos {
 public:
  explicit Campos(const Datos& d)
      : e(d.e), v(d.v), vi(d.vi), a(d.a), t(d.t), Ec(d.Ec), m(d.m),
        eu(d.eu), vu(d.vu), viu(d.viu), au(d.au), tu(d.tu),
        runtime(std::make_unique<services::SeededRandom>(1)),
        conv(runtime.services),
        resolvedor(energia_mecanica::copia::kCopia, {{&e, &v, &vi, &a, &t, nullptr},
                                                     {&eu, &vu, &viu, &au, &tu, nullptr},
                                                     &PasoPaso,
                                                     &Resultado,
                                                     &conv,
                                                     {},
                                                     {{&Ec, &Ecu}, {&m, &mu}, {&Epg, &Epgu}, {&Epe, &Epeu}, {&Em, &Emu}}}) {
    if (d.energias) Ecu = Epgu = Epeu = Emu = std::string("J");
    if (d.sinEpg) Epgu.reset();
  }

  float e, v, vi, a, t, Ec, m, Epg = 0, Epe = 0, Em = 0;
  MaybeText eu, vu, viu, au, tu, mu = std::string("kg"), Ecu, Epgu, Epeu, Emu;
  std::string PasoPaso, Resultado;
  headless::Runtime runtime;
  Convertidor conv;
  ResolvedorAcelerado resolvedor;
};

using Operacion = void (ResolvedorAcelerado::*)(const MaybeText&);

struct Forma {
  const char* nombre;
  Operacion operacion;
  Datos datos;
  const char* lineas;     // formula, substituted (and root) lines; none for a form without lines
  const char* resultado;  // the result line
};

const MaybeText kSin = std::nullopt;

const std::vector<Forma>& Formas() {
  static const std::vector<Forma> formas = {
      // a 0: not given. (20 + 10)/2·7.
      {"E 1, a 0", &ResolvedorAcelerado::ResolverE, {.a = 0},
       R"(e&=\frac{v + v₀}{2}\cdot{t}\\e&=\frac{20m/s + 10cm/s}{2}\cdot7s\\)", R"(e&=105m\\)"},
      // An acceleration without its unit is not given either.
      {"E 1, a without unit", &ResolvedorAcelerado::ResolverE, {.au = kSin},
       R"(e&=\frac{v + v₀}{2}\cdot{t}\\e&=\frac{20m/s + 10cm/s}{2}\cdot7s\\)", R"(e&=105m\\)"},
      // (400 − 100)/6; the acceleration in the denominator stands without its unit.
      {"E 2, v given", &ResolvedorAcelerado::ResolverE, {},
       R"(e&=\frac{v² - v₀²}{2a}\\e&=\frac{20^2m/s - 10^2cm/s}{2\cdot3}\\)", R"(e&=50m\\)"},
      {"E 3", &ResolvedorAcelerado::ResolverE, {.v = 0, .vi = 0, .a = 2, .t = 4},
       R"(e&=v₀t + \frac{at²}{2}\\e&=0cm/s\cdot4s+\frac{2m/s²\cdot(4s)²}{2}\\)", R"(e&=16m\\)"},
      // √(2·700000/600) = 48.304… whatever a, e and t are.
      {"V 1, kinetic", &ResolvedorAcelerado::ResolverV, {.Ec = 700000, .m = 600, .energias = true},
       R"(v&=\sqrt[2]{\frac{2E_c}{m}}\\v&=\sqrt[2]{\frac{2\cdot700000J}{600kg}}\\)", R"(v&=48.3m/s\\)"},
      // The form looks at the units alone: with E_c 0 the root of 0.
      {"V 1, energies of 0", &ResolvedorAcelerado::ResolverV, {.m = 600, .energias = true},
       R"(v&=\sqrt[2]{\frac{2E_c}{m}}\\v&=\sqrt[2]{\frac{2\cdot0J}{600kg}}\\)", R"(v&=0m/s\\)"},
      // Three energy units are not enough: a, e and t given, so no lines.
      {"V 5, one energy unit missing", &ResolvedorAcelerado::ResolverV,
       {.Ec = 700000, .m = 600, .energias = true, .sinEpg = true}, "", R"(v&=20m/s\\)"},
      // 200/7 − 10 = 18.571…; the formula line writes the initial speed "Vi".
      {"V 2, a not given", &ResolvedorAcelerado::ResolverV, {.a = 0},
       R"(v&=\frac{2e}{t} - Vi\\v&=\frac{2\cdot100m}{7s}-{10cm/s}\\)", R"(v&=18.57m/s\\)"},
      {"V 3, e not given", &ResolvedorAcelerado::ResolverV, {.e = 0},
       R"(v&=v₀+at\\v&=10cm/s+3m/s²\cdot7s\\)", R"(v&=31m/s\\)"},
      // The square line ends its own line: two breaks in a row before the root line, which
      // shows the square with the speed's unit.
      {"V 4, t not given", &ResolvedorAcelerado::ResolverV, {.e = 125, .vi = 0, .a = 10, .t = 0},
       R"(v²&=v₀²+2ae\\v²&=(0cm/s)²+2\cdot10m/s²\cdot125m\\\\v&=\sqrt[2]{2500m/s}\\)", R"(v&=50m/s\\)"},
      {"V 5, a, e and t given", &ResolvedorAcelerado::ResolverV, {}, "", R"(v&=20m/s\\)"},
      {"Vi 1, a not given", &ResolvedorAcelerado::ResolverVi, {.a = 0},
       R"(v₀&=\frac{2e}{t} -{v}\\v₀&=\frac{2\cdot100m}{7s}-{20m/s}\\)", R"(v₀&=8.57cm/s\\)"},
      // 100/7 − 3·49/2 = −59.21…
      {"Vi 2, v not given", &ResolvedorAcelerado::ResolverVi, {.v = 0},
       R"(v₀&=\frac{e}{t} -{\frac{at²}{2}}\\v₀&=\frac{100m}{7s}-{\frac{3m/s²\cdot7^2s}{2}}\\)",
       R"(v₀&=-59.21cm/s\\)"},
      {"Vi 3, t given", &ResolvedorAcelerado::ResolverVi, {},
       R"(v₀&=v-{at}\\v₀&=20m/s-{3m/s²\cdot7s}\\)", R"(v₀&=-1cm/s\\)"},
      // 400 − 2·1.5·100 = 100 under the root, shown with the unit of v₀ and "^2".
      {"Vi 4", &ResolvedorAcelerado::ResolverVi, {.a = 1.5f, .t = 0},
       R"(v₀²&=v²-{2ae}\\v₀²&=(20m/s)²-{2}\cdot1.5m/s²\cdot100m\\\\v₀&=\sqrt[2]{100cm/s^2}\\)", R"(v₀&=10cm/s\\)"},
      // The acceleration's lines are headed "A".
      {"A 1, e not given", &ResolvedorAcelerado::ResolverA, {.e = 0},
       R"(A&=\frac{v - v₀}{t}\\A&=\frac{20m/s-{10cm/s}}{7s}\\)", R"(A&=1.42m/s²\\)"},
      // With v₀ without its unit the value stands alone.
      {"A 1, v₀ without unit", &ResolvedorAcelerado::ResolverA, {.e = 0, .viu = kSin},
       R"(A&=\frac{v - v₀}{t}\\A&=\frac{20m/s-{10}}{7s}\\)", R"(A&=1.42m/s²\\)"},
      // (200 − 140)/49 = 1.224…
      {"A 2, t given", &ResolvedorAcelerado::ResolverA, {},
       R"(A&=\frac{2e - 2v₀t}{t²}\\A&=\frac{2\cdot100m-{2}\cdot10cm/s\cdot7s}{7^2s}\\)", R"(A&=1.22m/s²\\)"},
      // The distance in the denominator stands without its unit.
      {"A 3", &ResolvedorAcelerado::ResolverA, {.e = 25, .v = 10, .vi = 0, .t = 0},
       R"(A&=\frac{v² - v₀²}{2e}\\A&=\frac{(10m/s)²-{0^2cm/s}}{2\cdot25}\\)", R"(A&=2m/s²\\)"},
      {"T 1, a not given", &ResolvedorAcelerado::ResolverT, {.v = 15, .vi = 5, .a = 0},
       R"(t&=\frac{2e}{v+v₀}\\t&=\frac{2\cdot100m}{15m/s+5cm/s}\\)", R"(t&=10s\\)"},
      {"T 2, e not given", &ResolvedorAcelerado::ResolverT, {.e = 0},
       R"(t&=\frac{v -{v₀}}{a}\\t&=\frac{20m/s-{10cm/s}}{3m/s²}\\)", R"(t&=3.33s\\)"},
      {"T 3, a and e given", &ResolvedorAcelerado::ResolverT, {}, "", R"(t&=7s\\)"},
  };
  return formas;
}

// Whatever the hint, each form writes its lines and its result line, which is also the
// whole result.
TEST(EnergiaMecanicaMovimientoTest, EveryFormByTheDataGivenWhateverTheHint) {
  testing::CultureScope culture("en-US");
  for (const Forma& f : Formas())
    for (const MaybeText& pista : {MaybeText("nohay"), kSin, MaybeText("e"), MaybeText("v"), MaybeText("vi"),
                                   MaybeText("a"), MaybeText("t")}) {
      SCOPED_TRACE(std::string(f.nombre) + ", hint " + pista.value_or("(none)"));
      Campos c(f.datos);
      (c.resolvedor.*f.operacion)(pista);
      EXPECT_EQ(c.PasoPaso, std::string(f.lineas) + f.resultado);
      EXPECT_EQ(c.Resultado, f.resultado);
    }
}

// The set's codes reach the same forms; a form without lines leaves the value as it was.
TEST(EnergiaMecanicaMovimientoTest, CodesAndValuesLeftAsTheyWere) {
  testing::CultureScope culture("en-US");
  Campos c({});
  EXPECT_TRUE(c.resolvedor.ResolverCodigo("v", "nohay"));
  EXPECT_TRUE(c.resolvedor.ResolverCodigo("t", std::nullopt));
  EXPECT_FALSE(c.resolvedor.ResolverCodigo("Ec", "nohay"));
  EXPECT_EQ(c.v, 20.0f);
  EXPECT_EQ(c.t, 7.0f);
  EXPECT_EQ(c.PasoPaso, R"(v&=20m/s\\t&=7s\\)");
  EXPECT_EQ(c.Resultado, R"(v&=20m/s\\t&=7s\\)");
}

}  // namespace
}  // namespace velmora
