#pragma once
// JSON text for the front ends' line protocols.

#include <string>
#include <string_view>

namespace velmora::text {

// `s` as a quoted JSON string. UTF-8 passes through; control characters are escaped;
// bytes that are not valid UTF-8 become U+FFFD, so the output is always valid JSON.
std::string JsonString(std::string_view s);

// `value` as a JSON number, the shortest text that reads back as the float (printf's
// "%.9g"); not finite as 0.
std::string JsonNumber(float value);

}  // namespace velmora::text
