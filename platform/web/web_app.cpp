/*
 * Builds the app's services and scene and connects the scene to its change feed. Members are
 * constructed in the order the class declares them, so each must be declared after those its
 * constructor uses: scene after services, feed after scene.
 */
#include "platform/web/web_app.h"

#include <utility>

#include "platform/scene/resources.h"

namespace velmora::web {

namespace {
// Accepts "es", "ES-mx" and "es_ES"; "est" fails because its third character is no separator.
services::SystemLanguage LanguageOf(const std::string& language) {
  const bool spanish = language.size() >= 2 && (language[0] == 'e' || language[0] == 'E') &&
                       (language[1] == 's' || language[1] == 'S') &&
                       (language.size() == 2 || language[2] == '-' || language[2] == '_');
  return spanish ? services::SystemLanguage::Spanish : services::SystemLanguage::Other;
}
}  // namespace

WebApp::WebApp(const std::string& language, std::uint64_t seed, bool debugLog, std::vector<double> script)
    : log(debugLog),
      seeded(seed),
      random(std::move(script), seeded,
             [this](const std::string& why) { log.Write("velmora-web: scripted " + why + ", drawn at random"); }),
      localization(tasks, scene::resources::LocaleTexts()),
      review(tasks),
      device(LanguageOf(language)),
      services{settings, random, log, localization, adverts, review, device},
      scene(services, tasks),
      feed(scene, adverts),
      foresight(scene, settings, [this] { return random.scripted() ? nullptr : &seeded; }) {
  scene.SetObserver(&feed);
}

// The feed is destroyed before the scene, so the scene must let go of it first.
WebApp::~WebApp() { scene.SetObserver(nullptr); }

}  // namespace velmora::web
