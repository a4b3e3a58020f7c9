#pragma once
// The one derivation step every exercise writes: the formula line, the value computed and
// stored (truncated to two decimals unless kept exact), the substituted line, for a square
// the root line and the truncated root, and the result line, which also goes to the result.

#include <string>
#include <vector>

#include "exercises/common/linea.h"
#include "exercises/common/magnitudes.h"

namespace velmora {

// A quantity by the number of its class's enum, whichever enum that is.
struct Cual {
  constexpr Cual() = default;
  template <class Q>
  constexpr Cual(Q q) : indice(static_cast<int>(q)) {}  // NOLINT: any quantity enum converts
  int indice = 0;
};

struct Paso {
  Cual objetivo;  // the quantity solved
  // Its value, formed in single precision in the order the formula writes it.
  float (*valor)(const Magnitudes&);
  std::vector<Pieza> sustitucion;
  // The root line of a square solved first; it shows the truncated square.
  std::vector<Pieza> raiz = {};
  // The formula line; null where the caller gives it (a copy of a shared set).
  const char* formula = nullptr;
  // The value is stored as computed.
  bool exacto = false;
  // The result line; empty: the head, the value and its unit, and "\\".
  std::vector<Pieza> resultado = {};
  // The result line goes to the derivation only.
  bool soloDerivacion = false;
  // The line the result gets in place of the result line; empty: the same line.
  std::vector<Pieza> soloResultado = {};
  // Among a solver's steps, the first whose test holds is taken; none: always.
  bool (*cuando)(const Magnitudes&) = nullptr;
};

// How a writer closes its steps: the end of a result line the step does not give, and
// where result lines go.
struct Cierre {
  const char* fin = R"(\\)";
  bool enDerivacion = true;
  bool enResultado = true;
};

class Escritor {
 public:
  Escritor(const Magnitudes& magnitudes, const Cabezas& cabezas, std::string& PasoPaso, std::string& Resultado,
           Cierre cierre = {})
      : magnitudes_(magnitudes), cabezas_(cabezas), PasoPaso_(PasoPaso), Resultado_(Resultado), cierre_(cierre) {}

  // Writes the step with its own formula line, or with `formula` in its place; returns
  // the result line.
  std::string Resolver(const Paso& paso, const char* formula = nullptr) const;
  // The first step whose test holds; false when none does.
  bool ResolverCaso(const std::vector<Paso>& casos) const;
  // The first step whose test holds; null when none does.
  const Paso* Elegir(const std::vector<Paso>& casos) const;
  std::string Linea(const std::vector<Pieza>& piezas) const { return Escribir(piezas, magnitudes_, cabezas_); }
  const Magnitudes& magnitudes() const { return magnitudes_; }
  const Cierre& cierre() const { return cierre_; }

 private:
  const Magnitudes& magnitudes_;
  const Cabezas& cabezas_;
  std::string& PasoPaso_;
  std::string& Resultado_;
  Cierre cierre_;
};

}  // namespace velmora
