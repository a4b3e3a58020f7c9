#pragma once
// A text that may be null: a unit that is not set, a quantity code that is none.
// Null is not the empty text.

#include <optional>
#include <string>

namespace velmora {

using MaybeText = std::optional<std::string>;

// Exact, case-sensitive comparison of a code with a literal; null matches nothing.
inline bool Is(const MaybeText& code, const char* literal) { return code && *code == literal; }

}  // namespace velmora
