#pragma once
// The texts of the uniform linear motion exercise, in the order the class uses them.

#include <vector>

#include "exercises/common/compose.h"
#include "exercises/common/paso.h"
#include "shell/frame/exercise_registry.h"

namespace velmora::mru {

inline constexpr const char* kTituloEs = "Movimiento Rectilineo Uniforme";
inline constexpr const char* kTituloEn = "Uniform line motion";

inline constexpr const char* kFormulario = R"(IZQv=\frac{e}{t}\\DERt=\frac{e}{v}\\COMe=vt\\)";

inline constexpr const char* kUnidadesEn =
    R"(Magnitudes and Units:\\v = Velocity (m/s)\\t = Time (s)\\e = Space or Distance (m)\\)";
inline constexpr const char* kUnidadesEs =
    R"(Magnitudes y Unidades:\\v = Velocidad (m/s)\\t = Tiempo (s)\\e = Espacio o Distancia (m)\\)";

// Statements 1 to 5; the values between the fragments are given by the class.
inline const Frases kEnunciados[5] = {
    // 1: v, vu, e, eu
    {{"Si Goku esta volando a ", "", " ¿Cuánto tiempo tardara en recorrer ", "", "?"},
     {"If Goku is flying at ", "", ", how long will it take to travel ", "", "?"}},
    // 2: t, tu, e, eu
    {{"Scooby Doo en ", "", " corre ", "",
      " para comprar Scooby Galletas, ¿Cuál es su velocidad media? Calculalo en cm/min"},
     {"Scooby Doo in ", "", " runs ", "", " to buy Scooby Cookies, what is his average speed? Calculate it in cm/min"}},
    // 3: v, vu, t
    {{"Si una mujer roba una lancha y escapa del pais a ", "", " ¿Cuánta distancia habra recorrido en ", " horas?"},
     {"If a woman steals a boat and escapes from the country to ", "",
      " How much distance would she have traveled in ", " hours?"}},
    // 4: e
    {{"El amor de tu vida esta en un aeropuerto a una distancia de ",
      " km a punto de irse para siempre. ¿A que velocidad media habra que ir para llegar en solo 20 minutos y asi "
      "poder detenerle?"},
     {"The love of your life is at an airport at a distance of ",
      " km"
      " about to leave forever. What average speed would you have to go to arrive in just 20 minutes and thus be "
      "able to stop him?"}},
    // 5: 2e, eu, 10v, vu
    {{"Hoy hay una carrera de ", "", ", si el conejo corre a ", "",
      " y la tortuga va 10 veces mas lento que el conejo, ¿Cuánto tiempo tardara en llegar hasta la mitad del "
      "recorrido la tortuga?"},
     {"Today there is a race of ", "", ", if the rabbit runs at ", "",
      " and the turtle is going 10 times slower than the rabbit, how long will it take to get there? until the "
      "turtle is halfway there?"}},
};

// The three data blocks, chosen by which datum is 0; values and units between the fragments.
inline const std::vector<const char*> kDatosSinV = {"e = ", "", R"(\\t = )", "", R"(\\v = ?)"};
inline const std::vector<const char*> kDatosSinT = {"e = ", "", R"(\\v = )", "", R"(\\t = ?)"};
inline const std::vector<const char*> kDatosSinE = {"v = ", "", R"(\\t = )", "", R"(\\e = ?)"};

// The quantities, numbered as the class binds them.
enum class M : int { E, V, T };

// The heads in the derivation and in the result sent to the screen.
inline const Cabezas kCabezas{.simbolo = {"e", "v", "t"}, .relacion = "&="};
inline const Cabezas kCabezasResultado{.simbolo = {"e", "v", "t"}, .relacion = "="};

using Q = const Magnitudes&;

// The solvers' steps; the result line closes the derivation without a break.
inline const Paso kE{.objetivo = M::E,
                     .valor = [](Q q) { return q[M::V] * q[M::T]; },
                     .sustitucion = {H(M::E), VU(M::V), L(R"(\cpoint)"), VU(M::T), L(R"(\\)")},
                     .formula = R"(e&=v\cdot{t}\\)",
                     .resultado = {H(M::E), VU(M::E)},
                     .soloDerivacion = true};
inline const Paso kV{.objetivo = M::V,
                     .valor = [](Q q) { return q[M::E] / q[M::T]; },
                     .sustitucion = {H(M::V), L(R"(\frac{)"), VU(M::E), L("}{"), VU(M::T), L(R"(}\\)")},
                     .formula = R"(v&=\frac{e}{t}\\)",
                     .resultado = {H(M::V), VU(M::V)},
                     .soloDerivacion = true};
inline const Paso kT{.objetivo = M::T,
                     .valor = [](Q q) { return q[M::E] / q[M::V]; },
                     .sustitucion = {H(M::T), L(R"(\frac{)"), VU(M::E), L("}{"), VU(M::V), L(R"(}\\)")},
                     .formula = R"(t&=\frac{e}{v}\\)",
                     .resultado = {H(M::T), VU(M::T)},
                     .soloDerivacion = true};

// A speed unit is a distance unit, this separator and a time unit.
inline constexpr char kSeparadorUnidad = '/';

// The explanation panel, in Spanish and in English.
inline const Explicaciones kExplicacion{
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
      "minutes, convert one of them first."}},
};

}  // namespace velmora::mru
