#include "demos/blocks/number_demos.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/exact_rationals.h"
#include "core/number_text.h"
#include "core/numerics/numeric.h"
#include "demos/demo_column_walk.h"
#include "demos/demo_drawing.h"
#include "demos/demo_panel.h"
#include "demos/demonstration_painter.h"
#include "demos/panels/number_panels.h"
#include "demos/panels/stochastics_panels.h"
#include "demos/panels/vector_panels.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"

namespace kv {

namespace {

// A text in bold, the font as it was afterwards.
void NumberBoldText(Canvas& canvas, int x, int y, const QString& text) {
  const bool bold = canvas.Font.bold();
  canvas.Font.setBold(true);
  ChartText(canvas, x, y, text);
  canvas.Font.setBold(bold);
}

void NumberPen(Canvas& canvas, TColor colour, int width = 1) {
  canvas.Pen.Color = colour;
  canvas.Pen.Width = width;
  canvas.Pen.Style = GdiPenStyle::Solid;
}

// An arrow with one head in a black pen, its head filled with `fill`; nothing for a zero length.
void NumberArrow(Canvas& canvas, double x1, double y1, double x2, double y2, TColor fill) {
  if (x1 == x2 && y1 == y2) return;
  Pfeil(false, false, canvas, x1, x2, y1, y2, 5, 15, fill, clBlack, 1, true, true, 0);
  NumberPen(canvas, clBlack);
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

// ---- 36: the square root spiral ---------------------------------------------------------------------

void DrawSpiralArc(Canvas& canvas, double r, double startX, QPointF end) {
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Arc(NearestClamped(DemoSx(0) - r / ScaleX), NearestClamped(DemoSy(0) - r / ScaleY),
             NearestClamped(DemoSx(0) + r / ScaleX), NearestClamped(DemoSy(0) + r / ScaleY), DemoSx(startX),
             DemoSy(0), DemoSx(end.x()), DemoSy(end.y()));
}

void DrawSpiral() {
  Canvas& canvas = DemoCanvas();
  TForm277* panel = Form277.data();
  const int n = panel ? panel->Scr_Basis->value() : 0;
  const bool coordinates = panel && panel->Chb_Koord->isChecked();
  if (panel) panel->Label1->setText(FixedLabel(n + 2, 0, 10));
  canvas.Brush.Style = GdiBrushStyle::Clear;
  NumberPen(canvas, clBlack);

  const std::vector<QPointF> points = SpiralPoints(n);
  for (int k = 1; k <= n; ++k) {
    const QPointF p = points[size_t(k - 1)];
    const double r = std::sqrt(double(k) + 2);
    const TColor last = k == n ? clBlue : clBlack;
    NumberPen(canvas, k == 1 ? clBlack : last);
    const QPointF outer = k == 1 ? QPointF(1, 1) : points[size_t(k - 2)];
    DemoLine(canvas, p.x(), p.y(), outer.x(), outer.y());
    NumberPen(canvas, last);
    DemoLine(canvas, 0, 0, p.x(), p.y());
    NumberPen(canvas, clBlue, 2);
    DemoLine(canvas, 0, 0, r, 0);
    NumberPen(canvas, clBlack);
    PointMarker(canvas, DemoSx(p.x()), DemoSy(p.y()), clRed);
  }
  if (n >= 1) {
    const double r = std::sqrt(double(n) + 2);
    const QPointF end = points.back();
    DrawSpiralArc(canvas, r, std::sqrt(double(n) + 1), end);
    PointMarker(canvas, DemoSx(r), DemoSy(0), clGreen);
    if (coordinates) {
      LabelAt(canvas, DemoSx(end.x()), DemoSy(end.y()), 5, -8, TableNumberText(end.x()) + " / " + TableNumberText(end.y()));
      LabelAt(canvas, DemoSx(r), DemoSy(0), 5, -8, TableNumberText(r));
    }
  }
  NumberBoldText(canvas, 20, 20,
                 "Square root of " + IntegerText(n + 2) + " = " + ShortText(std::sqrt(Extended(n) + 2)));

  PointMarker(canvas, DemoSx(0), DemoSy(0), clGreen);
  NumberPen(canvas, clBlack);
  DemoLine(canvas, 0, 0, 1, 1);
  DemoLine(canvas, 1, 1, 1, 0);
  PointMarker(canvas, DemoSx(1), DemoSy(1), clRed);
  PointMarker(canvas, DemoSx(1), DemoSy(0), clRed);
  if (n == 0) {
    DrawSpiralArc(canvas, std::sqrt(2.0), std::sqrt(2.0), QPointF(1, 1));
    PointMarker(canvas, DemoSx(std::sqrt(2.0)), DemoSy(0), clGreen);
    if (coordinates) {
      LabelAt(canvas, DemoSx(1), DemoSy(1), 5, -8, TableNumberText(1) + " / " + TableNumberText(1));
      LabelAt(canvas, DemoSx(std::sqrt(2.0)), DemoSy(0), 5, -8, TableNumberText(std::sqrt(2.0)));
    }
  }
}

// ---- 37: addition and subtraction on the number line ------------------------------------------------

// The label of value v at world x u: right of the point for v >= 0, left of it otherwise.
void NumberLineLabel(Canvas& canvas, double v, double u, int row) {
  ChartText(canvas, v >= 0 ? DemoSx(u) + 5 : DemoSx(u) - 30, row, FixedText(v, 1, 10));
}

void DottedGuide(Canvas& canvas, double x, double y1, double y2) {
  canvas.Pen.Style = GdiPenStyle::Dot;
  canvas.MoveTo(DemoSx(x), DemoSy(y1));
  canvas.LineTo(DemoSx(x), DemoSy(y2));
  canvas.Pen.Style = GdiPenStyle::Solid;
}

void DrawNumberLine() {
  Canvas& canvas = DemoCanvas();
  TForm276* panel = Form276.data();
  const double a = panel ? panel->Scr_Zahl_A->value() / 10.0 : 1.5;
  const double b = panel ? panel->Scr_Zahl_B->value() / 10.0 : 0.9;
  const bool both = !panel || panel->Rb_Rational_alles->isChecked();
  const bool addition = both || panel->Rb_Rational_add->isChecked();
  const bool subtraction = both || panel->Rb_Rational_sub->isChecked();
  canvas.Brush.Style = GdiBrushStyle::Clear;
  NumberPen(canvas, clBlack);
  const bool wasBold = canvas.Font.bold();
  canvas.Font.setBold(true);
  if (panel) {
    panel->Label1->setText(FixedText(a, 1, 10));
    panel->Label2->setText(FixedText(b, 1, 10));
  }

  Pfeil(true, false, canvas, -10, 10, 2.7, 2.7, 5, 15, clBlack, clBlack, 1, true, true, 0);
  NumberPen(canvas, clBlack);
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.MoveTo(DemoSx(0), DemoSy(3) + 28);
  canvas.LineTo(DemoSx(0), DemoSy(-3) + 28);
  for (int k = -10; k <= 10; ++k) {
    canvas.MoveTo(DemoSx(k), DemoSy(2.8));
    canvas.LineTo(DemoSx(k), DemoSy(2.6));
  }

  if (addition) {
    NumberLineLabel(canvas, a, a, DemoSy(2.3) - 1);
    NumberLineLabel(canvas, b, b, DemoSy(1.9) - 7);
    NumberLineLabel(canvas, a + b, a + b, DemoSy(0.6) - 7);
    ChartText(canvas, 20, 110, FixedText(a, 1, 10) + "+(" + FixedText(b, 1, 10) + ") = " + FixedText(a + b, 1, 10));
    if (both) {
      NumberLineLabel(canvas, a, a, DemoSy(0.2) - 1);
      ChartText(canvas, b >= 0 ? DemoSx(-b) - 30 : DemoSx(-b) + 5, DemoSy(-0.2) - 7, FixedText(b, 1, 10));
      NumberLineLabel(canvas, a - b, a - b, DemoSy(-1.5) - 7);
      ChartText(canvas, 20, 250, FixedText(a, 1, 10) + "-(" + FixedText(b, 1, 10) + ") = " + FixedText(a - b, 1, 10));
    }
    NumberArrow(canvas, 0, 2.2, a, 2.2, clRed);
    NumberArrow(canvas, 0, 1.9, b, 1.9, clGreen);
    NumberArrow(canvas, 0, 1.2, a, 1.2, clRed);
    NumberArrow(canvas, a, 0.9, a + b, 0.9, clGreen);
    NumberArrow(canvas, 0, 0.6, a + b, 0.6, clPurple);
    DottedGuide(canvas, a, 1.2, 0.9);
    DottedGuide(canvas, a + b, 0.9, 0.6);
  }
  if (subtraction) {
    const double c = -b;
    if (!both) {
      NumberLineLabel(canvas, a, a, DemoSy(0.2) - 1);
      ChartText(canvas, c >= 0 ? DemoSx(c) + 5 : DemoSx(c) - 30, DemoSy(-0.2) - 7, FixedText(b, 1, 10));
      NumberLineLabel(canvas, a + c, a + c, DemoSy(-1.5) - 7);
      ChartText(canvas, 20, 250, FixedText(a, 1, 10) + "-(" + FixedText(b, 1, 10) + ") = " + FixedText(a + c, 1, 10));
    }
    NumberArrow(canvas, 0, 0.1, a, 0.1, clRed);
    NumberArrow(canvas, 0, -0.2, c, -0.2, clGreen);
    NumberArrow(canvas, 0, -0.9, a, -0.9, clRed);
    NumberArrow(canvas, a, -1.2, a + c, -1.2, clGreen);
    NumberArrow(canvas, 0, -1.5, a + c, -1.5, clPurple);
    DottedGuide(canvas, a, -0.9, -1.2);
    DottedGuide(canvas, a + c, -1.2, -1.5);
  }
  canvas.MoveTo(DemoSx(ViewXL), DemoSy(0.35));
  canvas.LineTo(DemoSx(ViewXR), DemoSy(0.35));
  canvas.Font.setBold(wasBold);
}

// ---- 52: interest ---------------------------------------------------------------------------------

void FractionBar(Canvas& canvas, int x1, int x2, int y) {
  canvas.MoveTo(x1, y);
  canvas.LineTo(x2, y);
}

void DrawInterest() {
  Canvas& canvas = DemoCanvas();
  TForm299* panel = Form299.data();
  const double p = (panel ? panel->Scr_Zinssatz->value() : 50) / 10.0;
  const double k = (panel ? panel->Scr_Guthaben->value() : 10) / 10.0;
  if (panel) {
    panel->Label1->setText(FixedLabel(p, 1) + " %");
    panel->Lbl_Betrag->setText(FixedLabel(k, 1));
  }
  const double xl = ViewXL, xr = ViewXR, yo = ViewYO;
  const double n = xr;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  NumberPen(canvas, clBlack);
  DemoLine(canvas, 0, 0, xr, 0);
  DemoLine(canvas, 0, 0, 0, yo);
  NumberArrow(canvas, 0.9 * xr, 0.02 * yo, xr, 0.02 * yo, clBlue);
  NumberArrow(canvas, xl + 0.01 * xr, 0.86 * yo, xl + 0.01 * xr, 0.99 * yo, clBlue);
  NumberBoldText(canvas, DemoSx(0.9 * xr) + 10, DemoSy(0.02 * yo) - 20, "Years");
  NumberBoldText(canvas, DemoSx(xl + 0.01 * xr) + 10, DemoSy(0.99 * yo), "Capital");

  const InterestResult v = InterestValues(k, p, n);
  const InterestTexts cents = InterestCentTexts(panel ? panel->Scr_Guthaben->value() : 10,
                                                panel ? panel->Scr_Zinssatz->value() : 50, n, v);
  const double simple = double(v.simple);
  if (ShowGraphText) {
    const bool wasBold = canvas.Font.bold();
    canvas.Font.setBold(true);
    // The key lines stand right of their labels, at the middle of the text.
    const int textHeight = canvas.TextHeight();
    const auto keyLine = [&](int y, const QString& label, TColor colour) {
      ChartText(canvas, 20, y, label);
      NumberPen(canvas, colour, 2);
      const int left = 20 + canvas.TextWidth(label) + 8;
      FractionBar(canvas, left, left + 20, y + textHeight / 2);
    };
    keyLine(40, QStringLiteral("Simple interest"), clBlack);
    keyLine(60, QStringLiteral("Compounded interest"), clBlue);
    NumberPen(canvas, clBlack);
    const QString r3 = TableNumberText(1 + p / 100);
    ChartText(canvas, 20, 80, "Capital:" + TwoDecimalNumberText(k));
    ChartText(canvas, 20, 100, "Interest rate: " + TwoDecimalNumberText(p) + " %");
    ChartText(canvas, 20, 120, "after " + FixedText(n, 0, 12) + " years:");
    ChartText(canvas, 20, 140, "Simple interest SI = " + cents.simple);
    ChartText(canvas, 20, 160, "Balance with compounded interest A = " + cents.compound);

    // The formulas, laid out by the widths and the height of the font: each piece starts where the one
    // before it ends, a fraction's bar lies at the middle of its row with the numerator above and the
    // denominator below, and an exponent stands half a line up, clear of the denominator above it.
    // Each row is laid out twice, first only measured: the whole row, the gaps between its pieces too,
    // stands on one cell, so the grid and the curves stop at its edge.
    bool drawing = false;
    QRect block;
    const auto piece = [&](int x, int y, const QString& text) {
      block |= QRect(x, y, canvas.TextWidth(text), textHeight);
      if (drawing) ChartText(canvas, x, y, text);
    };
    const auto bar = [&](int x1, int x2, int y) {
      block |= QRect(QPoint(x1, y), QPoint(x2, y));
      if (drawing) FractionBar(canvas, x1, x2, y);
    };
    const auto row = [&](const std::function<void()>& layOut) {
      drawing = false;
      block = QRect();
      layOut();
      canvas.ClearCellForText(block);
      drawing = true;
      layOut();
      canvas.NoteWrittenText(block);
    };
    const int gap = 3;
    const auto put = [&](int x, int y, const QString& text) {
      piece(x, y, text);
      return x + canvas.TextWidth(text) + gap;
    };
    const int over = textHeight + 1;  // a numerator's and a denominator's distance from their row
    const auto fraction = [&](int x, int y, const QString& numerator, const QString& denominator) {
      const int width = std::max(canvas.TextWidth(numerator), canvas.TextWidth(denominator)) + 6;
      bar(x, x + width, y + textHeight / 2);
      piece(x + (width - canvas.TextWidth(numerator)) / 2, y - over + textHeight / 2 - 2, numerator);
      piece(x + (width - canvas.TextWidth(denominator)) / 2, y + textHeight / 2 + 2, denominator);
      return x + width + gap;
    };
    const int raise = textHeight / 2;
    const auto power = [&](int x, int y, const QString& base, const QString& exponent) {
      x = put(x, y, base) - gap;
      return put(x, y - raise, exponent);
    };
    const int siRow = 200;
    row([&] {
      int x = put(20, siRow, "SI =");
      x = fraction(x, siRow, "P*R", "100");
      x = put(x, siRow, "*T =");
      x = fraction(x, siRow, TwoDecimalNumberText(k) + " * " + TwoDecimalNumberText(p), "100");
      x = put(x, siRow, "*" + FixedText(n, 0, 12));
      put(x, siRow, "= " + cents.simple);
    });
    // the denominators above end at siRow + textHeight / 2 + 2 + textHeight
    const int aRow = siRow + textHeight / 2 + 2 + textHeight + raise + 3;
    row([&] {
      int x = power(20, aRow, "A = P*r", "n");
      x = power(x, aRow, "= " + TwoDecimalNumberText(k) + " * " + r3, FixedText(n, 0, 12));
      put(x, aRow, "= " + cents.compound);
    });
    const int withRow = aRow + textHeight + 4;
    put(20, withRow, "with");
    const int rRow = withRow + textHeight + over - textHeight / 2 + 3;
    row([&] {
      int x = put(20, rRow, "r = 1 +");
      x = fraction(x, rRow, "R", "100");
      x = put(x, rRow, "= 1 +");
      x = fraction(x, rRow, TwoDecimalNumberText(p), "100");
      put(x, rRow, "= " + r3);
    });
    canvas.Font.setBold(wasBold);
  }
  DemoLine(canvas, 0, k, n, k + simple);
  NumberPen(canvas, clBlue);
  const Extended growth = 1 + Extended(p) / 100;
  DemoColumnWalk(canvas,
                 {{},
                  [k, growth](Extended x, Extended& y) {
                    y = k * std::pow(growth, x);
                    return std::isfinite(double(y));
                  }},
                 DemoWalkVariant::Clipped);
  NumberPen(canvas, clBlack);
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

// ---- 53, 54: the digit zoom -------------------------------------------------------------------------

void DrawDigitZoom(bool fraction) {
  Canvas& canvas = DemoCanvas();
  int s = 1, rootOf = 2, numerator = 1, denominator = 3;
  if (fraction) {
    if (TForm301* panel = Form301.data()) {
      s = panel->Scr_Zahl->value();
      numerator = panel->Scr_Zaehler->value();
      denominator = panel->Scr_Nenner->value();
      panel->Label1->setText(IntegerText(s));
      panel->Label4->setText(IntegerText(numerator));
      panel->Label5->setText(IntegerText(denominator));
    }
  } else if (TForm300* panel = Form300.data()) {
    s = panel->Scr_Zahl->value();
    rootOf = panel->Scr_Wurzel->value();
    panel->Label1->setText(IntegerText(s));
    panel->Label4->setText(IntegerText(rootOf));
  }
  const Extended v0 = fraction ? Extended(numerator) / denominator : std::sqrt(Extended(rootOf));

  canvas.Brush.Style = GdiBrushStyle::Clear;
  NumberPen(canvas, clBlack);
  const QFont font = canvas.Font;
  for (int j = 0; j < 4; ++j) {
    const double y = 1.2 * (j + 1);
    canvas.MoveTo(DemoSx(ViewXL), DemoSy(y));
    canvas.LineTo(DemoSx(ViewXR), DemoSy(y));
    for (int k = 0; k <= 10; ++k) {
      const bool end = k == 0 || k == 10;
      NumberPen(canvas, end ? clBlack : clGray, end ? 2 : 1);
      const int x = k == 0 ? DemoSx(0) + 1 : k == 10 ? DemoSx(10) - 1 : DemoSx(k);
      canvas.MoveTo(x, DemoSy(y - 0.2));
      canvas.LineTo(x, DemoSy(y + 0.2));
      if (!end) NumberBoldText(canvas, DemoSx(k) - 3, DemoSy(y + 0.2) - 15, IntegerText(k));
    }
    NumberPen(canvas, clBlack);
  }

  NumberPen(canvas, clBlue);
  constexpr int kTruncatedTextX = 4;  // clear of the curve box's left frame line
  const std::array<DigitZoomRow, 4> rows = DigitZoomRows(v0, s);
  for (int j = 0; j < 4; ++j) {
    const double yj = 4.8 - 1.2 * j;
    const DigitZoomRow& row = rows[size_t(j)];
    NumberPen(canvas, clBlack);
    PointMarker(canvas, DemoSx(double(row.value)), DemoSy(yj), clRed);
    NumberPen(canvas, clBlue);
    if (j < 3) {
      DemoLine(canvas, row.digit, yj, ViewXL, yj - 1.2);
      DemoLine(canvas, row.digit + 1, yj, ViewXR, yj - 1.2);
    }
    if (!row.truncated.isEmpty()) {
      canvas.Font.setBold(true);
      canvas.Font.setPointSize(14);
      // The connecting line ends at the row's left edge just below the label: a margin keeps it off the letters.
      const QRect cell(kTruncatedTextX, DemoSy(yj) - 60, canvas.TextWidth(row.truncated), canvas.TextHeight());
      canvas.ClearCellForText(cell.adjusted(0, -2, 4, 2));
      ChartText(canvas, kTruncatedTextX, DemoSy(yj) - 60, row.truncated);
      canvas.Font = font;
    }
  }

  canvas.Font = ProgramFont(QStringLiteral("MS Sans Serif"), 19, true);
  canvas.Font.setPointSize(14);
  // Sixteen decimals from the extended value's digits: a limit of 16 significant digits would pad the
  // last decimal of a value from 1 on with 0.
  if (fraction) {
    ChartText(canvas, 230, 23,
              IntegerText(numerator) + " / " + IntegerText(denominator) + " = " + FixedText(v0, 16, 18));
  } else {
    canvas.Font = ProgramFont(QStringLiteral("Symbol"), 21, true);
    ChartText(canvas, 215, 20, QStringLiteral("√"));
    canvas.Font = ProgramFont(QStringLiteral("MS Sans Serif"), 19, true);
    canvas.Font.setPointSize(14);
    ChartText(canvas, 230, 23, IntegerText(rootOf) + " = " + FixedText(v0, 16, 18));
  }
  canvas.Font = font;
  NumberPen(canvas, clBlack);
}

// ---- 55: roots of unity ---------------------------------------------------------------------------

void DrawUnitRoots() {
  Canvas& canvas = DemoCanvas();
  TForm302* panel = Form302.data();
  const int n = panel ? panel->Scr_Zahl->value() : 2;
  const bool names = panel && panel->Chb_Punkte->isChecked();
  const bool edges = panel && panel->Chb_Neck->isChecked();
  canvas.Brush.Style = GdiBrushStyle::Clear;
  NumberPen(canvas, clBlack);
  canvas.Ellipse(NearestClamped(DemoSx(0) + 1 / ScaleX), NearestClamped(DemoSy(0) + 1 / ScaleY),
                 NearestClamped(DemoSx(0) - 1 / ScaleX), NearestClamped(DemoSy(0) - 1 / ScaleY));
  if (panel) panel->Label1->setText(IntegerText(n));
  const QStringList lines = UnitRootLines(n);
  double px = 1, py = 0;
  for (int k = 0; k < n; ++k) {
    const double x = std::cos(2 * M_PI * k / n), y = std::sin(2 * M_PI * k / n);
    PointMarker(canvas, DemoSx(x), DemoSy(y), clRed);
    NumberArrow(canvas, 0, 0, x, y, clBlue);
    if (edges) {
      if (k > 0) DemoLine(canvas, px, py, x, y);
      if (k == n - 1) DemoLine(canvas, 1, 0, x, y);
    }
    if (names)
      NumberBoldText(canvas, x >= 0 ? DemoSx(x) + 10 : DemoSx(x) - 20, DemoSy(y) + 5, "Z" + IntegerText(k));
    if (ShowGraphText) NumberBoldText(canvas, 20, 20 * k + 20, lines[k]);
    px = x;
    py = y;
  }
}

}  // namespace

std::vector<QPointF> SpiralPoints(int n) {
  std::vector<QPointF> points;
  const double start = std::atan(1.0);
  double sum = 0;
  for (int k = 1; k <= n; ++k) {
    const double h = std::sqrt(double(k) + 1), r = std::sqrt(h * h + 1);
    sum += double(SafeArcCos(h / r));
    points.emplace_back(r * std::cos(start + sum), r * std::sin(start + sum));
  }
  return points;
}

ViewEdges SpiralView(int n, double aspect) {
  std::vector<QPointF> figure = SpiralPoints(n);
  figure.insert(figure.end(), {QPointF(0, 0), QPointF(1, 0), QPointF(1, 1)});
  // The arc runs counter-clockwise from the x axis to the last corner.
  const QPointF end = n == 0 ? QPointF(1, 1) : figure[size_t(n - 1)];
  const double r = std::sqrt(double(n) + 2);
  double sweep = std::atan2(end.y(), end.x());
  if (sweep < 0) sweep += 2 * M_PI;
  for (int i = 0; i <= 64; ++i) figure.emplace_back(r * std::cos(sweep * i / 64), r * std::sin(sweep * i / 64));
  double left = 0, right = 0, bottom = 0, top = 0;
  for (const QPointF& p : figure) {
    left = std::min(left, p.x());
    right = std::max(right, p.x());
    bottom = std::min(bottom, p.y());
    top = std::max(top, p.y());
  }
  // Room around the figure for the title line and the coordinate labels.
  const double half = std::max((right - left) / 2, (top - bottom) / 2 / aspect) * 1.3 + 0.25;
  const double cx = (left + right) / 2, cy = (bottom + top) / 2;
  // The scale marks tenths of the view: a round tenth and edges on its multiples give round marks.
  for (int decade = -3; decade <= 4; ++decade) {
    for (const double mantissa : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 7.5}) {
      const double step = mantissa * std::pow(10.0, decade);
      if (10 * step < 2 * half) continue;
      const double xl = std::floor((cx - half) / step) * step;
      const double yo = std::ceil((cy + half * aspect) / step) * step;
      if (xl + 10 * step >= cx + half && yo - 10 * step * aspect <= cy - half * aspect)
        return ViewEdges{xl, xl + 10 * step, yo - 10 * step, yo};
    }
  }
  const double yo = cy + half * aspect;
  return ViewEdges{cx - half, cx + half, yo - 2 * half, yo};
}

InterestResult InterestValues(Extended capital, Extended ratePercent, Extended years) {
  return {years * capital * ratePercent / 100, capital * std::pow(1 + ratePercent / 100, years)};
}

InterestTexts InterestCentTexts(int capitalTenths, int rateTenths, Extended years, const InterestResult& v) {
  if (!(years >= 0 && years <= 2000) || years != std::floor(years))
    return {MoneyCentsText(v.simple), MoneyCentsText(v.compound)};
  const auto n = static_cast<unsigned long>(years);
  const mpq_class capital(capitalTenths, 10);
  // 1 + R/100 with R = rateTenths/10 percent: (1000 + rateTenths) / 1000.
  mpz_class growth, scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 1000, n);
  const mpz_class base = 1000 + rateTenths;
  mpz_pow_ui(growth.get_mpz_t(), base.get_mpz_t(), n);
  const mpq_class simple = capital * mpq_class(rateTenths, 1000) * n;
  const mpq_class compound = capital * mpq_class(growth, scale);
  return {ExactMoneyCentsText(simple), ExactMoneyCentsText(compound)};
}

std::array<DigitZoomRow, 4> DigitZoomRows(Extended v0, int s) {
  std::array<DigitZoomRow, 4> rows;
  const QString text = FixedText(v0, 18, 18);
  const QChar sep = QLatin1Char(DecimalSeparator());
  const qsizetype point = text.indexOf(sep);
  const QString whole = point < 0 ? text : text.left(point);
  const QString decimals = point < 0 ? QString() : text.mid(point + 1);
  for (int j = 0; j < 4; ++j) {
    const int i = s - 1 + j;
    DigitZoomRow& row = rows[size_t(j)];
    if (i <= 0) {
      row.value = v0;
      row.digit = whole.toInt();
      continue;
    }
    const QString digit = i <= decimals.size() ? decimals.mid(i - 1, 1) : QStringLiteral("0");
    const QString rest = decimals.mid(i);
    row.digit = digit.toInt();
    row.value = (digit + "." + (rest.isEmpty() ? QStringLiteral("0") : rest)).toDouble();
    row.truncated = whole + sep + decimals.left(i);
  }
  return rows;
}

QStringList UnitRootLines(int n) {
  QStringList lines;
  for (int k = 0; k < n; ++k) {
    const double x = std::cos(2 * M_PI * k / n), y = std::sin(2 * M_PI * k / n);
    const QString imaginary = TableNumberText(y);
    const bool readsZero = !imaginary.contains(QRegularExpression(QStringLiteral("[1-9]")));
    QString line = "z" + IntegerText(k) + " = " + TableNumberText(x);
    if (!readsZero) line += (y > 0 ? "+" : "") + imaginary + "j";
    lines << line;
  }
  return lines;
}

void RegisterNumberDemonstrations() {
  // The spiral opens and resets on its figure for the base set in the panel.
  FirstViewRow spiral{QStringLiteral("irrational numbers"), [] { return CurrentDemonstrationIs(kDemoIrrationalNumbers); },
                      [](bool, const ViewEdges&) {
                        const int n = Form277 ? Form277->Scr_Basis->value() : 0;
                        const double aspect = DrawWidth > 1 && DrawHeight > 1 && DrawHeight < DrawWidth
                                                  ? double(DrawHeight) / DrawWidth
                                                  : 0.7;
                        return SpiralView(n, aspect);
                      }};
  AddFirstViewRow(spiral);
  AddResetViewRow(spiral);
  InstallNumberPanels();
  InstallStochasticsPanels();
  InstallVectorPanels();
  const auto block = [](void (*draw)()) {
    return [draw](QObject*) {
      draw();
      return BlockResult::Continue;
    };
  };
  RegisterDemonstration(kDemoIrrationalNumbers, block(&DrawSpiral));
  RegisterDemonstration(kDemoAdditionSubtraction, block(&DrawNumberLine));
  RegisterDemonstration(kDemoInterest, block(&DrawInterest));
  RegisterDemonstration(kDemoSquareRoots, block([] { DrawDigitZoom(false); }));
  RegisterDemonstration(kDemoDecimalFraction, block([] { DrawDigitZoom(true); }));
  RegisterDemonstration(kDemoPrimitiveRoot, block(&DrawUnitRoots));
}

}  // namespace kv
