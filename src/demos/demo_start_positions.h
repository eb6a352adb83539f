// The start positions of the demonstration points, placed at the graph window's first resize.
#pragma once

#include <QList>
#include <QPointF>

namespace kv {

// The start-position step of the demonstrations (world points and count from the record, pixels, the
// pickers' item).
void PlaceDemonstrationPoints();
// Adds the pen step and the demonstration step to the start-position table.
void InstallDemoStartPositions();

}  // namespace kv
