/*
 * Supplies the statements, formulas, unit lists and solver table for motion along a straight line
 * with constant acceleration. The class indexes the statements by variant number minus one and
 * drops its values into the gaps between fragments, so each statement has one fragment more than
 * it has values, and reordering a sentence means reordering the values in the class and in the
 * other language too. The solver table reaches the motion base through the constructor. It names
 * no joined speed lines and no time chooser, so those members keep their defaults.
 */
#pragma once
// The texts of the accelerated linear motion exercise, in the order the class uses them.

#include "exercises/common/resolvedor_acelerado.h"
#include "exercises/common/compose.h"
#include "shell/frame/exercise_registry.h"

namespace velmora::mrua {

// Both titles are plain pointers to literals, fixed at compile time, and are handed to the
// registration together with the explanation at the end of this header.
inline constexpr const char* kTituloEs = "Movimiento Rectilineo Uniforme Acelerado";
inline constexpr const char* kTituloEn = "Accelerated Uniform Linear Motion";

// Statements 1 to 7; the values between the fragments are given by the class.
inline const Frases kEnunciados[7] = {
    // 1: vi, v, t
    {{"Calcular la aceleración que se necesita para que el batimovil que va en línea recta a ",
      "m/s reduzca su velocidad a ", "m/s en ", " segundos."},
     {"Calculate the acceleration needed for the batmobile traveling in a straight line at ",
      "m/s to reduce its speed to ", "m/s in ", " seconds."}},
    // 2: a, t
    {{"Un payaso en un monociclo comienza su trayecto en línea recta con una aceleración constante de ",
      "m/s². Calcular la distancia y la velocidad que alcanza el payaso a los ", " segundos. "},
     {"A clown on a unicycle begins its journey in a straight line with a constant acceleration of ",
      "m/s². Calculate the distance and speed that the clown reaches at ", " seconds. "}},
    // 3: vi, t
    {{"Calcular distancia recorrida y aceleración que aplica un tren en vía recta a una velocidad de ",
      "m/s si tarda ", " segundos en detenerse desde que acciona el freno."},
     {"Calculate distance traveled and acceleration applied by a train on a straight track at a speed of ",
      "m/s if it takes ", " seconds to stop after applying the brake."}},
    // 4: a, e
    {{"Si una moto en reposo aplica una aceleración en linea recta de",
      "m/s². A que velocidad ira cuando vaya por los", " metros y cuanto tiempo habra transcurrido?"},
     {"If a motorcycle at rest applies an acceleration in a straight line of",
      "m/s². What speed will it go when it travels the", " meters and how much time will have elapsed?"}},
    // 5: t, v, vu
    {{"Al empezar una carrera cuyo recorrido es recto, una moto circula durante ",
      " segundos hasta alcanzar una velocidad de ", "", ". Calcular aceleración y distancia recorrida"},
     {"At the beginning of a race whose route is straight, a motorcycle circulates for ",
      " seconds until it reaches a speed of ", "", ". Calculate acceleration and distance traveled"}},
    // 6: t, a, v
    {{"Calcular la velocidad inicial de Drelvan corriendo si a los ", " segundos con una aceleración de ",
      "m/s² alcanza una velocidad de ", "m/s"},
     {"Calculate the initial speed of Drelvan running if at ", " seconds with an acceleration of ",
      "m/s² he reaches a speed of ", "m/s"}},
    // 7: v, t (minutes), 3 × t
    {{"Una niña en triciclo comienza a pedalear hasta alcanzar los ", "km/h en ",
      " minutos. Calcular la distancia total que recorre si continúa acelerando durante ", " minutos más. "},
     {"A girl on a tricycle begins pedaling until she reaches ", " km/h in ",
      " minutes. Calculate the total distance she travels if she continues accelerating for ",
      " minutes more "}},
};

// Each row leaves out one of the five quantities, which is how a formula is picked: the first
// lacks a, the second v, the third and fifth e, and the fourth t. The third and fifth are the same
// relation solved for a and for v. For a start from rest with a = 20 m/s² and e = 160 m, the row
// without t gives v² = 2 · 20 · 160 = 6400, so v = 80 m/s, and the row without a then gives 160 =
// 80 / 2 · t, so t = 4 s.
inline constexpr const char* kFormulario =
    R"(COMe &= \frac{v + v₀}{2}\cdot{t}\\IZQe &= v₀t + \frac{at²}{2}\\DERa &= \frac{v - v₀}{t}\\IZQv² &= v₀²+2ae\\DERv &= v₀+at\\)";

// The list names metres and seconds, while the tricycle story works in km, h and km/h². The
// formulas hold there as well, because they only need units that agree with each other: km/h²
// times h gives km/h, and times h² gives km. A datum left in minutes would break that agreement.
inline constexpr const char* kUnidadesEn =
    R"(Magnitudes and Units:\\v₀ = Initial velocity (m/s)\\v = Final velocity (m/s)\\t = Time (s)\\a = Acceleration (m/s²)\\e = Space or Distance (m)\\)";
// The symbols here are the ones used in the formulas, the solver table and the data list, v₀
// included, although the class calls that quantity vi in its sought names. Renaming a symbol means
// changing all of these places and the English list. Like that list, this one is a constant
// expression, as the static constexpr options of the class require.
inline constexpr const char* kUnidadesEs =
    R"(Magnitudes y Unidades:\\v₀ = Velocidad inicial (m/s)\\v = Velocidad final (m/s)\\t = Tiempo (s)\\a = Aceleracion (m/s²)\\e = Espacio o Distancia (m)\\)";

// The solver set as this exercise carries it: the standard lines and tests.
inline const acelerado::CopiaAcelerada kCopia{
    .simbolo = {"e", "v", "v₀", "a", "t", ""},
    .cuadradoV = "v²",
    .cuadradoVi = "v₀²",
    .relacion = " &= ",
    .formula = {
        {acelerado::Rama::E_SinV, R"(e &= v₀t + \frac{at²}{2}\\)"},
        {acelerado::Rama::E_SinT, R"(e &= \frac{v² - v₀²}{2a}\\)"},
        {acelerado::Rama::E_SinA, R"(e &= \frac{v + v₀}{2}\cdot{t}\\)"},
        {acelerado::Rama::V_SinA, R"(v &= \frac{2e}{t} - Vi\\)"},
        {acelerado::Rama::V_SinT, R"(v² &= v₀²+2ae\\)"},
        {acelerado::Rama::V_SinE, R"(v &= v₀+at\\)"},
        {acelerado::Rama::Vi_SinA, R"(v₀ &= \frac{2e}{t} -{v}\\)"},
        {acelerado::Rama::Vi_SinV, R"(v₀ &= \frac{e}{t} -{\frac{at²}{2}}\\)"},
        {acelerado::Rama::Vi_SinT, R"(v₀² &= v² -{2ae}\\)"},
        {acelerado::Rama::Vi_SinE, R"(v₀ &= v -{at}\\)"},
        {acelerado::Rama::A_SinT, R"(a &= \frac{v² - v₀²}{2e}\\)"},
        {acelerado::Rama::A_SinV, R"(a &= \frac{2e - 2v₀t}{t²}\\)"},
        {acelerado::Rama::A_SinE, R"(a &= \frac{v - v₀}{t}\\)"},
        {acelerado::Rama::T_SinE, R"(t &= \frac{v -{v₀}}{a}\\)"},
        {acelerado::Rama::T_SinA, R"(t &= \frac{2e}{v+v₀}\\)"},
    },
};

// The explanation panel, in Spanish and in English.
inline const Explicaciones kExplicacion{
    {"Movimiento rectilíneo uniformemente acelerado",
     {"La velocidad cambia lo mismo en cada segundo: la aceleración a es constante. Si a es negativa, el cuerpo "
      "frena.",
      "Cinco magnitudes describen el movimiento: distancia e, velocidad inicial v₀, velocidad final v, "
      "aceleración a y tiempo t. Cada fórmula relaciona cuatro de ellas, así que se elige la que no contiene la "
      "magnitud que todavía se desconoce.",
      "v = v₀ + at;  e = v₀t + at²/2;  v² = v₀² + 2ae;  e = (v + v₀)/2 · t."}},
    {"Uniformly accelerated linear motion",
     {"The velocity changes by the same amount every second: the acceleration a is constant. A negative a means "
      "the body is slowing down.",
      "Five quantities describe the motion: distance e, initial velocity v₀, final velocity v, acceleration a and "
      "time t. Each formula links four of them, so choose the one that leaves out the quantity still unknown.",
      "v = v₀ + at;  e = v₀t + at²/2;  v² = v₀² + 2ae;  e = (v + v₀)/2 · t."}},
};

}  // namespace velmora::mrua
