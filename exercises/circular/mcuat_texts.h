/*
 * Supplies the wording, formulas and calculation steps that turn the shared solvers into a
 * tangential exercise. Each statement has one more fragment than values, in both languages, so a
 * single ordered list of numbers can fill either. kCopia covers the accelerated formulas over L,
 * v, v₀, a_t and t, while kCirculo derives the angular and centripetal quantities by dividing by
 * R, which must therefore be nonzero. Its resultant step reads A and Ac, so the centripetal
 * acceleration has to be known before it. A step's calculation, its substitution and its printed
 * formula are separate entries and must be changed together.
 */
#pragma once
// The texts of the accelerated circular motion exercise in tangential quantities, in the
// order the class uses them.

#include <cmath>

#include "exercises/circular/circular_common.h"
#include "exercises/common/resolvedor_acelerado.h"
#include "exercises/common/compose.h"
#include "shell/frame/exercise_registry.h"

namespace velmora::mcuat {

using circular::Campo;

// The suffix in parentheses sets this title apart from the one of the exercise in angular
// quantities, which is otherwise identical. Being inline, the constant can sit in a header
// included by several sources without causing duplicate definitions.
inline constexpr const char* kTituloEs = "Movimiento Circular Uniforme Acelerado (Tangencial)";
// Registered alongside the Spanish title, so a change of meaning in one needs the same change in
// the other.
inline constexpr const char* kTituloEn = "Accelerated Uniform Circular Motion (Tangential)";

// Statements 1 to 8; the values between the fragments are given by the class.
inline const Frases kEnunciados[8] = {
    // 1: diameter, t, v
    {{"Un molino de ", "m de diámetro tarda ", " segundos en adquirir una velocidad de ",
      " m/s. ¿Cual seria la la longitud de arco y la aceleración tangencial del movimiento en ese momento?"},
     {"A mill of ", "m in diameter takes ", " seconds to acquire a speed of ",
      " m/s. What would be the arc length and tangential acceleration of the movement at that moment?"}},
    // 2: t, v, the later time
    {{"La turbina de un jet privado a los ", " segundos de ponerse en marcha alcanza una rapidez tangencial de ",
      " m/s. Calcular el rapidez tangencial a los ", "segundos tras iniciar motor."},
     {"The turbine of a private jet at ", " seconds after starting up reaches a tangential speed of ",
      " m/s. Calculate the tangential speed at ", "seconds after starting engine."}},
    // 3: diameter, v, a_t
    {{"Un robot recorre una pista redonda de ", " m de diametro con una velocidad tangencial de ",
      " m/s y una aceleracion tangencial de ",
      " m/s². Calcular la aceleración centripeta y la aceleracion resultante."},
     {"A robot runs along a round track of ", " m in diameter with a tangential speed of ",
      " m/s and a tangential acceleration of ",
      " m/s². Calculate the centripetal acceleration and the resulting acceleration."}},
    // 4: v₀, a_t, L
    {{"El tambor de una lavadora que gira con una rapidez tangencial de ", " m/s y una aceleracion tangencial de ",
      " m/s². ¿Cuanto tiempo tardara la Longitud del Arco en llegar a los ", " metros y cual sera su rapidez tangencial?"},
     {"The drum of a washing machine that rotates with a tangential speed of ", " m/s and a tangential acceleration of ",
      " m/s². How long will it take for the Arc Length to reach ", "meters and what will be its tangential speed?"}},
    // 5: t, the multiple of π, the arm in mm
    {{"Superman hace girar a Batman desde el reposo durante ", " segundos con una aceleración tangencial de ",
      "π m/s², momento en el cual suelta a Batman para arrojarlo bien lejos. ¿A qué velocidad gira Batman antes de "
      "salir volando si el brazo de Superman mide ",
      "mm ?"},
     {"Superman spins Batman from rest for ", " seconds with a tangential acceleration of ",
      "π m/s², at which point he releases Batman and throws him far away. At what speed does he spin? Batman before "
      "flying off if Superman's arm measures ",
      "mm ?"}},
    // 6: v₀, v, the distance in km
    {{"Una rueda gira con una rapidez tangencial de ", "m/s, al cabo de un rato tiene a una velocidad de ",
      " tras recorrer ", " km. ¿En ese momento cuanto tiempo habría pasado y cual sería su aceleracion tangencial?"},
     {"A wheel rotates with a tangential speed of ", "m/s, after a while it has a speed of ", " after traveling ",
      " km. At that moment How much time would have passed and what would be its tangential acceleration?"}},
    // 7: radius in cm, v₀ in cm/s, a_t, t
    {{"Un escarabajo pelotero gira una bola de excremento con un radio de ", " centimetros a ",
      "cm/s con una aceleracion tangencial de ",
      " m/s². Calcular Longitud de arco y Desplazamiento angular de la caca al cabo de ", " segundos."},
     {"A dung beetle rotates a ball of dung with a radius of ", " centimeters to ",
      " cm/s with a tangential acceleration of ",
      " m/s². Calculate Arc length and Angular displacement of the poop after ", " seconds."}},
    // 8: radius in cm, v, t, the later time
    {{"Un taladro de ", " centimetros de radio alcanza los ", " m/s tras ",
      " segundos de iniciar ¿Cual seria su rapidez tangencial tras ", " segundos?"},
     {"A drill with a radius of ", " centimeters reaches ", " m/s after ",
      " seconds of starting. What would be its tangential speed after ", " seconds?"}},
};

// The accelerated part of the sheet; the circle's part is shared.
inline constexpr const char* kFormularioAcelerado =
    R"(IZQL&=v₀t + \frac{a_t\cdot{t²}}{2}\\DERL&=\frac{v + v₀}{2}\cdot{t}\\IZQv²&=v₀²+2\cdot{a_t}\cdot{L}\\DERv&=v₀+a_t\cdot{t}\\)";

// The solver set in tangential symbols: no blanks around the relation mark or in the
// default speed lines; the arc length by default from v₀t + a_t·t²/2; the time takes the
// root when v₀ is 0.
inline const acelerado::CopiaAcelerada kCopia{
    .simbolo = {"L", "v", "v₀", "a_t", "t", ""},
    .cuadradoV = "v²",
    .cuadradoVi = "v₀²",
    .relacion = "&=",
    .formula = {
        {acelerado::Rama::E_SinA, R"(L&=\frac{v + v₀}{2}\cdot t\\)"},
        {acelerado::Rama::E_SinT, R"(L&=\frac{v² - v₀²}{2a_t}\\)"},
        {acelerado::Rama::E_SinV, R"(L&=v₀\cdot t + \frac{a_t\cdot t²}{2}\\)"},
        {acelerado::Rama::V_SinA, R"(v&=\frac{2L}{t} - v₀\\)"},
        {acelerado::Rama::V_SinT, R"(v²&=v₀²+2a_t\cdot{L}\\)"},
        {acelerado::Rama::V_SinE, R"(v&=v₀+a_t\cdot t\\)"},
        {acelerado::Rama::Vi_SinA, R"(v₀&=\frac{2L}{t} -{v}\\)"},
        {acelerado::Rama::Vi_SinV, R"(v₀&=\frac{L}{t} -{\frac{at\cdot t²}{2}}\\)"},
        {acelerado::Rama::Vi_SinT, R"(v₀²&=v² -{2a_t\cdot{L}}\\)"},
        {acelerado::Rama::Vi_SinE, R"(v₀&=v -{a_t\cdot t}\\)"},
        {acelerado::Rama::A_SinT, R"(a_t&=\frac{v² - v₀²}{2L}\\)"},
        {acelerado::Rama::A_SinV, R"(a_t&=\frac{2L - 2v₀t}{t²}\\)"},
        {acelerado::Rama::A_SinE, R"(a_t&=\frac{v - v₀}{t}\\)"},
        {acelerado::Rama::T_SinA, R"(t&=\frac{2L}{v+v₀}\\)"},
        {acelerado::Rama::T_Raiz, R"(t&=\sqrt[2]{\frac{2L}{a_t}}\\)"},
        {acelerado::Rama::T_SinE, R"(t&=\frac{v -{v₀}}{a_t}\\)"},
    },
    .juntas = true,
    .elegirE =
        [](const MaybeText& faltante, const Magnitudes&) {
          // The choice rests on the missing quantity alone; the values are ignored. Without a, L
          // is the mean speed times t: 0 to 40 m/s in 50 s gives 1000 m, where the default formula
          // would need the unknown a_t. Without t, it is the difference of squares over 2a_t: from
          // 10 to 50 m/s at 4 m/s² gives 300 m. Other codes reach the last branch, which suits
          // variant 7: it seeks e and l2 with v₀, a_t and t known, so 0.1 m/s, 0.2 m/s² and 100 s
          // give 10 + 1000 = 1010 m.
          return Is(faltante, "a")   ? acelerado::Rama::E_SinA
                 : Is(faltante, "t") ? acelerado::Rama::E_SinT
                                     : acelerado::Rama::E_SinV;
        },
    .elegirT = acelerado::TiempoConRaiz,
};

// The circle: angle, angular speed, angular, centripetal and resultant acceleration.
inline const circular::CopiaCircular kCirculo{
    // Heads by field: E, V, Vi, A, T, R, then the circle's own.
    .cabezas = {.simbolo = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "θ", "ω", "α", "a_c", "a"}},
    .l2 = {Campo::L2, [](const Magnitudes& m) { return m[Campo::E] / m[Campo::R]; },
           {H(Campo::L2), L(R"(\frac{)"), VU(Campo::E), L("}{"), VU(Campo::R), L(R"(}\\)")},
           {},
           R"(θ&=\frac{L}{R}\\)"},
    .v2 = {Campo::V2, [](const Magnitudes& m) { return m[Campo::V] / m[Campo::R]; },
           {H(Campo::V2), L(R"(\frac{)"), VU(Campo::V), L("}{"), VU(Campo::R), L(R"(}\\)")},
           {},
           R"(ω&=\frac{v}{R}\\)"},
    .at = {Campo::At, [](const Magnitudes& m) { return m[Campo::A] / m[Campo::R]; },
           {H(Campo::At), L(R"(\frac{)"), VU(Campo::A), L("}{"), VU(Campo::R), L(R"(}\\)")},
           {},
           R"(α&=\frac{a_t}{R}\\)"},
    .ac = {Campo::Ac, [](const Magnitudes& m) { return m[Campo::V] * m[Campo::V] / m[Campo::R]; },
           {H(Campo::Ac), L(R"(\frac{()"), VU(Campo::V), L(")²}{"), VU(Campo::R), L(R"(}\\)")},
           {},
           R"(a_c&=\frac{v²}{R}\\)"},
    // The root of the untruncated sum of squares, truncated once.
    .aa = {Campo::Aa, [](const Magnitudes& m) { return std::sqrt(m[Campo::A] * m[Campo::A] + m[Campo::Ac] * m[Campo::Ac]); },
           {H(Campo::Aa), L(R"(\sqrt[2]{()"), VU(Campo::A), L(")²+("), VU(Campo::Ac), L(R"()²}\\)")},
           {},
           R"(a&=\sqrt[2]{(a_t)²+(a_c)²}\\)"},
    .conversiones = {
        {"rpm", circular::RpmARadS, R"(\frac{)", R"(vuelta}{1min}\cdot\frac{2πrad}{1vuelta}\cdot\frac{1min}{60s}=)",
         "rad/s"},
        {"hz", circular::HzARadS, R"(\frac{)", R"(vuelta}{1s}\cdot\frac{2πrad}{1vuelta}=)", "rad/s"},
        {"rad/s", circular::RadSARpm, R"(\frac{)", R"(rad}{1s}\cdot\frac{1vuelta}{2πrad}\cdot\frac{60s}{1min}=)",
         "RPM"},
    },
    .simbolos = {{"e", "L"}, {"v", "v"}, {"vi", "v₀"}, {"a", "a_t"}, {"t", "t"}, {"r", "R"}, {"l2", "θ"},
                 {"v2", "ω"}, {"at", "α"}, {"ac", "a_c"}, {"aa", "a"}, {"vi2", "ω₀"}, {"cambio", ""}},
};

// The explanation panel, in Spanish and in English.
inline const Explicaciones kExplicacion{
    {"Movimiento circular acelerado: magnitudes tangenciales",
     {"Cada punto de un cuerpo que gira recorre un arco s = θ·r, con velocidad tangencial v = ω·r y aceleración "
      "tangencial aₜ = α·r, donde r es su distancia al eje.",
      "Con estas magnitudes valen las mismas fórmulas que en el movimiento rectilíneo acelerado: v = v₀ + aₜt, "
      "s = v₀t + aₜt²/2. Además, el cambio de dirección produce una aceleración centrípeta ac = v²/r."}},
    {"Accelerated circular motion: tangential quantities",
     {"Each point of a turning body travels an arc s = θ·r, with tangential speed v = ω·r and tangential "
      "acceleration aₜ = α·r, r being its distance from the axis.",
      "In these quantities the formulas of accelerated linear motion hold: v = v₀ + aₜt, s = v₀t + aₜt²/2. "
      "The change of direction also gives a centripetal acceleration ac = v²/r."}},
};

}  // namespace velmora::mcuat
