// The exercise screen's fixed texts in each locale (0 English, 1 Spanish).

#include "shell/ui/screen_text_table.h"

namespace velmora {
namespace {

// Initialising this constant performs the registration during static initialisation, so no
// function has to be called for it; nothing here reads the value, hence the attribute. Each row is
// key, English, Spanish, and swapping the last two would show the wrong language.
[[maybe_unused]] const bool kRegistered = RegisterScreenTexts({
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
});

}  // namespace
}  // namespace velmora
