/*
 * Captures standard error around two writes to a ConsoleLog and expects both lines in order, each
 * ended by one newline.
 */
#include <gtest/gtest.h>

#include "platform/services/log.h"

namespace velmora::services {
namespace {

TEST(ConsoleLogTest, WritesEachLineToStandardError) {
  ConsoleLog log;
  testing::internal::CaptureStderr();
  log.Write("Request banner");
  log.Write("Opinion0:4");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Request banner\nOpinion0:4\n");
}

}  // namespace
}  // namespace velmora::services
