#pragma once
// The units each picker draws from, by index 1, 2, 3, ...

#include <vector>

namespace velmora::creador {

inline const std::vector<const char*> kDistancia = {"ft", "yd", "in", "km", "m", "cm", "mm"};
inline const std::vector<const char*> kMasa = {"lb", "oz", "t", "kg", "g", "mg"};
inline const std::vector<const char*> kVolumen = {"kl", "hl", "L", "ml"};
inline const std::vector<const char*> kTiempo = {"h", "min", "s"};
inline const std::vector<const char*> kVelocidad = {"m/s", "km/h", "cm/min"};

// What an index outside a list would give; no draw reaches it.
inline constexpr const char* kFuera = "error";

}  // namespace velmora::creador
