#include <gtest/gtest.h>

#include "platform/services/adverts.h"
#include "platform/services/build_settings.h"

namespace velmora::services {
namespace {

TEST(PlaceholderAdvertsTest, RecordsBannersAndCountsLoads) {
  PlaceholderAdverts adverts;
  int banner = adverts.CreateBanner(AdvertUnitId(), 468, 60, BannerPosition::Bottom);
  ASSERT_EQ(banner, 0);
  adverts.Load(banner, AdRequest{});
  adverts.Load(7, AdRequest{});  // no such banner: ignored
  ASSERT_EQ(adverts.banners().size(), 1u);
  const Banner& shown = adverts.banners()[0];
  EXPECT_EQ(shown.unitId, AdvertUnitId());
  EXPECT_EQ(shown.width, 468);
  EXPECT_EQ(shown.height, 60);
  EXPECT_EQ(shown.position, BannerPosition::Bottom);
  EXPECT_EQ(shown.loads, 1);
  EXPECT_EQ(adverts.CreateBanner("other", 320, 50, BannerPosition::Top), 1);
}

// The build passes each value to its own function (a swap would open the unit id as a link).
TEST(BuildSettingsTest, AdvertUnitAndStoreLinkAreSet) {
  EXPECT_FALSE(AdvertUnitId().empty());
  EXPECT_EQ(StorePageLink().rfind("https://", 0), 0u);
  EXPECT_NE(AdvertUnitId().rfind("https://", 0), 0u);
}

}  // namespace
}  // namespace velmora::services
