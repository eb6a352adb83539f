#include "geometry/polygon_state.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "graph2d/graph_state.h"

namespace kv {

std::array<double, 12> PolygonX{}, PolygonY{};
quint8 PolygonPointCount = 3;
std::array<quint8, 4> PolygonMapKinds{};
std::array<double, 4> PolygonMapX{}, PolygonMapY{}, PolygonMapX2{}, PolygonMapY2{};
std::array<double, 4> PolygonMapAngle{}, PolygonMapFactor{};
std::array<double, 4> PolygonMapCentreX{}, PolygonMapCentreY{};
quint8 MapLinesPending = 0;
quint8 PolygonAuxLines = 0;
std::array<QString, 12> OriginPointTexts{};
std::array<QString, 3> OriginCoordinateLines{};
std::array<QString, 12> MapPointTexts{};
QStringList PolygonFileLines;

void ResetPolygonState() {
  PolygonX = PolygonY = {};
  PolygonPointCount = 3;
  PolygonMapKinds = {};
  PolygonMapX = PolygonMapY = PolygonMapX2 = PolygonMapY2 = {};
  PolygonMapAngle = PolygonMapFactor = PolygonMapCentreX = PolygonMapCentreY = {};
  MapLinesPending = PolygonAuxLines = 0;
  OriginPointTexts = {};
  OriginCoordinateLines = {};
  MapPointTexts = {};
  PolygonFileLines.clear();
}

PolygonFigure PolygonVertices() {
  const int n = std::clamp<int>(PolygonPointCount, 3, 12);
  PolygonFigure f;
  for (int i = 0; i < n; ++i) f.push_back({PolygonX[std::size_t(i)], PolygonY[std::size_t(i)]});
  return f;
}

std::vector<PolygonMapStep> PolygonMapSteps() {
  std::vector<PolygonMapStep> steps;
  for (std::size_t m = 0; m < std::min<std::size_t>(PolygonMapCount, 4); ++m) {
    PolygonMapStep s;
    s.kind = PolygonMapKinds[m] <= 8 ? PolygonMapKind(PolygonMapKinds[m]) : PolygonMapKind::None;
    s.parameters = {PolygonMapX[m],     PolygonMapY[m],      PolygonMapX2[m],      PolygonMapY2[m],
                    PolygonMapAngle[m], PolygonMapFactor[m], PolygonMapCentreX[m], PolygonMapCentreY[m]};
    steps.push_back(s);
  }
  return steps;
}

PolygonCalculation CalculatePolygonState() {
  PolygonCalculation c;
  const PolygonFigure vertices = PolygonVertices();
  c.measures = PolygonMeasures(vertices);
  // The area and the mean are sums of terms of either sign: noise at the size of the coordinates reads 0.
  double extent = 0;
  for (const PolygonPoint& p : vertices) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
  c.perimeterText = ResultNumberOrSignificantText(c.measures.perimeter) + QStringLiteral(" LU");
  // The area's terms x·Δy are as large as the coordinates times the side lengths, not their square: a
  // square of side 0.001 about (10000 ; 10000) has the area 1E-6, which noise at 1E8 read as 0.
  c.areaText = ResultNumberOrSignificantText(c.measures.area, Extended(extent) * c.measures.perimeter) +
               QStringLiteral(" SU");
  c.meanText = QStringLiteral("M (") + ResultNumberOrSignificantText(c.measures.mean.x, extent) + QStringLiteral(" ; ") +
               ResultNumberOrSignificantText(c.measures.mean.y, extent) + QStringLiteral(")");
  MapCoordinateLines = {};
  const std::vector<PolygonMapStep> steps = PolygonMapSteps();
  c.images = ComposeMaps(steps, vertices);
  for (std::size_t m = 0; m < c.images.size(); ++m) {
    QString line;
    const PolygonFigure& image = c.images[m].points;
    for (std::size_t k = 0; k < image.size(); ++k) {
      const QString text = PolygonPointText(image[k]);
      MapPointTexts[k] = text;
      MapCoordinateLines[3 * m + k / 4] += QStringLiteral("  ") + text;
      line += QStringLiteral("  ") + text;
    }
    c.mapLines << line;
  }
  return c;
}

}  // namespace kv
