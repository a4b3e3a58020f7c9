#pragma once
// The texts of the projectile exercise, in the order the class uses them. Gravity g is a
// magnitude: wherever it enters, the lines write it with the minus of a downward pull.

#include <cmath>
#include <vector>

#include "exercises/common/resolvedor_acelerado.h"
#include "exercises/common/compose.h"
#include "exercises/common/componente.h"
#include "exercises/common/paso.h"
#include "shell/frame/convertidor.h"
#include "shell/frame/exercise_registry.h"

namespace velmora::tiro {

inline constexpr const char* kTituloEs = "Tiro Parabolico";
inline constexpr const char* kTituloEn = "Projectile Motion";

// Statements 1 to 7; the values between the fragments are given by the class.
inline const Frases kEnunciados[7] = {
    // 1: v, a
    {{"Se patea un balón a una velocidad de ", " m/s. Si sale del suelo con un ángulo de ",
      "° y cae sobre el campo sin ser tocado. Calcula con formulas directas: Altura Maxima, Alcance y Tiempo de "
      "vuelo"},
     {"A ball is kicked at a speed of ", " m/s. If it leaves the ground with an angle of ",
      "° and falls on the field without being touched. Calculate with direct formulas: Maximum Height , Range and "
      "Time of Flight"}},
    // 2: v, a
    {{"Lanzo una pelota a una velocidad de ", " m/s. Si sale del suelo con un ángulo de ",
      "° y cae en el suelo sin que mi perro lo atrape. Calcula con formulas de MCU y MCUV: Altura Maxima, Distancia "
      "y Tiempo"},
     {"I throw a ball at a speed of ", " m/s. If it leaves the ground with an angle of ",
      "° and falls on the ground without my dog catching it. Calculate with MCU formulas and MCUV: Maximum Height, "
      "Distance and Time"}},
    // 3: v, a, d
    {{"Una mujer patea una lata de cerveza a ", " m/s con un ángulo de ", "° si en frente a ",
      "m de la mujer esta una pared, a que altura chocara la lata contra la pared?"},
     {"A woman kicks a beer can at ", " m/s with an angle of ", "° If in front of ",
      "m of the woman is a wall, at what height will it collide the can against the wall?"}},
    // 4: v
    {{"Un arquero lanza una flecha con angulo de 2° que sale del arco a ",
      " m/s. Calcular a que velocidad impactara la flecha."},
     {"An archer shoots an arrow with an angle of 2° that leaves the bow at ",
      " m/s. Calculate at what speed the arrow will impact."}},
    // 5: ho, v, a
    {{"El equipo rocket sale volando desde una altura inicial de ",
      "m por una explosion en su globo con una velocidad inicial de ", " m/s en un ángulo de ",
      "°. Calcula la velocidad con la que llegarian al suelo si no fuesen una caricatura."},
     {"The Team Rocket flies from an initial height of ",
      "m due to an explosion in its balloon with an initial speed of ", " m/s at an angle of ",
      "°. Calculate the speed with which they would reach the ground if they were not a cartoon."}},
    // 6: a, v, altura, d
    {{"Un borracho te arroja una botella de vidrio con un angulo de ", "° a una velocidad de ", "m/s, si mides ",
      "m y estas a ", " metros del atacante, la botella te golpeara si o no?"},
     {"A drunk throws a glass bottle at you with an angle of ", "° at a speed of ", "m/s, if you are ",
      "m and are ", " meters away of the attacker, will the bottle hit you yes or no?"}},
    // 7: v, a
    {{"Una ballesta mecanica dispara una flecha con una velocidad de ", "m/s en un angulo de ",
      "° a que altura y a que distancia estara la flecha cuando vaya por la mitad de su recorrido?"},
     {"A mechanical crossbow fires an arrow with a speed of ", "m/s at an angle of ",
      "° at what height and at what distance will the arrow be when it is halfway along its path?"}},
};

// The data block's labels, in its order.
inline constexpr const char* kEtiquetaV = "v_o = ";
inline constexpr const char* kEtiquetaH = "h = ";
inline constexpr const char* kEtiquetaA = R"(\alpha = )";
inline constexpr const char* kEtiquetaHo = "h_o = ";
inline constexpr const char* kEtiquetaVfy = "v_{fy} = ";
inline constexpr const char* kEtiquetaVoy = "v_{oy} = ";
inline constexpr const char* kEtiquetaG = "g = ";
inline constexpr const char* kEtiquetaT = "t = ";
inline constexpr const char* kEtiquetaTv = "t_v = ";
inline constexpr const char* kEtiquetaD = "d = ";
inline constexpr const char* kEtiquetaXmax = "x_{max} = ";
inline constexpr const char* kEtiquetaHmax = "h_{max} = ";
inline constexpr const char* kEtiquetaVox = "v_{ox} = ";

// Display symbols of the sought codes; any other code shows as itself.
inline constexpr const char* kSimboloTv = "t_{v}";
inline constexpr const char* kSimboloHmax = "h_{max}";
inline constexpr const char* kSimboloXmax = "x_{max}";
inline constexpr const char* kSimboloVoy = "v_{oy}";
inline constexpr const char* kSimboloVox = "v_{ox}";
inline constexpr const char* kSimboloVfy = "v_{fy}";

// The sheet's vertical lines carry gravity downward, as the derivations do.
inline constexpr const char* kFormulario =
    R"(COMh&=\frac{v + v_{oy}}{2}\cdot{t}\\COMh&=v_{oy}t - \frac{gt²}{2}\\IZQv_{fy}^2&=v_{oy}^2-2gh\\DERv_{fy}&=v_{oy}-gt\\COMh_{max}&=\frac{v_{oy}^2}{2g}\\COMx_{max}&=\frac{v^2sen(2θ)}{g}\\IZQt_v&=\frac{2\cdot{v_{oy}}}{g}\\DERd&=v_{ox}\cdot{t}\\)";

inline constexpr const char* kUnidadesEs =
    R"(Magnitudes y Unidades:\\v = Velocidad\\α = Angulo alfa\\v_f = Velocidad Final\\v_{oy} = Velocidad inicial vertical\\v_{fy} = Velocidad final vertical\\v_{ox} = Velocidad inicial horizontal\\t = Tiempo \\t_v = Tiempo de vuelo \\g = Gravedad \\h = Altura\\h_o = Altura Inicial\\h_{max} = Altura maxima\\d = Distancia\\x_{max} = Distancia maxima o Alcance)";
inline constexpr const char* kUnidadesEn =
    R"(Magnitudes and Units:\\v = Speed\\α = Angle alpha\\v_f = Final Velocity\\v_{oy} = Vertical initial velocity\\v_{fy} = Final vertical velocity\\v_{ox} = Horizontal initial velocity\\t = Time \\t_v = Time of flight \\g = Gravity \\h = Height\\h_o = Initial Height\\h_{max} = Maximum height\\d = Distance\\x_{max} = Maximum Distance or Range)";

// The verdict: the bottle's height against the person's, in Spanish and English.
struct FrasesVeredicto {
  std::vector<const char*> encima;  // h, altura
  std::vector<const char*> suelo;   // h
  std::vector<const char*> golpe;   // h, altura
  const char* noAlcanza;
  const char* alcanza;
};
inline const FrasesVeredicto kVeredictoEs{
    {"", "(botella) &=> ", R"((tu)\\No te alcanza &= pasa por encima.)"},
    {"", R"((botella) &=< 0\\No te alcanza &= choca en el suelo.)"},
    {"", "(botella) &=< ", R"((tu)\\Si te alcanza &= te golpea.)"},
    "No te alcanza",
    "Si te alcanza",
};
inline const FrasesVeredicto kVeredictoEn{
    {"", "(bottle) &=> ", R"((tu)\\Doesn't hit you &= goes over you.)"},
    {"", R"((bottle) &=< 0\\Doesn't hit you &= crashes on the ground.)"},
    {"", "(bottle) &=< ", R"((tu)\\The bottle hits you &= hit.)"},
    "Doesn't hit you",
    "The bottle hits you",
};
inline constexpr const char* kError = "Error";

// The quantities of the projectile's own operations, numbered as the class binds them.
enum class M : int { D, H, Ho, Vfy, Voy, G, T, Tv, Xmax, Hmax, V, Vox, Vf, A, Alcance };

inline const Cabezas kCabezas{.simbolo = {"d", "h", "h_o", "v_{fy}", "v_{oy}", "g", "t", "t_v", "x_{max}", "h_{max}",
                                          "v", "v_{ox}", "v_f", "α", "R"},
                              .relacion = "&="};

using Q = const Magnitudes&;

// Launch-speed components, angle from the horizontal ("h") or from the vertical ("v"); the
// launch speed carries no unit here and the sine and cosine are shown untruncated.
inline const Paso kVoySen = Componente<M::Voy, M::V, M::A, Convertidor::Sen>(R"(v_{oy}&=v\cdot{sen(α)}\\)");
inline const Paso kVoyCos = Componente<M::Voy, M::V, M::A, Convertidor::Cos>(R"(v_{oy}&=v\cdot{cos(α)}\\)");
inline const Paso kVoxCos = Componente<M::Vox, M::V, M::A, Convertidor::Cos>(R"(v_{ox}&=v\cdot{cos(α)}\\)");
inline const Paso kVoxSen = Componente<M::Vox, M::V, M::A, Convertidor::Sen>(R"(v_{ox}&=v\cdot{sen(α)}\\)");
inline const Paso kVoxDt{.objetivo = M::Vox,
                         .valor = [](Q q) { return q[M::D] / q[M::T]; },
                         .sustitucion = {H(M::Vox), L(R"(\frac{)"), VU(M::D), L("}{"), VU(M::T), L(R"(}\\)")},
                         .formula = R"(v_{ox}&=\frac{d}{t}\\)"};

inline const Paso kHM{.objetivo = M::Hmax,
                      .valor = [](Q q) { return q[M::Ho] + (q[M::Voy] * q[M::Voy]) / (2.0f * q[M::G]); },
                      .sustitucion = {H(M::Hmax), VU(M::Ho), L(R"(+\frac{()"), VU(M::Voy), L(R"()^2}{2\cdot)"),
                                      VU(M::G), L(R"(}\\)")},
                      .formula = R"(h_{max}&=h_o+\frac{(v_{oy})²}{2g}\\)"};
// The final vertical speed is 0 only at the top, so the mean-speed height runs over the
// rise: half the time of flight that the time solver left in t.
inline const Paso kHM2{.objetivo = M::Hmax,
                       .valor = [](Q q) { return q[M::Voy] / 2.0f * (q[M::T] / 2.0f); },
                       .sustitucion = {H(M::Hmax), L(R"(\frac{0)"), Uni(M::Vfy), L(" + "), VU(M::Voy),
                                       L(R"(}{2}\cdot)"), Num([](Q q) { return q[M::T] / 2.0f; }), Uni(M::T),
                                       L(R"(\\)")},
                       .formula = R"(h_{max}&=\frac{v_{fy} + v_{oy}}{2}\cdot{t}\\)"};
// Level ground: x_max = v²·sin 2α / g; the second line shows v² and 2α as computed.
inline const Paso kXmax{.objetivo = M::Xmax,
                        .valor = [](Q q) { return (q[M::V] * q[M::V]) * Convertidor::Sen(q[M::A] + q[M::A]) / q[M::G]; },
                        .sustitucion = {H(M::Xmax), L(R"(\frac{)"), Val(M::V), L(R"(²sen(2\cdot)"), Val(M::A), L(")}{"),
                                        VU(M::G), L(R"(}\\)"), H(M::Xmax), L(R"(\frac{)"),
                                        Num([](Q q) { return q[M::V] * q[M::V]; }), L("sen("),
                                        Num([](Q q) { return q[M::A] + q[M::A]; }), L(")}{"), VU(M::G), L(R"(}\\)")},
                        .formula = R"(x_{max}&=\frac{v²sen(2θ)}{g}\\)"};
// The time of flight goes to t, where the next passes read it.
inline const Paso kTv{.objetivo = M::T,
                      .valor = [](Q q) { return (2.0f * q[M::Voy]) / q[M::G]; },
                      .sustitucion = {H(M::Tv), L(R"(\frac{2\cdot{)"), VU(M::Voy), L("}}{"), VU(M::G), L(R"(}\\)")},
                      .formula = R"(t_v&=\frac{2\cdot{v_{oy}}}{g}\\)",
                      .resultado = {H(M::Tv), VU(M::T), L(R"(\\)")}};
// The time to the top with the vertical speed there taken as 0, shown without its unit
// (the "t_s" and "t_b" lines), and the time of flight, twice it, kept whole.
inline const Paso kTs{.objetivo = M::T,
                      .valor = [](Q q) { return (0.0f - q[M::Voy]) / -q[M::G]; },
                      .sustitucion = {L(R"(t_s&=\frac{0m/s²-{)"), VU(M::Voy), L("}}{-"), VU(M::G), L(R"(}\\)")},
                      .formula = R"(t_s&=\frac{v_{fy}-{v_{oy}}}{-g}\\)",
                      .resultado = {L("t_s&="), Val(M::T), L(R"(\\)")},
                      .soloDerivacion = true};
inline const Paso kTsVuelo{.objetivo = M::T,
                           .valor = [](Q q) { return 2.0f * q[M::T]; },
                           .sustitucion = {},
                           .formula = R"(t_v&=t_s\cdot{2}\\)",
                           .exacto = true,
                           .resultado = {H(M::Tv), VU(M::T), L(R"(\\)")}};
inline const Paso kTb{.objetivo = M::T,
                      .valor = [](Q q) { return (0.0f - q[M::Voy]) / -q[M::G]; },
                      .sustitucion = {L(R"(t_b&=\frac{0m/s²-{)"), VU(M::Voy), L("}}{-"), VU(M::G), L(R"(}\\)")},
                      .formula = R"(t_b&=\frac{v_{fy}-{v_{oy}}}{-g}\\)",
                      .resultado = {L("t_b&="), Val(M::T), L(R"(\\)")},
                      .soloDerivacion = true};
// Only the result gets the time to the top with its unit.
inline const std::vector<Pieza> kTbResultado = {L("t_b&="), VU(M::T), L(R"(\\)")};
inline const Paso kT2{.objetivo = M::T,
                      .valor = [](Q q) { return q[M::D] / q[M::Vox]; },
                      .sustitucion = {H(M::T), L(R"(\frac{)"), VU(M::D), L("}{"), VU(M::Vox), L(R"(}\\)")},
                      .formula = R"(t&=\frac{d}{v_{ox}}\\)"};
inline const Paso kD{.objetivo = M::D,
                     .valor = [](Q q) { return q[M::Vox] * q[M::T]; },
                     .sustitucion = {H(M::D), VU(M::Vox), L(R"(\cpoint)"), VU(M::T), L(R"(\\)")},
                     .formula = R"(d&=v_{ox}\cdot{t}\\)"};
// The fall from the greatest height: v_fy² = v_oy² + 2g·h_max, then its root.
inline const Paso kVfy2{.objetivo = M::Vfy,
                        .valor = [](Q q) { return q[M::Voy] * q[M::Voy] + (2.0f * q[M::G]) * q[M::Hmax]; },
                        .sustitucion = {L("v_{fy}^2&=("), VU(M::Voy), L(R"()^2+2\cdot)"), VU(M::G), L(R"(\cdot)"),
                                        VU(M::Hmax), L(R"(\\)")},
                        .raiz = {L(R"(\\v_{fy}&=\sqrt[2]{)"), VU(M::Vfy), L(R"(}\\)")},
                        .formula = R"(v_{fy}^2&=v_{oy}^2+2gh\\)"};
// One truncation, of the root; a falling vertical speed is negative: squared, it stands
// in brackets.
inline const std::vector<Paso> kVf = {
    {.objetivo = M::Vf,
     .valor = [](Q q) { return std::sqrt(q[M::Vox] * q[M::Vox] + q[M::Vfy] * q[M::Vfy]); },
     .sustitucion = {H(M::Vf), L(R"(\sqrt[2]{)"), Val(M::Vox), L("^2 + "), L("("), Val(M::Vfy), L(")"),
                     L(R"(^2}\\)")},
     .formula = R"(v_f&=\sqrt[2]{v_{fx}^2 + v_{fy}^2}\\)",
     .cuando = [](Q q) { return q[M::Vfy] < 0.0f; }},
    {.objetivo = M::Vf,
     .valor = [](Q q) { return std::sqrt(q[M::Vox] * q[M::Vox] + q[M::Vfy] * q[M::Vfy]); },
     .sustitucion = {H(M::Vf), L(R"(\sqrt[2]{)"), Val(M::Vox), L("^2 + "), Val(M::Vfy), L(R"(^2}\\)")},
     .formula = R"(v_f&=\sqrt[2]{v_{fx}^2 + v_{fy}^2}\\)"},
};
inline const Paso kV{.objetivo = M::V,
                     .valor = [](Q q) { return q[M::D] / q[M::T]; },
                     .sustitucion = {H(M::V), L(R"(\frac{)"), VU(M::D), L("}{"), VU(M::T), L(R"(}\\)")},
                     .formula = R"(v&=\frac{d}{t}\\)"};
// The angle lines end without a line break.
inline const Paso kAo{.objetivo = M::A,
                      .valor = [](Q q) { return Convertidor::Arctan(q[M::Voy] / q[M::Vox]); },
                      .sustitucion = {H(M::A), L(R"(arctan(\frac{)"), Val(M::Voy), L("}{"), Val(M::Vox), L(R"(})\\)")},
                      .formula = R"(α&=arctan(\frac{v_{oy}}{v_{ox}})\\)",
                      .resultado = {H(M::A), VU(M::A)}};
inline const Paso kAf{.objetivo = M::A,
                      .valor = [](Q q) { return Convertidor::Arctan(q[M::Vfy] / q[M::Vox]); },
                      .sustitucion = {H(M::A), L(R"(arctan(\frac{)"), Val(M::Vfy), L("}{"), Val(M::Vox), L(R"(})\\)")},
                      .formula = R"(α&=arctan(\frac{v_{fy}}{v_{ox}})\\)",
                      .resultado = {H(M::A), VU(M::A)}};
// The range again, kept in no field of the problem.
inline const Paso kR{.objetivo = M::Alcance,
                     .valor = [](Q q) { return (q[M::V] * q[M::V]) * Convertidor::Sen(q[M::A] + q[M::A]) / q[M::G]; },
                     .sustitucion = {H(M::Alcance), L(R"(\frac{()"), VU(M::V), L(R"()²sen(2\cdot{)"), Val(M::A),
                                     L(R"(})}{)"), VU(M::G), L(R"(}\\)")},
                     .formula = R"(R&=\frac{v²sen(2θ)}{g}\\)"};

// The accelerated solver set relabelled for the vertical motion: E is the height h, V the
// final vertical speed, Vi the initial vertical speed, A the gravity g, T the time, Extra
// the initial height. The acceleration is −g, so every branch that involves g has its
// own lines and value; the mean-speed branches and those free of g are the set's own.
namespace copia {

using acelerado::Rama;
constexpr auto E = acelerado::Rol::E;
constexpr auto V = acelerado::Rol::V;
constexpr auto Vi = acelerado::Rol::Vi;
constexpr auto A = acelerado::Rol::A;
constexpr auto T = acelerado::Rol::T;
constexpr auto X = acelerado::Rol::Extra;

// The time branch handed over to the time to the top and of flight.
inline constexpr Rama kTiempoDeVuelo = Rama::Propia1;

inline Rama ElegirH(const MaybeText& f, const Magnitudes&) {
  return Is(f, "g") ? Rama::E_SinA : Is(f, "t") ? Rama::E_SinT : Rama::E_SinV;
}
inline Rama ElegirVfy(const MaybeText& f, const Magnitudes&) {
  return Is(f, "g") ? Rama::V_SinA : Is(f, "t") ? Rama::V_SinT : Rama::V_SinE;
}
inline Rama ElegirVoy(const MaybeText& f, const Magnitudes&) {
  return Is(f, "g")     ? Rama::Vi_SinA
         : Is(f, "vfy") ? Rama::Vi_SinV
         : Is(f, "t")   ? Rama::Vi_SinT
                        : Rama::Vi_SinE;
}
inline Rama ElegirG(const MaybeText& f, const Magnitudes&) {
  return Is(f, "t") ? Rama::A_SinT : Is(f, "vfy") ? Rama::A_SinV : Rama::A_SinE;
}
// The hint becomes "voy" when the initial vertical speed is 0, then "ts" when neither a
// height nor a final vertical speed is known.
inline Rama ElegirT(const MaybeText& f, const Magnitudes& x) {
  MaybeText pista = f;
  if (x[Vi] == 0.0f) pista = "voy";
  if (x[E] == 0.0f && x[V] == 0.0f) pista = "ts";
  return Is(pista, "g")     ? Rama::T_SinA
         : Is(pista, "voy") ? Rama::T_Raiz
         : Is(pista, "ts")  ? kTiempoDeVuelo
                            : Rama::T_SinE;
}

inline const acelerado::CopiaAcelerada kCopia{
    .simbolo = {"h", "v_{fy}", "v_{oy}", "g", "t", "h_o"},
    .cuadradoV = "v_{fy}²",
    .cuadradoVi = "v_{oy}²",
    .relacion = "&=",
    .formula = {
        {Rama::E_SinA, R"(h&=\frac{v_{fy} + v_{oy}}{2}\cdot{t}\\)"},
        {Rama::E_SinT, R"(h&=\frac{v_{fy}² - v_{oy}²}{-2g}\\)"},
        {Rama::E_SinV, R"(h&=h_o+v_{oy}t - \frac{gt²}{2}\\)"},
        {Rama::V_SinA, R"(v_{fy}&=\frac{2h}{t} - v_{oy}\\)"},
        {Rama::V_SinT, R"(v_{fy}²&=v_{oy}²-2gh\\)"},
        {Rama::V_SinE, R"(v_{fy}&=v_{oy}-gt\\)"},
        {Rama::Vi_SinA, R"(v_{oy}&=\frac{2h}{t} -{v_{fy}}\\)"},
        {Rama::Vi_SinV, R"(v_{oy}&=\frac{h}{t} +{\frac{gt²}{2}}\\)"},
        {Rama::Vi_SinT, R"(v_{oy}²&=v_{fy}² +{2gh}\\)"},
        {Rama::Vi_SinE, R"(v_{oy}&=v_{fy}+{gt}\\)"},
        {Rama::A_SinT, R"(g&=\frac{v_{fy}² - v_{oy}²}{-2h}\\)"},
        {Rama::A_SinV, R"(g&=\frac{2h - 2v_{oy}t}{-t²}\\)"},
        {Rama::A_SinE, R"(g&=\frac{v_{fy} - v_{oy}}{-t}\\)"},
        {Rama::T_SinA, R"(t&=\frac{2h}{v_{fy}+v_{oy}}\\)"},
        {Rama::T_Raiz, R"(t&=\sqrt[2]{\frac{2h}{-g}}\\)"},
        {Rama::T_SinE, R"(t&=\frac{v_{fy}-{v_{oy}}}{-g}\\)"},
    },
    .elegirE = ElegirH,
    .elegirV = ElegirVfy,
    .elegirVi = ElegirVoy,
    .elegirA = ElegirG,
    .elegirT = ElegirT,
    .propias = {
        // h = (v_fy² − v_oy²)/(−2g); g stands without its unit.
        {Rama::E_SinT,
         {E, [](const Magnitudes& x) { return (x[V] * x[V] - x[Vi] * x[Vi]) / -(x[A] + x[A]); },
          {H(E), L(R"(\frac{)"), Val(V), L("^2"), Uni(V), L(" - "), Val(Vi), L("^2"), Uni(Vi), L(R"(}{-2\cdot)"),
           Val(A), L(R"(}\\)")},
          {}}},
        // h = h₀ + v_oy·t − g·t²/2, the initial height shown without its unit.
        {Rama::E_SinV,
         {E, [](const Magnitudes& x) { return (x[X] + x[Vi] * x[T]) - x[T] * x[T] * (x[A] * 0.5f); },
          {H(E), Val(X), L("+"), VU(Vi), L(R"(\cdot)"), VU(T), L(R"(-\frac{)"), VU(A), L(R"(\cdot()"), VU(T),
           L(R"()²}{2}\\)")},
          {}}},
        // v_fy² = v_oy² − 2gh; the square line ends its line, so a blank line precedes the root.
        {Rama::V_SinT,
         {V, [](const Magnitudes& x) { return x[Vi] * x[Vi] - (x[A] + x[A]) * x[E]; },
          {H2(V), L("("), VU(Vi), L(R"()²-2\cdot)"), VU(A), L(R"(\cdot)"), VU(E), L(R"(\\)")},
          {L(R"(\\)"), H(V), L(R"(\sqrt[2]{)"), VU(V), L(R"(}\\)")}}},
        // v_fy = v_oy − g·t: the vertical speed falls.
        {Rama::V_SinE,
         {V, [](const Magnitudes& x) { return x[Vi] - x[A] * x[T]; },
          {H(V), VU(Vi), L("-"), VU(A), L(R"(\cdot)"), VU(T), L(R"(\\)")},
          {}}},
        // v_oy = h/t + g·t²/2, the set's e/t − a·t²/2 with a = −g.
        {Rama::Vi_SinV,
         {Vi, [](const Magnitudes& x) { return x[E] / x[T] + x[A] * (x[T] * x[T]) * 0.5f; },
          {H(Vi), L(R"(\frac{)"), VU(E), L("}{"), VU(T), L(R"(}+{\frac{)"), VU(A), L(R"(\cdot)"), Val(T), L("^2"),
           Uni(T), L(R"(}{2}}\\)")},
          {}}},
        // v_oy² = v_fy² + 2gh; the root line follows the square line directly.
        {Rama::Vi_SinT,
         {Vi, [](const Magnitudes& x) { return x[V] * x[V] + (x[A] * 2.0f) * x[E]; },
          {H2(Vi), L("("), VU(V), L(R"()²+{2}\cdot)"), VU(A), L(R"(\cdot)"), VU(E), L(R"(\\)")},
          {H(Vi), L(R"(\sqrt[2]{)"), VU(Vi), L(R"(^2}\\)")}}},
        // v_oy = v_fy + g·t.
        {Rama::Vi_SinE,
         {Vi, [](const Magnitudes& x) { return x[V] + x[A] * x[T]; },
          {H(Vi), VU(V), L("+{"), VU(A), L(R"(\cdot)"), VU(T), L(R"(}\\)")},
          {}}},
        // g = (v_fy² − v_oy²)/(−2h); h stands without its unit.
        {Rama::A_SinT,
         {A, [](const Magnitudes& x) { return (x[V] * x[V] - x[Vi] * x[Vi]) / -(x[E] + x[E]); },
          {H(A), L(R"(\frac{()"), VU(V), L(")²-{"), Val(Vi), L("^2"), Uni(Vi), L(R"(}}{-2\cdot)"), Val(E),
           L(R"(}\\)")},
          {}}},
        // g = (2h − 2v_oy·t)/(−t²).
        {Rama::A_SinV,
         {A,
          [](const Magnitudes& x) {
            return ((x[E] + x[E]) - (x[Vi] + x[Vi]) * x[T]) / -(x[T] * x[T]);
          },
          {H(A), L(R"(\frac{2\cdot)"), VU(E), L(R"(-{2}\cdot)"), VU(Vi), L(R"(\cdot)"), VU(T), L("}{-"), Val(T),
           L("^2"), Uni(T), L(R"(}\\)")},
          {}}},
        // g = (v_fy − v_oy)/(−t).
        {Rama::A_SinE,
         {A, [](const Magnitudes& x) { return (x[V] - x[Vi]) / -x[T]; },
          {H(A), L(R"(\frac{)"), VU(V), L("-{"), VU(Vi), L("}}{-"), VU(T), L(R"(}\\)")},
          {}}},
        // From rest, h = −g·t²/2: the root of 2h/(−g), truncated once.
        {Rama::T_Raiz,
         {T, [](const Magnitudes& x) { return std::sqrt((x[E] + x[E]) / -x[A]); },
          {H(T), L(R"(\sqrt[2]{\frac{2\cpoint)"), VU(E), L("}{-"), VU(A), L(R"(}}\\)")},
          {}}},
        // t = (v_fy − v_oy)/(−g).
        {Rama::T_SinE,
         {T, [](const Magnitudes& x) { return (x[V] - x[Vi]) / -x[A]; },
          {H(T), L(R"(\frac{)"), VU(V), L("-{"), VU(Vi), L("}}{-"), VU(A), L(R"(}\\)")},
          {}}},
    },
};

}  // namespace copia

// The explanation panel, in Spanish and in English.
inline const Explicaciones kExplicacion{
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
      "at t = v₀y/g. The horizontal distance is d = v₀x·t."}},
};

}  // namespace velmora::tiro
