#include "stochastics/statistics/statistics_legends.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include "core/canvas.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "graph2d/legend_painter.h"
#include "platform/mask_edit.h"
#include "stochastics/distributions/hypothesis_test_window.h"
#include "stochastics/statistics/defined_pairs_window.h"
#include "stochastics/statistics/measurement_painters.h"
#include "stochastics/stochastics_state.h"

namespace kv {

namespace {

void DotKey(Canvas& canvas) {
  const TColor fill = FillColours[31];
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Brush.Color = fill;
  canvas.Pen.Color = fill;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Pen.Width = 1;
  canvas.Ellipse(52, 16, 58, 22);
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

void PaintDefinedPairsLegend(Canvas& canvas) {
  TForm129* w = Form129.data();
  const TSectionStyle& style = SectionStyles[size_t(kDefinedPairsSection)];
  int mode = kPairsPoints;
  for (int i = 0; i < 10; ++i)
    if (w->Rb[size_t(i)]->isChecked()) mode = i + 1;
  canvas.Font.setBold(true);
  const int y = LegendTextY(0);
  switch (mode) {
    case kPairsPoints:
      canvas.FontColor = FillColours[31];
      canvas.TextOut(55, y, QStringLiteral("Points"));
      break;
    case kPairsConnected:
      DotKey(canvas);
      canvas.FontColor = style.Colours[1];
      canvas.TextOut(65, y, QStringLiteral("Points connected"));
      break;
    case kPairsArrows:
      canvas.FontColor = style.Colours[2];
      canvas.TextOut(55, y, QStringLiteral("Arrows"));
      break;
    case kPairsPointsWithArrows:
    case kPairsPositionVectors:
    case kPairsArrowsFromMean:
      DotKey(canvas);
      canvas.FontColor = style.Colours[2];
      canvas.TextOut(65, y,
                     mode == kPairsPointsWithArrows  ? QStringLiteral("Points with arrows")
                     : mode == kPairsPositionVectors ? QStringLiteral("Position vectors")
                                                     : QStringLiteral("Arrows rel. mean value"));
      break;
    case kPairsColumns:
    case kPairsColumnsFromMean:
      canvas.FontColor = style.Colours[1];
      canvas.TextOut(55, y, mode == kPairsColumns ? QStringLiteral("Columns") : QStringLiteral("Columns rel. mean value"));
      break;
    default:
      canvas.FontColor = FillColours[32];
      canvas.TextOut(55, y, mode == kPairsBars ? QStringLiteral("Bars") : QStringLiteral("Bars rel. mean value"));
      break;
  }
  if (w->Chb_Werte->isChecked()) {
    canvas.FontColor = 0;
    // Each pair is named by its fields (X3, Y3), as the point designations are.
    for (qsizetype i = 0; i < DefinedPairXTexts.size() && i < DefinedPairYTexts.size(); ++i)
      canvas.TextOut(55, LegendTextY(int(i) + 2),
                     QStringLiteral("X%1 = %2  Y%1 = %3")
                         .arg(DefinedPairNumbers.value(i, IntegerText(i + 1)), DefinedPairXTexts[i], DefinedPairYTexts[i]));
  }
  canvas.Font.setBold(false);
}

QString KindText(const TForm220* w) {
  if (w->Rb_Links->isChecked()) return QStringLiteral("Kind: left-sided test");
  if (w->Rb_Rechts->isChecked()) return QStringLiteral("Kind: right-sided test");
  return QStringLiteral("Kind: two-sided test");
}

void PaintHypothesisLegend(Canvas& canvas) {
  TForm220* w = Form220.data();
  const QString inputs[4] = {
      QStringLiteral("Extend of the sample: ") + StripBlanks(w->Ed_n->Text()),
      QStringLiteral("Number of objects with the characteristic: ") + StripBlanks(w->Ed_x->Text()),
      QStringLiteral("Probability po = ") + FormatResultNumber(true, w->Inputs().p),
      QStringLiteral("Probability of mistake: ") + FormatResultNumber(true, w->Inputs().alphaPercent) +
          QStringLiteral(" %")};
  if (w->PageControl1->currentWidget() == w->TabSheet2) {
    // The second page: no keys, five pixels below the row grid, in the canvas's font colour.
    canvas.TextOut(55, 32, KindText(w));
    for (int r = 1; r <= 4; ++r) canvas.TextOut(55, 15 * r + 32, inputs[r - 1]);
    canvas.TextOut(55, 15 * 5 + 32, QStringLiteral("Error second kind: ") + w->Lbl_Risiko->text());
    return;
  }
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Pen.Width = 1;
  DrawLegendSquareKey(canvas, true, FillColours[33]);
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Brush.Color = FillColours[34];
  canvas.Rectangle(75, 29, 85, 40);
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.FontColor = 0;
  WriteLegendText(canvas, 0, QStringLiteral("Accept range"));
  WriteLegendText(canvas, 1, QStringLiteral("Non-accept range"));
  WriteLegendText(canvas, 3, KindText(w));
  for (int r = 0; r < 4; ++r) WriteLegendText(canvas, 4 + r, inputs[r]);
}

}  // namespace

void RegisterStatisticsLegends() {
  RegisterLegendBlock({kDefinedPairsLegendBlock, [] { return !Form129.isNull(); }, PaintDefinedPairsLegend});
  RegisterLegendBlock({kHypothesisLegendBlock, [] { return !Form220.isNull(); }, PaintHypothesisLegend});
}

}  // namespace kv
