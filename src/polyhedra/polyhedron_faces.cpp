#include "polyhedra/polyhedron_faces.h"

#include <QPoint>
#include <array>

#include "core/number_text.h"
#include "graph3d/segment_store.h"

namespace kv {

PolyhedronFaceTable PolyhedronFacesOf(const PolyhedronChoice& choice, int selectedIndex) {
  const PolyhedronSolid* s = nullptr;
  if (choice.window == PolyhedronSource::Archimedean) s = FindPolyhedron(PolyhedronSeries::Archimedean, selectedIndex);
  if (choice.window == PolyhedronSource::Special) {
    if (choice.seriesA) s = FindPolyhedron(PolyhedronSeries::SeriesA, selectedIndex);
    else if (choice.seriesB) s = FindPolyhedron(PolyhedronSeries::SeriesB, selectedIndex);
  }
  return s ? s->Faces : PolyhedronFaceTable{};
}

TColor FaceColour(int corners) {
  switch (corners) {
    case 3: return ObjectColour[1];
    case 4: return ObjectColour[2];
    case 5: return ObjectColour[3];
    case 6: return ObjectColour[4];
    case 8: return ObjectColour[5];
    case 10: return ObjectColour[6];
    default: return ObjectColour[1];
  }
}

bool FrontFace(FaceOrientation orientation, double area) {
  return (orientation == FaceOrientation::Outward && area < 0) || (orientation == FaceOrientation::Inward && area > 0);
}

bool PaintFace(Canvas& c, std::span<const TSegment3D> segs, TColor colour, FaceOrientation orientation,
               std::span<const int> indices, const PolyhedronChoice& choice) {
  std::array<QPoint, 10> buffer{};
  const std::size_t n = std::min<std::size_t>(indices.size(), buffer.size());
  if (n < 3) return true;
  for (std::size_t k = 0; k < n; ++k) {
    const int i = indices[k];
    if (i < 0 || i >= int(segs.size())) return false;
    qint32 x = 0, y = 0;
    if (!ProjectPoint(segs[std::size_t(i)].X1, segs[std::size_t(i)].Y1, segs[std::size_t(i)].Z1, x, y)) return false;
    buffer[k] = QPoint(x, y);
  }
  const double area = double(SignedArea(buffer[0].x(), buffer[0].y(), buffer[1].x(), buffer[1].y(), buffer[2].x(),
                                        buffer[2].y()));
  const bool front = FrontFace(orientation, area);
  const std::span<const QPoint> polygon(buffer.data(), n);
  if (choice.fill) {
    if (!front) return true;
    c.Brush.Style = GdiBrushStyle::Solid;
    c.Brush.Color = colour;
    DrawScreenPolygon(c, polygon);
    return true;
  }
  if (!front && !choice.hiddenLines) return true;
  c.Brush.Style = GdiBrushStyle::Clear;
  c.Pen.Color = clWhite;
  DrawScreenPolygon(c, polygon);
  c.Pen.Width = 1;
  return true;
}

void PaintPolyhedronFaces(Canvas& c, std::span<TSegment3D> segs, int count, const PolyhedronChoice& choice,
                          int selectedIndex) {
  c.Brush.Style = GdiBrushStyle::Solid;
  c.Pen.Color = clBlack;
  try {
    for (const PolyhedronFace& f : PolyhedronFacesOf(choice, selectedIndex))
      if (!PaintFace(c, segs, FaceColour(f.N), f.Orientation, std::span<const int>(f.Indices.data(), f.N), choice))
        break;
  } catch (...) {
    // A failing face ends the face pass; the vertex pass still runs.
  }
  const bool labels = !choice.fill && choice.points;
  const int last = std::min(count, int(segs.size()));
  for (int i = 0; i < last; ++i) {
    TSegment3D& s = segs[std::size_t(i)];
    if (!(EyeDistance + s.Z1 > 160 && EyeDistance + s.Z2 > 160)) continue;
    if (!ProjectSegment(s)) continue;
    if (!labels || !NearPicture(s.ScreenX1, s.ScreenY1)) continue;
    const int x = s.ScreenX1, y = s.ScreenY1;
    c.Brush.Style = GdiBrushStyle::Solid;
    c.Brush.Color = clWhite;
    c.Ellipse(x + 3, y - 3, x - 3, y + 3);
    c.Brush.Style = GdiBrushStyle::Clear;
    c.FontColor = clWhite;
    SceneTextOut(c, x, y, IntegerText(i));
  }
}

void PaintPolyhedronFaces(Canvas& c, TColor, std::span<TSegment3D> segs, int count) {
  PaintPolyhedronFaces(c, segs, count, CurrentPolyhedronChoice(), SelectedSolidIndex);
}

}  // namespace kv
