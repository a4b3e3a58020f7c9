/*
 * Checks the link before the device sees it, so an unconfigured one ends in a log line instead.
 */
#include "platform/services/store_page.h"

namespace velmora::services {

void OpenStorePage(Services& services, const std::string& link) {
  if (!IsConfiguredStorePageLink(link)) {
    services.log.Write("store page: no link configured (build setting VELMORA_STORE_LINK), nothing opened");
    return;
  }
  services.device.OpenLink(link);
}

}  // namespace velmora::services
