#pragma once
// What the normal-force and friction exercises share: their quantities, numbered alike so
// that one set of lines serves both, the heads of their lines, the components of a force at
// an angle α and the cases of the normal force. Each class picks the cases by its own
// direction texts and keeps its other lines next to it. A force from its components also
// serves the force components exercise.

#include <vector>

#include "exercises/common/componente.h"
#include "exercises/common/linea.h"
#include "exercises/common/paso.h"
#include "shell/frame/convertidor.h"

namespace velmora::fuerzas {

// The quantities, as both classes bind their fields; the normal-force class has the first
// eight.
enum class Q : int { F, Fx, Fy, P, M, G, N, A, Fr, Fre, Frc, U, Uc, Ue };

inline const Cabezas kCabezas{
    .simbolo = {"F", "F_x", "F_y", "P", "m", "g", "N", "α", "F_{r}", "F_{re}", "F_{rc}", "μ", "μ_c", "μ_e"},
    .relacion = "&=",
};

using Qs = const Magnitudes&;

// A component of F: F times the sine or the cosine of α, as the angle's reference gives.
inline const Paso kFxSen = Componente<Q::Fx, Q::F, Q::A, Convertidor::Sen>(R"(F_x&=F\cdot{sen(α)}\\)");
inline const Paso kFxCos = Componente<Q::Fx, Q::F, Q::A, Convertidor::Cos>(R"(F_x&=F\cdot{cos(α)}\\)");
inline const Paso kFySen = Componente<Q::Fy, Q::F, Q::A, Convertidor::Sen>(R"(F_y&=F\cdot{sen(α)}\\)");
inline const Paso kFyCos = Componente<Q::Fy, Q::F, Q::A, Convertidor::Cos>(R"(F_y&=F\cdot{cos(α)}\\)");

// F from its components, as α's reference gives: first the resultant of two forces (the
// exercise's own step), else F from F_x when it is set, else from F_y. The quantities are
// named by the exercise's enum.
template <auto F, auto Fx, auto Fy, auto A>
std::vector<Paso> DesdeComponentes(const Paso& resultante, bool vertical) {
  constexpr auto conFx = [](const Magnitudes& q) { return q[Fx] != 0; };
  if (vertical)
    return {resultante, DesdeComponente<F, Fx, A, Convertidor::Sen>(R"(F&=\frac{F_x}{sen(α)}\\)", conFx),
            DesdeComponente<F, Fy, A, Convertidor::Cos>(R"(F&=\frac{F_y}{cos(α)}\\)")};
  return {resultante, DesdeComponente<F, Fx, A, Convertidor::Cos>(R"(F&=\frac{F_x}{cos(α)}\\)", conFx),
          DesdeComponente<F, Fy, A, Convertidor::Sen>(R"(F&=\frac{F_y}{sen(α)}\\)")};
}

// The normal force. Across a support it balances what presses the body against it: the
// weight alone, the weight's component across a ramp (F_y), or the weight with a vertical
// force added or taken away. The line of the balance is Spanish in both languages.
inline constexpr const char* kSumatoria = R"(N&=Sumatoria de F en el eje y\\)";
inline constexpr const char* kNoExiste = R"(Fuerza normal no existe\\)";

inline bool SinFy(Qs q) { return q[Q::Fy] == 0; }
inline bool EnRampa(Qs q) { return q[Q::A] != 0 && q[Q::Fy] != 0; }

// Nothing else acts across the support: N = P.
inline const Paso kNIgualPeso{
    .objetivo = Q::N,
    .valor = [](Qs q) { return q[Q::P]; },
    .sustitucion = {},
    .formula = R"(N&=P\\)",
    .exacto = true,
    .cuando = &SinFy,
};

// On a ramp, N is the weight's component across it.
inline const Paso kNRampa{
    .objetivo = Q::N,
    .valor = [](Qs q) { return q[Q::Fy]; },
    .sustitucion = {L(R"(N&=F_y\\)")},
    .formula = kSumatoria,
    .exacto = true,
    .cuando = &EnRampa,
};

// A body on a ramp pulled away from it has no normal force; the result says so.
inline const Paso kNRampaLevantada{
    .objetivo = Q::N,
    .valor = [](Qs q) { return -q[Q::Fy]; },
    .sustitucion = {L(R"(N&=-F_y\\)")},
    .formula = kSumatoria,
    .exacto = true,
    .resultado = {H(Q::N), VU(Q::N), L(R"(\\)"), L(kNoExiste)},
    .soloResultado = {L(kNoExiste)},
    .cuando = &EnRampa,
};

// On level ground a vertical force F_y lifts the body (N = P − F_y) or presses it
// (N = P + F_y); `exacto`: the sum is stored as formed.
inline Paso NormalEnSuelo(bool levantado, bool exacto) {
  if (levantado)
    return {.objetivo = Q::N,
            .valor = [](Qs q) { return q[Q::P] - q[Q::Fy]; },
            .sustitucion = {L(R"(N&=P-F_y\\)"), H(Q::N), Val(Q::P), L(" - "), Val(Q::Fy), L(R"(\\)")},
            .formula = kSumatoria,
            .exacto = exacto};
  return {.objetivo = Q::N,
          .valor = [](Qs q) { return q[Q::P] + q[Q::Fy]; },
          .sustitucion = {L(R"(N&=P+F_y\\)"), H(Q::N), Val(Q::P), L("+"), Val(Q::Fy), L(R"(\\)")},
          .formula = kSumatoria,
          .exacto = exacto};
}

}  // namespace velmora::fuerzas
