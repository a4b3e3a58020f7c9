#pragma once
// The scene: every live object, the screen they belong to, and the work deferred to the
// end of an event or to the next frame. Everything runs on one thread.
//
// A front end drives it like this:
//   scene.LoadScreen("Menu"); scene.EndEvent();   // at start
//   button.Press(); scene.EndEvent();              // after each tap or typing
//   scene.Frame(1.0 / 60);                         // once per frame

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/async.h"
#include "platform/scene/object.h"
#include "platform/scene/sequence.h"

namespace velmora::services {
struct Services;
}

namespace velmora::scene {

// What front ends hear about: a change of text, tree, placement, activity or style.
class SceneObserver {
 public:
  virtual ~SceneObserver() = default;
  virtual void OnCreated(const Object&) {}
  virtual void OnDestroyed(const Object&) {}
  virtual void OnChanged(const Object&) {}
  // A text given to a label, rich label or typesetting area.
  virtual void OnText(const Object&, const std::string&) {}
};

class Scene {
 public:
  Scene(services::Services& services, services::FrameTasks& tasks);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  services::Services& services() const { return services_; }
  services::FrameTasks& tasks() const { return tasks_; }
  void SetObserver(SceneObserver* observer) { observer_ = observer; }
  SceneObserver* observer() const { return observer_; }

  /* OBJECTS */
  // A new object under `parent` (nullptr: the root). Its components wake at the end of
  // the current construction (template, screen or event), once all its siblings exist.
  Object& CreateObject(std::string name, Object* parent = nullptr);
  // Destroys the object and its descendants at the end of the current event or frame.
  void Destroy(Object& object);
  // Keeps the object (moved to the root) when another screen loads.
  void SurviveScreenChanges(Object& object);
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  Object* FindById(int id) const;

  /* QUERIES: active objects only, in creation order */
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;

  /* TEMPLATES AND SCREENS */
  // A copy of the named template at the root, woken; nullptr when there is no template.
  Object* Instantiate(std::string_view templateName);
  // Loads the named screen at the end of the current event: every object not marked to
  // survive goes, the screen's layout builds the new tree, which wakes and starts.
  void LoadScreen(std::string_view name);
  const std::string& screen() const { return screen_; }

  /* SEQUENCES */
  // Runs `step` now and again whenever its wait is over; it ends with Wait::Done or with
  // its owner's object.
  void StartSequence(Component& owner, SequenceStep step);
  double time() const { return time_; }

  /* EVENTS AND FRAMES */
  // Wakes what was created, runs pending starts, applies destroys and screen loads.
  void EndEvent();
  // Completes posted service work, runs pending starts, resumes sequences, applies
  // deferred work; the virtual clock advances by `seconds`.
  void Frame(double seconds);
  // Nothing pending and no sequence running.
  bool Idle() const;

 private:
  friend class Object;
  void Attached(Component& component);
  void Activated(Object& object);
  void WakePending();
  bool RunPendingStarts();
  void ResumeSequences();
  void ApplyDeferred();
  void DestroyNow(Object& object);
  void Settle();

  services::Services& services_;
  services::FrameTasks& tasks_;
  SceneObserver* observer_ = nullptr;
  int nextId_ = 1;
  double time_ = 0;
  std::string screen_;
  std::string pendingScreen_;
  bool screenPending_ = false;
  bool settling_ = false;
  int constructing_ = 0;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Component*> toWake_;
  std::vector<Component*> toStart_;
  std::vector<int> toDestroy_;
  struct Running {
    int ownerObject;
    Component* owner;
    SequenceStep step;
    Wait wait;
    double waitStarted;
  };
  std::vector<Running> sequences_;
};

}  // namespace velmora::scene
