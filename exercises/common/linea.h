#pragma once
// A line of a derivation as data: literal fragments, and quantities' values, units and
// line heads, read when the line is written so that it shows the values of that moment.

#include <string>
#include <vector>

#include "exercises/common/magnitudes.h"

namespace velmora {

struct Pieza {
  enum class Tipo { Texto, Valor, Unidad, ValorUnidad, Cabeza, CabezaCuadrado, Calculo };
  Tipo tipo;
  const char* texto = "";
  int magnitud = 0;
  float (*calculo)(const Magnitudes&) = nullptr;
};

inline Pieza L(const char* texto) { return {Pieza::Tipo::Texto, texto, 0}; }
// The value, by the number display.
template <class Q>
Pieza Val(Q q) {
  return {Pieza::Tipo::Valor, "", static_cast<int>(q)};
}
template <class Q>
Pieza Uni(Q q) {
  return {Pieza::Tipo::Unidad, "", static_cast<int>(q)};
}
// The value followed by its unit, with no blank.
template <class Q>
Pieza VU(Q q) {
  return {Pieza::Tipo::ValorUnidad, "", static_cast<int>(q)};
}
// The quantity's symbol and the relation mark: the head of a line.
template <class Q>
Pieza H(Q q) {
  return {Pieza::Tipo::Cabeza, "", static_cast<int>(q)};
}
// The head of the line of the quantity's square.
template <class Q>
Pieza H2(Q q) {
  return {Pieza::Tipo::CabezaCuadrado, "", static_cast<int>(q)};
}

// A number the line computes from the quantities, shown by the number display as it comes
// out (a sine factor, a doubled angle), stored nowhere.
inline Pieza Num(float (*calculo)(const Magnitudes&)) { return {Pieza::Tipo::Calculo, "", 0, calculo}; }

// The heads of a class's lines: each quantity's symbol (by its number), the symbol of its
// square where a line solves one, and the relation mark (" &= " or "&=").
struct Cabezas {
  std::vector<const char*> simbolo = {};
  std::vector<const char*> cuadrado = {};
  const char* relacion = "&=";
};

std::string Escribir(const std::vector<Pieza>& piezas, const Magnitudes& magnitudes, const Cabezas& cabezas);

}  // namespace velmora
