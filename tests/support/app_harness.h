#pragma once
// A running app for tests: scripted or seeded draws, settings set before start, and a
// record of every text each scene object was given.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/runtime.h"
#include "platform/numbers/culture.h"
#include "platform/scene/elements.h"
#include "platform/scene/scene.h"

namespace velmora::testing {

// Every text given to a label or typesetting area, by object name, in order.
class TextRecord : public scene::SceneObserver {
 public:
  void OnText(const scene::Object& object, const std::string& text) override {
    texts[object.name()].push_back(text);
    order.emplace_back(object.name(), text);
  }
  // The last text the named object was given ("" when none).
  std::string Last(const std::string& name) const;
  std::size_t Count(const std::string& name) const;
  // The exercise screen's display areas in the order they were given texts (every formula
  // card's area is "formula"); other objects are left out.
  std::vector<std::string> Areas() const;
  void Clear() {
    texts.clear();
    order.clear();
  }

  std::map<std::string, std::vector<std::string>> texts;
  std::vector<std::pair<std::string, std::string>> order;
};

// Sets the current culture for a scope.
class CultureScope {
 public:
  explicit CultureScope(const char* name) : saved_(numbers::CurrentCulture()) {
    numbers::SetCurrentCulture(numbers::CultureByName(name));
  }
  ~CultureScope() { numbers::SetCurrentCulture(saved_); }
  CultureScope(const CultureScope&) = delete;
  CultureScope& operator=(const CultureScope&) = delete;

 private:
  numbers::Culture saved_;
};

struct AppOptions {
  std::string draws = {};                  // replayed, as the headless --draws list
  unsigned long long seed = 1;             // when draws is empty
  std::map<std::string, int> settings = {};  // set before the app starts
  services::SystemLanguage language = services::SystemLanguage::Other;
};

// A draw script for problems of the variants at `order` (indexes into `draws`, each
// variant's own draws beginning with its number): every later problem first draws the
// variant just shown, which the converter draws again.
std::string DrawsInOrder(const std::vector<int>& order, const std::vector<std::string>& draws);

class AppHarness {
 public:
  explicit AppHarness(const AppOptions& options = {});
  // Loads the menu and runs until idle.
  void Start();
  // Presses the button on the first object of that name (any visibility).
  void Press(const std::string& name);
  // Opens an exercise from the menu: Start() if needed, then presses its entry.
  void Open(const std::string& exercise);
  void Settle();

  scene::Object* Find(const std::string& name) const;
  template <class T>
  T* FindComponent(const std::string& name) const {
    scene::Object* o = Find(name);
    return o ? o->GetComponent<T>() : nullptr;
  }

  std::unique_ptr<headless::Runtime> app;
  TextRecord record;

 private:
  bool started_ = false;
};

}  // namespace velmora::testing
