#include "platform/scene/foresight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/elements.h"
#include "platform/scene/resources.h"
#include "platform/scene/sandbox.h"
#include "tests/support/app_harness.h"

namespace velmora::scene {
namespace {

// The app in a sandbox of its own, its inputs followed as the web front end follows them.
struct Followed {
  explicit Followed(std::uint64_t seed, bool ownDraws = true)
      : foresight(app.scene, app.settings, [this, ownDraws] { return ownDraws ? &app.random : nullptr; }) {
    app.random = services::SeededRandom(seed);
    app.scene.LoadScreen("Menu");
    app.scene.EndEvent();
    app.Settle();
  }

  // A tap on the first active object of that name with a button (any, for a menu entry
  // on the grid not shown).
  void Press(const std::string& name) {
    Button* button = nullptr;
    for (const auto& object : app.scene.objects())
      if (object->name() == name && object->GetComponent<Button>() && (!button || object->activeInHierarchy()))
        button = object->GetComponent<Button>();
    ASSERT_NE(button, nullptr) << name;
    foresight.Before({name, std::nullopt});
    button->Press();
    app.scene.EndEvent();
    foresight.After();
    app.Settle();
  }

  std::vector<std::string> Typeset() const {
    std::vector<std::string> texts;
    for (const auto& object : app.scene.objects())
      if (object->activeInHierarchy())
        if (const auto* area = object->GetComponent<TexArea>()) texts.push_back(area->text());
    return texts;
  }

  // The text of the typesetting area of the object with that id, if there is one.
  std::optional<std::string> TextOf(int id) const {
    for (const auto& object : app.scene.objects())
      if (object->id() == id)
        if (const auto* area = object->GetComponent<TexArea>()) return area->text();
    return std::nullopt;
  }

  Sandbox app;
  Foresight foresight;
};

// What a press changed in the typesetting areas, each text once, in the areas' order.
std::vector<std::string> Changed(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  std::vector<std::string> changed;
  for (std::size_t k = 0; k < after.size(); ++k)
    if ((k >= before.size() || after[k] != before[k]) && std::find(changed.begin(), changed.end(), after[k]) == changed.end())
      changed.push_back(after[k]);
  return changed;
}

TEST(Foresight, ForeseesEveryExercisesNextProblemAndLeavesTheAppAsItWas) {
  const testing::CultureScope culture("es-ES");
  for (const std::string& name : resources::TemplateNames("exercise")) {
    SCOPED_TRACE(name);
    Followed f(7);
    f.Press(name);
    EXPECT_TRUE(f.foresight.Foresee().empty()) << "nothing pressed on the screen yet";
    f.Press("BotonNuevo");
    int foreseen = 0;
    for (int problem = 0; problem < 4; ++problem) {
      const services::SeededRandom draws = f.app.random;
      const int launches = f.app.settings.GetInt("veces", 0);
      const std::string separator = numbers::CurrentCulture().decimalSeparator;
      const std::vector<std::string> next = f.foresight.Foresee();
      EXPECT_TRUE(f.app.random == draws);
      EXPECT_EQ(f.app.settings.GetInt("veces", 0), launches);
      EXPECT_EQ(numbers::CurrentCulture().decimalSeparator, separator);
      const std::vector<int> areas = f.foresight.areas();
      const std::vector<std::string> before = f.Typeset();
      f.Press("BotonNuevo");
      EXPECT_EQ(next, Changed(before, f.Typeset())) << "problem " << problem;
      // Each text names the app's area that then shows it.
      ASSERT_EQ(areas.size(), next.size());
      for (std::size_t k = 0; k < next.size(); ++k) EXPECT_EQ(f.TextOf(areas[k]), next[k]) << "problem " << problem;
      foreseen += next.empty() ? 0 : 1;
    }
    // An exercise whose problems all look the same has nothing to foresee.
    if (name != "FuerzaGravitatoria") {
      EXPECT_EQ(foreseen, 4);
    }
  }
}

TEST(Foresight, ATapThatChangesNothingLeavesTheForesightStanding) {
  Followed f(3);
  f.Press("MRUA");
  f.Press("BotonNuevo");
  const std::vector<std::string> next = f.foresight.Foresee();
  ASSERT_FALSE(next.empty());
  f.Press("BotonSubir");
  EXPECT_TRUE(f.foresight.Foresee().empty());
  const std::vector<std::string> before = f.Typeset();
  f.Press("BotonNuevo");
  EXPECT_EQ(next, Changed(before, f.Typeset()));
  // And it goes on from there.
  const std::vector<std::string> after = f.foresight.Foresee();
  const std::vector<std::string> shown = f.Typeset();
  f.Press("BotonNuevo");
  EXPECT_EQ(after, Changed(shown, f.Typeset()));
}

TEST(Foresight, DrawsOtherThanForeseenAreFollowedByReplayingTheScreen) {
  Followed f(5);
  f.Press("CaidaLibre");
  f.Press("BotonNuevo");
  ASSERT_FALSE(f.foresight.Foresee().empty());
  // The app draws from elsewhere than the copy expected: its next problem is not the one
  // foreseen, and the copy is built again from the screen's opening.
  f.app.random = services::SeededRandom(99);
  f.Press("BotonNuevo");
  const std::vector<std::string> next = f.foresight.Foresee();
  ASSERT_FALSE(next.empty());
  const std::vector<std::string> before = f.Typeset();
  f.Press("BotonNuevo");
  EXPECT_EQ(next, Changed(before, f.Typeset()));
}

TEST(Foresight, NothingIsForeseenWhileTheDrawsAreGiven) {
  Followed f(5, /*ownDraws=*/false);
  f.Press("MRUA");
  f.Press("BotonNuevo");
  f.Press("BotonNuevo");
  EXPECT_TRUE(f.foresight.Foresee().empty());
}

TEST(Foresight, ANewScreenStartsOver) {
  Followed f(11);
  f.Press("MRU");
  f.Press("BotonNuevo");
  ASSERT_FALSE(f.foresight.Foresee().empty());
  f.Press("BotonRegresar");
  EXPECT_TRUE(f.foresight.Foresee().empty());
  f.Press("MCU");
  f.Press("BotonNuevo");
  const std::vector<std::string> next = f.foresight.Foresee();
  const std::vector<std::string> before = f.Typeset();
  f.Press("BotonNuevo");
  EXPECT_EQ(next, Changed(before, f.Typeset()));
}

}  // namespace
}  // namespace velmora::scene
