// Second law and weight: every variant's texts in both languages from scripted draws, the
// start texts, new problems, what each solver sends and in which order, the cut values
// later passes take, the net force of two pushes, the draw ranges and the display symbols.

#include "exercises/forces/segunda_ley.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/services/random.h"
#include "tests/support/app_harness.h"
#include "tests/support/inicio.h"
#include "tests/support/variantes.h"

namespace velmora {
namespace {

const std::string kSeparador = R"(\end{align} \\ \begin{align})";

// The derivation as the last solver sends it: never closed.
std::string Derivacion(const std::string& paso1, const std::string& paso2 = "") {
  return R"(\begin{align})" + paso1 + (paso2.empty() ? "" : kSeparador + paso2);
}

using Caso = testing::Variante;

// Expected values worked by hand in single precision, each cut toward zero to two decimals.
const std::vector<Caso>& Casos() {
  static const std::vector<Caso> casos = {
      // F 85, m 45 (45000 g in the statement): a = 1.888... cut to 1.88.
      {"variante 1", "1,85,45",
       "Calcular la magnitud de la aceleración que produce una fuerza cuya magnitud es de 85 N a un cuerpo cuya "
       "masa es de 45000 gramos. ",
       "Calculate the magnitude of the acceleration produced by a force whose magnitude is 85 N to a body whose "
       "mass is 45000 grams. ",
       R"(F = 85N\\m = 45kg\\a= ?\\)", Derivacion(R"(a&=\frac{F}{m}\\a&=\frac{85N}{45kg}\\a&=1.88m/s²)"),
       "a&=1.88m/s²"},
      // F 400, a 30, no gravity: m = F/a = 13.33.
      {"variante 2", "2,400,30",
       "Calcular la masa de una bola de cañon si al recibir una fuerza de 400 N sale disparado con una aceleración "
       "de 30 m/s². ",
       "Calculate the mass of a cannon ball if, upon receiving a force of 400 N, it is shot with an acceleration "
       "of 30 m/s². ",
       R"(F = 400N\\a = 30m/s²\\m= ?\\)", Derivacion(R"(m&=\frac{F}{a}\\m&=\frac{400N}{30m/s²}\\m&=13.33kg)"),
       "m&=13.33kg"},
      // m 9, a drawn 1.999 and cut to 1.99 before use: F = 17.91.
      {"variante 3", "3,9,1.999",
       "Determinar la fuerza que necesita alguien para mover una mesa de 9 kg con una aceleración de 1.99 m/s². ",
       "Determine the force needed by someone to move a table of 9 kg with an acceleration of 1.99 m/s². ",
       R"(m = 9kg\\a = 1.99m/s²\\F= ?\\)", Derivacion(R"(F&=ma\\F&=9kg\cdot1.99m/s²\\F&=17.91N)"), "F&=17.91N"},
      // m 73: P = 73 · 9.8 = 715.4.
      {"variante 4", "4,73", "¿Cuanto pesa una persona si su masa es de 73 kg?",
       "How much does a person weigh if his mass is 73 kg?", R"(m = 73kg\\g = 9.8m/s²\\p= ?\\)",
       Derivacion(R"(P&=mg\\P&=73kg\cdot9.8m/s²\\P&=715.4N)"), "P&=715.4N"},
      // P 500: m = 500/9.8 = 51.02.
      {"variante 5", "5,500", "¿Cual es la masa de un fajo de billetes si su peso es de 500 N?",
       "What is the mass of a wad of bills if its weight is 500 N?", R"(g = 9.8m/s²\\p = 500N\\m= ?\\)",
       Derivacion(R"(m&=\frac{p}{g}\\m&=\frac{500N}{9.8m/s²}\\m&=51.02kg)"), "m&=51.02kg"},
      // a 10, P 800: m = 81.63, then F from the cut mass, 816.3 (816.32 from the whole one).
      {"variante 6", "6,10,800",
       "¿Determinar la fuerza neta que debe aplicarse a un caja de madera que pesa 800 N, para que adquiera una "
       "aceleración de 10 m/s² ?",
       "Determine the net force that must be applied to a wooden box weighing 800 N, so that it acquires an "
       "acceleration of 10 m/s²?",
       R"(a = 10m/s²\\g = 9.8m/s²\\p = 800N\\m= ?\\F=?\\)",
       Derivacion(R"(m&=\frac{p}{g}\\m&=\frac{800N}{9.8m/s²}\\m&=81.63kg)",
                  R"(F&=ma\\F&=81.63kg\cdot10m/s²\\F&=816.3N)"),
       "F&=816.3N"},
      // F1 150 against F2 250 on 4 kg: F = -100 and a = -25, with their signs; g is not listed.
      {"variante 7", "7,150,250,4",
       "Calcular la aceleración que recibirá una puerta de 4 kg si por un lado un payaso empuja con una fuerza de "
       "150 N y al otro lado un adolescente empuja con una fuerza de 250 N",
       "Calculate the acceleration that a door of 4 kg will receive if on one side a clown pushes with a force of "
       "150 N and on the other side some kids pushes with a force of 250 N",
       R"(F_1 = 150N\\F_2 = 250N\\m = 4kg\\F= ?\\a=?\\)",
       Derivacion(R"(F&=F_1-F_2\\F&=150N -{250N}\\F&=-100N)", R"(a&=\frac{F}{m}\\a&=\frac{-100N}{4kg}\\a&=-25m/s²)"),
       "a&=-25m/s²"},
  };
  return casos;
}

TEST(SegundaLeyTest, EveryVariantInBothLanguages) {
  testing::EsperarVariantes("SegundaLey", Casos());
}

// Any flag but 0 is Spanish, with no error text. The sheet is one row: F = ma on the left,
// P = mg on the right.
TEST(SegundaLeyTest, StartTextsFollowTheLanguage) {
  const std::string ingles =
      R"(Magnitudes and Units:\\F = Force (N=Kg m/s²)\\m = Mass (Kg)\\t = Time (s)\\a = Acceleration (m/s²)\\P = Weight (N=Kg m/s²)\\g = Gravity (g)\\)";
  const std::string espanol =
      R"(Magnitudes y Unidades:\\F = Fuerza (N=Kg m/s²)\\m = Masa (Kg)\\t = Tiempo (s)\\a = Aceleracion (m/s²)\\P = Peso (N=Kg m/s²)\\g = Gravedad (g)\\)";
  const Caso& peso = Casos()[3];
  testing::EsperarInicio("SegundaLey", peso.draws,
                         {
                             {0, "Second law of Newton", "ExplicationSegundaLey", ingles, peso.en},
                             {1, "Segunda Ley de Newton", "ExplicacionSegundaLey", espanol, peso.es},
                             {2, "Segunda Ley de Newton", "ExplicacionSegundaLey", espanol, peso.es},
                             {-1, "Segunda Ley de Newton", "ExplicacionSegundaLey", espanol, peso.es},
                         },
                         {"F&=ma", "P&=mg"});
}

TEST(SegundaLeyTest, NewProblemsNeverRepeatTheVariantAndKeepNothingOfTheLastOne) {
  testing::EsperarRecorrido("SegundaLey", Casos());
}

// A variant never follows itself, but may come back after another one.
TEST(SegundaLeyTest, AVariantMayComeBackAfterAnother) {
  testing::CultureScope culture("en-US");
  testing::AppHarness h({.draws = "4,73,5,500,4,73", .settings = {{"idioma", 1}}});
  h.Open("SegundaLey");
  for (const Caso* c : {&Casos()[4], &Casos()[3]}) {
    h.Press("BotonNuevo");
    EXPECT_EQ(h.record.Last("enunciado"), c->es);
    EXPECT_EQ(h.record.Last("resultado"), c->resultado);
  }
  EXPECT_EQ(dynamic_cast<const services::ReplayRandom&>(*h.app->source).remaining(), 0u);
}

// Each solver sends the derivation so far and its own result line as soon as it solves:
// four sends for one sought quantity, six for two, and nothing after the passes.
TEST(SegundaLeyTest, EachSolverSendsItsOwnDerivationAndResult) {
  testing::CultureScope culture("en-US");
  const struct {
    const char* draws;
    std::vector<std::string> envios;
  } casos[] = {
      {"5,500", {"enunciado", "datos", "pasopaso", "resultado"}},
      {"7,150,250,4", {"enunciado", "datos", "pasopaso", "resultado", "pasopaso", "resultado"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.draws);
    testing::AppHarness h({.draws = c.draws, .settings = {{"idioma", 1}}});
    h.Open("SegundaLey");
    std::vector<std::string> envios;
    for (const auto& [nombre, texto] : h.record.order)
      if (nombre == "enunciado" || nombre == "datos" || nombre == "pasopaso" || nombre == "resultado")
        envios.push_back(nombre);
    EXPECT_EQ(envios, c.envios);
    // Never closed: the derivation ends in the result line shown.
    const std::string pasopaso = h.record.Last("pasopaso"), resultado = h.record.Last("resultado");
    EXPECT_EQ(pasopaso.substr(pasopaso.size() - resultado.size()), resultado);
  }
  // The second solver's texts replace the first's; the first result stays in the derivation.
  testing::AppHarness h({.draws = "7,150,250,4", .settings = {{"idioma", 1}}});
  h.Open("SegundaLey");
  std::vector<std::pair<std::string, std::string>> envios;
  for (const auto& envio : h.record.order)
    if (envio.first == "pasopaso" || envio.first == "resultado") envios.push_back(envio);
  const std::vector<std::pair<std::string, std::string>> esperados = {
      {"pasopaso", R"(\begin{align}F&=F_1-F_2\\F&=150N -{250N}\\F&=-100N)"},
      {"resultado", "F&=-100N"},
      {"pasopaso", Casos()[6].pasopaso},
      {"resultado", "a&=-25m/s²"},
  };
  EXPECT_EQ(envios, esperados);
}

// Digits that only single precision gives, and the net force of equal pushes.
TEST(SegundaLeyTest, CutValuesAndNetForces) {
  testing::CultureScope culture("en-US");
  const struct {
    const char* draws;
    const char* resultado;
    const char* linea;  // a line of the derivation
  } casos[] = {
      // m = 800/9.8 = 81.63, and 81.63 · 14 is 1142.81 in single precision (1142.82 exactly).
      {"6,14,800", "F&=1142.81N", R"(F&=81.63kg\cdot14m/s²\\F&=1142.81N)"},
      // Equal pushes: F = 0 and a = 0.
      {"7,230,230,3", "a&=0m/s²", R"(F&=230N -{230N}\\F&=0N)"},
      // The net force is never cut: 399 - 200 on 1 kg.
      {"7,399,200,1", "a&=199m/s²", R"(F&=399N -{200N}\\F&=199N)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.draws);
    testing::AppHarness h({.draws = c.draws, .settings = {{"idioma", 1}}});
    h.Open("SegundaLey");
    EXPECT_EQ(h.record.Last("resultado"), c.resultado);
    EXPECT_NE(h.record.Last("pasopaso").find(c.linea), std::string::npos) << h.record.Last("pasopaso");
  }
}

TEST(SegundaLeyTest, DrawRangesOfEveryVariant) {
  testing::EsperarRangos("SegundaLey", {
      {"1", {{"50", "119", "49", "120"}, {"20", "79", "19", "80"}}},
      {"2", {{"300", "499", "299", "500"}, {"20", "69", "19", "70"}}},
      {"3", {{"1", "9", "0", "10"}, {"0.5", "2.0", "0.49", "2.01"}}},
      {"4", {{"45", "74", "44", "75"}}},
      {"5", {{"123", "1233", "122", "1234"}}},
      {"6", {{"2", "14", "1", "15"}, {"753", "1199", "752", "1200"}}},
      {"7", {{"60", "399", "59", "400"}, {"200", "299", "199", "300"}, {"1", "4", "0", "5"}}},
  });
}

// The solvers no variant reaches: g from weight and mass after a weight problem, and a
// code nothing solves, which adds only the separator and sends nothing.
TEST(SegundaLeyTest, SolversNoVariantReaches) {
  testing::CultureScope culture("en-US");
  testing::AppHarness h({.draws = "4,73", .settings = {{"idioma", 1}}});
  h.Open("SegundaLey");
  SegundaLey* ley = h.FindComponent<SegundaLey>("SegundaLey");
  ASSERT_NE(ley, nullptr);
  h.record.Clear();
  ley->ResolverEnunciado(std::string("x"));
  ley->ResolverEnunciado(std::nullopt);
  EXPECT_TRUE(h.record.order.empty());
  ley->ResolverEnunciado(std::string("g"));
  // P = 715.4 after the problem: g = 715.4/73 = 9.8.
  EXPECT_EQ(h.record.Last("pasopaso"),
            Derivacion(R"(P&=mg\\P&=73kg\cdot9.8m/s²\\P&=715.4N)") + kSeparador + kSeparador + kSeparador +
                kSeparador + kSeparador + R"(g&=\frac{P}{m}\\g&=\frac{715.4N}{73kg}\\g&=9.8m/s²)");
  EXPECT_EQ(h.record.Last("resultado"), "g&=9.8m/s²");
}

TEST(SegundaLeyTest, DisplaySymbols) {
  testing::AppHarness h({.draws = "4,73", .settings = {{"idioma", 1}}});
  h.Open("SegundaLey");
  SegundaLey* ley = h.FindComponent<SegundaLey>("SegundaLey");
  ASSERT_NE(ley, nullptr);
  const struct {
    MaybeText codigo;
    const char* simbolo;
  } casos[] = {{"f", "F"}, {"m", "m"}, {"p", "p"}, {"g", "g"}, {"a", "a"},
               {"f1", ""}, {"F", ""}, {"x", ""}, {std::nullopt, ""}};
  for (const auto& c : casos) EXPECT_EQ(ley->EscribirIncognita(c.codigo), c.simbolo) << Shown(c.codigo);
}

}  // namespace
}  // namespace velmora
