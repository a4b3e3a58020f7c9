#pragma once
// The texts of the gravitation exercise. Its title and legend are the projectile's words
// and it shows the projectile's explanation panel; its sheet opens with the law of
// universal gravitation.

#include <vector>

namespace velmora::gravitacion {

inline constexpr const char* kTituloEs = "Tiro Parabolico";
inline constexpr const char* kTituloEn = "Projectile Motion";

inline constexpr const char* kFormulario =
    R"(COMF_g &= G\cdot{\frac{m_{1}m_{2}}{d^2}}\\COMh&=v_{oy}t + \frac{gt²}{2}\\IZQv_{fy}^2&=v_{oy}^2+2gh\\DERv_{fy}&=v_{oy}+gt\\COMh_{max}&=\frac{-v_{oy}^2}{2g}\\COMx_{max}&=\frac{v^2sen(2θ)}{g}\\IZQt_v&=\frac{2\cdot{v_{oy}}}{g}\\DERd&=v_{ox}\cdot{t}\\)";

inline constexpr const char* kUnidadesEn =
    R"(Magnitudes and Units:\\v = Speed\\α = Angle alpha\\v_f = Final Velocity\\v_{oy} = Vertical initial velocity\\v_{fy} = Final vertical velocity\\v_{ox} = Horizontal initial velocity\\t = Time \\t_v = Time of flight \\g = Gravity \\h = Height\\h_o = Initial Height\\h_{max} = Maximum height\\d = Distance\\x_{max} = Maximum Distance or Range)";
inline constexpr const char* kUnidadesEs =
    R"(Magnitudes y Unidades:\\v = Velocidad\\α = Angulo alfa\\v_f = Velocidad Final\\v_{oy} = Velocidad inicial vertical\\v_{fy} = Velocidad final vertical\\v_{ox} = Velocidad inicial horizontal\\t = Tiempo \\t_v = Tiempo de vuelo \\g = Gravedad \\h = Altura\\h_o = Altura Inicial\\h_{max} = Altura maxima\\d = Distancia\\x_{max} = Distancia maxima o Alcance)";

inline constexpr const char* kLineaG = "g = ";

// A solver's lines: the formula, the substituted line (fragments around the operands) and
// the result line (fragments around the value with its unit). G is written as a fixed
// text, not as a number.
struct Lineas {
  const char* formula;
  std::vector<const char*> sustitucion;
  std::vector<const char*> resultado;
};

// The gravitational acceleration at distance d from a mass m1.
inline const Lineas kG{
    R"(g&=\frac{G\cdot{m_{1}}}{R^2}\\)",
    {R"(g&=\frac{6.67x10^{-11}\cdot)", "}{", R"(^{2}}\\)"},
    {"g&=", R"(\\)"},
};
// The force between two masses at distance d.
inline const Lineas kFg{
    R"(F_g&=G\cdot{\frac{m_{1}m_{2}}{d^2}}\\)",
    {R"(F_g&=6.67x10^{-11}\cdot{\frac{)", R"(\cdot)", "}{", R"(^{2}}\\)"},
    {"F_g&=", R"(\\)"},
};
// The escape speed from a body of mass m1 and radius r.
inline const Lineas kVe{
    R"(v_e&=\sqrt[2]{\frac{2\cdot{G}\cdot{m_t}}{R_t}}\\)",
    {R"(v_e&=\sqrt[2]{\frac{2\cdot{G}\cdot{)", "}}{", R"(}}\\)"},
    {"v_e&=", R"(\\)"},
};

}  // namespace velmora::gravitacion
