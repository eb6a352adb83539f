#include "geometry/triangle_legends.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/canvas.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "geometry/general_triangle_window.h"
#include "geometry/triangle_state.h"
#include "geometry/triangles/right_triangle_window.h"
#include "graph2d/legend_painter.h"
#include "platform/mask_edit.h"

namespace kv {

namespace {

constexpr int kGeneralTriangleLegendBlock = 7;
constexpr int kRightTriangleLegendBlock = 8;

QString FieldText(const MaskEdit* field) { return field->Text().trimmed(); }

// "Excircle ra = 5.492  MPA1 (16.608 / 5.492)": each radius beside the centre of its own circle, named
// with the letters the figure writes at that centre.
// A small coordinate keeps four significant digits; one within the rounding of the other is 0.
QString ExcircleRow(const char* radius, const QLabel* label, const char* letters, const TriangleVertex& centre) {
  const Extended scale = std::max(std::fabs(centre.x), std::fabs(centre.y));
  const auto coordinate = [scale](Extended v) { return SignificantTextOr(FixedText(v, 3), v, 3, scale); };
  return QStringLiteral("Excircle ") + QString::fromLatin1(radius) + QStringLiteral(" = ") + label->text() +
         QStringLiteral("  ") + QString::fromLatin1(letters) + QStringLiteral(" (") + coordinate(centre.x) +
         QStringLiteral(" / ") + coordinate(centre.y) + QStringLiteral(")");
}

using TriangleKeyBoxes = std::array<std::pair<const QCheckBox*, const char*>, 6>;

// Rows 0 to n of both triangle blocks: the triangle key, filled or outlined, with "Triangle", then one
// line key per ticked box in the slots 2 to 7 of `section`. Gives n, the number of ticked boxes.
int PaintTriangleKeyRows(Canvas& canvas, int section, int fillEntry, const QCheckBox* fill, const TriangleKeyBoxes& keys) {
  SetLegendSlotStyle(canvas, section, 1);
  const TColor colour1 = SectionStyles[std::size_t(section)].Colours[1];
  if (fill->isChecked()) {
    canvas.Brush.Color = FillColours[std::size_t(fillEntry)];
    canvas.Brush.Style = GdiBrushStyle::Solid;
    canvas.Pen.Color = colour1;
    DrawLegendTriangleKey(canvas);
    canvas.Brush.Style = GdiBrushStyle::Clear;
    canvas.FontColor = 0x000000;
  } else {
    canvas.Brush.Style = GdiBrushStyle::Clear;
    canvas.Pen.Color = colour1;
    DrawLegendTriangleKey(canvas);
    canvas.FontColor = colour1;
  }
  WriteLegendText(canvas, 0, QStringLiteral("Triangle"));
  int row = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!keys[i].first->isChecked()) continue;
    ++row;
    WriteLegendCurveRow(canvas, row, section, int(i) + 2, QString::fromLatin1(keys[i].second));
  }
  return row;
}

void PaintValueRows(Canvas& canvas, const QList<LegendValueText>& rows) {
  canvas.FontColor = 0x000000;
  for (const LegendValueText& t : rows) canvas.TextOut(t.x, t.y >= 0 ? t.y : LegendTextY(t.row), t.text);
}

}  // namespace

QList<LegendValueText> GeneralTriangleValueRows(int start) {
  QList<LegendValueText> rows;
  const TForm69* f = Form69.data();
  if (!f || !f->Chb_Werte->isChecked()) return rows;
  int k = 0;
  const auto add = [&](const QString& text) {
    const int row = start + k++;
    if (row <= kGeneralTriangleLastRow) rows.append({row, kLegendTextX, text});
  };
  const auto angle = [&](const QString& letter, const MaskEdit* field) {
    const int row = start + k++;
    if (row > kGeneralTriangleLastRow) return;
    rows.append({row, kLegendTextX, QStringLiteral("Angle")});
    rows.append({row, 146, letter + QStringLiteral(" =")});
    rows.append({row, 166, u' ' + TrimDecimals(FieldText(field)) + QChar(0x00b0)});  // a blank after the "=" before it
  };
  const auto caption = [](const char* prefix, const QLabel* label) { return QString::fromLatin1(prefix) + label->text(); };
  if (f->PointsMode()) {
    add(QStringLiteral("Point A (") + FieldText(f->Ed_A_X) + u'/' + FieldText(f->Ed_A_Y) + u')');
    add(QStringLiteral("Point B (") + FieldText(f->Ed_B_X) + u'/' + FieldText(f->Ed_B_Y) + u')');
    add(QStringLiteral("Point C (") + FieldText(f->Ed_C_X) + u'/' + FieldText(f->Ed_C_Y) + u')');
  } else {
    add(QStringLiteral("Side a = ") + FieldText(f->Ed_a));
    add(QStringLiteral("Side b = ") + FieldText(f->Ed_b));
    add(QStringLiteral("Side c = ") + FieldText(f->Ed_c));
    angle(QString(QChar(0x03b1)), f->Ed_alpha);
    angle(QString(QChar(0x03b2)), f->Ed_Beta);
    angle(QString(QChar(0x03b3)), f->Ed_Gamma);
  }
  add(caption("Bisector ba = ", f->Lbl_WH_A));
  add(caption("Bisector bb = ", f->Lbl_WH_B));
  add(caption("Bisector bc = ", f->Lbl_WH_C));
  add(caption("Median ma = ", f->Lbl_SH_A));
  add(caption("Median mb = ", f->Lbl_SH_B));
  add(caption("Median mc = ", f->Lbl_SH_C));
  add(caption("Altitude ha = ", f->Lbl_Hoehe_A));
  add(caption("Altitude hb = ", f->Lbl_Hoehe_B));
  add(caption("Altitude hc = ", f->Lbl_Hoehe_C));
  add(caption("Inradius r = ", f->Lbl_Inkreis));
  add(caption("Circumradius R = ", f->Lbl_Umkreis));
  add(caption("Perimeter p = ", f->Lbl_Umfang));
  add(caption("Area A = ", f->Lbl_Flaeche));
  add(caption("Incentre ", f->Lbl_MP_In));
  add(caption("Circumcentre ", f->Lbl_MP_UM));
  if (f->Chb_Ankreise->isChecked()) {
    add(ExcircleRow("ra", f->Lbl_Ankr_A, "MPA1", ExcentreA));
    add(ExcircleRow("rb", f->Lbl_Ankr_B, "MPA3", ExcentreB));
    add(ExcircleRow("rc", f->Lbl_Ankr_C, "MPA2", ExcentreC));
  }
  return rows;
}

void PaintGeneralTriangleInfo(Canvas& canvas, int start) { PaintValueRows(canvas, GeneralTriangleValueRows(start)); }

void PaintGeneralTriangleLegend(Canvas& canvas) {
  const TForm69* f = Form69.data();
  if (!f) return;
  const int n = PaintTriangleKeyRows(canvas, kGeneralTriangleSection, kGeneralTriangleFillEntry, f->Chb_Color,
                                     {{{f->Chb_W, "Bisectors"},
                                       {f->Chb_S, "Medians"},
                                       {f->Chb_In, "Incircle"},
                                       {f->Chb_Um, "Circumcircle"},
                                       {f->Chb_H, "Altitudes"},
                                       {f->Chb_M, "^Perpendiculars"}}});
  PaintGeneralTriangleInfo(canvas, n + 1);
}

void RegisterGeneralTriangleLegend() {
  RegisterLegendBlock({kGeneralTriangleLegendBlock, [] { return !Form69.isNull(); }, PaintGeneralTriangleLegend});
}

// ---- Right-angled triangle -----------------------------------------------------------------------------

QList<LegendValueText> RightTriangleValueRows(int start) {
  QList<LegendValueText> rows;
  const TForm68* f = Form68.data();
  if (!f || !f->Chb_Werte->isChecked()) return rows;
  // Row offset k stands at row start + k; the excircle rows 15 to 17 only with "Excircles".
  const auto at = [&](int k, const QString& text) {
    const int row = start + k;
    if (row <= kRightTriangleLastRow) rows.append({row, kLegendTextX, text});
  };
  const auto trimmed = [](const MaskEdit* field) { return TrimDecimals(FieldText(field)); };
  const auto caption = [](const char* prefix, const QLabel* label) { return QString::fromLatin1(prefix) + label->text(); };
  const auto angle = [&](int k, const QString& letter, const MaskEdit* field) {
    const int row = start + k;
    if (row > kRightTriangleLastRow) return;
    rows.append({row, kLegendTextX, QStringLiteral("Angle")});
    rows.append({row, 146, letter + QStringLiteral(" =")});
    rows.append({row, 166, u' ' + trimmed(field) + QChar(0x00b0)});  // a blank after the "=" before it
  };
  at(0, QStringLiteral("Side a = ") + trimmed(f->Ed_a));
  at(1, QStringLiteral("Side b = ") + trimmed(f->Ed_b));
  at(2, QStringLiteral("Side c = ") + trimmed(f->Ed_c));
  at(3, QStringLiteral("Height h = ") + trimmed(f->Ed_h));
  at(4, QStringLiteral("Hyp. segment p = ") + trimmed(f->Ed_p));
  at(5, QStringLiteral("Hyp. segment q = ") + trimmed(f->Ed_q));
  angle(6, QString(QChar(0x03b1)), f->Ed_alpha);
  angle(7, QString(QChar(0x03b2)), f->Ed_Beta);
  at(8, QStringLiteral("Area A = ") + trimmed(f->Ed_Flaeche));
  at(9, caption("Bisector ba = ", f->Lbl_WH_A));
  at(10, caption("Bisector bb = ", f->Lbl_WH_B));
  at(11, caption("Bisector bc = ", f->Lbl_WH_C));
  at(12, caption("Median ma = ", f->Lbl_SH_A));
  at(13, caption("Median mb = ", f->Lbl_SH_B));
  at(14, caption("Median mc = ", f->Lbl_SH_C));
  if (f->Chb_Ankreise->isChecked()) {
    at(15, ExcircleRow("ra", f->Lbl_Ankr_A, "MPA1", ExcentreA));
    at(16, ExcircleRow("rb", f->Lbl_Ankr_B, "MPA3", ExcentreB));
    at(17, ExcircleRow("rc", f->Lbl_Ankr_C, "MPA2", ExcentreC));
  }
  at(18, caption("Perimeter p = ", f->Lbl_Umfang));
  at(19, caption("Inradius r = ", f->Lbl_Inkreis));
  at(20, caption("Circumradius R = ", f->Lbl_Umkreis));
  const QString incentre = caption("Incentre ", f->Lbl_MP_In), circumcentre = caption("Circumcentre ", f->Lbl_MP_UM);
  if (start == 6 || start == 7) {
    // Five or six key rows push the list down: the centres move beside its first two rows.
    rows.append({start, 225, incentre, 15 * start + 11});
    rows.append({start + 1, 225, circumcentre, 15 * start + 26});
  } else {
    at(21, incentre);
    at(22, circumcentre);
  }
  return rows;
}

void PaintRightTriangleInfo(Canvas& canvas, int start) { PaintValueRows(canvas, RightTriangleValueRows(start)); }

void PaintRightTriangleLegend(Canvas& canvas) {
  const TForm68* f = Form68.data();
  if (!f) return;
  const int n = PaintTriangleKeyRows(canvas, kRightTriangleSection, kRightTriangleFillEntry, f->Chb_Color,
                                     {{{f->Chb_W, "Bisectors"},
                                       {f->Chb_S, "Medians"},
                                       {f->Chb_In, "Inscribed circle"},
                                       {f->Chb_Um, "Circumscr. circle"},
                                       {f->Chb_H, "Altitudes"},
                                       {f->Chb_M, "Perpendiculars"}}});
  PaintRightTriangleInfo(canvas, n + 1);
}

void RegisterRightTriangleLegend() {
  RegisterLegendBlock({kRightTriangleLegendBlock, [] { return !Form68.isNull(); }, PaintRightTriangleLegend});
}

}  // namespace kv
