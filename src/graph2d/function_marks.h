// The marks that the function windows hand to the content painter: dashed marking lines at x and y
// values, hatched x and y ranges, the labelled points P1 and P2 of "Mathematical functions I", and the
// analysis points (zeros, extrema, inflection points, poles) of the analysing windows.
#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "core/canvas.h"

namespace kv {

// A window whose marking hand-over (MarkLineX1 … MarkRangeY) the painter draws while it is open: the
// vertical marks once per repaint (term 0), the horizontal marks in every term pass. An empty condition
// stands for "the window is open".
struct MarkingWindowRow {
  QString windowClass;                // TForm1
  bool horizontal = false;            // the window also hands over y marks
  std::function<bool()> verticalNow;  // extra condition of the vertical marks (null: none)
};
// Rows are kept in the order added; a class added again replaces its row.
void AddMarkingWindow(MarkingWindowRow row);
// True when some row's window is open (and its extra condition holds).
bool VerticalMarksWanted();
bool HorizontalMarksWanted();

// The dashed vertical lines at MarkLineX1Value and MarkLineX2Value from row ScreenOffsetY down to
// `height`, and the x range MarkRangeXFrom … MarkRangeXTo hatched green from row 5 to `height`; each
// only when its flag is set. The pen colour is kept; the pen ends solid.
void DrawVerticalMarks(Canvas& canvas, int height);
// The horizontal twins across `width` pixels.
void DrawHorizontalMarks(Canvas& canvas, int width);

// P1 x, P1 y, P2 x, P2 y as the Graph command of "Mathematical functions I" converted them
// (`PointCoords`); the window names its array when it is built. Without it no point is drawn.
void SetFunctionPointCoords(const std::array<double, 4>* coords);
// World position of point 1 or 2 of "Mathematical functions I": empty unless its check box ("Chb_P1",
// "Chb_P2") is checked; the position is the one the Graph command handed over, whatever the point
// fields hold now.
std::optional<QPointF> CheckedFunctionPoint(int point);
// The inscriptions of P1 and P2 belong to "Mathematical functions I", which names where they come from;
// without a source they read "P1" and "P2".
using PointInscriptionSource = std::function<QString(int point)>;
void SetPointInscriptionSource(PointInscriptionSource source);
QString PointInscription(int point);
// Blue circles at the checked points with their inscriptions in bold blue; the pen colour is kept, the
// font ends regular black and the brush clear.
void DrawFunctionPoints(Canvas& canvas);

// The result lists of one analysing window: numbers as decimal texts in the locale's separator, one
// entry per point, the x and y lists of a kind in parallel. The extrema hold maxima and minima together.
struct AnalysisPointLists {
  QStringList zerosX, zerosY;
  QStringList maximaX, maximaY;
  QStringList minimaX, minimaY;
  QStringList extremaX, extremaY;
  QStringList inflectionX, inflectionY;
  QStringList polesX;
  void Clear();
};

// What one window's analysis marks show.
struct AnalysisMarkOptions {
  bool points = false;    // circles at the zeros, extrema and inflection points
  bool labels = false;    // their labels ("Z", "Max", "Min", "IP")
  QString maximumOnZero;  // the label of a maximum that lies on a zero ("Max/Z", "Z/Max")
  bool poles = false;     // vertical lines at the poles
  CanvasPen polePen;
  int height = 0;         // the curve box's height: where the pole lines end
};

// The analysis marks: blue circles (brush clear) at the zeros (none beyond ±10000), extrema and
// inflection points, the labels in bold blue with the font put back to regular black, a point on a zero
// (same x and y to 4 decimals, 3 for inflection points) labelled as both, then the pole lines from row 5
// down in the pole pen. The pen colour is kept and the pen ends solid.
void DrawAnalysisPointMarks(Canvas& canvas, const AnalysisPointLists& lists, const AnalysisMarkOptions& options);

// Registers the marking row of "Mathematical functions I" and the painter sections of the marks.
void InstallFunctionMarks();

}  // namespace kv
