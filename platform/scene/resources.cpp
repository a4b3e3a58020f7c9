/*
 * Keeps process-wide registries of templates, screens, localized texts and setting implications,
 * filled by the Register calls and read through the lookups. Named entries sit in ordered maps
 * where a later registration of the same name replaces the earlier one, while implications pile up
 * in a list. Nothing here takes a lock.
 */
#include "platform/scene/resources.h"

#include <map>
#include <set>

namespace velmora::scene::resources {
namespace {

// Function-local, so registrations from any file's static initialisers find it built.
std::map<std::string, TemplateFactory, std::less<>>& Templates() {
  static std::map<std::string, TemplateFactory, std::less<>> templates;
  return templates;
}

std::map<std::string, std::string, std::less<>>& Groups() {
  static std::map<std::string, std::string, std::less<>> groups;
  return groups;
}

std::map<std::string, ScreenLayout, std::less<>>& Screens() {
  static std::map<std::string, ScreenLayout, std::less<>> screens;
  return screens;
}

}  // namespace

// Returns true for a new name and false when it replaced a factory; either way the new one is
// stored.
bool RegisterTemplate(std::string name, TemplateFactory factory, std::string group) {
  // Registering again without a group takes the name out of its old group, so the two maps stay in
  // step.
  if (group.empty()) Groups().erase(name);
  else Groups().insert_or_assign(name, std::move(group));
  // The name is moved only here, since the group step above still needs it.
  return Templates().insert_or_assign(std::move(name), std::move(factory)).second;
}

bool RegisterScreen(std::string name, ScreenLayout layout) {
  return Screens().insert_or_assign(std::move(name), std::move(layout)).second;
}

// The pointer stays valid as other names are added, because map nodes do not move; registering the
// same name again changes the factory behind it.
const TemplateFactory* FindTemplate(std::string_view name) {
  auto it = Templates().find(name);
  return it == Templates().end() ? nullptr : &it->second;
}

const ScreenLayout* FindScreen(std::string_view name) {
  auto it = Screens().find(name);
  return it == Screens().end() ? nullptr : &it->second;
}

bool HasTemplate(std::string_view name) { return FindTemplate(name) != nullptr; }

std::vector<std::string> TemplateNames(std::string_view group) {
  std::vector<std::string> names;
  for (const auto& [name, of] : Groups())
    if (of == group) names.push_back(name);
  return names;
}

std::vector<std::string> TemplateGroups() {
  std::set<std::string, std::less<>> groups;
  for (const auto& [name, of] : Groups()) groups.insert(of);
  return {groups.begin(), groups.end()};
}

LocaleTable& LocaleTexts() {
  static LocaleTable table(2);
  return table;
}

bool RegisterLocaleText(int locale, std::string key, std::string text) {
  if (locale < 0) return false;
  LocaleTable& table = LocaleTexts();
  // Grows the table to reach the index: locale 3 on the initial two entries gives four, with entry
  // 2 left empty. Growing may move the entries, so references to a locale's map should not be held
  // across registrations.
  if (static_cast<std::size_t>(locale) >= table.size()) table.resize(static_cast<std::size_t>(locale) + 1);
  table[static_cast<std::size_t>(locale)].insert_or_assign(std::move(key), std::move(text));
  return true;
}

namespace {
std::vector<SettingImplication>& Implications() {
  static std::vector<SettingImplication> implications;
  return implications;
}
}  // namespace

// Appends without looking for duplicates, so the list keeps registration order.
bool RegisterSettingImplication(std::string name, std::string impliedName, int value) {
  Implications().push_back({std::move(name), std::move(impliedName), value});
  return true;
}

const std::vector<SettingImplication>& SettingImplications() { return Implications(); }

}  // namespace velmora::scene::resources
