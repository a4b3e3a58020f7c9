#pragma once
// A student who asked for a new problem mostly asks for another, and on a phone most of
// a new problem's time goes into typesetting its texts. Foresight keeps a copy of the
// app's screen in a sandbox, one press ahead: it replays there every press and keystroke
// the app had since the screen opened, with the same draws (the generator's state is
// copied), checks that the copy shows what the app shows, and presses again the button
// whose last press changed a typeset text. The typeset texts that press shows are what
// the app's next press of it will most likely show, so a front end can typeset them while
// it is idle. It is only ever a guess: whatever it foresees, the app shows its own texts.
// A screen whose copy does not match the app's (draws given by the tests' hook, a text
// that comes seconds later) is not foreseen.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/sandbox.h"
#include "platform/scene/scene.h"
#include "platform/services/random.h"
#include "platform/services/settings.h"

namespace velmora::scene {

class Foresight {
 public:
  // The app's generator when its next draws come from it alone, else null.
  using Draws = std::function<const services::SeededRandom*()>;
  // The app's scene and settings (read, never written), and its draws.
  Foresight(Scene& app, services::Settings& settings, Draws draws);
  ~Foresight();
  Foresight(const Foresight&) = delete;
  Foresight& operator=(const Foresight&) = delete;

  // A press of a button, or a keystroke giving an input field its whole new text.
  struct Input {
    std::string name;  // the object's
    std::optional<std::string> typed;
    bool operator==(const Input&) const = default;
  };
  // Around each input the app handles (Before just before it, After once the event has
  // ended).
  void Before(Input input);
  void After();

  // The texts the typesetting areas would show after the next press of the button last
  // pressed, where they differ from those shown now; empty when nothing is foreseen or
  // the last foresight still stands.
  std::vector<std::string> Foresee();
  // For each text of the last Foresee(), the id of the app's object whose area would show
  // it (the first, where several would), or 0 where the copy's areas do not match.
  const std::vector<int>& areas() const { return areas_; }

 private:
  struct Event {
    Input input;
    std::optional<services::SeededRandom> draws;  // the app's, before the event
    bool changedTex = false;
    bool drewNothing = false;
    // Changed no typeset text and drew nothing (the top button, the calculator's keys):
    // the copy goes without it.
    bool Neutral() const { return !changedTex && drewNothing; }
  };

  bool Rebuild();
  bool Replay(const Event& event);
  // The screen cannot be followed: nothing more is foreseen on it.
  std::vector<std::string> Lose();

  Scene& app_;
  services::Settings& settings_;
  Draws draws_;
  // The event being handled, and the typeset texts and screen before it.
  std::optional<Event> handling_;
  std::vector<std::string> texBefore_;
  std::string screenBefore_;
  // What opened the app's screen (on the screen before it), and what came after on it.
  std::optional<Event> opening_;
  std::string openedFrom_;
  std::vector<Event> history_;
  bool lost_ = true;  // the screen cannot be followed
  // The copy: the events of history_ it has had, and the press it has had beyond them.
  std::unique_ptr<Sandbox> copy_;
  std::size_t replayed_ = 0;
  std::optional<Event> ahead_;
  std::vector<int> areas_;
};

}  // namespace velmora::scene
