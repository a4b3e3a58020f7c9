#pragma once
// The one kind of table from a sought code to what solves it: each row names a code, the
// class's operation for it (given the other sought code as a hint where it takes one) and
// the symbol the data block shows for the code. Codes are exact and case-sensitive.
//
//   static constexpr std::array<Solver<MCU>, 10> kSolvers{{
//       {"r", &MCU::ResolverR, "R"}, {"e", &MCU::ResolverE, "θ"}, ...}};

#include <array>
#include <cstddef>

#include "shell/frame/maybe_text.h"

namespace velmora {

template <class E>
struct Solver {
  constexpr Solver(const char* c, void (E::*f)(), const char* s = nullptr) : codigo(c), sinPista(f), simbolo(s) {}
  constexpr Solver(const char* c, void (E::*f)(const MaybeText&), const char* s = nullptr)
      : codigo(c), conPista(f), simbolo(s) {}
  // A code shown in the data block that nothing solves.
  constexpr Solver(const char* c, std::nullptr_t, const char* s) : codigo(c), simbolo(s) {}

  const char* codigo;
  void (E::*sinPista)() = nullptr;
  void (E::*conPista)(const MaybeText&) = nullptr;
  const char* simbolo = nullptr;
};

// The row of `codigo`; null for a code no row names, null included.
template <class E, std::size_t N>
const Solver<E>* Buscar(const std::array<Solver<E>, N>& tabla, const MaybeText& codigo) {
  for (const Solver<E>& fila : tabla)
    if (Is(codigo, fila.codigo)) return &fila;
  return nullptr;
}

// Runs the solver of `codigo` on `objeto` with `pista`; false when no row solves it.
template <class E, std::size_t N>
bool Resolver(E& objeto, const std::array<Solver<E>, N>& tabla, const MaybeText& codigo, const MaybeText& pista = {}) {
  const Solver<E>* fila = Buscar(tabla, codigo);
  if (!fila) return false;
  if (fila->conPista) (objeto.*fila->conPista)(pista);
  else if (fila->sinPista) (objeto.*fila->sinPista)();
  else return false;
  return true;
}

// The symbol a row gives `codigo`; null when no row names it or its row gives none.
template <class E, std::size_t N>
MaybeText Simbolo(const std::array<Solver<E>, N>& tabla, const MaybeText& codigo) {
  const Solver<E>* fila = Buscar(tabla, codigo);
  if (!fila || !fila->simbolo) return std::nullopt;
  return std::string(fila->simbolo);
}

// The symbol a row gives `codigo`, else the code itself (null stays null).
template <class E, std::size_t N>
MaybeText SimboloOCodigo(const std::array<Solver<E>, N>& tabla, const MaybeText& codigo) {
  MaybeText simbolo = Simbolo(tabla, codigo);
  return simbolo ? simbolo : codigo;
}

}  // namespace velmora
