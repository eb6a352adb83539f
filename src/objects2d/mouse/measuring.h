// Measuring distances in the graph window: two clicks with the mouse, or two points typed into
// "Coordinate values - Measure points", drawn as a dimension with its length.
#pragma once

#include <QImage>
#include <QPointF>
#include <QtGlobal>
#include <Qt>

namespace kv {

// MeasuringActive (graph_state.h) is the mode "measuring with the mouse"; MeasureClickCount counts
// the clicks of the pair under way.
extern qint32 MeasureFirstX, MeasureFirstY;  // paint-box position of the first click
// The points typed into "Coordinate values - Measure points" and whether it was cancelled.
extern double MeasureP1X, MeasureP1Y, MeasureP2X, MeasureP2Y;
extern quint8 MeasureCancelled;

// A measuring click of the release: with the left button while measuring is on, the first click marks
// its point, the second also draws the dimension; both refresh the picture. (X, Y) is the release in
// paint-box pixels. Returns whether the click was taken.
bool TakeMeasuringClick(Qt::MouseButton button, int X, int Y);

// The marks of the dimension between two world points on the object layer (red dots at both points,
// then the dimension); two equal points get their dots only.
void DrawDimension(QPointF p1, QPointF p2);
// The layer-pixel geometry of a dimension, for the drawing and its tests.
struct DimensionGeometry {
  double distance = 0;
  double alpha = 0;           // direction of the extension lines, radians
  QPoint s1, s2, end1, end2;  // extension lines s -> end
  QPointF q1, q2;             // arrow ends, world
  QPoint text;                // top left of the distance text
  int angle = 0;              // of the text, degrees
};
// The text of a measured distance: three decimals, and four significant digits of a smaller one.
QString MeasuredDistanceText(double distance);
// False for two points at the same place.
bool DimensionOf(QPointF p1, QPointF p2, bool raised, DimensionGeometry* g, int textWidth);

// Ends the mode: MeasuringActive := 0 and the item's caption back to "Activate measuring with mouse"
// (the object command state and the loss of equal scaling call it).
void EndMeasuring();

// The marks stay on the object layer through the refreshes of measuring clicks and are gone after the
// next other rebuild; this draws them while they are kept (the object layer's redraw step calls it).
void DrawKeptMeasurements();
// The marks drawn since the last other rebuild (transparent where nothing is drawn).
const QImage& MeasurementMarks();

// Registers M_MessenClick and M_MessenmitEingabenClick (the latter waits for TForm329).
void InstallMeasuringCommands();

}  // namespace kv
