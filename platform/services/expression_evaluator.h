#pragma once
// Arithmetic over infix text: what a calculator's keys write. Our own parser; the text
// is only ever read as numbers, operators and the one function, never run as code.
//
//   expression := term   { ("+" | "-") term }
//   term       := factor { ("*" | "/") factor }
//   factor     := { "+" | "-" } primary              unary signs, any number of them
//   primary    := number | "(" expression ")" | "Sqrt" "(" expression ")" | name
//   number     := digits [ "." [digits] ] | "." digits,  then optionally
//                 ("e" | "E") [ "+" | "-" ] digits      ("1.5E+07", "2e-3", "2.", ".5")
//   name       := letter { letter | digit | "_" }       a value of the context
//
// The decimal separator is always "."; blanks between tokens are skipped. Names are
// case-sensitive: "Sqrt" is the root, "sqrt" and "SQRT" are unknown names. Two operands
// side by side ("2(3)", "(1)(2)") are not a product.
//
// Computed in double precision. No number comes out of a text that cannot be read (an
// empty or incomplete text, unmatched parentheses, an unknown name or character, a text
// longer than kMaxExpressionBytes, parentheses and roots nested deeper than
// kMaxExpressionDepth), nor of one that reads but whose value is no number: a NaN or an
// infinity at any step (a division by zero, the root of a negative number, an overflow)
// or a value beyond the float range. Time is linear in the text's length.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::services {

inline constexpr std::size_t kMaxExpressionBytes = 4096;
inline constexpr int kMaxExpressionDepth = 64;

// Named values an expression may use. Without a context every name but the root's is
// unknown.
struct ExpressionContext {
  std::map<std::string, double, std::less<>> values;
};

// What an expression gives: whether it reads, and its value when it has one.
struct Evaluation {
  bool readable = false;
  std::optional<double> value;  // only when readable
};

Evaluation EvaluateExpression(std::string_view expression, const ExpressionContext* context = nullptr);

// The value of `expression`, or nothing when it is no number (above).
std::optional<double> EvaluateValue(std::string_view expression, const ExpressionContext* context = nullptr);

// The same value in the number display of a double in the current culture
// (numbers::ToText(double)): "0.666666666666667", "99980001", "1.5E+20".
std::optional<std::string> Evaluate(std::string_view expression, const ExpressionContext* context = nullptr);

}  // namespace velmora::services
