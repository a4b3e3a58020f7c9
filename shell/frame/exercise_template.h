#pragma once
// Declares an exercise class: the template of its name (one object of that name carrying
// the exercise, created at the root of the exercise screen) and its entry in the app's
// list of exercises. Each exercise file ends with this declaration.

#include <string>

#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "shell/frame/exercise_registry.h"

namespace velmora {

template <class Exercise>
bool RegisterExercise(ExerciseInfo info) {
  if constexpr (requires { Exercise::kOpciones.variantes; }) info.variantes = Exercise::kOpciones.variantes;
  const std::string name = info.nombre;
  const bool registered = RegisterExerciseInfo(std::move(info), [name](scene::Scene& scene) -> scene::Object& {
    scene::Object& object = scene.CreateObject(name);
    Exercise& exercise = object.AddComponent<Exercise>(scene.services());
    // The new-problem button reaches the exercise by this request.
    exercise.Request("CrearEnunciado", [&exercise] { exercise.CrearEnunciado(); });
    return object;
  });
  if (registered) Declaracion<Exercise>::info = FindExercise(name);
  return registered;
}

}  // namespace velmora
