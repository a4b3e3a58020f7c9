// The converter: variant draws, truncation, degree trigonometry, unit conversion.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/numbers/number_text.h"
#include "shell/frame/convertidor.h"
#include "tests/support/app_harness.h"

namespace velmora {
namespace {

using numbers::ToText;

// Values read at run time, so the compiler cannot fold them in another precision.
template <class T>
T Runtime(T value) {
  volatile T v = value;
  return v;
}

// Without a script the harness falls back to its seeded random source; a non-empty comma-separated
// list is replayed value by value instead.
struct ConverterFixture {
  explicit ConverterFixture(const std::string& draws = "") : harness({.draws = draws}), conv(harness.app->services) {}
  // Must stay declared before `conv`: members are built in declaration order, and the converter's
  // constructor argument is read from the running app.
  testing::AppHarness harness;
  Convertidor conv;
};

// The upper bound is exclusive, and 0 lies outside 1 to 4, so it excludes nothing. The first call
// takes 3, 3 and 2 from the script and returns 2; the other two calls take 1 and 4.
TEST(ConvertidorTest, RandomRangeExceptRedrawsTheExcludedValue) {
  ConverterFixture f("3,3,2,1,4");
  EXPECT_EQ(f.conv.RandomRangeExcept(1, 5, 3), 2);
  EXPECT_EQ(f.conv.RandomRangeExcept(1, 5, 0), 1);
  EXPECT_EQ(f.conv.RandomRangeExcept(1, 5, 0), 4);
  // The cast holds only because this fixture was given a script. Zero left over proves that each
  // rejected 3 used up an entry.
  EXPECT_EQ(static_cast<services::ReplayRandom&>(*f.harness.app->source).remaining(), 0u)
      << "every redraw is a real draw";
}

TEST(ConvertidorTest, RandomRangeExceptWithNothingElseToDrawReturnsTheLowerBound) {
  ConverterFixture f;  // seeded: any draw would be a real one
  // The range holds only 1, which is also the excluded value, so redrawing could never end; the
  // bound comes back even though it is excluded.
  EXPECT_EQ(f.conv.RandomRangeExcept(1, 2, 1), 1);
  // An empty range also yields its lower bound.
  EXPECT_EQ(f.conv.RandomRangeExcept(4, 4, 4), 4);
  EXPECT_EQ(f.conv.RandomRangeExcept(1, 2, 0), 1);
}

TEST(ConvertidorTest, SeededDrawsNeverRepeatThePreviousVariant) {
  ConverterFixture f;
  int previous = 0;
  // Eight slots let a value from 1 to 7 index directly; slot 0 stays unused.
  std::vector<int> seen(8, 0);
  for (int i = 0; i < 5000; ++i) {
    const int k = f.conv.RandomRangeExcept(1, 8, previous);
    ASSERT_NE(k, previous);
    ASSERT_GE(k, 1);
    ASSERT_LE(k, 7);
    ++seen[k];
    previous = k;
  }
  for (int k = 1; k <= 7; ++k) EXPECT_GT(seen[k], 0) << k;
}

// The value is scaled by 100, cut to a 32-bit integer and scaled back. 0.53f gives 52.999996 and
// so 0.52, while 0.57f rounds up to 57 in float and survives. Finite overflow stops at the integer
// limit of its own sign, but both infinities give the lower limit and NaN gives 0.
TEST(ConvertidorTest, TruncationTowardZeroSaturatingAsSpecified) {
  ConverterFixture f;
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float in;
    const char* shown;
  } cases[] = {
      {0.999f, "0.99"},        {-0.999f, "-0.99"},     {12.349f, "12.34"},      {-12.349f, "-12.34"},
      {2.999f, "2.99"},        {0.57f, "0.57"},        {0.53f, "0.52"},         {1.05f, "1.04"},
      {30000000.0f, "2.147484E+07"}, {-30000000.0f, "-2.147484E+07"}, {inf, "-2.147484E+07"},
      {-inf, "-2.147484E+07"}, {std::nanf(""), "0"},    {0.0f, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToText(f.conv.EliminarDecimal(Runtime(c.in))), c.shown) << c.in;
  // Floats are 2 apart at this size, so 21474836.47 is stored as 21474836; the seven-digit text
  // above could not show that.
  EXPECT_EQ(f.conv.EliminarDecimal(Runtime(30000000.0f)), 21474836.0f);
  // Products rounded in float before the cut.
  EXPECT_EQ(ToText(f.conv.EliminarDecimal(Runtime(81.63f) * Runtime(14.0f))), "1142.81");
  // The root is about 99.979998; times 100 it rounds to 9998 in float, so the cut keeps 99.98
  // rather than 99.97.
  EXPECT_EQ(ToText(f.conv.EliminarDecimal(std::sqrt(Runtime(9996.0f)))), "99.98");
}

// The limits are the same as for float, but a double has room for their two decimals.
TEST(ConvertidorTest, DoubleTruncation) {
  ConverterFixture f;
  EXPECT_EQ(f.conv.EliminarDecimal(Runtime(12.349)), 12.34);
  EXPECT_EQ(f.conv.EliminarDecimal(Runtime(1e12)), 21474836.47);
  EXPECT_EQ(f.conv.EliminarDecimal(Runtime(-1e12)), -21474836.48);
  EXPECT_EQ(f.conv.EliminarDecimal(std::numeric_limits<double>::infinity()), -21474836.48);
  EXPECT_EQ(f.conv.EliminarDecimal(std::nan("")), 0.0);
}

TEST(ConvertidorTest, DegreeTrigonometryAtRunTimeAngles) {
  ConverterFixture f;
  const struct {
    float grados;
    bool seno;
    const char* shown;
  } cases[] = {
      {90, true, "1"},          {60, false, "0.5"},       {90, false, "-4.371139E-08"},
      {13, true, "0.224951"},   {30, true, "0.5"},        {45, false, "0.7071068"},
  };
  for (const auto& c : cases) {
    const float g = Runtime(c.grados);
    EXPECT_EQ(ToText(c.seno ? f.conv.Sen(g) : f.conv.Cos(g)), c.shown) << c.grados;
  }
  // This prints as 0.5 at seven digits, yet it is just below one half, so the cut on the next line
  // gives 0.49.
  EXPECT_EQ(f.conv.Cos(Runtime(60.0f)), 0.49999997f);
  EXPECT_EQ(ToText(f.conv.EliminarDecimal(f.conv.Cos(Runtime(60.0f)))), "0.49");
  EXPECT_EQ(ToText(f.conv.EliminarDecimal(f.conv.Cos(Runtime(90.0f)))), "0");
  EXPECT_EQ(ToText(f.conv.EliminarDecimal(f.conv.Arctan(Runtime(1.0f)))), "45");
}

// `devuelto` is the text of the returned value, cut to two decimals; `linea` is the derivation
// step, which keeps the uncut result. 13 s to min returns 0.21 but shows 0.2166667. Both are
// written with a decimal point.
struct Conversion {
  float dato;
  const char* desde;
  const char* hasta;
  const char* devuelto;
  const char* linea;
};

TEST(ConvertidorTest, ConversionsTheExercisesUseInBothCultures) {
  const Conversion point[] = {
      {2, "h", "s", "7200", R"(2h\cdot\frac{3600s}{1h} &= 7200s\\)"},
      {13, "s", "min", "0.21", R"(13s\cdot\frac{1min}{60s} &= 0.2166667min\\)"},
      {3, "min", "h", "0.05", R"(3min\cdot\frac{1h}{60min} &= 0.05h\\)"},
      {2, "m", "cm", "200", R"(2m\cdot\frac{100cm}{1m} &= 200cm\\)"},
      // A division by the factor is a multiplication by its reciprocal: 2999.9998 before the cut.
      {3, "km", "m", "2999.99", R"(3km\cdot\frac{1m}{0.001km} &= 3000m\\)"},
      {2, "h", "min", "120", R"(2h\cdot\frac{60min}{1h} &= 120min\\)"},
      {45, "s", "h", "0.01", R"(45s\cdot\frac{1h}{3600s} &= 0.0125h\\)"},
  };
  for (const char* culture : {"en-US", "es-ES"}) {
    // Set before the fixture is built, so the app starts and converts under this culture; the
    // previous one returns at the end of each pass.
    testing::CultureScope scope(culture);
    ConverterFixture f;
    for (const auto& c : point) {
      SCOPED_TRACE(std::string(culture) + " " + c.desde + " to " + c.hasta);
      const float out = f.conv.Convertir(Runtime(c.dato), std::string(c.desde), std::string(c.hasta));
      std::string devuelto = c.devuelto, linea = c.linea;
      // Only the decimal separator differs between the cultures, and no expected text uses a point
      // for anything else, so a plain swap is enough.
      if (std::string(culture) == "es-ES") {
        for (char& ch : devuelto) ch = ch == '.' ? ',' : ch;
        for (char& ch : linea) ch = ch == '.' ? ',' : ch;
      }
      EXPECT_EQ(ToText(out), devuelto);
      EXPECT_EQ(f.conv.UltimoPasoPaso, std::optional<std::string>(linea));
    }
  }
}

// The step line has three states: no value before the first conversion, an empty string when the
// units match, and a formula otherwise. Matching units also skip the cut, so 1.23456 does not
// become 1.23.
TEST(ConvertidorTest, EqualUnitsReturnTheValueUntruncatedWithAnEmptyLine) {
  ConverterFixture f;
  EXPECT_EQ(f.conv.UltimoPasoPaso, std::nullopt);
  for (const char* u : {"km", "m", "h", "s"}) {
    EXPECT_EQ(f.conv.Convertir(Runtime(1.23456f), std::string(u), std::string(u)), 1.23456f);
    EXPECT_EQ(f.conv.UltimoPasoPaso, std::optional<std::string>(""));
  }
}

// An unrecognised unit raises no error: 2 is divided by -1, and the unknown name still appears in
// the step line.
TEST(ConvertidorTest, UnknownUnitTakesPartWithFactorMinusOne) {
  ConverterFixture f;
  EXPECT_EQ(ToText(f.conv.Convertir(Runtime(2.0f), std::string("xx"), std::string("m"))), "-2");
  EXPECT_EQ(f.conv.UltimoPasoPaso, std::optional<std::string>(R"(2xx\cdot\frac{1m}{-1xx} &= -2m\\)"));
  // One inch is 0.0254 m.
  EXPECT_EQ(ToText(f.conv.Convertir(Runtime(1.0f), std::string("m"), std::string("in"))), "39.37");
  EXPECT_EQ(f.conv.UltimoPasoPaso, std::optional<std::string>(R"(1m\cdot\frac{39.37008in}{1m} &= 39.37008in\\)"));
}

TEST(ConvertidorTest, PowerOfTenTexts) {
  ConverterFixture f;
  EXPECT_EQ(f.conv.Notacionar(1234567), "1.23x10^{6}");
  EXPECT_EQ(f.conv.Notacionar(12345), "12345");
  EXPECT_EQ(f.conv.Notacionar(0.000012345), "1.23x10^{-5}");
  // Checked before the `EngineeringNotation` calls, so the list covers just the three `Notacionar`
  // calls, one entry each. The logged exponent is padded to three digits, which the returned text
  // drops: E-005 becomes {-5}.
  EXPECT_EQ(f.harness.app->log.lines, (std::vector<std::string>{"1.23E+006", "5", "1.23E-005"}));
  EXPECT_EQ(f.conv.EngineeringNotation(1234567), "1.23x10^{6}");
  EXPECT_EQ(f.conv.EngineeringNotation(999.5), "999.50");
}

}  // namespace
}  // namespace velmora
