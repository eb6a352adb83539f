// Two typed vectors a and b, the sum s = λ·a + μ·b for the panel's two factors, the parallelogram of
// the scaled vectors and the equation in column vectors; once as the panel's picture and once as the
// content painter's section that brings it back on a repaint.
#include <QLabel>
#include <QScrollBar>
#include <cmath>

#include "core/number_text.h"
#include "core/significant_text.h"
#include "demos/vectors/vector_diagrams.h"
#include "demos/vectors/vector_topics.h"
#include "graph2d/graph_state.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

// All four fields are read into locals before the shared vectors are set, so one unreadable field
// returns false and leaves the old a and b whole.
bool ReadCombinationVectors(QWidget* panel) {
  double ax = 0, ay = 0, bx = 0, by = 0;
  if (!CombinationFieldNumber(panel, "Ed_AX", ax) || !CombinationFieldNumber(panel, "Ed_AY", ay) ||
      !CombinationFieldNumber(panel, "Ed_BX", bx) || !CombinationFieldNumber(panel, "Ed_BY", by))
    return false;
  VectorAX = ax;
  VectorAY = ay;
  VectorBX = bx;
  VectorBY = by;
  return true;
}

// A component of s = λ·a + μ·b with three decimals, or more digits where those would lose a small one's;
// a sum that cancels to the rounding of its terms reads 0.
QString SumComponentText(double sum, double term1, double term2, int precision) {
  // The larger term is the scale for the rounding: 0.30000000000000004 and -0.3 sum to about
  // 5.6e-17, which is noise beside 0.3.
  return SignificantTextOr(FixedText(sum, 3, precision), sum, 3, std::max(std::abs(term1), std::abs(term2)));
}

// A missing label reads as empty text, which CombinationMuTerm takes as "no factor".
QString CombinationLabelText(QWidget* panel, const char* name) {
  QLabel* label = PanelLabel(panel, name);
  return label ? label->text().trimmed() : QString();
}

// The tips of a, b and s in world coordinates; the tails are at the origin. a and b are the typed
// vectors, not the scaled ones.
struct CombinationNames {
  double ax, ay, bx, by, sx, sy;
  bool sArrow;  // the sum has an arrow (its length limit differs between the two drawings)
};

// Steps 7 and 8: arrows from the origin and the names at their tips.
void CombinationArrowsAndNames(PanelFigure& f, const CombinationNames& n, bool exactZeroNames) {
  Canvas& c = f.canvas;
  const auto arrow = [&c](double x, double y, TColor fill) {
    // Pfeil takes both x values before both y values.
    Pfeil(false, false, c, 0, x, 0, y, 5, 15, fill, kDiagramBlack, 1, true, true, 0);
  };
  const bool a = std::hypot(n.ax, n.ay) != 0, b = std::hypot(n.bx, n.by) != 0;
  if (a) arrow(n.ax, n.ay, kDiagramGreen);
  if (b) arrow(n.bx, n.by, kDiagramBlue);
  if (n.sArrow) arrow(n.sx, n.sy, kDiagramRed);
  c.TransparentText = true;
  c.Font = PanelFont("MS Sans Serif", 8, true);
  c.FontColor = kDiagramBlack;
  const auto name = [&f](double x, double y, const char* text) {
    const int X = Px(FigX(x)), Y = Px(FigY(y));
    // The letter stands to the right of the tip, and "->" ten pixels higher forms the vector arrow
    // over it.
    f.Text(X + 15, Y - 5, QString::fromLatin1(text));
    f.Text(X + 15, Y - 15, QStringLiteral("->"));
  };
  if (a) name(n.ax, n.ay, "a");
  if (b) name(n.bx, n.by, "b");
  const bool sNamed = exactZeroNames ? (n.sx != 0 || n.sy != 0) : n.sArrow;
  if (sNamed) name(n.sx, n.sy, "S");
  c.Font = PanelFont("MS Sans Serif", 8);
}

// Step 9: the equation; `muText` is the μ factor as written before " * ".
void CombinationEquation(PanelFigure& f, QWidget* panel, const QString& muText) {
  Canvas& c = f.canvas;
  c.TransparentText = true;
  c.FontColor = kDiagramBlack;
  f.Pen(kDiagramBlack, 1);
  const QFont sans = PanelFont("MS Sans Serif", 8, true), symbol = PanelFont("Symbol", 8, true);
  c.Font = sans;
  // The arrows over s, a and b of the line below.
  for (int x : {20, 62, 105}) f.Text(x, 20, QStringLiteral("->"));
  f.Text(20, 30, QStringLiteral("s ="));
  c.Font = symbol;
  f.Text(40, 30, QStringLiteral("λ *"));
  c.Font = sans;
  f.Text(62, 30, QStringLiteral("a +"));
  c.Font = symbol;
  f.Text(85, 30, QStringLiteral("μ *"));
  c.Font = sans;
  f.Text(105, 30, QStringLiteral("b"));
  f.Text(20, 70, QStringLiteral("s = "));
  f.Text(45, 70, CombinationLabelText(panel, "Lbl_Fakt_a") + QStringLiteral(" * "));
  f.Pen(kDiagramBlack, 2);
  // One tall stroke on each side encloses a column of two components.
  const auto brackets = [&f](int top, int bottom) {
    f.Line(85, top, 85, bottom);
    f.Line(160, top, 160, bottom);
  };
  brackets(55, 100);
  f.Text(100, 57, ResultSignificantText(VectorAX));
  f.Text(100, 84, ResultSignificantText(VectorAY));
  // An empty factor leaves its place blank; the " * " is drawn all the same.
  if (!muText.isEmpty()) f.Text(35, 130, muText);
  f.Text(68, 130, QStringLiteral(" * "));
  brackets(115, 160);
  f.Text(100, 117, ResultSignificantText(VectorBX));
  f.Text(100, 144, ResultSignificantText(VectorBY));
  f.Text(70, 257, QStringLiteral("="));
  brackets(240, 285);
  f.Text(100, 242, CombinationLabelText(panel, "Lbl_Vekt_CX"));
  f.Text(100, 269, CombinationLabelText(panel, "Lbl_Vekt_CY"));
  c.Font = PanelFont("MS Sans Serif", 8);
  f.Pen(kDiagramBlack, 1);
}

// An empty result has two meanings: with `valid` true there is no factor to write, with `valid`
// false the text is no number. A caption equal to the label's own name counts as not yet filled
// in. "2.0" becomes "+ 2.0", while "-1.5" keeps its own sign.
QString CombinationMuTerm(const QString& factor, bool& valid) {
  valid = true;
  if (factor.isEmpty() || factor.compare(QLatin1StringView("Lbl_Fakt_b"), Qt::CaseInsensitive) == 0) return {};
  const std::optional<double> mu = NumberFromText(factor);
  if (!mu) {
    valid = false;
    return {};
  }
  return *mu >= 0 ? QStringLiteral("+ ") + factor : factor;
}

}  // namespace

// Returns false before any label or line changes when a vector field holds no number.
bool DrawCombinationDiagram(PanelFigure& f, QWidget* panel) {
  // 1, 2
  if (!ReadCombinationVectors(panel)) return false;
  const auto factor = [panel](const char* name) {
    QScrollBar* bar = PanelBar(panel, name);
    // The bars have their zero at 200 and count tenths: 225 gives 2.5 and 180 gives -2. A missing
    // bar also gives 0.
    return ((bar ? bar->value() : 200) - 200) / 10.0;
  };
  const double lambda = factor("Scr_Faktor_R"), mu = factor("Scr_Faktor_S");
  // Kept for DrawCombinationSection, which takes the factors from here and not from the bars.
  LinearCombinationFactors = {lambda, mu};
  // 3 to 5: the panel's labels
  SetPanelLabel(panel, "Lbl_Fakt_a", FixedText(lambda, 1));
  SetPanelLabel(panel, "Lbl_Fakt_b", FixedText(mu, 1));
  // A negative μ brings its own minus sign, so the plus is removed.
  SetPanelLabel(panel, "Lbl_Plus", mu < 0 ? QString() : QStringLiteral("+"));
  const QPointF a(VectorAX, VectorAY), b(VectorBX, VectorBY);
  const QPointF s = CombinationSum(a, b, lambda, mu);
  VectorCX = s.x();
  VectorCY = s.y();
  // These two labels must be written before step 9, which copies their text. With a = (2, 1), b =
  // (1, 3), λ = 1.5 and μ = -0.5 the sum is (2.5, 0).
  SetPanelLabel(panel, "Lbl_Vekt_CX", SumComponentText(s.x(), lambda * a.x(), mu * b.x(), 18));
  SetPanelLabel(panel, "Lbl_Vekt_CY", SumComponentText(s.y(), lambda * a.y(), mu * b.y(), 18));
  SetPanelLabel(panel, "Lbl_Scr_R_1", QStringLiteral("Factor"));
  SetPanelLabel(panel, "Lbl_Scr_R_2", QStringLiteral("λ ="));
  SetPanelLabel(panel, "Lbl_Scr_R_3", FixedText(lambda, 1));
  SetPanelLabel(panel, "Lbl_Scr_S_1", QStringLiteral("Factor"));
  SetPanelLabel(panel, "Lbl_Scr_S_2", QStringLiteral("μ ="));
  SetPanelLabel(panel, "Lbl_Scr_S_3", FixedText(mu, 1));
  // 6: the parallelogram
  f.Pen(kDiagramBlack, 1);
  // Two paths from the origin to s, one over the tip of λ·a and one over the tip of μ·b. With the
  // numbers above they pass through (3, 1.5) and (-0.5, -1.5).
  const QPointF la = lambda * a, mb = mu * b;
  f.Line(FigX(0), FigY(0), FigX(la.x()), FigY(la.y()));
  f.Line(FigX(la.x()), FigY(la.y()), FigX(s.x()), FigY(s.y()));
  f.Line(FigX(0), FigY(0), FigX(mb.x()), FigY(mb.y()));
  f.Line(FigX(mb.x()), FigY(mb.y()), FigX(s.x()), FigY(s.y()));
  // 7, 8
  CombinationArrowsAndNames(
      f, CombinationNames{a.x(), a.y(), b.x(), b.y(), s.x(), s.y(), std::hypot(s.x(), s.y()) != 0}, false);
  // 9
  if (ShowGraphText) {
    // `valid` is not consulted here, because the label was filled from mu a few steps earlier.
    bool valid = true;
    CombinationEquation(f, panel, CombinationMuTerm(CombinationLabelText(panel, "Lbl_Fakt_b"), valid));
  }
  return true;
}

// Reads the vectors from the fields again but the factors from the last panel drawing, then
// rewrites the sum and its labels before it draws.
bool DrawCombinationSection(QWidget* panel) {
  if (!ReadCombinationVectors(panel)) return false;
  const double lambda = LinearCombinationFactors[0], mu = LinearCombinationFactors[1];
  const QPointF a(VectorAX, VectorAY), b(VectorBX, VectorBY);
  const QPointF s = CombinationSum(a, b, lambda, mu);
  VectorCX = s.x();
  VectorCY = s.y();
  SetPanelLabel(panel, "Lbl_Vekt_CX", SumComponentText(s.x(), lambda * a.x(), mu * b.x(), 10));
  SetPanelLabel(panel, "Lbl_Vekt_CY", SumComponentText(s.y(), lambda * a.y(), mu * b.y(), 10));
  bool valid = true;
  const QString muText = CombinationMuTerm(CombinationLabelText(panel, "Lbl_Fakt_b"), valid);
  // Checked before the canvas is touched, so an unreadable factor draws nothing. The shared
  // vectors and the sum labels have already been updated by then.
  if (!valid) return false;
  Canvas& c = GraphCanvas();
  PanelFigure f{c};
  // The construction lines, in the pen the canvas holds.
  const QPointF la = lambda * a, mb = mu * b;
  MovetoLn(FigX(0), FigY(0));
  LinetoLn(FigX(la.x()), FigY(la.y()));
  LinetoLn(FigX(s.x()), FigY(s.y()));
  MovetoLn(FigX(0), FigY(0));
  LinetoLn(FigX(mb.x()), FigY(mb.y()));
  LinetoLn(FigX(s.x()), FigY(s.y()));
  // The sum needs a length above 0.01 for its arrow here: (0.005, 0) gets its name S but no arrow.
  CombinationArrowsAndNames(
      f, CombinationNames{a.x(), a.y(), b.x(), b.y(), s.x(), s.y(), std::hypot(s.x(), s.y()) > 0.01}, true);
  if (ShowGraphText) CombinationEquation(f, panel, muText);
  return true;
}

}  // namespace kv
