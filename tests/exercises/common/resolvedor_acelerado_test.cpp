// The accelerated solver set on its own, as the accelerated linear motion exercise
// carries it: every branch's lines and value, the choice of branch by the hint, the
// square-root split, divisions by zero, and digits that single precision decides.

#include "exercises/common/resolvedor_acelerado.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "exercises/motion/mrua_texts.h"
#include "platform/headless/runtime.h"
#include "platform/services/random.h"
#include "tests/support/app_harness.h"

namespace velmora {
namespace {

using acelerado::ResolvedorAcelerado;

struct Datos {
  float e = 100, v = 20, vi = 10, a = 3, t = 7;
};

// The fields of a class that carries the set. Each speed has its own unit, so that a value
// written with the unit of another quantity shows.
class Campos {
 public:
  explicit Campos(const Datos& d)
      : e(d.e), v(d.v), vi(d.vi), a(d.a), t(d.t),
        runtime(std::make_unique<services::SeededRandom>(1)),
        conv(runtime.services),
        resolvedor(mrua::kCopia, {{&e, &v, &vi, &a, &t, nullptr},
                                  {&eu, &vu, &viu, &au, &tu, nullptr},
                                  &PasoPaso,
                                  &Resultado,
                                  &conv}) {}

  float e, v, vi, a, t;
  MaybeText eu = std::string("m"), vu = std::string("m/s"), viu = std::string("cm/s"), au = std::string("m/s²"),
            tu = std::string("s");
  std::string PasoPaso, Resultado;
  headless::Runtime runtime;
  Convertidor conv;
  ResolvedorAcelerado resolvedor;
};

using Operacion = void (ResolvedorAcelerado::*)(const MaybeText&);

struct Rama {
  const char* nombre;
  Operacion operacion;
  MaybeText faltante;
  Datos datos;
  const char* lineas;     // formula, substituted (and root) lines
  const char* resultado;  // the result line
};

// Unless a row says otherwise e 100, v 20, v₀ 10, a 3, t 7.
const std::vector<Rama>& Ramas() {
  static const std::vector<Rama> ramas = {
      {"E v", &ResolvedorAcelerado::ResolverE, "v", {.vi = 0, .a = 2, .t = 3},
       R"(e &= v₀t + \frac{at²}{2}\\e &= 0cm/s\cdot3s+\frac{2m/s²\cdot(3s)²}{2}\\)", R"(e &= 9m\\)"},
      // The acceleration in the denominator stands without its unit.
      {"E t", &ResolvedorAcelerado::ResolverE, "t", {},
       R"(e &= \frac{v² - v₀²}{2a}\\e &= \frac{20^2m/s - 10^2cm/s}{2\cdot3}\\)", R"(e &= 50m\\)"},
      {"E default", &ResolvedorAcelerado::ResolverE, "a", {},
       R"(e &= \frac{v + v₀}{2}\cdot{t}\\e &= \frac{20m/s + 10cm/s}{2}\cdot7s\\)", R"(e &= 105m\\)"},
      // 200/7 − 10 = 18.571…, cut.
      {"V a", &ResolvedorAcelerado::ResolverV, "a", {},
       R"(v &= \frac{2e}{t} - Vi\\v &= \frac{2\cdot100m}{7s}-{10cm/s}\\)", R"(v &= 18.57m/s\\)"},
      // The root line shows the square followed by the speed's unit.
      {"V t", &ResolvedorAcelerado::ResolverV, "t", {.e = 125, .vi = 0, .a = 10},
       R"(v² &= v₀²+2ae\\v² &= (0cm/s)²+2\cdot10m/s²\cdot125m\\v &= \sqrt[2]{2500m/s}\\)", R"(v &= 50m/s\\)"},
      {"V default", &ResolvedorAcelerado::ResolverV, "e", {},
       R"(v &= v₀+at\\v &= 10cm/s + 3m/s²\cdot7s\\)", R"(v &= 31m/s\\)"},
      {"Vi a", &ResolvedorAcelerado::ResolverVi, "a", {},
       R"(v₀ &= \frac{2e}{t} -{v}\\v₀ &= \frac{2\cdot100m}{7s}-{20m/s}\\)", R"(v₀ &= 8.57cm/s\\)"},
      // e/t − a·t²/2 = 14.28… − 73.5.
      {"Vi v", &ResolvedorAcelerado::ResolverVi, "v", {},
       R"(v₀ &= \frac{e}{t} -{\frac{at²}{2}}\\v₀ &= \frac{100m}{7s}-{\frac{3m/s²\cdot7^2s}{2}}\\)",
       R"(v₀ &= -59.21cm/s\\)"},
      // The root line shows the square, the unit of v₀, then "^2".
      {"Vi t", &ResolvedorAcelerado::ResolverVi, "t", {.a = 1.5f},
       R"(v₀² &= v² -{2ae}\\v₀² &= (20m/s)²-{2}\cdot1.5m/s²\cdot100m\\v₀ &= \sqrt[2]{100cm/s^2}\\)",
       R"(v₀ &= 10cm/s\\)"},
      {"Vi default", &ResolvedorAcelerado::ResolverVi, "e", {},
       R"(v₀ &= v -{at}\\v₀ &= 20m/s -{3m/s²\cdot7s}\\)", R"(v₀ &= -1cm/s\\)"},
      // The distance in the denominator stands without its unit.
      {"A t", &ResolvedorAcelerado::ResolverA, "t", {.e = 25, .v = 10, .vi = 0},
       R"(a &= \frac{v² - v₀²}{2e}\\a &= \frac{(10m/s)²-{0^2cm/s}}{2\cdot25}\\)", R"(a &= 2m/s²\\)"},
      // (200 − 140)/49 = 1.224…
      {"A v", &ResolvedorAcelerado::ResolverA, "v", {},
       R"(a &= \frac{2e - 2v₀t}{t²}\\a &= \frac{2\cdot100m-{2}\cdot10cm/s\cdot7s}{7^2s}\\)", R"(a &= 1.22m/s²\\)"},
      {"A default", &ResolvedorAcelerado::ResolverA, "e", {},
       R"(a &= \frac{v - v₀}{t}\\a &= \frac{20m/s-{10cm/s}}{7s}\\)", R"(a &= 1.42m/s²\\)"},
      {"T e", &ResolvedorAcelerado::ResolverT, "e", {},
       R"(t &= \frac{v -{v₀}}{a}\\t &= \frac{20m/s-{10cm/s}}{3m/s²}\\)", R"(t &= 3.33s\\)"},
      // 200/30 = 6.666…: cut, not rounded.
      {"T default", &ResolvedorAcelerado::ResolverT, "a", {},
       R"(t &= \frac{2e}{v+v₀}\\t &= \frac{2\cdot100m}{20m/s+10cm/s}\\)", R"(t &= 6.66s\\)"},
      // The root line shows the square cut to two decimals (5.0184 → 5.01), and the speed
      // is the root of that (2.238…, not 2.240…).
      {"V t, cut square", &ResolvedorAcelerado::ResolverV, "t", {.e = 2.22f, .vi = 0.3f, .a = 1.11f},
       R"(v² &= v₀²+2ae\\v² &= (0.3cm/s)²+2\cdot1.11m/s²\cdot2.22m\\v &= \sqrt[2]{5.01m/s}\\)", R"(v &= 2.23m/s\\)"},
      // 1 − 600 under the root: the undefined root is cut to 0.
      {"Vi t, negative square", &ResolvedorAcelerado::ResolverVi, "t", {.v = 1},
       R"(v₀² &= v² -{2ae}\\v₀² &= (1m/s)²-{2}\cdot3m/s²\cdot100m\\v₀ &= \sqrt[2]{-599cm/s^2}\\)",
       R"(v₀ &= 0cm/s\\)"},
      // Division by zero: +infinity is cut to −21474836, an undefined quotient to 0.
      {"A default, t 0", &ResolvedorAcelerado::ResolverA, std::nullopt, {.t = 0},
       R"(a &= \frac{v - v₀}{t}\\a &= \frac{20m/s-{10cm/s}}{0s}\\)", R"(a &= -2.147484E+07m/s²\\)"},
      {"A default, 0 over 0", &ResolvedorAcelerado::ResolverA, std::nullopt, {.v = 10, .t = 0},
       R"(a &= \frac{v - v₀}{t}\\a &= \frac{10m/s-{10cm/s}}{0s}\\)", R"(a &= 0m/s²\\)"},
  };
  return ramas;
}

// The result line ends the operation's lines in the derivation and is the whole result.
TEST(ResolvedorAceleradoTest, EveryBranchWritesItsLinesAndItsResultTwice) {
  testing::CultureScope culture("en-US");
  for (const Rama& r : Ramas()) {
    SCOPED_TRACE(r.nombre);
    Campos c(r.datos);
    (c.resolvedor.*r.operacion)(r.faltante);
    EXPECT_EQ(c.PasoPaso, std::string(r.lineas) + r.resultado);
    EXPECT_EQ(c.Resultado, r.resultado);
  }
}

// "nohay", no hint, a code the operation does not test, a code of another case or of
// another operation's quantity: each takes the operation's default formula.
TEST(ResolvedorAceleradoTest, AnyOtherHintTakesTheDefaultFormula) {
  testing::CultureScope culture("en-US");
  const struct {
    Operacion operacion;
    const char* pordefecto;  // the row of the default branch
    std::vector<MaybeText> otras;
  } casos[] = {
      {&ResolvedorAcelerado::ResolverE, "E default", {"nohay", std::nullopt, "e", "vi", "V", "T", ""}},
      {&ResolvedorAcelerado::ResolverV, "V default", {"nohay", std::nullopt, "a ", "v", "vi", "A", ""}},
      {&ResolvedorAcelerado::ResolverVi, "Vi default", {"nohay", std::nullopt, "vi", "V", "T", "A", ""}},
      {&ResolvedorAcelerado::ResolverA, "A default", {"nohay", std::nullopt, "a", "vi", "T", "V", ""}},
      {&ResolvedorAcelerado::ResolverT, "T default", {"nohay", std::nullopt, "t", "v", "vi", "E", ""}},
  };
  for (const auto& caso : casos) {
    const Rama* pordefecto = nullptr;
    for (const Rama& r : Ramas())
      if (std::string(r.nombre) == caso.pordefecto) pordefecto = &r;
    ASSERT_NE(pordefecto, nullptr);
    for (const MaybeText& otra : caso.otras) {
      SCOPED_TRACE(std::string(caso.pordefecto) + " with " + (otra ? "\"" + *otra + "\"" : "none"));
      Campos c(pordefecto->datos);
      (c.resolvedor.*caso.operacion)(otra);
      EXPECT_EQ(c.PasoPaso, std::string(pordefecto->lineas) + pordefecto->resultado);
    }
  }
}

// A later operation reads the value an earlier one cut, and appends after its lines.
TEST(ResolvedorAceleradoTest, OperationsAppendAndReadTheCutValues) {
  testing::CultureScope culture("en-US");
  Campos c({.e = 100, .v = 0, .vi = 10, .a = 0, .t = 3});
  c.resolvedor.ResolverV("a");  // 200/3 − 10 = 56.66…
  c.resolvedor.ResolverA("nohay");
  EXPECT_EQ(c.Resultado, R"(v &= 56.66m/s\\a &= 15.55m/s²\\)");  // (56.66 − 10)/3 = 15.553…
  EXPECT_EQ(c.PasoPaso, R"(v &= \frac{2e}{t} - Vi\\v &= \frac{2\cdot100m}{3s}-{10cm/s}\\v &= 56.66m/s\\)"
                        R"(a &= \frac{v - v₀}{t}\\a &= \frac{56.66m/s-{10cm/s}}{3s}\\a &= 15.55m/s²\\)");
  EXPECT_FLOAT_EQ(c.v, 56.66f);
  EXPECT_FLOAT_EQ(c.a, 15.55f);
}

// An unset unit adds nothing to a line.
TEST(ResolvedorAceleradoTest, UnsetUnitsAddNothing) {
  testing::CultureScope culture("en-US");
  Campos c({});
  c.vu.reset();
  c.viu.reset();
  c.tu.reset();
  c.au.reset();
  c.resolvedor.ResolverA(std::nullopt);
  EXPECT_EQ(c.PasoPaso, R"(a &= \frac{v - v₀}{t}\\a &= \frac{20-{10}}{7}\\a &= 1.42\\)");
}

// e = v₀·t + t·t·(a·0.5), each step rounded to float in this order. The inputs are drawn
// at run time so that nothing is folded at compile time. Each expected text differs when
// a product and the sum are fused into one multiply-add, when the order is a·t·t/2, or
// when the formula is worked in double precision.
TEST(ResolvedorAceleradoTest, DistanceFromTheStartDigitsFollowSinglePrecisionInOrder) {
  testing::CultureScope culture("en-US");
  const struct {
    const char* draws;  // v₀, a, t
    const char* resultado;
  } casos[] = {
      // fma(t·t, a·0.5, v₀·t), a·t·t/2 and double: 307.36.
      {"1,13,6.8", R"(e &= 307.35m\\)"},
      // fma(v₀, t, t·t·(a·0.5)) and double rounded to float: 96.32.
      {"3,1,11.2", R"(e &= 96.31m\\)"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.draws);
    services::ReplayRandom draws(services::ReplayRandom::ParseScript(caso.draws));
    Datos d;
    d.vi = draws.Range(0.0f, 100.0f);
    d.a = draws.Range(0.0f, 100.0f);
    d.t = draws.Range(0.0f, 100.0f);
    Campos c(d);
    c.resolvedor.ResolverE("v");
    EXPECT_EQ(c.Resultado, caso.resultado);
  }
}

}  // namespace
}  // namespace velmora
