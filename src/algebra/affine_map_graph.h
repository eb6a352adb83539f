// What the graph window draws for the affine map windows: the figure with its image, or the chain of
// composed maps, and the legend block with the map's matrix.
#pragma once

#include "core/canvas.h"

namespace kv {

// Draws the figure and its image (AffineGraphSingleMap) or the start figure and each shown step, with the
// display check boxes of the window that asked for the graph. Sets ScreenOffsetY.
void PaintAffineMapTopic(Canvas& canvas);
// The same on the graph canvas.
void PaintAffineMapTopic();

// Legend block 50: the figure rows and, for one map while its "Show values" is checked, the matrix, the
// vector and the window's list.
void PaintAffineMapLegend(Canvas& canvas);

// The painter section and the legend block of the affine map windows.
void RegisterAffineMapGraphRows();

}  // namespace kv
