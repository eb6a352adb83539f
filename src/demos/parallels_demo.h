// Demonstration 12, angles and parallels: the angles the sides AC and BC make with three parallels.
#pragma once

#include "graph2d/demonstration_table.h"

namespace kv {

void InstallParallelsDemonstration();

}  // namespace kv
