#pragma once
// Numbers to text and back, in the current culture. The exact rules are the
// product's number display: 7 significant digits for a float, 15 for a double,
// exponent form outside the fixed range, no digit grouping, ever.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::numbers {

// The number display of a float: "0.2166667", "2.147484E+07", "5E-05", "0".
std::string ToText(float value);
// The number display of a double: 15 significant digits, fixed for -5 < X < 15.
std::string ToText(double value);
// The number display of a float (7 significant digits, its forms) for a value worked out
// in double: the value's own digits, not those of the float nearest it.
std::string ToTextAsFloat(double value);
// The same digits as ToText and ToTextAsFloat, always in positional notation, never with
// an exponent: 5.51234E-05 is "0.0000551234", 1.234568E+08 is "123456800".
std::string ToDecimalText(float value);
std::string ToDecimalTextAsFloat(double value);
std::string ToText(int value);
std::string ToText(std::int64_t value);

// Format "E" of a float: "4.567000E-003" (six decimals, sign, three exponent digits).
std::string FormatE(float value);
// Format "E2" of a double: "1.23E+006".
std::string FormatE2(double value);
// Format "F2" of a double: two decimals, rounded half away from zero.
std::string FormatF2(double value);

// Strict parse in the current culture: optional leading sign, digits with at most one
// decimal separator, optional exponent ("e"/"E", optional sign, digits), blanks around.
// Anything else (empty text, "NaN", "Infinity", digit grouping) gives nullopt.
// The value is the correctly rounded float (or double); beyond the range it is ±infinity.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace velmora::numbers
