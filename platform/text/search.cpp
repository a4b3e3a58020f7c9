/*
 * Finds a pattern without stepping back in the text: on a mismatch, a table built once by the
 * constructor tells how much of the current match can be kept. Both searches only read that table,
 * so one searcher can serve many texts.
 */
#include "platform/text/search.h"

namespace velmora::text {

Searcher::Searcher(std::string_view pattern) : pattern_(pattern), border_(pattern.size() + 1, 0) {
  std::size_t k = 0;
  for (std::size_t i = 1; i < pattern_.size(); ++i) {
    while (k > 0 && pattern_[i] != pattern_[k]) k = border_[k];
    if (pattern_[i] == pattern_[k]) ++k;
    // For "abab" the table becomes 0, 0, 0, 1, 2: after four matched bytes, the last two still
    // count as a start.
    border_[i + 1] = k;
  }
}

std::size_t Searcher::FindFirst(std::string_view text, std::size_t from) const {
  if (from > text.size()) return std::string_view::npos;
  if (pattern_.empty()) return from;
  std::size_t matched = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    while (matched > 0 && text[i] != pattern_[matched]) matched = border_[matched];
    if (text[i] == pattern_[matched]) ++matched;
    if (matched == pattern_.size()) return i + 1 - matched;
  }
  return std::string_view::npos;
}

std::size_t Searcher::FindLast(std::string_view text) const {
  if (pattern_.empty()) return text.size();
  std::size_t last = std::string_view::npos;
  std::size_t matched = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    while (matched > 0 && text[i] != pattern_[matched]) matched = border_[matched];
    if (text[i] == pattern_[matched]) ++matched;
    if (matched == pattern_.size()) {
      last = i + 1 - matched;
      // Falling back to the border rather than to zero finds overlapping matches: "aa" in "aaa" is
      // seen at 0, then at 1. It also keeps pattern_[matched] in range for the next byte.
      matched = border_[matched];
    }
  }
  return last;
}

}  // namespace velmora::text
