// The surface plot: its rules for angles, ranges and magnification, the two-colour coding and the
// cells a handler keeps from being drawn, read from the rendered picture.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "graph3d/surface_plot.h"
#include "support/scene_texts.h"

namespace kv {
namespace {

int CountColour(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
  return n;
}

// A flat plot of N × N zeros over 400 × 300 pixels without mesh, coloured in one solid colour.
class SurfacePlotTest : public testing::Test {
 protected:
  void SetUp() override {
    plot_.resize(400, 300);
    plot_.Change([](SurfacePlotSettings& s) {
      s.CentX = 200;
      s.CentY = 150;
      s.MeshVisible = false;
      s.ColorLow = s.ColorHigh = 255;  // red
      s.VisibleXCoords = s.VisibleYCoords = s.VisibleZCoords = false;
    });
    plot_.SetGridSize(10, 10);
  }
  QImage Picture() {
    QImage image(400, 300, QImage::Format_RGB32);
    plot_.Render(image);
    return image;
  }
  SurfacePlot plot_;
};

TEST_F(SurfacePlotTest, AnglesAreKeptWithinAFullTurn) {
  const std::pair<double, double> cases[] = {{-1, 359}, {0, 0}, {361, 1}, {720, 0}, {-361, 359}};
  for (const auto& [set, kept] : cases) {
    plot_.Change([set = set](SurfacePlotSettings& s) { s.ViewAngleZ = set; s.ViewAngleX = set; });
    EXPECT_DOUBLE_EQ(plot_.Settings().ViewAngleZ, kept) << set;
    EXPECT_DOUBLE_EQ(plot_.Settings().ViewAngleX, kept) << set;
  }
}

TEST_F(SurfacePlotTest, ARangeIsNeverEmpty) {
  using A = SurfacePlot::Axis;
  plot_.SetRangeHigh(A::Z, 0);
  plot_.SetRangeLow(A::Z, 0);  // equal to the high bound: moved down
  EXPECT_EQ(plot_.RangeLow(A::Z), -1);
  EXPECT_EQ(plot_.RangeHigh(A::Z), 0);
  plot_.SetRangeHigh(A::X, -1);  // equal to the low bound: moved up
  EXPECT_EQ(plot_.RangeHigh(A::X), 0);
}

TEST_F(SurfacePlotTest, MagnificationStaysWithinBounds) {
  plot_.Change([](SurfacePlotSettings& s) { s.Magnification = 0; });
  EXPECT_EQ(plot_.Settings().Magnification, SurfacePlot::kMinMagnification);
  plot_.Change([](SurfacePlotSettings& s) { s.Magnification = 1e6; });
  EXPECT_EQ(plot_.Settings().Magnification, SurfacePlot::kMaxMagnification);
}

TEST_F(SurfacePlotTest, HandledCellsAreLeftOut) {
  const int all = CountColour(Picture(), qRgb(255, 0, 0));
  EXPECT_GT(all, 1000);
  int asked = 0;
  plot_.OnBeforeRenderPolygon = [&asked](int x, int, bool& handled, QColor&) {
    ++asked;
    handled = x <= 4;  // the lower half of the columns
  };
  const int half = CountColour(Picture(), qRgb(255, 0, 0));
  EXPECT_EQ(asked, 81);
  EXPECT_GT(half, all / 3);
  EXPECT_LT(half, all * 2 / 3);
  plot_.OnBeforeRenderPolygon = [](int, int, bool& handled, QColor&) { handled = true; };
  EXPECT_EQ(CountColour(Picture(), qRgb(255, 0, 0)), 0);
}

TEST_F(SurfacePlotTest, TwoColourCodingBlendsFromLowToHigh) {
  plot_.Change([](SurfacePlotSettings& s) {
    s.ColorLow = 0;          // black
    s.ColorHigh = 16777215;  // white
    s.ColorScaleLow = 0;
    s.ColorScaleHigh = 10;
  });
  QList<int> seen;
  plot_.OnBeforeRenderPolygon = [&seen](int, int, bool&, QColor& colour) { seen << colour.red(); };
  const std::pair<double, int> cases[] = {{-5, 0}, {0, 0}, {5, 128}, {10, 255}, {20, 255}};
  for (const auto& [value, red] : cases) {
    for (int c = 1; c <= 10; ++c)
      for (int r = 1; r <= 10; ++r) plot_.SetElem(c, r, value);
    seen.clear();
    Picture();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.front(), red) << value;
  }
}

TEST_F(SurfacePlotTest, ACellTakesItsHighestCorner) {
  plot_.Change([](SurfacePlotSettings& s) {
    s.ColorLow = 0;
    s.ColorHigh = 16777215;
    s.ColorScaleLow = 0;
    s.ColorScaleHigh = 10;
  });
  plot_.SetElem(2, 2, 10);
  int white = 0;
  plot_.OnBeforeRenderPolygon = [&white](int, int, bool&, QColor& colour) { white += colour.red() == 255; };
  Picture();
  EXPECT_EQ(white, 4);  // the four cells around the point
}

TEST_F(SurfacePlotTest, DataRenderedEventDrawsOnThePicture) {
  plot_.OnDataRendered = [](QPainter& p) { p.fillRect(0, 0, 10, 10, Qt::green); };
  EXPECT_EQ(CountColour(Picture(), qRgb(0, 255, 0)), 100);
}

TEST_F(SurfacePlotTest, SuspendedChangesRepaintOnceOnResume) {
  const QImage before = plot_.Picture();
  const int count = plot_.RenderCount();
  plot_.SuspendRepaint();
  plot_.Change([](SurfacePlotSettings& s) { s.ColorBakGnd = 0; });
  plot_.Change([](SurfacePlotSettings& s) { s.ViewAngleZ = 10; });
  plot_.ResumeRepaint();
  plot_.Picture();
  plot_.Picture();
  EXPECT_EQ(plot_.RenderCount(), count + 1);
}

TEST_F(SurfacePlotTest, ResetViewRestoresTheStartView) {
  plot_.Change([](SurfacePlotSettings& s) {
    s.ViewAngleX = 10;
    s.ViewAngleZ = 20;
    s.Magnification = 3;
    s.ScaleFactZ = 2;
    s.CentX = 7;
  });
  plot_.ResetView();
  const SurfacePlotSettings& s = plot_.Settings();
  EXPECT_EQ(s.ViewAngleX, 66);
  EXPECT_EQ(s.ViewAngleZ, 135);
  EXPECT_EQ(s.Magnification, 1);
  EXPECT_EQ(s.ScaleFactZ, 1);
  EXPECT_EQ(s.CentX, 200);
  EXPECT_EQ(s.CentY, 150);
}

TEST_F(SurfacePlotTest, BoxAndAxesAreDrawnWithoutCells) {
  plot_.OnBeforeRenderPolygon = [](int, int, bool& handled, QColor&) { handled = true; };
  plot_.Change([](SurfacePlotSettings& s) {
    s.BoxStyle = BoundBoxStyle::bbNone;
    s.ColorBakGnd = 0;
  });
  EXPECT_EQ(CountColour(Picture(), 0), 400 * 300);
  plot_.Change([](SurfacePlotSettings& s) {
    s.BoxStyle = BoundBoxStyle::bbFrame;
    s.ColorCubeFrame = s.ColorCubeHidLin = 65280;
  });
  EXPECT_GT(CountColour(Picture(), qRgb(0, 255, 0)), 200);
  plot_.Change([](SurfacePlotSettings& s) {
    s.BoxStyle = BoundBoxStyle::bbNone;
    s.VisibleZCoords = true;
    s.ColorZCoords = 65280;
  });
  EXPECT_GT(CountColour(Picture(), qRgb(0, 255, 0)), 50);
}

TEST_F(SurfacePlotTest, AxisLabelsAtOneCornerStayApart) {
  plot_.Change([](SurfacePlotSettings& s) {
    s.VisibleXCoords = s.VisibleYCoords = s.VisibleZCoords = true;
    s.DecPlaceX = 2;
    s.DecPlaceY = s.DecPlaceZ = 1;
  });
  plot_.SetRangeLow(SurfacePlot::Axis::X, -8);
  plot_.SetRangeHigh(SurfacePlot::Axis::X, 8);
  plot_.SetRangeLow(SurfacePlot::Axis::Y, -3);
  plot_.SetRangeHigh(SurfacePlot::Axis::Y, 3);
  plot_.SetRangeLow(SurfacePlot::Axis::Z, 0);
  plot_.SetRangeHigh(SurfacePlot::Axis::Z, 12);
  QFont font;
  font.setPixelSize(11);
  const QFontMetricsF metrics(font);
  for (const double angle : {135.0, 45.0, 225.0, 315.0}) {
    SCOPED_TRACE(angle);
    plot_.Change([angle](SurfacePlotSettings& s) { s.ViewAngleZ = angle; });
    const auto seen = testing_support::WatchSceneTexts();
    Picture();
    SceneTextObserver() = {};
    ASSERT_GE(seen->size(), 6u);
    std::vector<QRectF> boxes;
    for (const testing_support::SceneText& t : *seen) boxes.push_back(metrics.boundingRect(t.text).translated(t.x, t.y));
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t k = i + 1; k < boxes.size(); ++k)
        EXPECT_FALSE(boxes[i].adjusted(1, 1, -1, -1).intersects(boxes[k].adjusted(1, 1, -1, -1)))
            << (*seen)[i].text.toStdString() << " over " << (*seen)[k].text.toStdString();
  }
}


// No line of the frame or of the axes runs through an axis label: the ring of pixels around each
// label's box holds no pixel of a line, for the filled view's start angles and turned ones.
TEST_F(SurfacePlotTest, NoLineRunsThroughAnAxisLabel) {
  plot_.SetGridSize(0, 0);
  plot_.Change([](SurfacePlotSettings& s) {
    s.VisibleXCoords = s.VisibleYCoords = s.VisibleZCoords = true;
    s.ColorXCoords = clYellow;
    s.ColorYCoords = clWhite;
    s.ColorZCoords = clFuchsia;
    s.DecPlaceX = 0;
    s.DecPlaceY = s.DecPlaceZ = 1;
  });
  plot_.SetRangeLow(SurfacePlot::Axis::X, -3);
  plot_.SetRangeHigh(SurfacePlot::Axis::X, 3);
  plot_.SetRangeLow(SurfacePlot::Axis::Y, -3);
  plot_.SetRangeHigh(SurfacePlot::Axis::Y, 3);
  plot_.SetRangeLow(SurfacePlot::Axis::Z, -4);
  plot_.SetRangeHigh(SurfacePlot::Axis::Z, 8);
  QFont font;
  font.setPixelSize(11);
  const QFontMetricsF metrics(font);
  // Lines are drawn unsmoothed in their plain colours; a label's smoothed glyph edges are mixtures.
  std::vector<QRgb> lineColours;
  for (TColor c : {clYellow, clWhite, clFuchsia, plot_.Settings().ColorCubeFrame, plot_.Settings().ColorCubeHidLin})
    lineColours.push_back(ToQColor(c).rgb());
  for (const double angle : {45.0, 135.0, 225.0, 315.0, 20.0, 160.0}) {
    SCOPED_TRACE(angle);
    plot_.Change([angle](SurfacePlotSettings& s) { s.ViewAngleZ = angle; });
    const auto seen = testing_support::WatchSceneTexts();
    const QImage image = Picture();
    SceneTextObserver() = {};
    ASSERT_GE(seen->size(), 8u);
    for (const testing_support::SceneText& t : *seen) {
      const QRect box = metrics.boundingRect(t.text).translated(t.x, t.y).toAlignedRect().adjusted(-1, -1, 1, 1);
      const auto onLine = [&](int x, int y) {
        return image.rect().contains(x, y) &&
               std::find(lineColours.begin(), lineColours.end(), image.pixel(x, y)) != lineColours.end();
      };
      int crossed = 0;
      for (int x = box.left(); x <= box.right(); ++x)
        for (int y : {box.top(), box.bottom()})
          crossed += onLine(x, y);
      for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x : {box.left(), box.right()})
          crossed += onLine(x, y);
      EXPECT_EQ(crossed, 0) << t.text.toStdString() << " at " << t.x << "," << t.y;
    }
  }
}

}  // namespace
}  // namespace kv
