// velmora-headless: runs the app with no screen, drives it by actions and prints, one
// JSON object per line in order, every random draw, every text given to a label or
// typesetting area, and every debug-log line.
//
//   velmora-headless [--setting NAME=VALUE]... [--culture NAME] [--draws LIST | --seed N]
//                    [--system-language es|en] ACTION...
//   velmora-headless --list-templates GROUP
//   velmora-headless --help
//   ACTION: open:NAME | press:NAME | type:NAME=TEXT | frames:N
//
// --list-templates prints the names of one group of templates (the app's exercises are
// the group "exercise"), one JSON object per line, and runs nothing; a group that is none
// is a bad option.
//
// Settings are stored before the start, with what the app declares they imply
// (resources::SettingImplications).
//
// Nothing is printed on stdout unless the whole run succeeds. Exit status: 0 success;
// 2 a bad option, an unknown target or a scripted draw that does not fit; 1 any other
// failure (the output could not be written, memory ran out). A failure prints one line
// on stderr.

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/runtime.h"
#include "platform/numbers/culture.h"
#include "platform/scene/elements.h"
#include "platform/scene/resources.h"
#include "platform/text/decimal_text.h"
#include "platform/text/json.h"

namespace {

using velmora::headless::Runtime;
using velmora::scene::Object;

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The run's output could not be written (a full disk, a closed pipe).
struct OutputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

constexpr long long kMaxFrames = 1000000;

constexpr const char* kUsage =
    "usage: velmora-headless [--setting NAME=VALUE]... [--culture NAME] [--draws LIST | --seed N]\n"
    "                        [--system-language es|en] ACTION...\n"
    "       velmora-headless --list-templates GROUP\n"
    "       velmora-headless --help\n"
    "ACTION: open:NAME | press:NAME | type:NAME=TEXT | frames:N\n"
    "Prints every random draw, every text shown and every log line, one JSON object per line.";

// "a, b, c"
std::string Listed(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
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

// Keeps every line until the run has succeeded, then prints them; a failed write throws.
class Output : public velmora::scene::SceneObserver {
 public:
  void OnText(const Object& object, const std::string& text) override {
    Line("{\"text\":" + velmora::text::JsonString(object.name()) + ",\"value\":" + velmora::text::JsonString(text) +
         "}");
  }
  void Line(std::string line) { lines_.push_back(std::move(line)); }
  void Flush() const {
    for (const auto& line : lines_)
      if (std::fputs(line.c_str(), stdout) == EOF || std::fputc('\n', stdout) == EOF) Failed();
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) Failed();
  }

 private:
  [[noreturn]] static void Failed() {
    throw OutputError(std::string("cannot write the output: ") + std::strerror(errno));
  }

  std::vector<std::string> lines_;
};

struct Options {
  bool help = false;
  std::vector<std::pair<std::string, int>> settings;
  std::optional<velmora::numbers::Culture> culture;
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
    if (arg == "--help") {
      options.help = true;
    } else if (arg == "--setting") {
      const std::string s = value(arg);
      const auto eq = s.find('=');
      const auto number = eq == std::string::npos ? std::nullopt : velmora::text::ParseInteger(s.substr(eq + 1));
      if (eq == 0 || !number || *number < INT_MIN || *number > INT_MAX)
        throw UsageError("bad --setting \"" + s + "\": expected NAME=INTEGER");
      options.settings.emplace_back(s.substr(0, eq), static_cast<int>(*number));
    } else if (arg == "--culture") {
      const std::string name = value(arg);
      options.culture = velmora::numbers::FindCulture(name);
      if (!options.culture)
        throw UsageError("bad --culture \"" + name + "\": expected one of " +
                         Listed(velmora::numbers::KnownCultureNames()));
    } else if (arg == "--draws") {
      options.draws = value(arg);
    } else if (arg == "--seed") {
      const std::string s = value(arg);
      const auto number = velmora::text::ParseInteger(s);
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
    const auto n = velmora::text::ParseInteger(rest);
    if (!n || *n < 0 || *n > kMaxFrames)
      throw UsageError("bad action \"" + action + "\": expected frames:N with N from 0 to " +
                       std::to_string(kMaxFrames));
    app.scene.EndEvent();
    app.RunFrames(static_cast<int>(*n));
  } else {
    throw UsageError("unknown action \"" + action + "\"");
  }
  app.scene.EndEvent();
  app.RunUntilIdle();
}

int Run(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);
  if (options.help) {
    Output usage;
    usage.Line(kUsage);
    usage.Flush();
    return 0;
  }
  if (options.listGroup) {
    const std::vector<std::string> groups = velmora::scene::resources::TemplateGroups();
    if (std::find(groups.begin(), groups.end(), *options.listGroup) == groups.end())
      throw UsageError("bad --list-templates \"" + *options.listGroup + "\": expected one of " + Listed(groups));
    Output list;
    for (const std::string& name : velmora::scene::resources::TemplateNames(*options.listGroup))
      list.Line("{\"template\":" + velmora::text::JsonString(name) + "}");
    list.Flush();
    return 0;
  }
  if (options.culture) velmora::numbers::SetCurrentCulture(*options.culture);

  std::unique_ptr<velmora::services::Random> source;
  if (options.draws)
    source = std::make_unique<velmora::services::ReplayRandom>(
        velmora::services::ReplayRandom::ParseScript(*options.draws));
  else
    source = std::make_unique<velmora::services::SeededRandom>(options.seed.value_or(1));

  Runtime app(std::move(source), options.language);
  Output output;
  app.scene.SetObserver(&output);
  app.log.sink = [&](std::string_view line) { output.Line("{\"log\":" + velmora::text::JsonString(line) + "}"); };
  app.onDraw = [&](const velmora::services::RecordingRandom::Draw& d) {
    output.Line(std::string("{\"draw\":[\"") + (d.isFloat ? "float" : "int") + "\"," + JsonNumber(d.min, d.isFloat) +
                "," + JsonNumber(d.max, d.isFloat) + "," + JsonNumber(d.value, d.isFloat) + "]}");
  };
  app.PresetSettings(options.settings);

  app.Start();
  app.RunUntilIdle();
  for (const auto& action : options.actions) Perform(app, action);
  app.scene.SetObserver(nullptr);
  output.Flush();
  return 0;
}

// One line on stderr, whatever the message quotes from the command line, written without
// allocating: it may report that memory ran out. A line break shows as a blank, another
// control character escaped (\u001b), so that none reaches the terminal.
void Fail(const char* what, const char* detail = "") {
  constexpr char kHex[] = "0123456789abcdef";
  std::fputs("velmora-headless: ", stderr);
  for (const char* text : {what, detail})
    for (; *text != '\0'; ++text) {
      const unsigned char c = static_cast<unsigned char>(*text);
      if (c == '\n' || c == '\r') {
        std::fputc(' ', stderr);
      } else if (c < 0x20 || c == 0x7F) {
        std::fputs("\\u00", stderr);
        std::fputc(kHex[c >> 4], stderr);
        std::fputc(kHex[c & 0xF], stderr);
      } else {
        std::fputc(c, stderr);
      }
    }
  std::fputc('\n', stderr);
}

}  // namespace

int main(int argc, char** argv) {
  // A closed pipe is a failed write, reported like any other, not a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    return Run(argc, argv);
  } catch (const velmora::services::ReplayError& e) {
    Fail(e.what());
    return 2;
  } catch (const UsageError& e) {
    Fail(e.what());
    return 2;
  } catch (const OutputError& e) {
    Fail(e.what());
  } catch (const std::bad_alloc&) {
    Fail("out of memory");
  } catch (const std::exception& e) {
    Fail("internal error: ", e.what());
  } catch (...) {
    Fail("internal error");
  }
  return 1;
}
