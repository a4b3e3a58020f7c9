// The memory settings stores.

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
  // Two writes to one key leave one entry, and the earlier read of "PrimeraVez" with a default
  // stored nothing.
  EXPECT_EQ(settings.values().size(), 1u);
}

TEST(OverlaySettingsTest, ReadsTheStoreBelowAndKeepsItsOwnWrites) {
  MemorySettings below;
  below.SetInt("idioma", 0);
  below.SetInt("veces", 3);
  OverlaySettings overlay(&below);
  // The default passed is 1, so reading 0 shows that a stored zero counts as a value, not as a
  // missing key.
  EXPECT_EQ(overlay.GetInt("idioma", 1), 0);
  EXPECT_EQ(overlay.GetInt("PrimeraVez", 1), 1);
  overlay.SetInt("veces", 4);
  EXPECT_EQ(overlay.GetInt("veces", 0), 4);
  EXPECT_EQ(below.GetInt("veces", 0), 3);
  EXPECT_EQ(below.values().size(), 2u);
  // With no store below, a miss gives the caller's default and writes still work.
  OverlaySettings alone(nullptr);
  EXPECT_EQ(alone.GetInt("veces", 7), 7);
  alone.SetInt("veces", 1);
  EXPECT_EQ(alone.GetInt("veces", 7), 1);
}

}  // namespace
}  // namespace velmora::services
