// Any text: the evaluator neither crashes nor hangs, what it returns is a finite number
// in the current culture that a 32-bit float holds, and only a text that reads has one.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "platform/numbers/culture.h"
#include "platform/numbers/number_text.h"
#include "platform/services/expression_evaluator.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  velmora::numbers::SetCurrentCulture(velmora::numbers::CultureByName("en-US"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto evaluation = velmora::services::EvaluateExpression(text);
  if (evaluation.value && !evaluation.readable) std::abort();
  const auto value = velmora::services::Evaluate(text);
  if (value.has_value() != evaluation.value.has_value()) std::abort();
  if (!value) return 0;
  if (size > velmora::services::kMaxExpressionBytes) std::abort();
  const auto back = velmora::numbers::ParseDouble(*value);
  if (!back || !std::isfinite(*back)) std::abort();
  if (std::fabs(*back) > static_cast<double>(std::numeric_limits<float>::max())) std::abort();
  const auto asFloat = velmora::numbers::ParseFloat(*value);
  if (!asFloat || !std::isfinite(*asFloat)) std::abort();
  return 0;
}
