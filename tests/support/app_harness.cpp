/*
 * Drives a headless app for the tests and looks up what its screen was sent. The constructor picks
 * the source of draws, stores the settings and attaches the record before anything runs, so the
 * texts of the start are captured too. Open starts the app on first use and then presses a menu
 * entry; each press is settled before it returns, so the record can be read straight away.
 */
#include "tests/support/app_harness.h"

#include <stdexcept>

namespace velmora::testing {

std::string TextRecord::Last(const std::string& name) const {
  auto it = texts.find(name);
  // An entry can exist with no texts, since indexing the map creates one, so emptiness is checked
  // before back().
  return it == texts.end() || it->second.empty() ? std::string() : it->second.back();
}

std::size_t TextRecord::Count(const std::string& name) const {
  auto it = texts.find(name);
  return it == texts.end() ? 0 : it->second.size();
}

std::vector<std::string> TextRecord::Areas() const {
  static const char* const kAreas[] = {"enunciado", "enunciado2", "datos",   "pasopaso", "resultado",
                                       "formula",   "unidades",   "titulo1", "titulo2",  "tituloexp"};
  std::vector<std::string> areas;
  // Walking the sends, not the table of names, keeps their order and their repeats.
  for (const auto& [name, text] : order)
    for (const char* area : kAreas)
      if (name == area) areas.push_back(name);
  return areas;
}

std::string DrawsInOrder(const std::vector<int>& order, const std::vector<std::string>& draws) {
  std::string script;
  for (std::size_t k = 0; k < order.size(); ++k) {
    // Variant numbers start at 1 and indexes at 0. Order {0, 1} with draws "1,4" and "2,7" gives
    // "1,4,1,2,7", where the middle 1 is the repeat that gets drawn again.
    if (k > 0) script += "," + std::to_string(order[k - 1] + 1) + ",";
    script += draws[static_cast<std::size_t>(order[k])];
  }
  return script;
}

AppHarness::AppHarness(const AppOptions& options) {
  std::unique_ptr<services::Random> source;
  if (!options.draws.empty())
    source = std::make_unique<services::ReplayRandom>(services::ReplayRandom::ParseScript(options.draws));
  else
    source = std::make_unique<services::SeededRandom>(options.seed);
  app = std::make_unique<headless::Runtime>(std::move(source), options.language);
  // As the headless front end presets them: a stored language means the first launch is
  // over, so a test of the first launch leaves "idioma" out.
  app->PresetSettings({options.settings.begin(), options.settings.end()});
  app->scene.SetObserver(&record);
}

void AppHarness::Start() {
  app->Start();
  app->RunUntilIdle();
  started_ = true;
}

scene::Object* AppHarness::Find(const std::string& name) const {
  for (const auto& o : app->scene.objects())
    if (o->name() == name) return o.get();
  return nullptr;
}

void AppHarness::Press(const std::string& name) {
  for (const auto& o : app->scene.objects())
    if (o->name() == name)
      if (auto* button = o->GetComponent<scene::Button>()) {
        button->Press();
        Settle();
        return;
      }
  throw std::runtime_error("no button named " + name);
}

void AppHarness::Open(const std::string& exercise) {
  if (!started_) Start();
  Press(exercise);
}

void AppHarness::Settle() {
  app->scene.EndEvent();
  app->RunUntilIdle();
}

}  // namespace velmora::testing
