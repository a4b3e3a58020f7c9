#include "platform/text/utf16.h"

#include <cstdint>

#include "platform/text/search.h"
#include "platform/text/utf8.h"

namespace velmora::text {
namespace {

// Units of the characters that start before byte `at`, decoded in the whole text: a
// needle that is itself broken UTF-8 can match inside a character, and the bytes
// before it alone would read as broken too.
std::size_t UnitsBefore(std::string_view s, std::size_t at) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < at;) {
    const Utf8Step step = DecodeUtf8(s, i);
    units += Utf16Units(step);
    i += step.length;
  }
  return units;
}

}  // namespace

std::size_t Utf16Length(std::string_view s) { return UnitsBefore(s, s.size()); }

std::string Utf16Prefix(std::string_view s, std::size_t count) { return Utf16Cut(s, 0, count); }

std::string Utf16Suffix(std::string_view s, std::size_t count) {
  const std::size_t length = Utf16Length(s);
  if (count >= length) return std::string(s);
  return Utf16Cut(s, length - count, count);
}

std::string Utf16Cut(std::string_view s, std::size_t start, std::size_t count) {
  const std::size_t end = count > SIZE_MAX - start ? SIZE_MAX : start + count;
  std::size_t unit = 0;
  std::size_t i = 0;
  // A pair that straddles `start` is skipped whole: its second half alone is no character.
  while (i < s.size() && unit < start) {
    const Utf8Step step = DecodeUtf8(s, i);
    unit += Utf16Units(step);
    i += step.length;
  }
  const std::size_t begin = i;
  while (i < s.size()) {
    const Utf8Step step = DecodeUtf8(s, i);
    if (unit > end || Utf16Units(step) > end - unit) break;
    unit += Utf16Units(step);
    i += step.length;
  }
  return std::string(s.substr(begin, i - begin));
}

std::optional<std::size_t> Utf16IndexOf(std::string_view s, std::string_view needle) {
  const std::size_t at = Searcher(needle).FindFirst(s);
  if (at == std::string_view::npos) return std::nullopt;
  return UnitsBefore(s, at);
}

std::optional<std::size_t> Utf16LastIndexOf(std::string_view s, std::string_view needle) {
  const std::size_t at = Searcher(needle).FindLast(s);
  if (at == std::string_view::npos) return std::nullopt;
  return UnitsBefore(s, at);
}

}  // namespace velmora::text
