#include "graph2d/graph_axes.h"

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/screen_info.h"

namespace kv {

quint8 ShowAxes2D = 0, ShowScale = 0, ShowAxisLabels = 0, ShowGrid = 0, AxesInFront = 0, AxisTextInside = 0;
TColor SectionAxisColor = 0;
int LabelShiftX = 0;
bool LabelTrimmed = false;
int BottomLineY = 0;

namespace {

// Round(z) as a pixel; false for a value that is no pixel (the group of ticks ends there).
bool Pixel(Extended z, int& out) {
  if (!std::isfinite(z) || std::fabs(z) > kPixelLimit) return false;
  out = int(std::nearbyint(z));
  return true;
}

// The pens and text placement of one pass on the composite canvas.
class CoordinateSystemPainter {
 public:
  explicit CoordinateSystemPainter(Canvas& canvas) : c_(canvas) {}

  void GridPen() {
    c_.Pen.Color = GraphGridPenColor;
    c_.Pen.Mode = PenMode::Copy;
    c_.Pen.Style = GraphGridPenStyle <= 3 ? GdiPenStyle(GraphGridPenStyle) : GdiPenStyle::Solid;
  }
  void AxisPen() {
    c_.Pen.Color = GraphAxisColor;
    c_.Pen.Mode = PenMode::Copy;
    c_.Pen.Style = GdiPenStyle::Solid;
  }
  void FramePen() {
    GridPen();
    c_.Pen.Style = GdiPenStyle::Solid;
  }

  void Line(Extended x1, Extended y1, Extended x2, Extended y2) {
    MoveToClamped(c_, x1, y1);
    LineToClamped(c_, x2, y2);
  }
  void Tick(Extended x1, Extended y1, Extended x2, Extended y2) {
    AxisPen();
    Line(x1, y1, x2, y2);
    GridPen();
  }
  // x tick at column X across the origin row; y tick at row Y across the origin column.
  void TickX(Extended X) { Tick(X, OriginY + 10, X, OriginY - 10); }
  void TickY(Extended Y) { Tick(OriginX + 55, Y, OriginX + 35, Y); }

  // An outside x value centred under column X at row `row`.
  bool OutsideX(Extended v, Extended X, int row, int shift) {
    const QString text = TickValueText(v);
    int x = 0;
    if (!Pixel(X - c_.TextWidth(text) / 2, x)) return false;
    c_.TextOut(x - shift, row, text);
    return true;
  }
  // An outside y value at the left margin, centred on row Y.
  bool OutsideY(Extended v, Extended Y, int shift) {
    const QString text = TickValueText(v);
    int y = 0;
    if (!Pixel(Y - c_.TextHeight() / 2.0L, y)) return false;
    c_.TextOut(-4, y + shift, text);
    return true;
  }
  bool InsideX(Extended v, Extended X, int shift) {
    const QString text = InsideTickText(v);
    if (IsZeroTickText(text)) return true;
    c_.Font.setBold(true);
    int x = 0, row = 0;
    const bool ok = Pixel(X - c_.TextWidth(text) / 2, x) && Pixel(OriginY + 10, row);
    if (ok) c_.TextOut(x - shift, row + 8, text);
    c_.Font.setBold(false);
    return ok;
  }
  bool InsideY(Extended v, Extended Y, int shift) {
    LabelShiftX = 0;
    const QString text = InsideTickText(v);
    if (IsZeroTickText(text)) return true;
    c_.Font.setBold(true);
    int x = 0, y = 0;
    const bool ok = Pixel(OriginX - 8, x) && Pixel(Y - c_.TextHeight() / 2.0L, y);
    if (ok) c_.TextOut(InsideYValueColumn(c_, x + LabelShiftX - 4, y + shift), y + shift, text);
    c_.Font.setBold(false);
    return ok;
  }

  void PlainGrid();
  void EqualGrid();

 private:
  Canvas& c_;
};

void CoordinateSystemPainter::PlainGrid() {
  const bool outside = !AxisTextInside && ShowScaleValues;
  const bool inside = AxisTextInside && ShowScaleValues;
  for (int i = 0; i <= 10; ++i) {
    const Extended v = ViewXL + i * Extended(ViewWidth) / 10;
    const Extended X = i * Extended(ViewWidth) / ScaleX / 10 + 45;
    if (!std::isfinite(X) || std::fabs(X) > kPixelLimit) break;
    if (ShowGrid) {
      Line(X, 5, X, 1 + DrawHeight);
      if (i >= 1 && i <= 9 && ShowScale) TickX(X);
    } else {
      if (ShowScale) TickX(X);
      if (i == 0 || i == 10) {
        FramePen();
        Line(X, 1, X, 1 + DrawHeight);
        GridPen();
      }
    }
    if (outside && !OutsideX(v, X, DrawHeight + 8, i == 10 ? 5 : 0)) break;
  }
  for (int j = 0; j <= 10; ++j) {
    const Extended v = ViewYO - j * Extended(ViewHeight) / 10;
    const Extended Y = j * Extended(ViewHeight) / ScaleY / 10 + 1;
    if (!std::isfinite(Y) || std::fabs(Y) > kPixelLimit) break;
    if (ShowGrid) {
      Line(45, Y, DrawWidth + 45, Y);
      if (j >= 1 && j <= 9 && ShowScale) TickY(Y);
    } else {
      if (ShowScale) TickY(Y);
      if (j == 0 || j == 10) {
        FramePen();
        Line(45, Y, DrawWidth + 45, Y);
        GridPen();
      }
    }
    if (outside && !OutsideY(v, Y, j == 0 ? 5 : (j == 10 ? -5 : 0))) break;
  }
  if (!inside) return;
  for (int i = 0; i <= 10; ++i) {
    const Extended X = i * Extended(ViewWidth) / ScaleX / 10 + 45;
    if (!InsideX(ViewXL + i * Extended(ViewWidth) / 10, X, i == 10 ? 5 : 0)) break;
  }
  for (int j = 0; j <= 10; ++j) {
    const Extended Y = j * Extended(ViewHeight) / ScaleY / 10 + 1;
    if (!InsideY(ViewYO - j * Extended(ViewHeight) / 10, Y, j == 0 ? 5 : (j == 10 ? -5 : 0))) break;
  }
}

void CoordinateSystemPainter::EqualGrid() {
  const bool outside = !AxisTextInside && ShowScaleValues;
  const bool inside = AxisTextInside && ShowScaleValues;
  const int o = EqualScalingRows(CurrentScreenSize(), FixedDrawingSize);
  for (int i = 0; i <= o; ++i) {
    const Extended v = ViewYO - i * Extended(ViewHeight) / 20;
    const Extended Y = i * Extended(ViewHeight) / ScaleY / 20 + 1;
    int row = 0;
    if (!Pixel(Y, row)) break;
    if (ShowGrid) {
      Line(45, Y, DrawWidth + 45, Y);
      if (i >= 1 && i <= o - 1 && ShowScale) TickY(Y);
    } else {
      if (ShowScale) TickY(Y);
      if (i == 0 || i == o) {
        FramePen();
        Line(45, Y, DrawWidth + 45, Y);
        GridPen();
      }
    }
    BottomLineY = row;
    if (outside && !OutsideY(v, Y, i == 0 ? 5 : 0)) break;
  }
  const int n = FixedDrawingSize ? 18 : 20;
  for (int i = 0; i <= n; ++i) {
    const Extended v = ViewXL + i * Extended(ViewWidth) / 20;
    const Extended X = i * Extended(ViewWidth) / ScaleX / 20 + 45;
    if (!std::isfinite(X) || std::fabs(X) > kPixelLimit) break;
    if (ShowGrid) {
      Line(X, 1, X, BottomLineY);
      if (i != 0 && i != 20 && ShowScale) TickX(X);
    } else {
      if (ShowScale) TickX(X);
      if (i == 0 || i == 20) {
        FramePen();
        Line(X, 1, X, BottomLineY);
        GridPen();
      }
    }
    if (outside && i % 2 == 0 && !OutsideX(v, X, BottomLineY + 8, i == 20 ? 5 : 0)) break;
  }
  if (!inside) return;
  for (int i = 0; i <= 10; ++i) {
    const Extended X = i * Extended(ViewWidth) / ScaleX / 10 + 45;
    if (!InsideX(ViewXL + i * Extended(ViewWidth) / 10, X, 0)) break;
  }
  for (int i = 0; i <= o; ++i) {
    const Extended Y = i * Extended(ViewHeight) / ScaleY / 20 + 1;
    if (!InsideY(ViewYO - i * Extended(ViewHeight) / 20, Y, i == 0 ? 5 : 0)) break;
  }
}

}  // namespace

void MoveToClamped(Canvas& canvas, Extended X, Extended Y) {
  canvas.MoveTo(NearestClamped(X), NearestClamped(Y));
}

void LineToClamped(Canvas& canvas, Extended X, Extended Y) {
  canvas.LineTo(NearestClamped(X), NearestClamped(Y));
}

void CopyAxisStyleFlags() {
  const TSectionStyle& style = SectionStyles[ActiveSection];
  ShowAxes2D = style.KoordZeig;
  ShowAxisLabels = style.KoordBeschr;
  ShowGrid = style.RasterZeig;
  if (!ExampleRunning) ShowGraphText = style.TextZeig;
  ShowScale = style.KoordSkal;
  AxesInFront = style.Koordvorn;
  SectionAxisColor = style.KoordCol;
  AxisTextInside = style.Koordinnen;
}

bool ComputeParametricOrigin() {
  const Extended originX = DrawWidth * (-Extended(ViewXL)) / (Extended(ViewXR) - ViewXL);
  const Extended originY = Extended(ViewYOCopy) / ScaleY + (EqualScaling ? 0 : 1);
  if (!std::isfinite(originX) || !std::isfinite(originY)) return false;
  OriginX = double(originX);
  OriginY = double(originY);
  return true;
}

QString TickValueText(Extended v) {
  int decimals = 0;
  if (v >= -100 && v <= 100) {
    decimals = 3;
  } else if (v >= -10000 && v <= 10000) {
    decimals = 2;
  } else if (v >= -100000 && v <= 100000) {
    decimals = 1;
  }
  return FixedText(v, decimals).rightJustified(10, QLatin1Char(' '));
}

QString InsideTickText(Extended v) {
  QString text = TickValueText(v).trimmed();
  LabelTrimmed = false;
  const int point = text.indexOf(DecimalSeparatorChar());
  if (point < 0) return text;
  const QString decimals = text.mid(point + 1);
  auto cut = [&](int keep, int shift) {
    text.truncate(keep == 0 ? point : point + 1 + keep);
    LabelShiftX = shift;
    LabelTrimmed = true;
  };
  if (decimals.size() == 3) {
    if (decimals == QLatin1String("000")) {
      cut(0, 15);
    } else if (decimals.mid(1) == QLatin1String("00")) {
      cut(1, 10);
    } else if (decimals.mid(2) == QLatin1String("0")) {
      cut(2, 5);
    }
  } else if (decimals == QLatin1String("00") || decimals == QLatin1String("0")) {
    cut(0, 5);
  }
  return text;
}

bool IsZeroTickText(const QString& text) {
  const QString zero = QStringLiteral("0") + DecimalSeparatorChar() + QStringLiteral("000");
  return text == zero || text == u'-' + zero || text == QLatin1String("0") || text == QLatin1String("-0");
}

int InsideYValueColumn(Canvas& canvas, int left, int top) {
  if (left >= 45 || !std::isfinite(OriginX) || std::fabs(OriginX) > kPixelLimit) return left;
  const int axis = int(std::nearbyint(OriginX)) + 45;
  // The axis name stands at (axis + 8, 10), a line high, in bold.
  if (ShowAxes2D && ShowAxisLabels && top < 10 + canvas.TextHeight() && top + canvas.TextHeight() > 10) {
    const bool bold = canvas.Font.bold();
    canvas.Font.setBold(true);
    const int nameEnd = axis + 8 + canvas.TextWidth(AxisNameY);
    canvas.Font.setBold(bold);
    return nameEnd + 4;
  }
  return axis + 13;
}

int EqualScalingRows(QSize s, bool fixedDrawingSize) {
  int o = 12;
  if (s.width() == 1024 || IsScreen(s, 1152, 864) || IsScreen(s, 1280, 960) || IsScreen(s, 1600, 1200)) {
    o = 13;
  } else if (IsScreen(s, 1280, 720) || IsScreen(s, 1360, 768) || IsScreen(s, 1600, 900)) {
    o = 9;
  } else if (IsScreen(s, 1280, 768)) {
    o = 10;
  } else if (IsScreen(s, 1280, 1024)) {
    o = 14;
  } else if (IsScreen(s, 1600, 1024)) {
    o = 11;
  }
  return fixedDrawingSize ? o - 1 : o;
}

double OriginYNudge(QSize s) {
  double nudge = 0.03;
  if (s.width() == 1024 || IsScreen(s, 1280, 960) || IsScreen(s, 1280, 1024) || IsScreen(s, 1360, 768) ||
      IsScreen(s, 1600, 1024)) {
    nudge -= 0.03;
  } else if (IsScreen(s, 1152, 864) || IsScreen(s, 1280, 720) || IsScreen(s, 1600, 900) ||
             IsScreen(s, 1600, 1200)) {
    nudge += 0.03;
  }
  return nudge;
}

bool DrawCoordinateSystem() {
  CopyAxisStyleFlags();
  if (!ComputeParametricOrigin()) return false;
  Canvas& canvas = CompositeCanvas();
  canvas.Font = GraphFont();
  canvas.FontColor = GraphFontColor;
  canvas.TransparentText = true;
  CoordinateSystemPainter painter(canvas);
  painter.GridPen();
  ComputeViewSize();
  GraphAxisColor = SectionAxisColor;
  if (!(ViewWidth > 0) || !(ViewHeight > 0) || !(ScaleX > 0) || !(ScaleY > 0)) return false;
  if (EqualScaling) {
    painter.EqualGrid();
  } else {
    painter.PlainGrid();
  }
  return true;
}

QSize CurveBoxSize() {
  auto rounded = [](Extended v) { return std::isfinite(v) ? NearestClamped(v, 1 << 24) : 0; };
  const int width = rounded(Extended(ViewWidth) / ScaleX);
  const int height = EqualScaling ? BottomLineY : rounded(Extended(ViewHeight) / ScaleY);
  return QSize(std::max(width, 0), std::max(height, 0));
}

void DrawAxes(Canvas& c) {
  OriginY += OriginYNudge(CurrentScreenSize());
  if (!ShowAxes2D) return;
  c.Pen.Color = GraphAxisColor;
  c.Pen.Mode = PenMode::Copy;
  c.Pen.Style = GdiPenStyle::Solid;
  c.Pen.Width = 1;
  const int d = DemoActive ? 4 : 0;
  const QFont windowFont = GraphWindowFont();

  auto arrow = [&](QPoint a, QPoint b, QPoint e) {
    ArrowHeadPoints = {a, b, e};
    c.Brush.Style = GdiBrushStyle::Solid;
    c.Brush.Color = GraphAxisColor;
    c.Polygon(ArrowHeadPoints);
    c.Brush.Style = GdiBrushStyle::Clear;
  };
  auto name = [&](int x, int y, const QString& text) {
    c.FontColor = GraphAxisColor;
    c.Font.setItalic(windowFont.italic());
    c.Font.setUnderline(windowFont.underline());
    c.Font.setStrikeOut(windowFont.strikeOut());
    c.Font.setBold(true);
    c.TransparentText = true;
    c.TextOut(x, y, text);
    c.FontColor = 0x000000;
    c.Font.setBold(false);
  };

  if (OriginX >= 0 && OriginX <= DrawWidth) {
    const Extended column = OriginX + 45;
    const int bottom = (EqualScaling ? BottomLineY : DrawHeight) + 5 - d;
    const int a = NearestClamped(OriginX + 45);
    auto yLabels = [&] {
      if (!ShowAxisLabels) return;
      arrow(QPoint(a, 5 - d), QPoint(a - 4, 20 - d), QPoint(a + 4, 20 - d));
      name(a + 8, 10 - d, AxisNameY);
    };
    if (!EqualScaling) yLabels();
    MoveToClamped(c, column, 5 - d);
    LineToClamped(c, column, bottom);
    if (EqualScaling) yLabels();
  }

  const int lowest = EqualScaling ? BottomLineY : DrawHeight;
  if (OriginY >= 4 && OriginY <= lowest) {
    const int e = DrawWidth + 45;
    if (!EqualScaling) {
      Extended row = OriginY + 4 - d;
      if (std::fabs(std::fabs(ViewYO) - std::fabs(ViewYU)) <= 0.001) {
        row = Extended(ViewHeight) * 5 / ScaleY / 10 + 1 + 4 - d;
      }
      MoveToClamped(c, 45, row);
      LineToClamped(c, e, row);
    } else {
      const Extended row = OriginY + 5 - d;
      Extended end = e;
      if (FixedDrawingSize) end -= Extended(ViewHeight) / ScaleY / 10 + 1;
      MoveToClamped(c, 45, row);
      LineToClamped(c, end, row);
    }
    if (ShowAxisLabels) {
      const int b = NearestClamped(OriginY) - d;
      arrow(QPoint(e, b + 4), QPoint(e - 15, b), QPoint(e - 15, b + 8));
      const int w = QFontMetrics(windowFont).horizontalAdvance(AxisNameX);
      name(e - 10 - w, NearestClamped(OriginY) - 15 - d, AxisNameX);
    }
  }
}

}  // namespace kv
