#include "platform/text/strings.h"

#include "platform/text/utf8.h"

namespace velmora::text {
namespace {

// Simple (one to one) lower-case mapping of the scripts the app's texts use.
char32_t LowerOf(char32_t c) {
  // ASCII and Latin-1: A-Z, À-Þ; U+00D7 is the multiplication sign.
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  // Latin Extended-A: capital and small side by side, with the pairing shifting
  // parity at U+0139 and back at U+014A. Not pairs: U+0130 (İ, small is plain i),
  // U+0131 (ı), U+0138 (ĸ), U+0149 (ŉ), U+0178 (Ÿ, small is U+00FF), U+017F (ſ).
  if (c >= 0x0100 && c <= 0x017F) {
    if (c == 0x0130) return U'i';
    if (c == 0x0178) return 0x00FF;
    const bool capitalEven = (c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177);
    const bool capitalOdd = (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
    if ((capitalEven && c % 2 == 0) || (capitalOdd && c % 2 == 1)) return c + 1;
    return c;
  }
  // Greek: Α-Ω (U+03A2 is unassigned), Ϊ Ϋ, and the capitals with tonos.
  if (c >= 0x0391 && c <= 0x03AB && c != 0x03A2) return c + 0x20;
  switch (c) {
    case 0x0386: return 0x03AC;  // Ά
    case 0x0388: return 0x03AD;  // Έ
    case 0x0389: return 0x03AE;  // Ή
    case 0x038A: return 0x03AF;  // Ί
    case 0x038C: return 0x03CC;  // Ό
    case 0x038E: return 0x03CD;  // Ύ
    case 0x038F: return 0x03CE;  // Ώ
    default: break;
  }
  // Cyrillic: Ѐ-Џ and А-Я.
  if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
  if (c >= 0x0410 && c <= 0x042F) return c + 0x20;
  return c;
}

}  // namespace

std::string LowerInvariant(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const Utf8Step step = DecodeUtf8(s, i);
    if (step.valid) {
      AppendUtf8(out, LowerOf(step.codePoint));
    } else {
      out += s[i];  // not a character: kept as it is
    }
    i += step.length;
  }
  return out;
}

}  // namespace velmora::text
