#include "graph3d/line_plane_renderers.h"

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/number_text.h"
#include "core/window_keys.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_query.h"
#include "graph3d/wireframe_renderer.h"

namespace kv {

namespace {

constexpr Extended kNearLimit = 160;

bool Open(const char* form) { return TopicOpen(QString::fromLatin1(form)); }
bool Checked(const char* form, const char* box) {
  return SceneTopicChecked(QString::fromLatin1(form), QString::fromLatin1(box));
}
bool AnyOpen(std::initializer_list<const char*> forms) {
  for (const char* f : forms)
    if (Open(f)) return true;
  return false;
}
bool AnyChecked(std::initializer_list<const char*> forms, const char* box) {
  for (const char* f : forms)
    if (Checked(f, box)) return true;
  return false;
}

// The near test and the projection; Fault is set when a record in front of the eye does not project.
bool Pass(TSegment3D& s, bool& Fault) {
  if (!InFront(s, kNearLimit)) return false;
  if (!ProjectSegment(s)) {
    Fault = true;
    return false;
  }
  return true;
}

void StoredLine(Canvas& c, const TSegment3D& s) {
  SceneMoveToClamped(c, s.ScreenX1, s.ScreenY1);
  SceneLineToClamped(c, s.ScreenX2, s.ScreenY2);
}

QPoint FirstOf(const TSegment3D& s) { return {s.ScreenX1, s.ScreenY1}; }
QPoint SecondOf(const TSegment3D& s) { return {s.ScreenX2, s.ScreenY2}; }

void Disc(Canvas& c, QPoint p, int r) {
  if (NearPicture(p.x(), p.y())) c.Ellipse(p.x() + r, p.y() - r, p.x() - r, p.y() + r);
}

void Text(Canvas& c, QPoint p, const QString& text) { SceneTextOut(c, p.x(), p.y(), text); }

void FillTriangle(Canvas& c, QPoint a, QPoint b, QPoint d, TColor colour) {
  c.Brush.Style = GdiBrushStyle::Solid;
  c.Brush.Color = colour;
  const std::array<QPoint, 3> corners{a, b, d};
  DrawScreenPolygon(c, corners);
}

// The head of record i (second end of i-2, first ends of i-1 and i).
void FillHead(Canvas& c, std::span<TSegment3D> segs, int i, TColor colour) {
  FillTriangle(c, SecondOf(segs[std::size_t(i - 2)]), FirstOf(segs[std::size_t(i - 1)]), FirstOf(segs[std::size_t(i)]),
               colour);
}

void Bold(Canvas& c, bool on) { c.Font.setBold(on); }

void Name(Canvas& c, QPoint at, const QString& text, TColor colour, QPoint arrow) {
  c.FontColor = colour;
  Text(c, at, text);
  Text(c, arrow, ArrowMark());
}

int Count(std::span<TSegment3D> segs, int high) { return WalkCount(segs, high); }

// Step 4 of the line pass and step 6 of the hatched pass: heads, discs and names of the plane vectors.
void PlaneVectorHead(Canvas& c, std::span<TSegment3D> segs, int i) {
  const TColor colour = i == 6 ? clSilver : i == 10 ? clYellow : clAqua;
  if (i != 6) c.Pen.Color = colour;
  FillHead(c, segs, i, colour);
  c.Brush.Color = clSilver;
  c.Brush.Style = GdiBrushStyle::Solid;
  Disc(c, FirstOf(segs[std::size_t(i - 2)]), 2);
  c.Brush.Style = GdiBrushStyle::Clear;
  Bold(c, true);
  c.FontColor = clWhite;
  const QPoint l = SecondOf(segs[std::size_t(i - 2)]);
  if (Open(kPlanePointDirectionWindow.objectName) && i != 6) {
    const char* names[] = {"r1", "a", "b"};
    Name(c, l + QPoint(8, 0), QString::fromLatin1(names[(i - 10) / 4]), i == 10 ? clYellow : clAqua, l + QPoint(8, -10));
  }
  if (Open(kPlaneThreePointWindow.objectName) && i != 6) {
    const char* names[] = {"r1", "P1-P2", "P1-P3"};
    Name(c, l + QPoint(38, 0), QString::fromLatin1(names[(i - 10) / 4]), i == 10 ? clYellow : clAqua,
         i == 10 ? l + QPoint(38, -8) : l + QPoint(48, -8));
  }
  Bold(c, false);
}

void NormalName(Canvas& c, const TSegment3D& s) {
  Bold(c, true);
  Name(c, SecondOf(s) + QPoint(8, 0), QStringLiteral("n"), clWhite, SecondOf(s) + QPoint(8, -8));
  Bold(c, false);
}

void StartPositionName(Canvas& c, const TSegment3D& s) {
  Bold(c, true);
  Name(c, SecondOf(s) + QPoint(8, 0), QStringLiteral("r1"), clYellow, SecondOf(s) + QPoint(8, -10));
  Bold(c, false);
}

void KindName(Canvas& c, int kind, const TSegment3D& s) {
  c.Brush.Style = GdiBrushStyle::Clear;
  struct Row {
    const char* text;
    int colour;
  };
  static const Row rows[] = {{nullptr, 0}, {"s1", 1}, {"s2", 3}, {"P1", 1}, {"P2", 2}, {nullptr, 0}};
  if (kind < 0 || kind > 5 || !rows[kind].text) return;
  c.FontColor = ObjectColour[std::size_t(rows[kind].colour)];
  Text(c, FirstOf(s), QString::fromLatin1(rows[kind].text));
}

void LinePass(Canvas& c, int kind, TColor colour, std::span<TSegment3D> segs, int high) {
  c.Pen.Color = colour;
  const bool lineVectors = AnyChecked({kLinePointDirectionWindow.objectName, kLineTwoPointWindow.objectName}, "Chb_Vektoren");
  const bool planeVectors =
      AnyChecked({kPlanePointDirectionWindow.objectName, kPlaneThreePointWindow.objectName, kPlaneNormalFormWindow.objectName, kPlaneCoordinateFormWindow.objectName}, "Chb_Normvektor") ||
      AnyChecked({kPlanePointDirectionWindow.objectName, kPlaneThreePointWindow.objectName, kPlaneNormalFormWindow.objectName}, "Chb_Vektoren");
  const bool pointAux = Checked(kPointDistanceDialog.objectName, "Chb_Hilfslinien");
  const bool twoLineAux = AnyChecked({kSpaceTwoPointLineDialog.objectName, kSecondLineDialog.objectName}, "Chb_Hilfslinien");
  const bool lineWindow = AnyOpen({kLinePointDirectionWindow.objectName, kLineTwoPointWindow.objectName});
  const bool planeWindow = AnyOpen({kPlanePointDirectionWindow.objectName, kPlaneThreePointWindow.objectName, kPlaneNormalFormWindow.objectName, kPlaneCoordinateFormWindow.objectName});
  const int n = Count(segs, high);
  bool fault = false;
  for (int i = 0; i < n; ++i) {
    TSegment3D& s = segs[std::size_t(i)];
    if (Pass(s, fault)) {
      if (!lineVectors && !(i > 1 && planeVectors)) {
        c.Pen.Style = GdiPenStyle::Solid;
        if (pointAux && ((i == 1 && lineWindow) || (i == 4 && planeWindow))) {
          c.Pen.Style = GdiPenStyle::DashDot;
          c.Pen.Color = clYellow;
        }
        if (twoLineAux && i == 1) c.Pen.Color = clYellow;
        StoredLine(c, s);
      }
      if (lineVectors) {
        if (i <= 7) {
          c.Pen.Style = GdiPenStyle::Solid;
          if (i >= 1 && i <= 6) {
            c.Pen.Style = GdiPenStyle::DashDot;
            c.Pen.Color = clWhite;
          }
          StoredLine(c, s);
        }
        if (i == 9 || i == 13) {
          FillHead(c, segs, i, i == 9 ? clSilver : clYellow);
          c.Brush.Color = clSilver;
          Disc(c, FirstOf(segs[std::size_t(i - 2)]), 2);
          c.Brush.Style = GdiBrushStyle::Clear;
          Bold(c, true);
          const QPoint l = SecondOf(segs[std::size_t(i - 2)]);
          if (i == 9) Name(c, l + QPoint(28, 0), QStringLiteral("r1"), clSilver, l + QPoint(28, -10));
          if (i == 13 && Open(kLineTwoPointWindow.objectName))
            Name(c, l + QPoint(28, 0), QStringLiteral("P1-P2"), clYellow, l + QPoint(38, -10));
          if (i == 13 && Open(kLinePointDirectionWindow.objectName)) Name(c, l + QPoint(18, 0), QStringLiteral("a"), clYellow, l + QPoint(18, -8));
          Bold(c, false);
        }
      }
      if (planeVectors) {
        if (i <= 4) {
          if (i == 4) c.Pen.Color = clWhite;
          StoredLine(c, s);
        }
        if (i == 8) {
          c.Pen.Color = clYellow;
          StoredLine(c, s);
          c.Pen.Color = colour;
          if (Open(kPlaneNormalFormWindow.objectName)) StartPositionName(c, s);
        }
        if (i == 4) NormalName(c, s);
        if (i == 12 || i == 16 || i == 20) {
          c.Pen.Color = clAqua;
          StoredLine(c, s);
          c.Pen.Color = colour;
        }
        if (i == 6 || i == 10 || i == 14 || i == 18) PlaneVectorHead(c, segs, i);
      }
    }
    if (fault) break;
    c.Brush.Style = GdiBrushStyle::Clear;
    if (i == 0) KindName(c, kind, s);
  }
}

void HatchedPass(Canvas& c, int kind, TColor colour, std::span<TSegment3D> segs, int high) {
  c.Pen.Color = colour;
  c.Brush.Color = colour;
  // Each plane is hatched by its own triangle flag.
  const bool triangle = kind == 4 ? PlaneCornerCase[1] != 0 : PlaneCornerCase[0] != 0;
  const int cornersNeeded = triangle ? 3 : 4;
  const bool planeWindow = AnyOpen({kPlanePointDirectionWindow.objectName, kPlaneThreePointWindow.objectName, kPlaneNormalFormWindow.objectName, kPlaneCoordinateFormWindow.objectName});
  const bool pointAux = Checked(kPointDistanceDialog.objectName, "Chb_Hilfslinien");
  std::array<QPoint, 4> corners{};
  bool allInFront = true;
  int counter = 0;
  const int n = Count(segs, high);
  bool fault = false;
  for (int i = 0; i < n; ++i) {
    TSegment3D& s = segs[std::size_t(i)];
    ++counter;
    c.Brush.Style = GdiBrushStyle::BDiagonal;
    c.Brush.Color = colour;
    const bool passed = Pass(s, fault);
    if (fault) break;
    allInFront = allInFront && passed;
    corners[std::size_t(counter - 1)] = FirstOf(s);
    if (counter == cornersNeeded) {
      if (allInFront) DrawScreenPolygon(c, std::span<const QPoint>(corners.data(), std::size_t(counter)));
      counter = 0;
      allInFront = true;
    }
    if (pointAux && i == 4) {
      c.Pen.Style = GdiPenStyle::DashDot;
      c.Pen.Color = clWhite;
    }
    if (planeWindow) {
      if (i == 4) {
        c.Pen.Color = clWhite;
        StoredLine(c, s);
        if (!Open(kPointDistanceDialog.objectName)) NormalName(c, s);
      }
      if (i == 8 || i == 12 || i == 16) {
        c.Pen.Color = i == 8 ? clYellow : clAqua;
        StoredLine(c, s);
        c.Pen.Color = colour;
        if (i == 8 && Open(kPlaneNormalFormWindow.objectName)) StartPositionName(c, s);
      }
      if (i == 6 || i == 10 || i == 14 || i == 18) PlaneVectorHead(c, segs, i);
    }
    c.Brush.Style = GdiBrushStyle::Clear;
    if (i == 0 && (kind == 3 || kind == 4)) KindName(c, kind, s);
  }
}

}  // namespace

void DrawVectorArrows(Canvas& c, TColor Colour, std::span<TSegment3D> Segs, int, int PointCount) {
  c.Pen.Color = Colour;
  c.FontColor = Colour;
  c.Brush.Style = GdiBrushStyle::Clear;
  const int last = std::min(4 * PointCount + 3, int(Segs.size()) - 1);
  int counted = 0;
  bool fault = false;
  for (int i = 0; i <= last; ++i) {
    TSegment3D& s = Segs[std::size_t(i)];
    const bool passed = Pass(s, fault);
    if (fault) break;
    // The resultant's group (records 4N on) is red from end to end, as its head.
    c.Pen.Color = i >= 4 * PointCount ? clRed : Colour;
    if (passed) StoredLine(c, s);
    if (i >= 3 && passed && ++counted % 4 == 0 && i >= 2) {
      FillHead(c, Segs, i, i > 4 * PointCount ? clRed : clYellow);
      c.Brush.Style = GdiBrushStyle::Clear;
    }
  }
}

void DrawVectorAuxLines(Canvas& c, TColor, std::span<TSegment3D> Segs, int, std::span<const QString> X,
                        std::span<const QString> Y, std::span<const QString> Z) {
  c.Pen.Color = clWhite;
  c.Pen.Style = GdiPenStyle::Dot;
  c.FontColor = clWhite;
  c.Brush.Style = GdiBrushStyle::Clear;
  const int points = int(X.size());
  const int last = std::min(12 * points - 1, int(Segs.size()) - 1);
  bool fault = false;
  for (int i = 0; i <= last; ++i) {
    TSegment3D& s = Segs[std::size_t(i)];
    const bool passed = Pass(s, fault);
    if (fault) return;
    if (passed) StoredLine(c, s);
    const std::size_t k = std::size_t(i / 12);
    if (passed && i > 0 && i % 12 == 0 && k < X.size() && k < Y.size() && k < Z.size())
      Text(c, FirstOf(Segs[std::size_t(i - 12)]), "(" + X[k] + " / " + Y[k] + " / " + Z[k] + ")");
  }
  c.Pen.Style = GdiPenStyle::Solid;
}

void DrawTrianglePyramid(Canvas& c, TColor Colour, std::span<TSegment3D> Segs, int High) {
  c.Pen.Color = Colour;
  c.FontColor = Colour;
  Bold(c, true);
  const int code = SceneCode;
  const bool fill = Checked(kTrianglePyramidWindow.objectName, "Chb_Fuellen");
  const bool letters = Checked(kTrianglePyramidWindow.objectName, "Chb_Beschrift");
  const bool diagonals = Checked(kTrianglePyramidWindow.objectName, "Chb_Diag");
  const int n = Count(Segs, High);
  if (fill) {
    c.Pen.Color = FillLineColour;
    c.FontColor = FillLineColour;
    // Corner k.1 is the first end of record k, k.2 its second end; projected without near limit.
    const auto corner = [&](int k, int end, QPoint& out) {
      if (k >= int(Segs.size())) return false;
      const TSegment3D& s = Segs[std::size_t(k)];
      qint32 x, y;
      const bool ok = end == 1 ? ProjectPoint(s.X1, s.Y1, s.Z1, x, y) : ProjectPoint(s.X2, s.Y2, s.Z2, x, y);
      out = QPoint(x, y);
      return ok;
    };
    struct Face {
      std::array<std::array<int, 2>, 4> corners;
      int count;
      int sense;  // 0 always, -1 when A <= 0, +1 when A > 0
    };
    static const Face boxFaces[] = {
        {{{{1, 1}, {3, 1}, {4, 1}, {12, 2}}}, 4, -1}, {{{{1, 1}, {5, 1}, {7, 1}, {3, 1}}}, 4, -1},
        {{{{12, 1}, {12, 2}, {4, 1}, {8, 1}}}, 4, -1}, {{{{5, 1}, {7, 1}, {8, 1}, {12, 1}}}, 4, 1},
        {{{{1, 1}, {5, 1}, {12, 1}, {12, 2}}}, 4, 1}, {{{{3, 1}, {7, 1}, {8, 1}, {4, 1}}}, 4, -1}};
    static const Face triangleFaces[] = {{{{{0, 1}, {1, 1}, {2, 1}}}, 3, 0}};
    static const Face pyramidFaces[] = {{{{{0, 1}, {1, 1}, {2, 1}}}, 3, 0},
                                        {{{{0, 1}, {1, 1}, {3, 1}}}, 3, 0},
                                        {{{{0, 1}, {2, 1}, {3, 1}}}, 3, 0},
                                        {{{{1, 1}, {2, 1}, {3, 1}}}, 3, 0}};
    std::span<const Face> faces;
    if (code == 301 || code == 302) faces = boxFaces;
    if (code == 3) faces = triangleFaces;
    if (code == 4) faces = pyramidFaces;
    c.Brush.Style = GdiBrushStyle::Solid;
    c.Brush.Color = FillColour;
    for (const Face& f : faces) {
      std::array<QPoint, 4> p{};
      bool ok = true;
      for (int k = 0; k < f.count; ++k) ok = ok && corner(f.corners[std::size_t(k)][0], f.corners[std::size_t(k)][1], p[std::size_t(k)]);
      if (!ok) continue;
      const Extended a = SignedArea(p[0].x(), p[0].y(), p[1].x(), p[1].y(), p[2].x(), p[2].y());
      if ((f.sense < 0 && !(a <= 0)) || (f.sense > 0 && !(a > 0))) continue;
      DrawScreenPolygon(c, std::span<const QPoint>(p.data(), std::size_t(f.count)));
    }
  }
  const TColor discColour = fill ? FillLineColour : Colour;
  bool fault = false;
  for (int i = 0; i < n; ++i) {
    TSegment3D& s = Segs[std::size_t(i)];
    Pass(s, fault);
    if (fault) break;
    const auto disc = [&](QPoint p) {
      c.Brush.Style = GdiBrushStyle::Solid;
      c.Brush.Color = discColour;
      Disc(c, p, 3);
      c.Brush.Style = GdiBrushStyle::Clear;
    };
    if ((code == 3 || code == 4) && letters) {
      disc(SecondOf(s));
      if (i <= 2) Text(c, FirstOf(s), QString(QChar(u'A' + i)));
      if (i == 3) {
        disc(FirstOf(s));
        Text(c, FirstOf(s), QStringLiteral("D"));
      }
    }
    if (code == 300 && letters) {
      disc(SecondOf(s));
      disc(FirstOf(s));
      Text(c, FirstOf(s), QStringLiteral("A"));
      Text(c, SecondOf(s), QStringLiteral("B"));
    }
    if ((code == 301 || code == 302) && letters && i == 0) {
      c.Brush.Style = GdiBrushStyle::Solid;
      c.Brush.Color = clWhite;
      c.Pen.Color = clWhite;
      Disc(c, SecondOf(s), 3);
      c.Brush.Style = GdiBrushStyle::Clear;
      c.FontColor = clWhite;
      Text(c, FirstOf(s), QStringLiteral("MP"));
      c.Pen.Color = fill ? FillLineColour : Colour;
    }
    if ((code == 301 || code == 302) && i >= 13) {
      if (!diagonals) continue;
      c.Pen.Style = GdiPenStyle::DashDot;
      c.Pen.Color = clWhite;
    }
    StoredLine(c, s);
  }
  Bold(c, false);
}

void DrawLinesAndPlanes(Canvas& c, int Kind, TColor Colour, std::span<TSegment3D> Segs, int High) {
  if (Kind >= 3 && Kind <= 5 && PlaneGrid)
    HatchedPass(c, Kind, Colour, Segs, High);
  else
    LinePass(c, Kind, Colour, Segs, High);
}

void DrawPointMarks(Canvas& c, int Kind, TColor Colour, std::span<TSegment3D> Segs, int High,
                    const PointMarkTexts& Texts) {
  c.Pen.Color = Colour;
  c.FontColor = Colour;
  Bold(c, true);
  const bool selfBuild = TopicOpen(kSelfBuildWindow.ObjectName());
  int radius = 3;
  if (selfBuild) {
    const std::optional<double> size =
        NumberFromText(Topics().Text(kSelfBuildWindow.ObjectName(), QStringLiteral("Sp_Punkt")).trimmed());
    if (size && std::isfinite(*size) && std::fabs(*size) < 1e6) radius = int(std::nearbyint(*size));
  }
  const int n = Count(Segs, High);
  const Extended d = EyeDistance;
  // The self-build labels written so far and the axes' arrow heads and letters: a label that would run
  // into one moves a line down or up.
  std::vector<QRect> written;
  const std::vector<QRect> marks = AxisMarkBoxes();
  const auto freePlace = [&](QPoint at, const QString& text) {
    const QSize size(c.TextWidth(text), c.TextHeight());
    const int h = size.height();
    const auto clear = [](const std::vector<QRect>& taken, const QRect& cell) {
      return std::none_of(taken.begin(), taken.end(), [&](const QRect& r) { return r.intersects(cell); });
    };
    for (int dy : {0, h, -h, 2 * h, -2 * h}) {
      const QRect cell(at + QPoint(0, dy), size);
      if (clear(written, cell) && clear(marks, cell)) {
        written.push_back(cell);
        return cell.topLeft();
      }
    }
    written.emplace_back(at, size);
    return at;
  };
  for (int i = 0; i < n; ++i) {
    TSegment3D& s = Segs[std::size_t(i)];
    bool fault = false;
    if (d + s.Z1 > 0) fault = !ProjectPoint(s.X1, s.Y1, s.Z1, s.ScreenX1, s.ScreenY1);
    if (!fault && d + s.Z2 > 0) fault = !ProjectPoint(s.X2, s.Y2, s.Z2, s.ScreenX2, s.ScreenY2);
    if (fault) break;
    c.Brush.Style = GdiBrushStyle::Solid;
    c.Brush.Color = Colour;
    Disc(c, FirstOf(s), radius);
    Disc(c, SecondOf(s), radius);
    const QPoint label = FirstOf(s) + QPoint(5, -6);
    if (selfBuild && Checked(kSelfBuildWindow.objectName, "Chb_Text")) {
      c.Brush.Style = GdiBrushStyle::Clear;
      QString text = "P " + IntegerText(i + 1);
      const std::size_t k = std::size_t(i);
      if (Checked(kSelfBuildWindow.objectName, "Chb_Koord") && k < Texts.X.size() && k < Texts.Y.size() && k < Texts.Z.size())
        text += " (" + Texts.X[k] + "/" + Texts.Y[k] + "/" + Texts.Z[k] + ")";
      Text(c, freePlace(label, text), text);
    }
    c.Brush.Style = GdiBrushStyle::Clear;
    if (Kind == 1) Text(c, label, QStringLiteral("P"));
    if (Kind == 2 && !LinesIntersect) Text(c, label, "P " + IntegerText(i + 1));
    if (Kind == 3) Text(c, label, QStringLiteral("IP"));
    if (Kind == 5) Text(c, label, QStringLiteral("LP"));
  }
  Bold(c, false);
}

}  // namespace kv
