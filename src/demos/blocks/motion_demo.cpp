#include "demos/blocks/motion_demo.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <array>
#include <cmath>

#include "core/canvas.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "demos/blocks/motion_maps.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "geometry/polygon_maps.h"
#include "graph2d/graph_state.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

constexpr int kMotionGivenFill = 19;
constexpr int kMotionImageFill = 24;
constexpr int kMotionAuxSection = 22;

// What a kind draws besides its image: the label heads of its defining points, how many of them get a
// red marker, whether its auxiliary lines come before the dash-dot outline, and where its value texts
// stand (vertex k of all demonstration points at vertexTop + 15k, image i at 15(m + i) + imageTop).
struct MotionModeRow {
  MotionKind kind;
  std::array<const char*, 4> heads;
  int markers;
  bool auxFirst;
  int vertexTop, imageTop;
};

const MotionModeRow& ModeRow(MotionKind kind) {
  static const std::array<MotionModeRow, kMotionKindCount> rows{{
      {MotionKind::ParallelStretching, {"IP1", "IP2", "IP3", "IP4"}, 0, false, 45, 120},
      {MotionKind::Rotation, {"RP"}, 1, false, 45, 75},
      {MotionKind::Similarity, {"RP"}, 1, true, 45, 75},
      {MotionKind::PointReflection, {"IP"}, 1, true, 45, 75},
      {MotionKind::LineReflection, {"IP1", "IP2"}, 2, true, 45, 90},
      {MotionKind::Translation, {}, 0, false, 25, 40},
      {MotionKind::TranslationStretching, {}, 0, false, 25, 40},
      {MotionKind::CentralStretching, {"IP"}, 1, false, 45, 75},
  }};
  return rows[size_t(kind)];
}

// What the painter reads from the panel; without it the panel's start state.
struct MotionSettings {
  MotionKind kind = MotionKind::Similarity;
  MotionParameters p;
  bool fill = true, aux = true, points = true, coordinates = true;
};

MotionSettings ReadMotionSettings(const TForm320* panel) {
  MotionSettings s;
  if (!panel) return s;
  s.kind = panel->CheckedKind();
  s.p = {panel->Scr_Winkel->value(), panel->Scr_Verschieb->value(), panel->Scr_Streck->value()};
  s.fill = panel->Chb_Fuellen->isChecked();
  s.aux = panel->Chb_Hilfslinien->isChecked();
  s.points = panel->Chb_Punkte->isChecked();
  s.coordinates = panel->Chb_Koord->isChecked();
  return s;
}

QPoint MotionPixel(QPointF p) { return {DemoSx(p.x()), DemoSy(p.y())}; }

void MotionPen(Canvas& canvas, TColor colour, GdiPenStyle style = GdiPenStyle::Solid) {
  canvas.Pen.Color = colour;
  canvas.Pen.Style = style;
  canvas.Pen.Width = 1;
}

void DrawMotionFigure(Canvas& canvas, std::span<const QPointF> corners, bool fill, TColor colour) {
  std::vector<QPoint> pixels;
  for (QPointF p : corners) pixels.push_back(MotionPixel(p));
  canvas.Brush.Style = fill ? GdiBrushStyle::Solid : GdiBrushStyle::Clear;
  canvas.Brush.Color = colour;
  canvas.Polygon(pixels);
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

void MotionDisc(Canvas& canvas, QPointF at, TColor colour) {
  const QPoint s = MotionPixel(at);
  canvas.Pen.Color = clBlack;
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Brush.Color = colour;
  canvas.Ellipse(s.x() - 4, s.y() - 4, s.x() + 4, s.y() + 4);
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

// The arc of the circle about `centre` through `from`, counter-clockwise to `to`.
void MotionTurnArc(Canvas& canvas, QPointF centre, double r, QPointF from, QPointF to) {
  canvas.Arc(DemoSx(centre.x() - r), DemoSy(centre.y() + r), DemoSx(centre.x() + r), DemoSy(centre.y() - r),
             DemoSx(from.x()), DemoSy(from.y()), DemoSx(to.x()), DemoSy(to.y()));
}

void MotionSegment(Canvas& canvas, QPointF a, QPointF b) { DemoLine(canvas, a.x(), a.y(), b.x(), b.y()); }

// The line through `at` with the slope of the pair (10000 for a vertical one), across the picture.
void MotionLineThrough(Canvas& canvas, QPointF at, double slope) {
  DrawClippedLine(canvas, clBlack, 0, 1, slope, at.y() - slope * at.x(), at.x(), at.y());
}

void MotionAuxLines(Canvas& canvas, const MotionSettings& s, std::span<const QPointF> defining,
              std::span<const QPointF> vertices, const MotionImage& image) {
  if (!s.aux) return;
  MotionPen(canvas, SectionStyles[kMotionAuxSection].Colours[2], GdiPenStyle::Dash);
  canvas.Brush.Style = GdiBrushStyle::Clear;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const QPointF p = vertices[i], q = image.images[i];
    switch (s.kind) {
      case MotionKind::Rotation:
        if (s.p.p1 != 0) MotionTurnArc(canvas, defining[0], image.radii[i], p, q);
        break;
      case MotionKind::Similarity:
        MotionTurnArc(canvas, defining[0], image.radii[i], p, image.turned[i]);
        if (s.p.p1 != 0) MotionSegment(canvas, image.turned[i], q);
        break;
      case MotionKind::TranslationStretching:
        MotionSegment(canvas, p, p + QPointF(s.p.p1 / 100.0, s.p.p2 / 100.0));
        break;
      case MotionKind::CentralStretching: {
        const double k = s.p.p1 / 100.0;
        if (k < 1) MotionSegment(canvas, p, q);
        if (k >= 0) MotionSegment(canvas, defining[0], q);
        break;
      }
      default:
        MotionSegment(canvas, p, q);
        break;
    }
  }
  canvas.Pen.Style = GdiPenStyle::Solid;
}

void MotionOutline(Canvas& canvas, std::span<const QPointF> vertices) {
  MotionPen(canvas, clBlack, GdiPenStyle::DashDot);
  DrawMotionFigure(canvas, vertices, false, clBlack);
  canvas.Pen.Style = GdiPenStyle::Solid;
}

// The panel's value labels as the painter writes them.
void WriteMotionCaptions(TForm320* panel, const MotionSettings& s) {
  if (!panel) return;
  switch (s.kind) {
    case MotionKind::Rotation:
      panel->Label1->setText(MotionAngleText(s.p.p1));
      break;
    case MotionKind::Similarity:
      panel->Label1->setText(MotionAngleText(s.p.p1));
      panel->Label4->setText(MotionValueText(s.p.p2));
      break;
    case MotionKind::TranslationStretching:
      panel->Label7->setText(MotionValueText(s.p.p3));
      [[fallthrough]];
    case MotionKind::Translation:
      panel->Label1->setText(MotionValueText(s.p.p1));
      panel->Label4->setText(MotionValueText(s.p.p2));
      break;
    default:
      break;
  }
}

BlockResult DrawMotion() {
  Canvas& canvas = DemoCanvas();
  TForm320* panel = Form320.data();
  const MotionSettings s = ReadMotionSettings(panel);
  const MotionModeRow& row = ModeRow(s.kind);
  const int n = std::clamp(int(DemoPointCount), 0, kDemoPointLimit);
  const int c = MotionDefiningCount(s.kind);
  std::vector<QPointF> points;
  for (int k = 1; k <= n; ++k) points.emplace_back(DemoPointX[size_t(k)], DemoPointY[size_t(k)]);
  if (n <= c) return BlockResult::Continue;
  const std::span<const QPointF> defining(points.data(), size_t(c));
  const std::span<const QPointF> vertices(points.data() + c, size_t(n - c));
  const int m = n - c;

  MotionPen(canvas, clBlack);
  DrawMotionFigure(canvas, vertices, s.fill, FillColours[kMotionGivenFill]);
  if (s.kind == MotionKind::ParallelStretching) {
    const double a = DefiningSlope(points[0], points[1]), b = DefiningSlope(points[2], points[3]);
    MotionLineThrough(canvas, points[0], a);
    MotionLineThrough(canvas, points[2], b);
    MotionPen(canvas, clBlack);
    if (AxesParallel(a, b)) return BlockResult::EndsPainter;
  }
  WriteMotionCaptions(panel, s);

  const MotionImage image = MapMotion(s.kind, s.p, defining, vertices);
  MotionPen(canvas, clBlack);
  DrawMotionFigure(canvas, image.images, s.fill, FillColours[kMotionImageFill]);
  if (s.kind == MotionKind::LineReflection) {
    // Two equal line points mirror in the horizontal line through them, which is drawn.
    MotionLineThrough(canvas, points[0], points[0] == points[1] ? 0.0 : DefiningSlope(points[0], points[1]));
    MotionPen(canvas, clBlack);
  }
  if (row.auxFirst) {
    MotionAuxLines(canvas, s, defining, vertices, image);
    MotionOutline(canvas, vertices);
  } else {
    MotionOutline(canvas, vertices);
    MotionAuxLines(canvas, s, defining, vertices, image);
  }
  MotionPen(canvas, clBlack);
  for (int j = 0; j < row.markers; ++j) MotionDisc(canvas, points[size_t(j)], clRed);

  const auto name = [&](int k) {  // demonstration point k (1 ..)
    return k <= c ? QString::fromLatin1(row.heads[size_t(k - 1)]) : "P" + IntegerText(k - c);
  };
  if (s.points) {
    const auto label = [&](const QString& text, QPointF at, TColor colour) {
      const QPoint px = MotionPixel(at);
      LabelOnCell(canvas, px.x(), px.y(), 15, -5, s.coordinates ? PointCoordinateLabel(text, at.x(), at.y()) : text);
      MotionDisc(canvas, at, colour);
    };
    for (int k = 1; k <= n; ++k) label(name(k), points[size_t(k - 1)], k <= c ? clRed : clGreen);
    for (int i = 1; i <= m; ++i) label("P" + IntegerText(m + i), image.images[size_t(i - 1)], clGreen);
  }

  for (int k = 1; k <= n; ++k) DemoPointPixels[size_t(k)] = MotionPixel(points[size_t(k - 1)]);
  {
    ValueLines lines(canvas);
    lines.At(20, QStringLiteral("Points:"));
    for (int k = 1; k <= n; ++k) {
      const QPointF p = points[size_t(k - 1)];
      const int y = k <= c ? 40 + 15 * (k - 1) : row.vertexTop + 15 * k;
      lines.At(y, PointCoordinateLabel(name(k), p.x(), p.y()));
    }
    for (int i = 1; i <= m; ++i) {
      const QPointF p = image.images[size_t(i - 1)];
      lines.At(15 * (m + i) + row.imageTop, PointCoordinateLabel("P" + IntegerText(m + i), p.x(), p.y()));
    }
  }
  MotionPen(canvas, clBlack);
  canvas.Brush.Style = GdiBrushStyle::Clear;
  return BlockResult::Continue;
}

}  // namespace

MotionImage MapMotion(MotionKind kind, const MotionParameters& p, std::span<const QPointF> defining,
                      std::span<const QPointF> vertices) {
  MotionImage image;
  const auto each = [&](auto&& map) {
    for (QPointF v : vertices) image.images.push_back(map(v));
  };
  switch (kind) {
    case MotionKind::Rotation:
    case MotionKind::Similarity: {
      PolygonMapParameters q;
      q.x = defining[0].x();
      q.y = defining[0].y();
      q.angle = p.p1;
      q.factor = p.p2 / 100.0;
      PolygonFigure corners;
      for (QPointF v : vertices) corners.push_back({v.x(), v.y()});
      const PolygonMapImage mapped = ApplyPolygonMap(
          kind == MotionKind::Rotation ? PolygonMapKind::Rotation : PolygonMapKind::Similarity, q, corners);
      for (size_t i = 0; i < corners.size(); ++i) {
        image.images.emplace_back(mapped.points[i].x, mapped.points[i].y);
        image.turned.emplace_back(mapped.rotated[i].x, mapped.rotated[i].y);
        image.radii.push_back(mapped.radii[i]);
      }
      break;
    }
    case MotionKind::PointReflection:
      each([&](QPointF v) {
        return QPointF(DemoReflectX(v.x(), v.y(), defining[0]), DemoReflectY(v.x(), v.y(), defining[0]));
      });
      break;
    case MotionKind::CentralStretching:
      each([&](QPointF v) {
        const double k = p.p1 / 100.0;
        return QPointF(DemoScaleX(v.x(), v.y(), defining[0], k), DemoScaleY(v.x(), v.y(), defining[0], k));
      });
      break;
    case MotionKind::LineReflection:
      each([&](QPointF v) {
        return QPointF(StoredLineCoordX(v.x(), v.y(), defining[0], defining[1]),
                       StoredLineCoordY(v.x(), v.y(), defining[0], defining[1]));
      });
      break;
    case MotionKind::Translation:
      each([&](QPointF v) { return v + QPointF(p.p1 / 100.0, p.p2 / 100.0); });
      break;
    case MotionKind::TranslationStretching: {
      const QPointF centre = vertices.empty() ? QPointF() : vertices[0];
      each([&](QPointF v) {
        const QPointF t = v + QPointF(p.p1 / 100.0, p.p2 / 100.0);
        const double k = p.p3 / 100.0;
        return QPointF(DemoScaleX(t.x(), t.y(), centre, k), DemoScaleY(t.x(), t.y(), centre, k));
      });
      break;
    }
    case MotionKind::ParallelStretching: {
      const double a = DefiningSlope(defining[0], defining[1]), b = DefiningSlope(defining[2], defining[3]);
      each([&](QPointF v) { return ParallelStretch(a, b, p.p1 / 100.0, defining[0], v); });
      break;
    }
  }
  return image;
}

bool AxesParallel(double a, double b) {
  if ((a == 10000) != (b == 10000)) return false;
  const double d = std::abs(b - a);
  return (std::abs(a) < 1 && d < 0.01) || (std::abs(a) >= 1 && d < 0.05) || (std::abs(a) >= 20 && d < 5);
}

void RegisterMotionDemonstration() {
  InstallForm320();
  RegisterDemonstration(kDemoMotions, [](QObject*) { return DrawMotion(); });
}

}  // namespace kv
