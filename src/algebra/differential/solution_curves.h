// The screen polylines of a solution curve, from the points the differential equation windows hand over.
#pragma once

#include <QList>
#include <QPolygonF>
#include <QStringList>

namespace kv {

// The view transform of the graph window: x = value/scaleX + originX, y = originY - value/scaleY +
// screenOffsetY.
struct SolutionView {
  double originX = 0, originY = 0, scaleX = 1, scaleY = 1, screenOffsetY = 0;
};

// Screen y is held to -30000 … 30000 (x is not limited).
inline constexpr double kCurveScreenLimit = 30000;

// One polyline per run of points that are numbers, in list order: the pen lifts at a point that is no
// finite number (or a pair whose lists differ in length) and sets down again at the next one.
QList<QPolygonF> SolutionValuePolylines(const QList<double>& x, const QList<double>& y, const SolutionView& view);
// The same from point texts, read as the number fields read them (a text that is no number lifts the pen).
QList<QPolygonF> SolutionPolylines(const QStringList& xTexts, const QStringList& yTexts, const SolutionView& view);

}  // namespace kv
