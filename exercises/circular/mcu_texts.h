#pragma once
// The texts of the uniform circular motion exercise, in the order the class uses them.

#include <vector>

#include "exercises/common/compose.h"
#include "shell/frame/exercise_registry.h"

namespace velmora::mcu {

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
inline constexpr const char* kLineaVueltas = "Vueltas = ";

// One formula of a solver: its line and the fragments of its substituted line (the present
// values, each with its unit where it has one, go between them).
struct Rama {
  const char* formula;
  std::vector<const char*> sustituida;
};

// Each solver's result label and its formulas, in the order the solver tests them.
inline constexpr const char* kEtiquetaL = "L&=";
inline const Rama kL[2] = {
    {R"(L&=vt\\)", {"L&=", R"(\cdot)", R"(\\)"}},
    {R"(L&=θR\\)", {"L&=", R"(\cpoint)", R"(\\)"}},
};

inline constexpr const char* kEtiquetaE = "θ&=";
inline const Rama kE[2] = {
    {R"(θ&=ωt\\)", {"θ&=", R"(\cpoint)", R"(\\)"}},
    {R"(θ&=\frac{L}{R}\\)", {R"(θ&=\frac{)", "}{", R"(}\\)"}},
};

inline constexpr const char* kEtiquetaW = "ω&=";
inline const Rama kW[4] = {
    {R"(ω&=\frac{2π}{T}\\)", {R"(ω&=\frac{2π}{)", R"(}\\)"}},
    {R"(ω&=2πf\\)", {R"(ω&=2π\cdot)", R"(\\)"}},
    {R"(ω&=\frac{v}{R}\\)", {R"(ω&=\frac{)", "}{", R"(}\\)"}},
    {R"(ω&=\frac{θ}{t}\\)", {R"(ω&=\frac{)", "}{", R"(}\\)"}},
};

inline constexpr const char* kEtiquetaV = "v&=";
inline const Rama kV[4] = {
    {R"(v&=\sqrt[2]{a_c\cdot{R}}\\)", {R"(v&=\sqrt[2]{)", R"(\cdot)", R"(}\\)"}},
    {R"(v&=ωR\\)", {"v&=", R"(\cdot)", R"(\\)"}},
    {R"(v&=\frac{2πR}{T}\\)", {R"(v&=\frac{2π\cdot)", "}{", R"(}\\)"}},
    {R"(v&=\frac{L}{t}\\)", {R"(v&=\frac{)", "}{", R"(}\\)"}},
};

// The time, with its own symbol t (T is the period).
inline constexpr const char* kEtiquetaT = "t&=";
inline const Rama kT[2] = {
    {R"(t&=\frac{θ}{ω}\\)", {R"(t&=\frac{)", "}{", R"(}\\)"}},
    {R"(t&=\frac{L}{v}\\)", {R"(t&=\frac{)", "}{", R"(}\\)"}},
};

inline constexpr const char* kEtiquetaR = "R&=";
inline const Rama kR[3] = {
    {R"(R&=\frac{L}{θ}\\)", {R"(R&=\frac{)", "}{", R"(}\\)"}},
    {R"(R&=\frac{vT}{2π}\\)", {R"(R&=\frac{)", R"(\cdot)", R"(}{2π}\\)"}},
    {R"(R&=\frac{v}{ω}\\)", {R"(R&=\frac{)", "}{", R"(}\\)"}},
};

// The period.
inline constexpr const char* kEtiquetaTT = "T&=";
inline const Rama kTT[3] = {
    {R"(T&=\frac{1}{f}\\)", {R"(T&=\frac{1}{)", R"(}\\)"}},
    {R"(T&=\frac{2πR}{v}\\)", {R"(T&=\frac{2π\cdot)", "}{", R"(}\\)"}},
    {R"(T&=\frac{2π}{ω}\\)", {R"(T&=\frac{2π}{)", R"(}\\)"}},
};

inline constexpr const char* kEtiquetaF = "f&=";
inline const Rama kF[2] = {
    {R"(f&=\frac{1}{T}\\)", {R"(f&=\frac{1}{)", R"(}\\)"}},
    {R"(f&=\frac{ω}{2π})", {R"(f&=\frac{)", R"(}{2π}\\)"}},
};

inline constexpr const char* kEtiquetaAC = "a_c&=";
inline const Rama kAC[2] = {
    {R"(a_c&=\frac{v²}{R}\\)", {R"(a_c&=\frac{()", ")²}{", R"(}\\)"}},
    {R"(a_c&=ω²R\\)", {"a_c&=(", R"()²\cdot)", R"(\\)"}},
};

// The conversion chains (count, then result) and their result lines (result).
inline const std::vector<const char*> kCadenaRpm = {
    R"(\frac{)", R"(vuelta}{1min}\cdot\frac{2πrad}{1vuelta}\cdot\frac{1min}{60s}&=)", "rad/s"};
inline const std::vector<const char*> kResultadoRpm = {"", R"(rad/s\\)"};
inline const std::vector<const char*> kCadenaVueltas = {"", R"(vuelta\cdot\frac{2πrad}{1vuelta}&=)", "rad"};
inline const std::vector<const char*> kResultadoVueltas = {"", R"(rad\\)"};

inline constexpr const char* kFormulario =
    R"(IZQL&=vt\\DERθ&=ωt\\IZQL&=θR\\DERv&=ωR\\IZQac&=\frac{v²}{R}\\DERac&=ω²R\\IZQf&=\frac{ω}{2π}\\DERT&=\frac{2π}{ω}\\COMv&=\frac{2πR}{T}\\IZQf&=\frac{1}{T}\\DERT&=\frac{1}{f}\\)";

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
