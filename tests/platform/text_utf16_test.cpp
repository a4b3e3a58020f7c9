#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text/utf16.h"

namespace velmora::text {
namespace {

constexpr std::size_t kAll = static_cast<std::size_t>(-1);
// U+1F600, four bytes of UTF-8 and a surrogate pair in UTF-16.
const std::string kEmoji = "\xF0\x9F\x98\x80";

TEST(Utf16LengthTest, CountsUtf16Units) {
  const std::vector<std::pair<std::string, std::size_t>> cases = {
      {"", 0},
      {"abc", 3},
      {"ω", 1},
      {"m/s²", 4},
      {"v₀", 2},
      {"año", 3},
      {kEmoji, 2},
      {"a" + kEmoji + "b", 4},
      {"\xFF", 1},                  // a byte that never starts UTF-8
      {"\xC3", 1},                  // a sequence cut short
      {"\xE2\x82", 2},              // each byte of a cut sequence counts
      {"\xC0\xAF", 2},              // overlong
      {"\xED\xA0\x80", 3},          // an encoded surrogate
      {"\xF4\x90\x80\x80", 4},      // beyond U+10FFFF
      {"\x80\x80" "a", 3},          // stray continuation bytes
  };
  for (const auto& [text, units] : cases) EXPECT_EQ(Utf16Length(text), units) << text;
}

TEST(Utf16CutTest, CutsAtUnitsAndDropsHalfCharacters) {
  const std::string text = "a" + kEmoji + "bω";  // units: a, pair, pair, b, ω
  struct Case {
    std::size_t start, count;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {0, 0, ""},
      {0, 1, "a"},
      {0, 2, "a"},  // would end inside the pair
      {0, 3, "a" + kEmoji},
      {1, 2, kEmoji},
      {2, 2, "b"},  // starts inside the pair
      {3, 1, "b"},
      {4, kAll, "ω"},
      {1, kAll, kEmoji + "bω"},
      {5, 3, ""},
      {100, 1, ""},
      {2, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16Cut(text, c.start, c.count), c.expected) << c.start << "+" << c.count;
  }
}

TEST(Utf16CutTest, PrefixAndSuffix) {
  const std::string text = "a" + kEmoji + "b";
  const std::vector<std::pair<std::size_t, std::string>> prefixes = {
      {0, ""}, {1, "a"}, {2, "a"}, {3, "a" + kEmoji}, {4, text}, {kAll, text}};
  for (const auto& [count, expected] : prefixes) EXPECT_EQ(Utf16Prefix(text, count), expected) << count;
  const std::vector<std::pair<std::size_t, std::string>> suffixes = {
      {0, ""}, {1, "b"}, {2, "b"}, {3, kEmoji + "b"}, {4, text}, {kAll, text}};
  for (const auto& [count, expected] : suffixes) EXPECT_EQ(Utf16Suffix(text, count), expected) << count;
  // Invalid bytes are one unit each and come through untouched.
  EXPECT_EQ(Utf16Prefix("\xFF" "ab", 2), "\xFF" "a");
  EXPECT_EQ(Utf16Suffix("a\xE2\x82", 1), "\x82");
  EXPECT_EQ(Utf16Prefix("1234567890", 5), "12345");
}

TEST(Utf16IndexTest, PositionsInUnits) {
  struct Case {
    std::string text, needle;
    std::optional<std::size_t> first, last;
  };
  const std::vector<Case> cases = {
      {"4.567000E-003", "E", 8, 8},
      {"aω" + kEmoji + "c", "c", 4, 4},
      {"x" + kEmoji + "x", "x", 0, 3},
      {"aaa", "aa", 0, 1},  // the last occurrence may overlap an earlier one
      {"abc", "d", std::nullopt, std::nullopt},
      {"", "a", std::nullopt, std::nullopt},
      {"ab", "abc", std::nullopt, std::nullopt},
      {"año", "", 0, 3},
      {"\xFF" "b", "b", 1, 1},
      {kEmoji + "\x80", "\x80", 2, 2},  // a broken needle matching inside a character
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16IndexOf(c.text, c.needle), c.first) << c.text << " / " << c.needle;
    EXPECT_EQ(Utf16LastIndexOf(c.text, c.needle), c.last) << c.text << " / " << c.needle;
  }
}

TEST(Utf16IndexTest, RepetitiveHugeTextsTakeLinearTime) {
  // A naive search compares about half a million bytes at each of half a million places.
  const std::string text(1000000, 'a');
  const std::string needle = std::string(500000, 'a') + "b";
  EXPECT_EQ(Utf16IndexOf(text, needle), std::nullopt);
  EXPECT_EQ(Utf16LastIndexOf(text, std::string(500000, 'a')), 500000u);
  EXPECT_EQ(Utf16Length(std::string(1000000, '\xFF')), 1000000u);
}

}  // namespace
}  // namespace velmora::text
