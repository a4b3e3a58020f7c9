#include "platform/services/adverts.h"

namespace velmora::services {

int PlaceholderAdverts::CreateBanner(const std::string& unitId, int width, int height, BannerPosition position) {
  banners_.push_back(Banner{unitId, width, height, position, 0});
  return static_cast<int>(banners_.size()) - 1;
}

// Nothing is fetched: a load only counts, so tests can see that it was asked for.
void PlaceholderAdverts::Load(int banner, const AdRequest&) {
  if (banner < 0 || banner >= static_cast<int>(banners_.size())) return;
  ++banners_[static_cast<std::size_t>(banner)].loads;
}

}  // namespace velmora::services
