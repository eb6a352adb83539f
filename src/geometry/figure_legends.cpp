#include "geometry/figure_legends.h"

#include <QCheckBox>
#include <QLabel>

#include "core/number_text.h"
#include "core/style_sections.h"
#include "geometry/circle_segment_sector_window.h"
#include "geometry/ellipse_polygon_window.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "platform/mask_edit.h"

namespace kv {

namespace {

LegendTextProbe& FigureLegendProbe() {
  static LegendTextProbe probe;
  return probe;
}

void WriteFigureLegendText(Canvas& canvas, int x, int y, const QString& text) {
  canvas.TextOut(x, y, text);
  if (FigureLegendProbe()) FigureLegendProbe()(x, y, text, canvas.FontColor);
}

void WriteFigureLegendRow(Canvas& canvas, int row, const QString& text) { WriteFigureLegendText(canvas, kLegendTextX, LegendTextY(row), text); }

QString TrimmedValue(const MaskEdit* field) { return TrimDecimals(field->Text().trimmed()); }

// "Angle α = 12.5°": the letter at `letterX`, the value at `valueX`, each after the part before it.
void WriteAngleRow(Canvas& canvas, int row, const QString& value, int letterX, int valueX) {
  const QString angle = QStringLiteral("Angle"), letter = QString(QChar(0x03b1)) + QStringLiteral(" =");
  WriteFigureLegendRow(canvas, row, angle);
  letterX = LegendPartX(canvas, letterX, kLegendTextX, angle);
  WriteFigureLegendText(canvas, letterX, LegendTextY(row), letter);
  valueX = LegendPartX(canvas, valueX, letterX, letter);
  WriteFigureLegendText(canvas, valueX, LegendTextY(row), u' ' + value + QChar(0x00b0));
}

constexpr int kLastFigureInfoRow = 9;

}  // namespace

void SetFigureLegendTextProbe(LegendTextProbe probe) { FigureLegendProbe() = std::move(probe); }

void PaintEllipseInfo(Canvas& canvas, int start) {
  canvas.FontColor = clBlack;
  if (!Form70 || !Form70->Chb_Werte->isChecked()) return;
  const TForm70& f = *Form70;
  const auto row = [&](int k, const QString& text) {
    if (start + k <= kLastFigureInfoRow) WriteFigureLegendRow(canvas, start + k, text);
  };
  row(0, QStringLiteral("Half axis a = ") + TrimmedValue(f.Ed_Halb_A));
  row(1, QStringLiteral("Half axis b = ") + TrimmedValue(f.Ed_Halb_B));
  row(2, QStringLiteral("Linear ecc. e = ") + TrimmedValue(f.Ed_Lin_Exz));
  if (start + 3 <= kLastFigureInfoRow) {
    const int y = LegendTextY(start + 3);
    const QString caption = QStringLiteral("Numerical Ecc. "), letter = QString(QChar(0x03b5)) + QStringLiteral(" =");
    WriteFigureLegendText(canvas, kLegendTextX, y, caption);
    const int letterX = LegendPartX(canvas, 188, kLegendTextX, caption);
    WriteFigureLegendText(canvas, letterX, y, letter);
    WriteFigureLegendText(canvas, LegendPartX(canvas, 208, letterX, letter), y, u' ' + TrimmedValue(f.Ed_Num_Exz));
  }
  row(4, QStringLiteral("Area A = ") + TrimmedValue(f.Ed_Flaeche_Ellipse));
  row(5, QStringLiteral("Half parameter p = ") + TrimmedValue(f.Ed_HalbParam));
  row(6, QStringLiteral("Perimeter p = ") + f.Lbl_Umfang_Ellipse->text());
}

void PaintRegularPolygonInfo(Canvas& canvas, int start) {
  canvas.FontColor = clBlack;
  if (!Form70 || !Form70->Chb_Werte_Vieleck->isChecked()) return;
  const TForm70& f = *Form70;
  const QString rows[] = {QStringLiteral("Count of edges n = ") + f.Ed_Ecken_n->Text().trimmed(),
                          QStringLiteral("Circumradius R = ") + TrimmedValue(f.Ed_Ru),
                          QStringLiteral("Inradius r = ") + f.Lbl_ri->text(),
                          QStringLiteral("Central angle = ") + f.Lbl_Zentri->text(),
                          QStringLiteral("Area A = ") + f.Lbl_Flaeche->text(),
                          QStringLiteral("Sum of angles = ") + f.LbL_Innenwinkelsumme->text(),
                          QStringLiteral("Number of diagonals nd = ") + f.Lbl_Diag_Zahl->text(),
                          QStringLiteral("Perimeter p = ") + f.Lbl_Umfang->text()};
  for (int k = 0; k < int(std::size(rows)); ++k)
    if (start + k <= kLastFigureInfoRow) WriteFigureLegendRow(canvas, start + k, rows[k]);
}

void PaintEllipsePolygonLegend(Canvas& canvas) {
  if (!Form70) return;
  const TForm70& f = *Form70;
  if (EllipseGraph) {
    SetLegendSlotStyle(canvas, kEllipsePolygonSection, 1);
    if (f.Chb_Color->isChecked()) {
      canvas.Brush.Color = FillColours[std::size_t(kEllipseFill)];
      canvas.Brush.Style = GdiBrushStyle::Solid;
      canvas.Ellipse(80, 15, 90, 21);
      canvas.Brush.Style = GdiBrushStyle::Clear;
      canvas.FontColor = clBlack;
    } else {
      canvas.Brush.Style = GdiBrushStyle::Clear;
      canvas.Ellipse(80, 15, 90, 21);
    }
    WriteFigureLegendRow(canvas, 0, QStringLiteral("Ellipse"));
    PaintEllipseInfo(canvas, 1);
  }
  if (RegularPolygonGraph) {
    SetLegendSlotStyle(canvas, kEllipsePolygonSection, 2);
    if (f.Chb_Fuell->isChecked()) {
      canvas.Brush.Color = FillColours[std::size_t(kRegularPolygonFill)];
      canvas.Brush.Style = GdiBrushStyle::Solid;
      canvas.FillRect(QRect(QPoint(55, 14), QPoint(64, 23)));
      canvas.Brush.Style = GdiBrushStyle::Clear;
      canvas.Rectangle(55, 14, 65, 24);
      canvas.FontColor = clBlack;
    } else {
      canvas.Brush.Style = GdiBrushStyle::Clear;
      canvas.Rectangle(55, 14, 65, 24);
    }
    WriteFigureLegendRow(canvas, 0, QStringLiteral("Polygon"));
    const bool circles = f.Chb_Alles->isChecked();
    if (circles) {
      SetLegendSlotStyle(canvas, kEllipsePolygonSection, 3);
      DrawLegendLineKey(canvas, 1);
      WriteFigureLegendRow(canvas, 1, QStringLiteral("Circumcircle/Incircle"));
    }
    PaintRegularPolygonInfo(canvas, circles ? 2 : 1);
  }
}

void PaintCirclePartsLegend(Canvas& canvas) {
  if (!Form76) return;
  const TForm76& f = *Form76;
  const bool section = CircularSectionGraph != 0;
  if (!section && !CircularSegmentGraph) return;
  const auto solidThin = [&canvas] {
    canvas.Pen.Style = GdiPenStyle::Solid;
    canvas.Pen.Width = 1;
  };
  // Row 0: the circle.
  SetLegendSlotStyle(canvas, kCirclePartsSection, 1);
  solidThin();
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Ellipse(70, 15, 80, 25);
  WriteFigureLegendRow(canvas, 0, QStringLiteral("Circle"));
  // Row 1: the sector or segment, filled as the figure is.
  SetLegendSlotStyle(canvas, kCirclePartsSection, 1);
  SetLegendSlotStyle(canvas, kCirclePartsSection, 2);
  solidThin();
  const TColor fill = FillColours[std::size_t(kCirclePartsFill)];
  const bool filled = f.Chb_Color->isChecked();
  if (filled) {
    canvas.Brush.Color = fill;
    canvas.Brush.Style = GdiBrushStyle::Solid;
  } else {
    canvas.Brush.Style = GdiBrushStyle::Clear;
  }
  if (section)
    canvas.Pie(65, 29, 85, 49, 79, 37, 71, 37);
  else
    canvas.Chord(65, 29, 85, 49, 79, 37, 71, 37);
  canvas.Brush.Style = GdiBrushStyle::Clear;
  if (filled) canvas.FontColor = fill;
  WriteFigureLegendRow(canvas, 1, section ? QStringLiteral("Circular section") : QStringLiteral("Circle segment"));
  const bool lines = f.Chb_Linien->isChecked();
  if (lines) {
    SetLegendSlotStyle(canvas, kCirclePartsSection, 1);
    SetLegendSlotStyle(canvas, kCirclePartsSection, 3);
    DrawLegendLineKey(canvas, 2);
    WriteFigureLegendRow(canvas, 2, section ? QStringLiteral("Line AB") : QStringLiteral("Lines AM a. BM"));
  }
  if (!f.Chb_Werte->isChecked()) return;
  const int shift = lines ? 0 : -1;
  const int last = section ? 10 : 11;
  const auto row = [&](int v, const QString& text) {
    if (v > last) return;
    canvas.FontColor = clBlack;
    WriteFigureLegendRow(canvas, v + shift, text);
  };
  canvas.FontColor = clBlack;
  if (section) {
    row(3, QStringLiteral("Radius r = ") + TrimmedValue(f.Ed_Radius_Ausschn));
    row(4, QStringLiteral("Area ABM = ") + TrimmedValue(f.Ed_Flaeche_Ausschn));
    row(5, QStringLiteral("Circle perimeter p = ") + TrimmedValue(f.Ed_Umfang_Kreis));
    WriteAngleRow(canvas, 6 + shift, TrimmedValue(f.Ed_Winkel_Ausschn), 145, 165);
    row(7, QStringLiteral("Arc length a = ") + TrimmedValue(f.Ed_Bogen_Ausschn));
    row(8, QStringLiteral("Area circle A = ") + f.Lbl_Kreis_Ges->text());
    row(9, QStringLiteral("Area circle segment AB = ") + f.Lbl_AB->text());
    row(10, QStringLiteral("Chord c = ") + f.Lbl_Sehne->text());
  } else {
    row(3, QStringLiteral("Radius r = ") + TrimmedValue(f.Ed_Radius_Seg));
    row(4, QStringLiteral("Area segment AB = ") + TrimmedValue(f.Ed_Flaeche_Seg));
    row(5, QStringLiteral("Height h = ") + TrimmedValue(f.Ed_Hoehe_Seg));
    WriteAngleRow(canvas, 6 + shift, TrimmedValue(f.Ed_Winkel_Seg), 145, 165);
    row(7, QStringLiteral("Arc length a = ") + f.Lbl_Bogen->text());
    row(8, QStringLiteral("Area circle A = ") + f.Lbl_Kreis_Ges_2->text());
    row(9, QStringLiteral("Area circular sector ABM = ") + f.Lbl_AB_2->text());
    row(10, QStringLiteral("Chord c = ") + f.Lbl_Sehne_2->text());
    row(11, QStringLiteral("Circle perimeter p = ") + f.Lbl_Umfang->text());
  }
}

void RegisterFigureLegendBlocks() {
  RegisterLegendBlock({47, [] { return !Form70.isNull(); }, [](Canvas& canvas) { PaintEllipsePolygonLegend(canvas); }});
  RegisterLegendBlock({48, [] { return !Form76.isNull(); }, [](Canvas& canvas) { PaintCirclePartsLegend(canvas); }});
}

}  // namespace kv
