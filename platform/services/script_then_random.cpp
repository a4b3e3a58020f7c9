/*
 * Hands out a prepared list of numbers as the results of range draws, one entry per draw in order,
 * and turns to another generator once the list is used up. Integer and float draws share one
 * position in the list, so the order of calls decides which entry a draw gets. An entry that does
 * not suit its draw is still used up: it is reported if a callback is set, and the other generator
 * supplies the result.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/services/random.h"

namespace velmora::services {

ScriptThenRandom::ScriptThenRandom(std::vector<double> script, Random& rest,
                                   std::function<void(const std::string&)> onMisfit)
    : script_(std::move(script)), rest_(rest), onMisfit_(std::move(onMisfit)) {}

std::vector<double> ScriptThenRandom::ParseList(const std::string& list) {
  std::vector<double> values;
  if (list.empty()) return values;
  for (std::size_t at = 0;;) {
    const std::size_t comma = std::min(list.find(',', at), list.size());
    const std::string item = list.substr(at, comma - at);
    char* end = nullptr;
    const double value = std::strtod(item.c_str(), &end);
    // One bad item discards the whole list: "1,2x" and "1," both give an empty vector.
    if (item.empty() || end != item.c_str() + item.size() || !std::isfinite(value)) return {};
    values.push_back(value);
    if (comma == list.size()) return values;
    at = comma + 1;
  }
}

int ScriptThenRandom::Range(int min, int max) {
  if (next_ == script_.size()) return rest_.Range(min, max);
  const double value = script_[next_++];
  // With max <= min only min itself fits; otherwise max is excluded, so 3 fits [0, 4) while 4 and
  // 2.5 do not.
  const bool fits = value == std::floor(value) && (max <= min ? value == min : value >= min && value < max);
  if (fits) return static_cast<int>(value);
  // next_ has already moved on, so the message counts draws from 1.
  if (onMisfit_) onMisfit_("draw " + std::to_string(next_) + " does not fit an integer draw in [" +
                           std::to_string(min) + ", " + std::to_string(max) + ")");
  return rest_.Range(min, max);
}

float ScriptThenRandom::Range(float min, float max) {
  if (next_ == script_.size()) return rest_.Range(min, max);
  const double value = script_[next_++];
  const float number = static_cast<float>(value);
  // The narrowed value is checked because it is the one returned. Both ends are included and the
  // bounds may come reversed: 5 fits Range(10, 1).
  if (std::isfinite(number) && number >= std::fmin(min, max) && number <= std::fmax(min, max)) return number;
  if (onMisfit_) onMisfit_("draw " + std::to_string(next_) + " does not fit a float draw");
  return rest_.Range(min, max);
}

}  // namespace velmora::services
