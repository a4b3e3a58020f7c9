#pragma once
// The unit factors: how many of each unit make one base unit (metre, kilogram, litre), and
// for the units of time the seconds in one of them. The converter and the unit-conversion
// drill read the one table.

#include "shell/frame/maybe_text.h"

namespace velmora {

// The factor of a unit, matched exactly (case-sensitive); -1 for any other text or none.
// The factors are held in double, so that every digit they imply is there: the metric ones
// are short decimals, the imperial ones the quotients of their definitions (39.370078740...
// inches to the metre).
double Equivalencia(const MaybeText& unidad);

}  // namespace velmora
