#include "platform/services/build_settings.h"

// Both come from the build (CMake cache variables); the defaults are placeholders, so no
// real advert unit or store page is ever built in by accident.
#if !defined(VELMORA_ADVERT_UNIT_ID) || !defined(VELMORA_ADVERT_UNIT_PLACEHOLDER)
#error "VELMORA_ADVERT_UNIT_ID and its placeholder are set by platform/services/CMakeLists.txt"
#endif
#if !defined(VELMORA_STORE_LINK) || !defined(VELMORA_STORE_LINK_PLACEHOLDER)
#error "VELMORA_STORE_LINK and its placeholder are set by platform/services/CMakeLists.txt"
#endif

namespace velmora::services {

const std::string& AdvertUnitId() {
  static const std::string id = VELMORA_ADVERT_UNIT_ID;
  return id;
}

const std::string& StorePageLink() {
  static const std::string link = VELMORA_STORE_LINK;
  return link;
}

bool IsConfiguredAdvertUnit(const std::string& unitId) {
  return !unitId.empty() && unitId != VELMORA_ADVERT_UNIT_PLACEHOLDER;
}

bool IsConfiguredStorePageLink(const std::string& link) {
  return !link.empty() && link != VELMORA_STORE_LINK_PLACEHOLDER;
}

}  // namespace velmora::services
