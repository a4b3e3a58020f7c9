/*
 * Picks unit names at random for exercises that need a starting unit and a different one to
 * convert to. Each public picker only binds one magnitude's list to a shared helper, so both draws
 * for a magnitude use the same list. The plain draw comes first, and its result is then passed as
 * the exclusion.
 */
#include "exercises/drills/creador.h"

#include <vector>

#include "exercises/drills/creador_texts.h"
#include "platform/services/random.h"

namespace velmora {
namespace {

// A unit by an index drawn from [1, n + 1).
std::string Elegir(services::Random& random, const std::vector<const char*>& unidades) {
  const int n = static_cast<int>(unidades.size());
  // With the three time units, n is 3 and a draw of 2 gives "min", at position 1.
  const int indice = random.Range(1, n + 1);
  return indice >= 1 && indice <= n ? unidades[static_cast<std::size_t>(indice - 1)] : creador::kFuera;
}

// Every redraw is a real draw from the source.
std::string ElegirExcepto(services::Random& random, const std::vector<const char*>& unidades, const MaybeText& e) {
  // The loop ends only if the list holds a text other than the excluded one; an empty exclusion
  // accepts the first draw.
  std::string unidad = Elegir(random, unidades);
  while (e && unidad == *e) unidad = Elegir(random, unidades);
  return unidad;
}

}  // namespace

std::string Creador::GetRandomDistanceUnit(services::Random& random) { return Elegir(random, creador::kDistancia); }
std::string Creador::GetRandomDistanceUnitExcept(services::Random& random, const MaybeText& e) {
  return ElegirExcepto(random, creador::kDistancia, e);
}
std::string Creador::GetRandomMassUnit(services::Random& random) { return Elegir(random, creador::kMasa); }
std::string Creador::GetRandomMassUnitExcept(services::Random& random, const MaybeText& e) {
  return ElegirExcepto(random, creador::kMasa, e);
}
std::string Creador::GetRandomVolumeUnit(services::Random& random) { return Elegir(random, creador::kVolumen); }
std::string Creador::GetRandomVolumeUnitExcept(services::Random& random, const MaybeText& e) {
  return ElegirExcepto(random, creador::kVolumen, e);
}
std::string Creador::GetRandomTimeUnit(services::Random& random) { return Elegir(random, creador::kTiempo); }
std::string Creador::GetRandomTimeUnitExcept(services::Random& random, const MaybeText& e) {
  return ElegirExcepto(random, creador::kTiempo, e);
}
// Exclusion compares whole texts, so excluding "m/s" still leaves "km/h" and "cm/min".
std::string Creador::GetRandomVelocityUnit(services::Random& random) { return Elegir(random, creador::kVelocidad); }
std::string Creador::GetRandomVelocityUnitExcept(services::Random& random, const MaybeText& e) {
  return ElegirExcepto(random, creador::kVelocidad, e);
}

}  // namespace velmora
