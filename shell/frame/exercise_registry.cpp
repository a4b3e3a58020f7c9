/*
 * Keeps the app's exercises in one map keyed by name and hands out pointers into it. A
 * registration first refuses a taken name, then publishes the template, the explanation panel and
 * the menu label, and stores the declaration last. Listing and lookup only read the map, and
 * nothing here removes an entry, so returned pointers stay valid.
 */
#include "shell/frame/exercise_registry.h"

#include <algorithm>
#include <map>
#include <memory>


namespace velmora {
namespace {

// Node-based, so that the declarations handed out stay where they are.
std::map<std::string, std::unique_ptr<ExerciseInfo>>& Registry() {
  // Built on the first call, so exercises that register from static initialisers in other files
  // find it ready.
  static std::map<std::string, std::unique_ptr<ExerciseInfo>> registry;
  return registry;
}

}  // namespace

std::string EntryLabelKey(const std::string& nombre) { return "menu.entry." + nombre; }

bool RegisterExerciseInfo(ExerciseInfo info, scene::TemplateFactory factory) {
  auto& registry = Registry();
  if (registry.count(info.nombre) || scene::resources::HasTemplate(info.nombre)) return false;
  scene::resources::RegisterTemplate(info.nombre, std::move(factory), info.prueba ? kGrupoPruebas : kGrupoEjercicios);
  if (info.explicacion) RegisterExplanation(info.panel, info.explicacion->es, info.explicacion->en);
  const std::string key = EntryLabelKey(info.nombre);
  // Each language falls back separately: with only etiquetaEs set, the English label is still
  // tituloEn.
  scene::resources::RegisterLocaleText(0, key, info.etiquetaEn ? info.etiquetaEn : info.tituloEn);
  scene::resources::RegisterLocaleText(1, key, info.etiquetaEs ? info.etiquetaEs : info.tituloEs);
  const std::string nombre = info.nombre;
  registry.emplace(nombre, std::make_unique<ExerciseInfo>(std::move(info)));
  return true;
}

std::vector<const ExerciseInfo*> Exercises(bool conPruebas) {
  std::vector<const ExerciseInfo*> lista;
  for (const auto& [nombre, info] : Registry())
    if (conPruebas || !info->prueba) lista.push_back(info.get());
  // Test exercises come after the app's own; the map already orders names.
  std::stable_sort(lista.begin(), lista.end(), [](const ExerciseInfo* a, const ExerciseInfo* b) {
    // A test exercise with orden 0 still follows an app exercise with orden 20.
    if (a->prueba != b->prueba) return b->prueba;
    return a->orden < b->orden;
  });
  return lista;
}

const ExerciseInfo* FindExercise(const std::string& nombre) {
  const auto found = Registry().find(nombre);
  return found == Registry().end() ? nullptr : found->second.get();
}

}  // namespace velmora
