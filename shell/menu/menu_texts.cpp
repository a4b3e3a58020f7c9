// The menu screen's fixed texts in each locale (0 English, 1 Spanish): controls and grid
// headings. Each entry's label comes with its exercise's declaration.

#include "shell/ui/screen_text_table.h"

namespace velmora {
namespace {

[[maybe_unused]] const bool kRegistered = RegisterScreenTexts({
    {"menu.topic.Todos", "All", "Todos"},
    {"menu.topic.Cinematica", "Kinematics", "Cinemática"},
    {"menu.topic.Dinamica", "Dynamics", "Dinámica"},
    {"menu.topic.Energia", "Energy", "Energía"},
    {"menu.topic.Otros", "Others", "Otros"},
    {"menu.english", "English", "English"},
    {"menu.spanish", "Español", "Español"},
    {"menu.search", "Search", "Buscar"},
    {"menu.difficulty", "Difficulty", "Dificultad"},
    {"menu.easy", "Basic exercises", "Ejercicios básicos"},
    {"menu.hard", "Advanced exercises", "Ejercicios avanzados"},
    {"menu.quit", "Exit", "Salir"},
    {"menu.rate", "Rate", "Valorar"},
    {"menu.test", "Test", "Prueba"},
});

}  // namespace
}  // namespace velmora
