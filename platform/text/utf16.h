#pragma once
// UTF-8 strings measured in UTF-16 code units: every length, position and cut the
// product specifies counts those units (a Greek letter is one, an emoji two).
// A cut that falls inside a surrogate pair drops that half-character.
// Invalid UTF-8 bytes count as one unit each and are kept as they are.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::text {

std::size_t Utf16Length(std::string_view s);
// The first `count` units (all of s when shorter).
std::string Utf16Prefix(std::string_view s, std::size_t count);
// The last `count` units (all of s when shorter).
std::string Utf16Suffix(std::string_view s, std::size_t count);
// `count` units from unit position `start` (clamped to the text).
std::string Utf16Cut(std::string_view s, std::size_t start, std::size_t count);
// Unit position of the first / last occurrence of `needle`, nullopt when absent.
std::optional<std::size_t> Utf16IndexOf(std::string_view s, std::string_view needle);
std::optional<std::size_t> Utf16LastIndexOf(std::string_view s, std::string_view needle);

}  // namespace velmora::text
