// Explanation panels of the motion exercises: linear, free fall, projectile, circular.

#include "shell/frame/explanation_panel.h"

namespace velmora {
namespace {

// The constant exists for its initialiser, which registers the panel pair as the program's static
// objects are set up. An exercise that shows this panel gives "MRU" as its panel word and leaves
// explicacion unset. Worked case for the unit rule: 72 km/h for 30 min becomes 72 · 0.5 h = 36 km.
[[maybe_unused]] const bool kMRU = RegisterExplanation(
    "MRU",
    {"Movimiento rectilíneo uniforme",
     {"Un cuerpo se mueve en línea recta con velocidad constante: recorre distancias iguales en tiempos iguales "
      "y su aceleración es cero.",
      "La distancia es el producto de la velocidad por el tiempo: e = v·t. De ella se despejan v = e/t y t = e/v.",
      "Antes de operar, todas las magnitudes deben estar en unidades compatibles: si la velocidad está en km/h y "
      "el tiempo en minutos, se convierte una de ellas."}},
    {"Uniform linear motion",
     {"A body moves along a straight line at constant velocity: it covers equal distances in equal times and its "
      "acceleration is zero.",
      "Distance is velocity times time: e = v·t. Solving for the others gives v = e/t and t = e/v.",
      "Before calculating, every quantity must be in compatible units: if the speed is in km/h and the time in "
      "minutes, convert one of them first."}});

// The four formulas leave out e, v, t and a in that order, which is what the advice on choosing
// one relies on; keep the set complete when editing. Check with v₀ = 0, a = 2, t = 3: v = 6 and e
// = 9, then v² = 36 = 2·2·9 and (6 + 0)/2 · 3 = 9.
[[maybe_unused]] const bool kMRUA = RegisterExplanation(
    "MRUA",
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
      "v = v₀ + at;  e = v₀t + at²/2;  v² = v₀² + 2ae;  e = (v + v₀)/2 · t."}});

// The square root is e = v₀t + gt²/2 with v₀ = 0, solved for t, so it holds only from rest: a drop
// of 19.6 m takes √(39.2/9.8) = 2 s. A throw upwards at 19.6 m/s also needs 2 s to reach zero
// velocity. The decimal mark follows the language, 9,8 in Spanish and 9.8 in English.
[[maybe_unused]] const bool kCaidaLibre = RegisterExplanation(
    "CaidaLibre",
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
      "highest point the velocity is zero."}});

// The two directions share only the time t, so the vertical part yields t and the horizontal part
// uses it. With v = 20, α = 30° and g rounded to 10, v₀y = 10 and the top comes at t = 1, 5 m
// above h₀. The sine is written "sen" in Spanish and "sin" in English.
[[maybe_unused]] const bool kTiroParabolico = RegisterExplanation(
    "TiroParabolico",
    {"Tiro parabólico",
     {"Un proyectil se mueve a la vez en dos direcciones independientes: en horizontal con velocidad constante "
      "v₀x = v·cos α, y en vertical con movimiento uniformemente acelerado por la gravedad, partiendo de "
      "v₀y = v·sen α.",
      "La altura en cada instante es h = h₀ + v₀yt − gt²/2; en lo más alto la velocidad vertical es cero, lo que "
      "ocurre en t = v₀y/g. La distancia horizontal es d = v₀x·t."}},
    {"Projectile motion",
     {"A projectile moves in two independent directions at once: horizontally at the constant velocity "
      "v₀x = v·cos α, and vertically with uniformly accelerated motion under gravity, starting from "
      "v₀y = v·sin α.",
      "The height at any time is h = h₀ + v₀yt − gt²/2; at the top the vertical velocity is zero, which happens "
      "at t = v₀y/g. The horizontal distance is d = v₀x·t."}});

// Radians matter here because v = ω·r holds only with ω in rad/s. For T = 2 s, f = 0.5 turns per
// second and ω = 2π/2 = π ≈ 3.14 rad/s, so a rim at r = 2 m moves at about 6.28 m/s.
[[maybe_unused]] const bool kMCU = RegisterExplanation(
    "MCU",
    {"Movimiento circular uniforme",
     {"Un cuerpo recorre una circunferencia con velocidad angular ω constante. El ángulo girado es θ = ω·t, "
      "medido en radianes: una vuelta son 2π rad.",
      "El periodo T es el tiempo de una vuelta y la frecuencia f = 1/T el número de vueltas por segundo; "
      "ω = 2π/T = 2πf. La velocidad lineal en el borde es v = ω·r."}},
    {"Uniform circular motion",
     {"A body goes round a circle at constant angular velocity ω. The angle turned is θ = ω·t, in radians: one "
      "turn is 2π rad.",
      "The period T is the time of one turn and the frequency f = 1/T the number of turns per second; "
      "ω = 2π/T = 2πf. The linear speed at the rim is v = ω·r."}});

// Each formula is a linear one with e, v and a replaced by θ, ω and α, so a change to the signs or
// factors in the MRUA panel applies here too. Check with ω₀ = 2, α = 3, t = 2: ω = 8, θ = 4 + 6 =
// 10, and ω² = 64 = 4 + 2·3·10.
[[maybe_unused]] const bool kMCUA = RegisterExplanation(
    "MCUA",
    {"Movimiento circular uniformemente acelerado",
     {"La velocidad angular cambia a ritmo constante: la aceleración angular α es constante, en rad/s².",
      "Las fórmulas son las del movimiento rectilíneo acelerado con magnitudes angulares: ω = ω₀ + αt, "
      "θ = ω₀t + αt²/2, ω² = ω₀² + 2αθ. En un punto a distancia r del eje, la aceleración tangencial es "
      "aₜ = α·r."}},
    {"Uniformly accelerated circular motion",
     {"The angular velocity changes at a constant rate: the angular acceleration α is constant, in rad/s².",
      "The formulas are those of accelerated linear motion in angular quantities: ω = ω₀ + αt, "
      "θ = ω₀t + αt²/2, ω² = ω₀² + 2αθ. At a point a distance r from the axis the tangential acceleration is "
      "aₜ = α·r."}});

// This panel uses lengths along the arc where the MCUA panel uses angles; multiplying by r leads
// from one to the other, with angles in radians. With r = 0.5, ω = 6 and α = 4: v = 3, aₜ = 2 and
// ac = 9/0.5 = 18. The tangential part changes the speed, the centripetal part only the direction.
[[maybe_unused]] const bool kMCUAT = RegisterExplanation(
    "MCUAT",
    {"Movimiento circular acelerado: magnitudes tangenciales",
     {"Cada punto de un cuerpo que gira recorre un arco s = θ·r, con velocidad tangencial v = ω·r y aceleración "
      "tangencial aₜ = α·r, donde r es su distancia al eje.",
      "Con estas magnitudes valen las mismas fórmulas que en el movimiento rectilíneo acelerado: v = v₀ + aₜt, "
      "s = v₀t + aₜt²/2. Además, el cambio de dirección produce una aceleración centrípeta ac = v²/r."}},
    {"Accelerated circular motion: tangential quantities",
     {"Each point of a turning body travels an arc s = θ·r, with tangential speed v = ω·r and tangential "
      "acceleration aₜ = α·r, r being its distance from the axis.",
      "In these quantities the formulas of accelerated linear motion hold: v = v₀ + aₜt, s = v₀t + aₜt²/2. "
      "The change of direction also gives a centripetal acceleration ac = v²/r."}});

}  // namespace
}  // namespace velmora
