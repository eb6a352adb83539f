// Puts the 2D object modules in place: the kinds' painters, the object files and their commands, the
// store steps of the graph window and the object pass of the demonstration painter.
#pragma once

namespace kv {

void InstallObjectModules();

}  // namespace kv
