/*
 * Replaces, splits and tests strings by exact byte comparison. Replacing and splitting walk the
 * text alike: find the next match, emit the piece before it, resume just past it, and emit the
 * tail at the end.
 */
#include "platform/text/strings.h"

#include "platform/text/search.h"

namespace velmora::text {

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  // An empty pattern would match at done without moving it, and the loop would not end.
  if (from.empty()) return std::string(s);
  const Searcher searcher(from);
  std::string out;
  std::size_t done = 0;
  for (std::size_t at = searcher.FindFirst(s); at != std::string_view::npos;
       at = searcher.FindFirst(s, done)) {
    out.append(s.substr(done, at - done));
    out.append(to);
    // The search continues in s, not in out, so inserted text is not replaced again: "aa" to "a"
    // turns "aaa" into "aa".
    done = at + from.size();
  }
  out.append(s.substr(done));
  return out;
}

std::vector<std::string> Split(std::string_view s, std::string_view separator) {
  if (separator.empty()) return {std::string(s)};
  const Searcher searcher(separator);
  std::vector<std::string> items;
  std::size_t done = 0;
  for (std::size_t at = searcher.FindFirst(s); at != std::string_view::npos;
       at = searcher.FindFirst(s, done)) {
    items.emplace_back(s.substr(done, at - done));
    done = at + separator.size();
  }
  items.emplace_back(s.substr(done));
  return items;
}

bool Contains(std::string_view s, std::string_view needle) {
  return Searcher(needle).FindFirst(s) != std::string_view::npos;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  // substr stops at the end of s, so a prefix longer than s compares unequal.
  return s.substr(0, prefix.size()) == prefix;
}

}  // namespace velmora::text
