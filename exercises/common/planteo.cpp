/*
 * Draws a variant's data and overwrites both statements from one value list, so the Spanish and
 * English fragments must place their values in the same order.
 */
#include "exercises/common/planteo.h"

#include "platform/services/random.h"

namespace velmora {

float Planteo::Entero(int min, int max) const { return static_cast<float>(random_.Range(min, max)); }

float Planteo::Decimal(float min, float max) const { return conv_.EliminarDecimal(random_.Range(min, max)); }

void Planteo::Componer(std::initializer_list<std::string> valores) const {
  es_ = velmora::Componer(frases_.es, valores);
  en_ = velmora::Componer(frases_.en, valores);
}

}  // namespace velmora
