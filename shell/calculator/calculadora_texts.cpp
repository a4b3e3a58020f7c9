// The calculator's captions that are words (0 English, 1 Spanish); the other keys show
// the symbol they write.

#include "shell/ui/screen_text_table.h"

namespace velmora {
namespace {

[[maybe_unused]] const bool kRegistered = RegisterScreenTexts({
    {"calculator.open", "Calc.", "Calc."},  // the button beside "New problem" is narrow
    {"calculator.close", "Close", "Cerrar"},
    {"calculator.delete", "Del", "Borrar"},
    {"calculator.clear", "Clear", "Limpiar"},
});

}  // namespace
}  // namespace velmora
