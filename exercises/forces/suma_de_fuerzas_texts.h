#pragma once
// The texts of the sum-of-forces exercise, in the order the class uses them.

#include <vector>

#include "exercises/common/compose.h"
#include "exercises/common/paso.h"
#include "exercises/forces/newton.h"
#include "shell/frame/exercise_registry.h"

namespace velmora::suma {

inline constexpr const char* kTituloEs = "Suma de Fuerzas";
inline constexpr const char* kTituloEn = "Sum of Forces";

// Statements 1 to 5; the values between the fragments are given by the class.
inline const Frases kEnunciados[5] = {
    // 1: F1, F2, F3
    {{"Tres constructores empujan juntos una caja de tornillos con fuerzas de: ", ", ", " y ",
      " Newton, calcular la fuerza resultante"},
     {"Three builders push together a box of screws with forces of: ", ", ", " and ",
      " Newton, calculate the resultant force"}},
    // 2: F1, F2, F3, Fc1, Fc2, Fc3
    {{"Tres personas empujan juntos una caja a la derecha con fuerzas de: ", ", ", " y ",
      " N, y hacia la izquierda empujan:", ", ", " y ", "N. Calcular la fuerza resultante"},
     {"Three people together push a box to the right with forces of: ", ", ", " and ",
      " N, and to the left they push: ", ", ", " and ", "N. Calculate the resultant force"}},
    // 3: Fc1, Fc2, Fc3 (the three people), F1 (the rhinoceros)
    {{"Tres personas jalan a un rinoceronte con fuerzas iguales a: ", ", ", " y ",
      " N, mientras que el rinoceronte corre con una fuerza de ", "N. Calcular la fuerza resultante"},
     {"Three people pull a rhinoceros with forces equal to: ", ", ", " and ",
      " N, while the rhinoceros runs with a force of ", "N. Calculate the resultant force"}},
    // 4: m, F1 (the upward pull)
    {{"¿Cual es la fuerza vertical resultante si un piano de ", " kg es jalado hacia arriba por una fuerza de ", "N?"},
     {"What is the resulting vertical force if a piano of ", " kg is pulled upward by a force of ", "N?"}},
    // 5: F1, F2, Fc1 (the dog)
    {{"Dos niños jalan juntos una caja de donas con fuerzas de: ", " y ",
      " Newton, mientras que al otro lado un perro jala con una fuerza de ", " N. Calcular la fuerza resultante"},
     {"Two children pull together a box of donuts with forces of: ", " and ",
      " Newton, while on the other side a dog pulls with a force of ", " N. Calculate the force resulting"}},
};

// The data block's labels, in its order.
inline constexpr const char* kEtiquetaF1 = "F_1 = ";
inline constexpr const char* kEtiquetaF2 = "F_2 = ";
inline constexpr const char* kEtiquetaF3 = "F_3 = ";
inline constexpr const char* kEtiquetaFc1 = "F_{c1} = ";
inline constexpr const char* kEtiquetaFc2 = "F_{c2} = ";
inline constexpr const char* kEtiquetaFc3 = "F_{c3} = ";
inline constexpr const char* kEtiquetaF = "F = ";
inline constexpr const char* kEtiquetaM = "m = ";
inline constexpr const char* kEtiquetaA = "a = ";
inline constexpr const char* kEtiquetaG = "g = ";
inline constexpr const char* kEtiquetaP = "p = ";

// The heads of the lines: the force found is the resultant.
inline const Cabezas kCabezas{.simbolo = {"F_R", "m", "a", "P", "g"}, .relacion = "&="};
// The weight and the other quantities show their result in the result alone.
inline constexpr Cierre kCierreOtros{.enDerivacion = false};

using newton::M;
using Q = const Magnitudes&;

// The forces one way less the opposing ones, each sum taken left to right.
inline float Resultante(Q q) {
  return ((q[M::F1] + q[M::F2]) + q[M::F3]) - ((q[M::Fc1] + q[M::Fc2]) + q[M::Fc3]);
}

// The resultant against the weight, which is the first opposing force.
inline const Paso kPorPeso{
    .objetivo = M::F,
    .valor = Resultante,
    .sustitucion = {H(M::F), Val(M::F1), L(" - "), Val(M::Fc1), L(R"(\\)")},
    .formula = R"(P&=F_{c1}\\)"
               R"(F_R&=(F_1+F_2+F_3...)-(F_{c1}+F_{c2}+F_{c3}...)\\)",
    .exacto = true};

// Every force shown, zeros included, without units.
inline const Paso kGeneral{
    .objetivo = M::F,
    .valor = Resultante,
    .sustitucion = {H(M::F), L("("), Val(M::F1), L("+"), Val(M::F2), L("+"), Val(M::F3), L(")-{("), Val(M::Fc1),
                    L("+"), Val(M::Fc2), L("+"), Val(M::Fc3), L(R"()}\\)")},
    .formula = R"(F_R&=(F_1+F_2+F_3...) - (F_{c1}+F_{c2}+F_{c3}...)\\)",
    .exacto = true};

// The notes after a negative resultant, in Spanish in both languages.
inline constexpr const char* kNotaAbajo = R"(Negativo &= cuando es hacia abajo\\)";
inline constexpr const char* kNotaContraria = R"(Negativo &= La fuerza contraria)\\)";

inline constexpr const char* kFormulario = R"(COMF_R=(F_1+F_2...)-(F_{c1}+F_{c2}...)\\)";

inline constexpr const char* kUnidadesEn = R"(Magnitudes and Units:\\F_R=Resultant Force\\F_c=Opposing Force\\ )";
inline constexpr const char* kUnidadesEs = R"(Magnitudes y Unidades:\\F_R=Fuerza Resultante\\F_c=Fuerza Contraria\\ )";

// The explanation panel, in Spanish and in English.
inline const Explicaciones kExplicacion{
    {"Suma de fuerzas",
     {"Cuando varias fuerzas actúan sobre un cuerpo a lo largo de una misma línea, se pueden sustituir por una "
      "sola, la fuerza resultante F_R.",
      "Las fuerzas que apuntan en un sentido se suman; las que apuntan en el sentido contrario (F_c) se suman "
      "aparte y se restan: F_R = (F_1 + F_2 + ...) − (F_c1 + F_c2 + ...).",
      "Si F_R es positiva, el cuerpo se acelera en el sentido de las primeras fuerzas; si es negativa, en el de "
      "las contrarias; si es cero, las fuerzas se equilibran. El peso P = m·g cuenta como una fuerza hacia abajo."}},
    {"Sum of forces",
     {"When several forces act on a body along one line, they can be replaced by a single one, the resultant "
      "force F_R.",
      "The forces pointing one way are added; the ones pointing the opposite way (F_c) are added separately and "
      "subtracted: F_R = (F_1 + F_2 + ...) − (F_c1 + F_c2 + ...).",
      "A positive F_R speeds the body up in the direction of the first forces, a negative one in the direction of "
      "the opposing forces, and zero means the forces balance. The weight P = m·g counts as a downward force."}},
};

}  // namespace velmora::suma
