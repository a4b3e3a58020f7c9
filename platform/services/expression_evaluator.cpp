#include "platform/services/expression_evaluator.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/numbers/number_text.h"

namespace velmora::services {
namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Recursive descent, one function per grammar rule. Only a parenthesis or a root
// recurses, and each one counts against the depth bound; sign runs and operator chains
// are loops. Every character is looked at a bounded number of times.
class Parser {
 public:
  Parser(std::string_view text, const ExpressionContext* context) : text_(text), context_(context) {}

  // The value of the whole text, or nothing when it cannot be read. A value read after
  // a step that was no number is meaningless: ask NoNumber().
  std::optional<double> Whole() {
    const auto value = Expression();
    SkipBlanks();
    if (!value || pos_ != text_.size()) return std::nullopt;
    return value;
  }

  bool NoNumber() const { return noNumber_; }

 private:
  std::optional<double> Expression() {
    auto sum = Term();
    while (sum) {
      SkipBlanks();
      const char op = Peek();
      if (op != '+' && op != '-') break;
      ++pos_;
      const auto next = Term();
      if (!next) return std::nullopt;
      sum = Step(op == '+' ? *sum + *next : *sum - *next);
    }
    return sum;
  }

  std::optional<double> Term() {
    auto product = Factor();
    while (product) {
      SkipBlanks();
      const char op = Peek();
      if (op != '*' && op != '/') break;
      ++pos_;
      const auto next = Factor();
      if (!next) return std::nullopt;
      product = Step(op == '*' ? *product * *next : *product / *next);
    }
    return product;
  }

  std::optional<double> Factor() {
    bool negative = false;
    for (;;) {
      SkipBlanks();
      if (Peek() == '-') {
        negative = !negative;
      } else if (Peek() != '+') {
        break;
      }
      ++pos_;
    }
    const auto value = Primary();
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
  }

  std::optional<double> Primary() {
    SkipBlanks();
    const char c = Peek();
    if (c == '(') {
      ++pos_;
      return Enclosed();
    }
    if (IsDigit(c) || c == '.') return Number();
    if (IsLetter(c)) return Named();
    return std::nullopt;
  }

  // After an opening parenthesis: the expression and its closing one.
  std::optional<double> Enclosed() {
    if (depth_ == kMaxExpressionDepth) return std::nullopt;
    ++depth_;
    const auto value = Expression();
    --depth_;
    SkipBlanks();
    if (!value || Peek() != ')') return std::nullopt;
    ++pos_;
    return value;
  }

  std::optional<double> Number() {
    const std::size_t start = pos_;
    std::size_t digits = TakeDigits();
    if (Peek() == '.') {
      ++pos_;
      digits += TakeDigits();
    }
    if (digits == 0) return std::nullopt;
    if (Peek() == 'e' || Peek() == 'E') {
      std::size_t mark = pos_ + 1;
      if (mark < text_.size() && (text_[mark] == '+' || text_[mark] == '-')) ++mark;
      if (mark < text_.size() && IsDigit(text_[mark])) {
        pos_ = mark;
        TakeDigits();
      }
    }
    // The token is plain C syntax, which strtod reads in the C locale the program keeps.
    const std::string token(text_.substr(start, pos_ - start));
    return Step(std::strtod(token.c_str(), nullptr));
  }

  std::optional<double> Named() {
    const std::size_t start = pos_;
    while (IsLetter(Peek()) || IsDigit(Peek()) || Peek() == '_') ++pos_;
    const std::string_view name = text_.substr(start, pos_ - start);
    SkipBlanks();
    if (Peek() == '(') {
      if (name != "Sqrt") return std::nullopt;
      ++pos_;
      const auto argument = Enclosed();
      if (!argument) return std::nullopt;
      return Step(std::sqrt(*argument));
    }
    if (!context_) return std::nullopt;
    const auto found = context_->values.find(name);
    if (found == context_->values.end()) return std::nullopt;
    return Step(found->second);
  }

  std::size_t TakeDigits() {
    const std::size_t start = pos_;
    while (IsDigit(Peek())) ++pos_;
    return pos_ - start;
  }

  void SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }

  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  // Reading goes on past a step that is no number, so that a text that cannot be read
  // is told apart from one whose value is no number; once set, the mark stays (1/(1/0)
  // is no number, though the last step gives 0).
  double Step(double value) {
    if (!std::isfinite(value)) noNumber_ = true;
    return value;
  }

  std::string_view text_;
  const ExpressionContext* context_;
  std::size_t pos_ = 0;
  int depth_ = 0;
  bool noNumber_ = false;
};

}  // namespace

Evaluation EvaluateExpression(std::string_view expression, const ExpressionContext* context) {
  if (expression.size() > kMaxExpressionBytes) return {};
  Parser parser(expression, context);
  const auto value = parser.Whole();
  if (!value) return {};
  if (parser.NoNumber() || !std::isfinite(*value) ||
      std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max()))
    return {.readable = true, .value = std::nullopt};
  return {.readable = true, .value = value};
}

std::optional<double> EvaluateValue(std::string_view expression, const ExpressionContext* context) {
  return EvaluateExpression(expression, context).value;
}

std::optional<std::string> Evaluate(std::string_view expression, const ExpressionContext* context) {
  const auto value = EvaluateValue(expression, context);
  if (!value) return std::nullopt;
  return numbers::ToText(*value);
}

}  // namespace velmora::services
