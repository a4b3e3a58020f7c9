#include "platform/web/warm_up.h"

#include <string>

#include "platform/numbers/culture.h"
#include "platform/scene/elements.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/services/adverts.h"
#include "platform/services/async.h"
#include "platform/services/device.h"
#include "platform/services/localization.h"
#include "platform/services/log.h"
#include "platform/services/random.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"
#include "platform/web/change_feed.h"
#include "platform/web/web_services.h"

namespace velmora::web {

namespace {

scene::Button* MenuEntry(const scene::Scene& scene, std::string_view group) {
  for (const std::string& name : scene::resources::TemplateNames(group))
    for (const auto& object : scene.objects())
      if (object->name() == name)
        if (auto* button = object->GetComponent<scene::Button>()) return button;
  return nullptr;
}

// Services that keep everything to themselves: nothing reaches the page, the console or
// localStorage, and the draws are the sandbox's own.
struct Sandbox {
  Sandbox()
      : localization(tasks, scene::resources::LocaleTexts()),
        review(tasks),
        services{settings, random, log, localization, adverts, review, device},
        scene(services, tasks),
        feed(scene, adverts) {
    scene.SetObserver(&feed);
  }
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;
  ~Sandbox() { scene.SetObserver(nullptr); }

  services::FrameTasks tasks;
  services::MemorySettings settings;
  services::SeededRandom random{1};
  services::ConsoleLog log{false};
  services::TableLocalization localization;
  services::PlaceholderAdverts adverts;
  BrowserReviewFlow review;
  services::RecordingDevice device;
  services::Services services;
  scene::Scene scene;
  ChangeFeed feed;
};

// The culture is the one state outside a scene that an opening may change.
class CultureKept {
 public:
  CultureKept() : kept_(numbers::CurrentCulture()) {}
  CultureKept(const CultureKept&) = delete;
  CultureKept& operator=(const CultureKept&) = delete;
  ~CultureKept() { numbers::SetCurrentCulture(kept_); }

 private:
  numbers::Culture kept_;
};

}  // namespace

bool WarmUp(std::string_view group) {
  const CultureKept culture;
  Sandbox sandbox;
  sandbox.scene.LoadScreen("Menu");
  sandbox.scene.EndEvent();
  sandbox.feed.TakeChanges();
  scene::Button* entry = MenuEntry(sandbox.scene, group);
  if (!entry) return false;
  entry->Press();
  sandbox.scene.EndEvent();
  // The opening's own frames (texts that come a frame later); not the review's seconds.
  for (int frame = 0; frame < 10 && !sandbox.scene.Idle(); ++frame) sandbox.scene.Frame(1.0 / 60.0);
  sandbox.feed.TakeChanges();
  return true;
}

}  // namespace velmora::web
