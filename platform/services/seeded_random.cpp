#include "platform/services/random.h"

namespace velmora::services {

namespace {

constexpr std::uint64_t kFloatSteps = 16777215;  // 2^24 - 1: every step of u is exact in a float

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) : state_(seed) {}

// splitmix64: integer arithmetic only, so every compiler and target gives the same stream.
std::uint64_t SeededRandom::Next() {
  state_ += 0x9E3779B97F4A7C15u;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

int SeededRandom::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Draws below 2^64 mod span are rejected, so every residue is equally likely.
  const std::uint64_t threshold = (0 - span) % span;
  std::uint64_t x = Next();
  while (x < threshold) x = Next();
  return static_cast<int>(min + static_cast<std::int64_t>(x % span));
}

float SeededRandom::Range(float min, float max) {
  const float lo = min < max ? min : max;
  const float hi = min < max ? max : min;
  const std::uint64_t k = Next() >> 40;
  const float u = static_cast<float>(k) / static_cast<float>(kFloatSteps);
  float value = lo + (hi - lo) * u;
  // lo + (hi - lo) can round beside hi; the top step is hi itself so that both ends
  // are reached. The negated test also turns a NaN from an infinite span into lo.
  if (k == kFloatSteps) value = hi;
  if (!(value >= lo)) value = lo;
  if (value > hi) value = hi;
  return value;
}

}  // namespace velmora::services
