// The menu screen's fixed texts in each locale (0 English, 1 Spanish): controls, grid
// headings, and each entry's label, the title of the exercise it opens.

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
    // Entry labels: the exercises' own titles. The gravitation exercise's own title
    // repeats the projectile's, so its entry says what it practises.
    {"menu.entry.MRU", "Uniform line motion", "Movimiento Rectilineo Uniforme"},
    {"menu.entry.MRUA", "Accelerated Uniform Linear Motion", "Movimiento Rectilineo Uniforme Acelerado"},
    {"menu.entry.CaidaLibre", "Free fall motion", "Caida Libre"},
    {"menu.entry.TiroParabolico", "Projectile Motion", "Tiro Parabolico"},
    {"menu.entry.MCU", "Uniform circular motion", "Movimiento Circular Uniforme"},
    {"menu.entry.MCUA", "Accelerated Uniform Circular Motion", "Movimiento Circular Uniforme Acelerado"},
    {"menu.entry.MCUAT", "Accelerated Uniform Circular Motion (Tangential)",
     "Movimiento Circular Uniforme Acelerado (Tangencial)"},
    {"menu.entry.SegundaLey", "Second law of Newton", "Segunda Ley de Newton"},
    {"menu.entry.SumaDeFuerzas", "Sum of Forces", "Suma de Fuerzas"},
    {"menu.entry.DescomposicionDeFuerzas", "Composition and Decomposition of forces",
     "Composicion y Descomposicion de fuerzas"},
    {"menu.entry.FuerzaNormal", "Normal Force", "Fuerza Normal"},
    {"menu.entry.FuerzaFriccion", "Friction Force", "Fuerza de Friccion"},
    {"menu.entry.FuerzaGravitatoria", "Gravitational Force", "Fuerza Gravitatoria"},
    {"menu.entry.CantidadMovimiento", "Momentum", "Cantidad de Movimiento o Momento Lineal"},
    {"menu.entry.TrabajoYPotencia", "Work and Power", "Trabajo y Potencia"},
    {"menu.entry.EnergiaMecanica", "Mechanical energy", "Energia Mecanica"},
    {"menu.entry.Despejes", "Solve Formulas", "Despejes"},
    {"menu.entry.Conversion", "Basic Unit Conversion", "Conversion de Unidades basicas"},
    {"menu.entry.NotacionCientifica", "Scientific notation", "Notacion Cientifica"},
});

}  // namespace
}  // namespace velmora
