#include "graph2d/scale_frame.h"

#include <gtest/gtest.h>

#include <QRect>
#include <cmath>
#include <limits>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_axes.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/screen_info.h"
#include "support/image_checks.h"

namespace kv {
namespace {

using namespace testing_support;


// The bounding box of the pixels of `colour` inside `area` (empty when there are none).
QRect Ink(const QImage& image, const QRect& area, QRgb colour) {
  QRect box;
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      if (image.pixel(x, y) == colour) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

class ScaleFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGraphState();
    ResetGraphCanvases();
    oldScreen_ = SetScreenInfoSource([this] {
      ScreenInfo info;
      info.width = screen_.width();
      info.height = screen_.height();
      return info;
    });
    oldComma_ = DecimalComma;
    DecimalComma = true;
    GraphGridPenColor = clRed;
    GraphGridPenStyle = 0;
    GraphAxisColor = clBlue;
    FixedDrawingSize = false;
    ShowGrid = ShowScale = AxisTextInside = AxesInFront = 0;
    ShowScaleValues = 0;
  }
  void TearDown() override {
    SetScreenInfoSource(oldScreen_);
    DecimalComma = oldComma_;
    FixedDrawingSize = false;
    ShowGrid = ShowScale = AxisTextInside = AxesInFront = 0;
    ResetGraphCanvases();
    CompositeLayer = QImage();
    AuxLayer = QImage();
    ResetGraphState();
  }

  // A view on a drawing of w x h pixels with the origin as the content painter places it.
  void View(double xl, double xr, double yu, double yo, int w, int h, bool equal = false) {
    ViewXL = xl;
    ViewXR = xr;
    ViewYU = yu;
    ViewYO = yo;
    ViewYOCopy = yo;
    DrawWidth = w;
    DrawHeight = h;
    EqualScaling = equal;
    ComputeScales();
    OriginX = w * -xl / (xr - xl);
    OriginY = yo / ScaleY + (equal ? 0 : 1);
    image_ = QImage(w + 100, h + 60, kLayerFormat);
    image_.fill(Qt::white);
  }
  // Draws the frame on image_ with an 11-pixel font and returns the width of `text` in it.
  int Draw(const QString& text = QString()) {
    Canvas canvas(&image_);
    canvas.Font = ProgramFont(QStringLiteral("Arial"), 11);
    DrawScaleFrame(canvas);
    return canvas.TextWidth(text);
  }

  QSize screen_{800, 600};
  QImage image_;
  ScreenInfoSource oldScreen_;
  bool oldComma_ = false;
};

// `text` written with the separator of the locale that DecimalComma names.
QString InLocale(const char* text) {
  return QString::fromLatin1(text).replace(QLatin1Char('.'), DecimalSeparatorChar());
}

TEST(ScaleValueTextTest, ShortValuesAreRoundedNotCut) {
  DecimalComma = false;
  // 2/3 with two decimals is 0.67 (it was cut to 0.66), 0.125 is 0.13, 0.95 with one 1.0, 49.5 with none
  // 50; the shorter text stands where the longer one began.
  EXPECT_EQ(ShortScaleValueText(2.0L / 3, 2), "     0.67");
  EXPECT_EQ(ShortScaleValueText(0.125L, 2), "     0.13");
  EXPECT_EQ(ShortScaleValueText(0.95L, 1).trimmed(), "1.0");
  EXPECT_EQ(ShortScaleValueText(-0.004L, 2).trimmed(), "0.00");
  EXPECT_EQ(ShortScaleValueText(49.5L, 0).trimmed(), "50");
  EXPECT_EQ(ShortScaleValueText(-0.25L, 2).trimmed(), "-0.25");
}

TEST(ScaleValueTextTest, LocaleSeparatorInFieldsOfTenCharacters) {
  const bool comma = DecimalComma;
  const std::pair<Extended, const char*> cases[] = {
      {0, "     0.000"},      {-2.5, "    -2.500"},    {100, "   100.000"},     {100.5, "    100.50"},
      {-10000, " -10000.00"}, {12345.6, "   12345.6"}, {-250000, "   -250000"},
  };
  for (const bool decimalComma : {false, true}) {
    DecimalComma = decimalComma;
    for (const auto& [v, text] : cases) EXPECT_EQ(ScaleValueText(v), InLocale(text)) << double(v);
    EXPECT_EQ(ScaleValueText(1.5, 20), QString(15, QLatin1Char(' ')) + InLocale("1.500"));
  }
  DecimalComma = comma;
}

TEST(ScaleValueTextTest, InsideValuesLoseTrailingZerosAndMoveRight) {
  struct Case {
    const char* text;
    const char* shortened;
    int shift;
  };
  const Case cases[] = {
      {"     2.500", "2.5", 10},  {"    12.000", "12", 15},    {"    -1.250", "-1.25", 5},
      {"     1.234", "1.234", 0}, {"    250.00", "250", 5},    {"    150.50", "150.50", 0},
      {"   20000.0", "20000", 5}, {"    250000", "250000", 0}, {"     0.000", "0", 15},
  };
  const bool comma = DecimalComma;
  for (const bool decimalComma : {false, true}) {
    DecimalComma = decimalComma;
    for (const Case& c : cases) {
      int shift = -1;
      EXPECT_EQ(ShortenScaleText(InLocale(c.text), &shift), InLocale(c.shortened)) << c.text;
      EXPECT_EQ(shift, c.shift) << c.text;
    }
  }
  DecimalComma = comma;
}

TEST_F(ScaleFrameTest, OutsideValuesStandBelowAndLeftOfTheDrawing) {
  ShowScaleValues = 1;
  View(-10, 10, -5, 5, 800, 200);  // x divisions every 80 pixels from column 45, y every 20 from row 1
  const int w = Draw(QStringLiteral("     0,000"));
  EXPECT_EQ(FrameBottomY, 200);
  EXPECT_DOUBLE_EQ(WorldWidth, 20);
  EXPECT_DOUBLE_EQ(WorldHeight, 10);

  // x = 0 under column 445: its blank-padded text is centred there, so its ink ends at its right edge.
  const QRect zero = Ink(image_, QRect(425, 200, 60, 30), kBlackRgb);
  ASSERT_FALSE(zero.isEmpty());
  EXPECT_GE(zero.top(), 208);
  EXPECT_NEAR(zero.right(), std::nearbyint(445 - w / 2.0) + w, 3);
  // The last x value moves 5 pixels left, whatever its width.
  const QRect last = Ink(image_, QRect(800, 200, 100, 30), kBlackRgb);
  ASSERT_FALSE(last.isEmpty());
  EXPECT_NEAR(last.right(), std::nearbyint(845 - w / 2.0) + w - 5, 3);
  // y = 0 on row 101, right-aligned from column -4; y = 5 moves 5 pixels down.
  const QRect yZero = Ink(image_, QRect(0, 90, 60, 23), kBlackRgb);
  ASSERT_FALSE(yZero.isEmpty());
  EXPECT_NEAR(yZero.center().y(), 101, 3);
  EXPECT_NEAR(yZero.right(), w - 4, 2);
  const QRect yTop = Ink(image_, QRect(0, 0, 60, 16), kBlackRgb);
  ASSERT_FALSE(yTop.isEmpty());
  EXPECT_NEAR(yTop.center().y(), 6, 3);
  // No grid: only the frame edges, in the grid colour.
  EXPECT_GT(CountInColumn(image_, 45, kRedRgb), 190);
  EXPECT_EQ(CountInColumn(image_, 85, kRedRgb), 2);  // crosses the top and bottom edges only
}

// The widest run of blank columns between the glyphs of each text in the band, the texts told apart by
// wider runs than `apart`.
QList<int> WidestGapsInTexts(const QImage& image, const QRect& band, QRgb ink, int apart = 6) {
  QList<int> widest;
  int blank = -1, gap = 0;  // blank: the run of blank columns since the last ink; -1 before the first text
  for (int x = band.left(); x <= band.right(); ++x) {
    bool inked = false;
    for (int y = band.top(); y <= band.bottom() && !inked; ++y) inked = image.pixel(x, y) == ink;
    if (!inked) {
      if (blank >= 0) ++blank;
      continue;
    }
    if (blank < 0 || blank > apart) {
      if (blank >= 0) widest.append(gap);
      gap = 0;
    } else {
      gap = std::max(gap, blank);
    }
    blank = 0;
  }
  if (blank >= 0) widest.append(gap);
  return widest;
}

TEST_F(ScaleFrameTest, ScaleValuesReadWithoutAGapInsideThem) {
  // The unsmoothed glyphs stood on fractional advances: "-20,000" at the frame's left edge read "-2 0,000".
  ShowScaleValues = 1;
  const std::pair<double, double> ranges[] = {{-20, 16}, {-20, 20}, {-12, 12}, {-16, 4}, {-18, 2}, {-100, 100}};
  for (const auto& [xl, xr] : ranges) {
    View(xl, xr, -14, 12, 800, 200);
    Draw();
    const QList<int> gaps = WidestGapsInTexts(image_, QRect(0, 206, image_.width(), 16), kBlackRgb);
    ASSERT_EQ(gaps.size(), 11) << xl;
    for (qsizetype i = 0; i < gaps.size(); ++i)
      EXPECT_LE(gaps[i], 2) << "x from " << xl << " to " << xr << ", value " << i;
  }
}

TEST_F(ScaleFrameTest, InsideValuesNextToTheAxesWithoutZero) {
  ShowScaleValues = 1;
  AxisTextInside = 1;
  View(-10, 10, -5, 5, 400, 200);  // OriginX 200, OriginY 101
  Draw();
  // Inside x values on row Round(OriginY + 10) + 8 = 119: none for 0 at column 245, "2" at column 285.
  EXPECT_TRUE(Ink(image_, QRect(236, 119, 18, 16), kBlackRgb).isEmpty());
  EXPECT_FALSE(Ink(image_, QRect(278, 119, 14, 16), kBlackRgb).isEmpty());
  // Inside y value "1" (row 81) starts at Round(OriginX − 8) − 4 + 15 = 203.
  const QRect one = Ink(image_, QRect(195, 72, 30, 18), kBlackRgb);
  ASSERT_FALSE(one.isEmpty());
  EXPECT_NEAR(one.left(), 203, 2);
  // Nothing in the left margin (the inside value −10 is centred on column 45).
  EXPECT_TRUE(Ink(image_, QRect(0, 0, 30, 260), kBlackRgb).isEmpty());
}

// The number line's values stand above its ticks (from 2.6 to 2.8 up), the end values inside the frame.
TEST_F(ScaleFrameTest, TheNumberLineValuesStandAboveItsTicksAndInsideTheFrame) {
  DemoActive = 1;
  DemoNumber = kDemoAdditionSubtraction;
  AxisTextInside = 1;
  View(-10, 10, -3, 3, 600, 400, true);
  Draw();
  const int tickTop = int(std::lround(OriginY - 2.8 / ScaleY));
  // the values' text: what is neither background, grid (red) nor axis (blue)
  QRect values;
  for (int y = 0; y < tickTop + 30; ++y)
    for (int x = 0; x < image_.width(); ++x) {
      const QRgb p = image_.pixel(x, y);
      if (p != qRgb(255, 255, 255) && p != qRgb(255, 0, 0) && p != qRgb(0, 0, 255)) values |= QRect(x, y, 1, 1);
    }
  ASSERT_FALSE(values.isEmpty());
  EXPECT_LT(values.bottom(), tickTop) << "above the ticks";
  // -10 and 10 inside the frame, with at least four blank columns between them and its lines
  EXPECT_GE(values.left(), kFrameLeft + 5) << "-10 inside the frame";
  EXPECT_LE(values.right(), kFrameLeft + 600 - 5) << "10 inside the frame";
  DemoActive = 0;
  DemoNumber = 0;
}

// The y values of the law of great numbers and of the hypothesis test end left of their ticks
// (which reach 10 pixels left of the frame), none struck by them.
TEST_F(ScaleFrameTest, OwnAxesValuesEndLeftOfTheirTicks) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    LawOfGreatNumbersMode = mode == 0;
    HypothesisTestGraph = mode == 1;
    ShowScaleValues = ShowScale = 1;
    View(0, 500, -1, 1, 600, 400, true);
    Draw();
    const int tickLeft = int(std::lround(OriginX + 35));
    const QRect values = Ink(image_, QRect(0, 0, kFrameLeft + 20, FrameBottomY + 10), kBlackRgb);
    ASSERT_FALSE(values.isEmpty());
    EXPECT_LT(values.right(), tickLeft - 1) << values.right() << " " << tickLeft;
    EXPECT_GE(values.left(), 0);
  }
  LawOfGreatNumbersMode = 0;
  HypothesisTestGraph = 0;
}

// The axis letter h of the law of great numbers stands left of its axis line (column 12), clear of the line
// and of the y values right of it.
TEST_F(ScaleFrameTest, TheLetterHOfTheLawOfGreatNumbersStandsLeftOfItsAxis) {
  LawOfGreatNumbersMode = 1;
  ShowScaleValues = ShowScale = 1;
  View(0, 500, -1, 1, 600, 400, true);
  Draw();
  const QRgb red = qRgb(255, 0, 0);
  const QRect letter = Ink(image_, QRect(0, 48, 12, 20), red);
  ASSERT_FALSE(letter.isEmpty());
  EXPECT_LE(letter.right(), 10);
  EXPECT_TRUE(Ink(image_, QRect(13, 48, kFrameLeft - 13, 20), red).isEmpty());
  EXPECT_TRUE(Ink(image_, QRect(0, 48, 12, 20), kBlackRgb).isEmpty());
  LawOfGreatNumbersMode = 0;
}

// The red x axis of the law of great numbers, its arrow and its letter n end with the frame, not with the
// wider paint box under the scroll bar.
TEST_F(ScaleFrameTest, TheLawOfGreatNumbersAxisEndsWithTheFrame) {
  LawOfGreatNumbersMode = 1;
  ShowScaleValues = ShowScale = 1;
  View(0, 500, -1, 1, 600, 400, true);
  PaintBox1Rect = QRect(0, 0, image_.width(), image_.height());
  Draw();
  const QRgb red = qRgb(255, 0, 0);
  const QRect axis = Ink(image_, QRect(kFrameLeft, 0, image_.width() - kFrameLeft, image_.height()), red);
  ASSERT_FALSE(axis.isEmpty());
  EXPECT_LE(axis.right(), kFrameLeft + 600 + 1);
  EXPECT_GE(axis.right(), kFrameLeft + 600 - 2) << "the arrow reaches the frame's edge";
  EXPECT_FALSE(Ink(image_, QRect(kFrameLeft + 600 - 60, 0, 60, image_.height()), red).isEmpty());
  PaintBox1Rect = QRect();
  LawOfGreatNumbersMode = 0;
}

// The inside value of the frame's right edge ends left of that edge, in both layouts: the curve box ends
// there and cut "7.5" to "7.".
TEST_F(ScaleFrameTest, TheLastInsideXValueStandsInsideTheFrame) {
  for (bool equal : {false, true}) {
    SCOPED_TRACE(equal);
    ShowScaleValues = 1;
    AxisTextInside = 1;
    View(-6, 7.5, -6.75, 3, 600, 400, equal);
    Draw();
    const int row = int(std::lround(OriginY + 10)) + 8;
    const QRect values = Ink(image_, QRect(kFrameLeft + 600 - 60, row - 2, 160, 24), kBlackRgb);
    ASSERT_FALSE(values.isEmpty());
    EXPECT_LT(values.right(), kFrameLeft + 600) << values.right();
  }
}

// A y axis on the frame's left edge (a view from x = 0) is drawn, and its inside values stand right of it
// in the frame instead of left of it, cut at the layer's edge.
TEST_F(ScaleFrameTest, InsideValuesOfAnAxisOnTheLeftEdgeStandRightOfIt) {
  ShowScaleValues = 1;
  AxisTextInside = 1;
  ShowAxes2D = ShowAxisLabels = 1;
  AxisNameY = QStringLiteral("yy");
  View(0, 10, -3, 3, 400, 200);  // OriginX 0: the y axis on column 45; y values every 20 rows from row 1
  Draw();
  EXPECT_TRUE(Ink(image_, QRect(0, 0, 45, 210), kBlackRgb).isEmpty()) << "nothing left of the axis";
  const QRect value = Ink(image_, QRect(46, 32, 60, 18), kBlackRgb);  // 1.8, centred on row 41
  ASSERT_FALSE(value.isEmpty());
  EXPECT_GT(value.left(), 55) << "right of the tick";
  // The top value 3 meets the rows of the axis name (at column 53, row 10) and stands right of it.
  Canvas probe(&image_);
  probe.Font = ProgramFont(QStringLiteral("Arial"), 11);
  probe.Font.setBold(true);
  const QRect top = Ink(image_, QRect(46, 0, 80, 14), kBlackRgb);
  ASSERT_FALSE(top.isEmpty());
  EXPECT_GT(top.left(), 53 + probe.TextWidth(AxisNameY));
  QImage axes(500, 260, kLayerFormat);
  axes.fill(Qt::white);
  {
    Canvas canvas(&axes);
    DrawCoordinateAxes(canvas);
  }
  EXPECT_GE(CountInColumn(axes, 45, kBlueRgb), 200);
  ShowAxes2D = ShowAxisLabels = 0;
  AxisNameY.clear();
}

// The y axis letter stands level with the arrow head, its ink ending above the head's base (row 20, 16 in a
// demonstration), so a legend whose first row begins below the head leaves it whole.
TEST_F(ScaleFrameTest, TheYAxisLetterStandsLevelWithTheArrowHead) {
  ShowAxes2D = ShowAxisLabels = 1;
  ShowScale = 0;  // no ticks beside the axis
  AxisNameY = QStringLiteral("Y");
  View(0, 10, -3, 3, 400, 200);  // the y axis on column 45
  WorldWidth = 10;  // as the frame sets them: the x axis on row 104, far below the letter
  WorldHeight = 6;
  for (const int demo : {0, 1}) {
    SCOPED_TRACE(demo);
    DemoActive = demo;
    QImage axes(500, 260, kLayerFormat);
    axes.fill(Qt::white);
    {
      Canvas canvas(&axes);
      canvas.Font = ProgramFont(QStringLiteral("Arial"), 11);  // the graph font of 8 points
      DrawCoordinateAxes(canvas);
    }
    const int axis = int(std::lround(OriginX + 45));  // the letter begins 8 pixels right of it
    const QRect letter = Ink(axes, QRect(axis + 5, 0, 30, 40), kBlueRgb);
    ASSERT_FALSE(letter.isEmpty());
    EXPECT_LT(letter.bottom(), 20 - 4 * demo);
    EXPECT_GE(letter.top(), 0);
  }
  DemoActive = 0;
  ShowAxes2D = ShowAxisLabels = 0;
  AxisNameY.clear();
}

TEST_F(ScaleFrameTest, EqualScalingRowsDependOnTheScreenAndTheReducedFrame) {
  struct Case {
    QSize screen;
    bool reduced;
    int lines, columns;
  };
  const Case cases[] = {
      {{1280, 1024}, false, 15, 21},
      {{1280, 1024}, true, 14, 19},
      {{1280, 720}, false, 10, 21},
  };
  ShowGrid = 1;
  for (const Case& c : cases) {
    screen_ = c.screen;
    FixedDrawingSize = c.reduced;
    View(-10, 10, -10, 10, 400, 400, true);  // half divisions every 20 pixels
    Draw();
    EXPECT_EQ(EqualGridColumns, c.reduced ? 18 : 20);
    EXPECT_EQ(CountInColumn(image_, 55, kRedRgb), c.lines) << c.screen.width() << " " << c.reduced;
    EXPECT_EQ(FrameBottomY, (c.lines - 1) * 20 + 1);
    int columns = 0;
    for (int x = 0; x < image_.width(); ++x) columns += image_.pixel(x, 11) == kRedRgb;
    EXPECT_EQ(columns, c.columns) << c.screen.width() << " " << c.reduced;
  }
}

// The logistic equations write every third y value only, with one step width on the whole axis also where
// the screen's height gives more than twelve rows.
TEST_F(ScaleFrameTest, SparseValuesKeepOneStepWidthOverEveryRow) {
  DemoActive = 1;
  ShowScaleValues = 1;
  for (const int demo : {kDemoLogisticI, kDemoLogisticI + 1}) {
    SCOPED_TRACE(demo);
    DemoNumber = quint8(demo);
    for (const QSize screen : {QSize(1280, 1024), QSize(1280, 720)}) {
      screen_ = screen;
      View(-10, 10, -10, 10, 400, 400, true);  // rows every 20 pixels from row 1
      Draw();
      const int rows = (FrameBottomY - 1) / 20;
      ASSERT_GE(rows, 9);
      for (int i = 0; i <= rows; ++i) {
        const int centre = i * 20 + 1 + (i == 0 ? 5 : 0);
        const bool written = !Ink(image_, QRect(0, centre - 6, kFrameLeft - 2, 13), kBlackRgb).isEmpty();
        EXPECT_EQ(written, i % 3 == 0) << "row " << i << " of " << rows << " on " << screen.height();
      }
    }
  }
  DemoActive = 0;
  DemoNumber = 0;
}

// Logistic equation I draws its values four times as high: its y axis reads the values, so its rows
// carry the texts a view four times lower carries without a demonstration (0.8 where the parabola of
// p = 3.2 has its top, not 3.2).
TEST_F(ScaleFrameTest, TheStretchedLogisticPictureReadsItsValuesOnTheYAxis) {
  ShowScaleValues = 1;
  DecimalComma = false;
  const auto labels = [this](int demo, double yu, double yo) {
    DemoActive = demo != 0;
    DemoNumber = quint8(demo);
    View(-1, 4, yu, yo, 400, 400, true);
    Draw();
    QList<QImage> rows;
    for (int i = 0; i * 20 + 1 <= FrameBottomY; i += 3) {
      const int centre = i * 20 + 1 + (i == 0 ? 5 : 0);
      rows << image_.copy(QRect(0, centre - 6, kFrameLeft - 2, 13));
    }
    DemoActive = 0;
    DemoNumber = 0;
    return rows;
  };
  const QList<QImage> stretched = labels(kDemoLogisticI, -4, 16);
  ASSERT_GE(stretched.size(), 4);
  EXPECT_EQ(stretched, labels(0, -1, 4));
  EXPECT_NE(stretched, labels(0, -4, 16));
}

TEST_F(ScaleFrameTest, FailedScalesEndTheFrameQuietly) {
  ShowScaleValues = 1;
  ShowGrid = 1;
  View(-10, 10, -5, 5, 400, 200);
  ScaleX = 0;
  ScaleY = 0;
  Draw();
  EXPECT_TRUE(Ink(image_, image_.rect(), kBlackRgb).isEmpty());
  ScaleX = ScaleY = std::numeric_limits<double>::quiet_NaN();
  EqualScaling = 1;
  Draw();
  EXPECT_TRUE(Ink(image_, image_.rect(), kBlackRgb).isEmpty());
}

TEST_F(ScaleFrameTest, TheRepaintStepSetsTheOffsetAndRunsTheAxisPainterUnlessInFront) {
  View(-10, 10, -5, 5, 400, 200);
  SizeLayer(CompositeLayer, 500, 260, 0xFFFFFF);
  SizeLayer(AuxLayer, 500, 270, 0xFFFFFF);
  PaintBox1Rect = QRect(0, 0, 500, 260);
  int axes = 0;
  PaintScaleFrame([&axes] { ++axes; });
  EXPECT_EQ(axes, 1);
  EXPECT_EQ(ScreenOffsetY, 4);
  EXPECT_EQ(AuxLayer.pixel(45, 5), kRedRgb);  // the frame's corner (45, 1), copied 4 rows down

  AxesInFront = 1;
  View(-10, 10, -10, 10, 400, 400, true);
  PaintScaleFrame([&axes] { ++axes; });
  EXPECT_EQ(axes, 1);
  EXPECT_EQ(ScreenOffsetY, 5);
}

}  // namespace
}  // namespace kv
