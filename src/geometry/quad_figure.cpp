#include "geometry/quad_figure.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/number_text.h"
#include "core/style_sections.h"
#include "geometry/quad_state.h"
#include "geometry/quadrilateral_window.h"
#include "graph2d/content_painter.h"
#include "graph2d/legend_painter.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"

namespace kv {

namespace {

constexpr int kQuadLegendBlock = 49;
constexpr int kQuadPainterOrder = 26;
const QString kQuadLegendAlpha = QString(QChar(0x03b1));
const QString kQuadLegendDegree = QString(QChar(0x00b0));

QPoint QuadPixel(const QPointF& p) {
  return {NearestClamped(p.x() / ScaleX + OriginX, 32767),
          NearestClamped(OriginY - p.y() / ScaleY + ScreenOffsetY, 32767)};
}

// The pen of slot `slot` (0 outline, 1 diagonal e, 2 diagonal f): entry slot + 1 of the section.
void QuadSlotPen(Canvas& canvas, int slot) {
  const TSectionStyle& style = SectionStyles[std::size_t(kQuadrilateralSection)];
  const auto entry = std::size_t(slot + 1);
  canvas.Pen.Color = style.Colours[entry];
  canvas.Pen.Style = GdiPenStyle(std::min<int>(style.Styles[entry], 3));
  canvas.Pen.Width = style.Bold[entry] ? 2 : 1;
  canvas.Pen.Mode = PenMode::Copy;
}

void QuadLine(Canvas& canvas, QPoint from, QPoint to) {
  canvas.MoveTo(from.x(), from.y());
  canvas.LineTo(to.x(), to.y());
}

bool QuadChecked(const QCheckBox* box) { return box && box->isChecked(); }

// The trimmed text of a field, its trailing zeros cut.
QString QuadLegendText(const MaskEdit* field) { return TrimDecimals(field->Text().trimmed()); }

}  // namespace

QList<QuadLabel> QuadLabels(QuadKind kind, const std::array<QPointF, 4>& k) {
  using C = QuadLabel::Colour;
  const double x0 = k[0].x(), y0 = k[0].y(), x1 = k[1].x(), y1 = k[1].y();
  const double x2 = k[2].x(), y2 = k[2].y(), x3 = k[3].x(), y3 = k[3].y();
  switch (kind) {
    case QuadKind::Rectangle:
      return {{QStringLiteral("a"), {(x0 + x2) / 2, 0}, {0, 4}, C::Black},
              {QStringLiteral("b"), {(x2 + x3) / 2, (y2 + y3) / 2}, {10, -4}, C::Black},
              {QStringLiteral("e"), {(x0 + x2) / 3, (y0 + y2) / 3}, {0, 4}, C::Second},
              {QStringLiteral("f"), {(x2 + x3) / 3, (y2 + y3) / 3}, {0, 4}, C::Third}};
    case QuadKind::Parallelogram:
      return {{QStringLiteral("a"), {(x0 + x3) / 2, 0}, {0, 4}, C::Black},
              {QStringLiteral("b"), {(x0 + x1) / 2, (y0 + y1) / 2}, {-5, -15}, C::Black},
              {QStringLiteral("e"), {(x0 + x2) / 3, (y0 + y2) / 3}, {0, 4}, C::Second},
              {QStringLiteral("f"), {(x2 + x3) / 3, (y2 + y3) / 3}, {0, 4}, C::Third},
              {QStringLiteral("ha"), {x2, (y2 + y3) / 2}, {10, -4}, C::Height}};
    case QuadKind::Trapezoid:
      return {{QStringLiteral("a"), {(x0 + x3) / 2, 0}, {0, 4}, C::Black},
              {QStringLiteral("c"), {(x1 + x2) / 2, y1}, {-5, -15}, C::Black},
              {QStringLiteral("e"), {(x0 + x2) / 2, (y0 + y2) / 2}, {0, 4}, C::Second},
              {QStringLiteral("f"), {(x1 + x3) / 2, (y1 + y3) / 2}, {0, 4}, C::Third},
              {QStringLiteral("h"), {(x0 + x3) / 2, (y0 + y2) / 2}, {-10, -4}, C::Height}};
    case QuadKind::Deltoid:
      return {{QStringLiteral("a"), {(x0 + x1) / 2, (y0 + y1) / 2}, {-4, 4}, C::Black},
              {QStringLiteral("b"), {(x1 + x2) / 2, (y1 + y2) / 2}, {-4, 4}, C::Black},
              // e = AC runs along the x axis, its letter halfway between f and C; f = BD stands upright, its
              // letter beside it a third of the way up.
              {QStringLiteral("f"), {x1 + (x3 - x1) / 3, y1 + (y3 - y1) / 3}, {4, 0}, C::Third},
              {QStringLiteral("e"), {(x1 + x3 + 2 * x2) / 4, (y0 + y2) / 2}, {0, 4}, C::Second}};
  }
  return {};
}

std::array<QuadLetter, 4> QuadCornerLetters(QuadKind kind) {
  const bool kite = kind == QuadKind::Deltoid;
  return {QuadLetter{QStringLiteral("A"), {-15, 0}},
          kite ? QuadLetter{QStringLiteral("B"), {0, 5}} : QuadLetter{QStringLiteral("D"), {-15, -10}},
          QuadLetter{QStringLiteral("C"), {10, -10}},
          kite ? QuadLetter{QStringLiteral("D"), {0, -15}} : QuadLetter{QStringLiteral("B"), {10, 0}}};
}

QList<QPointF> QuadHeightLine(QuadKind kind, const std::array<QPointF, 4>& k) {
  if (kind == QuadKind::Parallelogram) return {k[2], QPointF(k[2].x(), 0)};
  if (kind == QuadKind::Trapezoid) {
    const double x = (k[0].x() + k[3].x()) / 2;
    return {QPointF(x, 0), QPointF(x, k[2].y())};
  }
  return {};
}

void PaintQuadFigure(Canvas& canvas) {
  if (!Form74) return;
  const TForm74& form = *Form74;
  const QuadKind kind = form.Kind();
  std::array<QPointF, 4> corners;
  std::array<QPoint, 4> pixels;
  for (std::size_t i = 0; i < 4; ++i) {
    corners[i] = QPointF(QuadCornerX[i], QuadCornerY[i]);
    pixels[i] = QuadPixel(corners[i]);
  }
  const bool fill = QuadChecked(form.Chb_Color), all = QuadChecked(form.Chb_Alles);

  QuadSlotPen(canvas, 0);
  canvas.Brush.Style = GdiBrushStyle::Clear;
  const std::array<QPoint, 5> outline = {pixels[0], pixels[1], pixels[2], pixels[3], pixels[0]};
  canvas.Polyline(outline);
  if (fill) {
    canvas.Brush.Style = GdiBrushStyle::Solid;
    canvas.Brush.Color = FillColours[std::size_t(kQuadrilateralFillEntry)];
    canvas.Polygon(pixels);
  }
  if (QuadChecked(form.Chb_Diag) || all) {
    QuadSlotPen(canvas, 1);
    QuadLine(canvas, pixels[0], pixels[2]);
    QuadSlotPen(canvas, 2);
    QuadLine(canvas, pixels[1], pixels[3]);
  }

  QFont font = GraphFont();
  font.setBold(true);
  canvas.Font = font;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  if (all) {
    const TSectionStyle& style = SectionStyles[std::size_t(kQuadrilateralSection)];
    const TColor height = fill ? clBlack : clGreen;
    for (const QuadLabel& label : QuadLabels(kind, corners)) {
      if (label.colour == QuadLabel::Colour::Height) {
        const QList<QPointF> line = QuadHeightLine(kind, corners);
        canvas.Pen = CanvasPen{};
        canvas.Pen.Color = height;
        const QPoint from = QuadPixel(line[0]), to = QuadPixel(line[1]);
        QuadLine(canvas, from, to);
        if (kind == QuadKind::Trapezoid) QuadLine(canvas, to + QPoint(5, 0), to - QPoint(5, 0));
      }
      switch (label.colour) {
        case QuadLabel::Colour::Black:
          canvas.FontColor = clBlack;
          break;
        case QuadLabel::Colour::Second:
          canvas.FontColor = style.Colours[2];
          break;
        case QuadLabel::Colour::Third:
          canvas.FontColor = style.Colours[3];
          break;
        case QuadLabel::Colour::Height:
          canvas.FontColor = height;
          break;
      }
      const QPoint at = QuadPixel(label.anchor) + label.offset;
      canvas.TextOut(at.x(), at.y(), label.text);
    }
    canvas.Pen = CanvasPen{};
  }
  if (QuadChecked(form.Chb_Punkt) || all) {
    canvas.FontColor = clBlack;
    const std::array<QuadLetter, 4> letters = QuadCornerLetters(kind);
    for (std::size_t i = 0; i < 4; ++i) {
      const QPoint at = pixels[i] + letters[i].offset;
      canvas.TextOut(at.x(), at.y(), letters[i].text);
    }
  }
}

// ---- Legend --------------------------------------------------------------------------------------------

namespace {

void QuadFigureKey(Canvas& canvas, QuadKind kind, bool filled) {
  if (kind == QuadKind::Rectangle) {
    if (filled) {
      canvas.FillRect(QRect(QPoint(75, 14), QPoint(84, 24)));
      canvas.Brush.Style = GdiBrushStyle::Clear;
      canvas.Rectangle(75, 14, 85, 25);
    } else {
      canvas.Rectangle(75, 14, 85, 24);
    }
    return;
  }
  std::array<QPoint, 4> points;
  switch (kind) {
    case QuadKind::Parallelogram:
      points = {QPoint(75, 24), QPoint(85, 24), QPoint(90, 14), QPoint(80, 14)};
      break;
    case QuadKind::Trapezoid:
      points = {QPoint(74, 24), QPoint(85, 24), QPoint(95, 14), QPoint(80, 14)};
      break;
    default:
      points = {QPoint(75, 19), QPoint(80, 24), QPoint(90, 19), QPoint(80, 14)};
      break;
  }
  if (filled) {
    canvas.Polygon(points);
    return;
  }
  canvas.MoveTo(points[0].x(), points[0].y());
  for (int i = 1; i <= 4; ++i) canvas.LineTo(points[std::size_t(i % 4)].x(), points[std::size_t(i % 4)].y());
}

// A value row: its text, or for the angle row the angle's field text.
struct QuadValueRow {
  QString text;
  bool angle = false;
};

QList<QuadValueRow> QuadValueRows(const TForm74& f) {
  const auto field = [](const QString& caption, const MaskEdit* e) {
    return QuadValueRow{caption + QuadLegendText(e)};
  };
  const auto label = [](const QString& caption, const QLabel* l) { return QuadValueRow{caption + l->text()}; };
  const auto angle = [](const MaskEdit* e) { return QuadValueRow{QuadLegendText(e), true}; };
  const QString area = QStringLiteral("Area A = "), e = QStringLiteral("Diagonal e = "),
                fd = QStringLiteral("Diagonal f = "), p = QStringLiteral("Perimeter p = "),
                phi = QStringLiteral("Angle between diag. = ");
  switch (f.Kind()) {
    case QuadKind::Rectangle:
      return {field(QStringLiteral("Side a = "), f.Ed_1),
              field(QStringLiteral("Side b = "), f.Ed_2),
              label(area, f.Lbl_Flaeche),
              label(e, f.Lbl_Diag_E),
              label(fd, f.Lbl_Diag_F),
              label(p, f.LbL_Umfang)};
    case QuadKind::Parallelogram:
      return {field(QStringLiteral("Side a = "), f.Ed_1),
              field(QStringLiteral("Side b = "), f.Ed_2),
              field(QStringLiteral("Height ha = "), f.Ed_3),
              angle(f.Ed_4),
              field(e, f.Ed_Diag_E),
              field(fd, f.Ed_Diag_F),
              label(area, f.Lbl_Flaeche),
              label(p, f.LbL_Umfang),
              label(QStringLiteral("Height hb = "), f.Lbl_Hb),
              label(phi, f.Lbl_DiagWinkel)};
    case QuadKind::Trapezoid:
      return {field(QStringLiteral("Side a = "), f.Ed_1),
              field(QStringLiteral("Side c = "), f.Ed_2),
              field(QStringLiteral("Height ha = "), f.Ed_3),
              angle(f.Ed_4),
              label(area, f.Lbl_Flaeche),
              label(e, f.Lbl_Diag_E),
              label(fd, f.Lbl_Diag_F),
              label(p, f.LbL_Umfang),
              label(phi, f.Lbl_DiagWinkel)};
    case QuadKind::Deltoid:
      // The deltoid's second side is b (BC = DC), as its input row says.
      return {field(QStringLiteral("Side a = "), f.Ed_1),
              field(QStringLiteral("Side b = "), f.Ed_2),
              angle(f.Ed_3),
              label(area, f.Lbl_Flaeche),
              label(e, f.Lbl_Diag_E),
              label(fd, f.Lbl_Diag_F),
              label(p, f.LbL_Umfang),
              label(phi, f.Lbl_DiagWinkel)};
  }
  return {};
}

}  // namespace

void PaintQuadLegend(Canvas& canvas) {
  if (!Form74) return;
  const TForm74& form = *Form74;
  const QuadKind kind = form.Kind();
  const bool filled = QuadChecked(form.Chb_Color);
  const bool diagonals = QuadChecked(form.Chb_Diag) || QuadChecked(form.Chb_Alles);
  static const char* const names[] = {"Rectangle", "Parallelogram", "Trapezoid", "Deltoid"};

  SetLegendSlotStyle(canvas, kQuadrilateralSection, 1);
  if (filled) {
    canvas.Pen.Style = GdiPenStyle::Solid;
    canvas.Pen.Width = 1;
    canvas.Brush.Color = FillColours[std::size_t(kQuadrilateralFillEntry)];
    canvas.Brush.Style = GdiBrushStyle::Solid;
    QuadFigureKey(canvas, kind, true);
    canvas.Brush.Style = GdiBrushStyle::Clear;
    canvas.FontColor = clBlack;
  } else {
    QuadFigureKey(canvas, kind, false);
  }
  WriteLegendText(canvas, 0, QString::fromLatin1(names[int(kind)]));

  if (diagonals) {
    WriteLegendCurveRow(canvas, 1, kQuadrilateralSection, 2, QStringLiteral("Diagonal e"));
    WriteLegendCurveRow(canvas, 2, kQuadrilateralSection, 3, QStringLiteral("Diagonal f"));
  }
  if (!QuadChecked(form.Chb_Werte)) return;
  const QList<QuadValueRow> rows = QuadValueRows(form);
  for (int i = 0; i < rows.size(); ++i) {
    const int row = (diagonals ? 3 : 1) + i;
    SetLegendSlotStyle(canvas, kQuadrilateralSection, 1);
    canvas.FontColor = clBlack;
    if (!rows[i].angle) {
      WriteLegendText(canvas, row, rows[i].text);
      continue;
    }
    const QString angle = QStringLiteral("Angle"), letter = kQuadLegendAlpha + QStringLiteral(" =");
    canvas.TextOut(kLegendTextX, LegendTextY(row), angle);
    const int letterX = LegendPartX(canvas, 145, kLegendTextX, angle);
    canvas.TextOut(letterX, LegendTextY(row), letter);
    canvas.TextOut(LegendPartX(canvas, 165, letterX, letter), LegendTextY(row), u' ' + rows[i].text + kQuadLegendDegree);
  }
}

void RegisterQuadFigure() {
  PainterSection section;
  section.order = kQuadPainterOrder;
  section.name = QStringLiteral("Quadrilateral");
  section.outcome = SectionOutcome::Ends;
  section.condition = [](const PaintCall&) { return !Form74.isNull(); };
  section.run = [](PaintCall&) { PaintQuadFigure(GraphCanvas()); };
  AddPainterSection(std::move(section));
  RegisterLegendBlock({kQuadLegendBlock, [] { return !Form74.isNull(); }, PaintQuadLegend});
}

}  // namespace kv
