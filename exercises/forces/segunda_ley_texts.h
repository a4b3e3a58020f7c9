/*
 * Holds the wording and the force steps from which the second-law exercise builds its statements,
 * data block and derivations. A statement's fragments enclose the values in the order the class
 * passes them, so moving a value means changing both places. Heads are looked up by position in
 * newton::M, and their order must match it. For the force, kF tries the difference of two pushes
 * first, which applies while F is 0 and F1 is not: 300 and 200 N give 100 N. Otherwise it falls
 * back to m·a, as with 4 kg at 1.5 m/s², which gives 6 N.
 */
#pragma once
// The texts of the second-law exercise, in the order the class uses them.

#include <vector>

#include "exercises/common/compose.h"
#include "exercises/common/paso.h"
#include "exercises/forces/newton.h"
#include "shell/frame/exercise_registry.h"

namespace velmora::segunda_ley {

// The registration takes these two titles, while the explanation panel carries headings of its
// own; renaming the exercise means changing both.
inline constexpr const char* kTituloEs = "Segunda Ley de Newton";
inline constexpr const char* kTituloEn = "Second law of Newton";

// Statements 1 to 7; the values between the fragments are given by the class.
inline const Frases kEnunciados[7] = {
    // 1: F, the mass in grams
    {{"Calcular la magnitud de la aceleración que produce una fuerza cuya magnitud es de ",
      " N a un cuerpo cuya masa es de ", " gramos. "},
     {"Calculate the magnitude of the acceleration produced by a force whose magnitude is ",
      " N to a body whose mass is ", " grams. "}},
    // 2: F, a
    {{"Calcular la masa de una bola de cañon si al recibir una fuerza de ", " N sale disparado con una aceleración de ",
      " m/s². "},
     {"Calculate the mass of a cannon ball if, upon receiving a force of ", " N, it is shot with an acceleration of ",
      " m/s². "}},
    // 3: m, a
    {{"Determinar la fuerza que necesita alguien para mover una mesa de ", " kg con una aceleración de ", " m/s². "},
     {"Determine the force needed by someone to move a table of ", " kg with an acceleration of ", " m/s². "}},
    // 4: m
    {{"¿Cuanto pesa una persona si su masa es de ", " kg?"}, {"How much does a person weigh if his mass is ", " kg?"}},
    // 5: P
    {{"¿Cual es la masa de un fajo de billetes si su peso es de ", " N?"},
     {"What is the mass of a wad of bills if its weight is ", " N?"}},
    // 6: P, a
    {{"¿Determinar la fuerza neta que debe aplicarse a un caja de madera que pesa ",
      " N, para que adquiera una aceleración de ", " m/s² ?"},
     {"Determine the net force that must be applied to a wooden box weighing ",
      " N, so that it acquires an acceleration of ", " m/s²?"}},
    // 7: m, F1, F2
    {{"Calcular la aceleración que recibirá una puerta de ", " kg si por un lado un payaso empuja con una fuerza de ",
      " N y al otro lado un adolescente empuja con una fuerza de ", " N"},
     {"Calculate the acceleration that a door of ", " kg will receive if on one side a clown pushes with a force of ",
      " N and on the other side some kids pushes with a force of ", " N"}},
};

// The data block's labels, in its order.
inline constexpr const char* kEtiquetaF1 = "F_1 = ";
// The two pushes appear in the data of statement 7 alone, the one variant that gives them units.
inline constexpr const char* kEtiquetaF2 = "F_2 = ";
inline constexpr const char* kEtiquetaF = "F = ";
// In statement 1 the data line is in kilograms although the sentence speaks of grams: a mass of 50
// is listed in kg and worded as 50000 grams.
inline constexpr const char* kEtiquetaM = "m = ";
inline constexpr const char* kEtiquetaA = "a = ";
// Statements 4 to 6 list gravity. Statement 7 also sets its value but no unit, which keeps this
// line out.
inline constexpr const char* kEtiquetaG = "g = ";
// Lower case here, while the derivation's head for the weight is P. The strings are independent,
// so changing one leaves the other as it was.
inline constexpr const char* kEtiquetaP = "p = ";

// The heads of the lines; a result line ends with no line break.
inline const Cabezas kCabezas{.simbolo = {"F", "m", "a", "P", "g", "F_1", "F_2"}, .relacion = "&="};
// The class gives this to its single writer, so all five solvers close their lines alike,
// whichever step of a list was taken.
inline constexpr Cierre kCierre{.fin = "", .enResultado = false};

using newton::M;
using Q = const Magnitudes&;

// The net force of two opposing pushes, kept as it is; else mass times acceleration.
inline const std::vector<Paso> kF = {
    {.objetivo = M::F,
     .valor = [](Q q) { return q[M::F1] - q[M::F2]; },
     .sustitucion = {L("F&="), VU(M::F1), L(" -{"), VU(M::F2), L(R"(}\\)")},
     .formula = R"(F&=F_1-F_2\\)",
     .exacto = true,
     .cuando = [](Q q) { return q[M::F] == 0 && q[M::F1] != 0; }},
    newton::kFma,
};

// Two relations are enough here: the steps for g, m and a are these same ones rearranged. The
// literal is raw so that both backslashes of each line break reach the formula text; an ordinary
// literal would keep one.
inline constexpr const char* kFormulario = R"(IZQF&=ma\\DERP&=mg\\)";

// The class passes the Spanish list first and this one second, so the language depends on the
// position there and not on the order of declaration here. Both lists keep the same sequence of
// symbols.
inline constexpr const char* kUnidadesEn =
    R"(Magnitudes and Units:\\F = Force (N=Kg m/s²)\\m = Mass (Kg)\\t = Time (s)\\a = Acceleration (m/s²)\\P = Weight (N=Kg m/s²)\\g = Gravity (g)\\)";
inline constexpr const char* kUnidadesEs =
    R"(Magnitudes y Unidades:\\F = Fuerza (N=Kg m/s²)\\m = Masa (Kg)\\t = Tiempo (s)\\a = Aceleracion (m/s²)\\P = Peso (N=Kg m/s²)\\g = Gravedad (g)\\)";

// The explanation panel, in Spanish and in English.
inline const Explicaciones kExplicacion{
    {"Segunda ley de Newton",
     {"La fuerza neta F que actúa sobre un cuerpo le produce una aceleración a en su misma dirección; con la misma "
      "fuerza, cuanto menor es la masa m, mayor es la aceleración: F = m·a. Las fuerzas se miden en newtons, "
      "1 N = 1 kg·m/s².",
      "Si dos fuerzas empujan en sentidos contrarios, la fuerza neta es su diferencia; un resultado negativo "
      "indica que el cuerpo se acelera hacia el lado de la fuerza mayor.",
      "El peso P es la fuerza con que la Tierra atrae al cuerpo: P = m·g, con g = 9.8 m/s². La masa no cambia "
      "de un lugar a otro; el peso sí."}},
    {"Newton's second law",
     {"The net force F acting on a body gives it an acceleration a in the same direction; for the same force, the "
      "smaller the mass m, the larger the acceleration: F = m·a. Forces are measured in newtons, 1 N = 1 kg·m/s².",
      "When two forces push in opposite directions, the net force is their difference; a negative result means "
      "the body speeds up towards the side of the larger force.",
      "The weight P is the force with which the Earth pulls the body: P = m·g, with g = 9.8 m/s². The mass is "
      "the same everywhere; the weight is not."}},
};

}  // namespace velmora::segunda_ley
