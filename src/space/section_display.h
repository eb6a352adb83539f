// Display values of the space windows: those read from their Graph.ini sections and their layouts' first look.
#pragma once

#include <QString>

#include "graph3d/topic_presets.h"

namespace kv {

// A missing key of these three takes its start-up default.
// The frame and text colours with the scale texts.
void TakeSectionFrameColours(const QString& section);
// The axes and the frame kind.
void TakeSectionAxes(const QString& section);
// The axis and background colours and ObjektColor1 … <objectColours>.
void TakeSectionBackground(const QString& section, int objectColours);

// The example look's frame (mode 3, axes, no main axes) unless a preset asked for the graph.
void ShowExampleFrame();

// White axes and texts on the layout background, black frames, frame mode 3 without any axes.
DisplayPreset LayoutLook();

// All of a scene section's display values; a key that is missing or no number leaves its value.
void ReadSceneSection(const QString& section, int objectColours, bool planeGrid);

}  // namespace kv
