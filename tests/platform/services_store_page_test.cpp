// The store page behind the rate buttons: a link the build was given opens; the
// placeholder (or no link) opens nothing and says why in the log.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/runtime.h"
#include "platform/services/build_settings.h"
#include "platform/services/store_page.h"

namespace velmora::services {
namespace {

headless::Runtime App() { return headless::Runtime(std::make_unique<SeededRandom>(1)); }

TEST(StorePageTest, AConfiguredLinkOpensAsItIs) {
  auto app = App();
  OpenStorePage(app.services, "https://store.example.org/app/velmora");
  EXPECT_EQ(app.device.openedLinks, std::vector<std::string>{"https://store.example.org/app/velmora"});
  EXPECT_TRUE(app.log.lines.empty());
}

TEST(StorePageTest, ThePlaceholderOrNoLinkOpensNothingAndLogsWhy) {
  for (const std::string& link : {StorePageLink(), std::string()}) {
    SCOPED_TRACE(link);
    auto app = App();
    OpenStorePage(app.services, link);
    EXPECT_TRUE(app.device.openedLinks.empty());
    ASSERT_EQ(app.log.lines.size(), 1u);
    EXPECT_NE(app.log.lines[0].find("VELMORA_STORE_LINK"), std::string::npos) << app.log.lines[0];
  }
}

// This build has the default settings: both are placeholders, told apart from real values.
TEST(StorePageTest, TheDefaultBuildSettingsArePlaceholders) {
  EXPECT_FALSE(IsConfiguredStorePageLink(StorePageLink()));
  EXPECT_FALSE(IsConfiguredAdvertUnit(AdvertUnitId()));
  EXPECT_FALSE(IsConfiguredAdvertUnit(""));
  EXPECT_TRUE(IsConfiguredAdvertUnit("ca-app-pub-0000000000000000/0000000000"));
  EXPECT_TRUE(IsConfiguredStorePageLink("https://store.example.org/app/velmora"));
}

}  // namespace
}  // namespace velmora::services
