/*
 * Drives the scripted review flow by hand. Each call returns a task that stays pending until
 * RunDue steps the frame queue, so completion is checked before and after that step. The launch
 * takes the request's result, so the request has to finish first.
 */
#include <gtest/gtest.h>

#include "platform/services/review.h"

namespace velmora::services {
namespace {

TEST(ScriptedReviewFlowTest, RequestAndLaunchCompleteOnTheNextFrameWithTheScriptedOutcome) {
  struct Case {
    bool requestFails, launchFails;
  };
  for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(std::to_string(c.requestFails) + std::to_string(c.launchFails));
    services::FrameTasks tasks;
    ScriptedReviewFlow review(tasks);
    review.requestFails = c.requestFails;
    review.launchFails = c.launchFails;

    auto request = review.RequestReviewFlow();
    EXPECT_EQ(review.requests, 1);
    EXPECT_FALSE(request->done());
    tasks.RunDue();
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->error(), c.requestFails);

    // This also runs after a failed request, which shows that the launch's error follows
    // launchFails alone.
    auto launch = review.LaunchReviewFlow(request->result());
    EXPECT_EQ(review.launches, 1);
    EXPECT_FALSE(launch->done());
    tasks.RunDue();
    ASSERT_TRUE(launch->done());
    EXPECT_EQ(launch->error(), c.launchFails);
  }
}

TEST(ScriptedReviewFlowTest, OutcomeIsFixedWhenTheRequestIsMade) {
  services::FrameTasks tasks;
  ScriptedReviewFlow review(tasks);
  auto request = review.RequestReviewFlow();
  // The switch is flipped while the task is still pending, so an outcome read at completion would
  // be an error here.
  review.requestFails = true;
  tasks.RunDue();
  EXPECT_FALSE(request->error());
  EXPECT_NE(request->result().token, 0);
}

}  // namespace
}  // namespace velmora::services
