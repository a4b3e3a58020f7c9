#pragma once
// The services a running app talks to, injected beside the scene (never inside it).

#include "platform/services/async.h"
#include "platform/services/adverts.h"
#include "platform/services/device.h"
#include "platform/services/localization.h"
#include "platform/services/log.h"
#include "platform/services/random.h"
#include "platform/services/review.h"
#include "platform/services/settings.h"

namespace velmora::services {

struct Services {
  Settings& settings;
  Random& random;
  Log& log;
  Localization& localization;
  Adverts& adverts;
  ReviewFlow& review;
  Device& device;
};

}  // namespace velmora::services
