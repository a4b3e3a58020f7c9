/*
 * Holds the wording and the formulas of uniform circular motion as data, leaving the class to draw
 * numbers and choose a list. A Paso keeps the arithmetic in valor beside the lines that display
 * it, so the two have to be changed together. A list is tested from the top, with 0 meaning that a
 * quantity is not known yet; the last entry has no test and serves as the fallback, so it must
 * stay last. M numbers the quantities for the lambdas, for kCabezas and for the class's bindings,
 * and all three must keep one order.
 */
#pragma once
// The texts of the uniform circular motion exercise, in the order the class uses them.

#include <cmath>
#include <vector>

#include "exercises/common/compose.h"
#include "exercises/common/paso.h"
#include "shell/frame/exercise_registry.h"

namespace velmora::mcu {

// Both titles go to the exercise's registration, apart from the headings of the explanation panel,
// which are written separately below.
inline constexpr const char* kTituloEs = "Movimiento Circular Uniforme";
inline constexpr const char* kTituloEn = "Uniform circular motion";

// Statements 1 to 7; the values between the fragments are given by the class.
inline const Frases kEnunciados[7] = {
    // 1: v with its unit, turns, diameter
    {{"Flash se desplaza con una trayectoria circular a una velocidad de ", ".¿Cuánto tardará en dar ",
      " vueltas alrededor de una circunferencia de ",
      " metros de diámetro y cual seria su velocidad angular y su longitud de arco?"},
     {"Flash moves in a circular path at a speed of ", ".How long will it take to make ",
      " revolutions around a circle of ", " meters in diameter and what would be its angular velocity and arc length?"}},
    // 2: turns, diameter, minutes
    {{"Un móvil da ", " vueltas sobre una circunferencia de ", " metros de diámetro a velocidad constante y tarda ",
      " minutos en hacerlo. Calcula Velocidad Angular, Periodo y Frecuencia."},
     {"Sonic rotates ", " around a circle of ", " meters in diameter at a constant speed and takes ",
      " minutes to do so. Calculate Angular Velocity, Period and Frequency."}},
    // 3: turns
    {{"Transformar ", " vueltas a radianes"}, {"Transform ", "revolutions to radians"}},
    // 4: RPM
    {{"Transformar ", " RPM a rad/s"}, {"Transform ", "RPM to rad/s"}},
    // 5: v, diameter, t
    {{"Un Charizard salvaje se desplaza a velocidad constante de ", " m/s sobre una circunferencia de ",
      " metros de diámetro.¿Qué distancia y que ángulo habrá recorrido a los ",
      " segundos de comenzado el movimiento? Calcula la aceleracion centripeta. "},
     {"A wild Charizard moves at a constant speed of ", " m/s on a circle of ",
      " meters in diameter.What distance and what angle will it have traveled at ",
      " seconds after the movement began? Calculate the centripetal acceleration. "}},
    // 6: f, v
    {{"Una polea gira con una frecuencia de ", " a una velocidad de ",
      "m/s. ¿Cuál es el radio de la polea y su aceleracion centripeta?"},
     {"A pulley rotates with a frequency of ", " at a speed of ",
      "m/s. What is the radius of the pulley and its centripetal acceleration?"}},
    // 7: r, ac
    {{"Un mini planeta gira con un radio de ", " metros y una aceleracion centripeta de ",
      "m/s². ¿Cual es la frecuencia del planeta?"},
     {"A mini planet rotates with a radius of ", " meters and a centripetal acceleration of ",
      "m/s². What is the frequency of the planet?"}},
};

// The lines to convert in the data block, in place of the first sought line.
inline constexpr const char* kLineaRpm = "RPM = ";
// LineaCambio appends the number and the row break, so 12 turns read "Vueltas = 12" in the data
// block.
inline constexpr const char* kLineaVueltas = "Vueltas = ";

// The quantities the solvers read and write, numbered as the class binds its fields.
enum class M : int { R, E, L, W, V, T, TT, F, AC };

// The heads of the lines: the time is t and the period T.
inline const Cabezas kCabezas{.simbolo = {"R", "θ", "L", "ω", "v", "t", "T", "f", "a_c"}, .relacion = "&="};

// The single-precision 2π of the solvers.
inline constexpr float kDosPi = 6.2831855f;

using Q = const Magnitudes&;

// Each solver's formulas, in the order it tests them: the first whose data are there.
inline const std::vector<Paso> kL = {
    {.objetivo = M::L,
     .valor = [](Q q) { return q[M::V] * q[M::T]; },
     .sustitucion = {H(M::L), VU(M::V), L(R"(\cdot)"), VU(M::T), L(R"(\\)")},
     .formula = R"(L&=vt\\)",
     .cuando = [](Q q) { return q[M::R] == 0 || q[M::E] == 0; }},
    {.objetivo = M::L,
     .valor = [](Q q) { return q[M::E] * q[M::R]; },
     .sustitucion = {H(M::L), VU(M::E), L(R"(\cpoint)"), VU(M::R), L(R"(\\)")},
     .formula = R"(L&=θR\\)"},
};

// The test here looks for missing data: ωt is used while either the arc or the radius is 0, and
// L/R once both are known. The division is therefore reached only with a nonzero radius. In
// variant 5, v = 2, t = 10 and R = 25 first give L = 20, and the second entry then yields θ =
// 20/25 = 0.8 rad. Solving the angle before the arc would select ωt with ω still 0 and give 0.
inline const std::vector<Paso> kE = {
    {.objetivo = M::E,
     .valor = [](Q q) { return q[M::W] * q[M::T]; },
     .sustitucion = {H(M::E), VU(M::W), L(R"(\cpoint)"), VU(M::T), L(R"(\\)")},
     .formula = R"(θ&=ωt\\)",
     .cuando = [](Q q) { return q[M::L] == 0 || q[M::R] == 0; }},
    {.objetivo = M::E,
     .valor = [](Q q) { return q[M::L] / q[M::R]; },
     .sustitucion = {H(M::E), L(R"(\frac{)"), VU(M::L), L("}{"), VU(M::R), L(R"(}\\)")},
     .formula = R"(θ&=\frac{L}{R}\\)"},
};

// Period and frequency are preferred when known, then v/R, and θ/t is what remains. Variant 1 has
// neither T nor f, so v = 10 and R = 5 pass the third test and give 2 rad/s. Variant 2 knows R but
// not v, so it falls through to the angle over the time: 6 turns are about 37.7 rad, and in 120 s
// that makes about 0.31 rad/s. The fallback has no guard of its own, so a problem that reaches it
// must supply a nonzero t.
inline const std::vector<Paso> kW = {
    {.objetivo = M::W,
     .valor = [](Q q) { return kDosPi / q[M::TT]; },
     .sustitucion = {H(M::W), L(R"(\frac{2π}{)"), VU(M::TT), L(R"(}\\)")},
     .formula = R"(ω&=\frac{2π}{T}\\)",
     .cuando = [](Q q) { return q[M::TT] != 0; }},
    {.objetivo = M::W,
     .valor = [](Q q) { return q[M::F] * kDosPi; },
     .sustitucion = {H(M::W), L(R"(2π\cdot)"), VU(M::F), L(R"(\\)")},
     .formula = R"(ω&=2πf\\)",
     .cuando = [](Q q) { return q[M::F] != 0; }},
    {.objetivo = M::W,
     .valor = [](Q q) { return q[M::V] / q[M::R]; },
     .sustitucion = {H(M::W), L(R"(\frac{)"), VU(M::V), L("}{"), VU(M::R), L(R"(}\\)")},
     .formula = R"(ω&=\frac{v}{R}\\)",
     .cuando = [](Q q) { return q[M::V] != 0 && q[M::R] != 0; }},
    {.objetivo = M::W,
     .valor = [](Q q) { return q[M::E] / q[M::T]; },
     .sustitucion = {H(M::W), L(R"(\frac{)"), VU(M::E), L("}{"), VU(M::T), L(R"(}\\)")},
     .formula = R"(ω&=\frac{θ}{t}\\)"},
};

// Three tests need the radius as well as a second quantity, because a radius alone gives no speed;
// L/t is left for problems without those pairs. In variant 7 the first entry applies: a_c = 1 and
// R = 6400 give √6400 = 80 m/s. Both factors must be positive for the root to be real and for the
// test to pick it, and the variant draws them that way. Once v is stored, the period can be found
// from 2πR/v.
inline const std::vector<Paso> kV = {
    // Centripetal acceleration and radius are shown without their units.
    {.objetivo = M::V,
     .valor = [](Q q) { return std::sqrt(q[M::AC] * q[M::R]); },
     .sustitucion = {H(M::V), L(R"(\sqrt[2]{)"), Val(M::AC), L(R"(\cdot)"), Val(M::R), L(R"(}\\)")},
     .formula = R"(v&=\sqrt[2]{a_c\cdot{R}}\\)",
     .cuando = [](Q q) { return q[M::AC] != 0 && q[M::R] != 0; }},
    {.objetivo = M::V,
     .valor = [](Q q) { return q[M::W] * q[M::R]; },
     .sustitucion = {H(M::V), VU(M::W), L(R"(\cdot)"), VU(M::R), L(R"(\\)")},
     .formula = R"(v&=ωR\\)",
     .cuando = [](Q q) { return q[M::W] != 0 && q[M::R] != 0; }},
    {.objetivo = M::V,
     .valor = [](Q q) { return q[M::R] * kDosPi / q[M::TT]; },
     .sustitucion = {H(M::V), L(R"(\frac{2π\cdot)"), VU(M::R), L("}{"), VU(M::TT), L(R"(}\\)")},
     .formula = R"(v&=\frac{2πR}{T}\\)",
     .cuando = [](Q q) { return q[M::TT] != 0 && q[M::R] != 0; }},
    {.objetivo = M::V,
     .valor = [](Q q) { return q[M::L] / q[M::T]; },
     .sustitucion = {H(M::V), L(R"(\frac{)"), VU(M::L), L("}{"), VU(M::T), L(R"(}\\)")},
     .formula = R"(v&=\frac{L}{t}\\)"},
};

// The time, with its own symbol t (T is the period).
inline const std::vector<Paso> kT = {
    {.objetivo = M::T,
     .valor = [](Q q) { return q[M::E] / q[M::W]; },
     .sustitucion = {H(M::T), L(R"(\frac{)"), VU(M::E), L("}{"), VU(M::W), L(R"(}\\)")},
     .formula = R"(t&=\frac{θ}{ω}\\)",
     .cuando = [](Q q) { return q[M::W] != 0 && q[M::E] != 0; }},
    {.objetivo = M::T,
     .valor = [](Q q) { return q[M::L] / q[M::V]; },
     .sustitucion = {H(M::T), L(R"(\frac{)"), VU(M::L), L("}{"), VU(M::V), L(R"(}\\)")},
     .formula = R"(t&=\frac{L}{v}\\)"},
};

// L/θ is tried first, then vT/2π, and v/ω is the fallback. Variant 6 supplies v and f but no arc,
// angle or ω, so it depends on the period having been solved beforehand. With f = 2 and v = 10, T
// is 0.5 and R is 10·0.5/2π, about 0.8 m. If the radius were sought first, T would still be 0, the
// list would fall through to v/ω, and dividing by an ω of 0 would give infinity.
inline const std::vector<Paso> kR = {
    {.objetivo = M::R,
     .valor = [](Q q) { return q[M::L] / q[M::E]; },
     .sustitucion = {H(M::R), L(R"(\frac{)"), VU(M::L), L("}{"), VU(M::E), L(R"(}\\)")},
     .formula = R"(R&=\frac{L}{θ}\\)",
     .cuando = [](Q q) { return q[M::E] != 0 && q[M::L] != 0; }},
    {.objetivo = M::R,
     .valor = [](Q q) { return q[M::V] * q[M::TT] / kDosPi; },
     .sustitucion = {H(M::R), L(R"(\frac{)"), VU(M::V), L(R"(\cdot)"), VU(M::TT), L(R"(}{2π}\\)")},
     .formula = R"(R&=\frac{vT}{2π}\\)",
     .cuando = [](Q q) { return q[M::V] != 0 && q[M::TT] != 0; }},
    {.objetivo = M::R,
     .valor = [](Q q) { return q[M::V] / q[M::W]; },
     .sustitucion = {H(M::R), L(R"(\frac{)"), VU(M::V), L("}{"), VU(M::W), L(R"(}\\)")},
     .formula = R"(R&=\frac{v}{ω}\\)"},
};

// The period.
inline const std::vector<Paso> kTT = {
    {.objetivo = M::TT,
     .valor = [](Q q) { return 1.0f / q[M::F]; },
     .sustitucion = {H(M::TT), L(R"(\frac{1}{)"), VU(M::F), L(R"(}\\)")},
     .formula = R"(T&=\frac{1}{f}\\)",
     .cuando = [](Q q) { return q[M::F] != 0; }},
    {.objetivo = M::TT,
     .valor = [](Q q) { return q[M::R] * kDosPi / q[M::V]; },
     .sustitucion = {H(M::TT), L(R"(\frac{2π\cdot)"), VU(M::R), L("}{"), VU(M::V), L(R"(}\\)")},
     .formula = R"(T&=\frac{2πR}{v}\\)",
     .cuando = [](Q q) { return q[M::R] != 0 && q[M::V] != 0; }},
    {.objetivo = M::TT,
     .valor = [](Q q) { return kDosPi / q[M::W]; },
     .sustitucion = {H(M::TT), L(R"(\frac{2π}{)"), VU(M::W), L(R"(}\\)")},
     .formula = R"(T&=\frac{2π}{ω}\\)"},
};

// The frequency from the period is kept whole: it is a small number that two decimals
// would wipe out.
inline const std::vector<Paso> kF = {
    {.objetivo = M::F,
     .valor = [](Q q) { return 1.0f / q[M::TT]; },
     .sustitucion = {H(M::F), L(R"(\frac{1}{)"), VU(M::TT), L(R"(}\\)")},
     .formula = R"(f&=\frac{1}{T}\\)",
     .exacto = true,
     .cuando = [](Q q) { return q[M::TT] != 0; }},
    {.objetivo = M::F,
     .valor = [](Q q) { return q[M::W] / kDosPi; },
     .sustitucion = {H(M::F), L(R"(\frac{)"), VU(M::W), L(R"(}{2π}\\)")},
     .formula = R"(f&=\frac{ω}{2π})"},
};

// ω alone decides: while it is 0 the speed is used, and once it is known ω²R is taken even if v is
// known too. Variants 5 and 6 leave ω unset, so both use v²/R; with v = 3 and R = 30 that is 9/30
// = 0.3 m/s². The first entry tests nothing about the radius, so R must already be given or
// solved. That is why variant 6 lists r before ac. The angle must be in radians wherever ω comes
// from it, or ω²R would be wrong.
inline const std::vector<Paso> kAC = {
    {.objetivo = M::AC,
     .valor = [](Q q) { return q[M::V] * q[M::V] / q[M::R]; },
     .sustitucion = {H(M::AC), L(R"(\frac{()"), VU(M::V), L(")²}{"), VU(M::R), L(R"(}\\)")},
     .formula = R"(a_c&=\frac{v²}{R}\\)",
     .cuando = [](Q q) { return q[M::W] == 0; }},
    {.objetivo = M::AC,
     .valor = [](Q q) { return q[M::W] * q[M::W] * q[M::R]; },
     .sustitucion = {H(M::AC), L("("), VU(M::W), L(R"()²\cdot)"), VU(M::R), L(R"(\\)")},
     .formula = R"(a_c&=ω²R\\)"},
};

// The conversion chains (count, then result) and their result lines (result).
inline const std::vector<const char*> kCadenaRpm = {
    R"(\frac{)", R"(vuelta}{1min}\cdot\frac{2πrad}{1vuelta}\cdot\frac{1min}{60s}&=)", "rad/s"};
// Takes just the converted value, while the chain above takes the count and then the result. The
// number of fragments is one more than the number of values passed to Componer.
inline const std::vector<const char*> kResultadoRpm = {"", R"(rad/s\\)"};
// A turn count needs only the factor 2π, with no change from minutes to seconds: 10 turns become
// about 62.8 rad.
inline const std::vector<const char*> kCadenaVueltas = {"", R"(vuelta\cdot\frac{2πrad}{1vuelta}&=)", "rad"};
inline const std::vector<const char*> kResultadoVueltas = {"", R"(rad\\)"};

// Each formula opens with a three-letter tag that places it: IZQ and DER form the two halves of a
// row, and COM takes the full width. An IZQ entry is followed here by its DER partner, so formulas
// for a row should be added in pairs. The sheet is written out separately from the formula lines
// of the solvers, so a change to one does not reach the other.
inline constexpr const char* kFormulario =
    R"(IZQL&=vt\\DERθ&=ωt\\IZQL&=θR\\DERv&=ωR\\IZQac&=\frac{v²}{R}\\DERac&=ω²R\\IZQf&=\frac{ω}{2π}\\DERT&=\frac{2π}{ω}\\COMv&=\frac{2πR}{T}\\IZQf&=\frac{1}{T}\\DERT&=\frac{1}{f}\\)";

// Rows are divided by a double backslash, which the raw literal passes on unchanged. The rows
// match the Spanish legend below one for one, so an added quantity belongs in both, at the same
// place.
inline constexpr const char* kUnidadesEn =
    R"(Magnitudes and Units:\\v₀ = Initial tangential or linear velocity (m/s)\\v = Final tangential or linear speed (m/s)\\L = Arc Length (m)\\ω₀ = Initial Angular Velocity (rad/s)\\ω = Final Angular Velocity (rad/s)\\θ = Angular Displacement (rad)\\R = Radius (m)\\t = Time (s)\\f = Frequency (Hz)\\T = Period (s)\\a_c = Centripetal Acceleration)";
inline constexpr const char* kUnidadesEs =
    R"(Magnitudes y Unidades:\\v₀ = Velocidad tangencial o lineal inicial (m/s)\\v = Velocidad tangencial o lineal final (m/s)\\L = Longitud de Arco (m)\\ω₀ = Velocidad Angular inicial (rad/s)\\ω = Velocidad Angular final (rad/s)\\θ = Desplazamiento Angular (rad)\\R = Radio (m)\\t = Tiempo (s)\\f = Frecuencia (Hz)\\T = Periodo (s)\\a_c = Aceleracion Centripeta)";

// The explanation panel, in Spanish and in English.
inline const Explicaciones kExplicacion{
    {"Movimiento circular uniforme",
     {"Un cuerpo recorre una circunferencia con velocidad angular ω constante. El ángulo girado es θ = ω·t, "
      "medido en radianes: una vuelta son 2π rad.",
      "El periodo T es el tiempo de una vuelta y la frecuencia f = 1/T el número de vueltas por segundo; "
      "ω = 2π/T = 2πf. La velocidad lineal en el borde es v = ω·r."}},
    {"Uniform circular motion",
     {"A body goes round a circle at constant angular velocity ω. The angle turned is θ = ω·t, in radians: one "
      "turn is 2π rad.",
      "The period T is the time of one turn and the frequency f = 1/T the number of turns per second; "
      "ω = 2π/T = 2πf. The linear speed at the rim is v = ω·r."}},
};

}  // namespace velmora::mcu
