// The expression evaluator: what the calculator's keys write, and everything that is
// no number.

#include <gtest/gtest.h>

#include <string>

#include "platform/services/expression_evaluator.h"
#include "tests/platform/numbers_culture_guard.h"

namespace velmora::services {
namespace {

struct Case {
  const char* expression;
  const char* value;
};

TEST(ExpressionEvaluator, ReadsTheGrammar) {
  numbers::CultureGuard culture("en-US");
  const Case cases[] = {
      {"5", "5"},
      {"2/3", "0.666666666666667"},
      {"(1.0*1.0)*2/3", "0.666666666666667"},
      {"1+2*3", "7"},  // products before sums
      {"(1+2)*3", "9"},
      {"10-4-3", "3"},  // left to right
      {"8/4/2", "1"},
      {"-3+5", "2"},
      {"2*-3", "-6"},
      {"--3", "3"},
      {"+-+2", "-2"},
      {"-(2+3)", "-5"},
      {"1.5E+07", "15000000"},
      {"2e-3", "0.002"},
      {"1e3+1", "1001"},
      {"9.998E+07+1", "99980001"},
      {"2.", "2"},
      {".5", "0.5"},
      {"Sqrt(16)", "4"},
      {"5*Sqrt(9)", "15"},
      {"Sqrt(Sqrt(81))", "3"},
      {"Sqrt(2)", "1.4142135623731"},
      {" 1 + ( 2 ) ", "3"},
      {"9999*9999", "99980001"},
      {"0.1+0.2", "0.3"},  // double precision, 15 digits shown
      {"0-0", "0"},
      {"-0", "0"},
      {"1e300/1e299", "10"},  // beyond float only on the way
      {"1e-60", "1E-60"},
      {"3.4028234e38", "3.4028234E+38"},
  };
  for (const Case& c : cases) EXPECT_EQ(Evaluate(c.expression), std::string(c.value)) << c.expression;
}

TEST(ExpressionEvaluator, NoNumber) {
  numbers::CultureGuard culture("en-US");
  const char* cases[] = {
      "",
      "   ",
      "2+",
      "(1.0*1.0)*",
      "*2",
      "2**3",
      "(",
      "(2",
      "2)",
      "(2))",
      "()",
      "Sqrt(",
      "Sqrt(4",
      "Sqrt()",
      "Sqrt 4",
      "sqrt(4)",
      "SQRT(4)",
      "Raiz(4)",
      "pi",
      "x+1",
      ".",
      "1..2",
      "1.2.3",
      "1e",
      "1e+",
      "1E+07E+07",
      "2(3)",
      "(1)(2)",
      "5Sqrt(4)",
      "2,5",
      "2^3",
      "2%",
      "1/0",
      "0/0",
      "-1/0",
      "Sqrt(-4)",
      "1e400",
      "1e308*10",
      "1/(1e308*10)",  // an infinity on the way is no number even if the end is finite
      "1e200*1e200/1e200",
      "3.5e38",      // beyond the float range
      "-1e39",
      "NaN",
      "Infinity",
      "0x10",
      "1\xC2\xA0+1",  // no-break space
  };
  for (const char* c : cases) EXPECT_EQ(Evaluate(c), std::nullopt) << '"' << c << '"';
  EXPECT_EQ(Evaluate(std::string("2\0+1", 4)), std::nullopt);
}

// A text that reads but has no number for a value, told apart from one that cannot be
// read (yet): the calculator empties its result line only for the first.
TEST(ExpressionEvaluator, TellsNoNumberFromUnreadable) {
  numbers::CultureGuard culture("en-US");
  const struct {
    const char* expression;
    bool readable;
  } cases[] = {
      {"1/0", true},
      {"(1.0*1.0)*1/0", true},
      {"0/0", true},
      {"Sqrt(0-4)", true},
      {"1/(1/0)", true},  // the infinity on the way leaves no number, though 1/inf is 0
      {"1e400", true},
      {"3.5e38", true},   // beyond the float range
      {"999999999999999999999999999999999999999999999", true},
      {"1/0+", false},    // an operator still waits for its operand
      {"1/0*(", false},
      {"(1/0", false},
      {"Sqrt(-4", false},
      {"", false},
      {"2+", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    const Evaluation e = EvaluateExpression(c.expression);
    EXPECT_EQ(e.readable, c.readable);
    EXPECT_EQ(e.value, std::nullopt);
  }
  const Evaluation two = EvaluateExpression("1+1");
  EXPECT_TRUE(two.readable);
  EXPECT_EQ(two.value, 2.0);
  const std::string tooLong(kMaxExpressionBytes + 1, '1');
  EXPECT_FALSE(EvaluateExpression(tooLong).readable);
}

TEST(ExpressionEvaluator, BoundsLengthAndNesting) {
  numbers::CultureGuard culture("en-US");
  std::string longest = "1";
  while (longest.size() < kMaxExpressionBytes) longest += "+1";
  longest.resize(kMaxExpressionBytes - 1);
  longest += "1";  // "1+1+...+11", exactly the bound
  ASSERT_EQ(longest.size(), kMaxExpressionBytes);
  EXPECT_TRUE(Evaluate(longest).has_value());
  EXPECT_EQ(Evaluate(longest + "1"), std::nullopt);

  auto nested = [](int depth, const std::string& open) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += "4";
    for (int i = 0; i < depth; ++i) s += ")";
    return s;
  };
  EXPECT_EQ(Evaluate(nested(kMaxExpressionDepth, "(")), std::string("4"));
  EXPECT_EQ(Evaluate(nested(kMaxExpressionDepth + 1, "(")), std::nullopt);
  EXPECT_TRUE(Evaluate(nested(kMaxExpressionDepth, "Sqrt(")).has_value());
  EXPECT_EQ(Evaluate(nested(kMaxExpressionDepth + 1, "Sqrt(")), std::nullopt);
  // Deep nesting within the length bound, never closed: refused, not overflowing the stack.
  EXPECT_EQ(Evaluate(std::string(kMaxExpressionBytes, '(')), std::nullopt);
  // Sign runs are loops, not recursion.
  EXPECT_EQ(Evaluate(std::string(kMaxExpressionBytes - 1, '-') + "1"), std::string("-1"));
}

TEST(ExpressionEvaluator, TextFollowsTheCurrentCulture) {
  numbers::CultureGuard culture("es-ES");
  EXPECT_EQ(Evaluate("1.5/2"), std::string("0,75"));
  EXPECT_EQ(Evaluate("-1/4"), std::string("-0,25"));
  EXPECT_EQ(Evaluate("1,5"), std::nullopt);  // the keys write ".", whatever the culture
}

TEST(ExpressionEvaluator, NamesComeFromTheContext) {
  numbers::CultureGuard culture("en-US");
  ExpressionContext context;
  context.values["g"] = 9.8;
  context.values["v_0"] = 3;
  EXPECT_EQ(Evaluate("2*g+v_0", &context), std::string("22.6"));
  EXPECT_EQ(Evaluate("Sqrt(v_0*v_0)", &context), std::string("3"));
  EXPECT_EQ(Evaluate("G", &context), std::nullopt);
  EXPECT_EQ(Evaluate("g", nullptr), std::nullopt);
  context.values["Sqrt"] = 7;  // a value of that name, the function when called
  EXPECT_EQ(Evaluate("Sqrt+Sqrt(4)", &context), std::string("9"));
}

}  // namespace
}  // namespace velmora::services
