// The persistent object: one copy for the whole run, one banner, the launch counter and
// the review prompt at the fifth launch, and the chosen exercise created once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/frame/dont_destroy.h"
#include "tests/support/app_harness.h"

namespace velmora {
namespace {

// Start-up logs other lines too, such as the banner request. Searching backwards from position 0
// can match only at the start of a line, so this keeps those that begin with "Opinion", in their
// order.
std::vector<std::string> ReviewLog(const std::vector<std::string>& lines) {
  std::vector<std::string> review;
  for (const auto& line : lines)
    if (line.rfind("Opinion", 0) == 0) review.push_back(line);
  return review;
}

// veces is the counter stored before the launch and vecesAfter the one stored after it. The two
// flags make the review service fail at either step, and the last two fields count the calls that
// reach it.
struct Launch {
  int veces;
  bool requestFails;
  bool launchFails;
  std::vector<std::string> log;
  int vecesAfter;
  int requests;
  int launches;
};

TEST(DontDestroyTest, LaunchCounterAndReviewPrompt) {
  // The counter rises by one up to 6 and then stays, so 9 remains 9. Only the step from 4 to 5
  // asks for a review. A failed request prevents the launch, but a failed launch still counts as
  // one attempt, and neither keeps the counter from being stored.
  const Launch cases[] = {
      {0, false, false, {"Opinion0:0", "Opinion1"}, 1, 0, 0},
      {4, false, false, {"Opinion0:4", "Opinion1", "Opinion2"}, 5, 1, 1},
      {4, true, false, {"Opinion0:4", "Opinion1", "Opinion2"}, 5, 1, 0},
      {4, false, true, {"Opinion0:4", "Opinion1", "Opinion2"}, 5, 1, 1},
      {5, false, false, {"Opinion0:5", "Opinion1"}, 6, 0, 0},
      {6, false, false, {"Opinion0:6"}, 6, 0, 0},
      {9, false, false, {"Opinion0:9"}, 9, 0, 0},
  };
  for (const Launch& c : cases) {
    SCOPED_TRACE("veces " + std::to_string(c.veces));
    testing::AppHarness harness({.settings = {{"veces", c.veces}}});
    // The failures must be set before Start, because the review sequence begins during start-up.
    harness.app->review.requestFails = c.requestFails;
    harness.app->review.launchFails = c.launchFails;
    harness.Start();
    EXPECT_EQ(ReviewLog(harness.app->log.lines), c.log);
    EXPECT_EQ(harness.app->settings.GetInt("veces", 0), c.vecesAfter);
    EXPECT_EQ(harness.app->review.requests, c.requests);
    EXPECT_EQ(harness.app->review.launches, c.launches);
  }
}

TEST(DontDestroyTest, ReviewWaitsTwoSecondsBetweenRequestAndLaunch) {
  testing::AppHarness harness({.settings = {{"veces", 4}}});
  // The app is started directly so that the test can step the frames by hand and look at the state
  // in between.
  harness.app->Start();
  EXPECT_EQ(harness.app->review.requests, 1);
  harness.app->RunFrames(1);  // the request completes
  harness.app->RunFrames(1);  // step 1 sees it and starts the wait
  // The wait is bracketed: it is not over after 110 frames and is over within 15 more, which
  // leaves some margin for the exact frame on which it ends.
  harness.app->RunFrames(110);
  EXPECT_EQ(harness.app->review.launches, 0);
  harness.app->RunFrames(15);
  EXPECT_EQ(harness.app->review.launches, 1);
}

TEST(DontDestroyTest, ReturningToTheMenuAddsNoBannerAndNoCount) {
  testing::AppHarness harness({.settings = {{"veces", 2}}});
  harness.Start();
  // Each return loads the menu again, which is where a second persistent object could appear. Four
  // visits must still leave one tagged object, one banner loaded once, and a counter that went
  // from 2 to 3.
  for (int visit = 0; visit < 4; ++visit) {
    harness.Open("MRUA");
    EXPECT_EQ(harness.app->scene.screen(), "Ejercicio");
    harness.Press("BotonRegresar");
    EXPECT_EQ(harness.app->scene.screen(), "Menu");
  }
  EXPECT_EQ(harness.app->adverts.banners().size(), 1u);
  EXPECT_EQ(harness.app->adverts.banners()[0].width, 468);
  EXPECT_EQ(harness.app->adverts.banners()[0].height, 60);
  EXPECT_EQ(harness.app->adverts.banners()[0].loads, 1);
  EXPECT_EQ(harness.app->settings.GetInt("veces", 0), 3);
  EXPECT_EQ(harness.app->scene.FindAllWithTag(DontDestroy::kTag).size(), 1u);
  int requests = 0;
  for (const auto& line : harness.app->log.lines) requests += line == "Request banner";
  EXPECT_EQ(requests, 1);
}

TEST(DontDestroyTest, ChosenExerciseIsCreatedExactlyOnce) {
  testing::AppHarness harness;
  harness.Open("MRUA");
  int copies = 0;
  // The menu's entry has the same name as the exercise, so a count of one also shows that the
  // entry went away with the menu.
  for (const auto& o : harness.app->scene.objects()) copies += o->name() == "MRUA";
  EXPECT_EQ(copies, 1);
  auto* dont = harness.app->scene.FindWithTag(DontDestroy::kTag)->GetComponent<DontDestroy>();
  EXPECT_EQ(dont->GetExercise(), std::optional<std::string>("MRUA"));
  int instanciando = 0;
  for (const auto& line : harness.app->log.lines) instanciando += line == "Instanciando";
  EXPECT_EQ(instanciando, 1);
}

}  // namespace
}  // namespace velmora
