#pragma once
// The step of a magnitude's component along an angle in degrees: the magnitude times the
// sine or the cosine of the angle, cut to two decimals, with the factor shown as it comes
// out, untruncated; and the magnitude back from a component. The quantities are named by
// the class's enum:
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

// The magnitude from one of its components: the component over the sine or the cosine of
// the angle, cut to two decimals, the factor shown untruncated; `cuando` as a step among
// a solver's cases.
//
//   DesdeComponente<M::F, M::FX, M::A, Convertidor::Cos>(R"(F&=\frac{F_x}{cos(α)}\\)")
template <auto Objetivo, auto Parte, auto Angulo, float (*Factor)(float)>
Paso DesdeComponente(const char* formula, bool (*cuando)(const Magnitudes&) = nullptr) {
  using Q = const Magnitudes&;
  return {.objetivo = Objetivo,
          .valor = [](Q q) { return q[Parte] / Factor(q[Angulo]); },
          .sustitucion = {H(Objetivo), L(R"(\frac{)"), Val(Parte), L("}{"),
                          Num([](Q q) { return Factor(q[Angulo]); }), L(R"(}\\)")},
          .formula = formula,
          .cuando = cuando};
}

}  // namespace velmora
