/*
 * Sets up a scene on services of its own, with a review flow that fails, and steps it until it
 * rests.
 */
#include "platform/scene/sandbox.h"

#include "platform/scene/resources.h"

namespace velmora::scene {

Sandbox::Sandbox(services::Settings* settingsRead)
    : settings(settingsRead),
      localization(tasks, resources::LocaleTexts()),
      review(tasks),
      services{settings, random, log, localization, adverts, review, device},
      scene(services, tasks) {
  review.requestFails = true;
  review.launchFails = true;
}

void Sandbox::Settle(int frames) {
  // A scene already idle runs no frame; the default ten frames advance its clock by 1/6 second.
  for (int frame = 0; frame < frames && !scene.Idle(); ++frame) scene.Frame(1.0 / 60.0);
}

}  // namespace velmora::scene
