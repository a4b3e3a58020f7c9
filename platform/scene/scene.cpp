/*
 * Runs the life of objects and components: creation puts components in a queue, and Settle wakes
 * them, starts them, then applies destroys and a screen load, repeating until nothing deferred is
 * left. EndEvent and Frame both lead there, and Frame also resumes waiting sequences. Two pieces
 * of shared state keep the order: settling_ stops a nested call from starting a second pass, and
 * constructing_ holds back waking while a template or screen is half built.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/scene/resources.h"
#include "platform/services/services.h"

namespace velmora::scene {

namespace {
// Sets a flag for a scope, also when an exception leaves it.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  // Restores the former value instead of clearing it, so an inner scope cannot end an outer one.
  ~FlagScope() { flag_ = was_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool was_;
};
}  // namespace

Scene::Scene(services::Services& services, services::FrameTasks& tasks) : services_(services), tasks_(tasks) {}

Scene::~Scene() {
  observer_ = nullptr;
  // Children first, so that no object outlives its parent's pointer to it.
  while (!objects_.empty()) {
    Object* root = nullptr;
    // Since SetParent allows no cycles, some object without a parent exists as long as any object
    // does.
    for (auto& o : objects_)
      if (!o->parent_) root = o.get();
    DestroyNow(*root);
  }
}

Object& Scene::CreateObject(std::string name, Object* parent) {
  objects_.push_back(std::make_unique<Object>(*this, nextId_++, std::move(name)));
  Object& created = *objects_.back();
  if (observer_) observer_->OnCreated(created);
  // The local placement is kept, so what a layout sets afterwards is relative to the parent.
  if (parent) created.SetParent(parent, false);
  return created;
}

void Scene::Destroy(Object& object) {
  // Ids are queued, not pointers, because an object may already have gone with its ancestor when
  // its turn comes.
  if (std::find(toDestroy_.begin(), toDestroy_.end(), object.id()) == toDestroy_.end())
    toDestroy_.push_back(object.id());
}

void Scene::SurviveScreenChanges(Object& object) {
  // Only roots are checked for survival when a screen loads, so the object must leave its parent.
  if (object.parent()) object.SetParent(nullptr, true);
  object.survives_ = true;
}

Object* Scene::FindById(int id) const {
  for (const auto& o : objects_)
    if (o->id() == id) return o.get();
  return nullptr;
}

Object* Scene::Find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o->name() == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

Object* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->tag() == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<Object*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  for (const auto& o : objects_)
    if (o->tag() == tag && o->activeInHierarchy()) found.push_back(o.get());
  return found;
}

Object* Scene::Instantiate(std::string_view templateName) {
  const TemplateFactory* factory = resources::FindTemplate(templateName);
  if (!factory) return nullptr;
  ++constructing_;
  Object* copy = nullptr;
  try {
    copy = &(*factory)(*this);
  } catch (...) {
    --constructing_;
    throw;
  }
  --constructing_;
  // Outside a settling pass the copy is also started here, and deferred work already queued is
  // applied. Within one it only wakes, and its Start comes later.
  if (!settling_) Settle();
  else WakePending();
  return copy;
}

void Scene::LoadScreen(std::string_view name) {
  pendingScreen_ = std::string(name);
  screenPending_ = true;
}

void Scene::StartSequence(Component& owner, SequenceStep step) {
  Wait first = step();
  if (first.done()) return;
  sequences_.push_back(Running{owner.object().id(), &owner, std::move(step), std::move(first), time_});
}

void Scene::EndEvent() { Settle(); }

void Scene::Frame(double seconds) {
  // The clock moves first, so waits are measured against the new time. The first Settle starts
  // what the tasks created before sequences run, and the second applies what the sequences asked
  // for.
  time_ += seconds;
  tasks_.RunDue();
  Settle();
  ResumeSequences();
  Settle();
}

bool Scene::Idle() const {
  // Components on inactive objects do not count, as they may wait indefinitely. A sequence does
  // count, even while its owner is inactive.
  auto active = [](const Component* c) { return c->object().activeInHierarchy(); };
  return std::none_of(toWake_.begin(), toWake_.end(), active) &&
         std::none_of(toStart_.begin(), toStart_.end(), active) && toDestroy_.empty() && !screenPending_ &&
         tasks_.empty() && sequences_.empty();
}

void Scene::Attached(Component& component) { toWake_.push_back(&component); }

void Scene::Activated(Object&) {
  if (!settling_) WakePending();
}

void Scene::WakePending() {
  // A template or screen wakes once it is whole.
  if (constructing_ > 0) return;
  for (;;) {
    std::vector<Component*> batch;
    // The queue is emptied first because Awake may add to it.
    batch.swap(toWake_);
    std::vector<Component*> dormant;
    bool woke = false;
    for (Component* c : batch) {
      if (!c->object().activeInHierarchy()) {
        dormant.push_back(c);
        continue;
      }
      c->woken_ = true;
      // Queued before Awake runs, so this component stays ahead of those its Awake creates and
      // wakes.
      toStart_.push_back(c);
      c->Awake();
      woke = true;
    }
    // Components attached while waking wake in the next round, after the dormant ones.
    dormant.insert(dormant.end(), toWake_.begin(), toWake_.end());
    toWake_.swap(dormant);
    if (!woke) return;
  }
}

bool Scene::RunPendingStarts() {
  bool ranAny = false;
  for (;;) {
    // Waking comes first in each round, so components attached by a Start get their Awake before
    // their own Start.
    WakePending();
    std::vector<Component*> batch;
    batch.swap(toStart_);
    std::vector<Component*> waiting;
    bool ran = false;
    for (Component* c : batch) {
      if (c->started_) continue;
      if (!c->object().activeInHierarchy()) {
        // Deactivated between Awake and Start: it keeps its place until its object is active
        // again.
        waiting.push_back(c);
        continue;
      }
      c->started_ = true;
      c->Start();
      ran = true;
    }
    waiting.insert(waiting.end(), toStart_.begin(), toStart_.end());
    toStart_.swap(waiting);
    ranAny = ranAny || ran;
    if (!ran) return ranAny;
  }
}

void Scene::ResumeSequences() {
  // Deferred work waits until every sequence has had its turn.
  FlagScope holding(settling_);
  // Sequences started during this loop had their first step in StartSequence and are next looked
  // at in a later frame. No entry is erased meanwhile, since destroys are held back, so the
  // indices stay valid.
  const std::size_t count = sequences_.size();
  std::vector<std::size_t> finished;
  for (std::size_t i = 0; i < count; ++i) {
    Running& run = sequences_[i];
    Object* owner = FindById(run.ownerObject);
    if (!owner) {
      finished.push_back(i);
      continue;
    }
    // The sequence is held but its clock runs on: a 2 second wait begun at 5, with the owner
    // inactive from 6 to 9, is over on the first active frame.
    if (!owner->activeInHierarchy()) continue;
    bool over = false;
    switch (run.wait.kind_) {
      case Wait::Kind::Done: over = true; break;
      case Wait::Kind::NextFrame: over = true; break;
      case Wait::Kind::Seconds: over = time_ - run.waitStarted >= run.wait.seconds_; break;
      case Wait::Kind::Operation: over = !run.wait.operation_ || run.wait.operation_->done(); break;
    }
    if (!over) continue;
    // The step may start other sequences (appended after `count`): keep no reference.
    SequenceStep step = run.step;
    Wait next = step();
    Running& again = sequences_[i];
    if (next.done()) {
      finished.push_back(i);
    } else {
      again.wait = std::move(next);
      // Counted from this frame, not from the moment the wait ran out: a 0.5 second wait noticed
      // at 0.52 starts the next one at 0.52.
      again.waitStarted = time_;
    }
  }
  // Erased from the back so the remaining indices still fit: for 1 and 3, entry 3 goes first.
  for (auto it = finished.rbegin(); it != finished.rend(); ++it)
    sequences_.erase(sequences_.begin() + static_cast<std::ptrdiff_t>(*it));
}

void Scene::ApplyDeferred() {
  std::vector<int> ids;
  // Destroys requested by an OnDestroy land in the emptied queue and are handled in Settle's next
  // round.
  ids.swap(toDestroy_);
  for (int id : ids)
    if (Object* o = FindById(id)) DestroyNow(*o);
  if (!screenPending_) return;
  // Cleared, and the name copied, before anything is torn down or built, so a LoadScreen called
  // meanwhile is kept for the next round.
  screenPending_ = false;
  std::string name = pendingScreen_;
  const ScreenLayout* layout = resources::FindScreen(name);
  // An unknown name leaves the current tree and screen name as they are.
  if (!layout) {
    services_.log.Write("Screen \"" + name + "\" does not exist");
    return;
  }
  for (;;) {
    Object* doomed = nullptr;
    // Searched afresh each time, because DestroyNow removes entries from objects_.
    for (auto& o : objects_)
      if (!o->parent_ && !o->survives_) doomed = o.get();
    if (!doomed) break;
    DestroyNow(*doomed);
  }
  screen_ = name;
  ++constructing_;
  try {
    (*layout)(*this);
  } catch (...) {
    --constructing_;
    throw;
  }
  --constructing_;
}


void Scene::Settle() {
  // The pass already running picks up whatever the nested caller queued.
  if (settling_) return;
  FlagScope settling(settling_);
  for (;;) {
    RunPendingStarts();
    if (toDestroy_.empty() && !screenPending_) break;
    ApplyDeferred();
  }
}

// Each child unlinks itself from this object, which is what ends the loop.
void Scene::DestroyNow(Object& object) {
  while (!object.children_.empty()) DestroyNow(*object.children_.back());
  if (object.parent_) {
    auto& siblings = object.parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
    object.parent_ = nullptr;
  }
  // Set before OnDestroy, so the scene's queries no longer return the object while its components
  // take their leave.
  object.destroyed_ = true;
  for (const auto& c : object.components_) c->OnDestroy();
  for (const auto& c : object.components_) {
    Component* p = c.get();
    // The queues hold plain pointers, which must go before the components are freed with the
    // object.
    toWake_.erase(std::remove(toWake_.begin(), toWake_.end(), p), toWake_.end());
    toStart_.erase(std::remove(toStart_.begin(), toStart_.end(), p), toStart_.end());
  }
  sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                  [&](const Running& r) { return r.ownerObject == object.id(); }),
                   sequences_.end());
  // Told last, while the object can still be read; the erase below frees it.
  if (observer_) observer_->OnDestroyed(object);
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
  if (it != objects_.end()) objects_.erase(it);
}

}  // namespace velmora::scene
