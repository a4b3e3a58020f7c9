/*
 * Converts between UTF-8 bytes and code points. Decoding takes the length from the lead byte, adds
 * six bits per continuation byte, then checks the result; a failure gives a one-byte step, so the
 * caller resumes at the very next byte. Writing does not check its code point.
 */
#include "platform/text/utf8.h"

namespace velmora::text {

Utf8Step DecodeUtf8(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  Utf8Step invalid{lead, 1, false};
  std::size_t length = 0;
  char32_t codePoint = 0;
  char32_t smallest = 0;
  if (lead < 0x80) return {lead, 1, true};
  // C0 and C1 could only begin overlong forms of ASCII, so two-byte leads start at C2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2; codePoint = lead & 0x1Fu; smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3; codePoint = lead & 0x0Fu; smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4; codePoint = lead & 0x07u; smallest = 0x10000;
  } else {
    return invalid;
  }
  if (length > s.size() - i) return invalid;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = byte(i + k);
    if ((next & 0xC0u) != 0x80u) return invalid;
    codePoint = (codePoint << 6) | (next & 0x3Fu);
  }
  // The lead byte does not rule these out: E0 80 80 decodes to 0, below 0x800, and ED A0 80 to the
  // surrogate U+D800.
  if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    return invalid;
  }
  return {codePoint, length, true};
}

void AppendUtf8(std::string& out, char32_t c) {
  const auto put = [&](unsigned value) { out += static_cast<char>(value); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0u | (c >> 6));
    put(0x80u | (c & 0x3Fu));
  } else if (c < 0x10000) {
    // U+20AC splits into 2, 2 and 0x2C, written as E2 82 AC.
    put(0xE0u | (c >> 12));
    put(0x80u | ((c >> 6) & 0x3Fu));
    put(0x80u | (c & 0x3Fu));
  } else {
    put(0xF0u | (c >> 18));
    put(0x80u | ((c >> 12) & 0x3Fu));
    put(0x80u | ((c >> 6) & 0x3Fu));
    put(0x80u | (c & 0x3Fu));
  }
}

}  // namespace velmora::text
