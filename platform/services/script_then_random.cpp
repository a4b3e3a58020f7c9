/*
 * Serves the given numbers in order, then passes every draw on to rest_. A given value is used up
 * by the draw that meets it, fitting or not, so a misfit costs one value and the sequence goes on,
 * where ReplayRandom would throw.
 */
#include <cmath>
#include <string>
#include <utility>

#include "platform/services/random.h"

namespace velmora::services {

// Only a reference to `rest` is kept, so it must outlive this object.
ScriptThenRandom::ScriptThenRandom(std::vector<double> script, Random& rest,
                                   std::function<void(const std::string&)> onMisfit)
    : script_(std::move(script)), rest_(rest), onMisfit_(std::move(onMisfit)) {}

std::vector<double> ScriptThenRandom::ParseList(const std::string& list) {
  std::vector<double> values;
  try {
    // The kind is dropped here, so "3.0" can serve an integer draw.
    for (const ReplayRandom::Value& value : ReplayRandom::ParseScript(list)) values.push_back(value.number);
  } catch (const ReplayError&) {
    return {};
  }
  return values;
}

int ScriptThenRandom::Range(int min, int max) {
  if (next_ == script_.size()) return rest_.Range(min, max);
  const double value = script_[next_++];
  const bool fits = value == std::floor(value) && (max <= min ? value == min : value >= min && value < max);
  if (fits) return static_cast<int>(value);
  // next_ has already advanced, so the first value is reported as draw 1.
  if (onMisfit_) onMisfit_("draw " + std::to_string(next_) + " does not fit an integer draw in [" +
                           std::to_string(min) + ", " + std::to_string(max) + ")");
  return rest_.Range(min, max);
}

float ScriptThenRandom::Range(float min, float max) {
  if (next_ == script_.size()) return rest_.Range(min, max);
  const double value = script_[next_++];
  const float number = static_cast<float>(value);
  // fmin and fmax accept the bounds in either order.
  if (std::isfinite(number) && number >= std::fmin(min, max) && number <= std::fmax(min, max)) return number;
  if (onMisfit_) onMisfit_("draw " + std::to_string(next_) + " does not fit a float draw");
  return rest_.Range(min, max);
}

}  // namespace velmora::services
