#pragma once
// What every exercise needs to set up one statement variant: its random data (whole
// numbers held as floats, or floats cut to two decimals) and its two statements, composed
// from the variant's fragments with the same values.

#include <initializer_list>
#include <string>

#include "exercises/common/compose.h"
#include "shell/frame/convertidor.h"

namespace velmora::services {
class Random;
}

namespace velmora {

class Planteo {
 public:
  Planteo(services::Random& random, Convertidor& conv, const Frases& frases, std::string& es, std::string& en)
      : random_(random), conv_(conv), frases_(frases), es_(es), en_(en) {}

  // A whole number from [min, max), held as a float.
  float Entero(int min, int max) const;
  // A float from [min, max], truncated to two decimals.
  float Decimal(float min, float max) const;
  // Both statements of the variant with `valores` between its fragments.
  void Componer(std::initializer_list<std::string> valores) const;

 private:
  services::Random& random_;
  Convertidor& conv_;
  const Frases& frases_;
  std::string& es_;
  std::string& en_;
};

}  // namespace velmora
