#pragma once
// The texts of the accelerated circular motion exercise in angular quantities, in the
// order the class uses them.

#include <cmath>

#include "exercises/circular/circular_common.h"
#include "exercises/common/resolvedor_acelerado.h"
#include "exercises/common/compose.h"
#include "shell/frame/exercise_registry.h"

namespace velmora::mcua {

using circular::Campo;

inline constexpr const char* kTituloEs = "Movimiento Circular Uniforme Acelerado";
inline constexpr const char* kTituloEn = "Accelerated Uniform Circular Motion";

// Statements 1 to 8; the values between the fragments are given by the class.
inline const Frases kEnunciados[8] = {
    // 1: diameter in cm, t, ω
    {{"Una ruleta de ", "cm de diámetro tarda ", " segundos en adquirir una velocidad de ",
      " rad/s. ¿Cual seria la aceleración angular del movimiento y la velocidad lineal de un punto de la periferia "
      "en ese momento?"},
     {"A roulette wheel of ", " cm in diameter takes ", " seconds to acquire a speed of ",
      " rad/s. What would be the angular acceleration of the movement and the linear velocity of a point? of the "
      "periphery at that time?"}},
    // 2: diameter in m, t, ω
    {{"Una turbina de ", " metros de diámetro a los ", " segundos de ponerse en marcha alcanza una velocidad de ",
      " rad/s. Calcular el Desplazamiento angular y la Longitud de arco."},
     {"A turbine of ", " meters in diameter, ", " seconds after starting up, reaches a speed of ",
      " rad/s. Calculate the Angular displacement and the Arc length."}},
    // 3: R, ω₀ (the speed it slows down from), t
    {{"Un móvil que se recorre una circunferencia de ", " metros de radio a una velocidad de ",
      " rad/s comienza a disminuir su velocidad hasta que se detiene a los ",
      " segundos.Calcular la aceleración angular y tangencial."},
     {"A body traveling through a circle of radius ", " meters at a speed of ",
      " rad/s begins to slow down until it stops after ", " seconds. Calculate the acceleration angular and tangential."}},
    // 4: ω₀, α, minutes
    {{"Una trompo que gira a ", " rad/s tiene una aceleracion de ",
      " rad/s². ¿Cuál sera el desplazamiento angular y la velocidad angular de la rueda en ", " minutos? "},
     {"A top spinning at ", " rad/s has an acceleration of ",
      " rad/s². What will be the angular displacement and angular velocity of the wheel in ", " minutes? "}},
    // 5: t, the multiple of π, the cord in cm
    {{"Un hombre hace girar una honda desde el reposo durante ", " segundos con una aceleración angular de ",
      "π radianes/s², momento en el cual suelta la cuerda para dejar salir el proyectil. ¿A qué velocidad sale "
      "despedido este si la cuerda de la honda mide ",
      "cm ?"},
     {"A man rotates a slingshot from rest for ", " seconds with an angular acceleration of ",
      "π radians/s², at which time he releases the string to let the projectile exit. At what speed does it fly if "
      "the rope of the sling measures ",
      "cm ?"}},
    // 6: the count in RPM
    {{"Transforma ", " RPM a rad/s"}, {"Convert", " RPM to rad/s"}},
    // 7: the count in hertz
    {{"Transforma ", " Hz a rad/s"}, {"Convert", " Hz to rad/s"}},
    // 8: radius in cm, ω₀, the multiple of π, ω
    {{"Un taladro de ", " centimetros de radio gira a ", " rad/s con una aceleración angular de ",
      "π rad/s² ¿Cuanto tiempo tardaria en alcanzar los ", " rad/s y cual seria su aceleracion centripeta?"},
     {"A drill with a radius of ", " centimeters rotates at ", " rad/s with an angular acceleration of ",
      "π rad/s². How long would it take to reach ", " rad/s and what would be its centripetal acceleration?"}},
};

// The accelerated part of the sheet; the circle's part is shared.
inline constexpr const char* kFormularioAcelerado =
    R"(IZQθ&=ω₀t + \frac{αt²}{2}\\DERθ&=\frac{ω + ω₀}{2}\cdot{t}\\IZQω²&=ω₀²+2αθ\\DERω&=ω₀+αt\\)";

// The solver set in angular symbols: no blanks around the relation mark or in the default
// speed lines; the time takes the root when ω₀ is 0.
inline const acelerado::CopiaAcelerada kCopia{
    .simbolo = {"θ", "ω", "ω₀", "α", "t", ""},
    .cuadradoV = "ω²",
    .cuadradoVi = "ω₀²",
    .relacion = "&=",
    .formula = {
        {acelerado::Rama::E_SinV, R"(θ&=ω₀t + \frac{αt²}{2}\\)"},
        {acelerado::Rama::E_SinT, R"(θ&=\frac{ω² - ω₀²}{2α}\\)"},
        {acelerado::Rama::E_SinA, R"(θ&=\frac{ω + ω₀}{2}\cdot{t}\\)"},
        {acelerado::Rama::V_SinA, R"(ω&=\frac{2θ}{t} - ω₀\\)"},
        {acelerado::Rama::V_SinT, R"(ω²&=ω₀²+2αθ\\)"},
        {acelerado::Rama::V_SinE, R"(ω&=ω₀+αt\\)"},
        {acelerado::Rama::Vi_SinA, R"(ω₀&=\frac{2θ}{t} -{ω}\\)"},
        {acelerado::Rama::Vi_SinV, R"(ω₀&=\frac{θ}{t} -{\frac{αt²}{2}}\\)"},
        {acelerado::Rama::Vi_SinT, R"(ω₀²&=ω² -{2αθ}\\)"},
        {acelerado::Rama::Vi_SinE, R"(ω₀&=ω -{αt}\\)"},
        {acelerado::Rama::A_SinT, R"(α&=\frac{ω² - ω₀²}{2θ}\\)"},
        {acelerado::Rama::A_SinV, R"(α&=\frac{2θ - 2ω₀t}{t²}\\)"},
        {acelerado::Rama::A_SinE, R"(α&=\frac{ω - ω₀}{t}\\)"},
        {acelerado::Rama::T_SinA, R"(t&=\frac{2θ}{ω+ω₀}\\)"},
        {acelerado::Rama::T_Raiz, R"(t&=\sqrt[2]{\frac{2θ}{α}}\\)"},
        {acelerado::Rama::T_SinE, R"(t&=\frac{ω -{ω₀}}{α}\\)"},
    },
    .juntas = true,
    .elegirT = acelerado::TiempoConRaiz,
};

// The rim: arc, tangential speed, tangential, centripetal and resultant acceleration.
inline const circular::CopiaCircular kCirculo{
    // Heads by field: E, V, Vi, A, T, R, then the circle's own.
    .cabezas = {.simbolo = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "L", "v", "a_t", "a_c", "a"}},
    .l2 = {Campo::L2, [](const Magnitudes& m) { return m[Campo::E] * m[Campo::R]; },
           {H(Campo::L2), VU(Campo::E), L(R"(\cdot)"), VU(Campo::R), L(R"(\\)")},
           {},
           R"(L&=θ\cdot R\\)"},
    .v2 = {Campo::V2, [](const Magnitudes& m) { return m[Campo::V] * m[Campo::R]; },
           {H(Campo::V2), VU(Campo::V), L(R"(\cdot)"), VU(Campo::R), L(R"(\\)")},
           {},
           R"(v&=ω\cdot R\\)"},
    .at = {Campo::At, [](const Magnitudes& m) { return m[Campo::A] * m[Campo::R]; },
           {H(Campo::At), VU(Campo::A), L(R"(\cdot)"), VU(Campo::R), L(R"(\\)")},
           {},
           R"(a_t&=αR\\)"},
    .ac = {Campo::Ac, [](const Magnitudes& m) { return m[Campo::V] * m[Campo::V] * m[Campo::R]; },
           {H(Campo::Ac), L("("), VU(Campo::V), L(R"()²\cdot)"), VU(Campo::R), L(R"(\\)")},
           {},
           R"(a_c&=ω²R\\)"},
    // The root of the untruncated sum of squares, truncated once.
    .aa = {Campo::Aa, [](const Magnitudes& m) { return std::sqrt(m[Campo::At] * m[Campo::At] + m[Campo::Ac] * m[Campo::Ac]); },
           {H(Campo::Aa), L(R"(\sqrt[2]{()"), VU(Campo::At), L(")²+("), VU(Campo::Ac), L(R"()²}\\)")},
           {},
           R"(a&=\sqrt[2]{(a_t)²+(a_c)²}\\)"},
    .conversiones = {
        {"rpm", circular::RpmARadS, R"(\frac{)", R"(vuelta}{1min}\cdot\frac{2πrad}{1vuelta}\cdot\frac{1min}{60s}&=)",
         "rad/s"},
        {"hz", circular::HzARadS, R"(\frac{)", R"(vuelta}{1s}\cdot\frac{2πrad}{1vuelta}&=)", "rad/s"},
    },
    .simbolos = {{"e", "θ"}, {"v", "ω"}, {"vi", "ω₀"}, {"a", "α"}, {"t", "t"}, {"l2", "L"}, {"v2", "v"},
                 {"at", "a_t"}, {"ac", "a_c"}, {"aa", "a"}, {"cambio", ""}, {"r", "R"}, {"vi2", "v₀"}},
};

// The explanation panel, in Spanish and in English.
inline const Explicaciones kExplicacion{
    {"Movimiento circular uniformemente acelerado",
     {"La velocidad angular cambia a ritmo constante: la aceleración angular α es constante, en rad/s².",
      "Las fórmulas son las del movimiento rectilíneo acelerado con magnitudes angulares: ω = ω₀ + αt, "
      "θ = ω₀t + αt²/2, ω² = ω₀² + 2αθ. En un punto a distancia r del eje, la aceleración tangencial es "
      "aₜ = α·r."}},
    {"Uniformly accelerated circular motion",
     {"The angular velocity changes at a constant rate: the angular acceleration α is constant, in rad/s².",
      "The formulas are those of accelerated linear motion in angular quantities: ω = ω₀ + αt, "
      "θ = ω₀t + αt²/2, ω² = ω₀² + 2αθ. At a point a distance r from the axis the tangential acceleration is "
      "aₜ = α·r."}},
};

}  // namespace velmora::mcua
