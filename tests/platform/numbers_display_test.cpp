/*
 * Checks the text that floats, doubles and integers turn into for display, in fixed, exponent and
 * two-decimal forms, under a culture that writes a decimal point and one that writes a comma. Each
 * test but the last builds a table of values with both expected texts and hands it to one helper,
 * which sets the culture, formats and compares row by row. The current culture is the state all
 * conversions share, so it must be set before a conversion runs and put back afterwards. The last
 * test switches it between conversions of a single value.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/numbers/number_text.h"
#include "tests/platform/numbers_culture_guard.h"

namespace velmora::numbers {
namespace {

// Inputs pass through a volatile so that the compiler cannot fold the arithmetic
// below in another precision: the digits must come from the float the app computes.
float AtRunTime(float value) {
  volatile float held = value;
  return held;
}
// The literal's suffix picks the overload. In a float table a forgotten f does not slip through:
// the double result would narrow inside the braces, which does not compile.
double AtRunTime(double value) {
  volatile double held = value;
  return held;
}

// The float nearest to a quarter turn is not exactly half of pi, so the cosine comes out as about
// -4.37E-08 instead of 0. The product must stay in float and only then widen for the cosine, or
// the residue and its digits would differ.
float Cos90() {
  const float radians = AtRunTime(90.0f) * 0.017453292f;
  return static_cast<float>(std::cos(static_cast<double>(radians)));
}

// Rows are filled by position, so swapping the two texts compiles and shows up only as failures in
// both cultures.
template <typename T>
struct DisplayCase {
  T value;
  std::string point;  // en-US
  std::string comma;  // es-ES
};

// The formatter is called only while a guard is alive, and each block ends its guard before the
// next begins, so a row never sees the culture of the row before it. Both failure messages name
// the row by its en-US text, which stays the same whichever culture failed.
template <typename T, typename Format>
void ExpectBothCultures(const std::vector<DisplayCase<T>>& cases, Format format) {
  for (const auto& c : cases) {
    {
      CultureGuard culture("en-US");
      EXPECT_EQ(format(c.value), c.point) << "en-US, value " << c.point;
    }
    {
      CultureGuard culture("es-ES");
      EXPECT_EQ(format(c.value), c.comma) << "es-ES, value " << c.point;
    }
  }
}

constexpr float kFloatInfinity = std::numeric_limits<float>::infinity();
constexpr double kDoubleInfinity = std::numeric_limits<double>::infinity();

TEST(FloatDisplayTest, SevenSignificantDigitsOfTheExactValue) {
  // Rounding comes first, then trailing zeros go, then the notation is chosen. 0.49999997 rounds
  // at seven digits to 0.5000000 and shows as 0.5; 21474836 has exponent 7, so it leaves fixed
  // notation and becomes 2.147484E+07. Negative zero loses its sign.
  const std::vector<DisplayCase<float>> cases = {
      {AtRunTime(13.0f) * (AtRunTime(1.0f) / AtRunTime(60.0f)), "0.2166667", "0,2166667"},
      {AtRunTime(0.49999997f), "0.5", "0,5"},
      {AtRunTime(123456.78f), "123456.8", "123456,8"},
      {AtRunTime(21474836.0f), "2.147484E+07", "2,147484E+07"},
      {AtRunTime(0.0001f), "0.0001", "0,0001"},  // 9.99999975e-05 rounds up into fixed range
      {AtRunTime(1E-05f) * AtRunTime(100.0f), "0.0009999999", "0,0009999999"},
      {AtRunTime(-0.0f), "0", "0"},
      {AtRunTime(0.0f), "0", "0"},
      {AtRunTime(0.5f), "0.5", "0,5"},
      {AtRunTime(1142.81f), "1142.81", "1142,81"},
      {AtRunTime(0.57f), "0.57", "0,57"},
      {AtRunTime(-2.99f), "-2.99", "-2,99"},
      {AtRunTime(100.0f), "100", "100"},
      {AtRunTime(0.99999994f), "0.9999999", "0,9999999"},
      // Exact ties go away from zero, not to even.
      {AtRunTime(1048576.5f), "1048577", "1048577"},
      {AtRunTime(-1048576.5f), "-1048577", "-1048577"},
      {AtRunTime(1379460.5f), "1379461", "1379461"},
      {AtRunTime(8388607.5f), "8388608", "8388608"},
      // Fixed notation for -5 < X < 7, X the exponent after rounding.
      {AtRunTime(1234567.0f), "1234567", "1234567"},
      {AtRunTime(9999999.0f), "9999999", "9999999"},
      {AtRunTime(12345678.0f), "1.234568E+07", "1,234568E+07"},
      {AtRunTime(1E+07f), "1E+07", "1E+07"},
      {AtRunTime(0.00012345f), "0.00012345", "0,00012345"},
      {AtRunTime(0.000012345f), "1.2345E-05", "1,2345E-05"},
      {AtRunTime(5E-05f), "5E-05", "5E-05"},
      {Cos90(), "-4.371139E-08", "-4,371139E-08"},
      {AtRunTime(1E-10f), "1E-10", "1E-10"},
      {AtRunTime(1E+20f), "1E+20", "1E+20"},
      {std::numeric_limits<float>::max(), "3.402823E+38", "3,402823E+38"},
      {std::numeric_limits<float>::min(), "1.175494E-38", "1,175494E-38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45", "1,401298E-45"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN", "NaN"},
      {kFloatInfinity, "Infinity", "Infinity"},
      {-kFloatInfinity, "-Infinity", "-Infinity"},
  };
  // The lambda's parameter type selects the float overload; the bare name of an overloaded
  // function could not be passed to the template.
  ExpectBothCultures(cases, [](float v) { return ToText(v); });
}

TEST(DoubleDisplayTest, FifteenSignificantDigitsFixedBelowExponentFifteen) {
  // The exponent is again the one after rounding: 999999999999999.875 has exponent 14, but its
  // fifteen digits carry to 1E+15, which no longer counts as fixed. Fifteen digits also hide
  // binary residue, so 0.1 + 0.2 shows as 0.3.
  const std::vector<DisplayCase<double>> cases = {
      {AtRunTime(0.1), "0.1", "0,1"},
      {AtRunTime(0.1) + AtRunTime(0.2), "0.3", "0,3"},
      {AtRunTime(1.0) / AtRunTime(3.0), "0.333333333333333", "0,333333333333333"},
      {AtRunTime(2.0) / AtRunTime(3.0), "0.666666666666667", "0,666666666666667"},
      {AtRunTime(6.67E-11), "6.67E-11", "6,67E-11"},
      {AtRunTime(5.972E+24), "5.972E+24", "5,972E+24"},
      {AtRunTime(123456789012345.0), "123456789012345", "123456789012345"},
      {AtRunTime(100000000000000.5), "100000000000001", "100000000000001"},  // a tie
      {AtRunTime(999999999999999.875), "1E+15", "1E+15"},
      {AtRunTime(1234567890123456.0), "1.23456789012346E+15", "1,23456789012346E+15"},
      {AtRunTime(0.0001), "0.0001", "0,0001"},
      {AtRunTime(0.00001), "1E-05", "1E-05"},
      {AtRunTime(-0.0), "0", "0"},
      {AtRunTime(1E+300), "1E+300", "1E+300"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324", "4,94065645841247E-324"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN"},
      {-kDoubleInfinity, "-Infinity", "-Infinity"},
  };
  ExpectBothCultures(cases, [](double v) { return ToText(v); });
}

// The float's forms for a double's own digits: where the nearest float would show a
// different last digit, the double's value decides.
TEST(FloatStyleDisplayOfADoubleTest, SevenDigitsOfTheDoublesValue) {
  // 9.0000014999 cut to seven digits is 9.000001, while the nearest float, about 9.0000019, would
  // round to 9.000002. Rows like this one fail if the value is narrowed to float before its digits
  // are taken.
  const std::vector<DisplayCase<double>> cases = {
      {AtRunTime(13.0) / AtRunTime(60.0), "0.2166667", "0,2166667"},
      {AtRunTime(5.0) / AtRunTime(1000.0) * AtRunTime(0.001), "5E-06", "5E-06"},  // the float gives 5.000001E-06
      {AtRunTime(1E-05) * AtRunTime(100.0), "0.001", "0,001"},                      // the float gives 0.0009999999
      {AtRunTime(9.0000014999), "9.000001", "9,000001"},  // its nearest float shows 9.000002
      {AtRunTime(149.0) * AtRunTime(1000000.0) / AtRunTime(0.001), "1.49E+11", "1,49E+11"},
      {AtRunTime(1000000.0), "1000000", "1000000"},
      {AtRunTime(12345678.0), "1.234568E+07", "1,234568E+07"},
      {AtRunTime(0.00012345), "0.00012345", "0,00012345"},
      {AtRunTime(-2.5E-05), "-2.5E-05", "-2,5E-05"},
      {AtRunTime(1048576.5), "1048577", "1048577"},  // a tie goes away from zero
      {AtRunTime(0.0), "0", "0"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN"},
  };
  ExpectBothCultures(cases, [](double v) { return ToTextAsFloat(v); });
}

// Positional notation with the display's own digits: where the display would switch to
// an exponent, the point moves instead.
TEST(PositionalDisplayTest, TheDisplaysDigitsWithoutAnExponent) {
  // Digits beyond the seventh become zeros rather than the stored value's own: the float nearest
  // 123456789 is 123456792, which rounds to 1.234568E+08 and is written 123456800.
  const std::vector<DisplayCase<float>> floats = {
      {AtRunTime(0.0000551234f), "0.0000551234", "0,0000551234"},
      {AtRunTime(0.00001f), "0.00001", "0,00001"},
      {AtRunTime(-2.5E-05f), "-0.000025", "-0,000025"},
      {AtRunTime(0.00012345f), "0.00012345", "0,00012345"},  // fixed already: the same text
      {AtRunTime(123456789.0f), "123456800", "123456800"},
      {AtRunTime(1E+07f), "10000000", "10000000"},
      {AtRunTime(0.0f), "0", "0"},
  };
  ExpectBothCultures(floats, [](float v) { return ToDecimalText(v); });
  // The same seven digits, now taken from the double itself: 149 * 1000000 / 0.001 gives 1.49E+11,
  // written out as 149000000000.
  const std::vector<DisplayCase<double>> doubles = {
      {AtRunTime(6.359072) / AtRunTime(1000000.0), "0.000006359072", "0,000006359072"},
      {AtRunTime(1.2) / AtRunTime(10000000.0), "0.00000012", "0,00000012"},
      {AtRunTime(5.0) / AtRunTime(1000.0) * AtRunTime(0.001), "0.000005", "0,000005"},
      {AtRunTime(149.0) * AtRunTime(1000000.0) / AtRunTime(0.001), "149000000000", "149000000000"},
      {AtRunTime(13.0) / AtRunTime(60.0), "0.2166667", "0,2166667"},
  };
  ExpectBothCultures(doubles, [](double v) { return ToDecimalTextAsFloat(v); });
}

TEST(IntegerDisplayTest, PlainDecimalWithTheCulturesMinus) {
  // The smallest 64-bit value has no positive counterpart in its own type, so a conversion that
  // negates first and prints the digits after would overflow on that row.
  const std::vector<DisplayCase<std::int64_t>> cases = {
      {0, "0", "0"},
      {42, "42", "42"},
      {-7, "-7", "-7"},
      {1000000, "1000000", "1000000"},  // never grouped
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808", "-9223372036854775808"},
  };
  ExpectBothCultures(cases, [](std::int64_t v) { return ToText(v); });
  // No guard is in scope here, so these two run under whichever culture is current.
  EXPECT_EQ(ToText(std::numeric_limits<int>::min()), "-2147483648");
  EXPECT_EQ(ToText(std::numeric_limits<int>::max()), "2147483647");
}

TEST(FormatETest, SixDecimalsAndThreeExponentDigits) {
  // Unlike the general display, zeros are kept to fill six decimals and the exponent is padded to
  // three digits. The float 0.0001 is stored as 9.99999975E-05, whose rounded digits carry to
  // 10.000000, hence 1.000000E-004. The literal 9.9999995 is held as about 9.99999905, so it does
  // not carry.
  const std::vector<DisplayCase<float>> cases = {
      {AtRunTime(0.004567f), "4.567000E-003", "4,567000E-003"},
      {AtRunTime(123456.0f), "1.234560E+005", "1,234560E+005"},
      {AtRunTime(0.0f), "0.000000E+000", "0,000000E+000"},
      {AtRunTime(-0.5f), "-5.000000E-001", "-5,000000E-001"},
      {AtRunTime(1048576.5f), "1.048577E+006", "1,048577E+006"},  // a tie, away from zero
      {AtRunTime(0.0001f), "1.000000E-004", "1,000000E-004"},     // the carry moves the exponent
      {AtRunTime(9.9999995f), "9.999999E+000", "9,999999E+000"},
      {std::numeric_limits<float>::max(), "3.402823E+038", "3,402823E+038"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-045", "1,401298E-045"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN", "NaN"},
      {kFloatInfinity, "Infinity", "Infinity"},
  };
  ExpectBothCultures(cases, [](float v) { return FormatE(v); });
}

TEST(FormatE2Test, TwoDecimalsAndThreeExponentDigits) {
  // 1.125 is exact in binary and therefore a true tie, going to 1.13 and, when negative, to -1.13.
  // 9.999 rounds to 10.00, so the mantissa returns to 1.00 and the exponent grows by one.
  const std::vector<DisplayCase<double>> cases = {
      {AtRunTime(1234567.0), "1.23E+006", "1,23E+006"},
      {AtRunTime(1.125), "1.13E+000", "1,13E+000"},  // exact tie
      {AtRunTime(-1.125), "-1.13E+000", "-1,13E+000"},
      {AtRunTime(9.995), "9.99E+000", "9,99E+000"},  // just below the tie in binary
      {AtRunTime(9.999), "1.00E+001", "1,00E+001"},
      {AtRunTime(0.0), "0.00E+000", "0,00E+000"},
      {AtRunTime(6.67E-11), "6.67E-011", "6,67E-011"},
      {AtRunTime(1E+100), "1.00E+100", "1,00E+100"},
      {AtRunTime(1.5E-300), "1.50E-300", "1,50E-300"},
      {-kDoubleInfinity, "-Infinity", "-Infinity"},
  };
  ExpectBothCultures(cases, [](double v) { return FormatE2(v); });
}

TEST(FormatF2Test, TwoDecimalsHalfAwayFromZeroOnTheExactValue) {
  // The decision rests on the stored binary value, not on the decimal literal. -0.004 rounds to
  // zero and must drop its minus. 1E+20 exceeds a 64-bit integer, so scaling through one would
  // break that row.
  const std::vector<DisplayCase<double>> cases = {
      {AtRunTime(0.125), "0.13", "0,13"},
      {AtRunTime(-0.125), "-0.13", "-0,13"},
      {AtRunTime(2.675), "2.67", "2,67"},  // 2.67499999...
      {AtRunTime(1.005), "1.00", "1,00"},  // 1.00499999...
      {AtRunTime(0.005), "0.01", "0,01"},  // 0.00500000000000000010...
      {AtRunTime(999.995), "1000.00", "1000,00"},
      {AtRunTime(12.3), "12.30", "12,30"},
      {AtRunTime(5.0), "5.00", "5,00"},
      {AtRunTime(0.0), "0.00", "0,00"},
      {AtRunTime(0.004), "0.00", "0,00"},
      {AtRunTime(-0.004), "0.00", "0,00"},
      {AtRunTime(1E+20), "100000000000000000000.00", "100000000000000000000,00"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN"},
  };
  ExpectBothCultures(cases, [](double v) { return FormatF2(v); });
}

TEST(NumberDisplayTest, ReadsTheCultureAtEveryConversion) {
  const float half = AtRunTime(0.5f);
  // The direct switches below save nothing themselves; this guard alone puts back the culture from
  // before the test, even though it was replaced several times since.
  CultureGuard outer("es-ES");
  EXPECT_EQ(ToText(half), "0,5");
  SetCurrentCulture(CultureByName("en-US"));
  EXPECT_EQ(ToText(half), "0.5");
  // The separator follows the whole culture name, not its language: es-MX writes a point where
  // es-ES writes a comma.
  SetCurrentCulture(CultureByName("es-MX"));
  EXPECT_EQ(ToText(half), "0.5");
  SetCurrentCulture(CultureByName("de-DE"));
  EXPECT_EQ(ToText(half), "0,5");
}

}  // namespace
}  // namespace velmora::numbers
