#pragma once
// The process-wide current culture: what every number conversion reads.
// It starts as the device's and is replaced whole (never std::locale, never setlocale).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::numbers {

struct Culture {
  std::string name;                    // "en-US", "es-ES", ...
  std::string decimalSeparator = ".";  // "," in es-ES
  std::string negativeSign = "-";
  std::string positiveSign = "+";
};

// A culture by its name. Known names get their own separator; an unknown name
// gets the invariant conventions (point) under that name.
Culture CultureByName(std::string_view name);

// A known culture by its name (any case, "_" for "-"); nothing for any other name.
std::optional<Culture> FindCulture(std::string_view name);
// The known names, for a message that lists them.
std::vector<std::string> KnownCultureNames();

// The device's culture natively: LC_ALL, then LC_NUMERIC, then LANG ("es_ES.UTF-8"
// reads as "es-ES"); "en-US" when none is set or it is "C"/"POSIX".
Culture DeviceCulture();

// Read at every conversion; never cache it.
const Culture& CurrentCulture();
void SetCurrentCulture(Culture culture);

}  // namespace velmora::numbers
