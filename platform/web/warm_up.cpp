#include "platform/web/warm_up.h"

#include <string>

#include "platform/scene/elements.h"
#include "platform/scene/resources.h"
#include "platform/scene/sandbox.h"
#include "platform/scene/scene.h"
#include "platform/web/change_feed.h"

namespace velmora::web {

namespace {

scene::Button* MenuEntry(const scene::Scene& scene, std::string_view group) {
  for (const std::string& name : scene::resources::TemplateNames(group))
    for (const auto& object : scene.objects())
      if (object->name() == name)
        if (auto* button = object->GetComponent<scene::Button>()) return button;
  return nullptr;
}

// The sandbox's changes described as the page would get them (and then dropped).
struct FeedAttached {
  explicit FeedAttached(scene::Sandbox& sandbox) : observed(sandbox.scene), feed(sandbox.scene, sandbox.adverts) {
    observed.SetObserver(&feed);
  }
  FeedAttached(const FeedAttached&) = delete;
  FeedAttached& operator=(const FeedAttached&) = delete;
  ~FeedAttached() { observed.SetObserver(nullptr); }

  scene::Scene& observed;
  ChangeFeed feed;
};

}  // namespace

bool WarmUp(std::string_view group) {
  const scene::CultureKept culture;
  scene::Sandbox sandbox;
  FeedAttached attached(sandbox);
  sandbox.scene.LoadScreen("Menu");
  sandbox.scene.EndEvent();
  attached.feed.TakeChanges();
  scene::Button* entry = MenuEntry(sandbox.scene, group);
  if (!entry) return false;
  entry->Press();
  sandbox.scene.EndEvent();
  // The opening's own frames (texts that come a frame later); not the review's seconds.
  sandbox.Settle();
  attached.feed.TakeChanges();
  return true;
}

}  // namespace velmora::web
