// Uniform circular motion: every variant's texts in both languages from scripted draws,
// the start texts, new problems (no repeat, nothing left over), the time and turn
// conversions by value and unit, the draw ranges, the display symbols and a comma culture.

#include "exercises/circular/mcu.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/services/random.h"
#include "tests/support/app_harness.h"
#include "tests/support/variantes.h"

namespace velmora {
namespace {

// A derivation of three single-code passes: each block closed by the separator without a
// blank before "\\", then the last, empty block closed.
std::string Derivacion(const std::string& paso1, const std::string& paso2 = "", const std::string& paso3 = "") {
  const std::string separador = R"(\end{align}\\ \begin{align})";
  return R"(\begin{align})" + paso1 + separador + paso2 + separador + paso3 + separador + R"(\end{align})";
}

// The variants of this exercise, walked by the shared helper.
using Caso = testing::Variante;

// Expected values worked by hand in single precision, each cut toward zero to two
// decimals: later passes take the values earlier passes cut.
const std::vector<Caso>& Casos() {
  static const std::vector<Caso> casos = {
      // R 7, 2 turns = 4π = 12.56 rad, v 3: ω = 3/7 = 0.42; t = 12.56/0.42 = 29.90; L = 12.56·7 = 87.92.
      {"variante 1", "1,7,2,3",
       "Flash se desplaza con una trayectoria circular a una velocidad de 3m/s.¿Cuánto tardará en dar 2 vueltas "
       "alrededor de una circunferencia de 14 metros de diámetro y cual seria su velocidad angular y su longitud de "
       "arco?",
       "Flash moves in a circular path at a speed of 3m/s.How long will it take to make 2 revolutions around a "
       "circle of 14 meters in diameter and what would be its angular velocity and arc length?",
       R"(R = 7m\\θ = 12.56rad\\v = 3m/s\\ω= ?\\t=?\\L=?)",
       Derivacion(R"(ω&=\frac{v}{R}\\ω&=\frac{3m/s}{7m}\\ω&=0.42rad/s\\)",
                  R"(t&=\frac{θ}{ω}\\t&=\frac{12.56rad}{0.42rad/s}\\t&=29.9s\\)",
                  R"(L&=θR\\L&=12.56rad\cpoint7m\\L&=87.92m\\)"),
       R"(ω&=0.42rad/s\\t&=29.9s\\L&=87.92m\\)"},
      // R 100, 5 turns = 10π = 31.41 rad, 2 min = 120 s: ω = 0.26; T = 2π/0.26 = 24.16; f = 1/24.16 uncut.
      {"variante 2", "2,100,5,2",
       "Un móvil da 5 vueltas sobre una circunferencia de 200 metros de diámetro a velocidad constante y tarda 2 "
       "minutos en hacerlo. Calcula Velocidad Angular, Periodo y Frecuencia.",
       "Sonic rotates 5 around a circle of 200 meters in diameter at a constant speed and takes 2 minutes to do so. "
       "Calculate Angular Velocity, Period and Frequency.",
       R"(R = 100m\\θ = 31.41rad\\t = 120s\\ω= ?\\T=?\\f=?)",
       Derivacion(R"(ω&=\frac{θ}{t}\\ω&=\frac{31.41rad}{120s}\\ω&=0.26rad/s\\)",
                  R"(T&=\frac{2π}{ω}\\T&=\frac{2π}{0.26rad/s}\\T&=24.16s\\)",
                  R"(f&=\frac{1}{T}\\f&=\frac{1}{24.16s}\\f&=0.04139073Hz\\)"),
       R"(ω&=0.26rad/s\\T&=24.16s\\f&=0.04139073Hz\\)"},
      // 2 turns = 4π rad = 12.56 rad.
      {"variante 3", "3,2", "Transformar 2 vueltas a radianes", "Transform 2revolutions to radians",
       R"(Vueltas = 2\\)", Derivacion(R"(2vuelta\cdot\frac{2πrad}{1vuelta}&=12.56rad)"), R"(12.56rad\\)"},
      // 2 RPM = 4π/60 rad/s = 0.2 rad/s.
      {"variante 4", "4,2", "Transformar 2 RPM a rad/s", "Transform 2RPM to rad/s", R"(RPM = 2\\)",
       Derivacion(R"(\frac{2vuelta}{1min}\cdot\frac{2πrad}{1vuelta}\cdot\frac{1min}{60s}&=0.2rad/s)"),
       R"(0.2rad/s\\)"},
      // R 49, v 2, t 19: L = 38; θ = 38/49 = 0.77; a_c = 4/49 = 0.08.
      {"variante 5", "5,49,2,19",
       "Un Charizard salvaje se desplaza a velocidad constante de 2 m/s sobre una circunferencia de 98 metros de "
       "diámetro.¿Qué distancia y que ángulo habrá recorrido a los 19 segundos de comenzado el movimiento? Calcula "
       "la aceleracion centripeta. ",
       "A wild Charizard moves at a constant speed of 2 m/s on a circle of 98 meters in diameter.What distance and "
       "what angle will it have traveled at 19 seconds after the movement began? Calculate the centripetal "
       "acceleration. ",
       R"(R = 49m\\v = 2m/s\\t = 19s\\L= ?\\θ=?\\a_c=?)",
       Derivacion(R"(L&=vt\\L&=2m/s\cdot19s\\L&=38m\\)", R"(θ&=\frac{L}{R}\\θ&=\frac{38m}{49m}\\θ&=0.77rad\\)",
                  R"(a_c&=\frac{v²}{R}\\a_c&=\frac{(2m/s)²}{49m}\\a_c&=0.08m/s²\\)"),
       R"(L&=38m\\θ&=0.77rad\\a_c&=0.08m/s²\\)"},
      // v 5, f 2: T = 0.5; R = 2.5/2π = 0.39 (from the cut T); a_c = 25/0.39 = 64.1 (from the cut R).
      {"variante 6", "6,5,2",
       "Una polea gira con una frecuencia de 2 a una velocidad de 5m/s. ¿Cuál es el radio de la polea y su "
       "aceleracion centripeta?",
       "A pulley rotates with a frequency of 2 at a speed of 5m/s. What is the radius of the pulley and its "
       "centripetal acceleration?",
       R"(v = 5m/s\\f = 2Hz\\T= ?\\R=?\\a_c=?)",
       Derivacion(R"(T&=\frac{1}{f}\\T&=\frac{1}{2Hz}\\T&=0.5s\\)",
                  R"(R&=\frac{vT}{2π}\\R&=\frac{5m/s\cdot0.5s}{2π}\\R&=0.39m\\)",
                  R"(a_c&=\frac{v²}{R}\\a_c&=\frac{(5m/s)²}{0.39m}\\a_c&=64.1m/s²\\)"),
       R"(T&=0.5s\\R&=0.39m\\a_c&=64.1m/s²\\)"},
      // R 5000, a_c 0.5: v = √2500 = 50; T = 2π·5000/50 = 628.31; f = 1/628.31 uncut.
      {"variante 7", "7,5000,0.5",
       "Un mini planeta gira con un radio de 5000 metros y una aceleracion centripeta de 0.5m/s². ¿Cual es la "
       "frecuencia del planeta?",
       "A mini planet rotates with a radius of 5000 meters and a centripetal acceleration of 0.5m/s². What is the "
       "frequency of the planet?",
       R"(R = 5000m\\a_c = 0.5m/s²\\v= ?\\T=?\\f=?)",
       Derivacion(R"(v&=\sqrt[2]{a_c\cdot{R}}\\v&=\sqrt[2]{0.5\cdot5000}\\v&=50m/s\\)",
                  R"(T&=\frac{2πR}{v}\\T&=\frac{2π\cdot5000m}{50m/s}\\T&=628.31s\\)",
                  R"(f&=\frac{1}{T}\\f&=\frac{1}{628.31s}\\f&=0.001591571Hz\\)"),
       R"(v&=50m/s\\T&=628.31s\\f&=0.001591571Hz\\)"},
  };
  return casos;
}

TEST(MCUTest, EveryVariantInBothLanguages) {
  testing::EsperarVariantes("MCU", Casos());
}

TEST(MCUTest, StartTextsFollowTheLanguage) {
  testing::CultureScope culture("en-US");
  const struct {
    int idioma;
    const char* titulo;
    const char* panel;
    const char* leyenda;
  } casos[] = {
      {0, "Uniform circular motion", "ExplicationMCU",
       R"(Magnitudes and Units:\\v₀ = Initial tangential or linear velocity (m/s)\\v = Final tangential or linear speed (m/s)\\L = Arc Length (m)\\ω₀ = Initial Angular Velocity (rad/s)\\ω = Final Angular Velocity (rad/s)\\θ = Angular Displacement (rad)\\R = Radius (m)\\t = Time (s)\\f = Frequency (Hz)\\T = Period (s)\\a_c = Centripetal Acceleration)"},
      {1, "Movimiento Circular Uniforme", "ExplicacionMCU",
       R"(Magnitudes y Unidades:\\v₀ = Velocidad tangencial o lineal inicial (m/s)\\v = Velocidad tangencial o lineal final (m/s)\\L = Longitud de Arco (m)\\ω₀ = Velocidad Angular inicial (rad/s)\\ω = Velocidad Angular final (rad/s)\\θ = Desplazamiento Angular (rad)\\R = Radio (m)\\t = Tiempo (s)\\f = Frecuencia (Hz)\\T = Periodo (s)\\a_c = Aceleracion Centripeta)"},
      {2, "Movimiento Circular Uniforme", "ExplicacionMCU", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    testing::AppHarness h({.draws = "4,2", .settings = {{"idioma", c.idioma}}});
    h.Open("MCU");
    EXPECT_EQ(h.record.Last("titulo1"), c.titulo);
    EXPECT_EQ(h.record.Last("tituloexp"), c.titulo);
    EXPECT_NE(h.Find(c.panel), nullptr);
    EXPECT_EQ(h.record.Last("unidades"), c.leyenda ? c.leyenda : casos[1].leyenda);
    EXPECT_EQ(h.record.Last("enunciado"), c.idioma == 0 ? "Transform 2RPM to rad/s" : "Transformar 2 RPM a rad/s");
    // The sheet: five rows of two cells and the full-width v = 2πR/T before the fifth.
    EXPECT_EQ(h.record.texts["formula"],
              (std::vector<std::string>{"L&=vt", "θ&=ωt", "L&=θR", "v&=ωR", R"(ac&=\frac{v²}{R})", "ac&=ω²R",
                                        R"(f&=\frac{ω}{2π})", R"(T&=\frac{2π}{ω})", R"(v&=\frac{2πR}{T})",
                                        R"(f&=\frac{1}{T})", R"(T&=\frac{1}{f})"}));
  }
}

// One run through the variants in each direction, so that each problem follows one with
// other data, units and codes (variant 2 after variant 1 would find a speed left over);
// the first draw of each new problem repeats the variant just shown and is drawn again.
TEST(MCUTest, NewProblemsNeverRepeatTheVariantAndKeepNothingOfTheLastOne) {
  testing::EsperarRecorrido("MCU", Casos());
}

// The time has its own symbol t in every line (T is the period), and turns convert to
// radians without a "per minute".
TEST(MCUTest, TimeAndTurnsByValueAndUnit) {
  testing::CultureScope culture("en-US");
  {
    // R 20, 4 turns = 8π = 25.13 rad, v 40: ω = 2; t = 25.13/2 = 12.56 s; L = 25.13·20 = 502.59 m
    // (25.13 is just under itself in single precision, and the cut takes the last digit).
    testing::AppHarness h({.draws = "1,20,4,40", .settings = {{"idioma", 1}}});
    h.Open("MCU");
    EXPECT_EQ(h.record.Last("resultado"), R"(ω&=2rad/s\\t&=12.56s\\L&=502.59m\\)");
    EXPECT_NE(h.record.Last("pasopaso").find(R"(t&=\frac{θ}{ω}\\t&=\frac{25.13rad}{2rad/s}\\t&=12.56s\\)"),
              std::string::npos);
    EXPECT_EQ(h.record.Last("pasopaso").find("T&="), std::string::npos);
  }
  {
    // 245 turns = 490π rad = 1539.38 rad.
    testing::AppHarness h({.draws = "3,245", .settings = {{"idioma", 0}}});
    h.Open("MCU");
    EXPECT_EQ(h.record.Last("enunciado"), "Transform 245revolutions to radians");
    EXPECT_EQ(h.record.Last("datos"), R"(Vueltas = 245\\)");
    EXPECT_EQ(h.record.Last("pasopaso"), Derivacion(R"(245vuelta\cdot\frac{2πrad}{1vuelta}&=1539.38rad)"));
    EXPECT_EQ(h.record.Last("resultado"), R"(1539.38rad\\)");
  }
}

// Each draw at both ends of its range is taken, and one step beyond an end is refused by
// the scripted source: ranges, kinds (integer or float) and order are the stated ones.
TEST(MCUTest, DrawRangesOfEveryVariant) {
  testing::EsperarRangos("MCU", {
      {"1", {{"2", "22", "1", "23"}, {"2", "4", "1", "5"}, {"2", "42", "1", "43"}}},
      {"2", {{"100", "199", "99", "200"}, {"5", "19", "4", "20"}, {"2", "5", "1", "6"}}},
      {"3", {{"2", "499", "1", "500"}}},
      {"4", {{"2", "998", "1", "999"}}},
      {"5", {{"25", "49", "24", "50"}, {"1", "3", "0", "4"}, {"10", "19", "9", "20"}}},
      {"6", {{"5", "54", "4", "55"}, {"2", "11", "1", "12"}}},
      {"7", {{"5000", "6999", "4999", "7000"}, {"0.2", "2.0", "0.19", "2.01"}}},
  });
}

TEST(MCUTest, DisplaySymbolsAreCaseSensitive) {
  testing::AppHarness h({.draws = "4,2", .settings = {{"idioma", 1}}});
  h.Open("MCU");
  MCU* mcu = h.FindComponent<MCU>("MCU");
  ASSERT_NE(mcu, nullptr);
  const struct {
    MaybeText codigo;
    const char* simbolo;
  } casos[] = {{"r", "R"},   {"e", "θ"},   {"l", "L"},      {"v", "v"}, {"w", "ω"}, {"t", "t"}, {"T", "T"},
               {"f", "f"},   {"ac", "a_c"}, {"cambio", ""}, {"F", ""},  {"AC", ""}, {"x", ""}, {std::nullopt, ""}};
  for (const auto& c : casos) EXPECT_EQ(mcu->EscribirIncognita(c.codigo), c.simbolo) << Shown(c.codigo);
}

TEST(MCUTest, CommaCultureShowsCommas) {
  testing::CultureScope culture("es-ES");
  testing::AppHarness h({.draws = "7,5000,0.5", .settings = {{"idioma", 1}}});
  h.Open("MCU");
  EXPECT_EQ(h.record.Last("enunciado"),
            "Un mini planeta gira con un radio de 5000 metros y una aceleracion centripeta de 0,5m/s². ¿Cual es la "
            "frecuencia del planeta?");
  EXPECT_EQ(h.record.Last("datos"), R"(R = 5000m\\a_c = 0,5m/s²\\v= ?\\T=?\\f=?)");
  EXPECT_EQ(h.record.Last("resultado"), R"(v&=50m/s\\T&=628,31s\\f&=0,001591571Hz\\)");
}

}  // namespace
}  // namespace velmora
