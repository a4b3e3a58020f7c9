#pragma once
// The texts both accelerated circular exercises show alike: the circle's part of the
// formula sheet and the units legend.

namespace velmora::circular {

// Arc, rim speed, centripetal, tangential and resultant acceleration: the sheet's last
// two rows and its two full-width cards.
inline constexpr const char* kFormularioCirculo =
    R"(IZQL&=θR\\DERv&=ωR\\IZQa_c&=\frac{v²}{R}\\DERa_c&=ω²R\\COMa_t&=αR\\COMa&=\sqrt[2]{(a_t)²+(a_c)²}\\)";

inline constexpr const char* kUnidadesEn =
    R"(Magnitudes and Units:\\)"
    R"(v₀ = Initial tangential or linear velocity (m/s)\\)"
    R"(v = Final tangential or linear speed (m/s)\\)"
    R"(L = Arc Length (m)\\)"
    R"(a_t = Tangential or linear acceleration (m/s²)\\)"
    R"(ω₀ = Initial Angular Velocity (rad/s)\\)"
    R"(ω = Final Angular Velocity (rad/s)\\)"
    R"(θ = Angular Displacement (rad)\\)"
    R"(α = Angular Acceleration (rad/s²)\\)"
    R"(R = Radius (m)\\)"
    R"(t = Time (s)\\)"
    R"(a_c = Centripetal acceleration (m/s²)\\)"
    R"(a = Acceleration (m/s²)\\)";

inline constexpr const char* kUnidadesEs =
    R"(Magnitudes y Unidades:\\)"
    R"(v₀ = Velocidad tangencial o lineal inicial (m/s)\\)"
    R"(v = Velocidad tangencial o lineal final (m/s)\\)"
    R"(L = Longitud de Arco (m)\\)"
    R"(a_t = Aceleracion Tangencial o lineal (m/s²)\\)"
    R"(ω₀ = Velocidad Angular inicial (rad/s)\\)"
    R"(ω = Velocidad Angular final (rad/s)\\)"
    R"(θ = Desplazamiento Angular (rad)\\)"
    R"(α = Aceleracion Angular (rad/s²)\\)"
    R"(R = Radio (m)\\)"
    R"(t = Tiempo (s)\\)"
    R"(a_c = Aceleracion centripeta (m/s²)\\)"
    R"(a = Aceleracion (m/s²)\\)";

}  // namespace velmora::circular
