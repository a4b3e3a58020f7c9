// Uniformly accelerated linear motion: every variant's texts in both languages from
// scripted draws, the start texts and their order, new problems (no repeat, nothing left
// over), the draw ranges, the minute-to-hour conversion and the time change of the girl on
// the tricycle, single-precision digits, and a comma culture.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/services/random.h"
#include "tests/support/app_harness.h"
#include "tests/support/variantes.h"

namespace velmora {
namespace {

// Two passes joined by the separator with a blank before "\\"; an empty second pass
// leaves an empty block.
std::string Derivacion(const std::string& paso1, const std::string& paso2 = "") {
  return R"(\begin{align})" + paso1 + R"(\end{align} \\ \begin{align})" + paso2 + R"(\end{align})";
}

// The variants of this exercise, walked by the shared helper.
using Caso = testing::Variante;

// Expected values worked in single precision and cut toward zero to two decimals.
const std::vector<Caso>& Casos() {
  static const std::vector<Caso> casos = {
      // a = (30 − 100)/12 = −5.833… → −5.83 (toward zero); one sought quantity.
      {"variante 1", "1,100,30,12",
       "Calcular la aceleración que se necesita para que el batimovil que va en línea recta a 100m/s reduzca su "
       "velocidad a 30m/s en 12 segundos.",
       "Calculate the acceleration needed for the batmobile traveling in a straight line at 100m/s to reduce its "
       "speed to 30m/s in 12 seconds.",
       R"(v = 30m/s\\v₀ = 100m/s\\t = 12s\\a= ?\\)",
       Derivacion(R"(a &= \frac{v - v₀}{t}\\a &= \frac{30m/s-{100m/s}}{12s}\\a &= -5.83m/s²\\)"),
       R"(a &= -5.83m/s²\\)"},
      // The float 7.9 gives a = 7; v = 7·45 = 315; e = 45·(315/2) = 7087.5.
      {"variante 2", "2,45,7.9",
       "Un payaso en un monociclo comienza su trayecto en línea recta con una aceleración constante de 7m/s². "
       "Calcular la distancia y la velocidad que alcanza el payaso a los 45 segundos. ",
       "A clown on a unicycle begins its journey in a straight line with a constant acceleration of 7m/s². "
       "Calculate the distance and speed that the clown reaches at 45 seconds. ",
       R"(v₀ = 0m/s\\a = 7m/s²\\t = 45s\\v= ?\\e=?)",
       Derivacion(R"(v &= v₀+at\\v &= 0m/s + 7m/s²\cdot45s\\v &= 315m/s\\)",
                  R"(e &= \frac{v + v₀}{2}\cdot{t}\\e &= \frac{315m/s + 0m/s}{2}\cdot45s\\e &= 7087.5m\\)"),
       R"(v &= 315m/s\\e &= 7087.5m\\)"},
      // The train stops: a = −2500/150 = −16.66; e = 150·1250 = 187500.
      {"variante 3", "3,2500,150",
       "Calcular distancia recorrida y aceleración que aplica un tren en vía recta a una velocidad de 2500m/s si "
       "tarda 150 segundos en detenerse desde que acciona el freno.",
       "Calculate distance traveled and acceleration applied by a train on a straight track at a speed of 2500m/s "
       "if it takes 150 seconds to stop after applying the brake.",
       R"(v = 0m/s\\v₀ = 2500m/s\\t = 150s\\a= ?\\e=?)",
       Derivacion(R"(a &= \frac{v - v₀}{t}\\a &= \frac{0m/s-{2500m/s}}{150s}\\a &= -16.66m/s²\\)",
                  R"(e &= \frac{v + v₀}{2}\cdot{t}\\e &= \frac{0m/s + 2500m/s}{2}\cdot150s\\e &= 187500m\\)"),
       R"(a &= -16.66m/s²\\e &= 187500m\\)"},
      // v² = 2·20·200 = 8000, shown under the root with the speed's unit; v = 89.44;
      // t = 400/89.44 = 4.47.
      {"variante 4", "4,200,20",
       "Si una moto en reposo aplica una aceleración en linea recta de20m/s². A que velocidad ira cuando vaya por "
       "los200 metros y cuanto tiempo habra transcurrido?",
       "If a motorcycle at rest applies an acceleration in a straight line of20m/s². What speed will it go when it "
       "travels the200 meters and how much time will have elapsed?",
       R"(e = 200m\\v₀ = 0m/s\\a = 20m/s²\\v= ?\\t=?)",
       Derivacion(R"(v² &= v₀²+2ae\\v² &= (0m/s)²+2\cdot20m/s²\cdot200m\\v &= \sqrt[2]{8000m/s}\\v &= 89.44m/s\\)",
                  R"(t &= \frac{2e}{v+v₀}\\t &= \frac{2\cdot200m}{89.44m/s+0m/s}\\t &= 4.47s\\)"),
       R"(v &= 89.44m/s\\t &= 4.47s\\)"},
      // a = 250/30 = 8.33; e = 30·125 = 3750.
      {"variante 5", "5,250,30",
       "Al empezar una carrera cuyo recorrido es recto, una moto circula durante 30 segundos hasta alcanzar una "
       "velocidad de 250m/s. Calcular aceleración y distancia recorrida",
       "At the beginning of a race whose route is straight, a motorcycle circulates for 30 seconds until it "
       "reaches a speed of 250m/s. Calculate acceleration and distance traveled",
       R"(v = 250m/s\\v₀ = 0m/s\\t = 30s\\a= ?\\e=?)",
       Derivacion(R"(a &= \frac{v - v₀}{t}\\a &= \frac{250m/s-{0m/s}}{30s}\\a &= 8.33m/s²\\)",
                  R"(e &= \frac{v + v₀}{2}\cdot{t}\\e &= \frac{250m/s + 0m/s}{2}\cdot30s\\e &= 3750m\\)"),
       R"(a &= 8.33m/s²\\e &= 3750m\\)"},
      // v₀ = 100 − 3·7 = 79; one sought quantity, shown by its code "vi".
      {"variante 6", "6,100,7,3",
       "Calcular la velocidad inicial de Drelvan corriendo si a los 7 segundos con una aceleración de 3m/s² alcanza "
       "una velocidad de 100m/s",
       "Calculate the initial speed of Drelvan running if at 7 seconds with an acceleration of 3m/s² he reaches a "
       "speed of 100m/s",
       R"(v = 100m/s\\a = 3m/s²\\t = 7s\\vi= ?\\)",
       Derivacion(R"(v₀ &= v -{at}\\v₀ &= 100m/s -{3m/s²\cdot7s}\\v₀ &= 79m/s\\)"), R"(v₀ &= 79m/s\\)"},
      // 5 minutes are 0.08 h; a = 5/0.08 = 62.5. Then t becomes 0.32 h and the distance from
      // rest over the whole time is 62.5·0.32²/2 = 3.1999… → 3.19.
      {"variante 7", "7,5,5",
       "Una niña en triciclo comienza a pedalear hasta alcanzar los 5km/h en 5 minutos. Calcular la distancia total "
       "que recorre si continúa acelerando durante 15 minutos más. ",
       "A girl on a tricycle begins pedaling until she reaches 5 km/h in 5 minutes. Calculate the total distance she "
       "travels if she continues accelerating for 15 minutes more ",
       R"(v = 5km/h\\v₀ = 0km/h\\t = 0.08h\\a= ?\\e=?)",
       Derivacion(R"(a &= \frac{v - v₀}{t}\\a &= \frac{5km/h-{0km/h}}{0.08h}\\a &= 62.5km/h²\\)",
                  R"(e &= v₀t + \frac{at²}{2}\\e &= 0km/h\cdot0.32h+\frac{62.5km/h²\cdot(0.32h)²}{2}\\e &= 3.19km\\)"),
       R"(a &= 62.5km/h²\\e &= 3.19km\\)"},
  };
  return casos;
}

TEST(MRUATest, EveryVariantInBothLanguages) {
  testing::EsperarVariantes("MRUA", Casos());
}

// Title, sheet, legend and panel follow the language read at start (any value but 0 is
// Spanish), and come after the first problem's four texts.
TEST(MRUATest, StartTextsAndTheirOrder) {
  testing::CultureScope culture("en-US");
  const char* leyendaEn =
      R"(Magnitudes and Units:\\v₀ = Initial velocity (m/s)\\v = Final velocity (m/s)\\t = Time (s)\\a = Acceleration (m/s²)\\e = Space or Distance (m)\\)";
  const char* leyendaEs =
      R"(Magnitudes y Unidades:\\v₀ = Velocidad inicial (m/s)\\v = Velocidad final (m/s)\\t = Tiempo (s)\\a = Aceleracion (m/s²)\\e = Espacio o Distancia (m)\\)";
  const struct {
    int idioma;
    const char* titulo;
    const char* panel;
    const char* leyenda;
    std::string enunciado;
  } casos[] = {
      {0, "Accelerated Uniform Linear Motion", "ExplicationMRUA", leyendaEn, Casos()[5].en},
      {1, "Movimiento Rectilineo Uniforme Acelerado", "ExplicacionMRUA", leyendaEs, Casos()[5].es},
      {2, "Movimiento Rectilineo Uniforme Acelerado", "ExplicacionMRUA", leyendaEs, Casos()[5].es},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    testing::AppHarness h({.draws = Casos()[5].draws, .settings = {{"idioma", c.idioma}}});
    h.Open("MRUA");
    EXPECT_EQ(h.record.Last("enunciado"), c.enunciado);
    EXPECT_EQ(h.record.Last("titulo1"), c.titulo);
    EXPECT_EQ(h.record.Last("titulo2"), c.titulo);
    EXPECT_EQ(h.record.Last("tituloexp"), c.titulo);
    EXPECT_NE(h.Find(c.panel), nullptr);
    EXPECT_EQ(h.record.Last("unidades"), c.leyenda);
    // One full-width formula, then two rows of two.
    EXPECT_EQ(h.record.texts["formula"],
              (std::vector<std::string>{R"(e &= \frac{v + v₀}{2}\cdot{t})", R"(e &= v₀t + \frac{at²}{2})",
                                        R"(a &= \frac{v - v₀}{t})", "v² &= v₀²+2ae", "v &= v₀+at"}));
    std::vector<std::string> orden;
    for (const auto& [nombre, texto] : h.record.order)
      if (orden.empty() || orden.back() != nombre) orden.push_back(nombre);
    const std::vector<std::string> esperado = {"enunciado", "datos",  "pasopaso", "resultado", "formula",
                                               "unidades",  "titulo1", "titulo2", "tituloexp"};
    std::vector<std::string> vistos;
    for (const std::string& nombre : orden)
      if (std::find(esperado.begin(), esperado.end(), nombre) != esperado.end()) vistos.push_back(nombre);
    EXPECT_EQ(vistos, esperado);
  }
}

// One run through the variants in each direction, so that each problem follows one with
// other data, units and codes (variant 2 after variant 1 would find the distance unit
// unset, variant 6 after 7 the speeds in km/h); the first draw of each new problem repeats
// the variant just shown and is drawn again.
TEST(MRUATest, NewProblemsNeverRepeatTheVariantAndKeepNothingOfTheLastOne) {
  testing::EsperarRecorrido("MRUA", Casos());
}

// Each draw at both ends of its range is taken, and one step beyond an end is refused by
// the scripted source: ranges, kinds (integer or float) and order are the stated ones.
TEST(MRUATest, DrawRangesOfEveryVariant) {
  testing::EsperarRangos("MRUA", {
      {"1", {{"90", "149", "89", "150"}, {"10", "49", "9", "50"}, {"10", "19", "9", "20"}}},
      {"2", {{"40", "59", "39", "60"}, {"1.0", "15.0", "0.99", "15.01"}}},
      {"3", {{"2000", "4299", "1999", "4300"}, {"120", "239", "119", "240"}}},
      {"4", {{"120", "239", "119", "240"}, {"10", "29", "9", "30"}}},
      {"5", {{"100", "299", "99", "300"}, {"20", "99", "19", "100"}}},
      {"6", {{"80", "159", "79", "160"}, {"3", "14", "2", "15"}, {"2", "4", "1", "5"}}},
      {"7", {{"4", "11", "3", "12"}, {"2", "8", "1", "9"}}},
  });
  // The variant itself is one of 1 to 7.
  for (const char* variante : {"0", "8"}) {
    testing::AppHarness h({.draws = variante, .settings = {{"idioma", 1}}});
    EXPECT_THROW(h.Open("MRUA"), services::ReplayError) << variante;
  }
}

// The clown's acceleration is the whole part of a float from [1, 15]: 15 only when the draw
// is exactly 15.
TEST(MRUATest, ClownAccelerationIsTheWholePartOfTheFloatDraw) {
  testing::CultureScope culture("en-US");
  const struct {
    const char* draws;
    const char* datos;
  } casos[] = {
      {"2,40,1.0", R"(v₀ = 0m/s\\a = 1m/s²\\t = 40s\\v= ?\\e=?)"},
      {"2,40,14.99", R"(v₀ = 0m/s\\a = 14m/s²\\t = 40s\\v= ?\\e=?)"},
      {"2,40,15.0", R"(v₀ = 0m/s\\a = 15m/s²\\t = 40s\\v= ?\\e=?)"},
  };
  for (const auto& c : casos) {
    testing::AppHarness h({.draws = c.draws, .settings = {{"idioma", 1}}});
    h.Open("MRUA");
    EXPECT_EQ(h.record.Last("datos"), c.datos) << c.draws;
  }
}

// The statement keeps the drawn minutes and three times them; the data block and the
// derivation show the time in hours, cut twice to two decimals; the second pass takes four
// times that time, from rest under the acceleration of the first.
TEST(MRUATest, TricycleTimeInHoursAndFourTimesItInTheSecondPass) {
  testing::CultureScope culture("en-US");
  const struct {
    int minutos;
    const char* horas;
    const char* cuatroVeces;
  } casos[] = {{2, "0.03", "0.12"}, {3, "0.05", "0.2"},  {4, "0.06", "0.24"}, {5, "0.08", "0.32"},
               {6, "0.1", "0.4"},   {7, "0.11", "0.44"}, {8, "0.13", "0.52"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.minutos);
    testing::AppHarness h({.draws = "7,10," + std::to_string(c.minutos), .settings = {{"idioma", 0}}});
    h.Open("MRUA");
    const std::string m = std::to_string(c.minutos);
    EXPECT_NE(h.record.Last("enunciado").find(" km/h in " + m + " minutes."), std::string::npos);
    EXPECT_NE(h.record.Last("enunciado").find("for " + std::to_string(3 * c.minutos) + " minutes more "),
              std::string::npos);
    EXPECT_EQ(h.record.Last("datos"), std::string(R"(v = 10km/h\\v₀ = 0km/h\\t = )") + c.horas + R"(h\\a= ?\\e=?)");
    const std::string& paso = h.record.Last("pasopaso");
    EXPECT_NE(paso.find(std::string("}{") + c.horas + R"(h}\\)"), std::string::npos) << paso;
    EXPECT_NE(paso.find(std::string(R"(e &= 0km/h\cdot)") + c.cuatroVeces + "h+"), std::string::npos) << paso;
    EXPECT_NE(paso.find(std::string(R"(\cdot()") + c.cuatroVeces + "h)²}{2}"), std::string::npos) << paso;
    EXPECT_EQ(paso.find("min"), std::string::npos) << "no conversion line";
  }
}

// Digits that single-precision arithmetic in the written order decides. Each expected
// text differs when the same formula is worked in double precision.
TEST(MRUATest, SinglePrecisionDecidesTheDigits) {
  testing::CultureScope culture("en-US");
  const struct {
    const char* draws;
    const char* resultado;
  } casos[] = {
      // √9996 is 99.97999…; its float rounds up to 99.98 before the cut (double: 99.97).
      {"4,238,21", R"(v &= 99.98m/s\\t &= 4.76s\\)"},
      // 0.24² · (100 · 0.5) is 2.8800001 in float (double: 2.87999…, cut to 2.87).
      {"7,6,4", R"(a &= 100km/h²\\e &= 2.88km\\)"},
  };
  for (const auto& c : casos) {
    testing::AppHarness h({.draws = c.draws, .settings = {{"idioma", 1}}});
    h.Open("MRUA");
    EXPECT_EQ(h.record.Last("resultado"), c.resultado) << c.draws;
  }
}

TEST(MRUATest, CommaCultureShowsCommas) {
  testing::CultureScope culture("es-ES");
  testing::AppHarness h({.draws = "7,5,5", .settings = {{"idioma", 1}}});
  h.Open("MRUA");
  EXPECT_EQ(h.record.Last("enunciado"), Casos()[6].es);
  EXPECT_EQ(h.record.Last("datos"), R"(v = 5km/h\\v₀ = 0km/h\\t = 0,08h\\a= ?\\e=?)");
  EXPECT_EQ(h.record.Last("pasopaso"),
            Derivacion(R"(a &= \frac{v - v₀}{t}\\a &= \frac{5km/h-{0km/h}}{0,08h}\\a &= 62,5km/h²\\)",
                       R"(e &= v₀t + \frac{at²}{2}\\e &= 0km/h\cdot0,32h+\frac{62,5km/h²\cdot(0,32h)²}{2}\\e &= 3,19km\\)"));
  EXPECT_EQ(h.record.Last("resultado"), R"(a &= 62,5km/h²\\e &= 3,19km\\)");
}

}  // namespace
}  // namespace velmora
