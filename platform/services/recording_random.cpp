/*
 * Forwards each draw to the wrapped source, then hands its bounds and result to an optional
 * callback.
 */
#include <utility>

#include "platform/services/random.h"

namespace velmora::services {

RecordingRandom::RecordingRandom(Random& source, std::function<void(const Draw&)> onDraw)
    : source_(source), onDraw_(std::move(onDraw)) {}

int RecordingRandom::Range(int min, int max) {
  int value = source_.Range(min, max);
  // Reported only after the draw succeeds: a source that throws leaves no record.
  if (onDraw_) onDraw_(Draw{false, static_cast<double>(min), static_cast<double>(max), static_cast<double>(value)});
  return value;
}

float RecordingRandom::Range(float min, float max) {
  float value = source_.Range(min, max);
  if (onDraw_) onDraw_(Draw{true, min, max, value});
  return value;
}

}  // namespace velmora::services
