#pragma once
// Reading and writing UTF-8 one code point at a time, shared by the text helpers.
// Strict: overlong forms, surrogates, code points beyond U+10FFFF and cut sequences
// are not characters; each of their bytes is read as one invalid step.

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::text {

struct Utf8Step {
  char32_t codePoint = 0;  // the byte itself when !valid
  std::size_t length = 1;  // bytes taken, never 0
  bool valid = false;
};

// The step at byte `i` (i < s.size()).
Utf8Step DecodeUtf8(std::string_view s, std::size_t i);

// UTF-16 units of a step: a code point from U+10000 is a surrogate pair; an
// invalid byte counts as one unit.
inline std::size_t Utf16Units(const Utf8Step& step) {
  return step.valid && step.codePoint >= 0x10000 ? 2 : 1;
}

void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace velmora::text
