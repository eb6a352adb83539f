// Drawing helpers of the demonstration blocks: the world-to-screen mapping, markers, sectors, chord
// figures, the value lines at the left edge, point labels and the number texts.
#pragma once

#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "core/types.h"

class QWidget;

namespace kv {

class Canvas;

// Screen x and y of a world point: Round(x / ScaleX + OriginX), Round(OriginY - y / ScaleY +
// ScreenOffsetY), halves to the even neighbour.
int DemoSx(double x);
int DemoSy(double y);

// A line between two world points in the current pen.
void DemoLine(Canvas& canvas, double x1, double y1, double x2, double y2);

// A filled disc of 8 pixels about (sx, sy); the brush is clear afterwards.
void PointMarker(Canvas& canvas, int sx, int sy, TColor colour = 0x0000FF);

// The pie of the circle of radius r about (cx, cy) from the direction (dx1, dy1) counterclockwise to
// the direction (dx2, dy2), all in world units, filled with `colour` in the current pen.
void DrawSector(Canvas& canvas, double cx, double cy, double r, double dx1, double dy1, double dx2, double dy2,
                TColor colour);
// The outline of the circle of radius r about (cx, cy) from the direction (dx1, dy1) counterclockwise to
// (dx2, dy2), closed by its chord.
void DrawChordFigure(Canvas& canvas, double cx, double cy, double r, double dx1, double dy1, double dx2,
                     double dy2);

// "Point C (1.500 / 7.858)" and "C (1.500 / 7.858)".
QString PointValueText(const QString& letter, double x, double y);
QString PointCoordinateLabel(const QString& letter, double x, double y);
// The same texts of a point a figure computes free of rounding noise (C on the semicircle, a centre): a
// coordinate below 1 keeps its significant digits ("C (7.999 / 0.126487)", not 0.126).
QString ComputedPointValueText(const QString& letter, double x, double y);
QString ComputedPointCoordinateLabel(const QString& letter, double x, double y);

// How far the lines of the picture stay from the letters of a text block's row or of a point label.
inline constexpr int kDemoTextMargin = 3;

// The rows of one legend, written one after another in the canvas's font with a clear brush: the lines
// drawn after a row stop kDemoTextMargin short of its cell, those drawn before leave that margin above and
// below its letters, and the strip between two rows that follow each other (where both reach) belongs to
// the block too, so no line shows between the rows.
class LegendRows {
 public:
  explicit LegendRows(Canvas& canvas) : canvas_(canvas) {}
  LegendRows(const LegendRows&) = delete;
  LegendRows& operator=(const LegendRows&) = delete;

  // The text with the top left of its cell at (x, y), seen by DemoTextObserver; returns the cell.
  QRect Write(int x, int y, const QString& text);

 private:
  Canvas& canvas_;
  QRect last_;  // the block cell of the row written last
};

// The value texts at the left edge, bold, written only while ShowGraphText is set, as the rows of one
// legend block (see LegendRows).
class ValueLines {
 public:
  explicit ValueLines(Canvas& canvas, int x = 20);
  ~ValueLines();
  ValueLines(const ValueLines&) = delete;
  ValueLines& operator=(const ValueLines&) = delete;

  bool Shown() const { return shown_; }
  void At(int y, const QString& text);

 private:
  Canvas& canvas_;
  int x_;
  bool shown_;
  bool wasBold_;
  LegendRows rows_;
};

struct ValueLine {
  int y;
  QString text;
};
// The rectangle the value lines take at x in the canvas's font made bold; empty while ShowGraphText is not set.
QRect ValueLinesArea(Canvas& canvas, const QList<ValueLine>& lines, int x = 20);
// A line at world y across the view; where its row passes the value texts in `area` it begins right of them.
void LineBesideValues(Canvas& canvas, double y, const QRect& area);

// What the panel's "Mark points" (Chb_Punkte) and coordinates (Chb_Koord) boxes ask for; a closed
// panel or a missing box counts as unchecked.
enum class PointLabelMode { None, Letters, Coordinates };
PointLabelMode PointLabels(const QWidget* panel);
// A bold text at (sx + dx, sy + dy) with a clear brush.
void LabelAt(Canvas& canvas, int sx, int sy, int dx, int dy, const QString& text);
// LabelAt on a cell of the graph background kDemoTextMargin wider than the text on every side: a fill,
// an edge or a line drawn before stops at the cell, as the lines drawn after do.
void LabelOnCell(Canvas& canvas, int sx, int sy, int dx, int dy, const QString& text);
// The labels the panel asks for of A (-r/0) and B (r/0), of C (x0/h) on the semicircle over AB and of its
// foot F (x0/0); `cDy` and `fDy` offset the coordinate labels of C and F.
void SemicircleTriangleLabels(Canvas& canvas, const QWidget* panel, double r, double x0, double h, int cDy = -10,
                              int fDy = 10);

// A text with the top left at (x, y) and a clear brush in the canvas's font, seen by the observer below.
void ChartText(Canvas& canvas, int x, int y, const QString& text);

// Sees every value text and point label as it is written (for tests); empty: none.
using DemoTextWatch = std::function<void(int x, int y, const QString& text)>;
DemoTextWatch& DemoTextObserver();

// Whether a check box of the panel, found by name, is checked; false without the panel or the box.
bool PanelChecked(const QWidget* panel, const char* box);

// The angle in degrees opposite side `opposite` of a triangle with the sides `side1` and `side2` at it,
// from the area and the law of cosines (exact also near 0° and 180°); empty when the law of cosines
// quotient cannot be formed.
std::optional<double> LawOfCosinesAngle(double opposite, double side1, double side2);

// The angle in degrees at `at` between the directions to p and q, by the arc tangent of their cross and dot
// product from the coordinates (exact near 0° and 180°, where the rounded side lengths leave the law of
// cosines a difference of noise); empty where p or q lies on `at`.
std::optional<double> CornerAngle(QPointF at, QPointF p, QPointF q);
// The angles at A, B and C of the triangle ABC (alpha, beta, gamma) by CornerAngle; false, leaving `angles`
// as they were, where two corners coincide.
struct DemoAngleValues;
bool TriangleCornerAngles(QPointF A, QPointF B, QPointF C, DemoAngleValues& angles);

// A measure of a figure in the value lines (a length, an angle, a radius, an area): three decimals, or where
// those hold fewer than four of its significant digits, six of them (0.00025 of a small triangle's area, not
// 0.000).
QString MeasureText(double x);

// The values rounded to thousandths that add up to the nearest thousandth of their sum, so that a sum line
// beside them holds (the angles of a figure): each to its nearest thousandth, and where those miss the sum,
// the values farthest from their nearest take their other neighbour, one unit each. Values that are not all
// finite come back as they are.
std::vector<double> ThousandthsKeepingTheirSum(const std::vector<double>& values);

// The texts of parts that add up to `sum` in a figure's value lines (AF + FB = AB, the areas of a triangle's
// halves, its angles to 180°), the sum's text last: three decimals, or where the smallest of them that is not
// rounding noise keeps fewer than four significant digits there, all with the decimals that keep them
// (0.0001 + 15.9999 = 16.0000), rounded so that the parts add up to the sum as shown. Where 15 digits cannot
// hold those decimals or a value is not finite, each is its MeasureText.
QStringList PartsAndSumTexts(const std::vector<double>& parts, double sum);

// The three angles the triangle blocks keep between calls (alpha, beta, gamma, or the angles at P1,
// P2, P3); a failed computation leaves them as they were.
struct DemoAngleValues {
  double alpha = 0, beta = 0, gamma = 0;
};
DemoAngleValues& DemoAngles();
void ResetDemoAngles();

}  // namespace kv
