#include "platform/numbers/number_text.h"

#include <cmath>
#include <cstdint>

#include "platform/numbers/culture.h"
#include "platform/numbers/decimal_digits.h"

namespace velmora::numbers {
namespace {

// "NaN", "Infinity", "-Infinity", or nothing for a finite value.
std::optional<std::string> NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return std::nullopt;
}

std::string Sign(const DecimalDigits& value, const Culture& culture) {
  return value.negative && !value.digits.empty() ? culture.negativeSign : std::string();
}

std::string Padded(std::string digits, std::size_t width) {
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

// Plain decimal notation with at least `fractionDigits` decimals.
std::string FixedNotation(const DecimalDigits& value, std::size_t fractionDigits, const Culture& culture) {
  const std::string& digits = value.digits;
  std::string whole = "0";
  std::string fraction;
  if (!digits.empty() && value.exponent >= 0) {
    const std::size_t wholeDigits = static_cast<std::size_t>(value.exponent) + 1;
    whole = digits.substr(0, wholeDigits);
    whole.append(wholeDigits - whole.size(), '0');
    if (digits.size() > wholeDigits) fraction = digits.substr(wholeDigits);
  } else if (!digits.empty()) {
    fraction.assign(static_cast<std::size_t>(-value.exponent - 1), '0');
    fraction += digits;
  }
  if (fraction.size() < fractionDigits) fraction.append(fractionDigits - fraction.size(), '0');
  std::string text = Sign(value, culture) + whole;
  if (!fraction.empty()) text += culture.decimalSeparator + fraction;
  return text;
}

// Mantissa with at least `fractionDigits` decimals, "E", the exponent's sign and at
// least `exponentDigits` digits.
std::string ExponentNotation(const DecimalDigits& value, std::size_t fractionDigits,
                             std::size_t exponentDigits, const Culture& culture) {
  const std::string digits = value.digits.empty() ? "0" : value.digits;
  const int exponent = value.digits.empty() ? 0 : value.exponent;
  std::string fraction = digits.substr(1);
  if (fraction.size() < fractionDigits) fraction.append(fractionDigits - fraction.size(), '0');
  std::string text = Sign(value, culture) + digits.substr(0, 1);
  if (!fraction.empty()) text += culture.decimalSeparator + fraction;
  text += 'E';
  text += exponent < 0 ? culture.negativeSign : culture.positiveSign;
  text += Padded(std::to_string(exponent < 0 ? -exponent : exponent), exponentDigits);
  return text;
}

// The general display: `significant` digits, fixed notation while -5 < X < significant
// for the decimal exponent X after rounding, exponent notation otherwise (unless
// `positional`: the same digits always in fixed notation).
std::string GeneralText(double value, int significant, int exactDigits, bool positional = false) {
  if (auto text = NonFiniteText(value)) return *text;
  if (value == 0.0) return "0";
  const Culture& culture = CurrentCulture();
  // Two more digits than shown, correctly rounded, decide the rounding unless they read
  // "50": only then can the exact value lie on either side of the tie, and every digit is
  // needed. Writing every digit of each value is most of the cost of a new problem.
  DecimalDigits digits = ExactDigits(value, significant + 1);
  std::string guard = digits.digits;  // trailing zeros were dropped: put them back
  guard.resize(static_cast<std::size_t>(significant) + 2, '0');
  if (guard.compare(static_cast<std::size_t>(significant), 2, "50") == 0) digits = ExactDigits(value, exactDigits);
  RoundToSignificant(digits, significant);
  if (positional || (digits.exponent > -5 && digits.exponent < significant)) return FixedNotation(digits, 0, culture);
  return ExponentNotation(digits, 0, 2, culture);
}

// Format "E" with `fractionDigits` decimals and three exponent digits.
std::string ExponentFormat(double value, int fractionDigits, int exactDigits) {
  if (auto text = NonFiniteText(value)) return *text;
  DecimalDigits digits = ExactDigits(value, exactDigits);
  RoundToSignificant(digits, fractionDigits + 1);
  return ExponentNotation(digits, static_cast<std::size_t>(fractionDigits), 3, CurrentCulture());
}

std::string IntegerText(bool negative, std::uint64_t magnitude) {
  std::string text = std::to_string(magnitude);
  return negative ? CurrentCulture().negativeSign + text : text;
}

}  // namespace

std::string ToText(float value) { return GeneralText(value, 7, kExactFloatDigits); }

std::string ToText(double value) { return GeneralText(value, 15, kExactDoubleDigits); }

std::string ToTextAsFloat(double value) { return GeneralText(value, 7, kExactDoubleDigits); }

std::string ToDecimalText(float value) { return GeneralText(value, 7, kExactFloatDigits, true); }

std::string ToDecimalTextAsFloat(double value) { return GeneralText(value, 7, kExactDoubleDigits, true); }

std::string ToText(int value) { return ToText(static_cast<std::int64_t>(value)); }

std::string ToText(std::int64_t value) {
  // The magnitude in unsigned arithmetic: -INT64_MIN does not fit an int64.
  const auto bits = static_cast<std::uint64_t>(value);
  return IntegerText(value < 0, value < 0 ? ~bits + 1 : bits);
}

std::string FormatE(float value) { return ExponentFormat(value, 6, kExactFloatDigits); }

std::string FormatE2(double value) { return ExponentFormat(value, 2, kExactDoubleDigits); }

std::string FormatF2(double value) {
  if (auto text = NonFiniteText(value)) return *text;
  DecimalDigits digits = ExactDigits(value, kExactDoubleDigits);
  // Two decimals are the digits down to 10^-2: exponent + 3 significant ones.
  RoundToSignificant(digits, digits.exponent + 3);
  return FixedNotation(digits, 2, CurrentCulture());
}

}  // namespace velmora::numbers
