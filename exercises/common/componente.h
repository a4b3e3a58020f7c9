#pragma once
// The step of a magnitude's component along an angle in degrees: the magnitude times the
// sine or the cosine of the angle, cut to two decimals, with the factor shown as it comes
// out, untruncated. The quantities are named by the class's enum:
//
//   inline const Paso kFx = Componente<M::FX, M::F, M::A, Convertidor::Cos>(R"(F_x&=F\cdot{cos(α)}\\)");

#include "exercises/common/paso.h"

namespace velmora {

template <auto Objetivo, auto Magnitud, auto Angulo, float (*Factor)(float)>
Paso Componente(const char* formula) {
  using Q = const Magnitudes&;
  return {.objetivo = Objetivo,
          .valor = [](Q q) { return q[Magnitud] * Factor(q[Angulo]); },
          .sustitucion = {H(Objetivo), Val(Magnitud), L(R"(\cdot)"), Num([](Q q) { return Factor(q[Angulo]); }),
                          L(R"(\\)")},
          .formula = formula};
}

}  // namespace velmora
