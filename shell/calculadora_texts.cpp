// The calculator's captions that are words (0 English, 1 Spanish); the other keys show
// the symbol they write.

#include "platform/scene/resources.h"

namespace velmora {
namespace {

struct CalculatorText {
  const char* key;
  const char* english;
  const char* spanish;
};

constexpr CalculatorText kTexts[] = {
    {"calculator.open", "Calc.", "Calc."},  // the button beside "New problem" is narrow
    {"calculator.close", "Close", "Cerrar"},
    {"calculator.delete", "Del", "Borrar"},
    {"calculator.clear", "Clear", "Limpiar"},
};

bool Register() {
  for (const CalculatorText& t : kTexts) {
    scene::resources::RegisterLocaleText(0, t.key, t.english);
    scene::resources::RegisterLocaleText(1, t.key, t.spanish);
  }
  return true;
}

[[maybe_unused]] const bool kRegistered = Register();

}  // namespace
}  // namespace velmora
