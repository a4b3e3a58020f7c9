#pragma once
// The app's resources: templates and screens by name, localized texts, and what a preset
// setting implies. Each file that defines one ends with its registration, so the frame
// looks them up and never lists them.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::scene {

class Object;
class Scene;

// Builds one copy of a template at the root of the scene and returns its top object,
// placed as the template places it.
using TemplateFactory = std::function<Object&(Scene&)>;
// Builds a screen's tree of objects.
using ScreenLayout = std::function<void(Scene&)>;

namespace resources {

// A template may belong to a named group (the app's exercises, say), which front ends and
// tests can list without knowing what the group means.
bool RegisterTemplate(std::string name, TemplateFactory factory, std::string group = {});
bool RegisterScreen(std::string name, ScreenLayout layout);

const TemplateFactory* FindTemplate(std::string_view name);
const ScreenLayout* FindScreen(std::string_view name);
bool HasTemplate(std::string_view name);
// The names of one group's templates, in name order.
std::vector<std::string> TemplateNames(std::string_view group);
// The groups that hold a template, in name order.
std::vector<std::string> TemplateGroups();

// The localized screen texts: LocaleTexts()[localeIndex][key]. Filled by the app's
// registrations, read by the localization service when a front end builds it.
using LocaleTable = std::vector<std::map<std::string, std::string, std::less<>>>;
LocaleTable& LocaleTexts();
bool RegisterLocaleText(int locale, std::string key, std::string text);

// Settings given before a run starts (by a test or the headless front end's --setting):
// a preset of `name` without one of `impliedName` also stores `impliedName` = `value`.
// The app declares what one setting tells about another; the runtime applies it.
struct SettingImplication {
  std::string name;
  std::string impliedName;
  int value;
};
bool RegisterSettingImplication(std::string name, std::string impliedName, int value);
const std::vector<SettingImplication>& SettingImplications();

}  // namespace resources
}  // namespace velmora::scene
