#pragma once
// Substring search in linear time whatever the text (Knuth-Morris-Pratt), so that
// no input, however long or repetitive, makes a search quadratic.

#include <cstddef>
#include <string_view>
#include <vector>

namespace velmora::text {

class Searcher {
 public:
  // `pattern` must outlive the searcher.
  explicit Searcher(std::string_view pattern);

  // Byte position of the first occurrence at or after `from`, npos when none.
  // An empty pattern is found at `from` (npos when `from` is beyond the text).
  std::size_t FindFirst(std::string_view text, std::size_t from = 0) const;
  // Byte position of the last occurrence (occurrences may overlap), npos when none.
  // An empty pattern is found at the end of the text.
  std::size_t FindLast(std::string_view text) const;

 private:
  std::string_view pattern_;
  // For each prefix length, the longest proper prefix that is also its suffix.
  std::vector<std::size_t> border_;
};

}  // namespace velmora::text
