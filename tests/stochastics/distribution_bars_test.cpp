// The bar diagram of the distribution windows, checked on the pixels of a small view.
#include "stochastics/distributions/distribution_bars.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include "core/canvas.h"
#include "core/style_sections.h"
#include "demos/demo_drawing.h"
#include "graph2d/view_transform.h"

namespace kv {
namespace {

// x from -2 to 18 and y from -0.25 to 1.25 on 400 × 300 pixels.
class DistributionBarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The view mapping is global state, so each test puts it back in TearDown, which runs even
    // after a failed ASSERT.
    saved_ = {ScaleX, ScaleY, OriginX, OriginY};
    savedOffset_ = ScreenOffsetY;
    // Scales are units per pixel: 400 × 0.05 gives 20 units across, and OriginX 40 puts x = -2 at
    // the left edge.
    ScaleX = 0.05;
    ScaleY = 0.005;
    OriginX = 40;
    OriginY = 250;
    ScreenOffsetY = 0;
    image_ = QImage(400, 300, QImage::Format_RGB32);
    image_.fill(Qt::white);
  }
  void TearDown() override {
    std::tie(ScaleX, ScaleY, OriginX, OriginY) = saved_;
    ScreenOffsetY = savedOffset_;
  }
  void Paint(const BarDiagram& d) {
    Canvas canvas(&image_);
    PaintDistributionBars(canvas, d);
  }
  // Truncates to whole pixels and needs a point inside the view: At(1.4, 0.45) reads column 68,
  // row 160.
  QRgb At(double x, double y) const { return image_.pixel(int(x / ScaleX + OriginX), int(OriginY - y / ScaleY)); }
  std::tuple<double, double, double, double> saved_;
  std::uint8_t savedOffset_ = 0;
  QImage image_;
};

// TColor keeps red in the low byte and blue in the third, the reverse of qRgb.
constexpr TColor kRed = 255, kBlue = 16711680;

TEST_F(DistributionBarsTest, BarsSpanHalfAUnitEitherSideOfTheirValue) {
  BarDiagram d;
  d.values = {"0.25", "0.5", "0.25"};
  d.fill = kRed;
  Paint(d);
  // Bar 0 begins at column 30; this sample and the next lie about two pixels either side, so
  // rounding cannot decide the result.
  EXPECT_EQ(At(-0.4, 0.1), qRgb(255, 0, 0));
  EXPECT_EQ(At(-0.6, 0.1), qRgb(255, 255, 255));
  EXPECT_EQ(At(1.4, 0.45), qRgb(255, 0, 0));
  EXPECT_EQ(At(0.5 - 0.1, 0.45), qRgb(255, 255, 255));  // bar 0 is only 0.25 high
  EXPECT_EQ(At(2.4, 0.2), qRgb(255, 0, 0));
  EXPECT_EQ(At(2.6, 0.1), qRgb(255, 255, 255));
}

TEST_F(DistributionBarsTest, RejectionRangeHasItsOwnColour) {
  BarDiagram d;
  for (int k = 0; k <= 12; ++k) d.values << "0.5";
  d.fill = kBlue;
  d.rejectedFill = kRed;
  d.rejected = [](int k) { return k < 2 || k > 10; };
  Paint(d);
  for (int k = 0; k <= 12; ++k) {
    const bool rejected = k < 2 || k > 10;
    EXPECT_EQ(At(k, 0.25), rejected ? qRgb(255, 0, 0) : qRgb(0, 0, 255)) << k;
  }
}

TEST_F(DistributionBarsTest, OneValueGetsItsBarAndNoContour) {
  BarDiagram d;
  d.values = {"1"};
  d.fill = kBlue;
  // A contour needs a second value to run to. The scan below starts at column 52, just right of
  // the bar's edge at 50, and stops short of the base line in row 250.
  d.contour = true;
  Paint(d);
  EXPECT_EQ(At(0, 0.5), qRgb(0, 0, 255));
  // Nothing right of the bar: no contour line leaves its top.
  for (int x = int(0.6 / ScaleX + OriginX); x < 400; ++x)
    for (int y = 0; y < int(OriginY) - 2; ++y) ASSERT_EQ(image_.pixel(x, y), qRgb(255, 255, 255)) << x << " " << y;
}

TEST_F(DistributionBarsTest, NothingTickedDrawsNothing) {
  BarDiagram d;
  d.values = {"0.2", "0.8"};
  // Bars are on by default, as the other tests rely on; labels and contour are left at their
  // defaults.
  d.bars = false;
  Paint(d);
  QImage white(image_.size(), image_.format());
  white.fill(Qt::white);
  EXPECT_EQ(image_, white);
}

// The value labels stand on the background: the contour through the bar tops runs through none of
// them, and labels of small values side by side do not cover each other (binomial n = 5, p = 0.2).
TEST_F(DistributionBarsTest, ValueLabelsStayClearOfTheContourAndOfEachOther) {
  struct Case {
    QStringList values;
  };
  const Case cases[] = {
      {{"0.32768", "0.4096", "0.2048", "0.0512", "0.0064", "0.00032"}},
      {{"0.1", "0.6", "0.1", "0.6", "0.1"}},  // the contour climbs steeply past every label
      {{"0.001", "0.002", "0.003", "0.002", "0.001", "0.9"}},
  };
  // A green used for nothing else here, so every pixel of it counts as contour.
  constexpr TColor kContour = 0x00C000;
  const TColor kept = SectionStyles[21].Colours[1];
  SectionStyles[21].Colours[1] = kContour;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values.join(' ').toStdString());
    image_.fill(Qt::white);
    BarDiagram d;
    d.values = c.values;
    d.fill = kBlue;
    d.labels = d.contour = true;
    d.section = 21;
    std::vector<QRect> boxes;
    Canvas canvas(&image_);
    const QFontMetrics metrics(canvas.Font);
    // Only texts with a decimal point are value labels. Digits have no descenders, so the ascent
    // is height enough for the box.
    DemoTextObserver() = [&](int x, int y, const QString& text) {
      if (text.contains('.')) boxes.emplace_back(x, y, metrics.horizontalAdvance(text), metrics.ascent() + 1);
    };
    PaintDistributionBars(canvas, d);
    canvas.End();
    // The observer refers to locals of this pass and must be gone before they are.
    DemoTextObserver() = {};
    // One label may be left out: six values need at least five boxes.
    ASSERT_GE(boxes.size(), c.values.size() - 1);
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " " << j;
      int contour = 0;
      // Clipped because QImage::pixel is valid only inside the image.
      const QRect inside = boxes[i].intersected(image_.rect());
      for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) contour += image_.pixel(x, y) == qRgb(0, 0xC0, 0);
      EXPECT_EQ(contour, 0) << i;
    }
  }
  // The style table is shared, so later tests need the old colour back.
  SectionStyles[21].Colours[1] = kept;
}

}  // namespace
}  // namespace kv
