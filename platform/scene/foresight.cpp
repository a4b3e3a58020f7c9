#include "platform/scene/foresight.h"

#include <algorithm>
#include <utility>

#include "platform/scene/elements.h"
#include "platform/scene/object.h"

namespace velmora::scene {

namespace {

// Beyond this many inputs on one screen it is no longer followed: building its copy
// again would replay them all, holding up the page for longer than a typesetting saves.
constexpr std::size_t kMostEvents = 400;

// The active typesetting areas, in the scene's order.
std::vector<const Object*> TypesetAreas(const Scene& scene) {
  std::vector<const Object*> areas;
  for (const auto& object : scene.objects())
    if (object->activeInHierarchy() && object->GetComponent<TexArea>()) areas.push_back(object.get());
  return areas;
}

std::vector<std::string> TypesetTexts(const Scene& scene) {
  std::vector<std::string> texts;
  for (const Object* object : TypesetAreas(scene)) texts.push_back(object->GetComponent<TexArea>()->text());
  return texts;
}

// The object of that name with the component, an active one first.
template <class Kind>
Kind* Target(const Scene& scene, const std::string& name) {
  Kind* found = nullptr;
  for (const auto& object : scene.objects()) {
    if (object->name() != name) continue;
    auto* component = object->GetComponent<Kind>();
    if (!component) continue;
    if (object->activeInHierarchy()) return component;
    if (!found) found = component;
  }
  return found;
}

bool Apply(Scene& scene, const Foresight::Input& input) {
  if (input.typed) {
    auto* field = Target<InputField>(scene, input.name);
    if (!field) return false;
    field->Type(*input.typed);
  } else {
    auto* button = Target<Button>(scene, input.name);
    if (!button) return false;
    button->Press();
  }
  scene.EndEvent();
  return true;
}

}  // namespace

Foresight::Foresight(Scene& app, services::Settings& settings, Draws draws)
    : app_(app), settings_(settings), draws_(std::move(draws)) {}

Foresight::~Foresight() = default;

void Foresight::Before(Input input) {
  const services::SeededRandom* draws = draws_();
  handling_ = Event{std::move(input), draws ? std::optional(*draws) : std::nullopt};
  texBefore_ = TypesetTexts(app_);
  screenBefore_ = app_.screen();
}

void Foresight::After() {
  if (!handling_) return;
  Event event = std::move(*handling_);
  handling_.reset();
  if (app_.screen() != screenBefore_) {
    // A new screen, followed from the event that opened it.
    lost_ = !event.draws;
    opening_ = std::move(event);
    openedFrom_ = screenBefore_;
    history_.clear();
    copy_.reset();
    replayed_ = 0;
    ahead_.reset();
    return;
  }
  const services::SeededRandom* draws = draws_();
  event.changedTex = TypesetTexts(app_) != texBefore_;
  event.drewNothing = draws && event.draws && *draws == *event.draws;
  if (!event.draws || history_.size() >= kMostEvents) lost_ = true;
  if (lost_) {
    history_.clear();
    copy_.reset();
    return;
  }
  history_.push_back(std::move(event));
}

std::vector<std::string> Foresight::Foresee() {
  areas_.clear();
  if (lost_ || !opening_) return {};
  const services::SeededRandom* now = draws_();
  if (!now) return {};
  // The button to press again: the last one whose press changed a typeset text.
  const auto last = std::find_if(history_.rbegin(), history_.rend(),
                                 [](const Event& event) { return event.changedTex && !event.input.typed; });
  if (last == history_.rend()) return {};
  const Input again = last->input;
  const CultureKept culture;
  // The press the copy made ahead counts as replayed if it was the app's next one.
  if (ahead_) {
    while (replayed_ < history_.size() && history_[replayed_].Neutral()) ++replayed_;
    if (replayed_ == history_.size()) return {};  // nothing since: the foresight stands
    if (history_[replayed_].input == ahead_->input && history_[replayed_].draws == ahead_->draws) {
      ++replayed_;
      ahead_.reset();
    } else {
      copy_.reset();
    }
  }
  if (!copy_ && !Rebuild()) return Lose();
  for (; replayed_ < history_.size(); ++replayed_)
    if (!history_[replayed_].Neutral() && !Replay(history_[replayed_])) return Lose();
  // The copy shows what the app shows and draws as it will.
  const std::vector<std::string> shown = TypesetTexts(app_);
  if (copy_->scene.screen() != app_.screen() || TypesetTexts(copy_->scene) != shown || !(copy_->random == *now))
    return Lose();
  Event ahead{again, *now};
  if (!Replay(ahead)) return Lose();
  ahead_ = std::move(ahead);
  const std::vector<std::string> next = TypesetTexts(copy_->scene);
  // The copy's k-th area stands for the app's k-th where both have one name.
  const std::vector<const Object*> mine = TypesetAreas(app_);
  const std::vector<const Object*> theirs = TypesetAreas(copy_->scene);
  std::vector<std::string> foreseen;
  for (std::size_t k = 0; k < next.size(); ++k)
    if ((k >= shown.size() || next[k] != shown[k]) && std::find(foreseen.begin(), foreseen.end(), next[k]) == foreseen.end()) {
      foreseen.push_back(next[k]);
      areas_.push_back(k < mine.size() && mine[k]->name() == theirs[k]->name() ? mine[k]->id() : 0);
    }
  return foreseen;
}

bool Foresight::Rebuild() {
  copy_ = std::make_unique<Sandbox>(&settings_);
  replayed_ = 0;
  ahead_.reset();
  copy_->scene.LoadScreen(openedFrom_);
  copy_->scene.EndEvent();
  copy_->Settle();
  return Replay(*opening_) && copy_->scene.screen() == app_.screen();
}

bool Foresight::Replay(const Event& event) {
  copy_->random = *event.draws;
  if (!Apply(copy_->scene, event.input)) return false;
  copy_->Settle();
  return true;
}

std::vector<std::string> Foresight::Lose() {
  lost_ = true;
  areas_.clear();
  copy_.reset();
  history_.clear();
  ahead_.reset();
  return {};
}

}  // namespace velmora::scene
