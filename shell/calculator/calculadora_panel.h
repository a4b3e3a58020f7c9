#pragma once
// The calculator on a screen: a button that opens it and its panel, closed at first so
// that the calculator starts (and switches the culture) only when first opened.

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/vec.h"

namespace velmora {

// Adds "BotonCalculadora" at `buttonPosition` under `screen` (kept at that distance from
// the screen's bottom), and the panel "Calculadora" (inactive): a sheet along the
// screen's bottom with its keys, its two lines, the marker and "BotonCerrarCalculadora".
void AddCalculatorPanel(scene::Scene& scene, scene::Object& screen, scene::Vec3 buttonPosition);

}  // namespace velmora
