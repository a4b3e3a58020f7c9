#pragma once
// The app's page in the store, which the rate buttons open.

#include <string>

#include "platform/services/build_settings.h"
#include "platform/services/services.h"

namespace velmora::services {

// Opens `link` (by default the build's StorePageLink) through the device. A build left
// with the placeholder has no store page: nothing is opened and the log says why.
void OpenStorePage(Services& services, const std::string& link = StorePageLink());

}  // namespace velmora::services
