#include <gtest/gtest.h>

#include <QImage>

#include "graph3d/raster.h"
#include "support/image_checks.h"

namespace kv {
namespace {

using testing_support::DifferentPixels;

QImage WhiteImage() {
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

TEST(Raster, DirectLinesCoverTheCanvasPixels) {
  const QLine lines[] = {{5, 5, 60, 5},   {5, 5, 5, 40},   {60, 40, 3, 2},  {3, 2, 60, 40}, {10, 30, 50, 10},
                         {50, 10, 10, 30}, {-20, -5, 80, 60}, {32, 24, 33, 26}, {0, 47, 63, 0}, {7, 7, 7, 7},
                         {-100, 20, 200, 21}, {30, -50, 31, 100}};
  for (const QLine& l : lines) {
    QImage canvasImage = WhiteImage(), directImage = WhiteImage();
    {
      Canvas c(&canvasImage);
      c.Pen.Color = clRed;
      c.MoveTo(l.x1(), l.y1());
      c.LineTo(l.x2(), l.y2());
    }
    Canvas d(&directImage);
    d.Pen.Color = clRed;
    ASSERT_TRUE(DirectLines(d));
    DirectLine(d, l.x1(), l.y1(), l.x2(), l.y2());
    EXPECT_EQ(DifferentPixels(canvasImage, directImage), 0) << l.x1() << "," << l.y1() << " " << l.x2() << "," << l.y2();
  }
}

TEST(Raster, DirectPolygonsFillAsTheCanvasWithinAPixelOfTheEdge) {
  const std::vector<std::vector<QPoint>> polygons = {
      {{5, 5}, {50, 8}, {40, 40}, {8, 30}}, {{10, 10}, {30, 10}, {30, 30}, {10, 30}}, {{32, 2}, {60, 44}, {2, 44}},
      {{-10, -10}, {70, 5}, {20, 60}}};
  for (const auto& polygon : polygons) {
    QImage canvasImage = WhiteImage(), directImage = WhiteImage();
    {
      Canvas c(&canvasImage);
      c.Pen.Color = clBlue;
      c.Brush.Color = clRed;
      c.Polygon(polygon);
    }
    Canvas d(&directImage);
    d.Pen.Color = clBlue;
    d.Brush.Color = clRed;
    ASSERT_TRUE(DirectFill(d));
    DirectPolygon(d, polygon);
    EXPECT_LE(DifferentPixels(canvasImage, directImage), int(polygon.size()) * 8) << polygon.size();
  }
}

TEST(Raster, OtherPensAndClipsGoThroughTheCanvas) {
  QImage image = WhiteImage();
  Canvas c(&image);
  EXPECT_TRUE(DirectLines(c));
  c.Pen.Style = GdiPenStyle::Dot;
  EXPECT_FALSE(DirectLines(c));
  c.Pen.Style = GdiPenStyle::Solid;
  c.Pen.Width = 2;
  EXPECT_FALSE(DirectLines(c));
  c.Pen.Width = 1;
  c.Brush.Style = GdiBrushStyle::BDiagonal;
  EXPECT_FALSE(DirectFill(c));
  c.Brush.Style = GdiBrushStyle::Solid;
  c.SetClipRect(QRect(0, 0, 10, 10));
  EXPECT_FALSE(DirectLines(c));
}

}  // namespace
}  // namespace kv
