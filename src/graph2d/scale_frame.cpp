#include "graph2d/scale_frame.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/number_text.h"
#include "core/window_keys.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_axes.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/screen_info.h"

namespace kv {

double WorldWidth = 0, WorldHeight = 0;
qint32 FrameBottomY = 0;
qint32 EqualGridColumns = 20;

namespace {

// Ends the group of passes it is thrown in, as the frame's guards do on an arithmetic error.
struct GroupFailed {};

template <class F>
void Guarded(F&& group) {
  try {
    group();
  } catch (const GroupFailed&) {
  }
}

// rnd(z) of a text position; a value that is no pixel fails the group.
int Rnd(Extended z) {
  if (!std::isfinite(z) || std::fabs(z) > kPixelLimit) throw GroupFailed{};
  return int(std::nearbyint(z));
}

// A division position; the group fails where the scales give none.
Extended DivisionPosition(Extended z) {
  if (!std::isfinite(z)) throw GroupFailed{};
  return z;
}

int DecimalsFor(Extended v) {
  if (v >= -100 && v <= 100) return 3;
  if (v >= -10000 && v <= 10000) return 2;
  if (v >= -100000 && v <= 100000) return 1;
  return 0;
}

// `shown` written with the decimals that `size` calls for.
QString ValueText(Extended shown, Extended size, int width = 10) {
  return FixedText(shown, DecimalsFor(size)).rightJustified(width, QLatin1Char(' '));
}

// "0", the separator and `decimals` zeros.
QString ZeroText(int decimals) {
  return QStringLiteral("0") + DecimalSeparatorChar() + QString(decimals, QLatin1Char('0'));
}

bool IsZeroWithDecimals(const QString& text, int decimals) {
  const QString zero = ZeroText(decimals);
  return text == zero || text == u'-' + zero;
}

// The value text with fewer decimals, its digits rounded half away from zero as the texts are (0.125
// with two is 0.13 and 0.950 with one 1.0, where cutting gave 0.12 and 0.9), left-aligned where the
// longer text stood; no separator is left for none.
QString FewerDecimals(const QString& text, int decimals) {
  const int point = text.indexOf(DecimalSeparatorChar());
  if (point < 0 || text.size() <= point + 1 + decimals) return text;
  const QString trimmed = text.trimmed();
  const bool negative = trimmed.startsWith(u'-');
  QString digits = trimmed.mid(negative ? 1 : 0);
  const int places = int(digits.size() - digits.indexOf(DecimalSeparatorChar()) - 1);
  digits.remove(DecimalSeparatorChar());
  bool ok = false;
  qint64 units = digits.toLongLong(&ok);
  if (!ok) return text.left(point + (decimals > 0 ? 1 + decimals : 0));
  qint64 scale = 1;
  for (int i = decimals; i < places; ++i) scale *= 10;
  units = (units + scale / 2) / scale;
  QString number = QString::number(units);
  if (decimals > 0) {
    number = number.rightJustified(decimals + 1, u'0');
    number.insert(number.size() - decimals, DecimalSeparatorChar());
  }
  if (negative && units != 0) number.prepend(u'-');
  return number.rightJustified(decimals == 0 ? point : point + 1 + decimals, QLatin1Char(' '));
}

constexpr int kHypothesisTitleRow = 23;  // below the last division
constexpr int kGreatNumbersAxisRow = 35, kGreatNumbersLetterRow = 23;  // below the last division

QFont HypothesisTitleFont() { return ProgramFont(QStringLiteral("Arial"), (12 * 96 + 36) / 72, true); }

int PaintBox1Width() {
  return Form2 && Form2->Pb_PaintBox1 ? Form2->Pb_PaintBox1->width() : PaintBox1Rect.width();
}

class FramePainter {
 public:
  explicit FramePainter(Canvas& canvas) : c_(canvas) {}

  void GridPen() {
    c_.Pen.Color = GraphGridPenColor;
    c_.Pen.Mode = PenMode::Copy;
    c_.Pen.Style = GraphGridPenStyle <= 3 ? GdiPenStyle(GraphGridPenStyle) : GdiPenStyle::Solid;
  }

  void Line(Extended x1, Extended y1, Extended x2, Extended y2) {
    c_.MoveTo(NearestClamped(x1), NearestClamped(y1));
    c_.LineTo(NearestClamped(x2), NearestClamped(y2));
  }
  // A frame edge: solid in the grid colour.
  void EdgeLine(Extended x1, Extended y1, Extended x2, Extended y2) {
    c_.Pen.Style = GdiPenStyle::Solid;
    Line(x1, y1, x2, y2);
    GridPen();
  }
  void Tick(Extended x1, Extended y1, Extended x2, Extended y2) {
    c_.Pen.Color = GraphAxisColor;
    c_.Pen.Mode = PenMode::Copy;
    c_.Pen.Style = GdiPenStyle::Solid;
    Line(x1, y1, x2, y2);
    GridPen();
  }
  void TickX(Extended px) { Tick(px, OriginY + 10, px, OriginY - 10); }
  void TickY(Extended py) { Tick(OriginX + 55, py, OriginX + 35, py); }

  // Text centred on column px (shifted `left` pixels further left) with its top at `row`.
  void CentredText(const QString& text, Extended px, int row, int left = 0) {
    c_.TextOut(Rnd(px - c_.TextWidth(text) / 2.0L) - left, row, text);
  }
  // Text at column x, centred on row py and moved `down` pixels.
  void RowText(const QString& text, int x, Extended py, int down = 0) {
    c_.TextOut(x, Rnd(py - c_.TextHeight() / 2.0L) + down, text);
  }
  void Bold(bool on) { c_.Font.setBold(on); }

  void FreeFrame();
  void EqualFrame();

 private:
  Extended Px10(int i) const { return DivisionPosition(i * Extended(WorldWidth) / ScaleX / 10 + kFrameLeft); }
  Extended Py10(int i) const { return DivisionPosition(i * Extended(WorldHeight) / ScaleY / 10 + 1); }
  Extended Px20(int j) const { return DivisionPosition(j * Extended(WorldWidth) / ScaleX / 20 + kFrameLeft); }
  Extended Py20(int i) const { return DivisionPosition(i * Extended(WorldHeight) / ScaleY / 20 + 1); }
  Extended X10(int i) const { return ViewXL + i * Extended(WorldWidth) / 10; }
  Extended Y10(int i) const { return Shown(ViewYO - i * Extended(WorldHeight) / 10); }
  Extended X20(int j) const { return ViewXL + j * Extended(WorldWidth) / 20; }
  Extended Y20(int i) const { return Shown(ViewYO - i * Extended(WorldHeight) / 20); }
  // The value a y axis reads at the world height y.
  static Extended Shown(Extended y) {
    const DemonstrationRecord* demo = CurrentDemonstration();
    return demo && demo->yStretch > 0 ? y / Extended(demo->yStretch) : y;
  }

  // The inside y texts of both layouts; `zeroAfterRule` tests for zero after the zero rule.
  void InsideYText(Extended y, Extended py, int down, bool zeroAfterRule) {
    const QString trimmed = ValueText(y, y).trimmed();
    int shift = 0;
    const QString shortened = ShortenScaleText(trimmed, &shift);
    if (zeroAfterRule ? IsZeroTickText(shortened)
                      : IsZeroWithDecimals(trimmed, 3))
      return;
    Bold(true);
    const int top = Rnd(py - c_.TextHeight() / 2.0L) + down;
    c_.TextOut(InsideYValueColumn(c_, Rnd(OriginX - 8) - 4 + shift, top), top, shortened);
    Bold(false);
  }
  // `last`: the value at the frame's right edge, which ends left of it so the curve box does not cut it.
  void InsideXText(Extended x, Extended px, int left, bool last = false) {
    const QString shortened = ShortenScaleText(ValueText(x, x), nullptr);
    if (IsZeroTickText(shortened)) return;
    Bold(true);
    if (last) left = std::max(left, Rnd(px - c_.TextWidth(shortened) / 2.0L) + c_.TextWidth(shortened) + 2 - Rnd(px));
    CentredText(shortened, px, Rnd(OriginY + 10) + 8, left);
    Bold(false);
  }
  void OwnAxes(int i);

  Canvas& c_;
};

void FramePainter::FreeFrame() {
  const bool outside = !AxisTextInside && ShowScaleValues;
  Guarded([&] {
    for (int i = 0; i <= 10; ++i) {
      const Extended px = Px10(i);
      if (ShowGrid) {
        Line(px, 5, px, DrawHeight + 1);
      } else if (i == 0 || i == 10) {
        EdgeLine(px, 1, px, DrawHeight + 1);
      }
      if (ShowScale) TickX(px);
      if (outside) CentredText(ValueText(X10(i), X10(i)), px, DrawHeight + 8, i == 10 ? 5 : 0);
    }
    for (int i = 0; i <= 10; ++i) {
      const Extended py = Py10(i);
      const Extended y = Y10(i);
      if (ShowGrid) {
        Line(kFrameLeft, py, DrawWidth + kFrameLeft, py);
      } else if (i == 0 || i == 10) {
        EdgeLine(kFrameLeft, py, DrawWidth + kFrameLeft, py);
      }
      if (ShowScale) TickY(py);
      if (outside) RowText(ValueText(y, y), -4, py, i == 0 ? 5 : (i == 10 ? -5 : 0));
    }
  });
  if (!AxisTextInside) return;
  Guarded([&] {
    for (int i = 0; i <= 10; ++i) InsideXText(X10(i), Px10(i), i == 10 ? 5 : 0, i == 10);
  });
  Guarded([&] {
    if (!ShowScaleValues) return;
    for (int i = 0; i <= 10; ++i) InsideYText(Y10(i), Py10(i), i == 0 ? 5 : (i == 10 ? -5 : 0), false);
  });
}

// The axes of the law-of-great-numbers and hypothesis-test pictures, below division i − 1.
void FramePainter::OwnAxes(int i) {
  const int Y = Rnd(Py20(i - 1));
  // The x axis ends with the frame's right edge, not with the paint box under the scroll bar.
  Extended frameRight = DrawWidth + kFrameLeft;
  if (FixedDrawingSize) frameRight -= 2 * Extended(WorldHeight) / ScaleY / 20 + 1;
  const int W = std::min(PaintBox1Width(), Rnd(frameRight) + 2);
  c_.Pen.Color = 0x0000FF;
  c_.Pen.Mode = PenMode::Copy;
  c_.Pen.Style = GdiPenStyle::Solid;
  c_.FontColor = 0x0000FF;
  if (LawOfGreatNumbersMode) {
    c_.MoveTo(12, 10);
    c_.LineTo(12, Y + kGreatNumbersAxisRow);
    c_.Brush.Color = 0x0000FF;
    c_.Brush.Style = GdiBrushStyle::Solid;
    const QPoint up[] = {{8, 10}, {16, 10}, {12, 2}};
    c_.Polygon(up);
    const int A = Y + kGreatNumbersAxisRow;
    c_.LineTo(W - 10, A);
    const QPoint right[] = {{W - 10, A + 4}, {W - 10, A - 4}, {W - 2, A}};
    c_.Polygon(right);
    c_.Brush.Color = GraphBackColor;
    c_.Font = ProgramFont(QStringLiteral("Arial"), (14 * 96 + 36) / 72, true);
    // Left of the axis line, which runs at x = 12, and so clear of it and of the values right of it.
    c_.TextOut(std::max(0, 12 - 2 - c_.TextWidth(QStringLiteral("h"))), 50, QStringLiteral("h"));
    c_.TextOut(W - 50, Y + kGreatNumbersLetterRow, QStringLiteral("n"));
  } else {
    c_.Font = HypothesisTitleFont();
    c_.TextOut(W - 180, Y + kHypothesisTitleRow, QStringLiteral("Probability p"));
  }
  c_.Font = GraphFont();
  c_.FontColor = GraphFontColor;
  GridPen();
}

void FramePainter::EqualFrame() {
  const bool outside = !AxisTextInside && ShowScaleValues;
  const bool ownAxesMode = LawOfGreatNumbersMode || HypothesisTestGraph;
  const int n = EqualScalingRows(
      [] {
        const ScreenInfo s = CurrentScreen();
        return QSize(s.width, s.height);
      }(),
      FixedDrawingSize);
  int lowerEdge = FrameBottomY;
  Guarded([&] {
    for (int i = 0; i <= n; ++i) {
      const Extended y = Y20(i);
      const Extended py = Py20(i);
      if (ownAxesMode && y < 0) {
        OwnAxes(i);
        break;
      }
      Extended end = DrawWidth + kFrameLeft;
      if (FixedDrawingSize) end -= 2 * Extended(WorldHeight) / ScaleY / 20 + 1;
      if (ShowGrid) {
        Line(kFrameLeft, py, end, py);
      } else if (i == 0 || i == n) {
        EdgeLine(kFrameLeft, py, end, py);
      }
      if (ShowScale) TickY(py);
      // Every third row only, however many rows the screen's height gives: one step width on the axis.
      const bool silent = CurrentDemonstrationHas(&DemonstrationRecord::sparseScaleValues) && i % 3 != 0;
      if (outside && !silent) {
        QString text = ValueText(y, y);
        if (CurrentDemonstrationHas(&DemonstrationRecord::shortScaleValues)) text = FewerDecimals(text, 2);
        int x = -4;
        if (LawOfGreatNumbersMode || HypothesisTestGraph) {
          if (LawOfGreatNumbersMode) {
            text = FewerDecimals(text, 1).trimmed();
            if (text == ZeroText(1)) text = QStringLiteral("0");
          } else {
            text = FewerDecimals(text, 0).trimmed() + QLatin1Char('%');
          }
          // Right-aligned, ending clear of the ticks, which reach 10 pixels left of the y axis.
          const int tickLeft = Rnd(OriginX + 35);
          const bool tickOut = ShowScale && tickLeft < kFrameLeft && tickLeft > kFrameLeft - 30;
          x = (tickOut ? tickLeft : kFrameLeft) - 1 - c_.TextWidth(text);
        }
        RowText(text, x, py, i == 0 ? 5 : 0);
      }
      lowerEdge = Rnd(py);
      FrameBottomY = lowerEdge;
    }
    for (int j = 0; j <= EqualGridColumns; ++j) {
      const Extended px = Px20(j);
      if (ShowGrid) {
        Line(px, 1, px, lowerEdge);
      } else if (j == 0 || j == EqualGridColumns) {
        EdgeLine(px, 1, px, lowerEdge);
      }
      if (ShowScale) TickX(px);
      if (!outside || j % 2 != 0) continue;
      QString text = ValueText(X20(j), X20(j));
      if (CurrentDemonstrationHas(&DemonstrationRecord::shortScaleValues)) text = FewerDecimals(text, 0);
      if (LawOfGreatNumbersMode || HypothesisTestGraph) {
        const std::optional<double> read = NumberFromText(text);
        if (!read) throw GroupFailed{};
        const Extended value = *read;
        if (LawOfGreatNumbersMode) {
          const int factor = Form2 && Form2->ScrollBar200 ? Form2->ScrollBar200->value() : 0;
          text = FixedText(value * factor, 0);
        } else {
          text = FixedText(value, value == 0 ? 0 : 1);
        }
        CentredText(text, px - 10, lowerEdge + 8, j == 20 ? 5 : 0);
      } else {
        const int left = j == EqualGridColumns ? (FixedDrawingSize ? 10 : 5) : 0;
        CentredText(text, px, lowerEdge + 8, left);
      }
    }
  });
  if (!AxisTextInside) return;
  if (CurrentDemonstrationIs(kDemoAdditionSubtraction)) {
    Guarded([&] {
      for (int j = 0; j <= 20; ++j) {
        const QString text = ShortenScaleText(ValueText(X20(j), X20(j), 20), nullptr);
        if (IsZeroWithDecimals(text, 3) || text == QLatin1String("-0"))
          continue;
        Bold(true);
        // Above the ticks, which reach from 2.6 to 2.8; the values at the ends stay inside the frame, clear
        // of its lines (the minus of -10 touched the left one).
        const int width = c_.TextWidth(text);
        const int row = Rnd(OriginY - 2.8L / Extended(ScaleY)) - c_.TextHeight() - 1;
        const int shift = j == 0 ? -(width / 2 + 5) : j == 20 ? (width + 1) / 2 + 5 : text == QLatin1String("0") ? 5 : 0;
        CentredText(text, Px20(j), row, shift);
        Bold(false);
      }
    });
  } else if (ShowScaleValues && !ownAxesMode) {
    Guarded([&] {
      // A fixed drawing's frame ends a tenth of the view short of its right edge: no value beyond it.
      const int last = FixedDrawingSize ? 9 : 10;
      for (int k = 0; k <= last; ++k) InsideXText(X10(k), Px10(k), 0, k == last);
    });
  }
  if (CurrentDemonstrationIs(kDemoAdditionSubtraction) || !ShowScaleValues) return;
  Guarded([&] {
    for (int i = 0; i <= n; ++i) {
      const Extended py = Py20(i);
      FrameBottomY = Rnd(py);
      InsideYText(Y20(i), py, i == 0 ? 5 : 0, true);
    }
  });
}

}  // namespace

QString ScaleValueText(Extended v, int width) { return ValueText(v, v, width); }

QString ShortScaleValueText(Extended v, int decimals, int width) {
  return FewerDecimals(ValueText(v, v, width), decimals);
}

QString ShortenScaleText(const QString& text, int* shift) {
  QString result = text.trimmed();
  int s = 0;
  const int point = result.indexOf(DecimalSeparatorChar());
  if (point >= 0) {
    const QString decimals = result.mid(point + 1);
    if (decimals.size() == 3) {
      if (decimals == QLatin1String("000")) {
        result.truncate(point);
        s = 15;
      } else if (decimals.endsWith(QLatin1String("00"))) {
        result.truncate(point + 2);
        s = 10;
      } else if (decimals.endsWith(QLatin1Char('0'))) {
        result.truncate(point + 3);
        s = 5;
      }
    } else if (!decimals.isEmpty() && decimals.count(QLatin1Char('0')) == decimals.size()) {
      result.truncate(point);
      s = 5;
    }
  }
  if (shift) *shift = s;
  return result;
}

void DrawScaleFrame(Canvas& canvas) {
  WorldWidth = ViewXR - ViewXL;
  WorldHeight = ViewYO - ViewYU;
  EqualGridColumns = FixedDrawingSize ? 18 : 20;
  FramePainter painter(canvas);
  painter.GridPen();
  if (EqualScaling) {
    painter.EqualFrame();
  } else {
    painter.FreeFrame();
    FrameBottomY = NearestClamped(Extended(WorldHeight) / ScaleY);
  }
  WorldWidth = ViewXR - ViewXL;
  WorldHeight = ViewYO - ViewYU;
}

int GreatNumbersAxisDepth() {
  const int letter = QFontMetrics(ProgramFont(QStringLiteral("Arial"), (14 * 96 + 36) / 72, true)).height();
  return std::max(kGreatNumbersAxisRow + 4, kGreatNumbersLetterRow + letter) - 1;
}

int HypothesisTitleDepth() { return kHypothesisTitleRow - 1 + QFontMetrics(HypothesisTitleFont()).height(); }

Canvas& AxisCanvas() { return DemoActive ? CompositeCanvas() : PaintBox1Canvas(); }

void PaintScaleFrame(const std::function<void()>& drawAxes, std::optional<TColor> auxBackground) {
  Canvas& composite = CompositeCanvas();
  DrawScaleFrame(composite);

  const Extended frameWidth = FixedDrawingSize ? 9 * Extended(WorldWidth) / ScaleX / 10 : WorldWidth / ScaleX;
  const int width = std::max(NearestClamped(frameWidth, 1 << 24), 0);
  const int height = std::max(FrameBottomY + 5, 0);
  if (Form2 && Form2->Pb_PaintBox1 && Form2->Pb_PaintBox2) {
    int top = Form2->Pb_PaintBox1->y();
    if (HypothesisTestGraph && TopicFormExists(kHypothesisTestWindow.ClassName())) top += 35;
    Form2->Pb_PaintBox2->setGeometry(CompositeOffsetX + kFrameLeft, top, width, height);
    PaintBox1Rect = Form2->Pb_PaintBox1->geometry();
    PaintBox2Rect = Form2->Pb_PaintBox2->geometry();
  }

  Canvas& plot = GraphCanvas();
  plot.Pen.Color = 0x000000;
  plot.Pen.Style = GdiPenStyle::Solid;

  Canvas& axes = AxisCanvas();
  axes.Font = GraphFont();
  axes.FontColor = GraphFontColor;
  axes.Pen.Color = GraphGridPenColor;
  axes.Pen.Mode = PenMode::Copy;
  axes.Pen.Style = GraphGridPenStyle <= 3 ? GdiPenStyle(GraphGridPenStyle) : GdiPenStyle::Solid;

  ScreenOffsetY = EqualScaling ? 5 : 4;
  if (!SineCosineGraph && !LawOfGreatNumbersMode && !HypothesisTestGraph && !AxesInFront) {
    if (drawAxes) {
      drawAxes();
    } else {
      DrawCoordinateAxes();
    }
  }

  EndGraphCanvases();
  UpdateGripScreenCoords();
  if (auxBackground) {
    // The frame's showing may have made this copy in its own pass already.
    if (!AuxHoldsCompositeCopy(*auxBackground, QPoint(0, 4), PaintBox1Rect.size()))
      ClearAndCopyLayer(AuxLayer, *auxBackground, QPoint(0, 4), CompositeLayer, QPoint(0, 0), PaintBox1Rect.size());
  } else {
    CopyLayer(AuxLayer, QPoint(0, 4), CompositeLayer, QPoint(0, 0), PaintBox1Rect.size());
  }
}

}  // namespace kv
