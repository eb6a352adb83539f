// Demonstration 1, Thales's theorem: the right angle at C over the diameter AB.
#pragma once

#include "graph2d/demonstration_table.h"

namespace kv {

inline constexpr int kThalesHelpContext = 30016;

// The figure's inner step in the shared semicircle figure.
void DrawThalesFigure();
void InstallThalesDemonstration();

}  // namespace kv
