// The scientific-notation drill: each variant in both languages with its edge values, the
// answers right to every digit, the exponent texts in the debug log, what is sent, the
// language flag, the draw ranges, and the culture it sets for the rest of the run.

#include "exercises/drills/notacion_cientifica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/numbers/culture.h"
#include "platform/services/random.h"
#include "tests/support/app_harness.h"
#include "tests/support/inicio.h"
#include "tests/support/variantes.h"

namespace velmora {
namespace {

testing::Variante ACientifica(const char* nombre, const char* draws, const std::string& numero,
                              const std::string& potencia) {
  return {nombre,
          draws,
          "Expresa " + numero + " en Notacion Cientifica",
          "Express " + numero + " in Scientific Notation",
          numero,
          numero + "=" + potencia,
          potencia};
}

testing::Variante ADecimal(const char* nombre, const char* draws, const std::string& mantisa,
                           const std::string& exponente, const std::string& numero) {
  const std::string potencia = mantisa + "x10^{" + exponente + "}";
  return {nombre,
          draws,
          "Expresa " + mantisa + "x10^" + exponente + " en numeros decimales",
          "Express " + mantisa + "x10^" + exponente + " in decimal numbers",
          potencia,
          R"(\\)" + potencia + "=" + numero,
          numero};
}

const std::vector<testing::Variante>& Casos() {
  static const std::vector<testing::Variante> casos = {
      ACientifica("variante 1", "1,0.004567", "0.004567", "4.567x10^{-3}"),
      ACientifica("variante 2", "2,123456", "123456", "1.23456x10^{5}"),
      ADecimal("variante 3", "3,0.0456,3", "0.0456", "3", "45.6"),
      ADecimal("variante 4", "4,2.5,-3", "2.5", "-3", "0.0025"),
  };
  return casos;
}

TEST(NotacionCientificaTest, EveryVariantInBothLanguages) { testing::EsperarVariantes("NotacionCientifica", Casos()); }

TEST(NotacionCientificaTest, NewProblemsNeverRepeatTheVariant) {
  testing::EsperarRecorrido("NotacionCientifica", Casos());
}

// The ends of the ranges and the values that change form: the decimal side is written
// positionally wherever it appears, even below 0.0001, where the number display would
// take an exponent; the mantissa's trailing zeros go.
TEST(NotacionCientificaTest, EdgeValues) {
  testing::EsperarVariantes(
      "NotacionCientifica",
      {
          ACientifica("below 0.0001", "1,0.0000551234", "0.0000551234", "5.51234x10^{-5}"),
          ACientifica("lowest", "1,0.00001", "0.00001", "1x10^{-5}"),
          ACientifica("highest", "1,0.01", "0.01", "1x10^{-2}"),
          ACientifica("smallest whole", "2,18", "18", "1.8x10^{1}"),
          ACientifica("largest whole", "2,950976", "950976", "9.50976x10^{5}"),
          ADecimal("mantissa below 0.0001", "3,0.0000512,4", "0.0000512", "4", "0.512"),
          ADecimal("largest power", "3,0.1,5", "0.1", "5", "10000"),
          ADecimal("answer below 0.0001", "4,3.456789,-5", "3.456789", "-5", "0.00003456789"),
          ADecimal("seven digits at 10⁻⁶", "4,6.359072,-6", "6.359072", "-6", "0.000006359072"),
          ADecimal("answer above 0.0001", "4,9.194412,-4", "9.194412", "-4", "0.0009194412"),
          ADecimal("lowest mantissa and power", "4,1.2,-7", "1.2", "-7", "0.00000012"),
          ADecimal("highest power", "4,1.2,-3", "1.2", "-3", "0.0012"),
      });
}

// Every digit of a decimal answer is right: the shown mantissa with its point moved,
// where single precision gives 0.0009999999, 0.09999999, 719.9999, 900.0001 and 0.007300001.
TEST(NotacionCientificaTest, DecimalAnswersAreRightToEveryDigit) {
  testing::EsperarVariantes("NotacionCientifica",
                            {
                                ADecimal("0.00001 × 10²", "3,0.00001,2", "0.00001", "2", "0.001"),
                                ADecimal("0.072 × 10⁴", "3,0.072,4", "0.072", "4", "720"),
                                ADecimal("0.00001 × 10⁴", "3,0.00001,4", "0.00001", "4", "0.1"),
                                ADecimal("0.09 × 10⁴", "3,0.09,4", "0.09", "4", "900"),
                                ADecimal("7.3 × 10⁻³", "4,7.3,-3", "7.3", "-3", "0.0073"),
                            });
}

// A shown number as its significant digits and the decimal exponent of the first one:
// "0.0025" and "2.5E-03" are both {"25", -3}; with "x10^{X}" after it, X is added.
struct Cifras {
  std::string digitos;
  int exponente = 0;
  bool operator==(const Cifras&) const = default;
};

Cifras Leer(const std::string& texto) {
  Cifras c;
  std::string numero = texto;
  const std::size_t potencia = texto.find("x10^{");
  if (potencia != std::string::npos) {
    numero = texto.substr(0, potencia);
    c.exponente += std::stoi(texto.substr(potencia + 5));
  }
  const std::size_t e = numero.find('E');
  if (e != std::string::npos) {
    c.exponente += std::stoi(numero.substr(e + 1));
    numero = numero.substr(0, e);
  }
  const std::size_t punto = numero.find('.');
  const int enteras = static_cast<int>(punto == std::string::npos ? numero.size() : punto);
  std::string todos = numero;
  if (punto != std::string::npos) todos.erase(punto, 1);
  const std::size_t primera = todos.find_first_not_of('0');
  c.exponente += enteras - 1 - static_cast<int>(primera);
  c.digitos = todos.substr(primera);
  c.digitos.erase(c.digitos.find_last_not_of('0') + 1);
  return c;
}

// Over many problems, each answer has the digits of the number it rewrites, with its
// point moved as the power says: nothing is lost or gained in either direction.
TEST(NotacionCientificaTest, EveryAnswerKeepsTheDigitsOfItsNumber) {
  testing::CultureScope cultura("en-US");
  testing::AppHarness h({.seed = 17, .settings = {{"idioma", 1}}});
  h.Open("NotacionCientifica");
  int errores = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string datos = h.record.Last("datos");
    const std::string resultado = h.record.Last("resultado");
    if (Leer(datos) != Leer(resultado) && errores++ < 5) ADD_FAILURE() << datos << " gives " << resultado;
    h.record.Clear();
    h.Press("BotonNuevo");
  }
  EXPECT_EQ(errores, 0);
}

// The exponent text and its mantissa go to the debug log before the derivation.
TEST(NotacionCientificaTest, TheExponentTextAndItsMantissaAreLogged) {
  const struct {
    const char* draws;
    std::vector<std::string> lineas;
  } casos[] = {
      {"1,0.004567", {"4.567000E-003", "4.567000", "0.004567=4.567x10^{-3}"}},
      {"2,123456", {"1.234560E+005", "1.234560", "123456=1.23456x10^{5}"}},
      // The log keeps the exponent text; the derivation writes the number positionally.
      {"1,0.0000551234", {"5.512340E-005", "5.512340", "0.0000551234=5.51234x10^{-5}"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.draws);
    testing::CultureScope cultura("es-ES");  // the drill sets its own
    testing::AppHarness h({.draws = c.draws, .settings = {{"idioma", 1}}});
    h.Open("NotacionCientifica");
    const std::vector<std::string>& log = h.app->log.lines;
    auto inicio = std::find(log.begin(), log.end(), c.lineas.front());
    ASSERT_NE(inicio, log.end());
    EXPECT_EQ(std::vector<std::string>(inicio, std::min(log.end(), inicio + 3)), c.lineas);
  }
}

TEST(NotacionCientificaTest, StartTextsFollowTheLanguageAndThereIsNoSheet) {
  const std::string es =
      R"(Ejercicios de Notacion Cientifica\\Sirve para expresar numeros que son muy grandes o muy pequeños de una manera mas facil de leer\\)";
  const std::string en =
      R"(Scientific Notation Exercises\\It serves to express numbers that are very large or very small in a way that is easier to read\\)";
  const std::string enunciado = "Expresa 123456 en Notacion Cientifica";
  testing::EsperarInicio(
      "NotacionCientifica", "2,123456",
      {
          {0, "Scientific notation", "ExplicationNotacionCientifica", en, "Express 123456 in Scientific Notation"},
          {1, "Notacion Cientifica", "ExplicacionNotacionCientifica", es, enunciado},
          {2, "Notacion Cientifica", "ExplicacionNotacionCientifica", es, enunciado},
          {-1, "Notacion Cientifica", "ExplicacionNotacionCientifica", es, enunciado},
      },
      {});
}

// The data block is sent before the derivation; a new problem sends only its four texts.
TEST(NotacionCientificaTest, SendsTheProblemThenLegendTitleAndPanelOnce) {
  testing::CultureScope cultura("en-US");
  testing::AppHarness h({.draws = "2,123456,1,0.004567", .settings = {{"idioma", 1}}});
  h.Open("NotacionCientifica");
  EXPECT_EQ(h.record.Areas(), (std::vector<std::string>{"enunciado", "datos", "pasopaso", "resultado", "unidades",
                                                        "titulo1", "titulo2", "tituloexp"}));
  h.record.Clear();
  h.Press("BotonNuevo");
  EXPECT_EQ(h.record.Areas(), (std::vector<std::string>{"enunciado", "datos", "pasopaso", "resultado"}));
}

TEST(NotacionCientificaTest, DrawRanges) {
  testing::EsperarRangos("NotacionCientifica", {
                                                   {"1", {{"0.00001", "0.01", "0.0000099", "0.0100001"}}},
                                                   {"2", {{"18", "950976", "17", "950977"}}},
                                                   {"3", {{"0.00001", "0.1", "0.0000099", "0.1000001"},
                                                          {"2", "5", "1", "6"}}},
                                                   {"4", {{"1.2", "9.194412", "1.1999999", "9.194413"},
                                                          {"-7", "-3", "-8", "-2"}}},
                                               });
}

// The culture becomes "en-US" when the drill starts and stays so: its own first numbers and
// every later exercise's show a decimal point, though the device uses a comma.
TEST(NotacionCientificaTest, TheCultureSwitchHoldsForLaterExercises) {
  testing::CultureScope cultura("es-ES");
  testing::AppHarness h({.draws = "1,0.004567,7,1,1,5", .settings = {{"idioma", 1}}});
  h.Open("NotacionCientifica");
  EXPECT_EQ(numbers::CurrentCulture().name, "en-US");
  EXPECT_EQ(h.record.Last("enunciado"), "Expresa 0.004567 en Notacion Cientifica");
  h.Press("BotonRegresar");
  h.Settle();
  h.Open("Conversion");
  EXPECT_EQ(h.record.Last("pasopaso"), R"(7ft\cdot\frac{1m}{3.28084ft}=2.1336m)");
}

// A new problem does not set the culture again.
TEST(NotacionCientificaTest, ANewProblemLeavesTheCultureAlone) {
  testing::CultureScope cultura("en-US");
  testing::AppHarness h({.draws = "2,123456,1,0.004567", .settings = {{"idioma", 1}}});
  h.Open("NotacionCientifica");
  numbers::SetCurrentCulture(numbers::CultureByName("es-ES"));
  h.Press("BotonNuevo");
  EXPECT_EQ(h.record.Last("datos"), "0,004567");
}

}  // namespace
}  // namespace velmora
