#pragma once
// The texts of the work and power exercise, in the order the class uses them: titles,
// statements, sheet, legends, the solvers' rows and the explanation panel.

#include <cmath>
#include <vector>

#include "exercises/common/compose.h"
#include "exercises/common/paso.h"
#include "shell/frame/convertidor.h"
#include "shell/frame/exercise_registry.h"

namespace velmora::trabajo_y_potencia {

inline constexpr const char* kTituloEs = "Trabajo y Potencia";
inline constexpr const char* kTituloEn = "Work and Power";

// Statements 1 to 7; the values between the fragments are given by the class.
inline const Frases kEnunciados[7] = {
    // 1: f, d
    {{"Se empuja un cajón con una fuerza de ", " N a lo largo de una distancia horizontal de ",
      " metros. ¿Cuánto trabajo se realiza sobre el cajón?"},
     {"A box is pushed with a force of ", " N over a horizontal distance of ",
      " meters. How much work is done on the box?"}},
    // 2: W, d
    {{"Se realiza un trabajo de ", " J al levantar verticalmente una silla a una altura de ",
      " metros con una fuerza constante. ¿Cual es el peso de la silla?"},
     {"A work of ", " J is done by lifting a chair vertically to a height of ",
      " meters with a constant force. What is the weight of the chair?"}},
    // 3: f, th, d
    {{"Se jala una caja con una fuerza constante de ", " N de angulo de ",
      "° respecto al desplazamiento a lo largo de una distancia de ",
      " metros. ¿Cuánto trabajo se realiza en el proceso?"},
     {"A box is pulled with a constant force of ", " N at an angle of ",
      "° with respect to the displacement over a distance of ", " meters. How much work is done in the process?"}},
    // 4: m, a, d
    {{"Cuanto trabajo se necesita realizar para empujar horizontalmente una peluche gigante de ",
      " Kg mientras se mantiene una aceleracion constante de ", " m/s² por ", " metros?"},
     {"How much work is needed to push a giant plushie of ",
      " Kg horizontally while maintaining a constant acceleration of ", " m/s² per ", " meters?"}},
    // 5: f, th, d
    {{"Si empujas una lavadora con una fuerza de ", " N y con un angulo de ", " grados respecto a un movimiento de ",
      " metros. ¿Cuanto Trabajo se realizaria en la lavadora?"},
     {"If you push a washing machine with a force of ", " N and with an angle of ",
      " degrees with respect to a movement of ", " meters. How much work would be done in the machine?"}},
    // 6: f, th, d
    {{"Si empujas una caja con una fuerza de ", " N y con un angulo de ", " grados respecto a un movimiento de ",
      " metros. ¿Cuanto Trabajo se realizaria en la caja?"},
     {"If you push a box with a force of ", " N and with an angle of ", " degrees with respect to a movement of ",
      " meters. How much work would be done in the box?"}},
    // 7: bags, d, t, the mass of one bag
    {{"Calcular la potencia de una grúa que es capaz de levantar ", " bultos de cemento hasta una altura de ",
      " metros en un tiempo de ", " segundos, si cada bulto tiene una masa de ", " Kg."},
     {"Calculate the power of a crane that is capable of lifting ", " lumps of cement to a height of ",
      " meters in a time of ", " seconds, if each lump has a mass of ", " Kg."}},
};

inline constexpr const char* kFormulario = R"(COMP&=\frac{W}{t}\\COMW&=Fdcosθ\\)";

inline constexpr const char* kUnidadesEn =
    R"(Magnitudes and Units:\\F = Force (N=Kg m/s²)\\m = Mass (Kg)\\t = Time (s)\\a = Acceleration (m/s²)\\d = Displacement (m)\\W = Work (J)\\p = Power (W)\\θ = Angle Theta, angle between the force vector and the displacement vector\\\\Note: In cases where something is lifted, the weight of the object is the force necessary to lift it. That is, P = F)";
inline constexpr const char* kUnidadesEs =
    R"(Magnitudes y Unidades:\\F = Fuerza (N=Kg m/s²)\\m = Masa (Kg)\\t = Tiempo (s)\\a = Aceleracion (m/s²)\\d = Desplazamiento (m)\\W = Trabajo (J)\\p = Potencia (W)\\θ = Angulo Theta, angulo entre el vector fuerza y el vector de desplazamiento\\\\Nota: En los casos donde se levanta algo, el peso del objeto es la fuerza necesaria para levantarlo. Osea P = F)";

// The quantities the solvers read and write, numbered as the class binds its fields.
enum class M : int { F, W, D, T, P, Th, V, Masa, A };

// The power's lines are headed "P", its data line and symbol "p".
inline const Cabezas kCabezas{.simbolo = {"F", "W", "d", "t", "P", "θ", "v", "m", "a"}, .relacion = "&="};

using Q = const Magnitudes&;

// The cosine of the angle between force and displacement, shown as it comes out.
inline float CosTheta(Q q) { return Convertidor::Cos(q[M::Th]); }

// The solvers' result lines go to the derivation only: each solver sends its own to the
// screen at once.
inline constexpr Cierre kCierre{.enResultado = false};

// Each solver's forms in the order it tests them.
inline const std::vector<Paso> kW = {
    {.objetivo = M::W,
     .valor = [](Q q) { return q[M::F] * q[M::D] * CosTheta(q); },
     .sustitucion = {H(M::W), VU(M::F), L(R"(\cdot)"), VU(M::D), L(R"(\cdot{cos)"), VU(M::Th), L(R"(}\\)")},
     .formula = R"(W&=Fdcosθ\\)",
     .cuando = [](Q q) { return q[M::P] == 0.0f || q[M::T] == 0.0f; }},
    {.objetivo = M::W,
     .valor = [](Q q) { return q[M::P] * q[M::T]; },
     .sustitucion = {H(M::W), VU(M::P), L(R"(\cdot)"), VU(M::T), L(R"(\\)")},
     .formula = R"(W&=pt\\)"},
};

inline const std::vector<Paso> kP = {
    {.objetivo = M::P,
     .valor = [](Q q) { return q[M::W] / q[M::T]; },
     .sustitucion = {H(M::P), L(R"(\frac{)"), VU(M::W), L("}{"), VU(M::T), L(R"(}\\)")},
     .formula = R"(P&=\frac{W}{t}\\)"},
};

// Without a work done over a distance, the force that gives the mass its acceleration; its
// substituted line already shows the new force.
inline const std::vector<Paso> kF = {
    {.objetivo = M::F,
     .valor = [](Q q) { return q[M::Masa] * q[M::A]; },
     .sustitucion = {H(M::F), VU(M::Masa), L(R"(\cdot)"), VU(M::A), L("="), VU(M::F), L(R"(\\)")},
     .formula = R"(F&=ma\\)",
     .cuando = [](Q q) { return q[M::W] == 0.0f || q[M::D] == 0.0f; }},
    {.objetivo = M::F,
     .valor = [](Q q) { return q[M::W] / (q[M::D] * CosTheta(q)); },
     .sustitucion = {H(M::F), L(R"(\frac{)"), VU(M::W), L("}{"), VU(M::D), L(R"(\cdot)"), Num(CosTheta),
                     L(R"(}\\)")},
     .formula = R"(F&=\frac{W}{dcosθ}\\)"},
};

inline const std::vector<Paso> kT = {
    {.objetivo = M::T,
     .valor = [](Q q) { return q[M::W] / q[M::P]; },
     .sustitucion = {H(M::T), L(R"(\frac{)"), VU(M::W), L("}{"), VU(M::P), L(R"(}\\)")},
     .formula = R"(t&=\frac{W}{p}\\)"},
};

inline const std::vector<Paso> kD = {
    {.objetivo = M::D,
     .valor = [](Q q) { return q[M::W] / (q[M::F] * CosTheta(q)); },
     .sustitucion = {H(M::D), L(R"(\frac{)"), VU(M::W), L("}{"), VU(M::F), L(R"(\cdot)"), Num(CosTheta),
                     L(R"(}\\)")},
     .formula = R"(d&=\frac{W}{Fcosθ}\\)"},
};

// The arc cosine in single precision, turned into degrees as the converter's arctangent
// is.
inline const std::vector<Paso> kTH = {
    {.objetivo = M::Th,
     .valor = [](Q q) {
       const float razon = q[M::W] / (q[M::F] * q[M::D]);
       return static_cast<float>(std::acos(static_cast<double>(razon))) / 0.017453292f;
     },
     .sustitucion = {H(M::Th), L(R"(cos^−1\cdot{\frac{)"), VU(M::W), L("}{"), VU(M::F), L(R"(\cdot)"), VU(M::D),
                     L(R"(}}\\)")},
     .formula = R"(θ&=cos^−1\cdot{\frac{W}{Fd}}\\)"},
};

inline const std::vector<Paso> kV = {
    {.objetivo = M::V,
     .valor = [](Q q) { return q[M::D] / q[M::T]; },
     .sustitucion = {H(M::V), L(R"(\frac{)"), VU(M::D), L("}{"), VU(M::T), L(R"(}\\)")},
     .formula = R"(v&=\frac{d}{t}\\)"},
};

// The explanation panel, in Spanish and in English.
inline const Explicaciones kExplicacion{
    {"Trabajo y potencia",
     {"Una fuerza F realiza trabajo cuando desplaza un cuerpo una distancia d: W = F·d·cos θ, donde θ es el ángulo "
      "entre la fuerza y el desplazamiento. Solo cuenta la parte de la fuerza en la dirección del movimiento; si "
      "empuja en esa misma dirección, cos 0° = 1 y W = F·d. El trabajo se mide en julios (J = N·m).",
      "Para levantar algo a velocidad constante hay que vencer su peso, P = m·g con g = 9.8 m/s²: esa es la fuerza "
      "que hace el trabajo.",
      "La potencia es el trabajo hecho en cada segundo: P = W/t, en vatios (W = J/s)."}},
    {"Work and power",
     {"A force F does work when it moves a body through a distance d: W = F·d·cos θ, where θ is the angle between "
      "the force and the displacement. Only the part of the force along the motion counts; pushing straight along "
      "it, cos 0° = 1 and W = F·d. Work is measured in joules (J = N·m).",
      "To lift something at constant speed you must overcome its weight, P = m·g with g = 9.8 m/s²: that is the "
      "force doing the work.",
      "Power is the work done per second: P = W/t, in watts (W = J/s)."}},
};

}  // namespace velmora::trabajo_y_potencia
