#pragma once
// The texts of the unit-conversion drill, in the order the class uses them.

#include "exercises/common/compose.h"
#include "shell/frame/exercise_registry.h"

namespace velmora::conversion {

inline constexpr const char* kTituloEs = "Conversion de Unidades basicas";
inline constexpr const char* kTituloEn = "Basic Unit Conversion";

// The statement: the amount with its unit, then the target unit.
inline const Frases kEnunciado = {{"Convierta ", " a "}, {"Convert ", " to "}};

// The derivation line: amount and unit, times the fraction, equals the result and its unit.
inline constexpr const char* kPorFraccion = R"(\cdot\frac{)";
inline constexpr const char* kEntre = "}{";
inline constexpr const char* kIgual = "}=";

// The explanation panel, in Spanish and in English.
inline const Explicaciones kExplicacion{
    {"Conversión de unidades",
     {"Convertir una cantidad es multiplicarla por una fracción que vale 1: arriba y abajo la misma magnitud en "
      "dos unidades, como 1 m = 100 cm.",
      "La unidad que se quiere quitar va abajo, para que se simplifique con la de la cantidad; la unidad nueva va "
      "arriba. Así 45 cm · (1 m / 100 cm) = 0.45 m.",
      "Longitudes por metro: 1000 mm, 100 cm, 0.001 km, 39.37 in, 3.28 ft, 1.09 yd. Masas por kilogramo: 1000 g, "
      "0.001 t, 2.2 lb, 35.27 oz. Tiempo: 1 h = 60 min = 3600 s."}},
    {"Unit conversion",
     {"Converting an amount means multiplying it by a fraction worth 1: the same quantity in two units on top and "
      "below, such as 1 m = 100 cm.",
      "The unit to get rid of goes below, so that it cancels with the amount's unit; the new unit goes on top. So "
      "45 cm · (1 m / 100 cm) = 0.45 m.",
      "Lengths per metre: 1000 mm, 100 cm, 0.001 km, 39.37 in, 3.28 ft, 1.09 yd. Masses per kilogram: 1000 g, "
      "0.001 t, 2.2 lb, 35.27 oz. Time: 1 h = 60 min = 3600 s."}},
};

}  // namespace velmora::conversion
