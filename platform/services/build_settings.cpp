#include "platform/services/build_settings.h"

// Both come from the build (CMake cache variables); the defaults are placeholders, so no
// real advert unit or store page is ever built in by accident.
#ifndef VELMORA_ADVERT_UNIT_ID
#error "VELMORA_ADVERT_UNIT_ID is set by platform/services/CMakeLists.txt"
#endif
#ifndef VELMORA_STORE_LINK
#error "VELMORA_STORE_LINK is set by platform/services/CMakeLists.txt"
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

}  // namespace velmora::services
