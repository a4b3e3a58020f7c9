// Components and resultants of forces at an angle: every variant's texts in both languages
// from scripted draws, the start texts, new problems, the degree factors shown uncut and the
// components cut, the radicand in single precision, the draw ranges and the display symbols.

#include "exercises/forces/descomposicion_de_fuerzas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/app_harness.h"
#include "tests/support/inicio.h"
#include "tests/support/variantes.h"

namespace velmora {
namespace {

const std::string kSeparador = R"(\end{align} \\ \begin{align})";

// Three passes, each followed by the separator, then the closing: two or three empty blocks.
std::string Derivacion(const std::string& paso1, const std::string& paso2 = "") {
  return R"(\begin{align})" + paso1 + kSeparador + paso2 + kSeparador + kSeparador + R"(\end{align})";
}

using Caso = testing::Variante;

// Expected values worked in single precision, each result cut toward zero to two decimals.
const std::vector<Caso>& Casos() {
  static const std::vector<Caso> casos = {
      // 750 N at 30° from the horizontal: F_x = 750 · cos 30 = 649.519... cut to 649.51, F_y = 375.
      {"variante 1", "1,750,30",
       "Descomponer una fuerza de 750 Newton que tiene un angulo de 30° respecto a la horizontal.",
       "Decompose a force of 750 Newton that has an angle of 30° with respect to the horizontal.",
       R"(α = 30\\F = 750N\\F_x= ?\\F_y=?\\)",
       Derivacion(R"(F_x&=F\cdot{cos(α)}\\F_x&=750\cdot0.8660254\\F_x&=649.51N\\)",
                  R"(F_y&=F\cdot{sen(α)}\\F_y&=750\cdot0.5\\F_y&=375N\\)"),
       R"(F_x&=649.51N\\F_y&=375N\\)"},
      // 1000 N at 60° from the vertical: sine and cosine swap; cos 60 is 0.49999997, so F_y = 499.99.
      {"variante 2", "2,1000,60",
       "Descomponer una fuerza de 1000 Newton que tiene un angulo de 60° respecto a la vertical.",
       "Decompose a force of 1000 Newton that has an angle of 60° with respect to the vertical.",
       R"(α = 60\\F = 1000N\\F_x= ?\\F_y=?\\)",
       Derivacion(R"(F_x&=F\cdot{sen(α)}\\F_x &=1000\cdot0.8660254\\F_x&=866.02N\\)",
                  R"(F_y&=F\cdot{cos(α)}\\F_y&=1000\cdot0.5\\F_y&=499.99N\\)"),
       R"(F_x&=866.02N\\F_y&=499.99N\\)"},
      // Two forces of 1000 N at 30°: √(2000000 + 2000000 · 0.8660254) = 1931.85.
      {"variante 3", "3,1000,1000,30",
       "¿Cual es la fuerza resutante de dos fuerzas: 1000N y 1000N si tienen un angulo de 30° entre ellos?",
       "What is the resulting force of two forces: 1000N and 1000N if they have an angle of 30° between them?",
       R"(F_1 = 1000N\\F_2 = 1000N\\α = 30\\F= ?\\)",
       Derivacion(R"(F&=\sqrt[2]{F^2_1+F^2_2+2F_1\cdot{F_2\cdot{cos(α)}}}\\)"
                  R"(F&=\sqrt[2]{1000^2+1000^2+2\cdot{1000\cdot{1000\cdot{cos30}}}}\\F&=1931.85N\\)"),
       R"(F&=1931.85N\\)"},
      // F_x 600 at 30° from the vertical: F = 600 / sen 30 = 1200.
      {"variante 4", "4,600,30",
       "¿Cual es la fuerza ejercida en un angulo de 30° respecto a la vertical, si la fuerza en el eje horizontal "
       "equivale a 600 N?",
       "What is the force exerted at an angle of 30° with respect to the vertical, if the force on the horizontal "
       "axis is equivalent to 600 N?",
       R"(F_x = 600N\\α = 30\\F= ?\\)", Derivacion(R"(F&=\frac{F_x}{sen(α)}\\F&=\frac{600}{0.5}\\F&=1200N\\)"),
       R"(F&=1200N\\)"},
      // 1200 N along an axis at 45°: F = 1200 / cos 45 = 1697.056... cut to 1697.05.
      {"variante 5", "5,1200,45",
       "¿Cual es la fuerza ejercida en un angulo de 45° respecto a un eje cuya fuerza descompuesta equivale a "
       "1200 N?",
       "What is the force exerted at an angle of 45° with respect to an axis whose decomposed force is equivalent "
       "to 1200 N?",
       R"(F_x = 1200N\\α = 45\\F= ?\\)",
       Derivacion(R"(F&=\frac{F_x}{cos(α)}\\F&=\frac{1200}{0.7071068}\\F&=1697.05N\\)"), R"(F&=1697.05N\\)"},
  };
  return casos;
}

TEST(DescomposicionDeFuerzasTest, EveryVariantInBothLanguages) {
  testing::EsperarVariantes("DescomposicionDeFuerzas", Casos());
}

// Any flag but 0 is Spanish. The sheet: three full-width formulas, the component on the
// side of α, the opposite one, and the resultant of two forces.
TEST(DescomposicionDeFuerzasTest, StartTextsFollowTheLanguage) {
  const std::string ingles =
      R"(Magnitudes and Units:\\α&=Alpha angle\\F&=Strength\\F_{adjacent}&=Force that is connected to the main force through the angle α\\F_x&=Force on the x axis, horizontal\\F_y&=Force in the y axis, vertical\\)";
  const std::string espanol =
      R"(Magnitudes y Unidades:\\α&=Angulo alfa\\F&=Fuerza\\F_{adyacente}&=Fuerza que se conecta a la fuerza principal mediante el angulo α\\F_x&=Fuerza en el eje x, horizontal\\F_y&=Fuerza en el eje y, vertical\\)";
  const std::string es = "Composicion y Descomposicion de fuerzas";
  const std::string panel = "ExplicacionComposicionFuerzas";
  const Caso& eje = Casos()[3];
  testing::EsperarInicio("DescomposicionDeFuerzas", eje.draws,
                         {
                             {0, "Composition and Decomposition of forces", "ExplicationComposicionFuerzas", ingles,
                              eje.en},
                             {1, es, panel, espanol, eje.es},
                             {2, es, panel, espanol, eje.es},
                             {-1, es, panel, espanol, eje.es},
                         },
                         {R"(F_{LadoDeAlfa}&=F\cdot{cos(α)})", R"(F_{OpuestoDeAlfa}&=F\cdot{sen(α)})",
                          R"(F&=\sqrt[2]{F^2_1+F^2_2+2F_1\cdot{F_2\cdot{cos(α)}}})"});
}

TEST(DescomposicionDeFuerzasTest, NewProblemsNeverRepeatTheVariantAndKeepNothingOfTheLastOne) {
  testing::EsperarRecorrido("DescomposicionDeFuerzas", Casos());
}

// The factors come from the double-precision sine of the single-precision angle in
// radians, shown uncut (13°, 19° and 22° are where the single-precision sine is one unit
// off); the components are cut. Angles from a table, so that they reach the solver at run time.
TEST(DescomposicionDeFuerzasTest, DegreeFactorsAndCutComponents) {
  testing::CultureScope culture("en-US");
  const struct {
    const char* draws;
    const char* lineaX;
    const char* lineaY;
  } casos[] = {
      {"1,500,13", R"(F_x&=500\cdot0.9743701\\F_x&=487.18N\\)", R"(F_y&=500\cdot0.224951\\F_y&=112.47N\\)"},
      {"1,500,19", R"(F_x&=500\cdot0.9455186\\F_x&=472.75N\\)", R"(F_y&=500\cdot0.3255681\\F_y&=162.78N\\)"},
      {"1,500,22", R"(F_x&=500\cdot0.9271839\\F_x&=463.59N\\)", R"(F_y&=500\cdot0.3746066\\F_y&=187.3N\\)"},
      // The largest force at the widest angle from the vertical.
      {"2,1999,69", R"(F_x &=1999\cdot0.9335804\\F_x&=1866.22N\\)", R"(F_y&=1999\cdot0.358368\\F_y&=716.37N\\)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.draws);
    testing::AppHarness h({.draws = c.draws, .settings = {{"idioma", 1}}});
    h.Open("DescomposicionDeFuerzas");
    const std::string pasopaso = h.record.Last("pasopaso");
    EXPECT_NE(pasopaso.find(c.lineaX), std::string::npos) << pasopaso;
    EXPECT_NE(pasopaso.find(c.lineaY), std::string::npos) << pasopaso;
  }
  // The radicand (F_1·F_1 + F_2·F_2) + (2F_1)·F_2·cos α in single precision: with the
  // product taken as 2·(F_1·(F_2·cos α)) the first two would end in .52 and .04.
  const struct {
    const char* draws;
    const char* resultado;
  } resultantes[] = {
      {"3,507,873,20", R"(F&=1360.51N\\)"},
      {"3,535,862,30", R"(F&=1352.05N\\)"},
      {"3,2299,2199,10", R"(F&=4480.89N\\)"},
  };
  for (const auto& c : resultantes) {
    SCOPED_TRACE(c.draws);
    testing::AppHarness h({.draws = c.draws, .settings = {{"idioma", 1}}});
    h.Open("DescomposicionDeFuerzas");
    EXPECT_EQ(h.record.Last("resultado"), c.resultado);
  }
}

TEST(DescomposicionDeFuerzasTest, DrawRangesOfEveryVariant) {
  testing::EsperarRangos("DescomposicionDeFuerzas", {
      {"1", {{"500", "999", "499", "1000"}, {"12", "59", "11", "60"}}},
      {"2", {{"1000", "1999", "999", "2000"}, {"34", "69", "33", "70"}}},
      {"3", {{"500", "2299", "499", "2300"}, {"400", "2199", "399", "2200"}, {"10", "44", "9", "45"}}},
      {"4", {{"500", "899", "499", "900"}, {"25", "64", "24", "65"}}},
      {"5", {{"1200", "1999", "1199", "2000"}, {"25", "64", "24", "65"}}},
  });
}

// The symbols also know codes no variant seeks.
TEST(DescomposicionDeFuerzasTest, DisplaySymbols) {
  testing::AppHarness h({.draws = "4,600,30", .settings = {{"idioma", 1}}});
  h.Open("DescomposicionDeFuerzas");
  DescomposicionDeFuerzas* d = h.FindComponent<DescomposicionDeFuerzas>("DescomposicionDeFuerzas");
  ASSERT_NE(d, nullptr);
  const struct {
    MaybeText codigo;
    const char* simbolo;
  } casos[] = {{"fy", "F_y"}, {"fx", "F_x"}, {"g", "g"},  {"f", "F"},           {"a", "α"},
               {"m", "m"},    {"p", "p"},    {"FX", ""}, {"x", ""}, {std::nullopt, ""}};
  for (const auto& c : casos) EXPECT_EQ(d->EscribirIncognita(c.codigo), c.simbolo) << Shown(c.codigo);
}

}  // namespace
}  // namespace velmora
