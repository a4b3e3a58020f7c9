#pragma once
// The unit of behaviour attached to a scene object. A component may have a wake step
// (when its object first becomes active) and a start step (once, before the next
// frame, after everything created with it has woken), and may answer named requests.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::services {
struct Services;
}

namespace velmora::scene {

class Object;
class Scene;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  Scene& scene() const;
  services::Services& services() const;

  // Answers the request `name` sent to this component's object with `operation`.
  void Request(std::string name, std::function<void()> operation) {
    requests_.emplace_back(std::move(name), std::move(operation));
  }
  bool HasRequest(std::string_view name) const;
  void RunRequest(std::string_view name);

 protected:
  virtual void Awake() {}
  virtual void Start() {}
  // Just before the object goes (screen change, destroy, scene end).
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class Scene;
  Object* object_ = nullptr;
  bool woken_ = false;
  bool started_ = false;
  std::vector<std::pair<std::string, std::function<void()>>> requests_;
};

}  // namespace velmora::scene
