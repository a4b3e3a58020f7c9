// The calculator panel on the exercise screen: keys, the two lines, the marker, the
// result cut to three decimals, the log trail and the switch to "en-US".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/numbers/culture.h"
#include "platform/numbers/number_text.h"
#include "platform/services/expression_evaluator.h"
#include "shell/calculator/calculadora.h"
#include "tests/support/app_harness.h"

namespace velmora {
namespace {

// The key object that writes or does each character of a key sequence.
std::string Key(char c) {
  switch (c) {
    case '.': return "TeclaPunto";
    case '+': return "TeclaMas";
    case '-': return "TeclaMenos";
    case '*': return "TeclaPor";
    case '/': return "TeclaEntre";
    case 'r': return "TeclaRaiz";
    case 'p': return "TeclaParentesis";
    case '<': return "TeclaBorrar";
    case 'C': return "TeclaBorrarTodo";
    case '=': return "TeclaIgual";
    default: return std::string("Tecla") + c;
  }
}

// The exercise screen entered without the menu, its calculator opened. The culture is
// put back after each test: opening the calculator changes it for the process.
class CalculadoraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.app->scene.LoadScreen("Ejercicio");
    harness.Settle();
    harness.Press("BotonCalculadora");
    calc = harness.FindComponent<Calculadora>("Calculadora");
    ASSERT_NE(calc, nullptr);
  }

  void Keys(const std::string& keys) {
    for (char c : keys) harness.Press(Key(c));
  }
  std::string Central() const { return harness.FindComponent<scene::Label>("central")->text(); }
  std::string Abajo() const { return harness.FindComponent<scene::Label>("abajo")->text(); }
  bool Marker() const { return harness.Find("TresPuntos")->activeSelf(); }
  const std::vector<std::string>& Log() const { return harness.app->log.lines; }

  testing::CultureScope culture{"es-ES"};
  testing::AppHarness harness;
  Calculadora* calc = nullptr;
};

TEST_F(CalculadoraTest, KeySequences) {
  struct Case {
    const char* keys;  // digits and . + - * / as written; r root, p parenthesis, < delete, C clear, = equals
    const char* central;
    const char* abajo;
  };
  const Case cases[] = {
      {"5", "5", "5"},
      {"2/3", "2/3", "0.666"},
      {"-2/3", "-2/3", "-0.666"},
      {"1.25*2", "1.25*2", "2.5"},   // fewer than three decimals: shown in full
      {"12.34567", "12.34567", "12.345"},
      {"1+2*3", "1+2*3", "7"},
      {"5r", "5*Sqrt(", "5"},        // a number before the root multiplies it
      {"5r9p", "5*Sqrt(9)", "15"},
      {"r", "Sqrt(", ""},
      {"2+r", "2+Sqrt(", "2"},
      {"p4pr", "(4)Sqrt(", "4"},     // after ")" the root is not a product
      {"p", "(", ""},
      {"p2", "(2", ""},
      {"p2p", "(2)", "2"},
      {"p2pp", "(2)(", "2"},         // "(" again once the parenthesis is closed
      // The key closes the bracket that is open, a root's too, once it holds a number.
      {"p2+r9pp", "(2+Sqrt(9))", "5"},
      {"rr16pp", "Sqrt(Sqrt(16))", "2"},
      {"pp2pp", "((2))", "2"},
      {"p2pp+1", "(2)(+1", "2"},
      {"p2.p", "(2.)", "2"},
      {"p2+p", "(2+(", ""},           // after an operator or an opening bracket it opens another
      {"pp", "((", ""},
      {"rp", "Sqrt((", ""},
      {"5<", "", "5"},               // the empty expression does not evaluate
      {"56<", "5", "5"},
      {"<", "", ""},
      {"2/3C", "", ""},
      {"2/3=", "0.666", ""},
      {"2/3=+1", "0.666+1", "1.666"},
      {"2/3==", "", ""},             // equals with an empty result line empties the expression
      {"2/3==7", "7", "7"},
      {"9999*9999", "9999*9999", "9.998E+07"},  // the magnitude is kept, not about 10
      {"9999*9999=+1", "9.998E+07+1", "9.998E+07"},
      {"123456789", "123456789", "1.234568E+08"},  // an exponent form is shown whole
      {"1/9999/9999", "1/9999/9999", "1.0002E-08"},
      {"9999*9999*9999", "9999*9999*9999", "9.997E+11"},
      {"0.00012345", "0.00012345", "0"},  // fixed form: three decimals are all zero
      {"7/0", "7/0", ""},            // no number: the 7 shown before does not stay
      {"7*0/0", "7*0/0", ""},
      {"r0-4p", "Sqrt(0-4)", ""},    // no root of a negative number
      {"7/0+", "7/0+", ""},          // unfinished: keeps what the line shows
      {"7/0<", "7/", ""},
      {"7/0<2", "7/2", "3.5"},
      // Equals hands on a result only from an expression with a value.
      {"1/0=", "1/0", ""},
      {"1/=", "1/", "1"},
      {"5<=", "", "5"},
      {"2/3=+=", "0.666+", ""},
      {"1/0=5", "1/05", "0.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Keys("C");
    Keys(c.keys);
    EXPECT_EQ(Central(), c.central);
    EXPECT_EQ(Abajo(), c.abajo);
  }
}

TEST_F(CalculadoraTest, LogTrailOfEveryStep) {
  Keys("2/");
  Keys("3");
  const std::vector<std::string> expected = {
      "operacion = 2/",
      "operacion = 2/3",
      "resultado = 0.666666666666667",
      "resultado2 = 0.6666667",
      "resultado2.1 = 0.666",
      "resultado = 0.666",
  };
  ASSERT_GE(Log().size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(Log().end() - static_cast<long>(expected.size()), Log().end()), expected);
}

// An expression whose value is no number (infinities, NaN, beyond the float range)
// empties the result line; an unfinished one keeps it. Both log only the expression.
TEST_F(CalculadoraTest, NoNumberEmptiesTheResultUnfinishedKeepsIt) {
  const struct {
    const char* tail;
    const char* abajo;
  } cases[] = {
      {"/0", ""},       {"*0/0", ""},  {"*1E+39", ""}, {"*-1E+39", ""}, {"*Sqrt(-1)", ""},
      {"*1E+308*10", ""}, {"/(1/0)", ""},
      {"+(", "7"},      {"*", "7"},    {"+Sqrt(", "7"}, {"/(1/0", "7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tail);
    calc->BorrarTodo();
    calc->EscribirNumero("7");
    ASSERT_EQ(Abajo(), "7");
    calc->EscribirNumero(c.tail);
    EXPECT_EQ(Abajo(), c.abajo);
    EXPECT_EQ(Log().back(), "operacion = 7" + std::string(c.tail));
  }
}

// 38 nines still fit a float (1E+38); the 39th goes beyond its range, and equals then
// leaves the digits alone instead of bringing back 1E+38.
TEST_F(CalculadoraTest, DigitsBeyondTheFloatRange) {
  Keys(std::string(38, '9'));
  EXPECT_EQ(Abajo(), "1E+38");
  Keys(std::string(7, '9'));
  EXPECT_EQ(Abajo(), "");
  Keys("=");
  EXPECT_EQ(Central(), std::string(45, '9'));
  EXPECT_EQ(Abajo(), "");
  Keys("<<<<<<<=");
  EXPECT_EQ(Central(), "1E+38");
}

// However many keys are pressed, the expression stops at its bound: a key past it
// changes neither the lines nor the log, and the log's lines stay as short.
TEST_F(CalculadoraTest, ExpressionAndLogAreBounded) {
  const std::size_t largo = Calculadora::kLargoMaximo;
  std::string typed;
  while (typed.size() + 2 < largo) typed += "1+";
  Keys(typed);
  Keys("2");
  typed += "2";
  ASSERT_EQ(typed.size(), largo - 1);
  const std::string tail = typed.substr(typed.size() - Calculadora::kVisibles);
  EXPECT_EQ(Central(), tail);
  const std::string value = Abajo();
  const std::size_t lines = Log().size();
  Keys("r");  // after a digit the root writes "*Sqrt(": five characters too many
  EXPECT_EQ(Central(), tail);
  EXPECT_EQ(Log().size(), lines);
  Keys("+");  // the last character that fits
  const std::string full = typed + "+";
  EXPECT_EQ(Central(), full.substr(full.size() - Calculadora::kVisibles));
  EXPECT_EQ(Abajo(), value);  // it ends in an operator: the last result stays
  const std::size_t linesAtBound = Log().size();
  for (int i = 0; i < 2000; ++i) Keys("9");
  EXPECT_EQ(Central(), full.substr(full.size() - Calculadora::kVisibles));
  EXPECT_EQ(Log().size(), linesAtBound);
  for (const std::string& line : Log()) EXPECT_LE(line.size(), largo + 20);
  Keys("<3");  // room again after a delete
  const std::string again = typed + "3";
  EXPECT_EQ(Central(), again.substr(again.size() - Calculadora::kVisibles));
}

// Parentheses and roots nest as deep as the evaluator reads, no deeper.
TEST_F(CalculadoraTest, NestingIsBounded) {
  for (int i = 0; i < services::kMaxExpressionDepth + 5; ++i) calc->EscribirNumero("(");
  Keys("rr5");
  for (int i = 0; i < services::kMaxExpressionDepth; ++i) calc->EscribirNumero(")");
  const std::string expected =
      std::string(services::kMaxExpressionDepth, '(') + "5" + std::string(services::kMaxExpressionDepth, ')');
  EXPECT_EQ(Central(), expected.substr(expected.size() - Calculadora::kVisibles));
  EXPECT_EQ(Abajo(), "5");
}

TEST_F(CalculadoraTest, MarkerFromTheSixtySixthCharacterOnAndNeverHiddenAgain) {
  std::string typed;
  while (typed.size() < 64) {
    Keys("1+");
    typed += "1+";
  }
  Keys("1");  // 65 characters: shown whole
  typed += "1";
  EXPECT_EQ(Central(), typed);
  EXPECT_FALSE(Marker());
  Keys("+2345");  // 70 characters: the last 65 and the marker
  typed += "+2345";
  ASSERT_EQ(typed.size(), 70u);
  EXPECT_EQ(Central(), typed.substr(5));
  EXPECT_TRUE(Marker());
  EXPECT_EQ(Abajo(), "2378");
  for (int i = 0; i < 60; ++i) Keys("<");
  EXPECT_EQ(Central(), typed.substr(0, 10));
  EXPECT_EQ(Abajo(), "6");  // "1+1+1+1+1+" does not evaluate: 11 characters did
  EXPECT_TRUE(Marker());
  Keys("C");
  EXPECT_TRUE(Marker());
  Keys("5=");
  EXPECT_TRUE(Marker());
}

// Fixed form keeps three decimals; a value written with an exponent keeps its digits.
TEST_F(CalculadoraTest, CutsFixedFormToThreeDecimalsAndKeepsExponentFormWhole) {
  struct Case {
    float value;
    const char* shown;
  };
  const Case cases[] = {
      {12.34567f, "12.345"},  {-0.6666667f, "-0.666"},      {5.0f, "5"},
      {2.5f, "2.5"},          {0.0001234f, "0"},            {99980000.0f, "9.998E+07"},
      {1234567.8f, "1234568"},  {123456789.0f, "1.234568E+08"},
      {1.234567e-05f, "1.234567E-05"}, {-2.147484e+09f, "-2.147484E+09"}, {1e+07f, "1E+07"},
      {3.402823e+38f, "3.402823E+38"},
  };
  for (const Case& c : cases) EXPECT_EQ(numbers::ToText(calc->EliminarDecimal(c.value)), c.shown) << c.value;
}

// Through the menu: the culture stays the device's until the calculator is first opened.
TEST(CalculadoraEnPantalla, OpensFromTheExerciseAndSwitchesToEnglishNumbers) {
  testing::CultureScope culture("es-ES");
  testing::AppHarness h({.draws = "3,2500,150,1,100,20,15", .settings = {{"idioma", 1}}});
  h.Open("MRUA");
  ASSERT_NE(h.Find("Calculadora"), nullptr);
  EXPECT_FALSE(h.Find("Calculadora")->activeSelf());
  EXPECT_EQ(numbers::CurrentCulture().name, "es-ES");
  EXPECT_EQ(h.record.Last("resultado"), R"(a &= -16,66m/s²\\e &= 187500m\\)");

  h.Press("BotonCalculadora");
  EXPECT_TRUE(h.Find("Calculadora")->activeSelf());
  EXPECT_EQ(numbers::CurrentCulture().name, "en-US");
  for (const char* key : {"Tecla2", "TeclaEntre", "Tecla3"}) h.Press(key);
  EXPECT_EQ(h.record.Last("central"), "2/3");
  EXPECT_EQ(h.record.Last("abajo"), "0.666");

  h.Press("BotonCerrarCalculadora");
  EXPECT_FALSE(h.Find("Calculadora")->activeSelf());
  h.Press("BotonNuevo");  // the exercise's numbers now use the point too
  EXPECT_EQ(h.record.Last("resultado"), R"(a &= -5.33m/s²\\)");

  h.Press("BotonCalculadora");  // reopened: the expression is still there
  h.Press("TeclaPor");
  h.Press("Tecla3");
  EXPECT_EQ(h.record.Last("central"), "2/3*3");
  EXPECT_EQ(h.record.Last("abajo"), "2");
}

}  // namespace
}  // namespace velmora
