// The unit pickers: each index of each list gives its unit, and the "Except" pickers draw
// again while they draw the unit to avoid.

#include "exercises/drills/creador.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/random.h"

namespace velmora {
namespace {

services::ReplayRandom Guion(const std::string& draws) {
  return services::ReplayRandom(services::ReplayRandom::ParseScript(draws));
}

struct Selector {
  const char* magnitud;
  std::string (*unidad)(services::Random&);
  std::string (*otra)(services::Random&, const MaybeText&);
  std::vector<std::string> unidades;  // by index 1, 2, 3, ...
};

const std::vector<Selector>& Selectores() {
  static const std::vector<Selector> selectores = {
      {"length", &Creador::GetRandomDistanceUnit, &Creador::GetRandomDistanceUnitExcept,
       {"ft", "yd", "in", "km", "m", "cm", "mm"}},
      {"mass", &Creador::GetRandomMassUnit, &Creador::GetRandomMassUnitExcept, {"lb", "oz", "t", "kg", "g", "mg"}},
      {"volume", &Creador::GetRandomVolumeUnit, &Creador::GetRandomVolumeUnitExcept, {"kl", "hl", "L", "ml"}},
      {"time", &Creador::GetRandomTimeUnit, &Creador::GetRandomTimeUnitExcept, {"h", "min", "s"}},
      {"velocity", &Creador::GetRandomVelocityUnit, &Creador::GetRandomVelocityUnitExcept, {"m/s", "km/h", "cm/min"}},
  };
  return selectores;
}

// Indexes from [1, n + 1): every one gives its unit, and one beyond either end is refused.
TEST(CreadorTest, EveryIndexGivesItsUnit) {
  for (const Selector& s : Selectores()) {
    SCOPED_TRACE(s.magnitud);
    const int n = static_cast<int>(s.unidades.size());
    for (int i = 1; i <= n; ++i) {
      auto random = Guion(std::to_string(i));
      EXPECT_EQ(s.unidad(random), s.unidades[static_cast<std::size_t>(i - 1)]);
    }
    for (const int fuera : {0, n + 1}) {
      auto random = Guion(std::to_string(fuera));
      EXPECT_THROW(s.unidad(random), services::ReplayError);
    }
  }
}

// The unit to avoid is drawn again, as often as it comes; any other is taken at once, and
// no unit at all avoids nothing.
TEST(CreadorTest, TheExceptPickersDrawAgainWhileTheyDrawTheUnitToAvoid) {
  for (const Selector& s : Selectores()) {
    SCOPED_TRACE(s.magnitud);
    const MaybeText primera = s.unidades[0];
    {
      auto random = Guion("1,1,1,2");
      EXPECT_EQ(s.otra(random, primera), s.unidades[1]);
      EXPECT_EQ(random.remaining(), 0u);
    }
    {
      auto random = Guion("1");
      EXPECT_EQ(s.otra(random, s.unidades[1]), s.unidades[0]);
    }
    {
      auto random = Guion("1");
      EXPECT_EQ(s.otra(random, std::nullopt), s.unidades[0]);
    }
  }
}

}  // namespace
}  // namespace velmora
