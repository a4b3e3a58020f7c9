// Momentum and impulse: every variant's texts in both languages from scripted draws, the
// start texts and the language flag, the result sent before the derivation, new problems,
// the draw ranges, the grenade's perpendicular fragments and the bullet's fragments by
// value, the display symbols, a comma culture, and the solvers no variant calls.

#include "exercises/energy/cantidad_movimiento.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "exercises/energy/cantidad_movimiento_texts.h"
#include "platform/services/random.h"
#include "platform/text/strings.h"
#include "tests/support/app_harness.h"
#include "tests/support/variantes.h"

namespace velmora {
namespace {

namespace cm = cantidad_movimiento;

constexpr const char* kAbre = R"(\begin{align})";
constexpr const char* kCierra = R"(\end{align})";
constexpr const char* kSeparador = R"(\end{align} \\ \begin{align})";
constexpr const char* kCerradoEs = R"(\end{align} En un sistema cerrado:\\ \begin{align})";
constexpr const char* kCerradoEn = R"(\end{align} In a closed system:\\ \begin{align})";
constexpr const char* kDosCuerpos =
    R"(\p_o&=\p_f\\p_{o1} + p_{o2}&=p_{f1} + p_{f2}\\m_{1}v_{o1} + m_{2}v_{o2}&=m_{1}v_{f1} + m_{2}v_{f2}\\)";

// A derivation of solver passes: each pass closed by the separator, then the last, empty
// block closed.
std::string Pasos(const std::vector<std::string>& pasos) {
  std::string s = kAbre;
  for (const std::string& paso : pasos) s += paso + kSeparador;
  return s + kCierra;
}

// A variant whose derivation opens with the closed-system heading ("@"), which is the
// only text of it that follows the language.
testing::Variante Cerrado(testing::Variante v) {
  v.pasopasoEn = text::ReplaceAll(v.pasopaso, "@", kCerradoEn);
  v.pasopaso = text::ReplaceAll(v.pasopaso, "@", kCerradoEs);
  return v;
}

// Expected values worked in single precision, results cut toward zero to two decimals.
const std::vector<testing::Variante>& Casos() {
  static const std::vector<testing::Variante> casos = {
      {"variante 1", "1,7321,45",
       "Un camion monstruo de 7321Kg conduce a una velocidad de 45 m/s. Determinar la cantidad de movimiento",
       "A monster truck of 7321Kg is driving at a speed of 45 m/s. Determine the momentum",
       R"(m = 7321Kg\\v = 45m/s\\P=?\\)", Pasos({R"(p&=m\cdot{v}\\p&=7321\cdot{45}\\p&=329445Kg m/s\\)"}),
       R"(p&=329445Kg m/s\\)"},
      // 275 g kept as 0.275 kg; t 0.0789 is cut to 0.07; the rebound is negative.
      {"variante 2", "2,275,33,41,0.0789",
       "Una pelota de tenis de 275g de masa lleva una rapidez de 33m/s. Al ser golpeada por una raqueta, se mueve en "
       "sentido contrario con una rapidez de 41 m/s. Calcula el impulso y la fuerza media si el el golpe dura 0.07 "
       "segundos",
       "A tennis ball of mass 275g has a speed of 33m/s. When hit by a racket, it moves in the opposite direction "
       "with a speed of 41 m/ s. Calculate the impulse and the average force if the blow lasts 0.07 seconds",
       R"(v_o = 33m/s\\m = 0.275Kg\\t = 0.07s\\v_f = -41m/s\\I=?\\F=?\\)",
       Pasos({R"(I&=\triangle{p}\\I&=p_f - p_o\\I&=mv_f - mv_o\\I&=0.275\cdot{-41} - 0.275\cdot{33}\\I&=-20.35Ns\\)",
              R"(I&=F\cdot{\triangle{t}}\\F&=\frac{I}{\triangle{t}}\\F&=\frac{-20.35}{(0.07)}\\F&=-290.71N\\)"}),
       R"(I&=-20.35Ns\\F&=-290.71N\\)"},
      // The rebound is a speed in the statement and a negative velocity after it; the
      // quotient adds its product as a positive number.
      Cerrado({"variante 3", "3,0.35,2,20,30",
               "Una pelota de 0.35 kg se mueve en un suelo sin friccion con una velocidad de 20 m/s, la pelota golpea "
               "una bola de boliche de 2 Kg que esta en reposo. Después del choque la pelota retrocede a 30m/s. "
               "Calcular la velocidad de la bola de boliche",
               "A ball of 0.35 kg is moving on a frictionless ground with a speed of 20 m/s, the ball hits a bowling "
               "ball of 2 Kg that is at rest. After After the collision the ball moves back at 30m/s. Calculate the "
               "speed of the bowling ball",
               R"(m_1 = 0.35Kg\\m_2 = 2Kg\\v_{o1} = 20m/s\\v_{f1} = -30m/s\\v_{f2}=?\\)",
               std::string(kAbre) + "@" + kDosCuerpos +
                   R"(0.35\cdot20 + 2\cdot0&=0.35\cdot-30 + 2\cdot v_{f2} \\7 + 0&=-10.5 + 2v_{f2}\\)"
                   R"(\frac{7 + 0 + 10.5}{2}&=v_{f2}\\v_{f2}&=8.75m/s\\)" +
                   kSeparador + kCierra,
               R"(v_{f2}&=8.75m/s\\)"}),
      // Both bodies start at rest: the recoil comes out negative. 70 g kept as 0.07 kg.
      Cerrado({"variante 4", "4,5.5,0.07,600",
               "Una escopeta de masa 5.5kg lanza un proyectil de masa 70g con una velocidad de 600 m/s. ¿cuál será "
               "la velocidad de retroceso de la escopeta?",
               "A shotgun of mass 5.5kg launches a projectile of mass 70g with a speed of 600 m/s. What will be the "
               "recoil speed of the shotgun?",
               R"(m_1 = 5.5Kg\\m_2 = 0.07Kg\\v_{f2} = 600m/s\\v_{f1}=?\\)",
               std::string(kAbre) + "@" + kDosCuerpos +
                   R"(5.5\cdot0 + 0.07\cdot0&=5.5\cdot{v_{f1}} + 0.07\cdot600\\0 + 0&=5.5\cdot{v_{f1}} + 42\\)"
                   R"(\frac{0 + 0 - 42}{5.5}&=v_{f1}\\v_{f1}&=-7.63m/s\\)" +
                   kSeparador + kCierra,
               R"(v_{f1}&=-7.63m/s\\)"}),
      // East and north are perpendicular: the third fragment's speed is √(60² + 80²); the
      // derivation ends with the result line, no empty block.
      Cerrado({"variante 5", "5,60,80",
               "Una granada en reposo, explota en tres fragmentos iguales. Uno sale hacia el este a 60 m/s, otro "
               "hacia el norte a 80m/s. ¿Cuál es la velocidad del tercero?",
               "A grenade at rest explodes into three equal fragments. One exits towards the east at 60 m/s, another "
               "towards the north at 80m/s. What is the speed of the third?",
               R"(v_o = 0m/s\\v_{f1} = 60m/s\\v_{f2} = 80m/s\\v_{f3}=?\\)",
               std::string(kAbre) + "@" +
                   R"(\p_o&=\p_f\\{p_{o1} + p_{o2} + p_{o3}}&={p_{f1} + p_{f2} + p_{f3}}\\)"
                   R"(mv_{o} + mv_{o} + mv_{o}&=mv_{f1} + mv_{f2} + mv_{f3}\\3mv_{o}&=mv_{f1} + mv_{f2} + mv_{f3}\\)"
                   R"(3mv_{o}&=m\cdot{(v_{f1} + v_{f2} + v_{f3})}\\\frac{3mv_{o}}{m}&=v_{f1} + v_{f2} + v_{f3}\\)"
                   R"(3v_{o}&=v_{f1} + v_{f2} + v_{f3}\\)"
                   R"(0&=60 + v_{f3x}\\0&=80 + v_{f3y}\\v_{f3x}&=-60\\v_{f3y}&=-80\\)"
                   R"(v_{f3}&=\sqrt[2]{(v_{f3x})² + (v_{f3y})²}\\v_{f3}&=\sqrt[2]{(-60)² + (-80)²}\\)"
                   R"(v_{f3}&=100m/s\\)" +
                   kCierra,
               R"(v_{f3}&=100m/s\\)"}),
      // The solved mass is not listed among the data.
      {"variante 6", "6,23,1000",
       "La cantidad de movimiento lineal de una hiena al correr es de 1000 kg m/s, si la hiena corre a 23m/s, cual "
       "es su masa?",
       "The linear momentum of a hyena when running is 1000 kg m/s. If the hyena runs at 23m/s, what is its mass?",
       R"(p = 1000Kg m/s\\v = 23m/s\\m=?\\)", Pasos({R"(p&=m\cdot{v}\\m&=\frac{p}{v}\\m&=\frac{1000}{23}\\m&=43.47Kg\\)"}),
       R"(m&=43.47Kg\\)"},
      // Only F is sought, yet the impulse solved first is a result line too.
      {"variante 7", "7,57,23,7",
       "Alguien empuja un escritorio de 57 kg desde el reposo y llega hasta llegar a 23 m/s con una fuerza "
       "constante. Si la persona empujo por 7s, cuanta fuerza ejercio en la caja?",
       "Someone pushes a desk of 57 kg from rest and goes until it reaches 23 m/s with a constant force. If the "
       "person pushed for 7s, how much force did he exert on the table?",
       R"(m = 57Kg\\t = 7s\\v_f = 23m/s\\F=?\\)",
       Pasos({R"(I&=\triangle{p}\\I&=p_f - p_o\\I&=mv_f - mv_o\\I&=57\cdot{23} - 57\cdot{0}\\I&=1311Ns\\)",
              R"(I&=F\cdot{\triangle{t}}\\F&=\frac{I}{\triangle{t}}\\F&=\frac{1311}{(7)}\\F&=187.28N\\)"}),
       R"(I&=1311Ns\\F&=187.28N\\)"},
      // 2 ms and 250 g in the statements, seconds and kilograms after them; the hand's
      // distance is drawn for each language. In single precision −15 / 0.002 falls just
      // short of −7500, and the cut shows it.
      {"variante 8", "8,60,2,250,5,7",
       "Un anciano atrapa una pelota que viaja a 60m/s con su mano, si el viejo retrocede su mano 5 cm y le toma 2ms "
       "en parar la pelota(250g), cual seria el cambio en la cantidad de movimiento de la pelota? Y que fuerza "
       "ejerce la pelota al anciano?",
       "An old man catches a ball traveling at 60m/s with his hand, if the old man moves his hand back 7 cm and "
       "takes it 2more in stop the ball(250g), what would be the change in the momentum of the ball? And what "
       "force does the ball exert on the old man?",
       R"(v_o = 60m/s\\v_f = 0m/s\\m = 0.25Kg\\t = 0.002s\\\triangle{p}=?\\F=?\\)",
       Pasos({R"(\triangle{p}&={p_f - p_o}\\\triangle{p}&={mv_f - mv_o}\\\triangle{p}&=0.25\cdot{0} - 0.25\cdot{60}\\)"
              R"(\triangle{p}&=-15Ns\\)",
              R"(I&=F\cdot{\triangle{t}}\\F&=\frac{I}{\triangle{t}}\\F&=\frac{-15}{(0.002)}\\F&=-7499.99N\\)"}),
       R"(\triangle{p}&=-15Ns\\F&=-7499.99N\\)"},
      // The solved final velocity is not listed among the data.
      {"variante 9", "9,2345,6",
       "Que rapidez tiene un cacahuate magico que pesa 6 kg al recibir un impulso de 2345 N s?",
       "How fast is a magic peanut weighing 6 kg when it receives an impulse of 2345 N s?",
       R"(I = 2345Ns\\m = 6Kg\\v_f=?\\)",
       Pasos({R"(I&=\triangle{p}\\I&=p_f - p_o\\I&=m(v_f - v_o)\\v_f&=\frac{I}{m} + v_o\\v_f&=\frac{2345}{6}+0\\)"
              R"(v_f&=390.83m/s\\)"}),
       R"(v_f&=390.83m/s\\)"},
      // 12 g kept as 0.012 kg; the zombie runs the other way.
      Cerrado({"variante 10", "10,512,31,287,12,73",
               "Una bala de 12 g que se mueve a 512 m/s atraviesa a un zombie de 73 kg que corre hacia ti a 31 m/s, "
               "si la bala sale del zombie a 287 m/s, que rapidez tiene el zombie justo cuando sale la bala?",
               "A bullet of 12 g moving at 512 m/s passes through a zombie of 73 kg running towards you at 31 m/s, if "
               "the bullet leaves the zombie at 287 m/s, what is the speed of the zombie just when the bullet leaves?",
               R"(m_1 = 0.012Kg\\v_{o1} = 512m/s\\v_{f1} = 287m/s\\m_2 = 73Kg\\v_{o2} = -31m/s\\v_{f2}=?\\)",
               std::string(kAbre) + "@" + kDosCuerpos +
                   R"(0.012\cdot512 + 73\cdot-31&=0.012\cdot287 + 73\cdot v_{f2} \\6.144 + -2263&=3.444 + 73v_{f2}\\)"
                   R"(\frac{6.144 + -2263 - 3.444}{73}&=v_{f2}\\v_{f2}&=-30.96m/s\\)" +
                   kSeparador + kCierra,
               R"(v_{f2}&=-30.96m/s\\)"}),
      // 7 g splits into 1.4 g, 3.5 g and the remaining 2.1 g; the speed is the remainder
      // −19.14 (cut) over 0.0021 kg, uncut.
      Cerrado({"variante 11", "11,517,321,7,7,3,456,321",
               "Una bala de 7 g que se mueve en el eje X a 517 m/s y atraviesa un ladrillo de 3 kg, la bala se parte "
               "en 3, uno de 1.4g a 456 m/s, otro de 3.5g a 321 m/s y otro de 2.1g, si el ladrillo se mueve a 7 m/s, "
               "calcula la velocidad del tercer trozo?",
               "A bullet of 7 g moving in the X axis at 517 m/s and collides with a brick of 3 kg. The bullet splits "
               "into 3, one of 1.4g at 456 m/s, another of 3.5g at 321 m/s and another 2.1g, if the brick goes at 7, "
               "calculate the speed of the third piece ? ",
               R"(v_{o1} = 517m/s; v_{f1} = 321m/s; m_1 = 0.007Kg\\v_{o2} = 0m/s; v_{f2} = 7m/s; m_2 = 3Kg\\)"
               R"(v_{f3} = 456m/s; m_3 = 0.0014Kg\\v_{f4} = 321m/s; m_4 = 0.0035Kg\\m_5 = 0.0021Kg\\v_{f5}=?\\)",
               std::string(kAbre) + "@" +
                   R"(\p_o&=\p_f\\p_{o1} + p_{o2} + p_{o3} + p_{o4} + p_{o5}&=p_{f1} + p_{f2} + p_{f3} + p_{f4} + p_{f5}\\)"
                   R"(mv_{o1}&=m_{2}v_{f2} + m_{3}v_{f3} + m_{4}v_{f4} + m_{5}v_{f5}\\)"
                   R"(0.007\cdot517&=3\cdot7+0.0014\cdot456+0.0035\cdot321+0.0021\cdot{v_{f5}}\\)"
                   R"(3.619&=21+0.6384+1.1235+0.0021\cdot{v_{f5}}\\3.619&=22.7619+0.0021\cdot{v_{f5}}\\)"
                   R"(-19.14&=0.0021\cdot{v_{f5}}\\\frac{-19.14}{0.0021}&=v_{f5}\\v_{f5}&=-9114.286m/s\\)" +
                   kCierra,
               R"(v_{f5}&=-9114.286m/s\\)"}),
  };
  return casos;
}

TEST(CantidadMovimientoTest, EveryVariantInBothLanguages) {
  testing::EsperarVariantes("CantidadMovimiento", Casos());
}

// Any language value but 0 is Spanish: title, panel, legend, statement and the heading
// of a conservation derivation. The sheet is the same in every language.
TEST(CantidadMovimientoTest, StartTextsFollowTheLanguage) {
  testing::CultureScope culture("en-US");
  const std::string leyendaEs =
      R"(Magnitudes y Unidades:\\I &= Impulso\\p &= Cantidad de movimiento\\t &= Tiempo\\v &= Velocidad\\\triangle &= Variacion\\)";
  const std::string leyendaEn =
      R"(Magnitudes and Units:\\I &= Impulse\\p &= Momentum\\t &= Time\\v &= Velocity\\\triangle &= Variacion\\)";
  const testing::Variante& bola = Casos()[2];
  const struct {
    int idioma;
    bool ingles;
  } casos[] = {{0, true}, {1, false}, {2, false}, {-1, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    testing::AppHarness h({.draws = bola.draws, .settings = {{"idioma", c.idioma}}});
    h.Open("CantidadMovimiento");
    const char* titulo = c.ingles ? "Momentum" : "Cantidad de Movimiento o Momento Lineal";
    EXPECT_EQ(h.record.Last("titulo1"), titulo);
    EXPECT_EQ(h.record.Last("tituloexp"), titulo);
    EXPECT_NE(h.Find(c.ingles ? "ExplicationCantidadMovimiento" : "ExplicacionCantidadMovimiento"), nullptr);
    EXPECT_EQ(h.record.Last("unidades"), c.ingles ? leyendaEn : leyendaEs);
    EXPECT_EQ(h.record.Last("enunciado"), c.ingles ? bola.en : bola.es);
    EXPECT_EQ(h.record.Last("pasopaso"), c.ingles ? bola.pasopasoEn : bola.pasopaso);
    EXPECT_EQ(h.record.texts["formula"],
              (std::vector<std::string>{R"(I&=F\cdot{\triangle{t}})", R"(I&=\triangle{p})", R"(p&=m\cdot{v})"}));
  }
}

// Statement, data block, then the result before the derivation; after them the texts
// sent once.
TEST(CantidadMovimientoTest, SendsTheResultBeforeTheDerivation) {
  testing::AppHarness h({.draws = "7,57,23,7", .settings = {{"idioma", 1}}});
  h.Open("CantidadMovimiento");
  std::vector<std::string> orden;
  for (const auto& [nombre, texto] : h.record.order)
    if (nombre == "enunciado" || nombre == "datos" || nombre == "resultado" || nombre == "pasopaso" ||
        nombre == "unidades" || nombre == "titulo1")
      orden.push_back(nombre);
  EXPECT_EQ(orden,
            (std::vector<std::string>{"enunciado", "datos", "resultado", "pasopaso", "unidades", "titulo1"}));
}

TEST(CantidadMovimientoTest, NewProblemsNeverRepeatTheVariantAndKeepNothingOfTheLastOne) {
  testing::EsperarRecorrido("CantidadMovimiento", Casos());
}

// Each draw at both ends of its range is taken, and one step beyond an end is refused:
// ranges, kinds (integer or float) and order are the stated ones. Variant 2's time is
// drawn between 0.09 and 0.01.
TEST(CantidadMovimientoTest, DrawRangesOfEveryVariant) {
  testing::EsperarRangos("CantidadMovimiento", {
      {"1", {{"5000", "8999", "4999", "9000"}, {"30", "69", "29", "70"}}},
      {"2", {{"250", "499", "249", "500"}, {"20", "49", "19", "50"}, {"30", "59", "29", "60"},
             {"0.01", "0.09", "0.009", "0.091"}}},
      {"3", {{"0.1", "0.5", "0.09", "0.51"}, {"1", "4", "0", "5"}, {"20", "49", "19", "50"}, {"30", "59", "29", "60"}}},
      {"4", {{"4.0", "8.0", "3.99", "8.01"}, {"0.01", "0.2", "0.009", "0.21"}, {"600", "899", "599", "900"}}},
      {"5", {{"60", "99", "59", "100"}, {"70", "89", "69", "90"}}},
      {"6", {{"10", "29", "9", "30"}, {"600", "1899", "599", "1900"}}},
      {"7", {{"40", "89", "39", "90"}, {"15", "39", "14", "40"}, {"4", "9", "3", "10"}}},
      {"8", {{"60", "99", "59", "100"}, {"1", "8", "0", "9"}, {"200", "499", "199", "500"}, {"1", "19", "0", "20"},
             {"1", "19", "0", "20"}}},
      {"9", {{"2000", "2999", "1999", "3000"}, {"1", "8", "0", "9"}}},
      {"10", {{"400", "599", "399", "600"}, {"20", "39", "19", "40"}, {"250", "349", "249", "350"},
              {"3", "19", "2", "20"}, {"60", "94", "59", "95"}}},
      {"11", {{"400", "599", "399", "600"}, {"300", "349", "299", "350"}, {"1", "9", "0", "10"}, {"1", "19", "0", "20"},
              {"1", "4", "0", "5"}, {"400", "499", "399", "500"}, {"250", "399", "249", "400"}}},
  });
}

// The two perpendicular momenta add as vectors: the third fragment's speed is the length
// of their sum, positive and uncut.
TEST(CantidadMovimientoTest, GrenadeFragmentSpeedIsTheLengthOfTheVectorSum) {
  testing::CultureScope culture("en-US");
  const struct {
    const char* draws;
    const char* resultado;
  } casos[] = {
      {"5,60,80", R"(v_{f3}&=100m/s\\)"},
      {"5,99,89", R"(v_{f3}&=133.124m/s\\)"},
      {"5,72,70", R"(v_{f3}&=100.4191m/s\\)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.draws);
    testing::AppHarness h({.draws = c.draws, .settings = {{"idioma", 1}}});
    h.Open("CantidadMovimiento");
    EXPECT_EQ(h.record.Last("resultado"), c.resultado);
    // The result line closes the derivation: no empty block after it.
    const std::string paso = h.record.Last("pasopaso");
    const std::string final = c.resultado + std::string(kCierra);
    ASSERT_GE(paso.size(), final.size());
    EXPECT_EQ(paso.substr(paso.size() - final.size()), final);
  }
}

// The three fragments share out the bullet: a fifth, a half and the rest, which is not cut
// to two decimals again (7 g × 3/10 cut would give 2.09 g). In hundredths of a gram, the
// masses the statement shows add up to the bullet's for every drawn mass.
TEST(CantidadMovimientoTest, BulletFragmentsAddUpToTheBullet) {
  testing::CultureScope culture("en-US");
  const std::regex masa(R"(([0-9.]+)g)");
  for (int m1 = 1; m1 < 20; ++m1) {
    SCOPED_TRACE(m1);
    testing::AppHarness h({.draws = "11,517,321,7," + std::to_string(m1) + ",3,456,321", .settings = {{"idioma", 0}}});
    h.Open("CantidadMovimiento");
    const std::string enunciado = h.record.Last("enunciado");
    long centesimas = 0;
    int trozos = 0;
    for (auto it = std::sregex_iterator(enunciado.begin(), enunciado.end(), masa); it != std::sregex_iterator(); ++it) {
      const std::string valor = (*it)[1];
      const std::size_t punto = valor.find('.');
      const std::string decimales = punto == std::string::npos ? "" : valor.substr(punto + 1);
      ASSERT_LE(decimales.size(), 2u) << valor;
      centesimas += std::stol(valor.substr(0, punto)) * 100 + std::stol((decimales + "00").substr(0, 2));
      ++trozos;
    }
    EXPECT_EQ(trozos, 3) << enunciado;
    EXPECT_EQ(centesimas, m1 * 100L) << enunciado;
  }
  testing::AppHarness h({.draws = "11,517,321,7,7,3,456,321", .settings = {{"idioma", 1}}});
  h.Open("CantidadMovimiento");
  EXPECT_NE(h.record.Last("enunciado").find("y otro de 2.1g,"), std::string::npos);
  EXPECT_NE(h.record.Last("datos").find(R"(m_5 = 0.0021Kg\\)"), std::string::npos);
}

// "p" shows as P; codes outside the table, the sought change of momentum among them, are
// shown as they are.
TEST(CantidadMovimientoTest, DisplaySymbols) {
  testing::AppHarness h({.draws = "1,5000,30", .settings = {{"idioma", 1}}});
  h.Open("CantidadMovimiento");
  const CantidadMovimiento* ejercicio = h.FindComponent<CantidadMovimiento>("CantidadMovimiento");
  ASSERT_NE(ejercicio, nullptr);
  const struct {
    MaybeText codigo;
    MaybeText simbolo;
  } casos[] = {{"po", "p_o"},
               {"pf", "p_f"},
               {"vy", "v_y"},
               {"vx", "v_x"},
               {"f", "F"},
               {"a", "α"},
               {"m", "m"},
               {"p", "P"},
               {"P", "P"},
               {"F", "F"},
               {"I", "I"},
               {R"(\triangle{p})", R"(\triangle{p})"},
               {"v_{f5}", "v_{f5}"},
               {std::nullopt, std::nullopt}};
  for (const auto& c : casos) EXPECT_EQ(ejercicio->EscribirIncognita(c.codigo), c.simbolo) << Shown(c.codigo);
}

// Statement, data and results take the culture's decimal separator.
TEST(CantidadMovimientoTest, CommaCultureShowsCommas) {
  testing::CultureScope culture("es-ES");
  testing::AppHarness h({.draws = "2,275,33,41,0.0789", .settings = {{"idioma", 1}}});
  h.Open("CantidadMovimiento");
  EXPECT_NE(h.record.Last("enunciado").find("si el el golpe dura 0,07 segundos"), std::string::npos);
  EXPECT_EQ(h.record.Last("datos"), R"(v_o = 33m/s\\m = 0,275Kg\\t = 0,07s\\v_f = -41m/s\\I=?\\F=?\\)");
  EXPECT_EQ(h.record.Last("resultado"), R"(I&=-20,35Ns\\F&=-290,71N\\)");
}

// The class's quantities on fields of the test's own, numbered as the solver lines name
// them: for the solvers and the branch that no variant reaches.
struct Banco {
  float a = 0, f = 0, pf = 0, po = 0, p = 0, t = 0, tf = 0, to = 0, v = 0, i = 0, fx = 0, fy = 0, vf = 0, vo = 0,
        vf1 = 0, vo1 = 0, vf2 = 0, vo2 = 0, m = 0, m1 = 0, m2 = 0;
  MaybeText pu = std::string("Kg m/s"), mu = std::string("Kg"), vu = std::string("m/s"), fu = std::string("N"),
            iu = std::string("Ns"), tu = std::string("s"), au = std::string("°");
  Magnitudes q{{&a, &au},   {&f, &fu},   {&pf, &pu},  {&po, &pu},  {&p, &pu},  {&t, &tu},  {&tf, &tu},
               {&to, &tu},  {&v, &vu},   {&i, &iu},   {&fx, &fu},  {&fy, &fu}, {&vf, &vu}, {&vo, &vu},
               {&vf1, &vu}, {&vo1, &vu}, {&vf2, &vu}, {&vo2, &vu}, {&m, &mu},  {&m1, &mu}, {&m2, &mu}};
  std::string PasoPaso, Resultado;
  Escritor escritor{q, cm::kCabezas, PasoPaso, Resultado};
};

TEST(CantidadMovimientoTest, SolversNoVariantCalls) {
  testing::CultureScope culture("en-US");
  {
    Banco b;
    b.f = 12, b.tf = 5, b.to = 2;
    b.escritor.Resolver(cm::kI1);
    EXPECT_EQ(b.PasoPaso, R"(I&=F\cdot{\triangle{t}}\\I&=12\cdot{(5-2)}\\I&=36Ns\\)");
    EXPECT_EQ(b.Resultado, R"(I&=36Ns\\)");
  }
  {
    Banco b;
    b.pf = 30, b.po = -12.5f;
    b.escritor.Resolver(cm::kI2);
    EXPECT_EQ(b.PasoPaso, R"(I&=\triangle{p}\\I&=30--12.5\\I&=42.5Ns\\)");
  }
  // The angles come from a table at run time. Cos 60° is 0.49999997: shown 0.5, the
  // product is cut to 49.99.
  const float angulos[] = {60, 13};
  {
    Banco b;
    b.f = 100, b.a = angulos[0];
    b.escritor.Resolver(cm::kFx);
    EXPECT_EQ(b.PasoPaso, R"(F_x&=F\cdot{cos(α)}\\F_x&=100\cdot0.5\\F_x&=49.99N\\)");
    EXPECT_EQ(b.fx, 49.99f);
  }
  {
    Banco b;
    b.f = 100, b.a = angulos[1];
    b.escritor.Resolver(cm::kFy);
    EXPECT_EQ(b.PasoPaso, R"(F_y&=F\cdot{sen(α)}\\F_y&=100\cdot0.224951\\F_y&=22.49N\\)");
  }
  {
    // The conservation lines with every velocity given, then one body's impulse.
    Banco b;
    b.m1 = 2, b.vo1 = 3, b.m2 = 4, b.vo2 = -1, b.vf1 = -1, b.vf2 = 2;
    b.m = 2, b.vf = -1, b.vo = 3;
    b.escritor.Resolver(cm::kM2);
    EXPECT_EQ(b.PasoPaso, std::string(kDosCuerpos) +
                              R"(2\cdot3 + 4\cdot-1&=2\cdot-1 + 4\cdot2\\6 + -4&=-2 + 8\\6 + -4&=-2 + 8\\)"
                              R"(I&=2\cdot{-1} - 2\cdot{3}\\I&=-8Ns\\)");
    EXPECT_EQ(b.Resultado, R"(I&=-8Ns\\)");
  }
  {
    // Body 1 stopped dead: its product 0 takes the rebound's form.
    Banco b;
    b.m1 = 0.5f, b.vo1 = 10, b.m2 = 2, b.vo2 = 0, b.vf1 = 0;
    EXPECT_TRUE(b.escritor.ResolverCaso(cm::kVf2));
    EXPECT_NE(b.PasoPaso.find(R"(\frac{5 + 0 + 0}{2}&=v_{f2}\\v_{f2}&=2.5m/s\\)"), std::string::npos) << b.PasoPaso;
  }
}

}  // namespace
}  // namespace velmora
