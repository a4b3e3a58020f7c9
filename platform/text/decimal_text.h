#pragma once
// Numbers written for a program: the headless front end's command line and the scripted
// draws (its --draws, the page's ?draws=). Decimal digits with an optional sign, and
// nothing else: no blanks, no other base, no "inf".

#include <optional>
#include <string_view>

namespace velmora::text {

// [+-]digits
bool IsIntegerText(std::string_view s);
// [+-]digits[.digits][e[+-]digits], with a digit on at least one side of the point.
bool IsDecimalText(std::string_view s);
// The value of an integer text; nullopt when the text is none or the value is beyond
// long long.
std::optional<long long> ParseInteger(std::string_view s);

}  // namespace velmora::text
