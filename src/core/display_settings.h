// The display settings every graph painter and settings dialog reads, loaded once at start from
// Global.ini and Col.ini.
#pragma once

#include <QString>
#include <cstdint>

#include "core/types.h"

namespace kv {

// Auxiliary lines, reflection lines and reference points of constructed 2D objects.
extern TColor AuxLineColour;
extern std::uint8_t AuxLineStyle;  // PenStyleCode
extern int AuxLineWidth;           // 1 or 2
extern TColor MirrorLineColour;
extern std::uint8_t MirrorLineStyle;
extern int MirrorLineWidth;
extern bool ReferencePointsVisible;
extern TColor RefPointColour;

// Texts, axes, grid and background of the graph window.
extern bool GraphTextBold;
extern QString AxisNameX;  // at most 20 characters
extern QString AxisNameY;
extern std::uint8_t GraphFontSize;
extern QString GraphFontName;
extern TColor GraphFontColor;
extern std::uint8_t GraphGridPenStyle;  // 0 solid, 1 dash, 2 dot, 3 dash-dot
extern TColor GraphGridPenColor;
extern TColor GraphAxisColor;
extern TColor GraphBackColor;
extern TColor GraphObjectColor;

// The function windows open with their "Display" range shown.
extern bool MFIShowAll;
extern bool MFIIShowAll;

// Scaling type of the graph window: 0 "LIN", 1 "NOTLIN-X", 2 "NOTLIN-Y", 3 "STANDARD".
extern std::uint8_t ScalingType;

// Reads the values above, the style sections and the fill colours from the open settings files.
// A missing or unreadable value takes its default and the reading goes on.
void LoadDisplaySettings();

}  // namespace kv
