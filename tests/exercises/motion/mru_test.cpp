// Uniform linear motion: every variant in both languages, unit harmonising and its
// conversion lines, the start order (sheet, legend and title first, the result before the
// derivation), truncation that changes the last digit, and a comma culture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/app_harness.h"
#include "tests/support/variantes.h"

namespace velmora {
namespace {

// Each row scripts one problem and the texts it must yield: name, draws, Spanish and English
// statements, data block, derivation, result. The first draw picks the variant and the rest feed
// it in drawing order, which need not be the order of the data block: "3,2,40" draws 2 hours
// before 40m/s. The language changes the statement alone, so one data block, derivation and result
// serve both. The tests below script further draws to pin rounding, decimal marks, write order and
// language choice.
const std::vector<testing::Variante> kVariantes = {
    {"variante 1", "1,200,60", "Si Goku esta volando a 60km/h ¿Cuánto tiempo tardara en recorrer 200km?",
     "If Goku is flying at 60km/h, how long will it take to travel 200km?", R"(e = 200km\\v = 60km/h\\t = ?)",
     R"(\begin{align}t&=\frac{e}{v}\\t&=\frac{200km}{60km/h}\\t&=3.33h\end{align})", "t=3.33h"},
    // Metres to centimetres, then seconds to minutes; the speed uses the truncated time.
    {"variante 2", "2,10,5",
     "Scooby Doo en 5s corre 10m para comprar Scooby Galletas, ¿Cuál es su velocidad media? Calculalo en cm/min",
     "Scooby Doo in 5s runs 10m to buy Scooby Cookies, what is his average speed? Calculate it in cm/min",
     R"(e = 10m\\t = 5s\\v = ?)",
     R"(\begin{align}10m\cdot\frac{100cm}{1m} &= 1000cm\\5s\cdot\frac{1min}{60s} &= 0.08333334min\\)"
     R"(v&=\frac{e}{t}\\v&=\frac{1000cm}{0.08min}\\v&=12500cm/min\end{align})",
     "v=12500cm/min"},
    {"variante 3", "3,2,40", "Si una mujer roba una lancha y escapa del pais a 40m/s ¿Cuánta distancia habra recorrido en 2 horas?",
     "If a woman steals a boat and escapes from the country to 40m/s How much distance would she have traveled in 2 "
     "hours?",
     R"(v = 40m/s\\t = 2h\\e = ?)",
     R"(\begin{align}2h\cdot\frac{3600s}{1h} &= 7200s\\e&=v\cdot{t}\\e&=40m/s\cpoint7200s\\e&=288000m\end{align})",
     "e=288000m"},
    // No speed unit: kilometres per minute, nothing converted.
    {"variante 4", "4,101",
     "El amor de tu vida esta en un aeropuerto a una distancia de 101 km a punto de irse para siempre. ¿A que "
     "velocidad media habra que ir para llegar en solo 20 minutos y asi poder detenerle?",
     "The love of your life is at an airport at a distance of 101 km about to leave forever. What average speed "
     "would you have to go to arrive in just 20 minutes and thus be able to stop him?",
     R"(e = 101km\\t = 20min\\v = ?)", R"(\begin{align}v&=\frac{e}{t}\\v&=\frac{101km}{20min}\\v&=5.05km/min\end{align})",
     "v=5.05km/min"},
    // The statement tells the whole race and the rabbit; the data are half the race and the turtle.
    {"variante 5", "5,150,29",
     "Hoy hay una carrera de 300m, si el conejo corre a 290m/s y la tortuga va 10 veces mas lento que el conejo, "
     "¿Cuánto tiempo tardara en llegar hasta la mitad del recorrido la tortuga?",
     "Today there is a race of 300m, if the rabbit runs at 290m/s and the turtle is going 10 times slower than the "
     "rabbit, how long will it take to get there? until the turtle is halfway there?",
     R"(e = 150m\\v = 29m/s\\t = ?)", R"(\begin{align}t&=\frac{e}{v}\\t&=\frac{150m}{29m/s}\\t&=5.17s\end{align})",
     "t=5.17s"},
};

TEST(MRUTest, EachVariantInBothLanguages) {
  testing::EsperarVariantes("MRU", kVariantes);
}

// The quotient is stored truncated: 163/20 is just under 8.15 in single precision, and the
// minute conversion's truncated value (0.48) divides the distance.
TEST(MRUTest, TruncationDecidesTheLastDigit) {
  // The expected strings use a decimal point, so the culture is fixed first. Declared ahead of the
  // harness, the scope also outlives it.
  testing::CultureScope culture("en-US");
  // Rows sit where cutting and rounding part. 21/20 is stored as 1.04999995 in single precision,
  // so it cuts to 1.04 rather than 1.05. For "2,99,29", 29s is 0.4833min, cut to 0.48, and
  // 9900cm/0.48 gives 20625; the uncut time would give about 20482.75. The last row is a
  // whole-number check: 7h is 25200s, times 79 is 1990800.
  const struct {
    const char* draws;
    const char* resultado;
  } cases[] = {
      {"4,163", "v=8.14km/min"},
      {"1,21,20", "t=1.04h"},
      {"2,99,29", "v=20625cm/min"},
      {"3,7,79", "e=1990800m"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draws);
    // A fresh harness per row keeps each script starting at its own variant draw.
    testing::AppHarness h({.draws = c.draws, .settings = {{"idioma", 1}}});
    h.Open("MRU");
    EXPECT_EQ(h.record.Last("resultado"), c.resultado);
  }
}

TEST(MRUTest, CommaCultureInDataDerivationAndResult) {
  testing::CultureScope culture("es-ES");
  // Two problems in one script: 2,10,5 is used on opening and 4,101 by the button.
  testing::AppHarness h({.draws = "2,10,5,4,101", .settings = {{"idioma", 1}}});
  h.Open("MRU");
  // The conversion line shows the full quotient 0,08333334 while the division uses the cut 0,08,
  // so both forms must carry the comma.
  EXPECT_EQ(h.record.Last("pasopaso"),
            R"(\begin{align}10m\cdot\frac{100cm}{1m} &= 1000cm\\5s\cdot\frac{1min}{60s} &= 0,08333334min\\)"
            R"(v&=\frac{e}{t}\\v&=\frac{1000cm}{0,08min}\\v&=12500cm/min\end{align})");
  // The second problem needs no conversion, so 101/20 must come out in km/min with nothing left
  // from the cm/min problem.
  h.Press("BotonNuevo");
  EXPECT_EQ(h.record.Last("resultado"), "v=5,05km/min");
}

TEST(MRUTest, SheetLegendAndTitleComeFirstAndTheResultBeforeTheDerivation) {
  testing::CultureScope culture("en-US");
  // The second problem's first draw repeats variant 4 and is drawn again.
  testing::AppHarness h({.draws = "4,101,4,5,150,29", .settings = {{"idioma", 1}}});
  h.Open("MRU");
  // The full list is compared, so an extra, missing or repeated write fails as well as a wrong
  // order.
  EXPECT_EQ(h.record.Areas(),
            (std::vector<std::string>{"formula", "formula", "formula", "unidades", "titulo1", "titulo2", "tituloexp",
                                      "enunciado", "datos", "resultado", "pasopaso"}));
  EXPECT_EQ(h.record.texts["formula"], (std::vector<std::string>{R"(v=\frac{e}{t})", R"(t=\frac{e}{v})", "e=vt"}));
  ASSERT_NE(h.Find("ExplicacionMRU"), nullptr);

  // Emptying the record leaves only what the button writes; the formulas, legend and titles must
  // not be written again.
  h.record.Clear();
  h.Press("BotonNuevo");
  EXPECT_EQ(h.record.Areas(), (std::vector<std::string>{"enunciado", "datos", "resultado", "pasopaso"}));
  EXPECT_EQ(h.record.Last("resultado"), "t=5.17s");
  // Nothing left over shows that the repeated 4 was consumed as a rejected variant, not read as a
  // distance. The cast is unchecked and relies on the harness having installed a scripted source.
  EXPECT_EQ(static_cast<services::ReplayRandom&>(*h.app->source).remaining(), 0u);
}

TEST(MRUTest, LanguageFlagChoosesTitleLegendAndPanel) {
  testing::CultureScope culture("en-US");
  // Flag 2 expects the same texts as 1, which pins the rule that 0 alone means English.
  const struct {
    int idioma;
    const char* title;
    const char* legend;
    const char* panel;
  } cases[] = {
      {0, "Uniform line motion", R"(Magnitudes and Units:\\v = Velocity (m/s)\\t = Time (s)\\e = Space or Distance (m)\\)",
       "ExplicationMRU"},
      {1, "Movimiento Rectilineo Uniforme",
       R"(Magnitudes y Unidades:\\v = Velocidad (m/s)\\t = Tiempo (s)\\e = Espacio o Distancia (m)\\)",
       "ExplicacionMRU"},
      {2, "Movimiento Rectilineo Uniforme",
       R"(Magnitudes y Unidades:\\v = Velocidad (m/s)\\t = Tiempo (s)\\e = Espacio o Distancia (m)\\)",
       "ExplicacionMRU"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idioma);
    testing::AppHarness h({.draws = "4,101", .settings = {{"idioma", c.idioma}}});
    h.Open("MRU");
    EXPECT_EQ(h.record.Last("titulo1"), c.title);
    EXPECT_EQ(h.record.Last("unidades"), c.legend);
    EXPECT_NE(h.Find(c.panel), nullptr);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test; a
    // statement in the wrong language gives npos instead of 0.
    EXPECT_EQ(h.record.Last("enunciado").rfind(c.idioma == 0 ? "The love" : "El amor", 0), 0u);
  }
}

}  // namespace
}  // namespace velmora
