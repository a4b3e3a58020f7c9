/*
 * Holds the wording, formulas and solver table that turn the general accelerated motion into a
 * vertical one under g. The class picks a statement with its variant number minus one and fills
 * the gaps between fragments in order, so a statement with two values has three fragments and both
 * languages must take the values in the same order. The solver table goes to the motion base in
 * the constructor, the formula and unit lists go into the class options, and the titles and
 * explanation go to the registration.
 */
#pragma once
// The texts of the free fall exercise, in the order the class uses them.

#include "exercises/common/resolvedor_acelerado.h"
#include "exercises/common/compose.h"
#include "shell/frame/exercise_registry.h"

namespace velmora::caida_libre {

// The titles and the explanation are inline variables defined ahead of the registration constant
// in the source that includes them, so they are already initialized when the registration reads
// them.
inline constexpr const char* kTituloEs = "Caida Libre";
inline constexpr const char* kTituloEn = "Free fall motion";

// Statements 1 to 4; the values between the fragments are given by the class.
inline const Frases kEnunciados[4] = {
    // 1: e
    {{"Scar deja caer a Mufasa desde un risco de ",
      " metros. Calcular el tiempo que tarda el leon en llegar al suelo. "},
     {"Scar drops Mufasa from a cliff of ", " meters. Calculate the time it takes for the lion to reach the ground. "}},
    // 2: e, vi
    {{"Desde ", " metros de altura se lanza hacia el suelo un Nokia con una velocidad inicial de ",
      "m/s. Calcular la velocidad que tiene el Nokia justo antes de destrozar el suelo y el tiempo que tarda en "
      "llegar."},
     {"From ", " meters high, a Nokia is launched towards the ground with an initial speed of ",
      "m/s. Calculate the speed that the Nokia has just before destroying the ground and the time it takes to "
      "arrive."}},
    // 3: vi
    {{"Se lanza un muslo de KFC hacia arriba con una velocidad de ",
      " m/s. Halla la altura máxima y el tiempo que tarda desde ese punto en llegar a ti."},
     {"A KFC thigh is thrown upward with a speed of ",
      " m/s. Find the maximum height and the time it takes from that point to reach you."}},
    // 4: t, T2
    {{"Una niña deja caer su Barbie edicion limitada desde su helicoptero privado que está a 4000 metros de la "
      "altura sobre el suelo. Calcular la velocidad que tendra a los ",
      " segundos y a los ", " segundos."},
     {"A girl drops her limited edition Barbie from her private helicopter that is 4000 meters above the ground. "
      "Calculate the speed it will have at ",
      " seconds and at ", " seconds."}},
};

// The acceleration is written g throughout, and its sign comes from the data, not from the
// formulas. A fall from rest for 5 s shows the rows agreeing: v = 9.8 · 5 = 49 m/s, e = 9.8 · 25 /
// 2 = 122.5 m, the mean speed gives 49 / 2 · 5 = 122.5 m, and v² = 2 · 9.8 · 122.5 = 2401 = 49².
// The raw literal keeps each backslash as typed, so the double one that ends a row really is two
// characters.
inline constexpr const char* kFormulario =
    R"(COMe&=\frac{v + v₀}{2}\cdot{t}\\COMe&=v₀t + \frac{gt²}{2}\\IZQv²&=v₀²+2ge\\DERv&=v₀+gt\\)";

// These lists have to be constant expressions, because the class puts the pointers into its static
// constexpr options. The units named are the ones the class assigns to the five quantities in all
// four stories.
inline constexpr const char* kUnidadesEn =
    R"(Magnitudes and Units:\\v₀ = Initial velocity (m/s)\\v = Final velocity (m/s)\\t = Time (s)\\g = Gravity (m/s²)\\e = Space or Distance (m)\\)";
// Same five rows in the same order as the English list, so a changed symbol or unit has to be
// changed in both. The options take this Spanish text first.
inline constexpr const char* kUnidadesEs =
    R"(Magnitudes y Unidades:\\v₀ = Velocidad inicial (m/s)\\v = Velocidad final (m/s)\\t = Tiempo (s)\\g = Gravedad (m/s²)\\e = Espacio o Distancia (m)\\)";

// The solver set as this exercise carries it: g for the acceleration, "&=" without
// blanks, the default speed lines joined, and the time by the root when v₀ is 0.
inline const acelerado::CopiaAcelerada kCopia{
    .simbolo = {"e", "v", "v₀", "g", "t", ""},
    .cuadradoV = "v²",
    .cuadradoVi = "v₀²",
    .relacion = "&=",
    .formula = {
        {acelerado::Rama::E_SinV, R"(e&=v₀t + \frac{gt²}{2}\\)"},
        {acelerado::Rama::E_SinT, R"(e&=\frac{v² - v₀²}{2g}\\)"},
        {acelerado::Rama::E_SinA, R"(e&=\frac{v + v₀}{2}\cdot{t}\\)"},
        {acelerado::Rama::V_SinA, R"(v&=\frac{2e}{t} - v₀\\)"},
        {acelerado::Rama::V_SinT, R"(v²&=v₀²+2ge\\)"},
        {acelerado::Rama::V_SinE, R"(v&=v₀+gt\\)"},
        {acelerado::Rama::Vi_SinA, R"(v₀&=\frac{2e}{t} -{v}\\)"},
        {acelerado::Rama::Vi_SinV, R"(v₀&=\frac{e}{t} -{\frac{gt²}{2}}\\)"},
        {acelerado::Rama::Vi_SinT, R"(v₀²&=v² -{2ge}\\)"},
        {acelerado::Rama::Vi_SinE, R"(v₀&=v -{gt}\\)"},
        {acelerado::Rama::A_SinT, R"(g&=\frac{v² - v₀²}{2e}\\)"},
        {acelerado::Rama::A_SinV, R"(g&=\frac{2e - 2v₀t}{t²}\\)"},
        {acelerado::Rama::A_SinE, R"(g&=\frac{v - v₀}{t}\\)"},
        {acelerado::Rama::T_SinA, R"(t&=\frac{2e}{v+v₀}\\)"},
        {acelerado::Rama::T_SinE, R"(t&=\frac{v -{v₀}}{g}\\)"},
        {acelerado::Rama::T_Raiz, R"(t&=\sqrt[2]{\frac{2e}{g}}\\)"},
    },
    .juntas = true,
    .elegirT = acelerado::TiempoConRaiz,
};

// The explanation panel, in Spanish and in English.
inline const Explicaciones kExplicacion{
    {"Caída libre y tiro vertical",
     {"Sin rozamiento con el aire, todo cuerpo cerca de la superficie terrestre acelera hacia abajo con la "
      "gravedad g ≈ 9,8 m/s², sea cual sea su masa.",
      "Son las fórmulas del movimiento uniformemente acelerado con a = g. Si el cuerpo parte del reposo, "
      "t = √(2e/g). Al lanzarlo hacia arriba, la gravedad se opone al movimiento (g negativa en el sentido de "
      "subida) y en la altura máxima la velocidad es cero."}},
    {"Free fall and vertical throws",
     {"Without air resistance, every body near the Earth's surface accelerates downwards at g ≈ 9.8 m/s², "
      "whatever its mass.",
      "These are the formulas of uniformly accelerated motion with a = g. Starting from rest, t = √(2e/g). For a "
      "body thrown upwards gravity opposes the motion (g is negative in the upward direction), and at the "
      "highest point the velocity is zero."}},
};

}  // namespace velmora::caida_libre
