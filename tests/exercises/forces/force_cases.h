#pragma once
// What the tests of the normal-force and friction exercises share: a run through the
// solvers and cases no problem reaches, each case dispatching one code on an exercise
// whose fields a test peer sets, and the display symbols of the codes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/frame/maybe_text.h"
#include "tests/support/app_harness.h"

namespace velmora::testing {

inline constexpr const char* kSeparadorFuerzas = R"(\end{align} \\ \begin{align})";

// A derivation of three passes, each closed by the separator, then the closing of the
// last, empty block.
inline std::string TresPases(const std::string& paso1, const std::string& paso2 = "", const std::string& paso3 = "") {
  return R"(\begin{align})" + paso1 + kSeparadorFuerzas + paso2 + kSeparadorFuerzas + paso3 + kSeparadorFuerzas +
         R"(\end{align})";
}

// One code dispatched on a cleared problem with the fields `preparar` sets: the lines it
// writes (the separator of the dispatch follows) and its result lines.
template <class X>
struct CasoSolver {
  const char* nombre;
  MaybeText codigo;
  std::function<void(X&)> preparar;
  const char* paso;
  const char* resultado;
};

// The exercise object of an opened exercise.
template <class X>
X& Ejercicio(AppHarness& h, const std::string& nombre) {
  h.Open(nombre);
  X* x = h.FindComponent<X>(nombre);
  if (!x) throw std::runtime_error("no exercise object " + nombre);
  return *x;
}

// `Peer` clears a problem (`Limpiar`) and reads its derivation and result (`Paso`, `Resultado`).
template <class Peer, class X>
void EsperarCasos(X& x, const std::vector<CasoSolver<X>>& casos) {
  for (const CasoSolver<X>& c : casos) {
    SCOPED_TRACE(c.nombre);
    Peer::Limpiar(x);
    c.preparar(x);
    x.ResolverEnunciado(c.codigo);
    EXPECT_EQ(Peer::Paso(x), std::string(c.paso) + kSeparadorFuerzas);
    EXPECT_EQ(Peer::Resultado(x), c.resultado);
  }
}

template <class X>
void EsperarSimbolos(const X& x, const std::vector<std::pair<MaybeText, MaybeText>>& casos) {
  for (const auto& [codigo, simbolo] : casos) EXPECT_EQ(x.EscribirIncognita(codigo), simbolo) << Shown(codigo);
}

}  // namespace velmora::testing
