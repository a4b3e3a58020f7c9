// The menu screen "Menu": the persistent object and one entry per exercise.

#include "platform/scene/resources.h"
#include "shell/dont_destroy.h"
#include "shell/ui_builder.h"

namespace velmora {
namespace {

using scene::Object;
using scene::Scene;

// Builds the menu from the registered templates, so a new exercise gets its entry without a change
// here. Pressing an entry passes its name to the DontDestroy component, which is found by tag.
void Menu(Scene& scene) {
  Object& screen = ui::Add<scene::Panel>(scene, nullptr, "Pantalla", {1080, 1920}, "screen menu").object();
  Object& persistente = scene.CreateObject("DontDestroy");
  persistente.set_tag(DontDestroy::kTag);
  persistente.AddComponent<DontDestroy>();

  Object& lista = ui::FlowBox(scene, &screen, "Entradas", {1000, 0}, "menu-grid", scene::Layout::Flow::Column, 20);
  for (const std::string& name : scene::resources::TemplateNames()) {
    // Template names containing a slash get no entry.
    if (name.find('/') != std::string::npos) continue;
    scene::Button& entry = ui::CaptionButton(scene, &lista, name, {900, 120}, "menu-entry", "", name);
    // The name is captured by copy because the loop's reference may not outlive the iteration,
    // while the press comes later.
    entry.onPress = [&scene, name] {
      if (Object* p = scene.FindWithTag(DontDestroy::kTag))
        if (auto* dont = p->GetComponent<DontDestroy>()) dont->SetExercise(name);
    };
  }
}

[[maybe_unused]] const bool kScreen = scene::resources::RegisterScreen("Menu", Menu);

}  // namespace
}  // namespace velmora
