#pragma once
// Values fixed when the app is built (CMake cache variables), with placeholders by default.

#include <string>

namespace velmora::services {

const std::string& AdvertUnitId();
const std::string& StorePageLink();

}  // namespace velmora::services
