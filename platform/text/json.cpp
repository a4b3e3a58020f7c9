#include "platform/text/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/text/utf8.h"

namespace velmora::text {

std::string JsonString(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out += '"';
  for (std::size_t i = 0; i < s.size();) {
    const Utf8Step step = DecodeUtf8(s, i);
    if (!step.valid) {
      out += "\xEF\xBF\xBD";
    } else if (step.length > 1) {
      out.append(s.substr(i, step.length));
    } else {
      const unsigned char c = static_cast<unsigned char>(s[i]);
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
          if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
          } else {
            out += static_cast<char>(c);
          }
      }
    }
    i += step.length;
  }
  out += '"';
  return out;
}

// Positions and sizes are nearly always whole or halves: those are written with integer
// arithmetic, the same text printf gives, which in WebAssembly formats through
// software long doubles and costs a phone milliseconds per screen of the change feed.
std::string JsonNumber(float value) {
  if (!std::isfinite(value)) return "0";
  for (std::size_t bits = 0; bits <= 2; ++bits) {
    const float scaled = value * static_cast<float>(1 << bits);
    if (std::fabs(value) >= 1e6f || scaled != std::trunc(scaled)) continue;
    // value = n / 2^bits = n * 5^bits / 10^bits: the digits of |n| * 5^bits, the last
    // `bits` of them after the point, without trailing zeros.
    long long n = static_cast<long long>(scaled);
    std::string out = std::signbit(value) ? "-" : "";
    unsigned long long magnitude = static_cast<unsigned long long>(n < 0 ? -n : n);
    for (std::size_t k = 0; k < bits; ++k) magnitude *= 5;
    char digits[24];
    const std::size_t length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    const std::size_t whole = length > bits ? length - bits : 0;
    if (whole == 0) out += '0';
    else out.append(digits, whole);
    std::string fraction(bits - (length - whole), '0');
    fraction.append(digits + whole, length - whole);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) out += '.' + fraction;
    return out;
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  return buffer;
}

}  // namespace velmora::text
