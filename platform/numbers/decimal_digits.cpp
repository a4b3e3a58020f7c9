/*
 * Turns a double into a sign, a digit string and a decimal exponent by parsing snprintf's "%e"
 * text, then rounds that string in place. Both steps strip trailing zeros, so an empty string
 * stands for zero.
 */
#include "platform/numbers/decimal_digits.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace velmora::numbers {

DecimalDigits ExactDigits(double value, int precision) {
  DecimalDigits result;
  if (value == 0.0) return result;
  // "-d.ddd...e-ddd": sign, point, exponent and terminator fit in 16 more chars.
  char buffer[kExactDoubleDigits + 24];
  const int written = std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
  const std::string_view text(buffer, written > 0 ? static_cast<std::size_t>(written) : 0);
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    result.negative = true;
    ++i;
  }
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] != '.') result.digits += text[i];
  }
  result.exponent = i < text.size() ? std::atoi(buffer + i + 1) : 0;
  result.digits.erase(result.digits.find_last_not_of('0') + 1);
  return result;
}

void RoundToSignificant(DecimalDigits& value, int count) {
  if (value.digits.empty()) return;
  // 0.0004 to two decimals arrives with count -1: it is under a tenth of the last place kept and
  // can't round up.
  if (count < 0) {
    value.digits.clear();
    return;
  }
  const std::size_t kept = static_cast<std::size_t>(count);
  if (value.digits.size() <= kept) return;
  const bool up = value.digits[kept] >= '5';
  value.digits.resize(kept);
  if (up) {
    std::size_t i = kept;
    while (i > 0 && value.digits[i - 1] == '9') --i;
    value.digits.resize(i);  // the nines carried away are trailing zeros now
    if (i == 0) {
      // 9.96 to two digits loses both nines and becomes 1 with exponent 1, that is 10.
      value.digits.assign(1, '1');
      ++value.exponent;
    } else {
      ++value.digits[i - 1];
    }
  }
  // When no digits are left, npos + 1 wraps to 0 and the erase stays valid.
  value.digits.erase(value.digits.find_last_not_of('0') + 1);
}

}  // namespace velmora::numbers
