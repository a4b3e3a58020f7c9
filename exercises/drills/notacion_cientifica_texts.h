#pragma once
// The texts of the scientific-notation drill, in the order the class uses them.

#include "exercises/common/compose.h"
#include "shell/frame/exercise_registry.h"

namespace velmora::notacion {

inline constexpr const char* kTituloEs = "Notacion Cientifica";
inline constexpr const char* kTituloEn = "Scientific notation";

// Statements: a decimal number to write in scientific notation (variants 1 and 2), and a
// mantissa and a power of ten to write as a decimal number (variants 3 and 4).
inline const Frases kACientifica = {{"Expresa ", " en Notacion Cientifica"}, {"Express ", " in Scientific Notation"}};
inline const Frases kADecimal = {{"Expresa ", "x10^", " en numeros decimales"},
                                 {"Express ", "x10^", " in decimal numbers"}};

// A mantissa times a power of ten, as the data block and the derivation write it.
inline constexpr const char* kPor10 = "x10^{";
inline constexpr const char* kCierre = "}";
inline constexpr const char* kIgual = "=";
// The derivation of a decimal answer opens with a line break.
inline constexpr const char* kSalto = R"(\\)";

inline constexpr const char* kUnidadesEn =
    R"(Scientific Notation Exercises\\It serves to express numbers that are very large or very small in a way that is easier to read\\)";
inline constexpr const char* kUnidadesEs =
    R"(Ejercicios de Notacion Cientifica\\Sirve para expresar numeros que son muy grandes o muy pequeños de una manera mas facil de leer\\)";

// The explanation panel, in Spanish and in English.
inline const Explicaciones kExplicacion{
    {"Notación científica",
     {"Un número en notación científica es una mantisa entre 1 y 10 multiplicada por una potencia de diez: "
      "4.567 × 10⁻³ es 0.004567.",
      "Para escribirlo, se corre la coma hasta dejar una sola cifra distinta de cero delante de ella; el exponente "
      "cuenta los lugares corridos: positivo si el número es grande, negativo si es menor que 1.",
      "Para volver a la forma decimal, se corre la coma tantos lugares como diga el exponente: a la derecha si es "
      "positivo, a la izquierda si es negativo."}},
    {"Scientific notation",
     {"A number in scientific notation is a mantissa from 1 to 10 times a power of ten: 4.567 × 10⁻³ is 0.004567.",
      "To write it, move the decimal point until a single non-zero digit stands before it; the exponent counts the "
      "places moved: positive for a large number, negative for one below 1.",
      "To go back to decimal form, move the point as many places as the exponent says: to the right when it is "
      "positive, to the left when it is negative."}},
};

}  // namespace velmora::notacion
