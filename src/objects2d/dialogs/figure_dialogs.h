// The family modules of the figure, circle part and series dialogs, and how their OK shows a refused
// input.
#pragma once

#include "objects2d/model/object_geometry.h"

namespace kv {

void InstallFigureDialogs();      // REC DRE VIE ELL
void InstallCirclePartDialogs();  // KRA KRS KRB
void InstallSeriesDialogs();      // LFO PFO POL PLY PUF

// Shows the refusal's message (nothing for an accepted input); returns whether it refused.
bool ShowInputRefusal(const InputRefusal& refusal);

}  // namespace kv
