#include "platform/text/json.h"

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

}  // namespace velmora::text
