/*
 * Pins down the number sources behind one Range interface, whose int form leaves out the upper
 * bound and whose float form includes both. SeededRandom is checked for an exact stream and for
 * its bounds; the other sources are checked on top of scripted or seeded values. ReplayRandom
 * serves a parsed script and throws ReplayError when a value does not fit, while ScriptThenRandom
 * reports the misfit and draws from a second source instead. RecordingRandom passes draws through
 * and hands each to a callback. Draws consume state, so the order of calls within a test is part
 * of what it expects.
 */
#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/random.h"

namespace velmora::services {
namespace {

// Recorded replays and the web build depend on this exact stream (splitmix64, integer
// rejection, 24-bit float steps); the values come from an independent implementation.
TEST(SeededRandomTest, GivesTheSameStreamEverywhere) {
  // One generator serves all six draws, so each expected value depends on the calls before it;
  // inserting, removing or reordering a draw changes the ones that follow.
  SeededRandom random(42);
  EXPECT_EQ(random.Range(1, 8), 6);
  EXPECT_EQ(random.Range(-5, 5), -4);
  EXPECT_EQ(random.Range(0.01f, 0.09f), 0.032288093119859695f);
  EXPECT_EQ(random.Range(0, 1000000), 255764);
  EXPECT_EQ(random.Range(10.0f, -10.0f), -9.239397048950195f);
  // The width of this range is 4294967295, more than an int can hold, so computing max - min in
  // int would overflow.
  EXPECT_EQ(random.Range(INT_MIN, INT_MAX), -1698362111);
}

TEST(SeededRandomTest, IntegersCoverTheRangeWithoutItsUpperBound) {
  struct Case {
    int min, max;
  };
  // The last case sits at the top of int: it may give INT_MAX - 3 to INT_MAX - 1, three values,
  // and must not step past them.
  for (Case range : {Case{1, 8}, Case{-3, 2}, Case{0, 2}, Case{INT_MAX - 3, INT_MAX}}) {
    SCOPED_TRACE(std::to_string(range.min) + ", " + std::to_string(range.max));
    SeededRandom random(7);
    std::set<int> seen;
    // The widest case has seven values, so 2000 draws leave practically no chance of missing one,
    // and the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 2000; ++i) {
      int value = random.Range(range.min, range.max);
      ASSERT_GE(value, range.min);
      ASSERT_LT(value, range.max);
      seen.insert(value);
    }
    // With the bounds asserted in the loop, a matching count means every value turned up: for {-3,
    // 2} the five values -3 to 1.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(range.max - range.min));
  }
}

TEST(SeededRandomTest, EmptyOrReversedIntegerRangeGivesItsMinimum) {
  SeededRandom random(3);
  EXPECT_EQ(random.Range(5, 5), 5);
  // Reversed integer bounds are not swapped: the first argument comes back, whereas the float form
  // treats them as the same range.
  EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(SeededRandomTest, IntegersOfTheWidestRangeStayInside) {
  SeededRandom random(11);
  bool negative = false, positive = false;
  for (int i = 0; i < 1000; ++i) {
    int value = random.Range(INT_MIN, INT_MAX);
    ASSERT_NE(value, INT_MAX);
    negative = negative || value < 0;
    positive = positive || value > 0;
  }
  // Seeing both signs shows that the draws are not confined to one half of int, as a width cut
  // down to a signed int could make them.
  EXPECT_TRUE(negative && positive);
}

TEST(SeededRandomTest, FloatsStayInTheClosedRangeWhicheverBoundComesFirst) {
  struct Case {
    float a, b;
  };
  for (Case range : {Case{0.01f, 0.09f}, Case{0.09f, 0.01f}, Case{-3.5f, 120.25f}, Case{1e-7f, 3e-7f}}) {
    SCOPED_TRACE(std::to_string(range.a) + ", " + std::to_string(range.b));
    // The bounds are sorted here because the range may be given reversed; the assertions below
    // need the true lower and upper end.
    const float lo = range.a < range.b ? range.a : range.b;
    const float hi = range.a < range.b ? range.b : range.a;
    SeededRandom random(2024);
    // Each extreme starts at the opposite end, so any drawn value inside the range can move it.
    float least = hi, greatest = lo;
    for (int i = 0; i < 100000; ++i) {
      float value = random.Range(range.a, range.b);
      ASSERT_GE(value, lo);
      ASSERT_LE(value, hi);
      least = value < least ? value : least;
      greatest = value > greatest ? value : greatest;
    }
    // Spread over the whole range, not bunched at one end.
    EXPECT_LT(least, lo + (hi - lo) * 0.001f);
    // A uniform source puts about 100 of the 100000 draws in the outer thousandth at each end. For
    // 0.01 to 0.09 the least must fall below about 0.01008 and the greatest above about 0.08992.
    EXPECT_GT(greatest, hi - (hi - lo) * 0.001f);
  }
}

// An end is drawn once in 2^24 draws; these seeds make the first draw the lowest and the
// highest step (found by inverting splitmix64's mixing), so both ends are seen exactly.
TEST(SeededRandomTest, FloatsReachBothEndsExactly) {
  constexpr std::uint64_t kLowestStep = 0xe5344d2c36cf82eeu;
  constexpr std::uint64_t kHighestStep = 0xfbee3a4be910766bu;
  struct Case {
    float a, b;
  };
  // lo + (hi - lo) rounds below 1 for (-0.3, 1) and beside 0.001 for (-5, 0.001).
  const Case cases[] = {{0.01f, 0.09f}, {0.09f, 0.01f}, {-3.5f, 120.25f},
                        {-0.3f, 1.0f},   {1.0f, -0.3f},   {-5.0f, 0.001f}};
  for (Case range : cases) {
    SCOPED_TRACE(std::to_string(range.a) + ", " + std::to_string(range.b));
    const float lo = range.a < range.b ? range.a : range.b;
    const float hi = range.a < range.b ? range.b : range.a;
    // Each check builds a fresh generator, since these seeds place only their first draw at an
    // end. The lowest step gives the smaller bound even when it is passed second: -0.3 for (1,
    // -0.3).
    EXPECT_EQ(SeededRandom(kLowestStep).Range(range.a, range.b), lo);
    EXPECT_EQ(SeededRandom(kHighestStep).Range(range.a, range.b), hi);
  }
}

TEST(SeededRandomTest, EqualFloatBoundsGiveThatValue) {
  SeededRandom random(5);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(ReplayRandomTest, ParsesIntegersAndDecimals) {
  // The spelling decides the kind, not the value: a point or an exponent makes an item a decimal,
  // so "2E2" is the decimal 200 while "+7" is an integer.
  auto script = ReplayRandom::ParseScript("3,-2,+7,0.5,1e-3,2E2,.25");
  std::vector<std::pair<bool, double>> expected{{false, 3},    {false, -2},  {false, 7},  {true, 0.5},
                                                {true, 0.001}, {true, 200.0}, {true, 0.25}};
  ASSERT_EQ(script.size(), expected.size());
  for (std::size_t i = 0; i < script.size(); ++i) {
    EXPECT_EQ(script[i].isFloat, expected[i].first) << i;
    EXPECT_EQ(script[i].number, expected[i].second) << i;
  }
  // Empty text is a valid script with no items, but an empty item between or after commas is an
  // error, as the next test shows.
  EXPECT_TRUE(ReplayRandom::ParseScript("").empty());
}

TEST(ReplayRandomTest, ParseNamesTheItemThatIsNotANumber) {
  struct Case {
    const char* list;
    const char* message;
  };
  // Messages count items from 1 and quote them unchanged, blanks included. A well-formed number
  // that is too large gets its own wording; the twenty nines are refused as an integer although a
  // double could hold their magnitude.
  const Case cases[] = {
      {"1,3x,2", R"(script item 2: "3x" is not a number)"},
      {"1,,2", R"(script item 2: "" is not a number)"},
      {"4,5,", R"(script item 3: "" is not a number)"},
      {"1.2.3", R"(script item 1: "1.2.3" is not a number)"},
      {"2,e5", R"(script item 2: "e5" is not a number)"},
      {"1e", R"(script item 1: "1e" is not a number)"},
      {"--1", R"(script item 1: "--1" is not a number)"},
      {"nan", R"(script item 1: "nan" is not a number)"},
      {"0x10", R"(script item 1: "0x10" is not a number)"},
      {"1 2", R"(script item 1: "1 2" is not a number)"},
      // Decimal numbers only, without blanks: the page reads the same.
      {" 3", R"(script item 1: " 3" is not a number)"},
      {"3,4 ", R"(script item 2: "4 " is not a number)"},
      {"3,\t.25", "script item 2: \"\t.25\" is not a number"},
      {"  ", R"(script item 1: "  " is not a number)"},

      {"99999999999999999999", R"(script item 1: "99999999999999999999" is out of range)"},
      {"1e999", R"(script item 1: "1e999" is out of range)"},
  };
  for (const Case& c : cases) {
    try {
      ReplayRandom::ParseScript(c.list);
      // Reached only when parsing returned normally, so a list that is wrongly accepted fails the
      // test instead of passing unnoticed.
      ADD_FAILURE() << c.list << " parsed";
    } catch (const ReplayError& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.list;
    }
  }
}

TEST(ReplayRandomTest, ReturnsScriptedValuesThatFit) {
  // Each draw takes the next item, so the script lines up one to one with the seven calls below
  // and nothing remains at the end.
  ReplayRandom random(ReplayRandom::ParseScript("1,7,5,0.09,0.01,3,-2.5"));
  EXPECT_EQ(random.Range(1, 8), 1);    // lower bound included
  EXPECT_EQ(random.Range(1, 8), 7);    // last value below max
  EXPECT_EQ(random.Range(5, 5), 5);    // empty range: only min
  EXPECT_EQ(random.Range(0.01f, 0.09f), 0.09f);  // both ends included, the decimal rounded to float
  EXPECT_EQ(random.Range(0.09f, 0.01f), 0.01f);  // reversed bounds mean the same range
  EXPECT_EQ(random.Range(1.0f, 3.0f), 3.0f);     // an integer serves a float draw
  EXPECT_EQ(random.Range(0.0f, -2.5f), -2.5f);
  EXPECT_EQ(random.remaining(), 0u);
}

TEST(ReplayRandomTest, ThrowsNamingTheDrawThatDoesNotFit) {
  struct Case {
    const char* script;
    bool isFloat;
    double min, max;
    const char* message;
  };
  // Integer ranges print half open with the bounds as passed, such as [5, 2), while float ranges
  // print closed and sorted: 0.09 and 0.01 become [0.01, 0.09]. A decimal refused by an integer
  // draw keeps its spelling, "2.0", but a float misfit is printed from its value, so 1e300 reads
  // 1e+300.
  const Case cases[] = {
      {"8", false, 1, 8, "draw 1: 8 is outside the integer range [1, 8)"},
      {"0", false, 1, 8, "draw 1: 0 is outside the integer range [1, 8)"},
      {"0.5", false, 0, 8, "draw 1: 0.5 is a decimal, but the draw is an integer in [0, 8)"},
      {"2.0", false, 0, 8, "draw 1: 2.0 is a decimal, but the draw is an integer in [0, 8)"},
      {"4", false, 5, 2, "draw 1: 4 is not 5, the only value of the integer range [5, 2)"},
      {"", false, 1, 8, "draw 1: no scripted value left for an integer draw in [1, 8)"},
      {"0.1", true, 0.01, 0.09, "draw 1: 0.1 is outside the float range [0.01, 0.09]"},
      {"0.005", true, 0.09, 0.01, "draw 1: 0.005 is outside the float range [0.01, 0.09]"},
      {"4", true, 1, 3, "draw 1: 4 is outside the float range [1, 3]"},
      {"1e300", true, 1, 3, "draw 1: 1e+300 is outside the float range [1, 3]"},
      {"", true, -1, 1, "draw 1: no scripted value left for a float draw in [-1, 1]"},
  };
  for (const Case& c : cases) {
    ReplayRandom random(ReplayRandom::ParseScript(c.script));
    try {
      if (c.isFloat) {
        // The casts choose the overload, because the table stores the bounds of both kinds as
        // double.
        random.Range(static_cast<float>(c.min), static_cast<float>(c.max));
      } else {
        random.Range(static_cast<int>(c.min), static_cast<int>(c.max));
      }
      ADD_FAILURE() << c.message << ": no error";
    } catch (const ReplayError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

// A chosen problem, then random ones: the given values, then the seeded stream from
// where it stands; a given value that does not fit its draw is reported and drawn.
TEST(ScriptThenRandomTest, GivesTheScriptThenTheRestsDraws) {
  // The twin starts from the same seed and shows what the fallback source would give by itself;
  // comparing the two reveals any extra or missing draw.
  SeededRandom rest(7), same(7);
  std::vector<std::string> misfits;
  ScriptThenRandom random(ScriptThenRandom::ParseList("3,0.5,2500"), rest,
                          [&](const std::string& why) { misfits.push_back(why); });
  EXPECT_EQ(random.Range(1, 8), 3);
  EXPECT_EQ(random.Range(0.0f, 1.0f), 0.5f);
  // One value, 2500, is still waiting here; the flag drops as soon as it is taken, before the
  // fallback source is used.
  EXPECT_TRUE(random.scripted());
  EXPECT_EQ(random.Range(2500.0f, 100.0f), 2500.0f);  // an integer serves a float draw, bounds either way
  EXPECT_FALSE(random.scripted());
  EXPECT_TRUE(rest == same);  // the rest has not been drawn from yet
  for (int k = 0; k < 5; ++k) EXPECT_EQ(random.Range(0, 1000), same.Range(0, 1000));
  EXPECT_TRUE(rest == same);
  EXPECT_EQ(random.Range(0.0f, 1.0f), same.Range(0.0f, 1.0f));
  EXPECT_TRUE(misfits.empty());

  // The same fallback source continues from where the first part left it, and its twin has
  // advanced equally, so the two can still be compared.
  ScriptThenRandom wrong(ScriptThenRandom::ParseList("8,2.5,7"), rest, [&](const std::string& why) {
    misfits.push_back(why);
  });
  // A misfit is used up as well as reported: 8 is gone after this draw, the next one meets 2.5 and
  // the third meets 7, which lies above 5. Each costs the fallback source one draw.
  EXPECT_EQ(wrong.Range(1, 8), same.Range(1, 8));  // 8 is past the range
  EXPECT_EQ(wrong.Range(1, 8), same.Range(1, 8));  // a decimal for an integer draw
  EXPECT_EQ(wrong.Range(0.0f, 5.0f), same.Range(0.0f, 5.0f));
  EXPECT_EQ(misfits.size(), 3u);
}

TEST(ScriptThenRandomTest, ReadsAListOfNumbersOrNothing) {
  EXPECT_EQ(ScriptThenRandom::ParseList("3,2500,150"), (std::vector<double>{3, 2500, 150}));
  EXPECT_EQ(ScriptThenRandom::ParseList("-2.5,1e-3"), (std::vector<double>{-2.5, 1e-3}));
  // What the headless front end's --draws refuses too: the page shows the same problem or
  // a random one, never another.
  for (const char* bad : {"3,,4", "3,x", "3,", "1e999", "nan", "3;4", "0x3", " 3", "3, 4", "3 ", "inf",
                          "99999999999999999999"}) {
    SCOPED_TRACE(bad);
    // One bad item discards the whole list, so "3,x" does not yield 3. The result equals that of
    // empty text, and nothing is thrown, unlike ParseScript.
    EXPECT_TRUE(ScriptThenRandom::ParseList(bad).empty());
  }
  EXPECT_TRUE(ScriptThenRandom::ParseList("").empty());
}

TEST(ReplayRandomTest, CountsDrawsAcrossTheScript) {
  ReplayRandom random(ReplayRandom::ParseScript("1,2,3,9"));
  random.Range(1, 8);
  // Integer and float draws share one counter: this one takes the 2 as draw 2, which makes the
  // failing call below draw 4.
  random.Range(0.0f, 5.0f);
  random.Range(1, 8);
  EXPECT_THROW(
      {
        try {
          random.Range(1, 8);
        } catch (const ReplayError& error) {
          EXPECT_STREQ(error.what(), "draw 4: 9 is outside the integer range [1, 8)");
          // Rethrown after the message check so that EXPECT_THROW still sees the exception and can
          // check its type.
          throw;
        }
      },
      ReplayError);
  ReplayRandom exhausted(ReplayRandom::ParseScript("1,2,3,4"));
  // The four draws use up the script without error, so the next call is reported as draw 5, one
  // past its length.
  for (int i = 0; i < 4; ++i) exhausted.Range(1, 8);
  try {
    exhausted.Range(1, 8);
    ADD_FAILURE() << "no error";
  } catch (const ReplayError& error) {
    EXPECT_STREQ(error.what(), "draw 5: no scripted value left for an integer draw in [1, 8)");
  }
}

TEST(RecordingRandomTest, ReportsEachDrawWithItsBoundsAsPassed) {
  ReplayRandom source(ReplayRandom::ParseScript("3,0.05"));
  std::vector<RecordingRandom::Draw> draws;
  RecordingRandom random(source, [&](const RecordingRandom::Draw& draw) { draws.push_back(draw); });
  EXPECT_EQ(random.Range(1, 8), 3);
  // The bounds are deliberately reversed: the record must keep min as 0.09 and max as 0.01, so a
  // reader of Draw cannot assume min <= max.
  EXPECT_EQ(random.Range(0.09f, 0.01f), 0.05f);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_FALSE(draws[0].isFloat);
  EXPECT_EQ(draws[0].min, 1.0);
  EXPECT_EQ(draws[0].max, 8.0);
  EXPECT_EQ(draws[0].value, 3.0);
  EXPECT_TRUE(draws[1].isFloat);
  // The record holds doubles, and 0.09f widened to double differs from the double 0.09, so the
  // expected values go through float first.
  EXPECT_EQ(draws[1].min, static_cast<double>(0.09f));
  EXPECT_EQ(draws[1].max, static_cast<double>(0.01f));
  EXPECT_EQ(draws[1].value, static_cast<double>(0.05f));
}

}  // namespace
}  // namespace velmora::services
