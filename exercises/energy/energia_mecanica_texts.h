#pragma once
// The texts of the mechanical energy exercise, in the order the class uses them: titles,
// statements, sheet, legends, the energy solvers' rows, its copy of the accelerated
// solver set, and the explanation panel.

#include <cmath>
#include <vector>

#include "exercises/common/compose.h"
#include "exercises/common/paso.h"
#include "exercises/common/resolvedor_acelerado.h"
#include "shell/frame/exercise_registry.h"

namespace velmora::energia_mecanica {

inline constexpr const char* kTituloEs = "Energia Mecanica";
inline constexpr const char* kTituloEn = "Mechanical energy";

// Statements 1 to 7; the values between the fragments are given by the class.
inline const Frases kEnunciados[7] = {
    // 1: grams, centimetres
    {{"Calcula la energía potencial que posee un libro de ", " gramos de masa que está colocado sobre una mesa de ",
      " centímetros de altura"},
     {"Calculate the potential energy possessed by a book of mass ", " grams that is placed on a table of ",
      " centimeters high"}},
    // 2: m, v in km/h, h
    {{"En la carretera un coche de ", " kg huye de la policia a ",
      " km/h, en un giro se desvia y cae por un acantilado de ",
      " metros de altura. ¿Qué energía mecanica posee el delincuente?"},
     {"On the road, a car weighing ", " kg flees from the police at ",
      " km/h, in a turn it deviates and falls off a cliff ",
      " meters high. What energy mechanics does the criminal have?"}},
    // 3: centimetres, K
    {{"Calcula la energía potencial elástica almacenada en un muelle comprimido ",
      " cm cuya constante de elasticidad es ", " N/m."},
     {"Calculate the elastic potential energy stored in a compressed spring ", " cm whose elasticity constant is ",
      " N/m."}},
    // 4: m, Em
    {{"Un conductor de Formula 1 va en un coche de ", " kg y tiene una energia mecanica de ",
      " J. A que velocidad va el coche?"},
     {"A Formula 1 driver is in a car of ", " kg and has a mechanical energy of ", " J. How fast is the car going?"}},
    // 5: the cat's m, Epg, the dog's mass
    {{"A qué altura debe de estar elevada mi gata que pesa ", " kg para que su energía potencial sea de ",
      " J? Y que energia tendria mi perro de ", " kg en la misma altura?"},
     {"To what height must my cat weighing ", " kg be elevated so that her potential energy is ",
      " J? And what energy would my dog of ", " kg have in the same height?"}},
    // 6: v, Ec
    {{"Una figura de Naruto se cae de un balcón a una velocidad de ", " m/s adquiriendo una energía cinética de ",
      " J ¿cuál es su masa?"},
     {"A figure of Naruto falls from a balcony at a speed of ", " m/s, acquiring a kinetic energy of ",
      " J, what is its mass?"}},
    // 7: m, h, v
    {{"Hallar la energía mecánica de Iron Man si tiene sobrepeso y pesa ", " kg, mientras vuela a ",
      " metros de altura a una velocidad de ", " m/s."},
     {"Find the mechanical energy of Iron Man if he is overweight and weighs ", " kg, while flying at a height of ",
      " meters at a speed of ", " m/s."}},
};

inline constexpr const char* kFormulario =
    R"(COME_c&=\frac{mv²}{2}\\COME_{pg}&=mgh\\COME_{pe}&=\frac{KA²}{2}\\COME_m&=E_c+E_{pg}+E_{pe}\\)";

inline constexpr const char* kUnidadesEn =
    R"(Magnitudes and Units:\\m = Mass (Kg)\\v = Velocity (m/s)\\h = Height (m)\\g = Gravity (m/s²)\\K = Elasticity Constant (N/m)\\A = Amplitude (m)\\E_c = Kinetic Energy(J)\\E_{pg} = Gravitational Potential Energy(J)\\E_{pe} = Elastic Potential Energy(J)\\E_m = Mechanical Energy(J)\\)";
inline constexpr const char* kUnidadesEs =
    R"(Magnitudes y Unidades:\\m = Masa (Kg)\\v = Velocidad (m/s)\\h = Altura (m)\\g = Gravedad (m/s²)\\K = Constante de Elasticidad (N/m)\\A = Amplitud (m)\\E_c = Energia Cinetica(J)\\E_{pg} = Energia Potencial Gravitatoria(J)\\E_{pe} = Energia Potencial Elastica(J)\\E_m = Energia Mecanica(J)\\)";

// The quantities of the energy solvers, numbered as the class binds its fields; Amp is
// the spring's amplitude A.
enum class M : int { V, G, H, Masa, K, Amp, Ec, Epg, Epe, Em };

inline const Cabezas kCabezas{.simbolo = {"v", "g", "h", "m", "K", "A", "E_c", "E_{pg}", "E_{pe}", "E_m"},
                              .relacion = "&="};

using Q = const Magnitudes&;

// Each solver's forms in the order it tests them: the first whose data are given (not 0,
// with a unit). Products as written: m·v² takes v·v first, m·g·h is (m·g)·h; sums and
// differences left to right.
inline const std::vector<Paso> kEc = {
    {.objetivo = M::Ec,
     .valor = [](Q q) { return q[M::Masa] * (q[M::V] * q[M::V]) / 2.0f; },
     .sustitucion = {H(M::Ec), L(R"(\frac{)"), VU(M::Masa), L(R"(\cdot()"), VU(M::V), L(R"()²}{2}\\)")},
     .formula = R"(E_c&=\frac{mv²}{ 2}\\)",
     .cuando = [](Q q) { return q.Dada(M::V) && q.Dada(M::Masa); }},
    {.objetivo = M::Ec,
     .valor = [](Q q) { return q[M::Em] - q[M::Epg] - q[M::Epe]; },
     .sustitucion = {H(M::Ec), VU(M::Em), L("-"), VU(M::Epg), L("-"), VU(M::Epe), L(R"(\\)")},
     .formula = R"(E_c&=E_m-E_{pg}-E_{pe}\\)"},
};

inline const std::vector<Paso> kEpg = {
    {.objetivo = M::Epg,
     .valor = [](Q q) { return q[M::Masa] * q[M::G] * q[M::H]; },
     .sustitucion = {H(M::Epg), VU(M::Masa), L(R"(\cdot)"), VU(M::G), L(R"(\cdot)"), VU(M::H), L(R"(\\)")},
     .formula = R"(E_{pg}&=mgh\\)",
     .cuando = [](Q q) { return q.Dada(M::G) && q.Dada(M::Masa) && q.Dada(M::H); }},
    {.objetivo = M::Epg,
     .valor = [](Q q) { return q[M::Em] - q[M::Ec] - q[M::Epe]; },
     .sustitucion = {H(M::Epg), VU(M::Em), L("-"), VU(M::Ec), L("-"), VU(M::Epe), L(R"(\\)")},
     .formula = R"(E_{pg}&=E_m-E_c-E_{pe}\\)"},
};

inline const std::vector<Paso> kEpe = {
    {.objetivo = M::Epe,
     .valor = [](Q q) { return q[M::K] * (q[M::Amp] * q[M::Amp]) / 2.0f; },
     .sustitucion = {H(M::Epe), L(R"(\frac{)"), VU(M::K), L(R"(\cdot()"), VU(M::Amp), L(R"()²}{2}\\)")},
     .formula = R"(E_{pe}&=\frac{KA²}{2}\\)",
     .cuando = [](Q q) { return q.Dada(M::K) && q.Dada(M::Amp); }},
    {.objetivo = M::Epe,
     .valor = [](Q q) { return q[M::Em] - q[M::Ec] - q[M::Epg]; },
     .sustitucion = {H(M::Epe), VU(M::Em), L("-"), VU(M::Ec), L("-"), VU(M::Epg), L(R"(\\)")},
     .formula = R"(E_{pe}&=E_m-E_c-E_{pg}\\)"},
};

inline const Paso kEm{
    .objetivo = M::Em,
    .valor = [](Q q) { return q[M::Ec] + q[M::Epg] + q[M::Epe]; },
    .sustitucion = {H(M::Em), VU(M::Ec), L("+"), VU(M::Epg), L("+"), VU(M::Epe), L(R"(\\)")},
    .formula = R"(E_m&=E_c+E_{pg}+E_{pe}\\)",
};

// The mass from the potential energy when it and g and h are given, whatever else is.
inline const std::vector<Paso> kM = {
    {.objetivo = M::Masa,
     .valor = [](Q q) { return q[M::Epg] / (q[M::G] * q[M::H]); },
     .sustitucion = {H(M::Masa), L(R"(\frac{)"), VU(M::Epg), L("}{"), VU(M::G), L(R"(\cdot)"), VU(M::H),
                     L(R"(}\\)")},
     .formula = R"(m&=\frac{E_{pg}}{gh}\\)",
     .cuando = [](Q q) { return q.Dada(M::Epg) && q.Dada(M::G) && q.Dada(M::H); }},
    {.objetivo = M::Masa,
     .valor = [](Q q) { return 2.0f * q[M::Ec] / (q[M::V] * q[M::V]); },
     .sustitucion = {H(M::Masa), L(R"(\frac{2\cdot)"), VU(M::Ec), L("}{("), VU(M::V), L(R"()²}\\)")},
     .formula = R"(m&=\frac{2E_c}{v²}\\)"},
};

inline const Paso kG{
    .objetivo = M::G,
    .valor = [](Q q) { return q[M::Epg] / (q[M::Masa] * q[M::H]); },
    .sustitucion = {H(M::G), L(R"(\frac{)"), VU(M::Epg), L("}{"), VU(M::Masa), L(R"(\cdot)"), VU(M::H), L(R"(}\\)")},
    .formula = R"(g&=\frac{E_{pg}}{mh}\\)",
};

inline const Paso kH{
    .objetivo = M::H,
    .valor = [](Q q) { return q[M::Epg] / (q[M::Masa] * q[M::G]); },
    .sustitucion = {H(M::H), L(R"(\frac{)"), VU(M::Epg), L("}{"), VU(M::Masa), L(R"(\cdot)"), VU(M::G), L(R"(}\\)")},
    .formula = R"(h&=\frac{E_{pg}}{mg}\\)",
};

inline const Paso kK{
    .objetivo = M::K,
    .valor = [](Q q) { return 2.0f * q[M::Epe] / (q[M::Amp] * q[M::Amp]); },
    .sustitucion = {H(M::K), L(R"(\frac{2\cdot)"), VU(M::Epe), L("}{("), VU(M::Amp), L(R"()²}\\)")},
    .formula = R"(K&=\frac{2E_{pe}}{A²}\\)",
};

// The root of the untruncated quotient, truncated once.
inline const Paso kAmp{
    .objetivo = M::Amp,
    .valor = [](Q q) { return std::sqrt(2.0f * q[M::Epe] / q[M::K]); },
    .sustitucion = {H(M::Amp), L(R"(\sqrt[2]{\frac{2\cdot)"), VU(M::Epe), L("}{"), VU(M::K), L(R"(}}\\)")},
    .formula = R"(A&=\sqrt[2]{\frac{2E_{pe}}{K}}\\)",
};

// The copy of the accelerated solver set. It ignores the hint and takes its formula by
// which data are given; the final speed first from the kinetic energy when all four
// energies carry their unit. It reads these data beside the set's own.
namespace copia {

using acelerado::Rama;
using acelerado::Rol;

enum class Energia : int { Ec = acelerado::kRoles, Masa, Epg, Epe, Em };

inline constexpr Rama kDesdeCinetica = Rama::Propia1;

inline Rama ElegirE(const MaybeText&, Q q) {
  return !q.Dada(Rol::A) ? Rama::E_SinA : q.Dada(Rol::V) ? Rama::E_SinT : Rama::E_SinV;
}
inline Rama ElegirV(const MaybeText&, Q q) {
  if (q.ConUnidad(Energia::Ec) && q.ConUnidad(Energia::Epg) && q.ConUnidad(Energia::Em) &&
      q.ConUnidad(Energia::Epe))
    return kDesdeCinetica;
  if (!q.Dada(Rol::A)) return Rama::V_SinA;
  if (!q.Dada(Rol::E)) return Rama::V_SinE;
  if (!q.Dada(Rol::T)) return Rama::V_SinT;
  return Rama::SoloResultado;
}
inline Rama ElegirVi(const MaybeText&, Q q) {
  return !q.Dada(Rol::A) ? Rama::Vi_SinA : !q.Dada(Rol::V) ? Rama::Vi_SinV : q.Dada(Rol::T) ? Rama::Vi_SinE
                                                                                          : Rama::Vi_SinT;
}
inline Rama ElegirA(const MaybeText&, Q q) {
  return !q.Dada(Rol::E) ? Rama::A_SinE : q.Dada(Rol::T) ? Rama::A_SinV : Rama::A_SinT;
}
inline Rama ElegirT(const MaybeText&, Q q) {
  return !q.Dada(Rol::A) ? Rama::T_SinA : !q.Dada(Rol::E) ? Rama::T_SinE : Rama::SoloResultado;
}

// The acceleration's lines are headed "A", the initial speed is "Vi" in one formula line;
// no blanks around the relation mark or in the default speed lines; the squared speed
// lines end their own line before the root line.
inline const acelerado::CopiaAcelerada kCopia{
    .simbolo = {"e", "v", "v₀", "A", "t", ""},
    .cuadradoV = "v²",
    .cuadradoVi = "v₀²",
    .relacion = "&=",
    .formula = {
        {Rama::E_SinA, R"(e&=\frac{v + v₀}{2}\cdot{t}\\)"},
        {Rama::E_SinT, R"(e&=\frac{v² - v₀²}{2a}\\)"},
        {Rama::E_SinV, R"(e&=v₀t + \frac{at²}{2}\\)"},
        {kDesdeCinetica, R"(v&=\sqrt[2]{\frac{2E_c}{m}}\\)"},
        {Rama::V_SinA, R"(v&=\frac{2e}{t} - Vi\\)"},
        {Rama::V_SinE, R"(v&=v₀+at\\)"},
        {Rama::V_SinT, R"(v²&=v₀²+2ae\\)"},
        {Rama::Vi_SinA, R"(v₀&=\frac{2e}{t} -{v}\\)"},
        {Rama::Vi_SinV, R"(v₀&=\frac{e}{t} -{\frac{at²}{2}}\\)"},
        {Rama::Vi_SinE, R"(v₀&=v-{at}\\)"},
        {Rama::Vi_SinT, R"(v₀²&=v²-{2ae}\\)"},
        {Rama::A_SinE, R"(A&=\frac{v - v₀}{t}\\)"},
        {Rama::A_SinV, R"(A&=\frac{2e - 2v₀t}{t²}\\)"},
        {Rama::A_SinT, R"(A&=\frac{v² - v₀²}{2e}\\)"},
        {Rama::T_SinA, R"(t&=\frac{2e}{v+v₀}\\)"},
        {Rama::T_SinE, R"(t&=\frac{v -{v₀}}{a}\\)"},
    },
    .juntas = true,
    .cuadradoCerrado = true,
    .elegirE = ElegirE,
    .elegirV = ElegirV,
    .elegirVi = ElegirVi,
    .elegirA = ElegirA,
    .elegirT = ElegirT,
    .propias = {
        // v = √(2E_c/m): the root of the untruncated quotient, truncated once.
        {kDesdeCinetica,
         {Rol::V, [](Q q) { return std::sqrt(2.0f * q[Energia::Ec] / q[Energia::Masa]); },
          {H(Rol::V), L(R"(\sqrt[2]{\frac{2\cdot)"), VU(Energia::Ec), L("}{"), VU(Energia::Masa), L(R"(}}\\)")}}},
    },
};

}  // namespace copia

// The explanation panel, in Spanish and in English.
inline const Explicaciones kExplicacion{
    {"Energía mecánica",
     {"Un cuerpo en movimiento tiene energía cinética, E_c = mv²/2; a una altura h, energía potencial "
      "gravitatoria, E_pg = mgh, con g = 9.8 m/s²; un muelle comprimido o estirado una distancia A, energía "
      "potencial elástica, E_pe = KA²/2. Todas se miden en julios (J).",
      "La energía mecánica es la suma de las tres: E_m = E_c + E_pg + E_pe. Si no actúan rozamientos, se "
      "conserva: lo que pierde una forma lo gana otra.",
      "Conocida la energía mecánica, cada energía es E_m menos las otras dos; de cada fórmula se despeja la "
      "masa, la altura, la velocidad, la constante K o la amplitud A."}},
    {"Mechanical energy",
     {"A moving body has kinetic energy, E_c = mv²/2; at a height h, gravitational potential energy, E_pg = mgh, "
      "with g = 9.8 m/s²; a spring compressed or stretched by a distance A, elastic potential energy, "
      "E_pe = KA²/2. All are measured in joules (J).",
      "Mechanical energy is the sum of the three: E_m = E_c + E_pg + E_pe. Without friction it is conserved: "
      "what one form loses, another gains.",
      "When the mechanical energy is known, each energy is E_m minus the other two; each formula can be solved "
      "for the mass, the height, the speed, the constant K or the amplitude A."}},
};

}  // namespace velmora::energia_mecanica
