// Mechanical energy: every variant's texts in both languages from scripted draws, the
// start texts, new problems, the draw ranges, the car's km/h, the display symbols, and
// the energy solvers' forms that no variant reaches.

#include "exercises/energy/energia_mecanica.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/energy/energia_mecanica_texts.h"
#include "platform/services/random.h"
#include "tests/support/app_harness.h"
#include "tests/support/inicio.h"
#include "tests/support/variantes.h"

namespace velmora {
namespace {

// Three passes joined by the separator with a blank before "\\"; a pass with no code
// leaves an empty block.
std::string Derivacion(const std::string& paso1, const std::string& paso2 = "", const std::string& paso3 = "") {
  return R"(\begin{align})" + paso1 + R"(\end{align} \\ \begin{align})" + paso2 + R"(\end{align} \\ \begin{align})" +
         paso3 + R"(\end{align})";
}

// Expected values worked in single precision and cut toward zero to two decimals.
const std::vector<testing::Variante>& Casos() {
  static const std::vector<testing::Variante> casos = {
      // 2 kg and 0.75 m, given as 2000 g and 75 cm: E_pg = 2·9.8·0.75 = 14.7.
      {"variante 1", "1,2,0.75",
       "Calcula la energía potencial que posee un libro de 2000 gramos de masa que está colocado sobre una mesa de 75 "
       "centímetros de altura",
       "Calculate the potential energy possessed by a book of mass 2000 grams that is placed on a table of 75 "
       "centimeters high",
       R"(m = 2kg\\h = 0.75m\\g = 9.8m/s²\\E_{pg}= ?\\)",
       Derivacion(R"(E_{pg}&=mgh\\E_{pg}&=2kg\cdot9.8m/s²\cdot0.75m\\E_{pg}&=14.7J\\)"), R"(E_{pg}&=14.7J\\)"},
      // 90 km/h are 25 m/s; E_c = 1800·625/2, E_pg = 1800·9.8·60, E_m their sum with E_pe 0.
      {"variante 2", "2,1800,90,60",
       "En la carretera un coche de 1800 kg huye de la policia a 90 km/h, en un giro se desvia y cae por un "
       "acantilado de 60 metros de altura. ¿Qué energía mecanica posee el delincuente?",
       "On the road, a car weighing 1800 kg flees from the police at 90 km/h, in a turn it deviates and falls off a "
       "cliff 60 meters high. What energy mechanics does the criminal have?",
       R"(v = 25m/s\\m = 1800kg\\h = 60m\\g = 9.8m/s²\\E_{pe} = 0J\\E_c= ?\\E_{pg}=?\\E_m=?)",
       Derivacion(R"(E_c&=\frac{mv²}{ 2}\\E_c&=\frac{1800kg\cdot(25m/s)²}{2}\\E_c&=562500J\\)",
                  R"(E_{pg}&=mgh\\E_{pg}&=1800kg\cdot9.8m/s²\cdot60m\\E_{pg}&=1058400J\\)",
                  R"(E_m&=E_c+E_{pg}+E_{pe}\\E_m&=562500J+1058400J+0J\\E_m&=1620900J\\)"),
       R"(E_c&=562500J\\E_{pg}&=1058400J\\E_m&=1620900J\\)"},
      // 37 cm; E_pe = 175·0.1369/2 = 11.978… → 11.97.
      {"variante 3", "3,0.37,175",
       "Calcula la energía potencial elástica almacenada en un muelle comprimido 37 cm cuya constante de elasticidad "
       "es 175 N/m.",
       "Calculate the elastic potential energy stored in a compressed spring 37 cm whose elasticity constant is 175 "
       "N/m.",
       R"(A = 0.37m\\K = 175N/m\\E_{pe}= ?\\)",
       Derivacion(R"(E_{pe}&=\frac{KA²}{2}\\E_{pe}&=\frac{175N/m\cdot(0.37m)²}{2}\\E_{pe}&=11.97J\\)"),
       R"(E_{pe}&=11.97J\\)"},
      // The speed is still 0, so E_c = E_m − 0 − 0; then v = √(2·700000/600) = 48.304… from
      // the kinetic energy, not by a motion formula.
      {"variante 4", "4,600,700000",
       "Un conductor de Formula 1 va en un coche de 600 kg y tiene una energia mecanica de 700000 J. A que velocidad "
       "va el coche?",
       "A Formula 1 driver is in a car of 600 kg and has a mechanical energy of 700000 J. How fast is the car going?",
       R"(m = 600kg\\g = 9.8m/s²\\E_{pg} = 0J\\E_{pe} = 0J\\E_m = 700000J\\E_c= ?\\v=?\\)",
       Derivacion(R"(E_c&=E_m-E_{pg}-E_{pe}\\E_c&=700000J-0J-0J\\E_c&=700000J\\)",
                  R"(v&=\sqrt[2]{\frac{2E_c}{m}}\\v&=\sqrt[2]{\frac{2\cdot700000J}{600kg}}\\v&=48.3m/s\\)"),
       R"(E_c&=700000J\\v&=48.3m/s\\)"},
      // The cat's height 1000/(3·9.8) = 34.0136 → 34.01; then the dog's 28 kg and its energy
      // 28·9.8·34.01 = 9332.344 → 9332.34. The given energy is sought, so not listed.
      {"variante 5", "5,25,3,1000",
       "A qué altura debe de estar elevada mi gata que pesa 3 kg para que su energía potencial sea de 1000 J? Y que "
       "energia tendria mi perro de 28 kg en la misma altura?",
       "To what height must my cat weighing 3 kg be elevated so that her potential energy is 1000 J? And what energy "
       "would my dog of 28 kg have in the same height?",
       R"(m = 3kg\\g = 9.8m/s²\\h= ?\\E_{pg}=?\\)",
       Derivacion(R"(h&=\frac{E_{pg}}{mg}\\h&=\frac{1000J}{3kg\cdot9.8m/s²}\\h&=34.01m\\)",
                  R"(E_{pg}&=mgh\\E_{pg}&=28kg\cdot9.8m/s²\cdot34.01m\\E_{pg}&=9332.34J\\)"),
       R"(h&=34.01m\\E_{pg}&=9332.34J\\)"},
      // No potential energy is given: m = 2·300/10² = 6.
      {"variante 6", "6,10,300",
       "Una figura de Naruto se cae de un balcón a una velocidad de 10 m/s adquiriendo una energía cinética de 300 J "
       "¿cuál es su masa?",
       "A figure of Naruto falls from a balcony at a speed of 10 m/s, acquiring a kinetic energy of 300 J, what is "
       "its mass?",
       R"(v = 10m/s\\E_c = 300J\\m= ?\\)",
       Derivacion(R"(m&=\frac{2E_c}{v²}\\m&=\frac{2\cdot300J}{(10m/s)²}\\m&=6kg\\)"), R"(m&=6kg\\)"},
      // The largest data: E_c = 179·249²/2 = 5549089.5, shown with seven digits as 5549090;
      // the sum stays below ten million and in plain digits.
      {"variante 7", "7,179,1999,249",
       "Hallar la energía mecánica de Iron Man si tiene sobrepeso y pesa 179 kg, mientras vuela a 1999 metros de "
       "altura a una velocidad de 249 m/s.",
       "Find the mechanical energy of Iron Man if he is overweight and weighs 179 kg, while flying at a height of "
       "1999 meters at a speed of 249 m/s.",
       R"(v = 249m/s\\m = 179kg\\h = 1999m\\g = 9.8m/s²\\E_{pe} = 0J\\E_c= ?\\E_{pg}=?\\E_m=?)",
       Derivacion(R"(E_c&=\frac{mv²}{ 2}\\E_c&=\frac{179kg\cdot(249m/s)²}{2}\\E_c&=5549090J\\)",
                  R"(E_{pg}&=mgh\\E_{pg}&=179kg\cdot9.8m/s²\cdot1999m\\E_{pg}&=3506646J\\)",
                  R"(E_m&=E_c+E_{pg}+E_{pe}\\E_m&=5549090J+3506646J+0J\\E_m&=9055736J\\)"),
       R"(E_c&=5549090J\\E_{pg}&=3506646J\\E_m&=9055736J\\)"},
  };
  return casos;
}

TEST(EnergiaMecanicaTest, EveryVariantInBothLanguages) { testing::EsperarVariantes("EnergiaMecanica", Casos()); }

// Title, panel and legend follow the language read at start (0 English, any other value
// Spanish); the sheet is the same in both. They come after the first problem's texts.
TEST(EnergiaMecanicaTest, StartTextsFollowTheLanguageAndComeAfterTheProblem) {
  const char* leyendaEn =
      R"(Magnitudes and Units:\\m = Mass (Kg)\\v = Velocity (m/s)\\h = Height (m)\\g = Gravity (m/s²)\\K = Elasticity Constant (N/m)\\A = Amplitude (m)\\E_c = Kinetic Energy(J)\\E_{pg} = Gravitational Potential Energy(J)\\E_{pe} = Elastic Potential Energy(J)\\E_m = Mechanical Energy(J)\\)";
  const char* leyendaEs =
      R"(Magnitudes y Unidades:\\m = Masa (Kg)\\v = Velocidad (m/s)\\h = Altura (m)\\g = Gravedad (m/s²)\\K = Constante de Elasticidad (N/m)\\A = Amplitud (m)\\E_c = Energia Cinetica(J)\\E_{pg} = Energia Potencial Gravitatoria(J)\\E_{pe} = Energia Potencial Elastica(J)\\E_m = Energia Mecanica(J)\\)";
  const std::string& es = Casos()[5].es;
  testing::EsperarInicio("EnergiaMecanica", Casos()[5].draws,
                         {{0, "Mechanical energy", "ExplicationEnergiaMecanica", leyendaEn, Casos()[5].en},
                          {1, "Energia Mecanica", "ExplicacionEnergiaMecanica", leyendaEs, es},
                          {2, "Energia Mecanica", "ExplicacionEnergiaMecanica", leyendaEs, es},
                          {-1, "Energia Mecanica", "ExplicacionEnergiaMecanica", leyendaEs, es}},
                         {R"(E_c&=\frac{mv²}{2})", "E_{pg}&=mgh", R"(E_{pe}&=\frac{KA²}{2})", "E_m&=E_c+E_{pg}+E_{pe}"});
  testing::EsperarProblemaAntesDeLaHoja("EnergiaMecanica", Casos()[5].draws);
}

// One run through the variants in each direction: each problem starts from nothing (the
// car's speed after the cat, the spring's units after the car), and the two changes of the
// cat's problem reach no other.
TEST(EnergiaMecanicaTest, NewProblemsNeverRepeatTheVariantAndKeepNothingOfTheLastOne) {
  testing::EsperarRecorrido("EnergiaMecanica", Casos());
}

TEST(EnergiaMecanicaTest, DrawRangesOfEveryVariant) {
  testing::EsperarRangos("EnergiaMecanica", {
      {"1", {{"1", "4", "0", "5"}, {"0.6", "1.4", "0.59", "1.41"}}},
      {"2", {{"1500", "2199", "1499", "2200"}, {"80", "119", "79", "120"}, {"50", "85", "49", "86"}}},
      {"3", {{"0.25", "0.99", "0.24", "1.0"}, {"150", "199", "149", "200"}}},
      {"4", {{"500", "799", "499", "800"}, {"600000", "799999", "599999", "800000"}}},
      {"5", {{"20", "29", "19", "30"}, {"2", "4", "1", "5"}, {"900", "1599", "899", "1600"}}},
      {"6", {{"6", "11", "5", "12"}, {"200", "399", "199", "400"}}},
      {"7", {{"120", "179", "119", "180"}, {"1500", "1999", "1499", "2000"}, {"150", "249", "149", "250"}}},
  });
  for (const char* variante : {"0", "8"}) {
    testing::AppHarness h({.draws = variante, .settings = {{"idioma", 1}}});
    EXPECT_THROW(h.Open("EnergiaMecanica"), services::ReplayError) << variante;
  }
}

// The statement keeps the km/h; the data and the solvers take the speed over 3.6, cut.
TEST(EnergiaMecanicaTest, CarSpeedInMetresPerSecondCut) {
  testing::CultureScope culture("en-US");
  const struct {
    const char* kmh;
    const char* ms;
  } casos[] = {{"80", "22.22"}, {"100", "27.77"}, {"119", "33.05"}};
  for (const auto& c : casos) {
    testing::AppHarness h({.draws = std::string("2,1800,") + c.kmh + ",60", .settings = {{"idioma", 0}}});
    h.Open("EnergiaMecanica");
    EXPECT_NE(h.record.Last("enunciado").find(std::string(" at ") + c.kmh + " km/h,"), std::string::npos);
    EXPECT_EQ(h.record.Last("datos").rfind(std::string("v = ") + c.ms + R"(m/s\\)", 0), 0u) << c.kmh;
    EXPECT_NE(h.record.Last("pasopaso").find(std::string(R"(\cdot()") + c.ms + "m/s)²"), std::string::npos);
  }
}

TEST(EnergiaMecanicaTest, DisplaySymbolsAreTheCodeUnlessNamed) {
  testing::AppHarness h({.draws = "1,2,0.75", .settings = {{"idioma", 1}}});
  h.Open("EnergiaMecanica");
  const EnergiaMecanica* x = h.FindComponent<EnergiaMecanica>("EnergiaMecanica");
  ASSERT_NE(x, nullptr);
  const struct {
    MaybeText codigo;
    MaybeText simbolo;
  } casos[] = {{"th", "θ"},   {"vi", "v₀"},   {"Ec", "E_c"}, {"Epg", "E_{pg}"}, {"Epe", "E_{pe}"},
               {"Em", "E_m"}, {"e", "e"},     {"a", "a"},    {"A", "A"},        {"K", "K"},
               {"m", "m"},    {"ec", "ec"},   {"EM", "EM"},  {"x", "x"},        {"", ""},
               {std::nullopt, std::nullopt}};
  for (const auto& c : casos) EXPECT_EQ(x->EscribirIncognita(c.codigo), c.simbolo) << Shown(c.codigo);
}

// The energy solvers' rows on fields of their own: the forms no variant reaches, and the
// tests between forms, each datum given only when it is not 0 and has its unit.
class Energias {
 public:
  Energias()
      : magnitudes_{{&v, &vu}, {&g, &gu},  {&h, &hu},     {&m, &mu},     {&K, &Ku},
                    {&A, &Au}, {&Ec, &Ecu}, {&Epg, &Epgu}, {&Epe, &Epeu}, {&Em, &Emu}},
        escritor(magnitudes_, energia_mecanica::kCabezas, PasoPaso, Resultado) {}

  float v = 0, g = 0, h = 0, m = 0, K = 0, A = 0, Ec = 0, Epg = 0, Epe = 0, Em = 0;
  MaybeText vu = std::string("m/s"), gu = std::string("m/s²"), hu = std::string("m"), mu = std::string("kg"),
            Ku = std::string("N/m"), Au = std::string("m"), Ecu = std::string("J"), Epgu = std::string("J"),
            Epeu = std::string("J"), Emu = std::string("J");
  std::string PasoPaso, Resultado;

 private:
  Magnitudes magnitudes_;

 public:
  Escritor escritor;
};

TEST(EnergiaMecanicaTest, EnergyFormsNoVariantReaches) {
  testing::CultureScope culture("en-US");
  using energia_mecanica::kAmp, energia_mecanica::kG, energia_mecanica::kK;
  const struct {
    const char* nombre;
    void (*datos)(Energias&);
    void (*resolver)(Energias&);
    const char* lineas;
    const char* resultado;
  } casos[] = {
      // 1000/(3·34.01) = 9.801… → 9.8.
      {"g", [](Energias& x) { x.Epg = 1000, x.m = 3, x.h = 34.01f; },
       [](Energias& x) { x.escritor.Resolver(kG); },
       R"(g&=\frac{E_{pg}}{mh}\\g&=\frac{1000J}{3kg\cdot34.01m}\\)", R"(g&=9.8m/s²\\)"},
      {"K", [](Energias& x) { x.Epe = 20, x.A = 0.5f; }, [](Energias& x) { x.escritor.Resolver(kK); },
       R"(K&=\frac{2E_{pe}}{A²}\\K&=\frac{2\cdot20J}{(0.5m)²}\\)", R"(K&=160N/m\\)"},
      // The spring of 0.37 m back from its cut energy: √(2·11.97/175) = 0.3698… → 0.36.
      {"A", [](Energias& x) { x.Epe = 11.97f, x.K = 175; }, [](Energias& x) { x.escritor.Resolver(kAmp); },
       R"(A&=\sqrt[2]{\frac{2E_{pe}}{K}}\\A&=\sqrt[2]{\frac{2\cdot11.97J}{175N/m}}\\)", R"(A&=0.36m\\)"},
      // The potential form wins even with E_c and v given.
      {"m potential", [](Energias& x) { x.Epg = 1058400, x.g = 9.8f, x.h = 60, x.Ec = 562500, x.v = 25; },
       [](Energias& x) { x.escritor.ResolverCaso(energia_mecanica::kM); },
       R"(m&=\frac{E_{pg}}{gh}\\m&=\frac{1058400J}{9.8m/s²\cdot60m}\\)", R"(m&=1800kg\\)"},
      // h without its unit is not given: the kinetic form.
      {"m kinetic, h without unit",
       [](Energias& x) { x.Epg = 1058400, x.g = 9.8f, x.h = 60, x.hu.reset(), x.Ec = 300, x.v = 10; },
       [](Energias& x) { x.escritor.ResolverCaso(energia_mecanica::kM); },
       R"(m&=\frac{2E_c}{v²}\\m&=\frac{2\cdot300J}{(10m/s)²}\\)", R"(m&=6kg\\)"},
      // No mass given: the difference.
      {"Epg difference", [](Energias& x) { x.Em = 1620900, x.Ec = 562500, x.g = 9.8f, x.h = 60; },
       [](Energias& x) { x.escritor.ResolverCaso(energia_mecanica::kEpg); },
       R"(E_{pg}&=E_m-E_c-E_{pe}\\E_{pg}&=1620900J-562500J-0J\\)", R"(E_{pg}&=1058400J\\)"},
      // A negative energy is cut toward zero: −3.455… → −3.45.
      {"Epe difference, negative", [](Energias& x) { x.Em = 1000, x.Ec = 703.456f, x.Epg = 300, x.K = 175; },
       [](Energias& x) { x.escritor.ResolverCaso(energia_mecanica::kEpe); },
       R"(E_{pe}&=E_m-E_c-E_{pg}\\E_{pe}&=1000J-703.456J-300J\\)", R"(E_{pe}&=-3.45J\\)"},
      // A speed without its unit is not given: the difference.
      {"Ec difference, v without unit", [](Energias& x) { x.v = 10, x.vu.reset(), x.m = 6, x.Em = 300; },
       [](Energias& x) { x.escritor.ResolverCaso(energia_mecanica::kEc); },
       R"(E_c&=E_m-E_{pg}-E_{pe}\\E_c&=300J-0J-0J\\)", R"(E_c&=300J\\)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Energias x;
    c.datos(x);
    c.resolver(x);
    EXPECT_EQ(x.PasoPaso, std::string(c.lineas) + c.resultado);
    EXPECT_EQ(x.Resultado, c.resultado);
  }
}

}  // namespace
}  // namespace velmora
