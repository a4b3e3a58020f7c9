/*
 * Wires the services to one scene and steps it without a screen. Presets go into the settings
 * before Start loads a screen; the two frame loops then advance it in fixed steps of 1/60 second,
 * so 60 frames make one simulated second.
 */
#include "platform/headless/runtime.h"

#include "platform/scene/resources.h"

namespace velmora::headless {

void SinkLog::Write(std::string_view line) {
  lines.emplace_back(line);
  if (sink) sink(line);
}

Runtime::Runtime(std::unique_ptr<services::Random> randomSource, services::SystemLanguage language)
    : source(std::move(randomSource)),
      random(*source,
             [this](const services::RecordingRandom::Draw& draw) {
               // Looked up at each draw, so a handler assigned after construction still gets later
               // draws.
               if (onDraw) onDraw(draw);
             }),
      localization(tasks, scene::resources::LocaleTexts()),
      review(tasks),
      device(language),
      services{settings, random, log, localization, adverts, review, device},
      scene(services, tasks) {}

void Runtime::PresetSettings(const std::vector<std::pair<std::string, int>>& presets) {
  auto given = [&](const std::string& name) {
    for (const auto& preset : presets)
      if (preset.first == name) return true;
    return false;
  };
  for (const auto& [name, value] : presets) settings.SetInt(name, value);
  // Rules test the given presets, not the stored settings: an explicit value beats an implied one,
  // and an implied setting triggers no further rule.
  for (const auto& rule : scene::resources::SettingImplications())
    if (given(rule.name) && !given(rule.impliedName)) settings.SetInt(rule.impliedName, rule.value);
}

void Runtime::Start(std::string_view screen) {
  scene.LoadScreen(screen);
  scene.EndEvent();
}

// Returns 0 if already idle; a result of maxFrames may mean the scene is still busy.
int Runtime::RunUntilIdle(int maxFrames) {
  int frames = 0;
  while (frames < maxFrames && !scene.Idle()) {
    scene.Frame(1.0 / 60.0);
    ++frames;
  }
  return frames;
}

void Runtime::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) scene.Frame(1.0 / 60.0);
}

}  // namespace velmora::headless
