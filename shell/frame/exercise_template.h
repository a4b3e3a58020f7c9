#pragma once
// Registers an exercise class as the template of its name: one object of that name
// carrying the exercise, created at the root of the exercise screen.

#include <string>

#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

namespace velmora {

template <class Exercise>
bool RegisterExercise(const char* name) {
  return scene::resources::RegisterTemplate(name, [name](scene::Scene& scene) -> scene::Object& {
    scene::Object& object = scene.CreateObject(name);
    Exercise& exercise = object.AddComponent<Exercise>(scene.services());
    // The new-problem button reaches the exercise by this request.
    exercise.Request("CrearEnunciado", [&exercise] { exercise.CrearEnunciado(); });
    return object;
  });
}

}  // namespace velmora
