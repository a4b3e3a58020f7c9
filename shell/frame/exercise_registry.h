#pragma once
// The app's exercises. Each one is declared once, at the end of its own file: the template
// that carries it, its titles, where the menu places it and its explanation panel. The
// menu, the tests and the benchmarks read this list; the shell names no exercise.
//
//   [[maybe_unused]] const bool kRegistered = RegisterExercise<MRUA>({
//       .nombre = "MRUA", .tituloEs = "...", .tituloEn = "...",
//       .tema = temas::kCinematica, .grid = Grid::Facil, .orden = 20,
//       .panel = "MRUA", .explicacion = {{...}, {...}}});

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/resources.h"
#include "shell/frame/explanation_panel.h"

namespace velmora {

// The menu's topics: the tags its entries carry.
namespace temas {
inline constexpr const char* kCinematica = "Cinematica";
inline constexpr const char* kDinamica = "Dinamica";
inline constexpr const char* kEnergia = "Energia";
inline constexpr const char* kOtros = "Otros";
}  // namespace temas

// The menu's two grids: the introductory exercises and the rest.
enum class Grid { Facil, Dificil };

// The panel's text in both languages.
struct Explicaciones {
  Explicacion es;
  Explicacion en;
};

// One exercise as the app lists it.
struct ExerciseInfo {
  const char* nombre;    // the template's name, and its menu entry's
  const char* tituloEs;  // TituloName in Spanish and in English
  const char* tituloEn;
  const char* tema = nullptr;  // the menu topic; none for a test exercise
  Grid grid = Grid::Dificil;
  int orden = 0;  // place in the menu, lowest first
  // The word after "Explicacion" and "Explication" in the panel names.
  const char* panel = "";
  // The panel's texts; none when the exercise shows another exercise's panel.
  std::optional<Explicaciones> explicacion = std::nullopt;
  // The menu entry's label, when it is not the title.
  const char* etiquetaEs = nullptr;
  const char* etiquetaEn = nullptr;
  // Statement variants, one drawn per problem and, from two on, never the last one again;
  // 0: the exercise has none, and a problem may repeat the one before it. Read from the
  // class's options.
  int variantes = 0;
  // A test's own exercise: listed last in the hard grid, outside the topics, and left
  // out of everything that walks the app's exercises.
  bool prueba = false;
};

// Adds an exercise: its template (built by `factory`), its panel templates and its menu
// label texts. False when the name is taken.
bool RegisterExerciseInfo(ExerciseInfo info, scene::TemplateFactory factory);

// Every registered exercise in menu order (by `orden`, then name); the test exercises
// only when asked for.
std::vector<const ExerciseInfo*> Exercises(bool conPruebas = false);
const ExerciseInfo* FindExercise(const std::string& nombre);

// The template groups of the app's exercises and of the tests' own.
inline constexpr const char* kGrupoEjercicios = "exercise";
inline constexpr const char* kGrupoPruebas = "test-exercise";

// The localized key of an exercise's menu label.
std::string EntryLabelKey(const std::string& nombre);

// The declaration of class E, once registered (read by the protocol for its titles).
template <class E>
struct Declaracion {
  static inline const ExerciseInfo* info = nullptr;
};

}  // namespace velmora
