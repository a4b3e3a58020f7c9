#pragma once
// The localization service: the available locales (English at index 0, Spanish at 1),
// an initialisation that completes on a later frame, the selected locale, and the
// screen texts of each locale by key.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/async.h"

namespace velmora::services {

struct Locale {
  std::string code;  // "en", "es"
  std::string name;  // "English", "Español"
};

class Localization {
 public:
  virtual ~Localization() = default;
  // Completes on a later frame; the same operation on every call.
  virtual std::shared_ptr<const services::AsyncOperation> Initialization() = 0;
  virtual const std::vector<Locale>& AvailableLocales() const = 0;
  // Selects the locale at `index`; false (and no change) when there is none.
  virtual bool SelectLocale(int index) = 0;
  virtual int SelectedLocale() const = 0;  // -1 before any selection
  // The screen text of `key` in the selected locale; the key itself when it has none.
  virtual std::string Text(std::string_view key) const = 0;
  // Called after every selection (localized labels refresh themselves).
  virtual int OnLocaleChanged(std::function<void()> listener) = 0;
  virtual void RemoveListener(int id) = 0;
};

// Screen texts per locale: texts[localeIndex][key].
using ScreenTexts = std::vector<std::map<std::string, std::string, std::less<>>>;

class TableLocalization : public Localization {
 public:
  TableLocalization(services::FrameTasks& tasks, ScreenTexts texts);
  std::shared_ptr<const services::AsyncOperation> Initialization() override;
  const std::vector<Locale>& AvailableLocales() const override;
  bool SelectLocale(int index) override;
  int SelectedLocale() const override { return selected_; }
  std::string Text(std::string_view key) const override;
  int OnLocaleChanged(std::function<void()> listener) override;
  void RemoveListener(int id) override;

 private:
  services::FrameTasks& tasks_;
  ScreenTexts texts_;
  std::vector<Locale> locales_;
  std::shared_ptr<services::AsyncOperation> init_;
  int selected_ = -1;
  int nextListener_ = 1;
  std::map<int, std::function<void()>> listeners_;
};

}  // namespace velmora::services
