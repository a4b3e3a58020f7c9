/*
 * Keeps one object alive across screens, and through it the chosen exercise name, the banner and
 * the review request. Awake settles which copy stays before it starts the banner and the Opinar
 * sequence. An exercise then takes two calls in order: SetExercise stores the name and loads the
 * screen, and InstantiateObject creates the template of that name there.
 */
#include "shell/frame/dont_destroy.h"

#include "platform/numbers/number_text.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/services/build_settings.h"
#include "platform/services/services.h"

namespace velmora {
namespace {
constexpr const char* kVeces = "veces";
}

void DontDestroy::Awake() {
  // The menu brings a new copy at every visit; only the first one stays.
  if (scene().FindAllWithTag(kTag).size() >= 2) {
    // Returning right after this keeps a duplicate from creating a second banner or raising the
    // launch counter again.
    scene().Destroy(object());
    return;
  }
  scene().SurviveScreenChanges(object());
  RequestBanner();
  try {
    scene().StartSequence(*this, Opinar());
  } catch (const std::exception&) {
    // A review that cannot start is no reason to stop the app.
  }
}

void DontDestroy::RequestBanner() {
  services().log.Write("Request banner");
  auto& adverts = services().adverts;
  bannerView = adverts.CreateBanner(services::AdvertUnitId(), 468, 60, services::BannerPosition::Bottom);
  adverts.Load(bannerView, services::AdRequest{});
}

// Each call of the returned function runs one step and says what to wait for. The state is shared,
// so copies of the function advance together; the captured this must outlive the sequence.
scene::SequenceStep DontDestroy::Opinar() {
  struct Estado {
    int paso = 0;
    std::shared_ptr<const services::AsyncResult<services::ReviewInfo>> request;
    std::unique_ptr<services::ReviewInfo> info;
    std::shared_ptr<const services::AsyncOperation> launch;
  };
  auto estado = std::make_shared<Estado>();
  return [this, estado]() -> scene::Wait {
    auto& settings = services().settings;
    switch (estado->paso) {
      case 0: {
        services().log.Write("Opinion0:" + numbers::ToText(settings.GetInt(kVeces, 0)));
        if (settings.GetInt(kVeces, 0) > 5) return scene::Wait::Done();
        services().log.Write("Opinion1");
        settings.SetInt(kVeces, settings.GetInt(kVeces, 0) + 1);
        // Only the launch that raises the counter from 4 to 5 goes on. Earlier ones stop here, the
        // next one stores 6 and stops, and later ones leave at the test above.
        if (settings.GetInt(kVeces, 0) != 5) return scene::Wait::Done();
        services().log.Write("Opinion2");
        _reviewManager = &services().review;
        estado->request = _reviewManager->RequestReviewFlow();
        estado->paso = 1;
        return scene::Wait::For(estado->request);
      }
      case 1:
        // A failed request is not repeated on later launches, because the counter has already
        // reached 5.
        if (estado->request->error()) return scene::Wait::Done();
        estado->info = std::make_unique<services::ReviewInfo>(estado->request->result());
        estado->paso = 2;
        return scene::Wait::Seconds(2);
      case 2:
        estado->launch = _reviewManager->LaunchReviewFlow(*estado->info);
        estado->paso = 3;
        return scene::Wait::For(estado->launch);
      default:
        estado->info.reset();
        if (estado->launch->error()) return scene::Wait::Done();
        estado->request.reset();
        estado->launch.reset();
        return scene::Wait::Done();
    }
  };
}

void DontDestroy::SetExercise(const std::string& pref) {
  exercise_ = pref;
  scene().LoadScreen("Ejercicio");
}

void DontDestroy::InstantiateObject() {
  services().log.Write("Instanciando");
  // Only names with a template are ever stored; a missing one creates nothing.
  if (exercise_) scene().Instantiate(*exercise_);
}

}  // namespace velmora
