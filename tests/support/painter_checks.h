// What the painter tests share: a plain picture state and pixel checks with GDI's one-pixel allowance.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cmath>

#include "core/canvas.h"
#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/style_sections.h"
#include "core/types.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/view_transform.h"

namespace kv::testing_support {

inline constexpr kv::TColor kPlainWhite = 16777215;
inline constexpr kv::TColor kPlainSilver = 12632256;

// White background, the frame in silver, an 8-point font, radians, section 0 with default styles and no
// registered painter steps.
inline void PlainPictureSettings() {
  kv::GraphSteps() = {};
  kv::GraphBackColor = kPlainWhite;
  kv::GraphGridPenColor = kPlainSilver;
  kv::GraphFontColor = kPlainSilver;
  kv::GraphFontSize = 8;
  kv::GraphFontName = "DejaVu Sans";
  kv::RadianMode = 1;
  kv::ActiveSection = 0;
  kv::SectionStyles[0] = kv::TSectionStyle{};
}

// Where the world point lies on the paint box surface (the curve box starts at (45, 5)).
inline QPoint SurfacePoint(double x, double y) {
  return kv::PaintBox2Origin() + QPoint(int(std::lround(x / kv::ScaleX + kv::OriginX)),
                                        int(std::lround(-y / kv::ScaleY + kv::OriginY)));
}

// Where the view transform puts the world point on the paint box surface, with the curve box's offset (as
// the marks and the painters of the topic windows do, halves to the even neighbour).
inline QPoint CurvePixel(double x, double y) {
  return kv::PaintBox2Origin() + QPoint(int(std::nearbyint(x / kv::ScaleX + kv::OriginX)),
                                        int(std::nearbyint(kv::OriginY - y / kv::ScaleY)) + kv::ScreenOffsetY);
}

// Where the term walk puts the curve point on the paint box surface.
inline QPoint TermWalkPixel(double x, double y) {
  return kv::PaintBox2Origin() + QPoint(int(std::lround((x - kv::ViewXL) / kv::ScaleX)),
                                        int(std::lround((kv::ViewYOCopy - y) / kv::ScaleY + 5)));
}

// True when a pixel of the colour lies within `radius` pixels of the point.
inline bool ColourNear(const QImage& image, QPoint at, kv::TColor colour, int radius = 1) {
  const QRgb want = kv::ToQColor(colour).rgb();
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      const QPoint p = at + QPoint(dx, dy);
      if (image.rect().contains(p) && image.pixel(p) == want) return true;
    }
  }
  return false;
}

// Whether the point lies within `margin` pixels of the cell of a text the layer keeps: the layer's own
// lines stop there.
inline bool UnderText(const QImage& layer, QPoint at, int margin = 1) {
  const kv::KeptTexts* kept = kv::CanvasKeptTexts ? kv::CanvasKeptTexts(layer) : nullptr;
  if (!kept) return false;
  for (const kv::KeptText& text : kept->texts)
    if (text.cell.adjusted(-margin, -margin, margin, margin).contains(at)) return true;
  return false;
}

// How many pixels of the rectangle have the colour.
inline int ColourCount(const QImage& image, const QRect& rect, kv::TColor colour) {
  const QRgb want = kv::ToQColor(colour).rgb();
  int count = 0;
  const QRect r = rect.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) count += image.pixel(x, y) == want;
  }
  return count;
}

}  // namespace kv::testing_support
