#pragma once
// Culture-independent text operations on UTF-8 strings.

#include <string>
#include <string_view>
#include <vector>

namespace velmora::text {

// Invariant lower-casing: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic capitals
// map to their small letters; accents stay ("Á" -> "á", never "a").
std::string LowerInvariant(std::string_view s);
// Exact, case-sensitive replacement of every non-overlapping occurrence, left to right.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);
// Split at every occurrence of `separator`, keeping empty items ("a\\\\" -> {"a", ""}).
std::vector<std::string> Split(std::string_view s, std::string_view separator);
bool Contains(std::string_view s, std::string_view needle);
bool StartsWith(std::string_view s, std::string_view prefix);

}  // namespace velmora::text
