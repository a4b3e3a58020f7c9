#pragma once
// The texts of the momentum and impulse exercise, in the order the class uses them.

#include <cmath>
#include <initializer_list>
#include <vector>

#include "exercises/common/componente.h"
#include "exercises/common/compose.h"
#include "exercises/common/paso.h"
#include "shell/frame/convertidor.h"
#include "shell/frame/exercise_registry.h"

namespace velmora::cantidad_movimiento {

inline constexpr const char* kTituloEs = "Cantidad de Movimiento o Momento Lineal";
inline constexpr const char* kTituloEn = "Momentum";

// The unit texts of the data; they never change.
inline constexpr const char* kUnidadP = "Kg m/s";
inline constexpr const char* kUnidadM = "Kg";
inline constexpr const char* kUnidadV = "m/s";
inline constexpr const char* kUnidadF = "N";
inline constexpr const char* kUnidadI = "Ns";
inline constexpr const char* kUnidadT = "s";
inline constexpr const char* kUnidadA = "°";

inline constexpr const char* kFormulario = R"(COMI&=F\cdot{\triangle{t}}\\COMI&=\triangle{p}\\COMp&=m\cdot{v}\\)";

inline constexpr const char* kUnidadesEn =
    R"(Magnitudes and Units:\\I &= Impulse\\p &= Momentum\\t &= Time\\v &= Velocity\\\triangle &= Variacion\\)";
inline constexpr const char* kUnidadesEs =
    R"(Magnitudes y Unidades:\\I &= Impulso\\p &= Cantidad de movimiento\\t &= Tiempo\\v &= Velocidad\\\triangle &= Variacion\\)";

// Statements 1 to 11; the values between the fragments are given by the class.
inline const Frases kEnunciados[11] = {
    // 1: m, v
    {{"Un camion monstruo de ", "Kg conduce a una velocidad de ", " m/s. Determinar la cantidad de movimiento"},
     {"A monster truck of ", "Kg is driving at a speed of ", " m/s. Determine the momentum"}},
    // 2: grams, v_o, v_f (as a speed), t
    {{"Una pelota de tenis de ", "g de masa lleva una rapidez de ",
      "m/s. Al ser golpeada por una raqueta, se mueve en sentido contrario con una rapidez de ",
      " m/s. Calcula el impulso y la fuerza media si el el golpe dura ", " segundos"},
     {"A tennis ball of mass ", "g has a speed of ",
      "m/s. When hit by a racket, it moves in the opposite direction with a speed of ",
      " m/ s. Calculate the impulse and the average force if the blow lasts ", " seconds"}},
    // 3: m1, v_o1, m2, v_f1 (as a speed)
    {{"Una pelota de ", " kg se mueve en un suelo sin friccion con una velocidad de ",
      " m/s, la pelota golpea una bola de boliche de ",
      " Kg que esta en reposo. Después del choque la pelota retrocede a ",
      "m/s. Calcular la velocidad de la bola de boliche"},
     {"A ball of ", " kg is moving on a frictionless ground with a speed of ", " m/s, the ball hits a bowling ball of ",
      " Kg that is at rest. After After the collision the ball moves back at ",
      "m/s. Calculate the speed of the bowling ball"}},
    // 4: m1, grams of the projectile, v_f2
    {{"Una escopeta de masa ", "kg lanza un proyectil de masa ", "g con una velocidad de ",
      " m/s. ¿cuál será la velocidad de retroceso de la escopeta?"},
     {"A shotgun of mass ", "kg launches a projectile of mass ", "g with a speed of ",
      " m/s. What will be the recoil speed of the shotgun?"}},
    // 5: v_f1, v_f2
    {{"Una granada en reposo, explota en tres fragmentos iguales. Uno sale hacia el este a ",
      " m/s, otro hacia el norte a ", "m/s. ¿Cuál es la velocidad del tercero?"},
     {"A grenade at rest explodes into three equal fragments. One exits towards the east at ",
      " m/s, another towards the north at ", "m/s. What is the speed of the third?"}},
    // 6: p, v
    {{"La cantidad de movimiento lineal de una hiena al correr es de ", " kg m/s, si la hiena corre a ",
      "m/s, cual es su masa?"},
     {"The linear momentum of a hyena when running is ", " kg m/s. If the hyena runs at ", "m/s, what is its mass?"}},
    // 7: m, v_f, t
    {{"Alguien empuja un escritorio de ", " kg desde el reposo y llega hasta llegar a ",
      " m/s con una fuerza constante. Si la persona empujo por ", "s, cuanta fuerza ejercio en la caja?"},
     {"Someone pushes a desk of ", " kg from rest and goes until it reaches ",
      " m/s with a constant force. If the person pushed for ", "s, how much force did he exert on the table?"}},
    // 8: v_o, d, t (ms), m (g)
    {{"Un anciano atrapa una pelota que viaja a ", "m/s con su mano, si el viejo retrocede su mano ", " cm y le toma ",
      "ms en parar la pelota(",
      "g), cual seria el cambio en la cantidad de movimiento de la pelota? Y que fuerza ejerce la pelota al anciano?"},
     {"An old man catches a ball traveling at ", "m/s with his hand, if the old man moves his hand back ",
      " cm and takes it ", "more in stop the ball(",
      "g), what would be the change in the momentum of the ball? And what force does the ball exert on the old "
      "man?"}},
    // 9: m, I
    {{"Que rapidez tiene un cacahuate magico que pesa ", " kg al recibir un impulso de ", " N s?"},
     {"How fast is a magic peanut weighing ", " kg when it receives an impulse of ", " N s?"}},
    // 10: m1 (g), v_o1, m2, v_o2 (as a speed), v_f1
    {{"Una bala de ", " g que se mueve a ", " m/s atraviesa a un zombie de ", " kg que corre hacia ti a ",
      " m/s, si la bala sale del zombie a ", " m/s, que rapidez tiene el zombie justo cuando sale la bala?"},
     {"A bullet of ", " g moving at ", " m/s passes through a zombie of ", " kg running towards you at ",
      " m/s, if the bullet leaves the zombie at ", " m/s, what is the speed of the zombie just when the bullet leaves?"}},
    // 11: m1 (g), v_o1, m2, m3 (g), v_f3, m4 (g), v_f4, m5 (g), v_f2
    {{"Una bala de ", " g que se mueve en el eje X a ", " m/s y atraviesa un ladrillo de ",
      " kg, la bala se parte en 3, uno de ", "g a ", " m/s, otro de ", "g a ", " m/s y otro de ",
      "g, si el ladrillo se mueve a ", " m/s, calcula la velocidad del tercer trozo?"},
     {"A bullet of ", " g moving in the X axis at ", " m/s and collides with a brick of ",
      " kg. The bullet splits into 3, one of ", "g at ", " m/s, another of ", "g at ", " m/s and another ",
      "g, if the brick goes at ", ", calculate the speed of the third piece ? "}},
};

// The data lines each variant writes itself, ahead of the listed data; the values are
// given with their units by the class.
inline const std::vector<const char*> kDatosPropios[11] = {
    // 1
    {},
    // 2: v_o
    {"v_o = ", R"(\\)"},
    // 3: m1, m2, v_o1, v_f1
    {"m_1 = ", R"(\\m_2 = )", R"(\\v_{o1} = )", R"(\\v_{f1} = )", R"(\\)"},
    // 4: m1, m2, v_f2
    {"m_1 = ", R"(\\m_2 = )", R"(\\v_{f2} = )", R"(\\)"},
    // 5: v_o1, v_f1, v_f2
    {"v_o = ", R"(\\v_{f1} = )", R"(\\v_{f2} = )", R"(\\)"},
    // 6: p
    {"p = ", R"(\\)"},
    // 7
    {},
    // 8: v_o, the unit of v_f
    {"v_o = ", R"(\\v_f = 0)", R"(\\)"},
    // 9: I
    {"I = ", R"(\\)"},
    // 10: m1, v_o1, v_f1, m2, v_o2
    {"m_1 = ", R"(\\v_{o1} = )", R"(\\v_{f1} = )", R"(\\m_2 = )", R"(\\v_{o2} = )", R"(\\)"},
    // 11: rows of a body's speeds and its mass: v_o1, v_f1, m1; v_o2, v_f2, m2; v_f3, m3; v_f4, m4; m5
    {"v_{o1} = ", "; v_{f1} = ", "; m_1 = ", R"(\\v_{o2} = )", "; v_{f2} = ", "; m_2 = ", R"(\\v_{f3} = )",
     "; m_3 = ", R"(\\v_{f4} = )", "; m_4 = ", R"(\\m_5 = )", R"(\\)"},
};

// The sought line of the first slot has no blank before "=?".
inline constexpr const char* kPrimeraBuscada = R"(=?\\)";

// The words between two blocks that open every conservation derivation.
inline constexpr const char* kSistemaCerradoEn = R"(\end{align} In a closed system:\\ \begin{align})";
inline constexpr const char* kSistemaCerradoEs = R"(\end{align} En un sistema cerrado:\\ \begin{align})";

// The quantities the solvers read and write, numbered as the class binds its fields.
enum class M : int { A, F, PF, PO, P, T, TF, TO, V, I, FX, FY, VF, VO, VF1, VO1, VF2, VO2, Masa, M1, M2 };

inline const Cabezas kCabezas{.simbolo = {"α", "F", "p_f", "p_o", "p", "t", "t_f", "t_o", "v", "I", "F_x", "F_y",
                                          "v_f", "v_o", "v_{f1}", "v_{o1}", "v_{f2}", "v_{o2}", "m", "m_1", "m_2"},
                              .relacion = "&="};

using Q = const Magnitudes&;

// Lines built from shared parts.
inline std::vector<Pieza> Unir(std::initializer_list<std::vector<Pieza>> partes) {
  std::vector<Pieza> linea;
  for (const std::vector<Pieza>& parte : partes) linea.insert(linea.end(), parte.begin(), parte.end());
  return linea;
}

// The change of momentum of one body, m·v_f − m·v_o, and its substituted right side.
inline float Impulso(Q q) { return q[M::Masa] * q[M::VF] - q[M::Masa] * q[M::VO]; }
inline const std::vector<Pieza> kImpulsoSustituido = {Val(M::Masa), L(R"(\cdot{)"), Val(M::VF), L("} - "),
                                                      Val(M::Masa), L(R"(\cdot{)"), Val(M::VO), L(R"(}\\)")};

inline const Paso kP{.objetivo = M::P,
                     .valor = [](Q q) { return q[M::Masa] * q[M::V]; },
                     .sustitucion = {H(M::P), Val(M::Masa), L(R"(\cdot{)"), Val(M::V), L(R"(}\\)")},
                     .formula = R"(p&=m\cdot{v}\\)"};

inline const Paso kM{.objetivo = M::Masa,
                     .valor = [](Q q) { return q[M::P] / q[M::V]; },
                     .sustitucion = {H(M::Masa), L(R"(\frac{)"), Val(M::P), L("}{"), Val(M::V), L(R"(}\\)")},
                     .formula = R"(p&=m\cdot{v}\\m&=\frac{p}{v}\\)"};

inline const Paso kV{
    .objetivo = M::VF,
    .valor = [](Q q) { return q[M::I] / q[M::Masa] + q[M::VO]; },
    .sustitucion = {H(M::VF), L(R"(\frac{)"), Val(M::I), L("}{"), Val(M::Masa), L("}+"), Val(M::VO), L(R"(\\)")},
    .formula = R"(I&=\triangle{p}\\I&=p_f - p_o\\I&=m(v_f - v_o)\\v_f&=\frac{I}{m} + v_o\\)"};

inline const Paso kI3{.objetivo = M::I,
                      .valor = Impulso,
                      .sustitucion = Unir({{H(M::I)}, kImpulsoSustituido}),
                      .formula = R"(I&=\triangle{p}\\I&=p_f - p_o\\I&=mv_f - mv_o\\)"};

// The force divides the impulse already solved.
inline const Paso kF{.objetivo = M::F,
                     .valor = [](Q q) { return q[M::I] / q[M::T]; },
                     .sustitucion = {H(M::F), L(R"(\frac{)"), Val(M::I), L("}{("), Val(M::T), L(R"()}\\)")},
                     .formula = R"(I&=F\cdot{\triangle{t}}\\F&=\frac{I}{\triangle{t}}\\)"};

inline const Paso kI1{.objetivo = M::I,
                      .valor = [](Q q) { return q[M::F] * (q[M::TF] - q[M::TO]); },
                      .sustitucion = {H(M::I), Val(M::F), L(R"(\cdot{()"), Val(M::TF), L("-"), Val(M::TO),
                                      L(R"()}\\)")},
                      .formula = R"(I&=F\cdot{\triangle{t}}\\)"};

inline const Paso kI2{.objetivo = M::I,
                      .valor = [](Q q) { return q[M::PF] - q[M::PO]; },
                      .sustitucion = {H(M::I), Val(M::PF), L("-"), Val(M::PO), L(R"(\\)")},
                      .formula = R"(I&=\triangle{p}\\)"};

// The force's components along the angle α.
inline const Paso kFx = Componente<M::FX, M::F, M::A, Convertidor::Cos>(R"(F_x&=F\cdot{cos(α)}\\)");
inline const Paso kFy = Componente<M::FY, M::F, M::A, Convertidor::Sen>(R"(F_y&=F\cdot{sen(α)}\\)");

// Two bodies in a closed system: m1·v_o1 + m2·v_o2 = m1·v_f1 + m2·v_f2. The products are
// shown as they come out, untruncated.
inline constexpr const char* kConservacion =
    R"(\p_o&=\p_f\\p_{o1} + p_{o2}&=p_{f1} + p_{f2}\\m_{1}v_{o1} + m_{2}v_{o2}&=m_{1}v_{f1} + m_{2}v_{f2}\\)";

inline float M1Vo1(Q q) { return q[M::M1] * q[M::VO1]; }
inline float M2Vo2(Q q) { return q[M::M2] * q[M::VO2]; }
inline float M1Vf1(Q q) { return q[M::M1] * q[M::VF1]; }
inline float M2Vf2(Q q) { return q[M::M2] * q[M::VF2]; }
inline const std::vector<Pieza> kAntes = {Val(M::M1), L(R"(\cdot)"), Val(M::VO1), L(" + "), Val(M::M2),
                                          L(R"(\cdot)"), Val(M::VO2), L("&=")};
inline const std::vector<Pieza> kProductosAntes = {Num(M1Vo1), L(" + "), Num(M2Vo2)};

// The final velocity of body 2; a rebounding body 1 shows as an added positive product.
inline const std::vector<Pieza> kVf2Lineas = Unir({
    kAntes,
    {Val(M::M1), L(R"(\cdot)"), Val(M::VF1), L(" + "), Val(M::M2), L(R"(\cdot v_{f2} \\)")},
    kProductosAntes,
    {L("&="), Num(M1Vf1), L(" + "), Val(M::M2), L(R"(v_{f2}\\\frac{)")},
    kProductosAntes,
});
inline const std::vector<Pieza> kVf2Divisor = {L("}{"), Val(M::M2), L(R"(}&=v_{f2}\\)")};
inline float Vf2(Q q) { return (M1Vo1(q) + M2Vo2(q) - M1Vf1(q)) / q[M::M2]; }
inline const std::vector<Paso> kVf2 = {
    {.objetivo = M::VF2,
     .valor = Vf2,
     .sustitucion = Unir({kVf2Lineas, {L(" + "), Num([](Q q) { return -M1Vf1(q); })}, kVf2Divisor}),
     .formula = kConservacion,
     .cuando = [](Q q) { return M1Vf1(q) <= 0.0f; }},
    {.objetivo = M::VF2,
     .valor = Vf2,
     .sustitucion = Unir({kVf2Lineas, {L(" - "), Num(M1Vf1)}, kVf2Divisor}),
     .formula = kConservacion},
};

// The final velocity of body 1.
inline const Paso kVf1{
    .objetivo = M::VF1,
    .valor = [](Q q) { return (M1Vo1(q) + M2Vo2(q) - M2Vf2(q)) / q[M::M1]; },
    .sustitucion = Unir({
        kAntes,
        {Val(M::M1), L(R"(\cdot{v_{f1}} + )"), Val(M::M2), L(R"(\cdot)"), Val(M::VF2), L(R"(\\)")},
        kProductosAntes,
        {L("&="), Val(M::M1), L(R"(\cdot{v_{f1}} + )"), Num(M2Vf2), L(R"(\\\frac{)")},
        kProductosAntes,
        {L(" - "), Num(M2Vf2), L("}{"), Val(M::M1), L(R"(}&=v_{f1}\\)")},
    }),
    .formula = kConservacion};

// The conservation lines with every velocity given, then the impulse of one body.
inline const std::vector<Pieza> kProductos = Unir(
    {kProductosAntes, {L("&="), Num(M1Vf1), L(" + "), Num(M2Vf2), L(R"(\\)")}});
inline const Paso kM2{
    .objetivo = M::I,
    .valor = Impulso,
    .sustitucion = Unir({
        kAntes,
        {Val(M::M1), L(R"(\cdot)"), Val(M::VF1), L(" + "), Val(M::M2), L(R"(\cdot)"), Val(M::VF2), L(R"(\\)")},
        kProductos,
        kProductos,
        {H(M::I)},
        kImpulsoSustituido,
    }),
    .formula = kConservacion};

// Variant 8: the ball's change of momentum, solved as an impulse under the symbol Δp.
inline const Paso kCambioP{.objetivo = M::I,
                           .valor = Impulso,
                           .sustitucion = Unir({{L(R"(\triangle{p}&=)")}, kImpulsoSustituido}),
                           .formula = R"(\triangle{p}&={p_f - p_o}\\\triangle{p}&={mv_f - mv_o}\\)",
                           .resultado = {L(R"(\triangle{p}&=)"), VU(M::I), L(R"(\\)")}};

// Variant 5: three equal fragments of a grenade at rest. The east and north momenta are
// perpendicular, so the third fragment cancels each component and its speed is the
// length of that vector. Values: v_o1, v_f1, v_o1, v_f2, v_f1, v_f2, v_f1, v_f2.
inline const std::vector<const char*> kGranada = {
    R"(\p_o&=\p_f\\{p_{o1} + p_{o2} + p_{o3}}&={p_{f1} + p_{f2} + p_{f3}}\\)"
    R"(mv_{o} + mv_{o} + mv_{o}&=mv_{f1} + mv_{f2} + mv_{f3}\\3mv_{o}&=mv_{f1} + mv_{f2} + mv_{f3}\\)"
    R"(3mv_{o}&=m\cdot{(v_{f1} + v_{f2} + v_{f3})}\\\frac{3mv_{o}}{m}&=v_{f1} + v_{f2} + v_{f3}\\)"
    R"(3v_{o}&=v_{f1} + v_{f2} + v_{f3}\\)",
    "&=",
    R"( + v_{f3x}\\)",
    "&=",
    R"( + v_{f3y}\\v_{f3x}&=-)",
    R"(\\v_{f3y}&=-)",
    R"(\\v_{f3}&=\sqrt[2]{(v_{f3x})² + (v_{f3y})²}\\v_{f3}&=\sqrt[2]{(-)",
    ")² + (-",
    R"()²}\\)",
};
// Value: the speed of the third fragment with its unit.
inline const std::vector<const char*> kGranadaResultado = {R"(v_{f3}&=)", R"(\\)"};

// Variant 11: a bullet splits into three fragments after a brick. Values: m1, v_o1, m2,
// v_f2, m3, v_f3, m4, v_f4, m5; the products m1·v_o1, m2·v_f2, m3·v_f3, m4·v_f4 and m5;
// m1·v_o1, their sum and m5; the remainder R and m5; R and m5.
inline const std::vector<const char*> kBala = {
    R"(\p_o&=\p_f\\p_{o1} + p_{o2} + p_{o3} + p_{o4} + p_{o5}&=p_{f1} + p_{f2} + p_{f3} + p_{f4} + p_{f5}\\)"
    R"(mv_{o1}&=m_{2}v_{f2} + m_{3}v_{f3} + m_{4}v_{f4} + m_{5}v_{f5}\\)",
    R"(\cdot)",
    "&=",
    R"(\cdot)",
    "+",
    R"(\cdot)",
    "+",
    R"(\cdot)",
    "+",
    R"(\cdot{v_{f5}}\\)",
    "&=",
    "+",
    "+",
    "+",
    R"(\cdot{v_{f5}}\\)",
    "&=",
    "+",
    R"(\cdot{v_{f5}}\\)",
    "&=",
    R"(\cdot{v_{f5}}\\\frac{)",
    "}{",
    R"(}&=v_{f5}\\)",
};
// Value: the speed of the fifth fragment with its unit.
inline const std::vector<const char*> kBalaResultado = {R"(v_{f5}&=)", R"(\\)"};

// The explanation panel, in Spanish and in English.
inline const Explicaciones kExplicacion{
    {"Cantidad de movimiento e impulso",
     {"La cantidad de movimiento de un cuerpo es su masa por su velocidad: p = m·v, en kg·m/s. Tiene la "
      "dirección y el sentido de la velocidad: si el cuerpo va en sentido contrario, v y p son negativas.",
      "Una fuerza F que actúa durante un tiempo Δt da un impulso I = F·Δt, que es el cambio de la cantidad de "
      "movimiento: I = Δp = m·v_f − m·v_o. Una pelota que rebota cambia más su cantidad de movimiento que una que "
      "solo se detiene.",
      "En un sistema cerrado, sin fuerzas de fuera, la cantidad de movimiento total se conserva: la suma de m·v "
      "antes de un choque o de una explosión es la misma después. Si los cuerpos salen en direcciones distintas, "
      "se conserva cada componente por separado."}},
    {"Momentum and impulse",
     {"The momentum of a body is its mass times its velocity: p = m·v, in kg·m/s. It points the way the "
      "velocity points: a body moving the opposite way has a negative v and a negative p.",
      "A force F acting for a time Δt gives an impulse I = F·Δt, which is the change in momentum: "
      "I = Δp = m·v_f − m·v_o. A ball that bounces back changes its momentum more than one that just stops.",
      "In a closed system, with no outside forces, the total momentum is conserved: the sum of m·v before a "
      "collision or an explosion is the same after it. When the bodies fly off in different directions, each "
      "component is conserved on its own."}},
};

}  // namespace velmora::cantidad_movimiento
