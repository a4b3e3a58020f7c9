/*
 * Both builders start from Add, which creates the sized and styled object, then attach further
 * components to that same object and return a reference into it.
 */
#include "shell/ui/ui_builder.h"

#include "platform/scene/resources.h"

namespace velmora::ui {

scene::Object& FlowBox(scene::Scene& scene, scene::Object* parent, std::string name, scene::Vec2 size,
                       std::string style, scene::Layout::Flow flow, float spacing) {
  scene::Panel& panel = Add<scene::Panel>(scene, parent, std::move(name), size, std::move(style));
  scene::Layout& layout = panel.object().AddComponent<scene::Layout>();
  layout.flow = flow;
  layout.spacing = spacing;
  return panel.object();
}

scene::Button& CaptionButton(scene::Scene& scene, scene::Object* parent, std::string name, scene::Vec2 size,
                             std::string style, std::string textKey, std::string caption) {
  // The name is copied here, not moved, because the label's name is built from it below.
  scene::Panel& panel = Add<scene::Panel>(scene, parent, name, size, std::move(style));
  scene::Button& button = panel.object().AddComponent<scene::Button>();
  scene::Label& label = Add<scene::Label>(scene, &panel.object(), name + "Texto", size, "caption");
  if (!caption.empty()) label.SetText(caption);
  // Runs after the literal caption is set; with both strings empty, the label is created but given
  // no text here.
  if (!textKey.empty()) label.object().AddComponent<scene::LocalizedText>(std::move(textKey));
  return button;
}

}  // namespace velmora::ui
