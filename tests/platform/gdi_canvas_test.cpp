#include "platform/gdi_canvas.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace kv {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kGrey = 0xFF808080;

QImage Canvas(int w = 40, int h = 30) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

template <typename Draw>
QImage Drawn(Draw draw, int w = 40, int h = 30) {
  QImage image = Canvas(w, h);
  QPainter p(&image);
  draw(p);
  p.end();
  return image;
}

// Pixels whose colour differs from what `expected` gives for their place.
int Mismatches(const QImage& image, const std::function<QRgb(int, int)>& expected) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != expected(x, y)) ++count;
    }
  }
  return count;
}

bool Inked(const QImage& image, int x, int y) { return image.pixel(x, y) != kWhite; }

// The runs of inked and blank pixels along row y, starting with the first inked pixel.
QList<int> Runs(const QImage& image, int y, int from, int to) {
  QList<int> runs;
  bool inked = true;
  int length = 0;
  for (int x = from; x < to; ++x) {
    if (Inked(image, x, y) == inked) {
      ++length;
    } else {
      runs << length;
      inked = !inked;
      length = 1;
    }
  }
  runs << length;
  return runs;
}

TEST(GdiCanvas, RectangleLeavesOutTheRightAndBottomEdge) {
  // Outline over x 2..9 and y 3..7, grey inside, corners given in either order.
  auto outlined = [](int x, int y) {
    if (x < 2 || x > 9 || y < 3 || y > 7) return kWhite;
    return (x == 2 || x == 9 || y == 3 || y == 7) ? kBlack : kGrey;
  };
  for (const QRect& corners : {QRect(QPoint(2, 3), QPoint(10, 8)), QRect(QPoint(10, 8), QPoint(2, 3))}) {
    const QImage image = Drawn([&](QPainter& p) {
      p.setPen(MakeGdiPen(Qt::black));
      p.setBrush(QColor(kGrey));
      GdiRectangle(p, corners.left(), corners.top(), corners.right(), corners.bottom());
    });
    EXPECT_EQ(Mismatches(image, outlined), 0);
  }
  // Without a pen the fill is one pixel smaller in each direction.
  const QImage unframed = Drawn([](QPainter& p) {
    p.setPen(MakeGdiPen(Qt::black, 1, GdiPenStyle::Null));
    p.setBrush(QColor(kGrey));
    GdiRectangle(p, 2, 3, 10, 8);
  });
  EXPECT_EQ(Mismatches(unframed,
                       [](int x, int y) { return x >= 2 && x <= 8 && y >= 3 && y <= 6 ? kGrey : kWhite; }),
            0);
  const QImage filled = Drawn([](QPainter& p) { GdiFillRect(p, 2, 3, 10, 8, QColor(kGrey)); });
  EXPECT_EQ(
      Mismatches(filled, [](int x, int y) { return x >= 2 && x <= 9 && y >= 3 && y <= 7 ? kGrey : kWhite; }),
      0);
}

TEST(GdiCanvas, EllipseStaysInsideItsBoundingBox) {
  const QImage image = Drawn([](QPainter& p) {
    p.setPen(MakeGdiPen(Qt::black));
    p.setBrush(QColor(kGrey));
    GdiEllipse(p, 4, 5, 34, 25);
  });
  int outside = 0;
  bool left = false, right = false, top = false, bottom = false;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!Inked(image, x, y)) continue;
      if (x < 4 || x > 33 || y < 5 || y > 24) ++outside;
      left |= x == 4;
      right |= x == 33;
      top |= y == 5;
      bottom |= y == 24;
    }
  }
  EXPECT_EQ(outside, 0);
  EXPECT_TRUE(left && right && top && bottom);
  EXPECT_EQ(image.pixel(19, 15), kGrey);
}

TEST(GdiCanvas, LineToLeavesOutTheEndPixelAndKeepsThePosition) {
  QImage image = Canvas();
  QPainter p(&image);
  p.setPen(MakeGdiPen(Qt::black));
  GdiPenCursor cursor(p);
  cursor.MoveTo(1, 1);
  cursor.LineTo(10, 1);
  cursor.LineTo(10, 6);
  EXPECT_EQ(cursor.Position(), QPoint(10, 6));
  cursor.MoveTo(20, 20);
  cursor.LineTo(20, 20);  // a line of no length draws nothing
  p.end();
  EXPECT_EQ(Mismatches(image,
                       [](int x, int y) {
                         return (y == 1 && x >= 1 && x <= 10) || (x == 10 && y >= 1 && y <= 5) ? kBlack
                                                                                               : kWhite;
                       }),
            0);
  // Leftwards and upwards the end pixel is left out as well, not the start.
  const QImage back = Drawn([](QPainter& q) {
    q.setPen(MakeGdiPen(Qt::black));
    GdiPenCursor c(q);
    c.MoveTo(30, 20);
    c.LineTo(20, 20);
    c.LineTo(20, 12);
  });
  EXPECT_TRUE(Inked(back, 30, 20));
  EXPECT_TRUE(Inked(back, 20, 20));
  EXPECT_TRUE(Inked(back, 20, 13));
  EXPECT_FALSE(Inked(back, 20, 12));
  EXPECT_FALSE(Inked(back, 31, 20));
}

QSet<std::pair<int, int>> LinePixels(QPoint from, QPoint to) {
  const QImage image = Drawn(
      [&](QPainter& p) {
        p.setPen(MakeGdiPen(Qt::black));
        GdiLine(p, from.x(), from.y(), to.x(), to.y());
      },
      41, 41);
  QSet<std::pair<int, int>> pixels;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (Inked(image, x, y)) pixels.insert({x, y});
    }
  }
  return pixels;
}

TEST(GdiCanvas, LinesInEveryDirectionCoverTheSamePixelsBothWays) {
  const QPoint centre(20, 20);
  int failures = 0;
  for (const QPoint& offset : {QPoint(12, 5), QPoint(5, 12), QPoint(-5, 12), QPoint(-12, 5), QPoint(-12, -5),
                               QPoint(-5, -12), QPoint(5, -12), QPoint(12, -5), QPoint(8, 8), QPoint(-8, 8),
                               QPoint(10, 1), QPoint(1, -10), QPoint(6, 3), QPoint(-3, -6), QPoint(0, 9)}) {
    const QPoint end = centre + offset;
    QSet<std::pair<int, int>> forward = LinePixels(centre, end);
    QSet<std::pair<int, int>> backward = LinePixels(end, centre);
    const int length = std::max(std::abs(offset.x()), std::abs(offset.y()));
    if (forward.size() != length || backward.size() != length) ++failures;
    if (forward.contains({end.x(), end.y()}) || backward.contains({centre.x(), centre.y()})) ++failures;
    forward.insert({end.x(), end.y()});
    backward.insert({centre.x(), centre.y()});
    if (forward != backward) ++failures;
  }
  EXPECT_EQ(failures, 0);
}

TEST(GdiCanvas, LinesStartingJustOutsideTheImageWriteNothingThere) {
  // Drawn towards the upper left from one pixel beyond the right edge and the bottom edge: the first
  // pixel lies outside and must not land in the next row (or past the image's last row).
  const QImage image = Drawn([](QPainter& p) {
    p.setPen(MakeGdiPen(Qt::black));
    GdiLine(p, 40, 10, 35, 5);
    GdiLine(p, 20, 30, 15, 20);
  });
  EXPECT_FALSE(Inked(image, 0, 11));
  EXPECT_TRUE(Inked(image, 39, 9) || Inked(image, 39, 10));
  EXPECT_TRUE(Inked(image, 20, 29) || Inked(image, 19, 29));
}

TEST(GdiCanvas, EllipsesFromTheSpriteCacheEqualTheDirectlyDrawnOnes) {
  // Sizes, places (also across the edges, under a shift and a clip) and colours as the markers and the
  // circles use them; sprites are written straight into the image as far as they lie inside it.
  int mismatches = 0;
  for (const auto& [width, height, clipRect] : {std::tuple{40, 30, QRect(2, 3, 30, 20)}, std::tuple{260, 210, QRect(20, 9, 200, 150)}}) {
  const int w = width, h = height;
  const QRect clip = clipRect;
  for (const bool clipped : {false, true}) {
    for (const QColor& brush : {QColor(Qt::red), QColor(Qt::transparent)}) {
      for (int size : {1, 2, 6, 7, 12, 24, 30, 57, 116, 201}) {
        for (const QPoint& at : {QPoint(5, 5), QPoint(-3, 10), QPoint(w - 5, h - 4), QPoint(17, 2), QPoint(-60, -40)}) {
          auto draw = [&](bool direct) {
            return Drawn([&](QPainter& p) {
              p.translate(1, 2);
              if (clipped) p.setClipRect(clip);
              p.setPen(MakeGdiPen(Qt::black));
              if (brush.alpha() == 0) p.setBrush(Qt::NoBrush);
              else p.setBrush(brush);
              if (direct) p.drawEllipse(QRect(at.x(), at.y(), size - 1, size - 1));
              else GdiEllipse(p, at.x(), at.y(), at.x() + size, at.y() + size);
            }, w, h);
          };
          const QImage reference = draw(true);
          mismatches += int(draw(false) != reference);  // large ones take their sprite from the second on
          mismatches += int(draw(false) != reference);
        }
      }
    }
  }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(GdiCanvas, VeryLongLinesShowTheirPixelsInsideTheImage) {
  // Far beyond the image on both sides, and with the slope of a short line that it must match.
  const QImage across = Drawn([](QPainter& p) {
    p.setPen(MakeGdiPen(Qt::black, 1, GdiPenStyle::Dot));
    GdiLine(p, -2000000001, 5, 2000000000, 5);
  });
  EXPECT_GT(Runs(across, 5, 0, 40).size(), 10);
  const QImage longLine = Drawn([](QPainter& p) {
    p.setPen(MakeGdiPen(Qt::black));
    GdiLine(p, 3, 1, 3 + 2 * 3000000, 1 + 3000000);
  });
  const QImage shortLine = Drawn([](QPainter& p) {
    p.setPen(MakeGdiPen(Qt::black));
    GdiLine(p, 3, 1, 3 + 2 * 30, 1 + 30);
  });
  EXPECT_EQ(Mismatches(longLine, [&](int x, int y) { return shortLine.pixel(x, y); }), 0);
  // Coming in from far outside on the left.
  const QImage entering = Drawn([](QPainter& p) {
    p.setPen(MakeGdiPen(Qt::black));
    GdiLine(p, 3 - 2 * 3000000, 1 - 3000000, 3, 1);
  });
  EXPECT_FALSE(Inked(entering, 3, 1));
  EXPECT_TRUE(Inked(entering, 1, 0) || Inked(entering, 2, 0));
}

TEST(GdiCanvas, LinesStartingJustPastAnEdgeWriteNothingOutsideTheImage) {
  // Lines leaving from one pixel beyond the right and the bottom edge, back into the image.
  const QImage image = Drawn([](QPainter& p) {
    p.setPen(MakeGdiPen(Qt::black));
    GdiLine(p, 40, 5, 30, 8);
    GdiLine(p, 20, 30, 15, 20);
  }, 40, 30);
  EXPECT_FALSE(Inked(image, 0, 6)) << "the pixel after the end of row 5";
  EXPECT_TRUE(Inked(image, 38, 5) || Inked(image, 39, 5));
  EXPECT_TRUE(Inked(image, 20, 29) || Inked(image, 19, 29));
}

TEST(GdiCanvas, LinesFollowTheTranslationAndWidePensDrawWithQt) {
  const QImage moved = Drawn([](QPainter& p) {
    p.setPen(MakeGdiPen(Qt::black));
    p.translate(5, 7);
    GdiLine(p, 0, 0, 10, 0);
  });
  EXPECT_TRUE(Inked(moved, 5, 7));
  EXPECT_TRUE(Inked(moved, 14, 7));
  EXPECT_FALSE(Inked(moved, 15, 7));
  EXPECT_FALSE(Inked(moved, 0, 0));
  const QImage wide = Drawn([](QPainter& p) {
    p.setPen(MakeGdiPen(Qt::black, 5, GdiPenStyle::Dash));
    GdiLine(p, 5, 15, 35, 15);
  });
  for (int y = 13; y <= 17; ++y) EXPECT_TRUE(Inked(wide, 20, y)) << y;
  EXPECT_TRUE(Inked(wide, 28, 15));  // solid, not dashed
  EXPECT_FALSE(Inked(wide, 20, 20));
}

TEST(GdiCanvas, PolylineLeavesOutOnlyTheLastPixelAndPolygonCloses) {
  const QPoint corners[] = {{2, 2}, {20, 2}, {20, 12}, {2, 12}};
  const QImage line = Drawn([&](QPainter& p) {
    p.setPen(MakeGdiPen(Qt::black));
    GdiPolyline(p, corners);
  });
  EXPECT_TRUE(Inked(line, 20, 2));
  EXPECT_TRUE(Inked(line, 3, 12));
  EXPECT_FALSE(Inked(line, 2, 12));
  EXPECT_FALSE(Inked(line, 2, 7));
  const QImage shape = Drawn([&](QPainter& p) {
    p.setPen(MakeGdiPen(Qt::black));
    p.setBrush(QColor(kGrey));
    GdiPolygon(p, corners);
  });
  EXPECT_EQ(shape.pixel(2, 7), kBlack);
  EXPECT_EQ(shape.pixel(2, 12), kBlack);
  EXPECT_EQ(shape.pixel(10, 7), kGrey);
  EXPECT_FALSE(Inked(shape, 21, 7));
  // Too few points draw nothing.
  const QImage none = Drawn([&](QPainter& p) {
    p.setPen(MakeGdiPen(Qt::black));
    GdiPolygon(p, std::span<const QPoint>(corners, 1));
    GdiPolyline(p, std::span<const QPoint>(corners, 1));
  });
  EXPECT_EQ(Mismatches(none, [](int, int) { return kWhite; }), 0);
}

TEST(GdiCanvas, CosmeticPenStylesHaveGdiRunsAndWidePensAreSolid) {
  struct Case {
    GdiPenStyle style;
    QList<int> runs;  // along a line from x 0 to x 48, end pixel left out
  };
  const QList<Case> cases = {
      {GdiPenStyle::Solid, {48}},
      {GdiPenStyle::Dash, {18, 6, 18, 6}},
      {GdiPenStyle::Dot, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
      {GdiPenStyle::DashDot, {9, 6, 3, 6, 9, 6, 3, 6}},
      {GdiPenStyle::DashDotDot, {9, 3, 3, 3, 3, 3, 9, 3, 3, 3, 3, 3}},
  };
  for (const Case& c : cases) {
    const QImage image = Drawn(
        [&](QPainter& p) {
          p.setPen(MakeGdiPen(Qt::black, 1, c.style));
          GdiLine(p, 0, 2, 48, 2);
        },
        60, 5);
    EXPECT_EQ(Runs(image, 2, 0, 48), c.runs) << int(c.style);
    EXPECT_FALSE(Inked(image, 48, 2));
  }
  // The dashes run on over the lines of a polyline but start again with every LineTo.
  const QPoint joined[] = {{0, 2}, {10, 2}, {48, 2}};
  const QImage polyline = Drawn(
      [&](QPainter& p) {
        p.setPen(MakeGdiPen(Qt::black, 1, GdiPenStyle::Dash));
        GdiPolyline(p, joined);
        GdiPenCursor cursor(p);
        cursor.MoveTo(0, 4);
        cursor.LineTo(10, 4);
        cursor.LineTo(48, 4);
      },
      60, 6);
  EXPECT_EQ(Runs(polyline, 2, 0, 48), QList<int>({18, 6, 18, 6}));
  EXPECT_EQ(Runs(polyline, 4, 0, 48), QList<int>({28, 6, 14}));
  for (GdiPenStyle style : {GdiPenStyle::Dash, GdiPenStyle::Dot, GdiPenStyle::DashDot}) {
    const QPen wide = MakeGdiPen(Qt::red, 3, style);
    EXPECT_EQ(wide.style(), Qt::SolidLine);
    EXPECT_EQ(wide.width(), 3);
    EXPECT_EQ(MakeGdiPen(Qt::red, 0, style).width(), 1);
  }
  EXPECT_EQ(MakeGdiPen(Qt::red, 1, GdiPenStyle::Null).style(), Qt::NoPen);
}

// Whole-pixel patterns are walked by a table, longer or fractional ones by counting along the pattern;
// both ink pixel i of a polyline exactly when the pattern at (offset + i) is in a dash.
TEST(GdiCanvas, DashPatternsInkTheirPixelsAlongThePolyline) {
  struct Case {
    QList<qreal> pattern;
    qreal offset;
  };
  const Case cases[] = {{{5, 3, 2, 4}, 0}, {{5, 3, 2, 4}, 9}, {{40, 30}, 13}, {{2.5, 1.5}, 0}, {{1, 0, 2, 3}, -4}};
  const QPoint corners[] = {{0, 2}, {17, 2}, {31, 2}, {118, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    QPen pen(Qt::black, 1, Qt::CustomDashLine);
    pen.setDashPattern(c.pattern);
    pen.setDashOffset(c.offset);
    const QImage image = Drawn(
        [&](QPainter& p) {
          p.setPen(pen);
          GdiPolyline(p, corners);
        },
        120, 4);
    qreal total = 0;
    for (qreal d : c.pattern) total += d;
    int wrong = 0;
    for (int x = 0; x < 118; ++x) {
      qreal at = std::fmod(std::fmod(c.offset, total) + total + x, total);
      bool inked = false;
      for (qsizetype i = 0; i < c.pattern.size(); at -= c.pattern[i], ++i) {
        if (at < c.pattern[i]) {
          inked = i % 2 == 0;
          break;
        }
      }
      wrong += Inked(image, x, 2) != inked;
    }
    EXPECT_EQ(wrong, 0);
  }
}

// Polylines written straight into an RGB32 image (lines lying inside it walked without clipping, lines
// beside it left out) against the same drawn into an RGB888 image, whose pixels go through the painter.
TEST(GdiCanvas, PolylinesWrittenIntoTheImageEqualThoseThePainterDraws) {
  struct Case {
    GdiPenStyle style;
    int width;
    QPoint shift;
    QRect clip;  // none when empty
  };
  const Case cases[] = {
      {GdiPenStyle::Solid, 1, {0, 0}, {}},          {GdiPenStyle::Solid, 0, {3, -2}, {}},
      {GdiPenStyle::Solid, 1, {0, 0}, {5, 4, 50, 30}}, {GdiPenStyle::Solid, 1, {-4, 6}, {0, 0, 70, 20}},
      {GdiPenStyle::Dash, 1, {0, 0}, {}},           {GdiPenStyle::Dot, 1, {2, 1}, {5, 4, 50, 30}},
      {GdiPenStyle::DashDot, 1, {0, 0}, {}},        {GdiPenStyle::Solid, 2, {0, 0}, {5, 4, 50, 30}},
      {GdiPenStyle::Dash, 3, {1, 1}, {}},
  };
  // A steep wave leaving the image above and below, a pole, a curve wholly above the image, neighbours
  // far apart, points far beyond GDI's range, and a star of lines in every direction through ties.
  std::vector<std::vector<QPoint>> curves(6);
  for (const QPoint& offset : {QPoint(6, 3), QPoint(3, 6), QPoint(-3, 6), QPoint(-6, 3), QPoint(-6, -3),
                               QPoint(-3, -6), QPoint(3, -6), QPoint(6, -3), QPoint(1, 8), QPoint(-1, -8),
                               QPoint(8, -1), QPoint(-8, 1), QPoint(5, 5), QPoint(0, -7), QPoint(-7, 0)}) {
    curves[5].push_back(QPoint(35, 25));
    curves[5].push_back(QPoint(35, 25) + offset);
  }
  for (int x = -5; x < 76; ++x) {
    curves[0].push_back({x, int(std::lround(25 + 32 * std::sin(x / 5.0)))});
    if (x != 30) curves[1].push_back({x, int(std::clamp(25 + 300.0 / (x - 30), -10000.0, 10000.0))});
    curves[2].push_back({x, int(std::lround(-20 + 8 * std::sin(x / 3.0)))});
  }
  unsigned seed = 12345;
  for (int i = 0; i < 60; ++i) {
    seed = seed * 1103515245u + 12345u;
    curves[3].push_back({int(seed >> 16) % 110 - 20, int(seed >> 8) % 90 - 20});
  }
  curves[4] = {{-3000000, 10}, {35, 25}, {2000000000, -2000000000}, {20, 45}, {69, 0}, {0, 49}, {-1, 50}};
  const QColor colour(0, 0, 255);
  int mismatches = 0;
  for (const Case& c : cases) {
    auto draw = [&](QImage::Format format) {
      QImage image(70, 50, format);
      image.fill(Qt::white);
      QPainter p(&image);
      p.translate(c.shift);
      if (!c.clip.isEmpty()) p.setClipRect(c.clip);
      p.setPen(MakeGdiPen(colour, c.width, c.style));
      for (const std::vector<QPoint>& curve : curves) GdiPolyline(p, curve);
      p.setBrush(Qt::NoBrush);
      GdiPolygon(p, std::span<const QPoint>(curves[3]).first(7));
      p.end();
      return image.convertToFormat(QImage::Format_RGB32);
    };
    const QImage direct = draw(QImage::Format_RGB32);
    const QImage painted = draw(QImage::Format_RGB888);
    const int wrong = Mismatches(direct, [&](int x, int y) { return painted.pixel(x, y); });
    EXPECT_EQ(wrong, 0) << "style " << int(c.style) << " width " << c.width;
    mismatches += wrong;
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(GdiCanvas, PieRunsCounterClockwiseBetweenRaysFromTheCentre) {
  auto pie = [](int x3, int y3, int x4, int y4) {
    return Drawn(
        [&](QPainter& p) {
          p.setPen(MakeGdiPen(Qt::black));
          p.setBrush(QColor(kGrey));
          GdiPie(p, 0, 0, 81, 41, x3, y3, x4, y4);
        },
        90, 50);
  };
  // The ellipse is twice as wide as high: the ray through the box corner (80, 0) leaves the centre at
  // 26.6 degrees; a parameter angle of that size would end at 14 degrees.
  const QImage wedge = pie(80, 20, 80, 0);
  auto at = [](double degrees, double r) {
    const double a = degrees * std::numbers::pi / 180;
    return QPoint(int(std::lround(40 + r * std::cos(a))), int(std::lround(20 - r * std::sin(a))));
  };
  for (double degrees : {5.0, 20.0})
    EXPECT_TRUE(Inked(wedge, at(degrees, 25).x(), at(degrees, 25).y())) << degrees;
  for (double degrees : {33.0, 90.0, 180.0, 300.0}) {
    EXPECT_FALSE(Inked(wedge, at(degrees, 15).x(), at(degrees, 15).y())) << degrees;
  }
  // The rays swapped: the other three quarters of the way round.
  const QImage rest = pie(80, 0, 80, 20);
  EXPECT_FALSE(Inked(rest, at(15, 25).x(), at(15, 25).y()));
  for (double degrees : {90.0, 180.0, 300.0}) {
    EXPECT_TRUE(Inked(rest, at(degrees, 15).x(), at(degrees, 15).y())) << degrees;
  }
}

TEST(GdiCanvas, ChordAndArcFollowTheSameRays) {
  const QImage chord = Drawn(
      [](QPainter& p) {
        p.setPen(MakeGdiPen(Qt::black));
        p.setBrush(QColor(kGrey));
        GdiChord(p, 0, 0, 41, 41, 40, 20, 20, 0);
      },
      50, 50);
  EXPECT_EQ(chord.pixel(33, 7), kGrey);
  EXPECT_FALSE(Inked(chord, 20, 20));
  EXPECT_FALSE(Inked(chord, 10, 30));
  // The same ray twice gives the whole ellipse, as its outline.
  const QImage full = Drawn([](QPainter& p) {
    p.setPen(MakeGdiPen(Qt::black));
    GdiArc(p, 5, 5, 36, 26, 36, 15, 36, 15);
  });
  const QImage ellipse = Drawn([](QPainter& p) {
    p.setPen(MakeGdiPen(Qt::black));
    p.setBrush(Qt::NoBrush);
    GdiEllipse(p, 5, 5, 36, 26);
  });
  int differing = 0, inked = 0;
  for (int y = 0; y < full.height(); ++y) {
    for (int x = 0; x < full.width(); ++x) {
      inked += Inked(ellipse, x, y);
      differing += Inked(full, x, y) != Inked(ellipse, x, y);
    }
  }
  EXPECT_GT(inked, 60);
  EXPECT_EQ(differing, 0);
  // A part of the way round is a part of the same outline.
  const QImage quarter = Drawn([](QPainter& p) {
    p.setPen(MakeGdiPen(Qt::black));
    GdiArc(p, 5, 5, 36, 26, 36, 15, 20, 0);
  });
  int arc = 0, strays = 0;
  for (int y = 0; y < quarter.height(); ++y) {
    for (int x = 0; x < quarter.width(); ++x) {
      if (!Inked(quarter, x, y)) continue;
      ++arc;
      strays += !Inked(ellipse, x, y) || x < 19 || y > 16;
    }
  }
  EXPECT_GT(arc, inked / 5);
  EXPECT_EQ(strays, 0);
}

TEST(GdiCanvas, ArcsPiesAndChordsFromTheirOwnBoxEqualThoseTheImageClipDraws) {
  // An unclipped painter takes the figure's own box; a clip over the whole image keeps the painter's path.
  // Sizes, rays (also on the axes and the same ray twice), dashed and coloured pens over a coloured
  // ground, shifted painters and boxes across the edges.
  struct Case {
    QRect box;
    QPoint from, to;
  };
  const Case cases[] = {
      {{10, 10, 60, 60}, {80, 40}, {40, 0}},   {{10, 10, 60, 60}, {40, 0}, {80, 40}},
      {{5, 20, 90, 31}, {0, 0}, {99, 99}},     {{5, 20, 90, 31}, {50, 35}, {50, 35}},
      {{-30, -20, 70, 60}, {0, 70}, {90, 10}}, {{40, 30, 100, 90}, {33, 12}, {-7, 80}},
      {{12, 12, 13, 13}, {40, 0}, {0, 40}},    {{20, 8, 21, 70}, {30, 90}, {35, 10}},
      {{-300, -40, 500, 400}, {60, 0}, {30, 0}}, {{-150, -150, 200, 200}, {75, 66}, {40, 69}},
      {{30, 20, 31, 41}, {61, 20}, {61, 21}},    {{15, 15, 50, 50}, {0, 29}, {10, 29}},
  };
  int mismatches = 0, inked = 0;
  // Each figure is drawn again from its kept picture, also in other colours over another ground.
  const std::pair<QColor, QColor> colourings[] = {{QColor(200, 230, 120), QColor(20, 60, 200)},
                                                  {QColor(90, 40, 160), QColor(250, 250, 30)}};
  for (const Case& c : cases) {
    for (const GdiPenStyle style : {GdiPenStyle::Solid, GdiPenStyle::Dash, GdiPenStyle::DashDot}) {
      for (const QPoint& shift : {QPoint(0, 0), QPoint(3, -2)}) {
      for (const auto& [shapeKind, brushStyle] : {std::pair{0, GdiBrushStyle::Clear}, std::pair{1, GdiBrushStyle::Solid},
                                         std::pair{1, GdiBrushStyle::Clear}, std::pair{2, GdiBrushStyle::Solid},
                                         std::pair{2, GdiBrushStyle::Cross}}) {
      for (const auto& [groundColour, penColour] : colourings) {
        const int shape = shapeKind;
        const GdiBrushStyle brush = brushStyle;
        const QColor ground = groundColour, pen = penColour;
        auto draw = [&](bool clipped) {
          QImage image(80, 70, QImage::Format_RGB32);
          image.fill(ground);
          QPainter p(&image);
          p.translate(shift);
          if (clipped) p.setClipRect(QRect(-100, -100, 400, 400));
          p.setPen(MakeGdiPen(pen, 1, style));
          p.setBrush(MakeGdiBrush(QColor(240, 20, 10), brush));
          const int x1 = c.box.left(), y1 = c.box.top(), x2 = c.box.right(), y2 = c.box.bottom();
          const int x3 = c.from.x(), y3 = c.from.y(), x4 = c.to.x(), y4 = c.to.y();
          if (shape == 0) GdiArc(p, x1, y1, x2, y2, x3, y3, x4, y4);
          if (shape == 1) GdiPie(p, x1, y1, x2, y2, x3, y3, x4, y4);
          if (shape == 2) GdiChord(p, x1, y1, x2, y2, x3, y3, x4, y4);
          p.end();
          return image;
        };
        const QImage blended = draw(false);
        const QImage again = draw(false);
        const QImage reference = draw(true);
        mismatches += Mismatches(blended, [&](int x, int y) { return reference.pixel(x, y); });
        mismatches += Mismatches(again, [&](int x, int y) { return reference.pixel(x, y); });
        inked += Mismatches(reference, [&](int, int) { return ground.rgb(); });
      }
      }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(inked, 40000);
}

TEST(GdiCanvas, TextOutPutsTheCellTopLeftAtThePoint) {
  QFont font("DejaVu Sans");
  font.setPixelSize(14);
  QRect cell;
  const QImage transparent = Drawn(
      [&](QPainter& p) {
        p.setFont(font);
        p.setPen(Qt::black);
        cell = GdiTextOut(p, 5, 10, "Hgy");
      },
      60, 40);
  EXPECT_EQ(cell.topLeft(), QPoint(5, 10));
  int inkTop = 99, inkBottom = -1, outside = 0;
  for (int y = 0; y < transparent.height(); ++y) {
    for (int x = 0; x < transparent.width(); ++x) {
      if (!Inked(transparent, x, y)) continue;
      inkTop = std::min(inkTop, y);
      inkBottom = std::max(inkBottom, y);
      outside += !cell.contains(x, y);
    }
  }
  EXPECT_EQ(outside, 0);
  EXPECT_GE(inkTop, 10);
  EXPECT_LE(inkTop, 14);          // the capital reaches near the top of the cell
  EXPECT_GT(inkBottom, 10 + 10);  // the descenders reach below the baseline
  const QImage opaque = Drawn(
      [&](QPainter& p) {
        p.setFont(font);
        p.setPen(Qt::black);
        GdiTextOut(p, 5, 10, "Hgy", GdiBackground::Opaque, Qt::red);
      },
      60, 40);
  EXPECT_EQ(
      Mismatches(opaque, [&](int x, int y) { return cell.contains(x, y) ? opaque.pixel(x, y) : kWhite; }), 0);
  EXPECT_EQ(opaque.pixel(cell.right(), cell.top()), QColor(Qt::red).rgb());
}

TEST(GdiCanvas, TextOutFarOffThePageEndsItsCellAtTheIntRange) {
  QFont font("DejaVu Sans");
  font.setPixelSize(14);
  const struct {
    int x, y;
  } cases[] = {{INT_MAX - 3, 10}, {10, INT_MAX - 3}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {-(1 << 28), 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    QRect cell;
    int width = 0;
    const QImage image = Drawn(
        [&](QPainter& p) {
          p.setFont(font);
          p.setPen(Qt::black);
          width = p.fontMetrics().horizontalAdvance("Hgy");
          cell = GdiTextOut(p, c.x, c.y, "Hgy", GdiBackground::Opaque, Qt::red);
        },
        60, 40);
    EXPECT_EQ(cell.topLeft(), QPoint(c.x, c.y));
    EXPECT_EQ(cell.right(), int(std::min<qint64>(qint64(c.x) + width - 1, INT_MAX)));
    EXPECT_GE(cell.bottom(), cell.top());
    EXPECT_EQ(Mismatches(image, [](int, int) { return kWhite; }), 0);
  }
}

}  // namespace
}  // namespace kv
