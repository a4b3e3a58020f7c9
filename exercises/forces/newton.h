#pragma once
// What the second-law and the sum-of-forces exercises share: their units, their codes and
// the second law F = ma and the weight P = mg solved for each of their quantities, written
// alike by both; each exercise closes the steps its own way (its writer's `Cierre`) and
// gives the heads their symbols. The normal-force and friction exercises take the units too.

#include <array>
#include <string>
#include <vector>

#include "exercises/common/paso.h"
#include "exercises/common/solvers.h"
#include "shell/frame/maybe_text.h"

namespace velmora::newton {

inline const MaybeText kN = std::string("N");
inline const MaybeText kKg = std::string("kg");
inline const MaybeText kMs2 = std::string("m/s²");

// Gravity at the Earth's surface, m/s².
inline constexpr float kGravedad = 9.8f;

// The codes, in the order they are tried, with their display symbols; the force's symbol
// is the exercise's own.
template <class E>
constexpr std::array<Solver<E>, 5> Solvers(const char* simboloFuerza) {
  return {{
      {"p", &E::ResolverP, "p"},
      {"g", &E::ResolverG, "g"},
      {"m", &E::ResolverM, "m"},
      {"a", &E::ResolverA, "a"},
      {"f", &E::ResolverF, simboloFuerza},
  }};
}

// The quantities of the collinear-force exercises, in the order they bind their fields:
// force (or resultant), mass, acceleration, weight, gravity, then the single forces.
enum class M : int { F, M, A, P, G, F1, F2, F3, Fc1, Fc2, Fc3 };

using Q = const Magnitudes&;

inline const std::vector<Paso> kP = {
    {.objetivo = M::P,
     .valor = [](Q q) { return q[M::M] * q[M::G]; },
     .sustitucion = {H(M::P), VU(M::M), L(R"(\cdot)"), VU(M::G), L(R"(\\)")},
     .formula = R"(P&=mg\\)"},
};

inline const std::vector<Paso> kG = {
    {.objetivo = M::G,
     .valor = [](Q q) { return q[M::P] / q[M::M]; },
     .sustitucion = {H(M::G), L(R"(\frac{)"), VU(M::P), L("}{"), VU(M::M), L(R"(}\\)")},
     .formula = R"(g&=\frac{P}{m}\\)"},
};

// The mass from the weight where gravity is given, else from force and acceleration.
inline const std::vector<Paso> kM = {
    {.objetivo = M::M,
     .valor = [](Q q) { return q[M::P] / q[M::G]; },
     .sustitucion = {H(M::M), L(R"(\frac{)"), VU(M::P), L("}{"), VU(M::G), L(R"(}\\)")},
     .formula = R"(m&=\frac{p}{g}\\)",
     .cuando = [](Q q) { return q[M::G] != 0; }},
    {.objetivo = M::M,
     .valor = [](Q q) { return q[M::F] / q[M::A]; },
     .sustitucion = {H(M::M), L(R"(\frac{)"), VU(M::F), L("}{"), VU(M::A), L(R"(}\\)")},
     .formula = R"(m&=\frac{F}{a}\\)"},
};

inline const std::vector<Paso> kA = {
    {.objetivo = M::A,
     .valor = [](Q q) { return q[M::F] / q[M::M]; },
     .sustitucion = {H(M::A), L(R"(\frac{)"), VU(M::F), L("}{"), VU(M::M), L(R"(}\\)")},
     .formula = R"(a&=\frac{F}{m}\\)"},
};

// The force of mass times acceleration; its lines say F even where the result is F_R.
inline const Paso kFma{
    .objetivo = M::F,
    .valor = [](Q q) { return q[M::M] * q[M::A]; },
    .sustitucion = {L("F&="), VU(M::M), L(R"(\cdot)"), VU(M::A), L(R"(\\)")},
    .formula = R"(F&=ma\\)"};

}  // namespace velmora::newton
