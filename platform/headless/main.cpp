// velmora-headless: runs the app with no screen, drives it by actions and prints, one
// JSON object per line in order, every random draw, every text given to a label or
// typesetting area, and every debug-log line.
//
//   velmora-headless [--setting NAME=VALUE]... [--culture NAME] [--draws LIST | --seed N]
//                    [--system-language es|en] ACTION...
//   velmora-headless --list-templates GROUP
//   ACTION: open:NAME | press:NAME | type:NAME=TEXT | frames:N
//
// --list-templates prints the names of one group of templates (the app's exercises are
// the group "exercise"), one JSON object per line, and runs nothing.
//
// --setting idioma=N without --setting PrimeraVez=... also stores PrimeraVez=0, so the
// menu keeps the given language instead of choosing one from the system language.
//
// A bad option, an unknown target or a scripted draw that does not fit prints one line
// on stderr and exits with status 2; nothing is printed on stdout then.

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/runtime.h"
#include "platform/numbers/culture.h"
#include "platform/scene/elements.h"
#include "platform/scene/resources.h"
#include "platform/text/json.h"

namespace {

using velmora::headless::Runtime;
using velmora::scene::Object;

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::optional<long long> ParseInteger(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  long long value = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return std::nullopt;
  return value;
}

std::string JsonNumber(double value, bool isFloat) {
  char buf[64];
  if (!isFloat) {
    std::snprintf(buf, sizeof buf, "%.0f", value);
    return buf;
  }
  std::snprintf(buf, sizeof buf, "%.9g", value);
  std::string s = buf;
  if (s.find_first_of(".en") == std::string::npos) s += ".0";
  return s;
}

// Prints nothing until the run has succeeded.
class Output : public velmora::scene::SceneObserver {
 public:
  void OnText(const Object& object, const std::string& text) override {
    Line("{\"text\":" + velmora::text::JsonString(object.name()) + ",\"value\":" + velmora::text::JsonString(text) +
         "}");
  }
  void Line(std::string line) { lines_.push_back(std::move(line)); }
  void Flush() const {
    for (const auto& line : lines_) std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
  }

 private:
  std::vector<std::string> lines_;
};

struct Options {
  std::vector<std::pair<std::string, int>> settings;
  std::optional<std::string> culture;
  std::optional<std::string> draws;
  std::optional<unsigned long long> seed;
  velmora::services::SystemLanguage language = velmora::services::SystemLanguage::Other;
  std::vector<std::string> actions;
  std::optional<std::string> listGroup;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  int i = 1;
  auto value = [&](const std::string& option) -> std::string {
    if (i + 1 >= argc) throw UsageError("option " + option + " needs a value");
    return argv[++i];
  };
  for (; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0) break;
    if (arg == "--setting") {
      const std::string s = value(arg);
      const auto eq = s.find('=');
      const auto number = eq == std::string::npos ? std::nullopt : ParseInteger(s.substr(eq + 1));
      if (eq == 0 || !number || *number < INT_MIN || *number > INT_MAX)
        throw UsageError("bad --setting \"" + s + "\": expected NAME=INTEGER");
      options.settings.emplace_back(s.substr(0, eq), static_cast<int>(*number));
    } else if (arg == "--culture") {
      const std::string name = value(arg);
      if (name.empty()) throw UsageError("bad --culture: empty name");
      options.culture = name;
    } else if (arg == "--draws") {
      options.draws = value(arg);
    } else if (arg == "--seed") {
      const std::string s = value(arg);
      const auto number = ParseInteger(s);
      if (!number || *number < 0) throw UsageError("bad --seed \"" + s + "\": expected a non-negative integer");
      options.seed = static_cast<unsigned long long>(*number);
    } else if (arg == "--list-templates") {
      options.listGroup = value(arg);
    } else if (arg == "--system-language") {
      const std::string s = value(arg);
      if (s == "es") options.language = velmora::services::SystemLanguage::Spanish;
      else if (s == "en") options.language = velmora::services::SystemLanguage::Other;
      else throw UsageError("bad --system-language \"" + s + "\": expected es or en");
    } else {
      throw UsageError("unknown option " + arg);
    }
  }
  if (options.draws && options.seed) throw UsageError("--draws and --seed exclude each other");
  for (; i < argc; ++i) options.actions.emplace_back(argv[i]);
  return options;
}

template <class T>
T& Target(Runtime& app, const std::string& action, const std::string& name, bool activeOnly) {
  for (const auto& object : app.scene.objects()) {
    if (object->name() != name || (activeOnly && !object->activeInHierarchy())) continue;
    if (T* component = object->GetComponent<T>()) return *component;
  }
  throw UsageError("unknown target in " + action + ": no " + (activeOnly ? "active " : "") + "object \"" + name +
                   "\" to act on");
}

void Perform(Runtime& app, const std::string& action) {
  using velmora::scene::Button;
  using velmora::scene::InputField;
  const auto colon = action.find(':');
  if (colon == std::string::npos) throw UsageError("unknown action \"" + action + "\"");
  const std::string verb = action.substr(0, colon);
  const std::string rest = action.substr(colon + 1);
  if (verb == "open") {
    // A menu entry, whichever grid or filter shows it.
    Target<Button>(app, action, rest, false).Press();
  } else if (verb == "press") {
    Target<Button>(app, action, rest, true).Press();
  } else if (verb == "type") {
    const auto eq = rest.find('=');
    if (eq == std::string::npos) throw UsageError("bad action \"" + action + "\": expected type:NAME=TEXT");
    Target<InputField>(app, action, rest.substr(0, eq), true).Type(rest.substr(eq + 1));
  } else if (verb == "frames") {
    const auto n = ParseInteger(rest);
    if (!n || *n < 0 || *n > 1000000) throw UsageError("bad action \"" + action + "\": expected frames:N");
    app.scene.EndEvent();
    app.RunFrames(static_cast<int>(*n));
  } else {
    throw UsageError("unknown action \"" + action + "\"");
  }
  app.scene.EndEvent();
  app.RunUntilIdle();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options = ParseOptions(argc, argv);
    if (options.listGroup) {
      for (const std::string& name : velmora::scene::resources::TemplateNames(*options.listGroup))
        std::fputs(("{\"template\":" + velmora::text::JsonString(name) + "}\n").c_str(), stdout);
      std::fflush(stdout);
      return 0;
    }
    if (options.culture) velmora::numbers::SetCurrentCulture(velmora::numbers::CultureByName(*options.culture));

    std::unique_ptr<velmora::services::Random> source;
    if (options.draws)
      source = std::make_unique<velmora::services::ReplayRandom>(
          velmora::services::ReplayRandom::ParseScript(*options.draws));
    else
      source = std::make_unique<velmora::services::SeededRandom>(options.seed.value_or(1));

    Runtime app(std::move(source), options.language);
    Output output;
    app.scene.SetObserver(&output);
    app.log.sink = [&](std::string_view line) {
      output.Line("{\"log\":" + velmora::text::JsonString(line) + "}");
    };
    app.onDraw = [&](const velmora::services::RecordingRandom::Draw& d) {
      output.Line(std::string("{\"draw\":[\"") + (d.isFloat ? "float" : "int") + "\"," +
                  JsonNumber(d.min, d.isFloat) + "," + JsonNumber(d.max, d.isFloat) + "," +
                  JsonNumber(d.value, d.isFloat) + "]}");
    };
    bool primeraVez = false, idioma = false;
    for (const auto& [name, value] : options.settings) {
      app.settings.SetInt(name, value);
      primeraVez = primeraVez || name == "PrimeraVez";
      idioma = idioma || name == "idioma";
    }
    // A stored language means the first launch is over: the menu keeps it.
    if (idioma && !primeraVez) app.settings.SetInt("PrimeraVez", 0);

    app.Start();
    app.RunUntilIdle();
    for (const auto& action : options.actions) Perform(app, action);
    app.scene.SetObserver(nullptr);
    output.Flush();
    return 0;
  } catch (const velmora::services::ReplayError& e) {
    std::cerr << "velmora-headless: " << e.what() << "\n";
  } catch (const UsageError& e) {
    std::cerr << "velmora-headless: " << e.what() << "\n";
  }
  return 2;
}
