#pragma once
// Small builders for screen layouts: an object with one element, placed and sized.

#include <string>

#include "platform/scene/elements.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace velmora::ui {

// An object under `parent` carrying a T (an element), with its size and style.
template <class T>
T& Add(scene::Scene& scene, scene::Object* parent, std::string name, scene::Vec2 size, std::string style = {}) {
  scene::Object& object = scene.CreateObject(std::move(name), parent);
  object.set_size(size);
  T& element = object.AddComponent<T>();
  element.set_style(std::move(style));
  return element;
}

// A box whose children flow in a column (or row, or grid).
scene::Object& FlowBox(scene::Scene& scene, scene::Object* parent, std::string name, scene::Vec2 size,
                       std::string style, scene::Layout::Flow flow = scene::Layout::Flow::Column,
                       float spacing = 0);

// A button with a caption: a panel object with a Button and a child label; the caption
// follows the selected locale when `textKey` is set, else shows `caption`.
scene::Button& CaptionButton(scene::Scene& scene, scene::Object* parent, std::string name, scene::Vec2 size,
                             std::string style, std::string textKey, std::string caption = {});

}  // namespace velmora::ui
