// JSON strings for the front ends' line protocols: always valid JSON.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

#include "platform/text/json.h"

namespace velmora::text {
namespace {

// Each byte that is not valid UTF-8 turns into U+FFFD (EF BF BD), so the two bad bytes give two of
// them. The literal is split after \x01 because a hex escape would take the following "b" as
// another digit.
TEST(JsonStringTest, EscapesAndRepairs) {
  const struct {
    std::string in;
    const char* out;
  } cases[] = {
      {"", R"("")"},
      {R"(\frac{a}{b}\\)", R"("\\frac{a}{b}\\\\")"},
      {"say \"hi\"\n\t", R"("say \"hi\"\n\t")"},
      {std::string("a\x01" "b\x7f", 4), R"("a\u0001b\u007f")"},
      {"v₀ ω ² 🙂", "\"v₀ ω ² 🙂\""},
      {"bad\xff\xc3", "\"bad\xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonString(c.in), c.out) << c.in;
}

// What printf writes, for comparison.
std::string Printed(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  return buffer;
}

// Nine significant digits are enough to tell any two floats apart, hence 0.100000001 for 0.1f.
// JSON has no infinity or NaN, so both are written as 0.
TEST(JsonNumberTest, WritesTheShortestTextThatReadsBack) {
  const struct {
    float in;
    const char* out;
  } cases[] = {
      {0, "0"}, {-0.0f, "-0"}, {540, "540"}, {-960, "-960"}, {12.5f, "12.5"}, {-0.25f, "-0.25"},
      {0.75f, "0.75"}, {999999.75f, "999999.75"}, {1e6f, "1000000"}, {16777216, "16777216"},
      {0.1f, "0.100000001"}, {1.0f / 3, "0.333333343"}, {1e-7f, "1.00000001e-07"}, {3e38f, "3.00000001e+38"},
      {INFINITY, "0"}, {NAN, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonNumber(c.in), c.out) << c.in;
}

TEST(JsonNumberTest, AgreesWithPrintfOnWholeNumbersHalvesQuartersAndAnyFloat) {
  for (int i = -300000; i <= 300000; i += 7) {
    // The factors are powers of two, so the products are exact and fit nine digits: -299993 *
    // 0.125 is -37499.125.
    for (const float v : {static_cast<float>(i), i * 0.5f, i * 0.25f, i * 0.125f}) {
      ASSERT_EQ(JsonNumber(v), Printed(v)) << v;
    }
  }
  // The fixed seed repeats the same words on each run.
  std::mt19937 bits(20240611);
  for (int i = 0; i < 100000; ++i) {
    const std::uint32_t word = bits();
    float v;
    std::memcpy(&v, &word, sizeof v);
    // printf would write "inf" or "nan" here, where JsonNumber writes 0.
    if (!std::isfinite(v)) continue;
    ASSERT_EQ(JsonNumber(v), Printed(v)) << v;
  }
}

}  // namespace
}  // namespace velmora::text
