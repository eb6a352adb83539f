// A straight line y = m·x + b with a support vector a to one of its points, a direction vector b along it
// and the position vector c = a + b of a second point, with the column-vector equation written out.
#include <QLabel>
#include <QScrollBar>

#include "core/number_text.h"
#include "demos/vectors/vector_diagrams.h"
#include "demos/vectors/vector_topics.h"
#include "graph2d/graph_state.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

// The slope is kept twice: as the number m and as the whole bar position, which can be compared
// with 0 exactly.
struct LineVectorInput {
  double m = 0, b = 0, xa = 0, xb = 0, xc = 0;
  int slopePosition = 0;
};

// The slope bar counts tenths, the others whole units: position 15 gives m = 1.5, but b = 15 for
// the intercept. A missing bar reads as 0.
LineVectorInput ReadLineVectorInput(QWidget* panel) {
  const auto position = [panel](const char* name) {
    QScrollBar* bar = PanelBar(panel, name);
    return bar ? bar->value() : 0;
  };
  LineVectorInput in;
  in.slopePosition = position("Scr_gerade1");
  in.m = in.slopePosition / 10.0;
  in.b = position("Scr_gerade2");
  in.xa = position("Scr_Stuetz");
  in.xb = position("Scr_Richtung");
  in.xc = position("Scr_Ort");
  return in;
}

// Takes the points as x, y pairs and reorders them for Pfeil, which wants both x values first.
void VectorArrow(Canvas& c, double x1, double y1, double x2, double y2, TColor fill) {
  Pfeil(false, false, c, x1, x2, y1, y2, 5, 15, fill, kDiagramBlack, 1, true, true, 0);
}

}  // namespace

// The name of the control that caused the redraw decides how the vectors are computed and in which
// order the arrows are drawn. Without a sender the cause is found from an empty name.
void DrawLineVectorsDiagram(PanelFigure& f, QWidget* panel) {
  Canvas& c = f.canvas;
  const LineVectorInput in = ReadLineVectorInput(panel);
  const LineVectorCause cause = LineVectorCauseOf(f.sender ? f.sender->objectName() : QString());
  const LineVectorValues v = LineVectorParts(in.m, in.b, in.xa, in.xb, in.xc, cause);
  // 1, 2
  SetPanelLabel(panel, "Lbl_Y", ResultNumberText(in.m));
  SetPanelLabel(panel, "Lbl_M", ResultNumberText(in.b));
  DrawClippedLine(c, kDiagramBlack, 0, 1, in.m, in.b, 1, in.m + in.b);
  f.Pen(kDiagramBlack, 1);
  // 3: the equation
  if (ShowGraphText) {
    c.TransparentText = true;
    c.Font = PanelFont("MS Sans Serif", 8, true);
    c.FontColor = kDiagramBlack;
    for (int x : {20, 43, 66}) f.Text(x, 20, QStringLiteral("->"));
    f.Text(20, 30, QStringLiteral("c = a + b"));
    f.Text(20, 60, QStringLiteral("-> "));
    f.Text(20, 70, QStringLiteral("c = "));
    f.Pen(kDiagramBlack, 2);
    // Three pairs of strokes, 45/85, 103/143 and 166/206, enclose the columns of a, b and c.
    for (int x : {45, 85, 103, 143, 166, 206}) f.Line(x, 55, x, 100);
    f.Text(50, 57, ResultNumberText(v.xa));
    f.Text(50, 84, ResultNumberText(v.ya));
    f.Text(90, 70, QStringLiteral("+"));
    f.Text(108, 57, ResultNumberText(v.bx));
    f.Text(108, 84, ResultNumberText(v.by));
    f.Text(153, 70, QStringLiteral("="));
    f.Text(171, 57, ResultNumberText(v.ex));
    f.Text(171, 84, ResultNumberText(v.ey));
    f.Text(20, 120, QStringLiteral("Straight line:"));
    f.Text(20, 140, SlopeLineEquationText(in.m, in.b));
    c.Font = PanelFont("MS Sans Serif", 8);
    f.Pen(kDiagramBlack, 1);
  }
  // 4: the arrows
  if (cause == LineVectorCause::Support) {
    VectorArrow(c, 0, 0, v.xa, v.ya, kDiagramBlue);
    VectorArrow(c, v.xa, v.ya, v.ex, v.ey, kDiagramRed);
    VectorArrow(c, 0, 0, v.ex, v.ey, kDiagramGreen);
  } else {
    VectorArrow(c, 0, 0, v.ex, v.ey, kDiagramGreen);
    VectorArrow(c, 0, 0, v.xa, v.ya, kDiagramBlue);
    // On a sloped line equal heights mean that both points coincide and b has no length, so its
    // arrow is left out. On a horizontal line the heights are equal for any b and say nothing,
    // hence the second condition.
    if (v.ey != v.ya || in.slopePosition == 0) VectorArrow(c, v.xa, v.ya, v.ex, v.ey, kDiagramRed);
  }
  f.Pen(kDiagramBlack, 1);
}

// Only the labels that depend on the moved bar are rewritten, and then b is derived. Each y comes
// from m * x + b, so both points stay on the line.
void WriteLineVectorLabels(QWidget* panel, QObject* sender) {
  if (!panel || !sender) return;
  const QString name = sender->objectName();
  const LineVectorInput in = ReadLineVectorInput(panel);
  const bool direction = name == QLatin1StringView("Scr_Richtung"), place = name == QLatin1StringView("Scr_Ort");
  const bool support = name == QLatin1StringView("Scr_Stuetz");
  const bool line = name == QLatin1StringView("Scr_gerade1") || name == QLatin1StringView("Scr_gerade2");
  if (!direction && !place && !support && !line) return;  // the graph window's own repaints
  const double ya = in.m * in.xa + in.b;
  // Here the bar's value is itself the x of c: with m = 0.5, b = 1 and xb = 4, c = (4, 3). The
  // labels of a stay as they are.
  if (direction) {
    SetPanelLabel(panel, "Lbl_Cx", ResultNumberText(in.xb));
    SetPanelLabel(panel, "Lbl_Cy", ResultNumberText(in.m * in.xb + in.b));
  } else if (place) {
    SetPanelLabel(panel, "Lbl_Cx", ResultNumberText(in.xc));
    SetPanelLabel(panel, "Lbl_Cy", ResultNumberText(in.m * in.xc + in.b));
  } else if (support) {
    // Here the same bar counts as the distance from a: with xa = 2 and xb = 4, a = (2, 2) and c =
    // (6, 4), so b becomes (4, 2).
    const double ex = in.xa + in.xb;
    SetPanelLabel(panel, "Lbl_Cx", ResultNumberText(ex));
    SetPanelLabel(panel, "Lbl_Cy", ResultNumberText(in.m * ex + in.b));
    SetPanelLabel(panel, "Lbl_Ax", ResultNumberText(in.xa));
    SetPanelLabel(panel, "Lbl_Ay", ResultNumberText(ya));
  } else {
    // A changed line moves both points vertically; their x values come from Scr_Stuetz and
    // Scr_Ort.
    SetPanelLabel(panel, "Lbl_Ax", ResultNumberText(in.xa));
    SetPanelLabel(panel, "Lbl_Ay", ResultNumberText(ya));
    SetPanelLabel(panel, "Lbl_Cx", ResultNumberText(in.xc));
    SetPanelLabel(panel, "Lbl_Cy", ResultNumberText(in.m * in.xc + in.b));
  }
  // The components of b follow from the labels of c and a as they now stand.
  // The labels hold numbers the panel itself wrote, never a user's text.
  const auto value = [panel](const char* label) {
    QLabel* l = PanelLabel(panel, label);
    // A missing label or a text that is no number counts as 0.
    return l ? NumberFromText(l->text().trimmed()).value_or(0) : 0.0;
  };
  // Must follow the branches above. When only c was rewritten, the text of a from an earlier call
  // is used.
  SetPanelLabel(panel, "Lbl_Bx", ResultNumberText(value("Lbl_Cx") - value("Lbl_Ax")));
  SetPanelLabel(panel, "Lbl_By", ResultNumberText(value("Lbl_Cy") - value("Lbl_Ay")));
}

}  // namespace kv
