#pragma once
// The texts of the formula-rearranging drill: the fixed pieces, the letters it draws, and
// its seventeen formula templates, each a formula over six letter slots and the lines that
// isolate X.

#include <vector>

#include "shell/frame/exercise_registry.h"

namespace velmora::despejes {

inline constexpr const char* kTituloEs = "Despejes";
inline constexpr const char* kTituloEn = "Solve Formulas";

// The legend, in Spanish in both languages.
inline constexpr const char* kUnidades = R"(Magnitudes y Unidades:\\No hay.)";
// The sheet is empty.
inline constexpr const char* kFormulario = "";

// The letters a slot may hold: X is the one to isolate, and neither Y nor Z is drawn.
inline constexpr const char* kLetras[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L",
                                          "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W"};

// The headings: the plain one, and the one that sets a slot's letter to 0 first.
inline constexpr const char* kDespejar = R"(Despejar X\\)";
inline constexpr const char* kDespejarSi = "Despejar X si ";
inline constexpr const char* kIgualCero = R"(=0\\)";

// The English heading comes from the Spanish one by two replacements, in this order.
inline constexpr const char* kEs1 = "Despejar";
inline constexpr const char* kEn1 = "Solve";
inline constexpr const char* kEs2 = "si";
inline constexpr const char* kEn2 = "if";

// A piece of a template: a fixed fragment, or the letter of a slot (0 to 5, in drawing order).
struct Trozo {
  const char* texto = nullptr;
  int ranura = -1;
};

// The fixed pieces.
inline constexpr Trozo x{"X"};
inline constexpr Trozo mu{R"( \cdot )"};
inline constexpr Trozo r1{R"(\sqrt[2]{)"};
inline constexpr Trozo r2{"}"};
inline constexpr Trozo el{"^{2}"};
inline constexpr Trozo d1{R"(\frac{)"};
inline constexpr Trozo d2{"}{"};
inline constexpr Trozo d3{"}"};
inline constexpr Trozo re{" - "};
inline constexpr Trozo su{" + "};
inline constexpr Trozo ig{" &= "};
inline constexpr Trozo ig2{" = "};
inline constexpr Trozo sl{R"(\\)"};
inline constexpr Trozo p1{"("};
inline constexpr Trozo p2{")"};
inline constexpr Trozo cero{"0"};

// The letter slots.
inline constexpr Trozo a{nullptr, 0};
inline constexpr Trozo b{nullptr, 1};
inline constexpr Trozo c{nullptr, 2};
inline constexpr Trozo d{nullptr, 3};
inline constexpr Trozo e{nullptr, 4};
inline constexpr Trozo f{nullptr, 5};

using Linea = std::vector<Trozo>;

// A template: its formula (the first derivation line is the formula with " &= " for its
// " = ", ending in "\\"), the lines from the second on, and the slot whose letter the
// heading sets to 0 (none: the plain heading).
struct Plantilla {
  Linea formula;
  std::vector<Linea> lineas;
  int condicion = -1;
};

// Templates 1 to 17.
inline const Plantilla kPlantillas[17] = {
    // 1: a + X = b + c
    {{a, su, x, ig2, b, su, c},
     {{x, ig, b, su, c, re, a, sl}}},
    // 2: a - b = c - X
    {{a, re, b, ig2, c, re, x},
     {{a, re, b, re, c, ig, re, x, sl},
      {x, ig, re, a, su, b, su, c, sl}}},
    // 3: a = X·b·c
    {{a, ig2, x, mu, b, mu, c, sl},
     {{d1, a, d2, b, mu, c, d3, ig, x, sl}}},
    // 4: a = X·(b/c)
    {{a, ig2, x, mu, d1, b, d2, c, d3, sl},
     {{a, mu, c, ig, x, mu, b, sl},
      {d1, a, mu, c, d2, b, d3, ig, x, sl}}},
    // 5: a = (X·b + d)/c
    {{a, ig2, d1, x, mu, b, su, d, d2, c, d3, sl},
     {{a, mu, c, ig, x, mu, b, su, d, sl},
      {a, mu, c, re, d, ig, x, mu, b, sl},
      {d1, a, mu, c, re, d, d2, b, d3, ig, x, sl}}},
    // 6: a = (b + c)/(X - d·e)
    {{a, ig2, d1, b, su, c, d2, x, re, d, mu, e, d3, sl},
     {{a, p1, x, re, d, mu, e, p2, ig, b, su, c, sl},
      {x, re, d, mu, e, ig, d1, b, su, c, d2, a, d3, sl},
      {x, ig, d1, b, su, c, d2, a, d3, su, d, mu, e, sl}}},
    // 7: a + b = (X·e)/c + d
    {{a, su, b, ig2, d1, x, mu, e, d2, c, d3, su, d, sl},
     {{a, su, b, re, d, ig, d1, x, mu, e, d2, c, d3, sl},
      {c, mu, p1, a, su, b, re, d, p2, ig, x, mu, e, sl},
      {d1, c, mu, p1, a, su, b, re, d, p2, d2, e, d3, ig, x, sl}}},
    // 8: a/b + c/X = d - e/f
    {{d1, a, d2, b, d3, su, d1, c, d2, x, d3, ig2, d, re, d1, e, d2, f, d3, sl},
     {{d1, c, d2, x, d3, ig, d, re, d1, e, d2, f, d3, re, d1, a, d2, b, d3, sl},
      {c, ig, x, mu, p1, d, re, d1, e, d2, f, d3, re, d1, a, d2, b, d3, p2, sl},
      {d1, c, d2, d, re, d1, e, d2, f, d3, re, d1, a, d2, b, d3, d3, ig, x, sl},
      {d1, c, d2, d1, d, f, b, re, e, b, re, a, f, d2, f, b, d3, d3, ig, x, sl},
      {d1, c, f, b, d2, d, f, b, re, e, b, re, a, f, d3, ig, x, sl}}},
    // 9: (a - f)/b + c = d/(e - X)
    {{d1, a, re, f, d2, b, d3, su, c, ig2, d1, d, d2, e, re, x, d3, sl},
     {{p1, e, re, x, p2, mu, p1, d1, a, re, f, d2, b, d3, su, c, p2, ig, d, sl},
      {e, re, x, ig, d1, d, d2, d1, a, re, f, d2, b, d3, su, c, d3, sl},
      {re, x, ig, re, e, su, d1, d, d2, d1, a, re, f, d2, b, d3, su, c, d3, sl},
      {x, ig, e, re, d1, d, d2, d1, a, re, f, d2, b, d3, su, c, d3, sl},
      {x, ig, e, re, d1, d, d2, d1, a, re, f, su, b, c, d2, b, d3, d3, sl},
      {x, ig, e, re, d1, d, b, d2, a, re, f, su, b, c, d3, sl}}},
    // 10: (√X / a)²·b = c
    {{p1, d1, r1, x, r2, d2, a, d3, p2, el, mu, b, ig2, c, sl},
     {{p1, d1, r1, x, r2, d2, a, d3, p2, el, ig, d1, c, d2, b, d3, sl},
      {d1, r1, x, r2, d2, a, d3, ig, r1, d1, c, d2, b, d3, r2, sl},
      {r1, x, r2, ig, a, mu, r1, d1, c, d2, b, d3, r2, sl},
      {x, ig, p1, a, mu, r1, d1, c, d2, b, d3, r2, p2, el, sl}}},
    // 11: a² = ((X² - b)/c)·d + e
    {{a, el, ig2, d1, x, el, re, b, d2, c, d3, mu, d, su, e, sl},
     {{a, el, re, e, ig, d1, x, el, re, b, d2, c, d3, mu, d, sl},
      {d1, a, el, re, e, d2, d, d3, ig, d1, x, el, re, b, d2, c, d3, sl},
      {c, mu, p1, d1, a, el, re, e, d2, d, d3, p2, ig, x, el, re, b, sl},
      {c, mu, p1, d1, a, el, re, e, d2, d, d3, p2, su, b, ig, x, el, sl},
      {r1, c, mu, p1, d1, a, el, re, e, d2, d, d3, p2, su, b, r2, ig, x, sl}}},
    // 12: a - b = c - X + d/e
    {{a, re, b, ig2, c, re, x, su, d1, d, d2, e, d3, sl},
     {{a, re, b, re, c, ig, re, x, su, d1, d, d2, e, d3, sl},
      {a, re, b, re, c, re, d1, d, d2, e, d3, ig, re, x, sl},
      {re, a, su, b, su, c, su, d1, d, d2, e, d3, ig, x, sl}}},
    // 13: with f = 0, a(b + X - c) = f·(d + e)
    {{a, p1, b, su, x, re, c, p2, ig2, f, mu, p1, d, su, e, p2, sl},
     {{a, p1, b, su, x, re, c, p2, ig, cero, sl},
      {b, su, x, re, c, ig, d1, cero, d2, a, d3, sl},
      {b, su, x, re, c, ig, cero, sl},
      {x, ig, c, re, b, sl}},
     5},
    // 14: with b = 0, a = ((b² - X²)/c)·d; the last line takes the root of -(c·a)/d
    {{a, ig2, d1, b, el, re, x, el, d2, c, d3, mu, d, sl},
     {{a, ig, d1, cero, el, re, x, el, d2, c, d3, mu, d, sl},
      {a, ig, d1, re, x, el, mu, d, d2, c, d3, sl},
      {c, mu, a, ig, re, x, el, mu, d, sl},
      {d1, c, mu, a, d2, d, d3, ig, re, x, el, sl},
      {x, ig, r1, re, d1, c, mu, a, d2, d, d3, r2, sl}},
     1},
    // 15: a + b = (X - c + d)/(e + f)
    {{a, su, b, ig2, d1, x, re, c, su, d, d2, e, su, f, d3, sl},
     {{p1, e, su, f, p2, mu, p1, a, su, b, p2, ig, x, re, c, su, d, sl},
      {p1, e, su, f, p2, mu, p1, a, su, b, p2, su, c, re, d, ig, x, sl},
      {e, a, su, e, b, su, f, a, su, f, b, su, c, re, d, ig, x, sl}}},
    // 16: a/X = (b - c·d)/e
    {{d1, a, d2, x, d3, ig2, d1, b, re, c, mu, d, d2, e, d3, sl},
     {{a, ig, p1, d1, b, re, c, mu, d, d2, e, d3, p2, mu, x, sl},
      {d1, a, d2, d1, b, re, c, mu, d, d2, e, d3, d3, ig, x, sl},
      {d1, a, mu, e, d2, b, re, c, mu, d, d3, ig, x, sl}}},
    // 17: √(d·((X² + a)/(b - c))) = e
    {{r1, d, p1, d1, x, el, su, a, d2, b, re, c, d3, p2, r2, ig2, e},
     {{d, p1, d1, x, el, su, a, d2, b, re, c, d3, p2, ig, e, el, sl},
      {d1, x, el, su, a, d2, b, re, c, d3, ig, d1, e, el, d2, d, d3, sl},
      {x, el, su, a, ig, d1, e, el, mu, p1, b, re, c, p2, d2, d, d3, sl},
      {x, el, ig, d1, e, el, mu, p1, b, re, c, p2, d2, d, d3, re, a, sl},
      {x, ig, r1, d1, e, el, mu, p1, b, re, c, p2, d2, d, d3, re, a, r2, sl}}},
};

// The explanation panel, in Spanish and in English.
inline const Explicaciones kExplicacion{
    {"Despejar una incógnita",
     {"Despejar X es dejarla sola a un lado del signo igual. Lo que se hace a un lado de la igualdad se hace "
      "también al otro, así que la igualdad se conserva.",
      "Se deshacen las operaciones en orden inverso: un término que suma pasa restando, un factor que multiplica "
      "pasa dividiendo, un divisor pasa multiplicando, un cuadrado se quita con la raíz cuadrada y una raíz con "
      "el cuadrado.",
      "Ejemplo: A = X·B + C da A − C = X·B, y luego (A − C)/B = X."}},
    {"Solving for an unknown",
     {"Solving for X means leaving it alone on one side of the equals sign. Whatever is done to one side of the "
      "equation is done to the other too, so the equation still holds.",
      "Undo the operations in reverse order: a term that is added is subtracted from both sides, a factor that "
      "multiplies divides the other side, a divisor multiplies it, a square is undone by the square root and a "
      "root by the square.",
      "Example: A = X·B + C gives A − C = X·B, and then (A − C)/B = X."}},
};

}  // namespace velmora::despejes
