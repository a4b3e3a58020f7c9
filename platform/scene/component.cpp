/*
 * Reaches the scene and its services through the owning object, and answers a named request with
 * the first operation registered under that name.
 */
#include "platform/scene/component.h"

#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace velmora::scene {

Scene& Component::scene() const { return object_->scene(); }

services::Services& Component::services() const { return object_->scene().services(); }

bool Component::HasRequest(std::string_view name) const {
  for (const auto& [key, op] : requests_)
    if (key == name) return true;
  return false;
}

void Component::RunRequest(std::string_view name) {
  for (const auto& [key, op] : requests_)
    if (key == name) {
      // Growing requests_ could move the function away while it runs.
      auto operation = op;  // the operation may register others
      operation();
      return;
    }
}

}  // namespace velmora::scene
