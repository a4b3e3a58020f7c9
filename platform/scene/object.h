#pragma once
// A scene object: a name, a tag, an active flag, a place in the tree, a local placement
// and its components. Objects are made and destroyed through their Scene.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/vec.h"

namespace velmora::scene {

class Scene;

class Object {
 public:
  Object(Scene& scene, int id, std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  /* IDENTITY */
  int id() const { return id_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  Scene& scene() const { return scene_; }

  /* TREE */
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  // Moves this object under `parent` (nullptr: the root). With keepWorldPlacement the
  // local placement changes so that the world placement stays where it was.
  void SetParent(Object* parent, bool keepWorldPlacement = true);
  bool IsDescendantOf(const Object& ancestor) const;

  /* ACTIVE */
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  /* PLACEMENT (design units; y grows upwards, positions are relative to the parent) */
  Vec3 localPosition() const { return localPosition_; }
  void set_localPosition(Vec3 position);
  Vec3 localScale() const { return localScale_; }
  void set_localScale(Vec3 scale);
  Vec2 size() const { return size_; }
  void set_size(Vec2 size);
  // Where the object keeps its place when a front end draws its parent taller or shorter
  // than the parent's size (a window of another shape than the 1080 x 1920 design):
  //   Centre  its offset from the parent's centre (the default);
  //   Top, Bottom  its distance to that edge of the parent;
  //   Stretch  both distances, so it grows or shrinks with the parent;
  //   Sheet  its distance to the parent's bottom, over the parent's lower part, while the
  //          parent's stretched children end above it; where the window has room beside
  //          the app, the front end draws it there instead.
  // Objects in a layout are placed by the layout instead.
  enum class Anchor { Centre, Top, Bottom, Stretch, Sheet };
  Anchor anchor() const { return anchor_; }
  void set_anchor(Anchor anchor);
  Vec3 worldPosition() const;
  Vec3 worldScale() const;

  /* COMPONENTS */
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* found = dynamic_cast<T*>(c.get())) return found;
    return nullptr;
  }
  // The first T on this object or, depth first, on its descendants (active or not).
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* found = GetComponent<T>()) return found;
    for (Object* child : children_)
      if (auto* found = child->GetComponentInChildren<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Runs the operation named `name` on every component that has one. With no receiver
  // it writes one error line to the debug log and returns false.
  bool SendRequest(std::string_view name);

 private:
  friend class Scene;
  void Attach(std::unique_ptr<Component> component);
  void Changed(int what) const;

  Scene& scene_;
  int id_;
  std::string name_;
  std::string tag_;
  bool active_ = true;
  bool survives_ = false;
  bool destroyed_ = false;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  Vec3 localPosition_{};
  Vec3 localScale_{1, 1, 1};
  Vec2 size_{};
  Anchor anchor_ = Anchor::Centre;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace velmora::scene
