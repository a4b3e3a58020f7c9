// The exercise screen's fixed texts in each locale (0 English, 1 Spanish).

#include "platform/scene/resources.h"

namespace velmora {
namespace {

// Feeds a fixed table of captions into the locale resources during static initialisation, one
// entry per locale for each row.
struct ScreenText {
  const char* key;
  const char* english;
  const char* spanish;
};

constexpr ScreenText kTexts[] = {
    {"exercise.back", "Menu", "Menú"},
    {"exercise.rate", "Rate", "Valorar"},
    {"exercise.problem", "Problem", "Problema"},
    {"exercise.data", "Data", "Datos"},
    {"exercise.formulas", "Formulas", "Fórmulas"},
    {"exercise.units", "Magnitudes and units", "Magnitudes y unidades"},
    {"exercise.steps", "Step by step", "Paso a paso"},
    {"exercise.top", "To the top", "Al principio"},
    {"exercise.result", "Result", "Resultado"},
    {"exercise.explanation", "Explanation", "Explicación"},
    {"exercise.new", "New problem", "Nuevo problema"},
};

// Registers each key under both indexes: "exercise.back" gives "Menu" to locale 0 and "Menú" to
// locale 1. The result is constant and exists so that the call can initialise a variable.
bool Register() {
  for (const ScreenText& t : kTexts) {
    scene::resources::RegisterLocaleText(0, t.key, t.english);
    scene::resources::RegisterLocaleText(1, t.key, t.spanish);
  }
  return true;
}

[[maybe_unused]] const bool kRegistered = Register();

}  // namespace
}  // namespace velmora
