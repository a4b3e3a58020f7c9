/*
 * Checks the string helpers against tables of input and expected output, then against very long
 * repetitive text. The helpers work on UTF-8 held in std::string, so accented letters take several
 * bytes and broken sequences can occur. Empty text, separators and search strings have defined
 * results that the tables fix.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text/strings.h"

namespace velmora::text {
namespace {

// Broken input must neither stop the conversion nor be repaired: in "\xC3\x81\xC3" the first two
// bytes are Á and become á, while the cut-off last byte is copied.
TEST(LowerInvariantTest, CapitalsOfEachScriptAccentsKept) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"Velocidad Media 2", "velocidad media 2"},
      {"ÁÉÍÓÚÑÜ ÀÇÔ", "áéíóúñü àçô"},
      {"×ß÷ÿ", "×ß÷ÿ"},  // the multiplication sign and letters without a capital stay
      {"ĀĂĄĆČĎĒĚĞĦĲĶ", "āăąćčďēěğħĳķ"},
      {"ĹĻĽĿŁŃŅŇ", "ĺļľŀłńņň"},  // the pairing shifts parity at U+0139
      {"ŊŌŐŒŘŚŠŤŮŰŶ", "ŋōőœřśšťůűŷ"},
      {"ŸŹŻŽ", "ÿźżž"},
      {"İıĸŉſ", "iıĸŉſ"},
      {"ΑΒΓΔΘΛΠΣΦΩ", "αβγδθλπσφω"},
      {"ΆΈΉΊΌΎΏΪΫ", "άέήίόύώϊϋ"},
      {"ω ω₀ α θ", "ω ω₀ α θ"},
      {"ПРИВЕТ ЁЂЏ", "привет ёђџ"},
      {"m/s² ₀ \xF0\x9F\x98\x80", "m/s² ₀ \xF0\x9F\x98\x80"},
      {"A\xFF" "B\xC3", "a\xFF" "b\xC3"},  // invalid bytes stay as they are
      {"\xC3\x81\xC3", "\xC3\xA1\xC3"},
  };
  for (const auto& [text, lower] : cases) EXPECT_EQ(LowerInvariant(text), lower) << text;
}

// The search resumes after the match, not inside it: in "aaa" the pair at 0 becomes "b" and the
// single "a" left over is copied, giving "ba". An empty search string leaves the text unchanged.
TEST(ReplaceAllTest, EveryOccurrenceLeftToRight) {
  struct Case {
    std::string s, from, to, expected;
  };
  const std::vector<Case> cases = {
      {"4.57E+003", "E+00", "x10^{", "4.57x10^{3"},
      {"a.b.c", ".", ",", "a,b,c"},
      {"aaa", "aa", "b", "ba"},
      {"aaaa", "aa", "a", "aa"},  // no rescanning of what was written
      {"a", "a", "aa", "aa"},
      {"abc", "", "x", "abc"},
      {"", "a", "b", ""},
      {"abc", "abc", "", ""},
      {"θ=ω·t", "ω", "v", "θ=v·t"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceAll(c.s, c.from, c.to), c.expected) << c.s;
}

// n separators give n + 1 items, so even empty text yields one empty item. An empty separator
// never splits.
TEST(SplitTest, KeepsEmptyItems) {
  struct Case {
    std::string s, separator;
    std::vector<std::string> items;
  };
  const std::vector<Case> cases = {
      {R"(a\\)", R"(\\)", {"a", ""}},
      {R"(\\a\\b)", R"(\\)", {"", "a", "b"}},
      {"", ",", {""}},
      {",", ",", {"", ""}},
      {"a,,b", ",", {"a", "", "b"}},
      {"aaa", "aa", {"", "a"}},
      {"abc", "", {"abc"}},
      {"abc", "x", {"abc"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.s, c.separator), c.items) << c.s;
}

TEST(ContainsTest, ExactAndCaseSensitive) {
  EXPECT_TRUE(Contains("velocidad", "cid"));
  EXPECT_TRUE(Contains("abc", ""));
  EXPECT_FALSE(Contains("Velocidad", "vel"));
  EXPECT_FALSE(Contains("aceleracion", "aceleración"));  // accents must match
  EXPECT_FALSE(Contains("", "a"));
  EXPECT_TRUE(StartsWith("resultado2", "resultado"));
  EXPECT_TRUE(StartsWith("a", ""));
  EXPECT_FALSE(StartsWith("re", "resultado"));
  EXPECT_FALSE(StartsWith("xresultado", "resultado"));
}

TEST(LongTextTest, RepetitiveHugeInputsTakeLinearTime) {
  const std::string text(1000000, 'a');
  // The needle fails only at its final "b", so a naive search would compare about half a million
  // characters at each start.
  EXPECT_FALSE(Contains(text, std::string(500000, 'a') + "b"));
  // A million letters hold 500000 separators of two, which leaves 500001 empty items.
  EXPECT_EQ(Split(text, "aa").size(), 500001u);
  EXPECT_EQ(ReplaceAll(text, "a", "bb").size(), 2000000u);
}

}  // namespace
}  // namespace velmora::text
