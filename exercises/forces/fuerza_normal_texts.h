#pragma once
// The texts of the normal-force exercise, in the order the class uses them, and its
// solvers' lines; the components and the cases of N it shares with friction are in
// forces_common.h.

#include <cmath>
#include <vector>

#include "exercises/common/compose.h"
#include "exercises/common/paso.h"
#include "exercises/forces/forces_common.h"
#include "shell/frame/exercise_registry.h"

namespace velmora::normal {

inline constexpr const char* kTituloEs = "Fuerza Normal";
inline constexpr const char* kTituloEn = "Normal Force";

// Statements 1 to 6; the values between the fragments are given by the class.
inline const Frases kEnunciados[6] = {
    // 1: P, α
    {{"Calcular la fuerza normal de una caja que pesa ", " Newton mientras esta encima de una rampa de ",
      "° respecto al suelo."},
     {"Calculate the normal force of a box weighing ", " Newton while it is on a ramp of ",
      "° with respect to the ground."}},
    // 2: m, g
    {{"Calcular la fuerza normal de una persona de ", "Kg en un lugar donde la gravedad es ", "m/s²"},
     {"Calculate the normal force of a person of ", "Kg in a place where gravity is ", "m/s²"}},
    // 3: P, α
    {{"Calcular la fuerza normal de un ancla con un peso de ", " Newton que esta encima de una rampa de ",
      "° respecto a la gravedad."},
     {"Calculate the normal force of an anchor with a weight of ", " Newton that is on a ramp of ",
      "° with respect to gravity."}},
    // 4: m, g, α
    {{"Calcular la fuerza normal de una mancuerna de ", "Kg si la gravedad es de ", "m/s² y esta en una cuesta de ",
      "° respecto a la horizontal."},
     {"Calculate the normal force of a dumbbell of ", "Kg if gravity is ", "m/s² and it is on a slope of ",
      "° with respect to the horizontal."}},
    // 5: m, F_y
    {{"Calcular la fuerza normal de una silla de ", "Kg que esta siendo aplastada con una fuerza vertical de ",
      "N. Gravedad 9.8m/s²."},
     {"Calculate the normal force of a chair of ", "Kg that is being crushed with a vertical force of ",
      "N. Gravity 9.8m/s²."}},
    // 6: m, F_y
    {{"Calcular la fuerza normal de un auto Tesla de ", "Kg que esta siendo levantado con una fuerza de ",
      "N. Gravedad 9.8m/s²."},
     {"Calculate the normal force of a Tesla car of ", "Kg that is being lifted with a force of ",
      "N. Gravity 9.8m/s²."}},
};

// The data block's angle line ends with a blank before the line break.
inline constexpr const char* kFinAngulo = R"(° \\)";

// The sheet's last entry is Spanish in both languages.
inline constexpr const char* kFormulario =
    R"(COMF_{LadoDeAlfa}&=F\cdot{cos(α)}\\COMF_{OpuestoDeAlfa}&=F\cdot{sen(α)}\\COMF&=\sqrt[2]{F^2_1+F^2_2+2F_1\cdot{F_2\cdot{cos(α)}}}\\COMN&=Suma de fuerzas en el eje Y\\)";

inline constexpr const char* kUnidadesEn =
    R"(Magnitudes and Units:\\α&=Alpha angle\\F&=Strength\\F_{AlphaSide}&=Force that is connected to the main force through the angle α\\F_x&=Force on the x axis, horizontal (inclined)\\F_y&=Force in the y axis, vertical (inclined)\\N&=Normal Force\\P&=Weight\\)";
inline constexpr const char* kUnidadesEs =
    R"(Magnitudes y Unidades:\\α&=Angulo alfa\\F&=Fuerza\\F_{LadodeAlfa}&=Fuerza que se conecta a la fuerza principal mediante el angulo α\\F_x&=Fuerza en el eje x, horizontal(inclinado)\\F_y&=Fuerza en el eje y, vertical(inclinado)\\N&=Fuerza Normal\\P&=Peso\\)";

using fuerzas::Q;
using fuerzas::Qs;

// A ramp problem whose force is still unknown resolves the weight: F = P.
inline constexpr const char* kFuerzaEsPeso = "F&=P=";

// The weight, with the units of mass and gravity in its substituted line.
inline const Paso kP{
    .objetivo = Q::P,
    .valor = [](Qs q) { return q[Q::M] * q[Q::G]; },
    .sustitucion = {H(Q::P), VU(Q::M), L(R"(\cdot)"), VU(Q::G), L(R"(\\)")},
    .formula = R"(P&=mg\\)",
};

// N by the direction of the vertical force: lifting, or pressing (or none). The sum or
// difference on level ground is stored as formed.
inline const std::vector<Paso> kNLevantado = {fuerzas::kNRampaLevantada, fuerzas::kNIgualPeso,
                                              fuerzas::NormalEnSuelo(true, true)};
inline const std::vector<Paso> kNApoyado = {fuerzas::kNRampa, fuerzas::kNIgualPeso,
                                            fuerzas::NormalEnSuelo(false, true)};

// F from its components. Both set: the resultant of two forces at α, with the angle
// itself after "cos" in the substituted line.
inline const Paso kFResultante{
    .objetivo = Q::F,
    .valor =
        [](Qs q) {
          return std::sqrt((q[Q::Fx] * q[Q::Fx] + q[Q::Fy] * q[Q::Fy]) +
                           2.0f * q[Q::Fx] * q[Q::Fy] * Convertidor::Cos(q[Q::A]));
        },
    .sustitucion = {H(Q::F), L(R"(\sqrt[2]{)"), Val(Q::Fx), L("^2+"), Val(Q::Fy), L("^2+2"), Val(Q::Fx),
                    L(R"(\cdot{)"), Val(Q::Fy), L(R"(\cdot{cos)"), Val(Q::A), L(R"(}}}\\)")},
    .formula = R"(F&=\sqrt[2]{F^2_1+F^2_2+2F_1\cdot{F_2\cdot{cos(α)}}}\\)",
    .cuando = [](Qs q) { return q[Q::Fx] != 0 && q[Q::Fy] != 0; },
};

// Else from one component, α measured from the vertical or from the horizontal.
inline const std::vector<Paso> kFVertical = fuerzas::DesdeComponentes<Q::F, Q::Fx, Q::Fy, Q::A>(kFResultante, true);
inline const std::vector<Paso> kFHorizontal = fuerzas::DesdeComponentes<Q::F, Q::Fx, Q::Fy, Q::A>(kFResultante, false);

// The explanation panel, in Spanish and in English.
inline const Explicaciones kExplicacion{
    {"Fuerza normal",
     {"La fuerza normal N es la que ejerce una superficie sobre el cuerpo apoyado en ella, siempre perpendicular "
      "a la superficie. Se obtiene sumando las fuerzas en el eje y, perpendicular al apoyo.",
      "En el suelo horizontal, N = P = m·g; una fuerza vertical que aprieta el cuerpo se suma (N = P + F) y una "
      "que lo levanta se resta (N = P − F).",
      "En una rampa de ángulo α respecto al suelo, los ejes se inclinan con ella: N es la componente del peso "
      "perpendicular a la rampa, N = P·cos(α). Si el ángulo se mide respecto a la vertical, N = P·sen(α)."}},
    {"Normal force",
     {"The normal force N is the push of a surface on a body resting on it, always perpendicular to the "
      "surface. It comes from adding the forces along the y axis, perpendicular to the support.",
      "On level ground, N = P = m·g; a vertical force pressing the body down is added (N = P + F) and one "
      "lifting it is taken away (N = P − F).",
      "On a ramp at an angle α to the ground, the axes tilt with it: N is the weight's component perpendicular "
      "to the ramp, N = P·cos(α). When the angle is measured from the vertical, N = P·sin(α)."}},
};

}  // namespace velmora::normal
