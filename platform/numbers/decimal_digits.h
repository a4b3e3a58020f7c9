#pragma once
// The exact decimal value of a binary float, and its rounding to a number of
// significant digits: the ground the number display is built on.

#include <string>

namespace velmora::numbers {

// A finite value as ±d.ddd... × 10^exponent. Zero has no digits.
struct DecimalDigits {
  bool negative = false;
  std::string digits;  // significant digits, the first non-zero, no trailing zeros
  int exponent = 0;    // decimal exponent of the first digit
};

// Every digit of the exact value. `precision` is the number of digits after the
// first that snprintf writes: 120 is exact for every float, 767 for every double.
inline constexpr int kExactFloatDigits = 120;
inline constexpr int kExactDoubleDigits = 767;
DecimalDigits ExactDigits(double value, int precision);

// Rounds to `count` significant digits, half away from zero (the digits are exact,
// so a 5 followed by nothing is a true tie). A count of 0 or less keeps a digit
// only when the value rounds up to the next power of ten; otherwise it gives zero.
void RoundToSignificant(DecimalDigits& value, int count);

}  // namespace velmora::numbers
