#pragma once
// The texts of the force components exercise, in the order the class uses them.

#include <cmath>
#include <vector>

#include "exercises/common/compose.h"
#include "exercises/common/paso.h"
#include "exercises/forces/forces_common.h"
#include "shell/frame/convertidor.h"
#include "shell/frame/exercise_registry.h"

namespace velmora::descomposicion {

inline constexpr const char* kTituloEs = "Composicion y Descomposicion de fuerzas";
inline constexpr const char* kTituloEn = "Composition and Decomposition of forces";

// Statements 1 to 5; the values between the fragments are given by the class.
inline const Frases kEnunciados[5] = {
    // 1: F, α
    {{"Descomponer una fuerza de ", " Newton que tiene un angulo de ", "° respecto a la horizontal."},
     {"Decompose a force of ", " Newton that has an angle of ", "° with respect to the horizontal."}},
    // 2: F, α
    {{"Descomponer una fuerza de ", " Newton que tiene un angulo de ", "° respecto a la vertical."},
     {"Decompose a force of ", " Newton that has an angle of ", "° with respect to the vertical."}},
    // 3: F_1, F_2, α
    {{"¿Cual es la fuerza resutante de dos fuerzas: ", "N y ", "N si tienen un angulo de ", "° entre ellos?"},
     {"What is the resulting force of two forces: ", "N and ", "N if they have an angle of ", "° between them?"}},
    // 4: α, F_x
    {{"¿Cual es la fuerza ejercida en un angulo de ",
      "° respecto a la vertical, si la fuerza en el eje horizontal equivale a ", " N?"},
     {"What is the force exerted at an angle of ",
      "° with respect to the vertical, if the force on the horizontal axis is equivalent to ", " N?"}},
    // 5: α, F_x
    {{"¿Cual es la fuerza ejercida en un angulo de ", "° respecto a un eje cuya fuerza descompuesta equivale a ",
      " N?"},
     {"What is the force exerted at an angle of ", "° with respect to an axis whose decomposed force is equivalent to ",
      " N?"}},
};

// The data block's labels: two forces at an angle are F_1 and F_2, a single one's
// components F_x and F_y.
inline constexpr const char* kEtiquetaFx = "F_x = ";
inline constexpr const char* kEtiquetaF1 = "F_1 = ";
inline constexpr const char* kEtiquetaFy = "F_y = ";
inline constexpr const char* kEtiquetaF2 = "F_2 = ";
inline constexpr const char* kEtiquetaA = "α = ";
inline constexpr const char* kEtiquetaF = "F = ";

// The quantities the solvers read and write, numbered as the class binds its fields; in
// the resultant's problem F_x and F_y hold the two forces.
enum class M : int { F, Fx, Fy, A };

inline const Cabezas kCabezas{.simbolo = {"F", "F_x", "F_y", "α"}, .relacion = "&="};

using Q = const Magnitudes&;

// The factors of the angle in degrees, in single precision; the lines show them uncut.
inline float Seno(Q q) { return Convertidor::Sen(q[M::A]); }
inline float Coseno(Q q) { return Convertidor::Cos(q[M::A]); }

// The components, as the angle is measured from the vertical or from the horizontal.
inline const Paso kFxVertical{
    .objetivo = M::Fx,
    .valor = [](Q q) { return q[M::F] * Seno(q); },
    .sustitucion = {L("F_x &="), Val(M::F), L(R"(\cdot)"), Num(Seno), L(R"(\\)")},
    .formula = R"(F_x&=F\cdot{sen(α)}\\)"};
inline const Paso kFxHorizontal{
    .objetivo = M::Fx,
    .valor = [](Q q) { return q[M::F] * Coseno(q); },
    .sustitucion = {H(M::Fx), Val(M::F), L(R"(\cdot)"), Num(Coseno), L(R"(\\)")},
    .formula = R"(F_x&=F\cdot{cos(α)}\\)"};
inline const Paso kFyVertical{
    .objetivo = M::Fy,
    .valor = [](Q q) { return q[M::F] * Coseno(q); },
    .sustitucion = {H(M::Fy), Val(M::F), L(R"(\cdot)"), Num(Coseno), L(R"(\\)")},
    .formula = R"(F_y&=F\cdot{cos(α)}\\)"};
inline const Paso kFyHorizontal{
    .objetivo = M::Fy,
    .valor = [](Q q) { return q[M::F] * Seno(q); },
    .sustitucion = {H(M::Fy), Val(M::F), L(R"(\cdot)"), Num(Seno), L(R"(\\)")},
    .formula = R"(F_y&=F\cdot{sen(α)}\\)"};

// Two forces at an angle: the root of (F_1·F_1 + F_2·F_2) + (2F_1)·F_2·cos α; the line
// shows the angle itself after "cos".
inline const Paso kResultante{
    .objetivo = M::F,
    .valor = [](Q q) {
      return std::sqrt((q[M::Fx] * q[M::Fx] + q[M::Fy] * q[M::Fy]) + 2.0f * q[M::Fx] * q[M::Fy] * Coseno(q));
    },
    .sustitucion = {H(M::F), L(R"(\sqrt[2]{)"), Val(M::Fx), L("^2+"), Val(M::Fy), L(R"(^2+2\cdot{)"), Val(M::Fx),
                    L(R"(\cdot{)"), Val(M::Fy), L(R"(\cdot{cos)"), Val(M::A), L(R"(}}}}\\)")},
    .formula = R"(F&=\sqrt[2]{F^2_1+F^2_2+2F_1\cdot{F_2\cdot{cos(α)}}}\\)",
    .cuando = [](Q q) { return q[M::Fx] != 0 && q[M::Fy] != 0; }};

// The force from one component, first the resultant of two forces.
inline const std::vector<Paso> kFVertical = fuerzas::DesdeComponentes<M::F, M::Fx, M::Fy, M::A>(kResultante, true);
inline const std::vector<Paso> kFHorizontal = fuerzas::DesdeComponentes<M::F, M::Fx, M::Fy, M::A>(kResultante, false);

inline constexpr const char* kFormulario =
    R"(COMF_{LadoDeAlfa}&=F\cdot{cos(α)}\\COMF_{OpuestoDeAlfa}&=F\cdot{sen(α)}\\COMF&=\sqrt[2]{F^2_1+F^2_2+2F_1\cdot{F_2\cdot{cos(α)}}}\\)";

inline constexpr const char* kUnidadesEn =
    R"(Magnitudes and Units:\\α&=Alpha angle\\F&=Strength\\F_{adjacent}&=Force that is connected to the main force through the angle α\\F_x&=Force on the x axis, horizontal\\F_y&=Force in the y axis, vertical\\)";
inline constexpr const char* kUnidadesEs =
    R"(Magnitudes y Unidades:\\α&=Angulo alfa\\F&=Fuerza\\F_{adyacente}&=Fuerza que se conecta a la fuerza principal mediante el angulo α\\F_x&=Fuerza en el eje x, horizontal\\F_y&=Fuerza en el eje y, vertical\\)";

// The explanation panel, in Spanish and in English.
inline const Explicaciones kExplicacion{
    {"Composición y descomposición de fuerzas",
     {"Una fuerza F que forma un ángulo α con un eje equivale a dos fuerzas perpendiculares, sus componentes: la "
      "del lado del ángulo vale F·cos α y la opuesta F·sen α.",
      "Si α se mide desde la horizontal, F_x = F·cos α y F_y = F·sen α; si se mide desde la vertical, se "
      "intercambian: F_x = F·sen α y F_y = F·cos α. Conocida una componente, F se obtiene dividiéndola entre el "
      "coseno o el seno que le corresponde.",
      "Dos fuerzas F_1 y F_2 que forman un ángulo α se componen en una sola: F = √(F_1² + F_2² + 2·F_1·F_2·cos α)."}},
    {"Composition and decomposition of forces",
     {"A force F at an angle α to an axis is the same as two perpendicular forces, its components: the one on the "
      "side of the angle is F·cos α and the opposite one F·sin α.",
      "With α measured from the horizontal, F_x = F·cos α and F_y = F·sin α; measured from the vertical, they swap: "
      "F_x = F·sin α and F_y = F·cos α. Given one component, F is found by dividing it by its cosine or sine.",
      "Two forces F_1 and F_2 at an angle α combine into one: F = √(F_1² + F_2² + 2·F_1·F_2·cos α)."}},
};

}  // namespace velmora::descomposicion
