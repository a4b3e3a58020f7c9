#pragma once
// The one object that lives for the whole run: it keeps the chosen exercise, shows the
// banner advert, counts launches for the store review, and removes any later copy.

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/sequence.h"
#include "platform/services/review.h"
#include "shell/frame/maybe_text.h"

namespace velmora {

class DontDestroy : public scene::Component {
 public:
  static constexpr const char* kTag = "dontDestroy";

  // The review waiting sequence over the launch counter "veces", ready to start.
  scene::SequenceStep Opinar();
  // Stores the exercise name and loads the exercise screen.
  void SetExercise(const std::string& pref);
  // Creates the stored exercise's template at the root of the current screen.
  void InstantiateObject();
  const MaybeText& GetExercise() const { return exercise_; }

 protected:
  void Awake() override;

 private:
  void RequestBanner();

  services::ReviewFlow* _reviewManager = nullptr;
  MaybeText exercise_;
  int bannerView = -1;
};

}  // namespace velmora
