#include "platform/numbers/culture.h"

#include <cstdlib>
#include <utility>

namespace velmora::numbers {
namespace {

struct KnownCulture {
  std::string_view name;
  std::string_view decimalSeparator;
};

// The cultures the app is used in. Spanish does not imply a comma: Mexico and the
// United States write a point.
constexpr KnownCulture kKnownCultures[] = {
    {"en", "."},     {"en-US", "."}, {"en-GB", "."}, {"en-CA", "."}, {"en-AU", "."},
    {"es", ","},     {"es-ES", ","}, {"es-MX", "."}, {"es-US", "."}, {"es-419", "."},
    {"es-AR", ","},  {"es-CL", ","}, {"es-CO", ","},
    {"de", ","},     {"de-DE", ","}, {"de-AT", ","},
    {"fr", ","},     {"fr-FR", ","}, {"fr-CA", ","},
    {"pt", ","},     {"pt-BR", ","}, {"pt-PT", ","},
    {"it", ","},     {"it-IT", ","},
};

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Culture names compare without regard to case, and "es_ES" reads as "es-ES".
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = a[i] == '_' ? '-' : AsciiLower(a[i]);
    const char y = b[i] == '_' ? '-' : AsciiLower(b[i]);
    if (x != y) return false;
  }
  return true;
}

#ifndef __EMSCRIPTEN__
// "es_ES.UTF-8" and "de_DE@euro" name the cultures "es-ES" and "de-DE".
std::string CultureNameOfLocale(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return "en-US";
  std::string name(locale);
  for (char& c : name) {
    if (c == '_') c = '-';
  }
  return name;
}
#endif

}  // namespace

std::optional<Culture> FindCulture(std::string_view name) {
  for (const KnownCulture& known : kKnownCultures) {
    if (SameName(name, known.name)) {
      Culture culture;
      culture.name = std::string(known.name);
      culture.decimalSeparator = std::string(known.decimalSeparator);
      return culture;
    }
  }
  return std::nullopt;
}

std::vector<std::string> KnownCultureNames() {
  std::vector<std::string> names;
  for (const KnownCulture& known : kKnownCultures) names.emplace_back(known.name);
  return names;
}

Culture CultureByName(std::string_view name) {
  if (std::optional<Culture> known = FindCulture(name)) return *std::move(known);
  Culture culture;
  culture.name = std::string(name);
  return culture;
}

Culture DeviceCulture() {
#ifdef __EMSCRIPTEN__
  // The page knows the browser's locale and sets the current culture from it.
  return CultureByName("en-US");
#else
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return CultureByName(CultureNameOfLocale(value));
  }
  return CultureByName("en-US");
#endif
}

namespace {

Culture& Current() {
  static Culture current = DeviceCulture();
  return current;
}

}  // namespace

const Culture& CurrentCulture() { return Current(); }

void SetCurrentCulture(Culture culture) { Current() = std::move(culture); }

}  // namespace velmora::numbers
