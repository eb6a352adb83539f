#include "geometry/polygon_maps.h"

#include <algorithm>

#include <cmath>
#include <numbers>

#include "core/number_text.h"
#include "core/types.h"

namespace kv {

namespace {

PolygonPoint Rotated(const PolygonPoint& p, const PolygonPoint& c, Extended angle) {
  const Extended radians = angle * std::numbers::pi_v<Extended> / 180;
  const Extended cosine = std::cos(radians), sine = std::sin(radians);
  const Extended dx = Extended(p.x) - c.x, dy = Extended(p.y) - c.y;
  return {double(c.x + dx * cosine - dy * sine), double(c.y + dx * sine + dy * cosine)};
}

PolygonPoint Stretched(const PolygonPoint& p, const PolygonPoint& c, Extended factor) {
  return {double(c.x + (Extended(p.x) - c.x) * factor), double(c.y + (Extended(p.y) - c.y) * factor)};
}

PolygonPoint Reflected(const PolygonPoint& p, const PolygonPoint& a, const PolygonPoint& b) {
  const Extended dx = Extended(b.x) - a.x, dy = Extended(b.y) - a.y;
  const Extended length2 = dx * dx + dy * dy;
  if (length2 == 0) return p;
  const Extended t = ((Extended(p.x) - a.x) * dx + (Extended(p.y) - a.y) * dy) / length2;
  const Extended fx = a.x + t * dx, fy = a.y + t * dy;
  return {double(2 * fx - p.x), double(2 * fy - p.y)};
}

}  // namespace

PolygonMeasureValues PolygonMeasures(std::span<const PolygonPoint> points) {
  PolygonMeasureValues m;
  const std::size_t n = points.size();
  if (n == 0) return m;
  Extended perimeter = 0, twiceArea = 0, sumX = 0, sumY = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const PolygonPoint& p = points[k];
    const PolygonPoint& next = points[(k + 1) % n];
    const PolygonPoint& previous = points[(k + n - 1) % n];
    perimeter += std::hypot(Extended(p.x) - next.x, Extended(p.y) - next.y);
    twiceArea += Extended(p.x) * (Extended(next.y) - previous.y);
    sumX += p.x;
    sumY += p.y;
  }
  m.perimeter = double(perimeter);
  m.area = double(twiceArea / 2);
  m.mean = {double(sumX / Extended(n)), double(sumY / Extended(n))};
  return m;
}

PolygonMapImage ApplyPolygonMap(PolygonMapKind kind, const PolygonMapParameters& q,
                                std::span<const PolygonPoint> points) {
  PolygonMapImage image;
  image.source.assign(points.begin(), points.end());
  const PolygonPoint centre{q.x, q.y};
  switch (kind) {
    case PolygonMapKind::PointReflection:
      image.centre = {q.centreX, q.centreY};
      break;
    case PolygonMapKind::Stretching:
    case PolygonMapKind::Rotation:
    case PolygonMapKind::Similarity:
      image.centre = centre;
      break;
    case PolygonMapKind::LineReflection:
      image.lineFrom = {q.x, q.y};
      image.lineTo = {q.x2, q.y2};
      image.mirrorLine = !(image.lineFrom == image.lineTo);
      break;
    default:
      break;
  }
  for (const PolygonPoint& p : points) {
    PolygonPoint r = p;
    switch (kind) {
      case PolygonMapKind::None:
        break;
      case PolygonMapKind::Translation:
        r = {double(Extended(p.x) + q.x), double(Extended(p.y) + q.y)};
        break;
      case PolygonMapKind::PointReflection:
        r = Stretched(p, image.centre, -1);
        break;
      case PolygonMapKind::LineReflection:
        r = Reflected(p, image.lineFrom, image.lineTo);
        break;
      case PolygonMapKind::Stretching:
        r = Stretched(p, centre, q.factor);
        break;
      case PolygonMapKind::Rotation:
      case PolygonMapKind::Similarity: {
        const PolygonPoint turned = Rotated(p, centre, q.angle);
        image.rotated.push_back(turned);
        image.radii.push_back(double(std::hypot(Extended(p.x) - centre.x, Extended(p.y) - centre.y)));
        r = kind == PolygonMapKind::Rotation ? turned : Stretched(turned, centre, q.factor);
        break;
      }
      case PolygonMapKind::ShearX:
        r = {double(Extended(p.x) + Extended(q.factor) * p.y), p.y};
        break;
      case PolygonMapKind::ShearY:
        r = {p.x, double(Extended(q.factor) * p.x + p.y)};
        break;
    }
    image.points.push_back(r);
  }
  return image;
}

std::vector<PolygonMapImage> ComposeMaps(std::span<const PolygonMapStep> maps, std::span<const PolygonPoint> points) {
  std::vector<PolygonMapImage> images;
  PolygonFigure current(points.begin(), points.end());
  for (const PolygonMapStep& step : maps) {
    if (step.kind == PolygonMapKind::None) break;
    images.push_back(ApplyPolygonMap(step.kind, step.parameters, current));
    current = images.back().points;
  }
  return images;
}

QString PolygonPointText(const PolygonPoint& p) {
  // The three decimals the corner fields take (a typed 1.234 is no 1.23), or four significant digits where
  // they keep fewer (an image at 0.0002 is no 0.000); what a map's rounding leaves beside 0 (a quarter
  // turn's 6E-17) reads 0.000.
  const double scale = std::max(std::fabs(p.x), std::fabs(p.y));
  const auto coordinate = [scale](double v) { return SignificantTextOr(FixedText(v, 3, 10), v, 3, scale); };
  return QStringLiteral("(") + coordinate(p.x) + QStringLiteral(" ; ") + coordinate(p.y) + QStringLiteral(")");
}

}  // namespace kv
