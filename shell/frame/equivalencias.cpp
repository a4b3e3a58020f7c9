/*
 * Finds a unit's conversion factor by scanning a fixed table, comparing the text of each entry.
 */
#include "shell/frame/equivalencias.h"

namespace velmora {
namespace {

struct Factor {
  const char* unidad;
  // Masses count from the kilogram, so g is 1000 and t is 0.001; h is 3600 because times count
  // seconds.
  double factor;
};

// One inch is 0.0254 m: 39.37 inches to the metre.
constexpr Factor kFactores[] = {
    {"km", 0.001},  {"hm", 0.01},    {"dam", 0.1},    {"m", 1.0},          {"dm", 10.0},
    {"cm", 100.0},  {"mm", 1000.0},  {"ft", 3.28},    {"yd", 1.09},        {"in", 39.37},
    {"t", 0.001},   {"kg", 1.0},     {"hg", 10.0},    {"dag", 100.0},      {"g", 1000.0},
    {"dg", 10000.0}, {"cg", 100000.0}, {"mg", 1000000.0}, {"lb", 2.2},     {"oz", 35.27},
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
