/*
 * Looks up screen texts in one table per language and tells listeners when a language is selected.
 * The selected index picks both the locale and its table, so the tables must follow the order of
 * the locales, English then Spanish. The index is stored before the listeners run, so a listener
 * that asks for a text already gets the new language.
 */
#include <utility>

#include "platform/services/localization.h"

namespace velmora::services {

TableLocalization::TableLocalization(services::FrameTasks& tasks, ScreenTexts texts)
    : tasks_(tasks), texts_(std::move(texts)), locales_{{"en", "English"}, {"es", "Español"}} {}

std::shared_ptr<const services::AsyncOperation> TableLocalization::Initialization() {
  // Repeated calls share one operation, and its completion is posted only once.
  if (!init_) {
    init_ = std::make_shared<services::AsyncOperation>();
    tasks_.Post([init = init_] { init->Complete(false); });
  }
  return init_;
}

const std::vector<Locale>& TableLocalization::AvailableLocales() const { return locales_; }

bool TableLocalization::SelectLocale(int index) {
  if (index < 0 || index >= static_cast<int>(locales_.size())) return false;
  selected_ = index;
  // A listener may remove itself or others, or add new ones: walk the ids registered
  // now, and call a copy so that removal during the call destroys nothing running.
  std::vector<int> ids;
  ids.reserve(listeners_.size());
  for (const auto& entry : listeners_) ids.push_back(entry.first);
  for (int id : ids) {
    auto found = listeners_.find(id);
    // An earlier listener in this round may have removed this one.
    if (found == listeners_.end()) continue;
    auto listener = found->second;
    listener();
  }
  return true;
}

std::string TableLocalization::Text(std::string_view key) const {
  // SelectLocale checks the index against the locales, not the tables, so it can lie beyond
  // texts_; the key itself is then returned, as for a missing entry.
  if (selected_ >= 0 && selected_ < static_cast<int>(texts_.size())) {
    const auto& table = texts_[static_cast<std::size_t>(selected_)];
    auto found = table.find(key);
    if (found != table.end()) return found->second;
  }
  return std::string(key);
}

int TableLocalization::OnLocaleChanged(std::function<void()> listener) {
  int id = nextListener_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void TableLocalization::RemoveListener(int id) { listeners_.erase(id); }

}  // namespace velmora::services
