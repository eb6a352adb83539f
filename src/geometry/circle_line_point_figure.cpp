#include "geometry/circle_line_point_figure.h"

#include <QAbstractButton>
#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/sum_terms.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "geometry/conics/conic_texts.h"
#include "graph2d/legend_painter.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

const TSectionStyle& Style() { return SectionStyles[std::size_t(kCircleLinePointSection)]; }

void SetSlotPen(Canvas& c, int entry) {
  const TSectionStyle& s = Style();
  c.Pen.Color = s.Colours[std::size_t(entry)];
  c.Pen.Style = GdiPenStyle(std::min<int>(s.Styles[std::size_t(entry)], 3));
  c.Pen.Width = s.Bold[std::size_t(entry)] ? 2 : 1;
}

QPoint Pixel(Extended x, Extended y) { return {WorldToPixelX(x), WorldToPixelY(y)}; }

// The circle of world radius r around a pixel centre, in the current pen and brush.
void DrawCircle(Canvas& c, QPoint centre, Extended r) {
  EllipseZeichnen(c, centre.x() - r / ScaleX, centre.y() - r / ScaleY, centre.x() + r / ScaleX,
                  centre.y() + r / ScaleY);
}

// The line through (x0, y0) towards (x1, y1), across the whole drawing area, in the pen of the slot.
void InfiniteLine(Canvas& c, int entry, Extended x0, Extended y0, Extended x1, Extended y1) {
  if (x1 != x0) {
    const Extended m = (y1 - y0) / (x1 - x0);
    DrawClippedLine(c, Style().Colours[std::size_t(entry)], std::min<int>(Style().Styles[std::size_t(entry)], 3),
                    quint8(c.Pen.Width), m, y0 - m * x0, x0, y0);
    return;
  }
  const int x = WorldToPixelX(x0);
  c.MoveTo(x, WorldToPixelY(ViewYO));
  c.LineTo(x, WorldToPixelY(ViewYU));
}

// The common points of the two circles the caption names: one "(" for one point, two for two.
int CutPointCount(const QString& caption) { return int(caption.left(40).count(QLatin1Char('('))); }

bool CirclesCoincide() {
  return clp::CircleRadius == clp::Circle2Radius && Pixel(clp::CircleCentreX, clp::CircleCentreY) == Pixel(clp::Circle2CentreX, clp::Circle2CentreY);
}

// The point of a line cut the painters mark "IP" when one root computation failed.
QPoint CandidatePixel() {
  return clp::LineCutXFailed ? Pixel(clp::LineCutX2, clp::LineCutY2) : Pixel(clp::LineCutX1, clp::LineCutY1);
}

// ---- The window's figure --------------------------------------------------------------------------------

class TopicFigure {
 public:
  TopicFigure(Canvas& canvas, const CircleFigureOptions& options) : c_(canvas), o_(options) {}

  void Paint() {
    c_.Pen.Mode = PenMode::Copy;
    if (o_.chordale && o_.circle2 && !clp::CircleCutXFailed && !clp::CircleCutYFailed) Chordale();
    c_.Pen.Mode = PenMode::Copy;
    const QPoint m1 = Pixel(clp::CircleCentreX, clp::CircleCentreY), m2 = Pixel(clp::Circle2CentreX, clp::Circle2CentreY);
    const bool coincide = CirclesCoincide();
    SetSlotPen(c_, 1);
    c_.Brush.Style = GdiBrushStyle::Clear;
    if (!coincide) DrawCircle(c_, m1, clp::CircleRadius);
    if (o_.points) {
      Dot(1, m1);
      if (o_.threePoints) {
        const char* names[] = {"A", "B", "C"};
        for (int k = 0; k < 3; ++k) {
          const std::optional<double> x = NumberFromText(StripBlanks(o_.threePointTexts[std::size_t(2 * k)]));
          const std::optional<double> y = NumberFromText(StripBlanks(o_.threePointTexts[std::size_t(2 * k + 1)]));
          if (!x || !y) continue;  // a field that is no number has no dot
          const QPoint p = Pixel(*x, *y);
          Dot(1, p);
          Label(1, p, QString::fromLatin1(names[k]));
        }
      }
      Dot(1, m1);
      if (o_.inscription) {
        if (clp::Circle2Shown) {
          if (!coincide) Label(1, m1, QStringLiteral("MP1"), -30);
        } else {
          Label(1, m1, QStringLiteral("MP"));
        }
      }
    }
    if (clp::Circle2Shown) {
      SetSlotPen(c_, 2);
      DrawCircle(c_, m2, clp::Circle2Radius);
      if (o_.points) {
        Dot(2, m2);
        if (o_.inscription) Label(2, m2, coincide ? QStringLiteral("MP1/MP2") : QStringLiteral("MP2"));
      }
    }
    if (clp::PointShown) PointAndTangents();
    if (clp::LineShown) StraightLine();
  }

 private:
  void Dot(int entry, QPoint p) {
    const TColor colour = Style().Colours[std::size_t(entry)];
    c_.Pen.Color = colour;
    c_.Brush.Color = colour;
    c_.Brush.Style = GdiBrushStyle::Solid;
    c_.Ellipse(p.x() - 3, p.y() - 3, p.x() + 3, p.y() + 3);
    c_.Brush.Style = GdiBrushStyle::Clear;
  }
  // Labels carry no coordinates here.
  void Label(int entry, QPoint p, const QString& text, int dx = 8) {
    c_.FontColor = Style().Colours[std::size_t(entry)];
    c_.Font.setBold(true);
    c_.TextOut(p.x() + dx, p.y() - 7, text);
    c_.Font.setBold(false);
  }
  bool Labelled() const { return o_.inscription; }

  void Chordale() {
    SetSlotPen(c_, 5);
    InfiniteLine(c_, 5, clp::ChordalePoint1X, clp::ChordalePoint1Y, clp::ChordalePoint2X, clp::ChordalePoint2Y);
    if (!o_.points) return;
    const int k = CutPointCount(o_.circleCutCaption);
    const QPoint c1 = Pixel(clp::CircleCutX1, clp::CircleCutY1), c2 = Pixel(clp::CircleCutX2, clp::CircleCutY2);
    Dot(5, c1);
    Label(5, c1, k == 1 ? QStringLiteral("C") : QStringLiteral("C1"));
    Dot(5, c2);
    if (k > 1) Label(5, c2, QStringLiteral("C2"));
  }

  void PointAndTangents() {
    const QPoint p = Pixel(clp::PointPX, clp::PointPY);
    SetSlotPen(c_, 4);
    c_.Brush.Style = GdiBrushStyle::Clear;
    c_.Ellipse(p.x() - 3, p.y() - 3, p.x() + 3, p.y() + 3);
    if (o_.points) {
      Dot(4, p);
      if (Labelled()) Label(4, p, QStringLiteral("P"));
    }
    if (!(clp::PointCentreDistance > clp::CircleRadius) || OnCircle(clp::PointCentreDistance, clp::CircleRadius)) return;
    const struct {
      Extended x, y;
      const char* name;
    } touches[] = {{clp::TouchPoint1X, clp::TouchPoint1Y, "B1"}, {clp::TouchPoint2X, clp::TouchPoint2Y, "B2"}};
    for (const auto& t : touches) {
      SetSlotPen(c_, 4);
      InfiniteLine(c_, 4, t.x, t.y, clp::PointPX, clp::PointPY);
      SetSlotPen(c_, 4);
      if (!o_.points) continue;
      const QPoint b = Pixel(t.x, t.y);
      Dot(4, b);
      if (Labelled()) Label(4, b, QString::fromLatin1(t.name));
    }
  }

  void StraightLine() {
    SetSlotPen(c_, 3);
    InfiniteLine(c_, 3, clp::LineX1, clp::LineY1, clp::LineX2, clp::LineY2);
    if (!o_.points) return;
    const auto mark = [this](QPoint at, const QString& name) {
      Dot(3, at);
      if (Labelled()) Label(3, at, name);
    };
    if (!clp::LineCutXFailed && !clp::LineCutYFailed) {
      if (clp::LineCutX1 != clp::LineCutX2 || clp::LineCutY1 != clp::LineCutY2) {
        mark(Pixel(clp::LineCutX1, clp::LineCutY1), QStringLiteral("IP1"));
        mark(Pixel(clp::LineCutX2, clp::LineCutY2), QStringLiteral("IP2"));
      } else {
        mark(Pixel(clp::LineCutX1, clp::LineCutY1), QStringLiteral("IP1/IP2"));
      }
    } else if (CutShowsCandidate(clp::LineCutXFailed, clp::LineCutYFailed, clp::CutPointDistance, clp::CircleRadius)) {
      mark(CandidatePixel(), QStringLiteral("IP"));
    }
  }

  Canvas& c_;
  const CircleFigureOptions& o_;
};

// ---- The demonstration's figure -------------------------------------------------------------------------

bool PanelChecked(const char* name) {
  const auto* box = TopicControl<QAbstractButton>(kCircleLinePointPanel.ClassName(), QString::fromLatin1(name));
  return !box || box->isChecked();
}

class DemoFigure {
 public:
  DemoFigure(Canvas& canvas, const DemoCircleInput& input, const DemoCircleResult& result)
      : c_(canvas), in_(input), out_(result), coordinates_(PanelChecked("Chb_Bez")) {}

  void Draw() {
    const bool fill = PanelChecked("Chb_Fuellen");
    const QPoint m1 = Pixel(clp::CircleCentreX, clp::CircleCentreY), m2 = Pixel(clp::Circle2CentreX, clp::Circle2CentreY);
    const bool coincide = CirclesCoincide();
    c_.Pen.Mode = PenMode::Copy;
    SetSlotPen(c_, 1);
    c_.Brush.Style = GdiBrushStyle::Clear;
    if (fill) Filled(44);
    if (!coincide) DrawCircle(c_, m1, clp::CircleRadius);
    c_.Brush.Style = GdiBrushStyle::Clear;
    Mark(m1);
    if (clp::Circle2Shown) {
      SetSlotPen(c_, 2);
      c_.Brush.Style = GdiBrushStyle::Clear;
      if (fill) Filled(43);
      DrawCircle(c_, m2, clp::Circle2Radius);
      c_.Brush.Style = GdiBrushStyle::Clear;
      SetSlotPen(c_, 1);
      if (!coincide) DrawCircle(c_, m1, clp::CircleRadius);
      SetSlotPen(c_, 2);
      Mark(m2);
    }
    if (clp::PointShown) {
      SetSlotPen(c_, 4);
      Mark(Pixel(clp::PointPX, clp::PointPY));
      if (clp::PointCentreDistance > clp::CircleRadius && !OnCircle(clp::PointCentreDistance, clp::CircleRadius)) {
        const struct {
          Extended x, y;
          const char* name;
        } touches[] = {{clp::TouchPoint1X, clp::TouchPoint1Y, "B1"}, {clp::TouchPoint2X, clp::TouchPoint2Y, "B2"}};
        for (const auto& t : touches) {
          SetSlotPen(c_, 4);
          InfiniteLine(c_, 4, t.x, t.y, clp::PointPX, clp::PointPY);
          SetSlotPen(c_, 4);
          MarkAndLabel(4, t.x, t.y, QString::fromLatin1(t.name));
        }
      }
    }
    if (clp::LineShown) {
      SetSlotPen(c_, 3);
      InfiniteLine(c_, 3, clp::LineX1, clp::LineY1, clp::LineX2, clp::LineY2);
      if (!clp::LineCutXFailed && !clp::LineCutYFailed) {
        if (clp::LineCutX1 != clp::LineCutX2 || clp::LineCutY1 != clp::LineCutY2) {
          MarkAndLabel(3, clp::LineCutX1, clp::LineCutY1, QStringLiteral("IP1"));
          MarkAndLabel(3, clp::LineCutX2, clp::LineCutY2, QStringLiteral("IP2"));
        } else {
          MarkAndLabel(3, clp::LineCutX1, clp::LineCutY1, QStringLiteral("IP1/IP2"));
        }
      } else if (CutShowsCandidate(clp::LineCutXFailed, clp::LineCutYFailed, clp::CutPointDistance, clp::CircleRadius)) {
        const bool second = clp::LineCutXFailed;
        MarkAndLabel(3, second ? clp::LineCutX2 : clp::LineCutX1, second ? clp::LineCutY2 : clp::LineCutY1, QStringLiteral("IP"));
      }
    }
    if (in_.circle2Mode && !clp::CircleCutXFailed && !clp::CircleCutYFailed) {
      SetSlotPen(c_, 5);
      if (in_.chordShown)
        InfiniteLine(c_, 5, out_.storedLineX1, out_.storedLineY1, out_.storedLineX2, out_.storedLineY2);
      const int k = CutPointCount(out_.circleCut);
      MarkAndLabel(5, clp::CircleCutX1, clp::CircleCutY1, k == 1 ? QStringLiteral("C") : QStringLiteral("C1"));
      if (k > 1)
        MarkAndLabel(5, clp::CircleCutX2, clp::CircleCutY2, QStringLiteral("C2"));
      else
        Mark(Pixel(clp::CircleCutX2, clp::CircleCutY2));
    }
  }

 private:
  void Filled(int fillEntry) {
    c_.Pen.Color = 0;
    c_.Brush.Color = FillColours[std::size_t(fillEntry)];
    c_.Brush.Style = GdiBrushStyle::Solid;
  }
  // A red point with a black outline; the pen is kept.
  void Mark(QPoint p) {
    const CanvasPen pen = c_.Pen;
    c_.Pen.Color = 0;
    c_.Pen.Width = 1;
    c_.Pen.Style = GdiPenStyle::Solid;
    c_.Brush.Color = 0x0000FF;
    c_.Brush.Style = GdiBrushStyle::Solid;
    c_.Ellipse(p.x() - 3, p.y() - 3, p.x() + 3, p.y() + 3);
    c_.Brush.Style = GdiBrushStyle::Clear;
    c_.Pen = pen;
  }
  void MarkAndLabel(int entry, Extended x, Extended y, const QString& name) {
    const QPoint p = Pixel(x, y);
    Mark(p);
    c_.Font.setBold(true);
    c_.FontColor = Style().Colours[std::size_t(entry)];
    const QString text = coordinates_ ? name + QStringLiteral(" (") + FixedText(x, 3, 12) + QStringLiteral(" / ") +
                                            FixedText(y, 3, 12) + QLatin1Char(')')
                                      : name;
    c_.TextOut(p.x() + 8, p.y() - 7, text);
    c_.Font.setBold(false);
  }

  Canvas& c_;
  const DemoCircleInput& in_;
  const DemoCircleResult& out_;
  bool coordinates_;
};

// ---- Legend ---------------------------------------------------------------------------------------------

using conic_text::Trimmed;

// A coefficient as the next term of a sum: " - 5.18", " + 2".
QString Term(const QString& text) { return SumTermText(Trimmed(text)); }

}  // namespace

void PaintCircleLinePointTopic(Canvas& canvas, const CircleFigureOptions& options) {
  TopicFigure(canvas, options).Paint();
}

void DrawCircleLinePointDemo(Canvas& canvas, const DemoCircleInput& input, const DemoCircleResult& result) {
  DemoFigure(canvas, input, result).Draw();
}

QList<CircleLegendRow> CircleLinePointLegendRows(const CircleLegendInput& in) {
  using F = CirclePointField;
  const auto t = [&in](F f) { return Trimmed(in.texts[Slot(f)]); };
  const auto s = [&in](F f) { return Term(in.texts[Slot(f)]); };
  QList<CircleLegendRow> rows;
  int n = 0;
  int entry = 1;
  bool solid = true;
  const auto add = [&](LegendKey key, const QStringList& pieces, int dy = 10) {
    rows.append({n, 15 * n + dy, key, entry, solid, pieces});
  };
  const auto next = [&](const QStringList& pieces, int dy = 10) {
    ++n;
    add(LegendKey::None, pieces, dy);
  };

  add(LegendKey::Circle, {in.circle2 ? QStringLiteral("Circle 1") : QStringLiteral("Circle")});
  if (in.values) {
    const QString c = in.circle2 ? QStringLiteral("C1") : QStringLiteral("C");
    next({(in.circle2 ? QStringLiteral("C1: X^2 + Y^2") : QStringLiteral("C: X^2 + Y^2")) + s(F::Ed_Vek_X) +
          QStringLiteral("*X") + s(F::Ed_Vek_Y) + QStringLiteral("*Y") + s(F::Ed_Vek_Zahl) + QStringLiteral(" = 0")});
    next({c + QStringLiteral(": (X - (") + t(F::Ed_Koord_X) + QLatin1Char('|') + t(F::Ed_Koord_Y) +
          QStringLiteral("))^2 = ") + t(F::Ed_Koord_Rad)});
    if (in.threePoints)
      next({c + QStringLiteral(" through A(") + t(F::Ed_AX) + QLatin1Char('/') + t(F::Ed_AY) + QLatin1Char(')') +
            QStringLiteral(" B(") + t(F::Ed_BX) + QLatin1Char('/') + t(F::Ed_BY) + QLatin1Char(')') +
            QStringLiteral(" C(") + t(F::Ed_CX) + QLatin1Char('/') + t(F::Ed_CY) + QLatin1Char(')')});
  }
  if (in.lineDirection || in.lineTwoPoints) {
    ++n;
    entry = 3;
    solid = false;
    add(LegendKey::Line, {QStringLiteral("Straight line")});
    if (in.values && in.lineDirection)
      next({QStringLiteral("s: (") + t(F::Ed_Ger_X_L) + QLatin1Char('|') + t(F::Ed_Ger_Y_L) + QStringLiteral(") +   "),
            QString::fromUtf8("\u03bb *"),
            QLatin1Char('(') + t(F::Ed_Ger_X_R) + QLatin1Char('|') + t(F::Ed_Ger_Y_R) + QLatin1Char(')')});
    if (in.values && in.lineTwoPoints)
      next({QStringLiteral("s through P1(") + t(F::Ed_Ger_X_L) + QLatin1Char('/') + t(F::Ed_Ger_Y_L) +
            QLatin1Char(')') + QStringLiteral(" and P2(") + t(F::Ed_Ger_X_R) + QLatin1Char('/') + t(F::Ed_Ger_Y_R) +
            QLatin1Char(')')});
  }
  if (in.point) {
    ++n;
    entry = 4;
    solid = false;
    add(LegendKey::Line, {QStringLiteral("Point/Tangent")});
    if (in.values)
      next({QStringLiteral("P (") + t(F::Ed_Punkt_X) + QLatin1Char('/') + t(F::Ed_Punkt_Y) + QLatin1Char(')')});
  }
  if (in.circle2) {
    ++n;
    entry = 2;
    solid = true;
    add(LegendKey::Circle, {QStringLiteral("Circle 2")});
    if (in.values)
      next({QStringLiteral("C2: (X - (") + t(F::Ed_Kreis_X) + QLatin1Char('|') + t(F::Ed_Kreis_Y) +
            QStringLiteral("))^2 = ") + t(F::Ed_Kreis_Rad)});
    if (!(clp::CircleCutXFailed && clp::CircleCutYFailed) && in.chordale) {
      ++n;
      entry = 5;
      solid = false;
      add(LegendKey::Line, {QStringLiteral("Radical axis")}, 12);
    }
  }
  if (in.values) {
    entry = 0;
    solid = false;
    ++n;  // an empty row before the results
    const QString tangent2 = in.tangent2.trimmed();
    const struct {
      QString caption;
      QString prefix;
    } results[] = {
        {in.tangent1, tangent2.isEmpty() ? QStringLiteral("Circle tangent t: ") : QStringLiteral("Circle tangent t1: ")},
        {in.tangent2, QStringLiteral("Circle tangent t2: ")},
        {in.touch1, QStringLiteral("Touch point ")},
        {in.touch2, QStringLiteral("Touch point ")},
        {in.circleCut, QStringLiteral("Intersection point(s) C1/C2: ")},
        {in.lineCut, QStringLiteral("Intersection point(s) IP1/IP2: ")},
    };
    for (const auto& r : results)
      if (!r.caption.trimmed().isEmpty()) next({r.prefix + r.caption.trimmed()}, 12);
  }
  return rows;
}

void PaintCircleLinePointLegend(Canvas& canvas, const CircleLegendInput& input) {
  canvas.Brush.Style = GdiBrushStyle::Clear;
  for (const CircleLegendRow& row : CircleLinePointLegendRows(input)) {
    if (row.entry == 0) {
      canvas.FontColor = 0;
    } else {
      SetLegendSlotStyle(canvas, kCircleLinePointSection, row.entry, row.solid);
    }
    if (row.key == LegendKey::Circle) DrawLegendCircleKey(canvas, row.row);
    if (row.key == LegendKey::Line) DrawLegendLineKey(canvas, row.row);
    if (row.pieces.size() == 3) {
      const int first = canvas.TextWidth(row.pieces[0]);
      canvas.TextOut(kLegendTextX, row.y, row.pieces[0]);
      canvas.TextOut(kLegendTextX - 2 + first, row.y, row.pieces[1]);
      canvas.TextOut(kLegendTextX + 5 + first + canvas.TextWidth(row.pieces[1]), row.y, row.pieces[2]);
    } else {
      canvas.TextOut(kLegendTextX, row.y, row.pieces.value(0));
    }
  }
}

}  // namespace kv
