// The memory settings store.

#include <gtest/gtest.h>

#include "platform/services/settings.h"

namespace velmora::services {
namespace {

TEST(MemorySettingsTest, ReadsDefaultsUntilWritten) {
  MemorySettings settings;
  EXPECT_EQ(settings.GetInt("veces", 0), 0);
  EXPECT_EQ(settings.GetInt("PrimeraVez", 1), 1);
  settings.SetInt("veces", 4);
  settings.SetInt("veces", 5);
  EXPECT_EQ(settings.GetInt("veces", 0), 5);
  EXPECT_EQ(settings.values().size(), 1u);
}

}  // namespace
}  // namespace velmora::services
