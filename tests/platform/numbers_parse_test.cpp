/*
 * Exercises the reading of decimal text into float and double, where the current culture decides
 * which decimal separator counts. Tables of texts and expected values go through ExpectParses,
 * which holds one CultureGuard over the whole table; an empty expected value means the text must
 * be refused. The tests that call the parsers directly install a guard of their own first. Values
 * are compared exactly, without a tolerance, because the rounding and the round trip through the
 * display text are themselves under test.
 */
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/numbers/number_text.h"
#include "tests/platform/numbers_culture_guard.h"

namespace velmora::numbers {
namespace {

struct ParseCase {
  std::string text;
  std::optional<float> value;
};

// A failed ASSERT leaves this helper alone: the rest of its table is skipped, but the calling test
// goes on to its next table.
void ExpectParses(const char* culture, const std::vector<ParseCase>& cases) {
  CultureGuard guard(culture);
  for (const auto& c : cases) {
    const std::optional<float> parsed = ParseFloat(c.text);
    if (!c.value) {
      EXPECT_FALSE(parsed.has_value()) << culture << ": \"" << c.text << "\" gave " << parsed.value_or(0);
      continue;
    }
    ASSERT_TRUE(parsed.has_value()) << culture << ": \"" << c.text << "\"";
    EXPECT_EQ(*parsed, *c.value) << culture << ": \"" << c.text << "\"";
    // -0.0f compares equal to 0.0f, so without the sign check "-0" could read as plain zero
    // unnoticed.
    EXPECT_EQ(std::signbit(*parsed), std::signbit(*c.value)) << culture << ": \"" << c.text << "\"";
    // For double just the acceptance is compared, as the values can differ: "1e39" is infinity as
    // a float but finite as a double.
    EXPECT_EQ(ParseDouble(c.text).has_value(), true) << culture << ": \"" << c.text << "\"";
  }
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A number too large for float is still accepted and becomes infinity with its sign, and one too
// small, such as 1e-50, becomes zero. Leading zeros are allowed in the number and in the exponent.
TEST(ParseFloatTest, AcceptsTheCulturesNumbers) {
  ExpectParses("en-US", {
                            {"0.5", 0.5f},
                            {"4.567000", 4.567f},
                            {"+005", 5.0f},
                            {"-003", -3.0f},
                            {"-0", -0.0f},
                            {"  12.25\t", 12.25f},
                            {".5", 0.5f},
                            {"5.", 5.0f},
                            {"1E+07", 1E+07f},
                            {"2.147484E+07", 21474840.0f},
                            {"-4.371139E-08", -4.371139E-08f},
                            {"1.5e3", 1500.0f},
                            {"1e-003", 0.001f},
                            {"1e39", kInfinity},
                            {"-1e39", -kInfinity},
                            {"1e-50", 0.0f},
                            {"1e99999999999999999999", kInfinity},
                        });
  ExpectParses("es-ES", {
                            {"0,5", 0.5f},
                            {"-1,25E-2", -0.0125f},
                            {"+005", 5.0f},
                            {"4,567000", 4.567f},
                        });
}

TEST(ParseFloatTest, RejectsAnythingElse) {
  // "\xC3" is the first byte of a two-byte UTF-8 character with its second byte absent. Words for
  // infinity are refused although an overflowing number may give that value.
  const std::vector<std::string> bad = {
      "", " ", "NaN", "nan", "Infinity", "-Infinity", "inf", "1,000", "1.2.3", "--1", "+-1", "-",
      "+", ".", "1e", "1e+", "e5", "E", "0x10", "1 2", "- 5", "five", "1.5f", "12.5%", "\xC3",
      "5\xC2\xA0",  // a no-break space is not a blank here
  };
  std::vector<ParseCase> cases;
  for (const std::string& text : bad) cases.push_back({text, std::nullopt});
  ExpectParses("en-US", cases);
  // The other culture's separator is grouping there, and grouping is refused.
  ExpectParses("es-ES", {{"0.5", std::nullopt}, {"1.000,5", std::nullopt}, {"NaN", std::nullopt}});
  ExpectParses("en-US", {{"0,5", std::nullopt}});
}

TEST(ParseFloatTest, RoundsTheDecimalValueOnceToFloat) {
  CultureGuard guard("en-US");
  // Just above the midpoint of 1 and the next float: through double it would round
  // to the midpoint first and then to even, giving 1.
  EXPECT_EQ(ParseFloat("1.00000005960464477539062500001"), 1.00000012f);
  // 16777217 is 2^24 + 1, midway between the neighbouring floats 16777216 and 16777218.
  EXPECT_EQ(ParseFloat("16777217"), 16777216.0f);  // a tie goes to even
  EXPECT_EQ(ParseFloat("0.1"), 0.1f);
  EXPECT_EQ(ParseDouble("0.1"), 0.1);
  // This double is 1 + 2^-24, the float midpoint itself: the final digits that put the text above
  // it are already lost.
  EXPECT_EQ(ParseDouble("1.00000005960464477539062500001"), 1.0000000596046448);
  EXPECT_EQ(ParseDouble("1e309"), std::numeric_limits<double>::infinity());
  EXPECT_FALSE(ParseDouble("1,5").has_value());
  // A long text is still one number.
  EXPECT_EQ(ParseFloat(std::string(100000, '0') + "1.5"), 1.5f);
}

TEST(ParseFloatTest, ReadsBackWhatTheDisplayWrites) {
  // The list reaches from the smallest positive float to near the largest, and each value must be
  // recoverable from the digits the display shows.
  const std::vector<float> values = {0.2166667f, 0.5f,   123456.8f,     2.147484E+07f, 0.0001f,
                                     -4.371139E-08f, 5E-05f, 1142.81f, 1E+07f,        -2.99f,
                                     3.402823E+38f,  1.401298E-45f};
  for (const char* culture : {"en-US", "es-ES"}) {
    CultureGuard guard(culture);
    for (float value : values) {
      // The volatile read makes the formatters work on a value loaded at run time instead of one
      // the compiler already knows.
      const volatile float held = value;
      const std::string shown = ToText(static_cast<float>(held));
      const std::optional<float> read = ParseFloat(shown);
      ASSERT_TRUE(read.has_value()) << culture << ": " << shown;
      EXPECT_EQ(*read, value) << culture << ": " << shown;
      EXPECT_EQ(ToText(*read), shown);
      const std::string e = FormatE(held);
      EXPECT_EQ(ParseFloat(e), value) << culture << ": " << e;
    }
  }
}

}  // namespace
}  // namespace velmora::numbers
