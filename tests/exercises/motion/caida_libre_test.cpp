// Free fall: every variant in both languages, the copy of the accelerated solver set
// (g for the acceleration, "&=" without blanks, the time by the root while v₀ is 0), the
// change of time between passes, truncation that changes digits, and a comma culture.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/motion/caida_libre_texts.h"
#include "exercises/common/resolvedor_acelerado.h"
#include "shell/frame/convertidor.h"
#include "tests/support/app_harness.h"
#include "tests/support/variantes.h"

namespace velmora {
namespace {

const std::vector<testing::Variante> kVariantes = {
    // Dropped from rest: the root of the untruncated quotient; one sought slot leaves an
    // empty second block; no final speed is listed.
    {"variante 1", "1,100",
     "Scar deja caer a Mufasa desde un risco de 100 metros. Calcular el tiempo que tarda el leon en llegar al suelo. ",
     "Scar drops Mufasa from a cliff of 100 meters. Calculate the time it takes for the lion to reach the ground. ",
     R"(e = 100m\\v₀ = 0m/s\\g = 9.8m/s²\\t= ?\\)",
     R"(\begin{align}t&=\sqrt[2]{\frac{2e}{g}}\\t&=\sqrt[2]{\frac{2\cpoint100m}{9.8m/s²}}\\t&=4.51s\\)"
     R"(\end{align} \\ \begin{align}\end{align})",
     R"(t&=4.51s\\)"},
    {"variante 2", "2,1,600",
     "Desde 600 metros de altura se lanza hacia el suelo un Nokia con una velocidad inicial de 1m/s. Calcular la "
     "velocidad que tiene el Nokia justo antes de destrozar el suelo y el tiempo que tarda en llegar.",
     "From 600 meters high, a Nokia is launched towards the ground with an initial speed of 1m/s. Calculate the "
     "speed that the Nokia has just before destroying the ground and the time it takes to arrive.",
     R"(e = 600m\\v₀ = 1m/s\\g = 9.8m/s²\\v= ?\\t=?)",
     R"(\begin{align}v²&=v₀²+2ge\\v²&=(1m/s)²+2\cdot9.8m/s²\cdot600m\\v&=\sqrt[2]{11761m/s}\\v&=108.44m/s\\)"
     R"(\end{align} \\ \begin{align}t&=\frac{v -{v₀}}{g}\\t&=\frac{108.44m/s-{1m/s}}{9.8m/s²}\\t&=10.96s\\)"
     R"(\end{align})",
     R"(v&=108.44m/s\\t&=10.96s\\)"},
    // Thrown upward: g is -9.8, height and time come out positive.
    {"variante 3", "3,10",
     "Se lanza un muslo de KFC hacia arriba con una velocidad de 10 m/s. Halla la altura máxima y el tiempo que "
     "tarda desde ese punto en llegar a ti.",
     "A KFC thigh is thrown upward with a speed of 10 m/s. Find the maximum height and the time it takes from that "
     "point to reach you.",
     R"(v = 0m/s\\v₀ = 10m/s\\g = -9.8m/s²\\e= ?\\t=?)",
     R"(\begin{align}e&=\frac{v² - v₀²}{2g}\\e&=\frac{0^2m/s - 10^2m/s}{2\cdot-9.8}\\e&=5.1m\\)"
     R"(\end{align} \\ \begin{align}t&=\frac{v -{v₀}}{g}\\t&=\frac{0m/s-{10m/s}}{-9.8m/s²}\\t&=1.02s\\)"
     R"(\end{align})",
     R"(e&=5.1m\\t&=1.02s\\)"},
    // The second pass solves the same fall at the later time.
    {"variante 4", "4,3,8",
     "Una niña deja caer su Barbie edicion limitada desde su helicoptero privado que está a 4000 metros de la altura "
     "sobre el suelo. Calcular la velocidad que tendra a los 3 segundos y a los 8 segundos.",
     "A girl drops her limited edition Barbie from her private helicopter that is 4000 meters above the ground. "
     "Calculate the speed it will have at 3 seconds and at 8 seconds.",
     R"(e = 4000m\\v₀ = 0m/s\\g = 9.8m/s²\\t = 3s\\v= ?\\v=?)",
     R"(\begin{align}v&=v₀+gt\\v&=0m/s+9.8m/s²\cdot3s\\v&=29.4m/s\\)"
     R"(\end{align} \\ \begin{align}v&=v₀+gt\\v&=0m/s+9.8m/s²\cdot8s\\v&=78.4m/s\\\end{align})",
     R"(v&=29.4m/s\\v&=78.4m/s\\)"},
};

TEST(CaidaLibreTest, EachVariantInBothLanguages) {
  testing::EsperarVariantes("CaidaLibre", kVariantes);
}

// Digits that a different order of truncation would change: the root of the untruncated
// quotient (a truncated 20.61 would give 4.53), the time from the truncated speed (the
// untruncated 108.8990 would give 11.01), and a square that keeps its decimals.
TEST(CaidaLibreTest, TruncationDecidesTheLastDigit) {
  testing::CultureScope culture("en-US");
  const struct {
    const char* draws;
    const char* raiz;  // the root line, when there is one
    const char* resultado;
  } cases[] = {
      {"1,101", "", R"(t&=4.54s\\)"},
      {"2,1,605", R"(v&=\sqrt[2]{11859m/s}\\)", R"(v&=108.89m/s\\t&=11s\\)"},
      {"2,1,637", R"(v&=\sqrt[2]{12486.2m/s}\\)", R"(v&=111.74m/s\\t&=11.29s\\)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draws);
    testing::AppHarness h({.draws = c.draws, .settings = {{"idioma", 1}}});
    h.Open("CaidaLibre");
    EXPECT_EQ(h.record.Last("resultado"), c.resultado);
    EXPECT_NE(h.record.Last("pasopaso").find(c.raiz), std::string::npos);
  }
}

TEST(CaidaLibreTest, CommaCulture) {
  testing::CultureScope culture("es-ES");
  testing::AppHarness h({.draws = "3,10", .settings = {{"idioma", 1}}});
  h.Open("CaidaLibre");
  EXPECT_EQ(h.record.Last("datos"), R"(v = 0m/s\\v₀ = 10m/s\\g = -9,8m/s²\\e= ?\\t=?)");
  EXPECT_EQ(h.record.Last("resultado"), R"(e&=5,1m\\t&=1,02s\\)");
}

TEST(CaidaLibreTest, StartOrderLanguageAndNewProblem) {
  testing::CultureScope culture("en-US");
  const struct {
    int idioma;
    const char* title;
    const char* legend;
    const char* panel;
  } cases[] = {
      {0, "Free fall motion",
       R"(Magnitudes and Units:\\v₀ = Initial velocity (m/s)\\v = Final velocity (m/s)\\t = Time (s)\\g = Gravity (m/s²)\\e = Space or Distance (m)\\)",
       "ExplicationCaidaLibre"},
      {1, "Caida Libre",
       R"(Magnitudes y Unidades:\\v₀ = Velocidad inicial (m/s)\\v = Velocidad final (m/s)\\t = Tiempo (s)\\g = Gravedad (m/s²)\\e = Espacio o Distancia (m)\\)",
       "ExplicacionCaidaLibre"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idioma);
    // The second problem's first draw repeats variant 1 and is drawn again.
    testing::AppHarness h({.draws = "1,100,1,3,10", .settings = {{"idioma", c.idioma}}});
    h.Open("CaidaLibre");
    const auto& order = h.record.order;
    auto at = [&](const char* name) {
      for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i].first == name) return i;
      return order.size();
    };
    EXPECT_LT(at("pasopaso"), at("resultado"));
    EXPECT_LT(at("resultado"), at("formula"));
    EXPECT_LT(at("unidades"), at("titulo1"));
    EXPECT_EQ(h.record.texts["formula"],
              (std::vector<std::string>{R"(e&=\frac{v + v₀}{2}\cdot{t})", R"(e&=v₀t + \frac{gt²}{2})",
                                        R"(v²&=v₀²+2ge)", R"(v&=v₀+gt)"}));
    EXPECT_EQ(h.record.Last("titulo1"), c.title);
    EXPECT_EQ(h.record.Last("unidades"), c.legend);
    EXPECT_NE(h.Find(c.panel), nullptr);

    h.Press("BotonNuevo");
    EXPECT_EQ(h.record.Last("resultado"), R"(e&=5.1m\\t&=1.02s\\)");
    EXPECT_EQ(h.record.Count("titulo1"), 1u);
    EXPECT_EQ(static_cast<services::ReplayRandom&>(*h.app->source).remaining(), 0u);
  }
}

// The copy's branches that no variant reaches, on fields of the test's own.
TEST(CaidaLibreTest, SolverCopyBranches) {
  testing::CultureScope culture("en-US");
  testing::AppHarness harness;
  Convertidor conv(harness.app->services);
  using acelerado::Rol;
  const struct {
    const char* nombre;
    void (acelerado::ResolvedorAcelerado::*operacion)(const MaybeText&);
    MaybeText pista;
    float e, v, vi, a, t;
    const char* lineas;
  } cases[] = {
      // While v₀ is 0 the time takes the root whatever the hint.
      {"T a, v0 0", &acelerado::ResolvedorAcelerado::ResolverT, std::string("a"), 100, 0, 0, 9.8f, 0,
       R"(t&=\sqrt[2]{\frac{2e}{g}}\\t&=\sqrt[2]{\frac{2\cpoint100m}{9.8m/s²}}\\t&=4.51s\\)"},
      {"T a", &acelerado::ResolvedorAcelerado::ResolverT, std::string("a"), 20, 15, 5, 9.8f, 0,
       R"(t&=\frac{2e}{v+v₀}\\t&=\frac{2\cdot20m}{15m/s+5m/s}\\t&=2s\\)"},
      {"T vi", &acelerado::ResolvedorAcelerado::ResolverT, std::string("vi"), 100, 0, 5, 9.8f, 0,
       R"(t&=\sqrt[2]{\frac{2e}{g}}\\t&=\sqrt[2]{\frac{2\cpoint100m}{9.8m/s²}}\\t&=4.51s\\)"},
      // In single precision 29.4 − 9.8 over 9.8 falls just short of 2, and 39.2 − 9.8·3
      // just short of 9.8: truncation shows it.
      {"T none", &acelerado::ResolvedorAcelerado::ResolverT, std::nullopt, 0, 29.4f, 9.8f, 9.8f, 0,
       R"(t&=\frac{v -{v₀}}{g}\\t&=\frac{29.4m/s-{9.8m/s}}{9.8m/s²}\\t&=1.99s\\)"},
      {"A nohay", &acelerado::ResolvedorAcelerado::ResolverA, std::string("nohay"), 0, 29.4f, 0, 0, 3,
       R"(g&=\frac{v - v₀}{t}\\g&=\frac{29.4m/s-{0m/s}}{3s}\\g&=9.8m/s²\\)"},
      {"Vi nohay", &acelerado::ResolvedorAcelerado::ResolverVi, std::string("nohay"), 0, 39.2f, 0, 9.8f, 3,
       R"(v₀&=v -{gt}\\v₀&=39.2m/s-{9.8m/s²\cdot3s}\\v₀&=9.79m/s\\)"},
      {"Vi t", &acelerado::ResolvedorAcelerado::ResolverVi, std::string("t"), 10, 20, 0, 9.8f, 0,
       R"(v₀²&=v² -{2ge}\\v₀²&=(20m/s)²-{2}\cdot9.8m/s²\cdot10m\\v₀&=\sqrt[2]{204m/s^2}\\v₀&=14.28m/s\\)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nombre);
    float e = c.e, v = c.v, vi = c.vi, a = c.a, t = c.t;
    MaybeText eu = "m", vu = "m/s", viu = "m/s", au = "m/s²", tu = "s";
    std::string paso, resultado;
    acelerado::ResolvedorAcelerado resolvedor(caida_libre::kCopia,
                                           {{&e, &v, &vi, &a, &t, nullptr}, {&eu, &vu, &viu, &au, &tu, nullptr},
                                            &paso, &resultado, &conv});
    (resolvedor.*c.operacion)(c.pista);
    EXPECT_EQ(paso, c.lineas);
    // The result line closes the derivation lines and is the whole result.
    ASSERT_FALSE(resultado.empty());
    EXPECT_EQ(paso.substr(paso.size() - std::min(paso.size(), resultado.size())), resultado);
  }
}

}  // namespace
}  // namespace velmora
