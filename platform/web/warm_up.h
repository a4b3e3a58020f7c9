#pragma once
// A phone's browser compiles the module's code as it first runs it: the first exercise a
// student opens would wait for the compiling of everything an opening runs. WarmUp runs
// such an opening beforehand, in a scene of its own whose services keep everything in
// memory, and drops it: the app's own run (its random draws, settings, log, culture and
// objects) stays as it was.

#include <string_view>

namespace velmora::web {

// Opens, in a scene of its own, the menu entry named after the first template of
// `group` that the menu has, lets it settle and describes it as the change feed would.
// Returns whether an entry was opened.
bool WarmUp(std::string_view group);

}  // namespace velmora::web
