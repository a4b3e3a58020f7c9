#pragma once
// One running app without a screen: the services of a test or headless run and the
// scene, wired together. Used by the headless front end and by the native tests.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/async.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"

namespace velmora::headless {

// A log that keeps its lines and hands each one on as it is written.
class SinkLog : public services::Log {
 public:
  void Write(std::string_view line) override;
  std::function<void(std::string_view)> sink;
  std::vector<std::string> lines;
};

class Runtime {
 public:
  // `source` gives the random draws (seeded or scripted); every draw is reported to
  // `onDraw` when set.
  explicit Runtime(std::unique_ptr<services::Random> source,
                   services::SystemLanguage language = services::SystemLanguage::Other);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Stores settings before the start, in order, then what they imply that they do not
  // give themselves (resources::SettingImplications).
  void PresetSettings(const std::vector<std::pair<std::string, int>>& presets);
  // Loads the first screen and settles it.
  void Start(std::string_view screen = "Menu");
  // Runs frames of 1/60 s until nothing is pending (at most `maxFrames`); returns the
  // number of frames run.
  int RunUntilIdle(int maxFrames = 100000);
  void RunFrames(int frames);

  std::function<void(const services::RecordingRandom::Draw&)> onDraw;

  services::FrameTasks tasks;
  services::MemorySettings settings;
  std::unique_ptr<services::Random> source;
  services::RecordingRandom random;
  SinkLog log;
  services::TableLocalization localization;
  services::PlaceholderAdverts adverts;
  services::ScriptedReviewFlow review;
  services::RecordingDevice device;
  services::Services services;
  scene::Scene scene;
};

}  // namespace velmora::headless
