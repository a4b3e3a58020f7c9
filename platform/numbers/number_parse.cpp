#include "platform/numbers/number_text.h"

#include <cstdlib>

#include "platform/numbers/culture.h"

namespace velmora::numbers {
namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return text_.empty(); }

  bool Take(std::string_view token) {
    if (token.empty() || text_.substr(0, token.size()) != token) return false;
    text_.remove_prefix(token.size());
    return true;
  }

  // Copies the digits at the front into `out`; their count.
  std::size_t TakeDigits(std::string& out) {
    std::size_t n = 0;
    while (n < text_.size() && IsDigit(text_[n])) ++n;
    out.append(text_.substr(0, n));
    text_.remove_prefix(n);
    return n;
  }

  // A sign of the culture, as '-' or nothing.
  void TakeSign(const Culture& culture, std::string& out) {
    if (Take(culture.negativeSign)) {
      out += '-';
    } else {
      Take(culture.positiveSign);
    }
  }

 private:
  std::string_view text_;
};

// The text in the C form ("-12.5e-3") that strtof and strtod read in the C locale,
// which the program never leaves; nothing when the text is not a number of the
// current culture.
std::optional<std::string> CForm(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  const Culture& culture = CurrentCulture();
  Reader reader(text);
  std::string out;
  reader.TakeSign(culture, out);
  std::size_t digits = reader.TakeDigits(out);
  if (reader.Take(culture.decimalSeparator)) {
    out += '.';
    digits += reader.TakeDigits(out);
  }
  if (digits == 0) return std::nullopt;
  if (reader.Take("e") || reader.Take("E")) {
    out += 'e';
    reader.TakeSign(culture, out);
    if (reader.TakeDigits(out) == 0) return std::nullopt;
  }
  if (!reader.AtEnd()) return std::nullopt;
  return out;
}

}  // namespace

std::optional<float> ParseFloat(std::string_view text) {
  const auto c = CForm(text);
  if (!c) return std::nullopt;
  // strtof rounds the decimal value once, straight to float (through double would
  // round twice).
  return std::strtof(c->c_str(), nullptr);
}

std::optional<double> ParseDouble(std::string_view text) {
  const auto c = CForm(text);
  if (!c) return std::nullopt;
  return std::strtod(c->c_str(), nullptr);
}

}  // namespace velmora::numbers
