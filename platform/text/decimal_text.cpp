/*
 * Matches a text against a number's grammar by moving one index through it; the text passes only
 * if the index ends at its size.
 */
#include "platform/text/decimal_text.h"

#include <charconv>

namespace velmora::text {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips a run of digits from `at`; returns how many.
std::size_t SkipDigits(std::string_view s, std::size_t& at) {
  std::size_t start = at;
  while (at < s.size() && IsDigit(s[at])) ++at;
  return at - start;
}

void SkipSign(std::string_view s, std::size_t& at) {
  if (at < s.size() && (s[at] == '+' || s[at] == '-')) ++at;
}

}  // namespace

bool IsIntegerText(std::string_view s) {
  std::size_t at = 0;
  SkipSign(s, at);
  return SkipDigits(s, at) > 0 && at == s.size();
}

bool IsDecimalText(std::string_view s) {
  std::size_t at = 0;
  SkipSign(s, at);
  std::size_t digits = SkipDigits(s, at);
  if (at < s.size() && s[at] == '.') {
    ++at;
    digits += SkipDigits(s, at);
  }
  // Digits on both sides count together, so "5." and ".5" pass while "." and "+" fail.
  if (digits == 0) return false;
  if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
    ++at;
    SkipSign(s, at);
    if (SkipDigits(s, at) == 0) return false;
  }
  return at == s.size();
}

std::optional<long long> ParseInteger(std::string_view s) {
  // Ensures front() has a character to read, and rejects "+-5", which would otherwise lose its
  // plus and parse as -5.
  if (!IsIntegerText(s)) return std::nullopt;
  // from_chars takes a minus sign only.
  if (s.front() == '+') s.remove_prefix(1);
  long long value = 0;
  const auto parsed = std::from_chars(s.data(), s.data() + s.size(), value);
  // The form is already checked, so this catches range: "9223372036854775808" is one too many.
  if (parsed.ec != std::errc()) return std::nullopt;
  return value;
}

}  // namespace velmora::text
