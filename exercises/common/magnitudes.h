#pragma once
// The quantities an exercise's solvers read and write, bound by number to the class's own
// fields. Each class numbers its quantities with an enum of its own, so that shared tables
// of lines and solvers can name them: `q[Q::V]` is the class's speed, whatever its field.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "shell/frame/maybe_text.h"

namespace velmora {

// One quantity: its value and its unit text (a null unit adds nothing to a line).
struct Magnitud {
  float* valor = nullptr;
  MaybeText* unidad = nullptr;
};

class Magnitudes {
 public:
  Magnitudes() = default;
  Magnitudes(std::initializer_list<Magnitud> magnitudes) : magnitudes_(magnitudes) {}
  explicit Magnitudes(std::vector<Magnitud> magnitudes) : magnitudes_(std::move(magnitudes)) {}

  // The value; 0 for a quantity the class does not have.
  template <class Q>
  float operator[](Q q) const {
    return Valor(static_cast<int>(q));
  }
  float Valor(int i) const;
  float& Ref(int i) const { return *magnitudes_.at(static_cast<std::size_t>(i)).valor; }
  // The unit as a line shows it; "" when unset or when the class has no unit for it.
  std::string Unidad(int i) const;
  // Whether its unit is set: a datum without one is not given.
  template <class Q>
  bool ConUnidad(Q q) const {
    return TieneUnidad(static_cast<int>(q));
  }
  // Given: not 0 and with its unit set.
  template <class Q>
  bool Dada(Q q) const {
    return Valor(static_cast<int>(q)) != 0.0f && TieneUnidad(static_cast<int>(q));
  }
  bool TieneUnidad(int i) const;

 private:
  std::vector<Magnitud> magnitudes_;
};

}  // namespace velmora
