// The scene's lifecycle: wake before start, deferred screen loads, survival, named
// requests, waiting sequences on the virtual clock and on asynchronous operations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/elements.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "tests/support/app_harness.h"

namespace velmora {
namespace {

using scene::Object;
using scene::Scene;
using scene::Wait;

// One list shared by the probes of all tests in the process. It outlives each test, so the fixture
// clears it, and a test clears it again when earlier steps should not count.
std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

// Records its steps; finds its sibling at wake time to show the whole tree exists.
class Probe : public scene::Component {
 public:
  explicit Probe(std::string label) : label_(std::move(label)) {}
  // Tells a second Start on the same component apart from a single one, whatever happens to the
  // shared list.
  int starts = 0;

 protected:
  void Awake() override {
    // Find sees the object itself too, so b reports "sees b" as well; where no probe-b exists the
    // suffix is left out, as in "wake p".
    Events().push_back("wake " + label_ + (scene().Find("probe-b") ? " sees b" : ""));
  }
  void Start() override {
    ++starts;
    Events().push_back("start " + label_);
  }
  void OnDestroy() override { Events().push_back("destroy " + label_); }

 private:
  std::string label_;
};

// b is a child of a, which lets the tests check order down the tree: a wakes and starts before b,
// but b is destroyed before a.
void TwoProbes(Scene& s) {
  Object& a = s.CreateObject("probe-a");
  a.AddComponent<Probe>("a");
  Object& b = s.CreateObject("probe-b", &a);
  b.AddComponent<Probe>("b");
}

// The registrations run as this constant is initialised, so the names are known before a test
// loads them. The && chain stops at the first registration that returns false, leaving the later
// names unregistered. No test reads the constant itself.
[[maybe_unused]] const bool kScreens = scene::resources::RegisterScreen("TestProbes", TwoProbes) &&
                                       scene::resources::RegisterScreen("TestEmpty", [](Scene&) {}) &&
                                       scene::resources::RegisterTemplate("TestCard", [](Scene& s) -> Object& {
                                         // The root's position is the starting point for the
                                         // reparenting test. The TexArea sits on the child, so a
                                         // search that looked at the root alone would miss it.
                                         Object& card = s.CreateObject("card");
                                         card.set_localPosition({10, 20, 0});
                                         Object& inner = s.CreateObject("inner", &card);
                                         inner.AddComponent<scene::TexArea>();
                                         return card;
                                       });

// GoogleTest builds a new fixture for each test, so objects and log lines do not carry over. SetUp
// runs after the harness is constructed, so steps recorded up to then are cleared as well.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { Events().clear(); }
  testing::AppHarness harness;
  Scene& scene() { return harness.app->scene; }
};

TEST_F(SceneTest, ScreenWakesWholeThenStartsEachComponentOnce) {
  scene().LoadScreen("TestProbes");
  EXPECT_TRUE(Events().empty()) << "a screen load waits for the end of the event";
  scene().EndEvent();
  // Both wakes come before either start, and a already finds b while waking, so the tree is
  // complete before the first component runs.
  EXPECT_EQ(Events(), (std::vector<std::string>{"wake a sees b", "wake b sees b", "start a", "start b"}));
  scene().Frame(1.0 / 60);
  scene().Frame(1.0 / 60);
  EXPECT_EQ(scene().Find("probe-a")->GetComponent<Probe>()->starts, 1);
  EXPECT_EQ(scene().screen(), "TestProbes");
}

TEST_F(SceneTest, LoadingAScreenKeepsOnlySurvivors) {
  scene().LoadScreen("TestProbes");
  scene().EndEvent();
  Object& keeper = scene().CreateObject("keeper");
  keeper.set_tag("kept");
  scene().SurviveScreenChanges(keeper);
  // Drops the wake and start steps of the first screen, leaving just what the change of screen
  // causes.
  Events().clear();
  scene().LoadScreen("TestEmpty");
  scene().EndEvent();
  EXPECT_EQ(Events(), (std::vector<std::string>{"destroy b", "destroy a"}));
  EXPECT_EQ(scene().Find("probe-a"), nullptr);
  // The address is compared: the survivor is the same object, not a copy, so references held to it
  // stay valid across the load.
  EXPECT_EQ(scene().FindWithTag("kept"), &keeper);
}

TEST_F(SceneTest, QueriesSeeActiveObjectsOnlyAndDestroyIsDeferred) {
  Object& parent = scene().CreateObject("parent");
  Object& child = scene().CreateObject("child", &parent);
  child.set_tag("t");
  Object& other = scene().CreateObject("other");
  other.set_tag("t");
  EXPECT_EQ(scene().FindAllWithTag("t").size(), 2u);
  // Only the parent is switched off. The child disappears from both queries because an inactive
  // ancestor hides it, and it returns when the parent is active again.
  parent.SetActive(false);
  EXPECT_EQ(scene().Find("child"), nullptr);
  EXPECT_EQ(scene().FindAllWithTag("t"), std::vector<Object*>{&other});
  parent.SetActive(true);
  scene().Destroy(parent);
  EXPECT_NE(scene().Find("child"), nullptr) << "still there until the event ends";
  scene().EndEvent();
  EXPECT_EQ(scene().Find("child"), nullptr);
  EXPECT_EQ(scene().Find("parent"), nullptr);
}

TEST_F(SceneTest, InactiveObjectWakesAndStartsWhenFirstShown) {
  // The panel is hidden before the probe is added, so the probe has not been active before
  // SetActive(true). Neither the end of an event nor a frame wakes it until then.
  Object& panel = scene().CreateObject("panel");
  panel.SetActive(false);
  panel.AddComponent<Probe>("p");
  scene().EndEvent();
  scene().Frame(1.0 / 60);
  EXPECT_TRUE(Events().empty());
  panel.SetActive(true);
  scene().EndEvent();
  EXPECT_EQ(Events(), (std::vector<std::string>{"wake p", "start p"}));
}

TEST_F(SceneTest, TemplateCopyKeepsWorldPlacementWhenReparented) {
  Object& holder = scene().CreateObject("holder");
  holder.set_localPosition({100, 0, 0});
  holder.set_localScale({2, 2, 1});
  Object* card = scene().Instantiate("TestCard");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->localPosition(), (scene::Vec3{10, 20, 0}));
  // The second argument keeps the world position, so the local one is recomputed against the
  // holder at (100, 0, 0) with scale (2, 2, 1): x = (10 - 100) / 2 = -45 and y = 20 / 2 = 10.
  card->SetParent(&holder, true);
  EXPECT_EQ(card->worldPosition(), (scene::Vec3{10, 20, 0}));
  EXPECT_EQ(card->localPosition(), (scene::Vec3{-45, 10, 0}));
  EXPECT_NE(card->GetComponentInChildren<scene::TexArea>(), nullptr);
  EXPECT_EQ(scene().Instantiate("NoSuchTemplate"), nullptr);
}

TEST_F(SceneTest, NamedRequestRunsTheOperationOrLogsOneLine) {
  Object& target = scene().CreateObject("target");
  auto& probe = target.AddComponent<Probe>("r");
  int runs = 0;
  probe.Request("CrearEnunciado", [&] { ++runs; });
  EXPECT_TRUE(target.SendRequest("CrearEnunciado"));
  EXPECT_EQ(runs, 1);
  // The count is taken relative to this point, so lines logged earlier do not matter. The ASSERT
  // on it also protects the back() call that follows.
  const auto before = harness.app->log.lines.size();
  EXPECT_FALSE(target.SendRequest("Otra"));
  ASSERT_EQ(harness.app->log.lines.size(), before + 1);
  EXPECT_NE(harness.app->log.lines.back().find("Otra"), std::string::npos);
}

TEST_F(SceneTest, SequenceWaitsOnTheVirtualClockAndOnOperations) {
  Object& owner = scene().CreateObject("owner");
  auto& probe = owner.AddComponent<Probe>("s");
  auto operation = std::make_shared<services::AsyncOperation>();
  std::vector<std::string> steps;
  int step = 0;
  // The scene calls the function again at each resume, and the returned Wait says what to wait for
  // next. The captured locals must outlive the sequence, which holds here because the third call
  // returns Done before the test ends.
  scene().StartSequence(probe, [&]() -> Wait {
    steps.push_back("step " + std::to_string(step));
    switch (step++) {
      case 0: return Wait::For(operation);
      case 1: return Wait::Seconds(2);
      default: return Wait::Done();
    }
  });
  EXPECT_EQ(steps.size(), 1u) << "step 0 runs at once";
  for (int i = 0; i < 10; ++i) scene().Frame(1.0 / 60);
  EXPECT_EQ(steps.size(), 1u);
  operation->Complete(false);
  scene().Frame(1.0 / 60);
  EXPECT_EQ(steps.size(), 2u);
  for (int i = 0; i < 119; ++i) scene().Frame(1.0 / 60);
  EXPECT_EQ(steps.size(), 2u) << "two seconds are 120 frames";
  // The count is read after 121 frames of waiting, so the test shows that 119 are too few without
  // fixing the resume to exactly the 120th.
  scene().Frame(1.0 / 60);
  scene().Frame(1.0 / 60);
  EXPECT_EQ(steps.size(), 3u);
  EXPECT_TRUE(scene().Idle());
}

TEST_F(SceneTest, SequenceEndsWithItsOwner) {
  Object& owner = scene().CreateObject("owner");
  auto& probe = owner.AddComponent<Probe>("s");
  int steps = 0;
  // This sequence asks for another frame each time and would not end by itself. It runs once at
  // the start and once in the first frame, hence two steps; after that the destruction of its
  // owner must end it, and Idle shows that nothing is left waiting.
  scene().StartSequence(probe, [&] {
    ++steps;
    return Wait::NextFrame();
  });
  scene().Frame(1.0 / 60);
  EXPECT_EQ(steps, 2);
  scene().Destroy(owner);
  scene().Frame(1.0 / 60);  // the destroy is applied before sequences resume
  scene().Frame(1.0 / 60);
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(scene().Idle());
}

TEST_F(SceneTest, NullTextShowsEmptyAndReachesTheObserver) {
  Object& o = scene().CreateObject("label");
  auto& label = o.AddComponent<scene::Label>();
  label.SetText(std::string("x"));
  // An empty optional is stored as "" and is still reported to the observer, whose record is kept
  // under the object's name.
  label.SetText(std::optional<std::string>());
  EXPECT_EQ(label.text(), "");
  EXPECT_EQ(harness.record.texts["label"], (std::vector<std::string>{"x", ""}));
}

}  // namespace
}  // namespace velmora
