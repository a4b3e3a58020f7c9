#pragma once
// The random unit pickers: for each magnitude, a unit drawn from its list, or one drawn
// again and again until it differs from a given unit.

#include <string>

#include "shell/frame/maybe_text.h"

namespace velmora::services {
class Random;
}

namespace velmora {

class Creador {
 public:
  Creador() = delete;

  static std::string GetRandomDistanceUnit(services::Random& random);
  static std::string GetRandomDistanceUnitExcept(services::Random& random, const MaybeText& e);
  static std::string GetRandomMassUnit(services::Random& random);
  static std::string GetRandomMassUnitExcept(services::Random& random, const MaybeText& e);
  static std::string GetRandomVolumeUnit(services::Random& random);
  static std::string GetRandomVolumeUnitExcept(services::Random& random, const MaybeText& e);
  static std::string GetRandomTimeUnit(services::Random& random);
  static std::string GetRandomTimeUnitExcept(services::Random& random, const MaybeText& e);
  static std::string GetRandomVelocityUnit(services::Random& random);
  static std::string GetRandomVelocityUnitExcept(services::Random& random, const MaybeText& e);
};

}  // namespace velmora
