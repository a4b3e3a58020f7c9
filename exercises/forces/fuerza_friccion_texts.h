#pragma once
// The texts of the friction exercise, in the order the class uses them, and its solvers'
// lines; the components and the cases of N it shares with the normal force are in
// forces_common.h. The coefficient is the Greek mu (μ) in statements, data and derivation
// lines, the micro sign (µ) in the sheet, the legend and the sought symbols.

#include <vector>

#include "exercises/common/compose.h"
#include "exercises/common/componente.h"
#include "exercises/common/paso.h"
#include "exercises/forces/forces_common.h"
#include "shell/frame/exercise_registry.h"

namespace velmora::friccion {

inline constexpr const char* kTituloEs = "Fuerza de Friccion";
inline constexpr const char* kTituloEn = "Friction Force";

// Statements 1 to 8; the values between the fragments are given by the class.
inline const Frases kEnunciados[8] = {
    // 1: m, α, μ
    {{"Una lavadora de ", "Kg esta encima de una rampa de ", "°, con un coeficiente de ",
      " (Gravedad 9.81); Calcula la fuerza de rozamiento."},
     {"A washing machine of ", "Kg is on a ramp of ", "°, with a coefficient of ", "; Calculate the friction force."}},
    // 2: m, μ_c, μ_e, g
    {{"Cuanta fuerza hace falta para mover a una persona obesa de ", "Kg en una superficie de μ=", " y ", "? g=",
      "m/s²"},
     {"How much force is needed to move an obese person of ", "Kg on a surface of μ=", " and ", "? g=", "m/s²"}},
    // 3: P, μ, F_x
    {{"Cual seria la fuerza resultante de empujar un saco de cemento de ",
      "N en un suelo de coeficiente de rozamiento ", " con una fuerza de ", "N?"},
     {"What would be the force resulting from pushing a bag of cement of ", "N on a floor of friction coefficient ",
      " with a force of ", "N?"}},
    // 4: P / 5, F_x, μ_e, μ_c
    {{"Si empujas una columna de 5 cajas de ", "N cada una, con una fuerza de ", "N en un suelo de μ=", " y ",
      ", este se desplazara?"},
     {"If you push a column of 5 boxes of ", "N each one, with a force of ", "N on a floor of μ=", " and ",
      ", will it move?"}},
    // 5: P, F, α, μ
    {{"Empujamos una caja fuerte de ", "N con una fuerza de ", " N de angulo de ", "° hacia arriba en un suelo de μ=",
      ", calcular la fuerza final."},
     {"We push a strongbox of ", "N with a force of ", " Newton at an angle of ", "° upwards on a floor of μ=",
      ", calculate the final force. "}},
    // 6: P, μ_e, μ_c
    {{"Calcular la fuerza de rozamiento cinetico y estatico para una maquina de palomitas de ",
      "N en una superficie de coeficiente ", " y ", "."},
     {"Calculate the force of kinetic and static friction for a popcorn machine of ",
      "N on a surface of coefficient ", " and ", "."}},
    // 7: P, μ
    {{"Una pesa de ", "N esta cayendo junto a una pared con un coeficiente de ",
      " (Gravedad 9.81); Calcula cuanta fuerza necesitas empujar la pesa contra la pared para que deje de caer"},
     {"A dumbbell of ", "N is falling next to a wall with a coefficient of ",
      " (Gravity 9.81); Calculate how much force you need to push the dumbbell against the wall to stop it from "
      "falling"}},
    // 8: m, μ
    {{"Tu telefono medieval de ", "Kg esta cayendo junto a una pared con un coeficiente de ",
      " (Gravedad 9.81); Calcula cuanta fuerza necesitas empujar el telefono contra la pared para que deje de caer"},
     {"Your phone (very old) of ", "Kg is falling next to a wall with a coefficient of ",
      " (Gravity 9.81); Calculate how much force you need to push the phone against the wall to stop it from "
      "falling"}},
};

// The data block's angle line: the degree sign glued to the line break.
inline constexpr const char* kFinAngulo = R"(°\\)";

inline constexpr const char* kFormulario = R"(COMF_{re}=µ_{e}\cdot{N}\\COMF_{rc}=µ_{c}\cdot{N}\\)";

inline constexpr const char* kUnidadesEn =
    R"(Magnitudes and Units:\\N &= Normal Force\\F_{re} &= Static Resistance Force\\F_{rc} &= Kinetic Resistance Force\\µ_{e} &= Static Friction Coefficient\\µ_{c} &= Kinetic Friction Coefficient\\)";
inline constexpr const char* kUnidadesEs =
    R"(Magnitudes y Unidades:\\N &= Fuerza Normal\\F_{re} &= Fuerza de Resistencia Estatica\\F_{rc} &= Fuerza de Resistencia Cinetica\\µ_{e} &= Coeficiente de Friccion Estatico\\µ_{c} &= Coeficiente de Friccion Cinetico\\)";

using fuerzas::Q;
using fuerzas::Qs;

// The weight, without units in its substituted line.
inline const Paso kP{
    .objetivo = Q::P,
    .valor = [](Qs q) { return q[Q::M] * q[Q::G]; },
    .sustitucion = {H(Q::P), Val(Q::M), L(R"(\cdot)"), Val(Q::G), L(R"(\\)")},
    .formula = R"(P&=mg\\)",
};

// A friction force from its coefficient and N, and a coefficient back from the force.
template <Q kFuerza, Q kCoeficiente>
Paso Rozamiento(const char* formula) {
  return {.objetivo = kFuerza,
          .valor = [](Qs q) { return q[kCoeficiente] * q[Q::N]; },
          .sustitucion = {H(kFuerza), Val(kCoeficiente), L(R"(\cdot{)"), Val(Q::N), L(R"(}\\)")},
          .formula = formula};
}
template <Q kCoeficiente, Q kFuerza>
Paso Coeficiente(const char* formula) {
  return {.objetivo = kCoeficiente,
          .valor = [](Qs q) { return q[kFuerza] / q[Q::N]; },
          .sustitucion = {H(kCoeficiente), L(R"(\frac{)"), Val(kFuerza), L("}{"), Val(Q::N), L(R"(}\\)")},
          .formula = formula};
}

inline const Paso kFr = Rozamiento<Q::Fr, Q::U>(R"(F_{r}&=μ\cdot{N}\\)");
inline const Paso kFrc = Rozamiento<Q::Frc, Q::Uc>(R"(F_{rc}&=μ_c\cdot{N}\\)");
inline const Paso kFre = Rozamiento<Q::Fre, Q::Ue>(R"(F_{re}&=μ_e\cdot{N}\\)");
inline const Paso kU = Coeficiente<Q::U, Q::Fr>(R"(μ&=\frac{F_{r}}{N}\\)");
inline const Paso kUc = Coeficiente<Q::Uc, Q::Frc>(R"(μ_c&=\frac{F_{rc}}{N}\\)");
inline const Paso kUe = Coeficiente<Q::Ue, Q::Fre>(R"(μ_e&=\frac{F_{re}}{N}\\)");

// An applied force measured from the vertical whose value is not given pushes with the
// weight: F = P.
inline constexpr const char* kFuerzaEsPeso = R"(F&=P\\)";

// On a ramp with no vertical force, N is the weight's component across the ramp,
// P·cos α, written with its own lines.
inline const Paso kNRampaPeso = [] {
  Paso paso = Componente<Q::N, Q::P, Q::A, Convertidor::Cos>(R"(N&=P\cdot{cos(α)}\\)");
  paso.cuando = [](Qs q) { return q[Q::Fy] == 0 && q[Q::A] != 0; };
  return paso;
}();

// On level ground a push upwards lightens the load: N = P − F_y, truncated.
inline const Paso kNBajoEmpuje = fuerzas::NormalEnSuelo(true, false);

// N by the direction of the vertical force: lifting, or pressing (or none). The sum or
// difference on level ground is truncated.
inline const std::vector<Paso> kNLevantado = {kNRampaPeso, fuerzas::kNIgualPeso, fuerzas::kNRampaLevantada,
                                              kNBajoEmpuje};
inline const std::vector<Paso> kNApoyado = {kNRampaPeso, fuerzas::kNIgualPeso, fuerzas::kNRampa,
                                            fuerzas::NormalEnSuelo(false, false)};

// The net force of a push against friction; the derivation's last line has no unit.
inline const Paso kNeta{
    .objetivo = Q::F,
    .valor = [](Qs q) { return q[Q::Fx] - q[Q::Fr]; },
    .sustitucion = {H(Q::F), Val(Q::Fx), L("-"), Val(Q::Fr), L(R"(\\)")},
    .formula = R"(F&=F_x-F_r\\)",
    .resultado = {H(Q::F), Val(Q::F), L(R"(\\)")},
    .soloResultado = {H(Q::F), VU(Q::F), L(R"(\\)")},
};

// Texts in English (idioma 0) and Spanish (idioma 1); other values have their own error
// texts.
template <class T>
struct PorIdioma {
  T en;
  T es;
};

// The will-it-move verdict: it moves when the net force is above 0.
struct Veredicto {
  const char* mueve;
  const char* quieto;
};
inline const PorIdioma<Veredicto> kVeredicto{
    {R"(Yes, this does move\\)", R"(Does not move\\)"},
    {R"(Si se desplaza\\)", R"(No se desplaza\\)"},
};
inline constexpr const char* kVeredictoError = R"(Error\\)";

// The push that holds a body falling along a wall: friction must carry the weight,
// F_r = P, so N = P / μ, and the push against the wall is N.
inline Paso Empuje(bool conUnidades) {
  Paso paso{
      .objetivo = Q::N,
      .valor = [](Qs q) { return q[Q::P] / q[Q::U]; },
      .sustitucion = {H(Q::N), L(R"(\frac{)"), Val(Q::P), L("}{"), Val(Q::U), L(R"(}\\)")},
      .formula = R"(F_r&=μ\cdot{N}\\N&=\frac{F_r}{μ}\\)",
  };
  if (conUnidades) {
    paso.resultado = {H(Q::N), VU(Q::N), L(R"(\\)"), L("F&="), Val(Q::N), Uni(Q::F), L(R"(\\)")};
    paso.soloResultado = {L("F&="), Val(Q::N), Uni(Q::F), L(R"(\\)")};
  } else {
    paso.resultado = {H(Q::N), Val(Q::N), L(R"(\\)"), L("F&="), Val(Q::N), L(R"(\\)")};
    paso.soloResultado = {L("F&="), Val(Q::N), L(R"(\\)")};
  }
  return paso;
}

// The wall push's two sentences: a line of the open block, then plain text between blocks
// (it opens the next one). The Spanish lines carry no units.
struct Pared {
  const char* condicion;
  const char* razon;
  Paso empuje;
};
inline const PorIdioma<Pared> kPared{
    {R"(To make it stop, you need F_{r} &= P\\)",
     R"(What we want to look for is N against the wall, because N is equal to the force you use against the wall.\\\begin{align})",
     Empuje(true)},
    {R"(Para que se detenga, necesitas que F_{r} &= P\\)",
     R"(Lo que queremos buscar es N contra la pared, porque N es igual a la fuerza que usas contra la pared.\\\begin{align})",
     Empuje(false)},
};
inline constexpr const char* kParedError = R"(Error in Language setting\\)";

// The explanation panel, in Spanish and in English.
inline const Explicaciones kExplicacion{
    {"Fuerza de fricción",
     {"La fricción o rozamiento es la fuerza que una superficie opone al deslizamiento de un cuerpo sobre ella. "
      "Es proporcional a la fuerza normal: F_r = μ·N, donde μ es el coeficiente de rozamiento.",
      "Mientras el cuerpo está quieto actúa la fricción estática, hasta F_re = μ_e·N; en movimiento, la cinética "
      "F_rc = μ_c·N, algo menor. El cuerpo se desplaza solo si la fuerza aplicada supera la fricción estática "
      "máxima.",
      "La fuerza neta de un empuje es F = F_x − F_r. Para sostener un cuerpo contra una pared, la fricción debe "
      "igualar su peso: N = P/μ, y el empuje contra la pared es esa N."}},
    {"Friction force",
     {"Friction is the force a surface sets against a body sliding over it. It is proportional to the normal "
      "force: F_r = μ·N, where μ is the friction coefficient.",
      "While the body is at rest, static friction acts, up to F_re = μ_e·N; once it moves, kinetic friction "
      "F_rc = μ_c·N, somewhat smaller. The body only moves if the applied force exceeds the greatest static "
      "friction.",
      "The net force of a push is F = F_x − F_r. To hold a body against a wall, friction must equal its weight: "
      "N = P/μ, and the push against the wall is that N."}},
};

}  // namespace velmora::friccion
