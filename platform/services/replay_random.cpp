/*
 * Reads a comma-separated script into typed values, then hands them out one per draw, throwing as
 * soon as one does not fit. An item's spelling fixes its kind at parsing, and the two Range
 * overloads test that kind and the bounds against the value at next_. That position advances only
 * after every test has passed, so a refused draw leaves the script where it was. Items and draws
 * are numbered from 1 in the messages.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/services/random.h"
#include "platform/text/decimal_text.h"

namespace velmora::services {

namespace {

// The shortest text that reads back as the same value (a float bound as the float).
std::string ShortestText(double value, bool asFloat) {
  char buffer[40];
  // 17 significant digits identify any double, so the last pass is always good enough. Comparing
  // as float stops sooner: the bound 0.1f gives "0.1", not the 0.10000000149011612 it holds as a
  // double.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    double back = std::strtod(buffer, nullptr);
    if (asFloat ? static_cast<float>(back) == static_cast<float>(value) : back == value) break;
  }
  return buffer;
}

// A scripted value as written: integers in full, decimals with a point or an exponent.
std::string ValueText(const ReplayRandom::Value& value) {
  // The 9e18 limit keeps the cast within long long.
  if (!value.isFloat && value.number == std::floor(value.number) && std::fabs(value.number) < 9e18)
    return std::to_string(static_cast<long long>(value.number));
  std::string text = ShortestText(value.number, false);
  // "%g" drops the point from a whole number, so a decimal 3 becomes "3.0"; "1e+20" already shows
  // its kind.
  if (value.isFloat && text.find_first_not_of("+-0123456789") == std::string::npos) text += ".0";
  return text;
}

std::string IntRangeText(int min, int max) {
  return "[" + std::to_string(min) + ", " + std::to_string(max) + ")";
}

std::string FloatRangeText(float lo, float hi) {
  return "[" + ShortestText(lo, true) + ", " + ShortestText(hi, true) + "]";
}

std::string DrawText(std::size_t draw) { return "draw " + std::to_string(draw) + ": "; }

}  // namespace

ReplayRandom::ReplayRandom(std::vector<Value> script) : script_(std::move(script)) {}

std::vector<ReplayRandom::Value> ReplayRandom::ParseScript(const std::string& list) {
  std::vector<Value> script;
  if (list.empty()) return script;
  std::string_view rest = list;
  for (std::size_t position = 1;; ++position) {
    std::size_t comma = rest.find(',');
    std::string_view item = rest.substr(0, comma);
    auto fail = [&](const char* why) {
      throw ReplayError("script item " + std::to_string(position) + ": \"" + std::string(item) + "\" " + why);
    };
    // Spelling decides, not value: "3" is an integer item, "3.0" a decimal one that an integer
    // draw will refuse.
    bool decimal = item.find_first_of(".eE") != std::string_view::npos;
    if (decimal) {
      if (!text::IsDecimalText(item)) fail("is not a number");
      double number = std::strtod(std::string(item).c_str(), nullptr);
      // strtod turns an overflow such as "1e999" into infinity, which is caught here.
      if (!std::isfinite(number)) fail("is out of range");
      script.push_back(Value{true, number});
    } else {
      if (!text::IsIntegerText(item)) fail("is not a number");
      const auto number = text::ParseInteger(item);
      if (!number) fail("is out of range");
      script.push_back(Value{false, static_cast<double>(*number)});
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return script;
}

int ReplayRandom::Range(int min, int max) {
  const std::string draw = DrawText(next_ + 1);
  if (next_ == script_.size())
    throw ReplayError(draw + "no scripted value left for an integer draw in " + IntRangeText(min, max));
  const Value& value = script_[next_];
  if (value.isFloat || value.number != std::floor(value.number))
    throw ReplayError(draw + ValueText(value) + " is a decimal, but the draw is an integer in " +
                      IntRangeText(min, max));
  // An empty or reversed range allows only min, the value SeededRandom returns for it; unlike
  // there, the draw still uses up an item.
  if (max <= min) {
    if (value.number != min)
      throw ReplayError(draw + ValueText(value) + " is not " + std::to_string(min) +
                        ", the only value of the integer range " + IntRangeText(min, max));
  } else if (value.number < min || value.number >= max) {
    throw ReplayError(draw + ValueText(value) + " is outside the integer range " + IntRangeText(min, max));
  }
  ++next_;
  return static_cast<int>(value.number);
}

float ReplayRandom::Range(float min, float max) {
  const float lo = min < max ? min : max;
  const float hi = min < max ? max : min;
  const std::string draw = DrawText(next_ + 1);
  if (next_ == script_.size())
    throw ReplayError(draw + "no scripted value left for a float draw in " + FloatRangeText(lo, hi));
  const Value& value = script_[next_];
  // An integer item serves a float draw too; the range holds for the value as a float.
  const bool inFloatRange = std::fabs(value.number) <= std::numeric_limits<float>::max();
  // Converting a double beyond float's range is undefined, hence the test first; the 0 is never
  // returned.
  const float number = inFloatRange ? static_cast<float>(value.number) : 0.0f;
  // Comparing as float lets "0.1" meet a bound of 0.1f, which is slightly above the double 0.1.
  if (!inFloatRange || !(number >= lo && number <= hi))
    throw ReplayError(draw + ValueText(value) + " is outside the float range " + FloatRangeText(lo, hi));
  ++next_;
  return number;
}

}  // namespace velmora::services
