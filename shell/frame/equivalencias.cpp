#include "shell/frame/equivalencias.h"

namespace velmora {
namespace {

struct Factor {
  const char* unidad;
  // Masses count from the kilogram, so g is 1000 and t is 0.001; h is 3600 because times count
  // seconds.
  double factor;
};

// The imperial units by their international definitions: 1 ft = 0.3048 m, 1 yd = 0.9144 m,
// 1 in = 0.0254 m, 1 lb = 0.45359237 kg and 1 oz = 1/16 lb; so 12 ft are 144 in.
constexpr double kPie = 0.3048;
constexpr double kYarda = 0.9144;
constexpr double kPulgada = 0.0254;
constexpr double kLibra = 0.45359237;
constexpr double kOnzasPorLibra = 16.0;

constexpr Factor kFactores[] = {
    {"km", 0.001},  {"hm", 0.01},    {"dam", 0.1},    {"m", 1.0},          {"dm", 10.0},
    {"cm", 100.0},  {"mm", 1000.0},  {"ft", 1.0 / kPie}, {"yd", 1.0 / kYarda}, {"in", 1.0 / kPulgada},
    {"t", 0.001},   {"kg", 1.0},     {"hg", 10.0},    {"dag", 100.0},      {"g", 1000.0},
    {"dg", 10000.0}, {"cg", 100000.0}, {"mg", 1000000.0}, {"lb", 1.0 / kLibra}, {"oz", kOnzasPorLibra / kLibra},
    {"kl", 0.001},  {"hl", 0.01},    {"dal", 0.1},    {"L", 1.0},          {"dl", 10.0},
    {"cl", 100.0},  {"ml", 1000.0},  {"s", 1.0},      {"min", 60.0},       {"h", 3600.0},
};

}  // namespace

double Equivalencia(const MaybeText& unidad) {
  if (!unidad) return -1.0;
  for (const Factor& f : kFactores)
    if (*unidad == f.unidad) return f.factor;
  // Every listed factor is positive, so -1 cannot be mistaken for one.
  return -1.0;
}

}  // namespace velmora
