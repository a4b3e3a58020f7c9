/*
 * Keeps the object tree, each object's placement relative to its parent, and its list of
 * components. World position, world scale and activity are not stored but worked out by walking up
 * the parents at each call, so a change to one object shows at once in its descendants. Changes of
 * tree, activity or placement go through Changed to the scene's observer, while new components and
 * activations are reported to the scene, which decides when they wake.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/services/services.h"

namespace velmora::scene {

Object::Object(Scene& scene, int id, std::string name) : scene_(scene), id_(id), name_(std::move(name)) {}

Object::~Object() = default;

void Object::SetParent(Object* parent, bool keepWorldPlacement) {
  // Refusing itself or a descendant as parent keeps the tree free of cycles, which the upward
  // walks rely on to end.
  if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(*this))) return;
  // Read before the move, since both values depend on the old parent.
  const Vec3 worldPos = worldPosition();
  const Vec3 worldScl = worldScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPlacement) {
    const Vec3 origin = parent_ ? parent_->worldPosition() : Vec3{};
    const Vec3 scale = parent_ ? parent_->worldScale() : Vec3{1, 1, 1};
    // A zero parent scale cannot be undone, so the value is then kept undivided. Otherwise world x
    // 50 under a parent at 10 with scale 2 becomes local (50 - 10) / 2 = 20.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    localScale_ = {div(worldScl.x, scale.x), div(worldScl.y, scale.y), div(worldScl.z, scale.z)};
    localPosition_ = {div(worldPos.x - origin.x, scale.x), div(worldPos.y - origin.y, scale.y),
                      div(worldPos.z - origin.z, scale.z)};
  }
  Changed(0);
}

bool Object::IsDescendantOf(const Object& ancestor) const {
  for (const Object* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return !destroyed_;
}

void Object::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  Changed(0);
  // Under an inactive ancestor nothing wakes yet; the components stay queued in the scene.
  if (active && activeInHierarchy()) scene_.Activated(*this);
}

void Object::set_localPosition(Vec3 position) {
  localPosition_ = position;
  Changed(0);
}

void Object::set_localScale(Vec3 scale) {
  localScale_ = scale;
  Changed(0);
}

void Object::set_size(Vec2 size) {
  size_ = size;
  Changed(0);
}

void Object::set_anchor(Anchor anchor) {
  anchor_ = anchor;
  Changed(0);
}

Vec3 Object::worldPosition() const {
  if (!parent_) return localPosition_;
  const Vec3 origin = parent_->worldPosition();
  const Vec3 scale = parent_->worldScale();
  return {origin.x + scale.x * localPosition_.x, origin.y + scale.y * localPosition_.y,
          origin.z + scale.z * localPosition_.z};
}

Vec3 Object::worldScale() const {
  if (!parent_) return localScale_;
  const Vec3 scale = parent_->worldScale();
  return {scale.x * localScale_.x, scale.y * localScale_.y, scale.z * localScale_.z};
}

bool Object::SendRequest(std::string_view name) {
  bool answered = false;
  // A request may add components: walk by index over those present now.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
    // The reference outlasts growth of the vector, because the component itself is held by
    // pointer.
    Component& c = *components_[i];
    if (c.HasRequest(name)) {
      c.RunRequest(name);
      answered = true;
    }
  }
  if (!answered)
    scene_.services().log.Write("Request \"" + std::string(name) + "\" has no receiver on object \"" + name_ +
                                "\"");
  return answered;
}

void Object::Attach(std::unique_ptr<Component> component) {
  // Set before the scene hears of the component, because the scene reads its object to decide
  // whether it may wake.
  component->object_ = this;
  Component& attached = *component;
  components_.push_back(std::move(component));
  scene_.Attached(attached);
}

void Object::Changed(int) const {
  if (auto* observer = scene_.observer()) observer->OnChanged(*this);
}

}  // namespace velmora::scene
