#pragma once
// Values fixed when the app is built (CMake cache variables), with placeholders by default.

#include <string>

namespace velmora::services {

const std::string& AdvertUnitId();
const std::string& StorePageLink();

// Whether a value is one the build was given, not its placeholder (nor empty): a
// placeholder names no advert unit and no store page.
bool IsConfiguredAdvertUnit(const std::string& unitId);
bool IsConfiguredStorePageLink(const std::string& link);

}  // namespace velmora::services
