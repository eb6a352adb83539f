#include "core/canvas.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

QImage White(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

TEST(CanvasTest, LinesFromThePositionWithoutTheEndPixelAndAtTheOrigin) {
  QImage image = White(20, 20);
  {
    Canvas canvas(&image, QPoint(5, 3));
    canvas.Pen.Color = clRed;
    canvas.MoveTo(0, 0);
    canvas.LineTo(4, 0);
    EXPECT_EQ(canvas.PenPos(), QPoint(4, 0));
    canvas.LineTo(4, 4);
  }
  EXPECT_EQ(image.pixel(5, 3), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(8, 3), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(9, 3), qRgb(255, 0, 0));  // drawn as the start of the second line
  EXPECT_EQ(image.pixel(9, 6), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(9, 7), qRgb(255, 255, 255));  // end pixel left out
  EXPECT_EQ(image.pixel(4, 3), qRgb(255, 255, 255));
}

TEST(CanvasTest, NotXorDrawnTwiceRestoresThePicture) {
  QImage image = White(30, 30);
  image.setPixel(12, 10, qRgb(10, 200, 30));
  const QImage before = image.copy();
  {
    Canvas canvas(&image);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Mode = PenMode::NotXor;
    canvas.Brush.Style = GdiBrushStyle::Clear;
    for (int pass = 0; pass < 2; ++pass) {
      canvas.MoveTo(2, 10);
      canvas.LineTo(25, 10);
      if (pass == 0) {
        canvas.End();
        EXPECT_EQ(image.pixel(5, 10), qRgb(0, 0, 0));  // black not-xor white is black
      }
    }
  }
  EXPECT_EQ(image, before);
}

TEST(CanvasTest, ShapesUseTheBrushAndNullImagesDrawNothing) {
  QImage image = White(20, 20);
  {
    Canvas canvas(&image);
    canvas.Brush.Color = clRed;
    canvas.FillRect(QRect(2, 2, 4, 4));
    canvas.Pen.Color = clBlack;
    canvas.Brush.Style = GdiBrushStyle::Clear;
    canvas.Rectangle(10, 10, 15, 15);
  }
  EXPECT_EQ(image.pixel(2, 2), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(6, 6), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(12, 12), qRgb(255, 255, 255));  // clear brush
  EXPECT_EQ(image.pixel(14, 14), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(15, 15), qRgb(255, 255, 255));

  QImage none;
  Canvas empty(&none);
  empty.LineTo(5, 5);
  empty.Ellipse(0, 0, 4, 4);
  EXPECT_EQ(empty.TextOut(0, 0, "x"), QRect());
  EXPECT_EQ(empty.PenPos(), QPoint(5, 5));
}

}  // namespace
}  // namespace kv
