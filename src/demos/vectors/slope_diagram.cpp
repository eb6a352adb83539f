// The straight line y = m·x + b with its intercept, a slope triangle of width 1 that slides along it with
// the slope derived as a fraction, and on request a point P of the line.
#include <QScrollBar>

#include "core/number_text.h"
#include "demos/vectors/vector_diagrams.h"
#include "demos/vectors/vector_topics.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

double SlopePosition(QWidget* panel, const char* name) {
  QScrollBar* bar = PanelBar(panel, name);
  return bar ? bar->value() : 0;
}

}  // namespace

void DrawSlopeDiagram(PanelFigure& f, QWidget* panel) {
  Canvas& c = f.canvas;
  QScrollBar* triangle = PanelBar(panel, "Scr_Dreieck");
  const bool byTriangle = triangle && f.sender == triangle;
  // 1: every other cause brings the triangle back to 0 (its change paints once more first).
  if (triangle && !byTriangle) triangle->setValue(0);
  const double m = SlopePosition(panel, "Scr_Steig") / 10, b = SlopePosition(panel, "Scr_Abschn") / 10;
  const double x1 = SlopePosition(panel, "Scr_Dreieck") / 10, xp = SlopePosition(panel, "Scr_Schieb") / 10;
  const double y1 = m * x1 + b, yp = m * xp + b;
  // 2, 3: the panel's labels
  SetPanelLabel(panel, "Lbl_Steig", QStringLiteral("Slope m = ") + FormatResultNumber(true, m));
  SetPanelLabel(panel, "Lbl_Abschn", QStringLiteral("Axis section b = ") + FormatResultNumber(true, b));
  const QString equation = SlopeLineEquationText(m, b);
  SetPanelLabel(panel, "Lbl_Gleichung", equation);
  // 4, 5: the corners
  c.TransparentText = true;
  c.Font = PanelFont("MS Sans Serif", 8, true);
  c.FontColor = kDiagramBlue;
  f.Text(Px(FigX(x1)) - 25, Px(FigY(y1)) - 10, QStringLiteral("P1"));
  f.Text(Px(FigX(x1 + 1)) - 25, Px(FigY(y1 + m)) - 10, QStringLiteral("P2"));
  f.Pen(kDiagramBlack, 1);
  c.Brush.Style = GdiBrushStyle::Solid;
  c.Brush.Color = kDiagramBlue;
  for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x1 + 1, y1 + m}}) {
    const int px = Px(FigX(x)), py = Px(FigY(y));
    c.Ellipse(px - 3, py - 3, px + 3, py + 3);
  }
  c.Brush.Style = GdiBrushStyle::Clear;
  // 6: the derivation
  c.Font = PanelFont("Arial", 8, true);
  c.FontColor = kDiagramBlack;
  f.Text(20, 50, QStringLiteral("Slope: m = tan"));
  c.Font = PanelFont("Symbol", 8, true);
  f.Text(120, 50, QStringLiteral("α"));
  c.Font = PanelFont("Arial", 8, true);
  f.Text(132, 50, QStringLiteral("="));
  f.Line(143, 55, 184, 55);
  f.Text(148, 38, QStringLiteral("y2 - y1"));
  f.Text(148, 60, QStringLiteral("x2 - x1"));
  f.Text(187, 50, QStringLiteral("="));
  f.Line(196, 55, 250, 55);
  f.Text(198, 38, FixedText(y1 + m, 1));
  f.Text(226, 38, QStringLiteral("- (") + FixedText(y1, 1) + QStringLiteral(")"));
  f.Text(198, 60, FixedText(x1 + 1, 1));
  f.Text(226, 60, QStringLiteral("- (") + FixedText(x1, 1) + QStringLiteral(")"));
  f.Text(260, 50, QStringLiteral("="));
  f.Text(270, 50, FixedText(m, 1));
  f.Text(20, 80, QStringLiteral("Axis intercept: b = ") + FixedText(b, 1));
  f.Text(20, 110, QStringLiteral("Equation of straight line: ") + equation);
  f.Text(20, 20,
         QStringLiteral("Point P1 ( ") + FixedText(x1, 1) + QStringLiteral(" / ") + FixedText(y1, 1) +
             QStringLiteral(" )"));
  f.Text(150, 20,
         QStringLiteral("Point P2 ( ") + FixedText(x1 + 1, 1) + QStringLiteral(" / ") + FixedText(y1 + m, 1) +
             QStringLiteral(" )"));
  c.Font = PanelFont("Arial", 8);
  // 7, 8: the line and the intercept
  DrawClippedLine(c, kDiagramBlack, 0, 1, m, b, 1, m + b);
  f.Pen(kDiagramBlack, 2);
  f.Line(FigX(0), FigY(0), FigX(0), FigY(b));
  // 9: the slope triangle
  c.Font = PanelFont("Arial", 8, true);
  c.FontColor = kDiagramBlue;
  f.Pen(kDiagramBlue, 2);
  c.MoveTo(Px(FigX(x1)), Px(FigY(y1)));
  c.LineTo(Px(FigX(x1 + 1)), Px(FigY(y1)));
  c.LineTo(Px(FigX(x1 + 1)), Px(FigY(y1 + m)));
  c.Pen.Color = kDiagramBlack;
  f.Text(Px(FigX(x1 + 0.5)) - 5, Px(FigY(y1)) + 4, QStringLiteral("1"));
  if (byTriangle)
    f.Text(Px(FigX(x1)) + 24, Px(FigY(y1 + m / 2)) - 10, FixedText(m, 1));
  else
    f.Text(Px(FigX(x1 + 1)) + 6, Px(FigY(y1 + m / 2)) - 10, FixedText(m, 1));
  // 10: the intercept's value
  c.Pen.Width = 1;
  c.FontColor = kDiagramBlack;
  f.Text(Px(FigX(0)) - 35, Px(FigY(b / 2)) - 10, FixedText(b, 1));
  // 11: the point P
  QScrollBar* pointBar = PanelBar(panel, "Scr_Schieb");
  if (PanelChecked(panel, "Chb_Pkt")) {
    if (pointBar) pointBar->setVisible(true);
    c.FontColor = kDiagramRed;
    f.Pen(kDiagramRed, 2);
    c.MoveTo(Px(FigX(0)), Px(FigY(0)));
    c.LineTo(Px(FigX(xp)), Px(FigY(0)));
    c.LineTo(Px(FigX(xp)), Px(FigY(yp)));
    SetPanelLabel(
        panel, "Lbl_Pkt",
        QStringLiteral("Point P (") + FixedText(xp, 2) + QStringLiteral("/") + FixedText(yp, 2) + QStringLiteral(")"));
    if (xp != 0 || yp != 0) {
      const int px = Px(FigX(xp)), py = Px(FigY(yp));
      c.Brush.Style = GdiBrushStyle::Solid;
      c.Brush.Color = kDiagramRed;
      f.Pen(kDiagramBlack, 1);
      c.Ellipse(px - 3, py - 3, px + 3, py + 3);
      c.Brush.Style = GdiBrushStyle::Clear;
      c.Pen.Color = kDiagramRed;
      f.Text(px + 8, py - 5, QStringLiteral("P"));
      f.Text(Px(FigX(xp / 2)) - 5, Px(FigY(0)) + 10, FixedText(xp, 1));
      f.Text(px + 10, Px(FigY(yp / 2)) - 8, FixedText(yp, 2));
    }
  } else {
    SetPanelLabel(panel, "Lbl_Pkt", QString());
    if (pointBar) pointBar->setVisible(false);
  }
  // 12
  f.Pen(kDiagramBlack, 1);
  c.Font = PanelFont("Arial", 8);
  c.FontColor = kDiagramBlack;
}

}  // namespace kv
