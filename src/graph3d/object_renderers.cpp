#include "graph3d/object_renderers.h"

#include <array>

#include "core/number_text.h"
#include "core/window_keys.h"
#include "graph3d/caption_painter.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_query.h"

namespace kv {

bool DrawFacingFace(Canvas& c, std::span<const Point3D> Corners, FaceSense Sense, TColor Brush) {
  std::array<QPoint, 16> screen;
  if (Corners.size() < 3 || Corners.size() > screen.size()) return true;
  for (std::size_t i = 0; i < Corners.size(); ++i) {
    qint32 x, y;
    if (!ProjectPoint(Corners[i].X, Corners[i].Y, Corners[i].Z, x, y)) return false;
    screen[i] = QPoint(x, y);
  }
  const Extended a = SignedArea(screen[0].x(), screen[0].y(), screen[1].x(), screen[1].y(), screen[2].x(),
                                screen[2].y());
  if ((Sense == FaceSense::Positive && a > 0) || (Sense == FaceSense::Negative && a < 0) ||
      (Sense == FaceSense::NotPositive && a <= 0)) {
    c.Brush.Color = Brush;
    DrawScreenPolygon(c, std::span<const QPoint>(screen.data(), Corners.size()));
  }
  return true;
}

namespace {

GdiPenStyle PenStyleOf(quint8 style) {
  switch (style) {
    case 1: return GdiPenStyle::Dash;
    case 2: return GdiPenStyle::Dot;
    case 3: return GdiPenStyle::DashDot;
    default: return GdiPenStyle::Solid;
  }
}

}  // namespace

void DrawObjectSegments(Canvas& c, TColor, std::span<TSegment3D> Segs, int High) {
  c.Pen.Width = 1;
  c.Brush.Style = GdiBrushStyle::Clear;
  const int n = std::min(WalkCount(Segs, High), int(ObjectAttrs.size()));
  for (int i = 0; i < n; ++i) {
    const TObjectAttr& a = ObjectAttrs[std::size_t(i)];
    TSegment3D& s = Segs[std::size_t(i)];
    c.Pen.Color = a.Colour;
    c.Pen.Style = PenStyleOf(a.PenStyle);
    c.Pen.Width = a.PenWidth;
    if (InFront(s, 160)) {
      if (!ProjectSegment(s)) return;
      if (a.Kind == 1) {
        SceneMoveToClamped(c, s.ScreenX1, s.ScreenY1);
        SceneLineToClamped(c, s.ScreenX2, s.ScreenY2);
      }
    }
    if (!NearPicture(s.ScreenX1, s.ScreenY1)) continue;
    if (a.Kind == 0) {
      c.Brush.Style = GdiBrushStyle::Solid;
      c.Ellipse(s.ScreenX1 - 3, s.ScreenY1 - 3, s.ScreenX1 + 3, s.ScreenY1 + 3);
    } else if (a.Kind == 2) {
      c.Brush.Style = GdiBrushStyle::Clear;
      c.FontColor = a.Colour;
      c.Font.setFamily(a.FontName);
      SetFontPoints(c.Font, a.FontSize);
      c.Font.setBold(a.FontStyle & 1);
      c.Font.setItalic(a.FontStyle & 2);
      c.Font.setUnderline(a.FontStyle & 4);
      c.Font.setStrikeOut(a.FontStyle & 8);
      SceneTextOut(c, s.ScreenX1 + 10, s.ScreenY1 - 5, a.Text);
    }
  }
}

void DrawSegmentList(Canvas& c, TColor Colour, std::span<TSegment3D> Segs, int High) {
  c.Pen.Color = Colour;
  c.Pen.Width = 2;
  const int n = WalkCount(Segs, High);
  for (int i = 0; i < n; ++i) {
    TSegment3D& s = Segs[std::size_t(i)];
    if (!InFront(s, 160)) continue;
    if (!ProjectSegment(s)) break;
    SceneMoveToClamped(c, s.ScreenX1, s.ScreenY1);
    SceneLineToClamped(c, s.ScreenX2, s.ScreenY2);
  }
  c.Pen.Width = 1;
}

namespace {

struct FaceList {
  std::vector<std::vector<int>> faces;
  std::vector<std::span<const int>> views;
};

FaceList MakeFaces(std::initializer_list<std::vector<int>> faces) {
  FaceList list{faces, {}};
  for (const auto& f : list.faces) list.views.emplace_back(f);
  return list;
}

const FaceList& FacesOfKind(int kind) {
  static const FaceList hexagonal = MakeFaces(
      {{6, 1, 0}, {6, 2, 1}, {6, 3, 2}, {6, 4, 3}, {5, 4, 6}, {0, 5, 6}, {13, 8, 7}, {13, 9, 8}, {13, 10, 9},
       {13, 11, 10}, {12, 11, 13}, {7, 12, 13}, {7, 0, 1, 8}, {8, 1, 2, 9}, {9, 2, 3, 10}, {10, 3, 4, 11},
       {11, 4, 5, 12}, {12, 5, 0, 7}});
  static const FaceList faceCentred = MakeFaces(
      {{7, 3, 2, 6}, {1, 0, 2, 3}, {5, 4, 0, 1}, {5, 7, 6, 4}, {7, 5, 1}, {5, 3, 7}, {3, 1, 2}, {3, 1, 0}, {2, 0, 6},
       {2, 0, 4}, {7, 3, 2}, {7, 2, 6}, {5, 7, 6}, {6, 7, 4}, {1, 5, 4}, {4, 5, 0}, {7, 3, 6}});
  static const FaceList bodyCentred = MakeFaces({{5, 4, 0, 1}, {5, 7, 6, 4}, {1, 0, 2, 3}, {7, 3, 2, 6}, {1, 3, 8},
                                                 {0, 2, 8}, {7, 3, 8}, {8, 2, 6}, {7, 5, 8}, {8, 6, 4}});
  static const FaceList primitive = MakeFaces({{3, 1, 0, 2}, {7, 3, 2, 6}, {5, 7, 6, 4}, {5, 4, 0, 1}});
  static const FaceList monoclinic = MakeFaces(
      {{1, 0, 2, 3}, {3, 2, 6, 7}, {7, 6, 4, 5}, {5, 4, 0, 1}, {1, 0, 2}, {7, 6, 4}, {1, 0, 3}, {5, 6, 4}});
  static const FaceList none;
  switch (kind) {
    case 0: return hexagonal;
    case 1: case 8: return faceCentred;
    case 2: case 9: case 11: return bodyCentred;
    case 3: case 5: case 7: case 10: case 12: case 13: return primitive;
    case 4: case 6: return monoclinic;
    default: return none;
  }
}

// One lattice face through the first ends of its records, outlined in the colour; false on a fault.
bool DrawLatticeFace(Canvas& c, std::span<TSegment3D> segs, TColor colour, std::span<const int> records) {
  std::array<QPoint, 8> corners;
  if (records.size() > corners.size()) return true;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i] < 0 || records[i] >= int(segs.size())) return false;
    const TSegment3D& s = segs[std::size_t(records[i])];
    qint32 x, y;
    if (!ProjectPoint(s.X1, s.Y1, s.Z1, x, y)) return false;
    corners[i] = QPoint(x, y);
  }
  c.Pen.Width = 1;
  c.Brush.Color = colour;
  c.Brush.Style = GdiBrushStyle::Clear;
  c.Pen.Color = colour;
  DrawScreenPolygon(c, std::span<const QPoint>(corners.data(), records.size()));
  return true;
}

}  // namespace

namespace {

// A face row: a number n is the first end of record n, n + kEnd the second end of record n.
constexpr int kEnd = 1000;
struct FaceRow {
  std::initializer_list<int> corners;
  TColor colour;
  bool positive;  // painted when A > 0, else when A <= 0
};

struct FaceTable {
  std::vector<std::vector<RegularFaceCorner>> corners;
  std::vector<RegularFace> faces;
};

FaceTable MakeFaceTable(std::initializer_list<FaceRow> rows) {
  FaceTable t;
  for (const FaceRow& r : rows) {
    std::vector<RegularFaceCorner> corners;
    for (int c : r.corners) corners.push_back({c % kEnd, c >= kEnd});
    t.corners.push_back(std::move(corners));
  }
  std::size_t i = 0;
  for (const FaceRow& r : rows) {
    t.faces.push_back({t.corners[i], r.colour, r.positive ? FaceSense::Positive : FaceSense::NotPositive});
    ++i;
  }
  return t;
}

constexpr int E(int record) { return record + kEnd; }
constexpr bool kPos = true, kNotPos = false;

const FaceTable& RegularFaces(int kind) {
  static const FaceTable tables[5] = {
      MakeFaceTable({{{0, E(1), E(2)}, clRed, kPos},
                     {{0, 3, E(2)}, clYellow, kNotPos},
                     {{E(1), 3, E(2)}, clWhite, kPos},
                     {{E(1), 0, 3}, clLime, kPos}}),
      MakeFaceTable({{{0, E(2), E(6)}, clRed, kPos},
                     {{0, E(2), E(8)}, clYellow, kNotPos},
                     {{5, E(1), E(6)}, clGreen, kNotPos},
                     {{5, E(1), E(8)}, clWhite, kPos},
                     {{E(1), E(6), E(2)}, clBlue, kPos},
                     {{E(1), E(8), E(2)}, clAqua, kNotPos},
                     {{E(6), 0, 5}, clPurple, kNotPos},
                     {{E(8), 0, 5}, clLime, kPos}}),
      MakeFaceTable({{{0, E(1), E(2), E(3)}, clRed, kNotPos},
                     {{4, E(5), E(6), E(7)}, clYellow, kPos},
                     {{E(3), E(7), E(6), E(2)}, clGreen, kPos},
                     {{0, 4, E(7), E(3)}, clPurple, kPos},
                     {{0, 4, E(5), E(1)}, clAqua, kNotPos},
                     {{E(1), E(2), E(6), E(5)}, clWhite, kPos}}),
      MakeFaceTable({{{0, E(1), E(2)}, clRed, kNotPos},
                     {{3, E(2), E(4)}, clBlue, kNotPos},
                     {{5, E(5), 4}, clWhite, kPos},
                     {{4, E(5), E(3)}, clYellow, kPos},
                     {{4, E(4), E(3)}, clGreen, kNotPos},
                     {{5, E(5), E(7)}, clPurple, kNotPos},
                     {{5, E(7), E(8)}, clAqua, kNotPos},
                     {{5, E(6), E(8)}, clLime, kPos},
                     {{E(8), E(7), E(9)}, clBlue, kNotPos},
                     {{E(0), E(7), E(10)}, clWhite, kPos},
                     {{E(9), E(7), E(10)}, clFuchsia, kNotPos},
                     {{E(0), E(3), E(10)}, clPurple, kNotPos},
                     {{9, E(3), E(10)}, clYellow, kPos},
                     {{9, E(9), E(10)}, clAqua, kNotPos},
                     {{9, E(9), E(11)}, clMaroon, kPos},
                     {{E(8), E(9), E(11)}, clSilver, kNotPos},
                     {{E(8), E(2), E(11)}, clWhite, kPos},
                     {{E(2), E(4), E(11)}, clRed, kPos},
                     {{9, E(4), E(11)}, clGreen, kNotPos},
                     {{E(3), E(4), 9}, clGray, kNotPos}}),
      MakeFaceTable({{{0, E(1), E(6), E(8), E(2)}, clGray, kNotPos},
                     {{E(2), E(7), E(14), E(17), E(8)}, clBlue, kPos},
                     {{E(2), E(7), E(3), E(0), 0}, clMaroon, kNotPos},
                     {{E(14), E(17), E(25), E(27), E(19)}, clWhite, kNotPos},
                     {{E(14), E(19), E(10), E(3), E(7)}, clNavy, kNotPos},
                     {{E(3), E(10), E(11), E(4), E(0)}, clAqua, kNotPos},
                     {{E(10), E(19), E(27), E(20), E(11)}, clPurple, kNotPos},
                     {{E(8), E(6), E(16), E(25), E(17)}, clRed, kNotPos},
                     {{E(6), E(1), E(5), E(13), E(16)}, clWhite, kNotPos},
                     {{0, E(0), E(4), E(5), E(1)}, clBlue, kNotPos},
                     {{E(4), E(11), E(20), E(13), E(5)}, clGreen, kNotPos},
                     {{E(13), E(20), E(27), E(25), E(16)}, clYellow, kNotPos}})};
  static const FaceTable none;
  return kind >= 0 && kind < 5 ? tables[kind] : none;
}

}  // namespace

std::span<const RegularFace> RegularPolyhedronFaces(int Kind) { return RegularFaces(Kind).faces; }

void DrawRegularPolyhedron(Canvas& c, TColor Colour, std::span<TSegment3D> Segs, int, int Kind) {
  c.Pen.Color = Colour;
  c.Brush.Style = GdiBrushStyle::Solid;
  c.Brush.Color = clGreen;
  c.Pen.Color = clBlack;
  c.Pen.Width = 1;
  for (const RegularFace& face : RegularPolyhedronFaces(Kind)) {
    std::array<Point3D, 5> corners;
    std::size_t n = 0;
    for (const RegularFaceCorner& k : face.Corners) {
      // A record past the array is a fault like a failed projection: the faces end.
      if (k.Record < 0 || k.Record >= int(Segs.size()) || n >= corners.size()) return;
      const TSegment3D& s = Segs[std::size_t(k.Record)];
      corners[n++] = k.SecondEnd ? SecondEnd(s) : FirstEnd(s);
    }
    if (!DrawFacingFace(c, std::span<const Point3D>(corners.data(), n), face.Sense, face.Colour)) return;
  }
}

std::span<const std::span<const int>> LatticeFaces(int Kind) { return FacesOfKind(Kind).views; }

void DrawLattice(Canvas& c, TColor, std::span<TSegment3D> Segs, int High) {
  const TColor colour = ObjectColour[1];
  for (std::span<const int> face : LatticeFaces(SelectedSolidIndex))
    if (!DrawLatticeFace(c, Segs, colour, face)) return;
  const bool mark = SceneTopicChecked(kSpaceLatticeWindow.objectName, "Chb_Text");
  const int n = WalkCount(Segs, High);
  for (int i = 0; i < n; ++i) {
    TSegment3D& s = Segs[std::size_t(i)];
    if (!InFront(s, 160)) continue;
    if (!ProjectSegment(s)) return;
    SceneMoveToClamped(c, s.ScreenX1, s.ScreenY1);
    c.Brush.Style = GdiBrushStyle::Solid;
    c.Brush.Color = clWhite;
    c.Pen.Color = clBlack;
    if (NearPicture(s.ScreenX1, s.ScreenY1)) c.Ellipse(s.ScreenX1 - 8, s.ScreenY1 - 8, s.ScreenX1 + 8, s.ScreenY1 + 8);
    c.Brush.Style = GdiBrushStyle::Clear;
    c.FontColor = clWhite;
    if (mark) SceneTextOut(c, s.ScreenX1 + 8, s.ScreenY1, IntegerText(i));
  }
}

namespace {

// One facet of the paraboloid by its corner mode; false when a record lies past the array or a
// projection fails, which ends the facets.
bool DrawParaboloidFacet(Canvas& c, std::span<TSegment3D> segs, int mode, TColor brush, FaceSense sense,
                         std::initializer_list<int> records) {
  std::array<Point3D, 4> corners;
  std::size_t k = 0;
  for (int r : records) {
    if (r < 0 || r >= int(segs.size())) return false;
    const TSegment3D& s = segs[std::size_t(r)];
    const bool second = (mode == 1 && (k == 1 || k == 2)) || (mode == 2 && k == 1) || (mode == 3 && k >= 2);
    corners[k++] = second ? SecondEnd(s) : FirstEnd(s);
  }
  c.Pen.Color = ObjectColour[1];
  c.Pen.Width = 1;
  return DrawFacingFace(c, std::span<const Point3D>(corners.data(), k), sense, brush);
}

bool ParaboloidFacets(Canvas& c, std::span<TSegment3D> segs, int H) {
  const int n = PanelBar3Position;
  const TColor brush = ObjectColour[2];
  constexpr FaceSense plus = FaceSense::Positive, minus = FaceSense::Negative;
  for (int r = 0; r <= n - 3; ++r) {
    const int b = 48 * r;
    if (!DrawParaboloidFacet(c, segs, 3, brush, plus, {b + 94, b + 48, b + 98, b + 142})) return false;
    for (int t = 48; t <= 92; t += 2)
      if (!DrawParaboloidFacet(c, segs, 3, brush, plus, {b + t, b + t + 2, b + 48 + t + 2, b + 48 + t}))
        return false;
  }
  for (int r = n - 2; r >= 0; --r) {
    const int b = 48 * r;
    if (!DrawParaboloidFacet(c, segs, 1, brush, plus, {b + 94, b + 94, b + 48, b + 48})) return false;
    for (int t = 48; t <= 92; t += 2)
      if (!DrawParaboloidFacet(c, segs, 1, brush, plus, {b + t, b + t, b + t + 2, b + t + 2})) return false;
  }
  for (int s = 0; s <= 22; ++s)
    if (!DrawParaboloidFacet(c, segs, 2, brush, plus, {2 * s, 1, 2 * s + 2})) return false;
  if (!DrawParaboloidFacet(c, segs, 2, brush, plus, {47, 1, 0})) return false;
  for (int s = 0; s <= 22; ++s)
    if (!DrawParaboloidFacet(c, segs, 2, brush, minus, {H - 48 + 2 * s, H - 1, H - 46 + 2 * s})) return false;
  if (!DrawParaboloidFacet(c, segs, 2, brush, plus, {H - 49, H - 1, H - 3})) return false;
  const int count = WalkCount(segs, H);
  for (int i = 0; i < count; ++i) {
    TSegment3D& s = segs[std::size_t(i)];
    if (!InFront(s, 160)) continue;
    if (!ProjectSegment(s)) return false;
    SceneMoveToClamped(c, s.ScreenX1, s.ScreenY1);
    c.Pen.Color = clWhite;
    c.Brush.Color = clWhite;
    c.Brush.Style = GdiBrushStyle::Clear;
    c.FontColor = clWhite;
  }
  return true;
}

}  // namespace

void DrawParaboloidMesh(Canvas& c, TColor, std::span<TSegment3D> Segs, int High) {
  ParaboloidFacets(c, Segs, High);
  DrawLegend(c);
}

}  // namespace kv
