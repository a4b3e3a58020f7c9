// Sum of collinear forces: every variant's texts in both languages from scripted draws, the
// start texts, new problems, the resultant summed left to right and never cut, the Spanish
// notes on a negative resultant, the draw ranges and the display symbols.

#include "exercises/forces/suma_de_fuerzas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/app_harness.h"
#include "tests/support/inicio.h"
#include "tests/support/variantes.h"

namespace velmora {
namespace {

const std::string kSeparador = R"(\end{align} \\ \begin{align})";
const std::string kGeneral = R"(F_R&=(F_1+F_2+F_3...) - (F_{c1}+F_{c2}+F_{c3}...)\\)";
const std::string kPorPeso = R"(P&=F_{c1}\\F_R&=(F_1+F_2+F_3...)-(F_{c1}+F_{c2}+F_{c3}...)\\)";
const std::string kNotaContraria = R"(Negativo &= La fuerza contraria)\\)";
const std::string kNotaAbajo = R"(Negativo &= cuando es hacia abajo\\)";

// The derivation: one block per pass, each followed by the separator, then the closing.
std::string Derivacion(const std::string& paso1, const std::string& paso2 = "") {
  return R"(\begin{align})" + paso1 + kSeparador + paso2 + kSeparador + kSeparador + R"(\end{align})";
}

using Caso = testing::Variante;

const std::vector<Caso>& Casos() {
  static const std::vector<Caso> casos = {
      // No opposing forces: they show as zeros in the substituted line.
      {"variante 1", "1,300,250,410",
       "Tres constructores empujan juntos una caja de tornillos con fuerzas de: 300, 250 y 410 Newton, calcular la "
       "fuerza resultante",
       "Three builders push together a box of screws with forces of: 300, 250 and 410 Newton, calculate the "
       "resultant force",
       R"(F_1 = 300N\\F_2 = 250N\\F_3 = 410N\\F_R= ?\\)",
       Derivacion(kGeneral + R"(F_R&=(300+250+410)-{(0+0+0)}\\F_R&=960N\\)"), R"(F_R&=960N\\)"},
      // 1150 against 1250: negative, with the note on the opposing force.
      {"variante 2", "2,300,600,250,1000,150,100",
       "Tres personas empujan juntos una caja a la derecha con fuerzas de: 300, 600 y 250 N, y hacia la izquierda "
       "empujan:1000, 150 y 100N. Calcular la fuerza resultante",
       "Three people together push a box to the right with forces of: 300, 600 and 250 N, and to the left they "
       "push: 1000, 150 and 100N. Calculate the resultant force",
       R"(F_1 = 300N\\F_2 = 600N\\F_3 = 250N\\F_{c1} = 1000N\\F_{c2} = 150N\\F_{c3} = 100N\\F_R= ?\\)",
       Derivacion(kGeneral + R"(F_R&=(300+600+250)-{(1000+150+100)}\\F_R&=-100N\\)" + kNotaContraria),
       R"(F_R&=-100N\\)" + kNotaContraria},
      // The rhinoceros (drawn first) against three people (stated first).
      {"variante 3", "3,7000,800,600,850",
       "Tres personas jalan a un rinoceronte con fuerzas iguales a: 800, 600 y 850 N, mientras que el rinoceronte "
       "corre con una fuerza de 7000N. Calcular la fuerza resultante",
       "Three people pull a rhinoceros with forces equal to: 800, 600 and 850 N, while the rhinoceros runs with a "
       "force of 7000N. Calculate the resultant force",
       R"(F_1 = 7000N\\F_{c1} = 800N\\F_{c2} = 600N\\F_{c3} = 850N\\F_R= ?\\)",
       Derivacion(kGeneral + R"(F_R&=(7000+0+0)-{(800+600+850)}\\F_R&=4750N\\)"), R"(F_R&=4750N\\)"},
      // The piano: P = 150 · 9.8 = 1470, whose line stands in the result alone; 2000 - 1470 = 530.
      {"variante 4", "4,2000,150",
       "¿Cual es la fuerza vertical resultante si un piano de 150 kg es jalado hacia arriba por una fuerza de 2000N?",
       "What is the resulting vertical force if a piano of 150 kg is pulled upward by a force of 2000N?",
       R"(F_1 = 2000N\\m = 150kg\\g = 9.8m/s²\\p= ?\\F_R=?\\)",
       Derivacion(R"(P&=mg\\P&=150kg\cdot9.8m/s²\\)", kPorPeso + R"(F_R&=2000 - 1470\\F_R&=530N\\)"),
       R"(P&=1470N\\F_R&=530N\\)"},
      // The children against the dog: 180 - 300.
      {"variante 5", "5,100,80,300",
       "Dos niños jalan juntos una caja de donas con fuerzas de: 100 y 80 Newton, mientras que al otro lado un "
       "perro jala con una fuerza de 300 N. Calcular la fuerza resultante",
       "Two children pull together a box of donuts with forces of: 100 and 80 Newton, while on the other side a "
       "dog pulls with a force of 300 N. Calculate the force resulting",
       R"(F_1 = 100N\\F_2 = 80N\\F_{c1} = 300N\\F_R= ?\\)",
       Derivacion(kGeneral + R"(F_R&=(100+80+0)-{(300+0+0)}\\F_R&=-120N\\)" + kNotaContraria),
       R"(F_R&=-120N\\)" + kNotaContraria},
  };
  return casos;
}

TEST(SumaDeFuerzasTest, EveryVariantInBothLanguages) {
  testing::EsperarVariantes("SumaDeFuerzas", Casos());
}

// Any flag but 0 is Spanish; both legends end in a line break and one blank.
TEST(SumaDeFuerzasTest, StartTextsFollowTheLanguage) {
  const std::string ingles = R"(Magnitudes and Units:\\F_R=Resultant Force\\F_c=Opposing Force\\ )";
  const std::string espanol = R"(Magnitudes y Unidades:\\F_R=Fuerza Resultante\\F_c=Fuerza Contraria\\ )";
  const Caso& perro = Casos()[4];
  testing::EsperarInicio("SumaDeFuerzas", perro.draws,
                         {
                             {0, "Sum of Forces", "ExplicationSumaDeFuerzas", ingles, perro.en},
                             {1, "Suma de Fuerzas", "ExplicacionSumaDeFuerzas", espanol, perro.es},
                             {2, "Suma de Fuerzas", "ExplicacionSumaDeFuerzas", espanol, perro.es},
                             {-1, "Suma de Fuerzas", "ExplicacionSumaDeFuerzas", espanol, perro.es},
                         },
                         {"F_R=(F_1+F_2...)-(F_{c1}+F_{c2}...)"});
}

// After the piano the first opposing force holds its weight; the next problem starts afresh.
TEST(SumaDeFuerzasTest, NewProblemsNeverRepeatTheVariantAndKeepNothingOfTheLastOne) {
  testing::EsperarRecorrido("SumaDeFuerzas", Casos());
}

// The piano's weight stands in the first opposing force only until the next problem: the
// builders' problem after it lists no opposing force and subtracts none.
TEST(SumaDeFuerzasTest, TheWeightDoesNotOutliveItsProblem) {
  testing::CultureScope culture("en-US");
  testing::AppHarness h({.draws = Casos()[3].draws + "," + Casos()[0].draws, .settings = {{"idioma", 1}}});
  h.Open("SumaDeFuerzas");
  h.Press("BotonNuevo");
  EXPECT_EQ(h.record.Last("datos"), Casos()[0].datos);
  EXPECT_EQ(h.record.Last("pasopaso"), Casos()[0].pasopaso);
  EXPECT_EQ(h.record.Last("resultado"), Casos()[0].resultado);
}

// The resultant is the single-precision difference of the two sums, never cut; a
// negative one carries its note, a zero one none.
TEST(SumaDeFuerzasTest, ResultantsAndTheirNotes) {
  testing::CultureScope culture("en-US");
  const struct {
    const char* draws;
    std::string resultado;
  } casos[] = {
      // P = 249 · 9.8 = 2440.2 pulls the piano down harder than the lift.
      {"4,1300,249", R"(P&=2440.2N\\F_R&=-1140.2N\\)" + kNotaAbajo},
      // 1300 - 1205.4 is 94.59998 in single precision, shown whole.
      {"4,1300,123", R"(P&=1205.4N\\F_R&=94.59998N\\)"},
      // Exactly balanced: no note.
      {"4,1470,150", R"(P&=1470N\\F_R&=0N\\)"},
      {"2,300,600,300,1000,100,100", R"(F_R&=0N\\)"},
      {"5,140,110,250", R"(F_R&=0N\\)"},
      // The largest pushes against the smallest pulls.
      {"5,149,119,250", R"(F_R&=18N\\)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.draws);
    testing::AppHarness h({.draws = c.draws, .settings = {{"idioma", 0}}});
    h.Open("SumaDeFuerzas");
    EXPECT_EQ(h.record.Last("resultado"), c.resultado);
    // The derivation ends in the same resultant line and note, then the empty blocks.
    const std::string resultante = c.resultado.substr(c.resultado.find("F_R&="));
    EXPECT_NE(h.record.Last("pasopaso").find(resultante + kSeparador), std::string::npos);
  }
}

TEST(SumaDeFuerzasTest, DrawRangesOfEveryVariant) {
  testing::EsperarRangos("SumaDeFuerzas", {
      {"1", {{"260", "459", "259", "460"}, {"250", "439", "249", "440"}, {"300", "499", "299", "500"}}},
      {"2",
       {{"300", "529", "299", "530"},
        {"600", "969", "599", "970"},
        {"250", "499", "249", "500"},
        {"1000", "1299", "999", "1300"},
        {"100", "299", "99", "300"},
        {"100", "299", "99", "300"}}},
      {"3",
       {{"6000", "8999", "5999", "9000"},
        {"800", "1629", "799", "1630"},
        {"600", "1869", "599", "1870"},
        {"850", "1199", "849", "1200"}}},
      {"4", {{"1300", "2899", "1299", "2900"}, {"113", "249", "112", "250"}}},
      {"5", {{"90", "149", "89", "150"}, {"60", "119", "59", "120"}, {"250", "399", "249", "400"}}},
  });
}

TEST(SumaDeFuerzasTest, DisplaySymbols) {
  testing::CultureScope culture("en-US");
  testing::AppHarness h({.draws = "5,100,80,300", .settings = {{"idioma", 1}}});
  h.Open("SumaDeFuerzas");
  SumaDeFuerzas* suma = h.FindComponent<SumaDeFuerzas>("SumaDeFuerzas");
  ASSERT_NE(suma, nullptr);
  const struct {
    MaybeText codigo;
    const char* simbolo;
  } casos[] = {{"f", "F_R"}, {"m", "m"}, {"p", "p"}, {"g", "g"}, {"a", "a"},
               {"fc1", ""},  {"F", ""}, {"x", ""}, {std::nullopt, ""}};
  for (const auto& c : casos) EXPECT_EQ(suma->EscribirIncognita(c.codigo), c.simbolo) << Shown(c.codigo);
}

}  // namespace
}  // namespace velmora
