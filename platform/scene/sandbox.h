#pragma once
// A scene of its own for running the app's screens aside: its services keep everything
// to themselves (nothing reaches the page, the console or the stored settings; the
// review flow offers none), its draws are its own, and `CultureKept` puts back the one
// state outside a scene that a screen may change.

#include "platform/numbers/culture.h"
#include "platform/scene/scene.h"
#include "platform/services/adverts.h"
#include "platform/services/async.h"
#include "platform/services/device.h"
#include "platform/services/localization.h"
#include "platform/services/log.h"
#include "platform/services/random.h"
#include "platform/services/review.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"

namespace velmora::scene {

struct Sandbox {
  // `settingsRead`: a store whose values the sandbox reads (its own writes stay in it),
  // or none.
  explicit Sandbox(services::Settings* settingsRead = nullptr);
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  // Runs the frames that follow an event (texts that come a frame later, tasks posted
  // for the next frame), at most `frames` of them: not a sequence's seconds.
  void Settle(int frames = 10);

  services::FrameTasks tasks;
  services::OverlaySettings settings;
  services::SeededRandom random{1};
  services::ConsoleLog log{false};
  services::TableLocalization localization;
  services::PlaceholderAdverts adverts;
  services::ScriptedReviewFlow review;
  services::RecordingDevice device;
  services::Services services;
  Scene scene;
};

class CultureKept {
 public:
  CultureKept() : kept_(numbers::CurrentCulture()) {}
  CultureKept(const CultureKept&) = delete;
  CultureKept& operator=(const CultureKept&) = delete;
  ~CultureKept() { numbers::SetCurrentCulture(kept_); }

 private:
  numbers::Culture kept_;
};

}  // namespace velmora::scene
