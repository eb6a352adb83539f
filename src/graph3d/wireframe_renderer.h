// The two scene renderers: DrawSceneSegments draws any array as projected lines and paints the filled
// back walls; DrawSolidScene paints the walls ordered by their orientation, hands filled scenes to the
// fill dispatch, and otherwise draws lines, in the frame phase only those of the walls facing the viewer.
#pragma once

#include <QRect>
#include <span>
#include <vector>

#include "core/canvas.h"
#include "graph3d/graph3d_state.h"

namespace kv {

void DrawSceneSegments(Canvas& c, TColor Colour, std::span<TSegment3D> Segs, int High);
void DrawSolidScene(Canvas& c, TColor Colour, std::span<TSegment3D> Segs, int High);

// The scale texts of the last walls pass, kept back so that they are written over the finished picture
// (no surface or solid in front of an edge crosses its numbers); then every text of the picture and every
// axis letter is set on its own cell, the lines drawn through it taken out. The picture's last step.
void WritePendingScaleTexts(Canvas& c);
// Forgets kept scale texts (a picture begun anew).
void DropPendingScaleTexts();
// The screen boxes (with 2 pixels around) of the axes' arrow heads and letters as the axes pass draws
// them; none while the axes are hidden.
std::vector<QRect> AxisMarkBoxes();

// The passes on their own, for the fill dispatch's fall-back: the plain pass (near limit 240) and the
// culled pass of the walls facing the viewer, each followed by DrawLegend.
void PlainPass(Canvas& c, TColor Colour, std::span<TSegment3D> Segs, int High);
void CulledPass(Canvas& c, TColor Colour, std::span<TSegment3D> Segs, int High);

// Which wall (0, 1, 2) a record of BackWallSegs belongs to, -1 for none.
int WallOfRecord(int Record);
// The order the three walls are filled in for the signs of their areas (+ when greater than 0).
std::array<int, 3> WallFillOrder(double A1, double A2, double A3);

}  // namespace kv
