#pragma once
// One running app in the browser: the web services and the scene, wired together, and
// the feed of changes that the page draws from.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/async.h"
#include "platform/scene/foresight.h"
#include "platform/scene/scene.h"
#include "platform/services/adverts.h"
#include "platform/services/localization.h"
#include "platform/services/log.h"
#include "platform/services/random.h"
#include "platform/services/services.h"
#include "platform/web/change_feed.h"
#include "platform/web/web_services.h"

namespace velmora::web {

class WebApp {
 public:
  // `language`: navigator.language ("es-ES", "en-GB", ...); `debugLog`: whether the
  // debug log goes to the browser's console; `script`: draws given before the seeded
  // ones (the page's test hook).
  WebApp(const std::string& language, std::uint64_t seed, bool debugLog, std::vector<double> script = {});
  WebApp(const WebApp&) = delete;
  WebApp& operator=(const WebApp&) = delete;
  ~WebApp();

  services::FrameTasks tasks;
  LocalStorageSettings settings;
  services::ConsoleLog log;
  services::SeededRandom seeded;
  services::ScriptThenRandom random;
  services::TableLocalization localization;
  services::PlaceholderAdverts adverts;
  BrowserReviewFlow review;
  BrowserDevice device;
  services::Services services;
  scene::Scene scene;
  ChangeFeed feed;
  // What the next press of the last button pressed would show (velmora_foresee).
  scene::Foresight foresight;
};

}  // namespace velmora::web
