// Renderers of arrays whose records carry more than plain lines: the 3D object scene with its drawing
// attributes, the polyhedron edges, the space grid lattices and the rotation paraboloid's facets; and
// the face fill they share.
#pragma once

#include <span>

#include "core/canvas.h"
#include "graph3d/graph3d_state.h"

namespace kv {

inline Point3D FirstEnd(const TSegment3D& s) { return {s.X1, s.Y1, s.Z1}; }
inline Point3D SecondEnd(const TSegment3D& s) { return {s.X2, s.Y2, s.Z2}; }

enum class FaceSense { Positive, Negative };

// Projects the corners without near limit and draws the polygon in the brush colour when the signed
// area of the first three corners has the sense (never at 0); false when a projection fails.
bool DrawFacingFace(Canvas& c, std::span<const Point3D> Corners, FaceSense Sense, TColor Brush);

void DrawObjectSegments(Canvas& c, TColor Colour, std::span<TSegment3D> Segs, int High);
void DrawSegmentList(Canvas& c, TColor Colour, std::span<TSegment3D> Segs, int High);
// The faces of the lattice kind SelectedSolidIndex as outlines, then the lattice points as white discs,
// numbered when "Mark points" of the space grid window is checked.
void DrawLattice(Canvas& c, TColor Colour, std::span<TSegment3D> Segs, int High);
// The faces of one lattice kind as lists of record numbers (empty outside 0..13).
std::span<const std::span<const int>> LatticeFaces(int Kind);
// The paraboloid's facets facing the requested side, then DrawLegend. The rows are PanelBar3Position.
void DrawParaboloidMesh(Canvas& c, TColor Colour, std::span<TSegment3D> Segs, int High);

}  // namespace kv
