// The module's entry points, called by the page through ccall/cwrap. Everything runs on
// the page's one thread: a tap or a keystroke is handled whole before the next frame.

#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/numbers/culture.h"
#include "platform/scene/elements.h"
#include "platform/text/json.h"
#include "platform/web/warm_up.h"
#include "platform/web/web_app.h"

namespace {

using velmora::web::WebApp;

std::unique_ptr<WebApp> app;
std::string changes;
std::string foreseen;

// A fault in one event must not take the page down with it: it is reported on the
// console (whether or not the debug log is on) and the app goes on with the next event.
void ReportFault(const char* what, const char* why) {
  std::fprintf(stderr, "velmora-web: %s failed%s%s\n", what, why ? ": " : "", why ? why : "");
}

template <class Work>
void Guarded(const char* what, Work&& work) {
  if (!app) return;
  try {
    work(*app);
  } catch (const std::exception& e) {
    ReportFault(what, e.what());
  } catch (...) {
    ReportFault(what, nullptr);
  }
}

velmora::scene::Object* Find(int id) { return app ? app->scene.FindById(id) : nullptr; }

}  // namespace

extern "C" {

// Builds the app for the device's culture (with the module's own separator for it, until
// velmora_separator) and loads the menu. `seedHigh`/`seedLow`:
// the two halves of the random seed the page drew from crypto.getRandomValues.
// `draws`: values the random source gives before the seeded ones, written as the
// headless front end's --draws ("3,2500,150"), or empty (also when it does not read).
// `debugLog`: nonzero when the debug log is to reach the console.
EMSCRIPTEN_KEEPALIVE void velmora_start(const char* culture, std::uint32_t seedHigh, std::uint32_t seedLow,
                                        const char* draws, int debugLog) {
  if (app) return;
  velmora::numbers::SetCurrentCulture(velmora::numbers::CultureByName(culture && *culture ? culture : "en-US"));
  const std::uint64_t seed = (static_cast<std::uint64_t>(seedHigh) << 32) | seedLow;
  std::vector<double> script = velmora::services::ScriptThenRandom::ParseList(draws ? draws : "");
  app = std::make_unique<WebApp>(culture ? culture : "", seed, debugLog != 0, std::move(script));
  Guarded("start", [](WebApp& a) {
    a.scene.LoadScreen("Menu");
    a.scene.EndEvent();
  });
}

// The browser's own separator for the language, which wins over the table's when it is one
// plausible character (never a digit, a sign or a blank). The page asks the browser for it
// once the menu is shown (its number data loads slowly on a phone) and sends it before the
// first tap.
EMSCRIPTEN_KEEPALIVE void velmora_separator(const char* separator) {
  if (!app) return;
  const std::string sep = separator ? separator : "";
  if (sep.empty() || sep.size() > 4 || sep.find_first_of("0123456789+- \t") != std::string::npos) return;
  velmora::numbers::Culture culture = velmora::numbers::CurrentCulture();
  culture.decimalSeparator = sep;
  velmora::numbers::SetCurrentCulture(std::move(culture));
}

// One animation frame; `seconds` since the last one.
EMSCRIPTEN_KEEPALIVE void velmora_frame(double seconds) {
  // A tab in the background sends no frames; the clock does not jump by the time away.
  if (!(seconds >= 0)) seconds = 0;
  if (seconds > 0.25) seconds = 0.25;
  Guarded("frame", [seconds](WebApp& a) { a.scene.Frame(seconds); });
}

// Whether the app has work for the next frames: a sequence waiting (some seconds, or for
// an operation) or a task posted. The page runs frames only while it has.
EMSCRIPTEN_KEEPALIVE int velmora_busy() { return app && !app->scene.Idle() ? 1 : 0; }

// A tap or a click (or Enter/Space) on the object's button.
EMSCRIPTEN_KEEPALIVE void velmora_tap(int id) {
  Guarded("tap", [id](WebApp& a) {
    bool pressed = false;
    if (auto* object = Find(id); object && object->activeInHierarchy())
      if (auto* button = object->GetComponent<velmora::scene::Button>()) {
        a.foresight.Before({object->name(), std::nullopt});
        button->Press();
        pressed = true;
      }
    a.scene.EndEvent();
    if (pressed) a.foresight.After();
  });
}

// The whole new text of the input field, in UTF-8.
EMSCRIPTEN_KEEPALIVE void velmora_type(int id, const char* text) {
  Guarded("type", [id, text](WebApp& a) {
    bool typed = false;
    if (auto* object = Find(id); object && object->activeInHierarchy())
      if (auto* field = object->GetComponent<velmora::scene::InputField>()) {
        a.foresight.Before({object->name(), std::string(text ? text : "")});
        field->Type(text ? text : "");
        typed = true;
      }
    a.scene.EndEvent();
    if (typed) a.foresight.After();
  });
}

// The page scrolled the view of object `id` to `y` design units from the top: the
// model's scroll content follows, so that the app reads and resets the real offset.
EMSCRIPTEN_KEEPALIVE void velmora_scroll(int id, double y) {
  Guarded("scroll", [id, y](WebApp& a) {
    auto* object = Find(id);
    auto* view = object ? object->GetComponent<velmora::scene::ScrollView>() : nullptr;
    if (!view || !view->content || !(y >= 0)) return;
    auto position = view->content->localPosition();
    position.y = static_cast<float>(y);
    view->content->set_localPosition(position);
    a.feed.Acknowledge(*view->content);
  });
}

// Runs the opening of the menu entry of `group`'s first template in a scene of its own
// and drops it (warm_up.h), once: the page asks at idle, before the student's first open.
EMSCRIPTEN_KEEPALIVE void velmora_warm_up(const char* group) {
  static bool done = false;
  if (!app || done) return;
  done = true;
  try {
    velmora::web::WarmUp(group ? group : "");
  } catch (const std::exception& e) {
    ReportFault("warm-up", e.what());
  } catch (...) {
    ReportFault("warm-up", nullptr);
  }
}

// The texts the typesetting areas would show after another press of the button last
// pressed, where they differ from those shown now, as a JSON array of {"area": the
// object's id or 0, "text"} (foresight.h); the page asks at idle and typesets them
// meanwhile. Empty when nothing is foreseen. The text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_foresee() {
  foreseen = "[]";
  Guarded("foresight", [](WebApp& a) {
    const std::vector<std::string> texts = a.foresight.Foresee();
    std::string list = "[";
    for (std::size_t k = 0; k < texts.size(); ++k)
      list += std::string(k > 0 ? "," : "") + "{\"area\":" + std::to_string(a.foresight.areas()[k]) +
              ",\"text\":" + velmora::text::JsonString(texts[k]) + "}";
    foreseen = list + "]";
  });
  return foreseen.c_str();
}

// The JSON of every change since the last call (format in change_feed.h). The text
// stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_changes() {
  changes = "{\"objects\":[],\"destroyed\":[]}";
  Guarded("changes", [](WebApp& a) { changes = a.feed.TakeChanges(); });
  return changes.c_str();
}

}  // extern "C"
