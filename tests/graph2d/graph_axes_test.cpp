#include "graph2d/graph_axes.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/style_sections.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/screen_info.h"
#include "support/image_checks.h"

namespace kv {
namespace {

using namespace testing_support;


class GraphAxesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGraphState();
    ResetGraphCanvases();
    savedStyle_ = SectionStyles[ActiveSection];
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
    GraphFontName = QStringLiteral("Arial");
    GraphFontSize = 8;
    GraphFontColor = 0;
    AxisNameX = QStringLiteral("x");
    AxisNameY = QStringLiteral("y");
    FixedDrawingSize = false;
    TSectionStyle& style = SectionStyles[ActiveSection];
    style = TSectionStyle();
    style.KoordCol = clBlue;
    style.KoordZeig = true;
  }
  void TearDown() override {
    SectionStyles[ActiveSection] = savedStyle_;
    SetScreenInfoSource(oldScreen_);
    DecimalComma = oldComma_;
    FixedDrawingSize = false;
    ResetGraphCanvases();
    CompositeLayer = QImage();
    ResetGraphState();
  }

  // A view on a drawing of w x h pixels; the composite layer is white and large enough.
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
    SizeLayer(CompositeLayer, w + 100, h + 60, 0xFFFFFF);
  }

  QSize screen_{800, 600};
  TSectionStyle savedStyle_;
  ScreenInfoSource oldScreen_;
  bool oldComma_ = false;
};

// `text` written with the separator of the locale that DecimalComma names.
QString TickInLocale(const char* text) {
  return QString::fromLatin1(text).replace(QLatin1Char('.'), DecimalSeparatorChar());
}

TEST(TickTextTest, FixedTextInTenCharactersWithTheLocaleSeparator) {
  const bool comma = DecimalComma;
  const std::pair<Extended, const char*> cases[] = {
      {0, "     0.000"},      {-2, "    -2.000"},      {100, "   100.000"},    {150.5, "    150.50"},
      {-10000, " -10000.00"}, {12345.6, "   12345.6"}, {250000, "    250000"},
  };
  for (const bool decimalComma : {false, true}) {
    DecimalComma = decimalComma;
    for (const auto& [v, text] : cases) EXPECT_EQ(TickValueText(v), TickInLocale(text)) << double(v);
  }
  DecimalComma = comma;
}

TEST(TickTextTest, InsideValuesLoseTheirTrailingZeros) {
  struct Case {
    Extended v;
    const char* text;
    int shift;  // -1: no cut
  };
  const Case cases[] = {
      {1.5, "1.5", 10},    {2, "2", 15},           {1.25, "1.25", 5}, {150.5, "150.50", -1},
      {250, "250", 5},     {1.234, "1.234", -1},   {-3, "-3", 15},    {12345.6, "12345.6", -1},
      {20000, "20000", 5}, {250000, "250000", -1},
  };
  const bool comma = DecimalComma;
  for (const bool decimalComma : {false, true}) {
    DecimalComma = decimalComma;
    for (const Case& c : cases) {
      LabelShiftX = -1;
      EXPECT_EQ(InsideTickText(c.v), TickInLocale(c.text)) << double(c.v);
      EXPECT_EQ(LabelShiftX, c.shift) << double(c.v);
      EXPECT_EQ(LabelTrimmed, c.shift >= 0) << double(c.v);
    }
    for (const char* zero : {"0.000", "-0.000", "0", "-0"}) EXPECT_TRUE(IsZeroTickText(TickInLocale(zero)));
    EXPECT_FALSE(IsZeroTickText(TickInLocale("0.5")));
    EXPECT_TRUE(IsZeroTickText(InsideTickText(0)));
  }
  DecimalComma = comma;
}

TEST(TickTextTest, ScreenSizesGiveRowsAndNudge) {
  struct Case {
    QSize screen;
    int rows;
    double nudge;
  };
  const Case cases[] = {
      {{800, 600}, 12, 0.03},  {{1024, 600}, 13, 0},  {{1152, 864}, 13, 0.06},  {{1280, 720}, 9, 0.06},
      {{1280, 768}, 10, 0.03}, {{1280, 960}, 13, 0},  {{1280, 1024}, 14, 0},    {{1360, 768}, 9, 0},
      {{1600, 900}, 9, 0.06},  {{1600, 1024}, 11, 0}, {{1600, 1200}, 13, 0.06}, {{1920, 1080}, 12, 0.03},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EqualScalingRows(c.screen, false), c.rows) << c.screen.width() << "x" << c.screen.height();
    EXPECT_EQ(EqualScalingRows(c.screen, true), c.rows - 1);
    EXPECT_NEAR(OriginYNudge(c.screen), c.nudge, 1e-12) << c.screen.width() << "x" << c.screen.height();
  }
}

TEST_F(GraphAxesTest, StyleFlagsAndOriginAreTakenAtEveryPass) {
  TSectionStyle& style = SectionStyles[ActiveSection];
  style.KoordSkal = true;
  style.Koordvorn = true;
  style.TextZeig = true;
  ExampleRunning = 1;
  ShowGraphText = 0;
  GraphAxisColor = clRed;
  View(-5, 15, -5, 5, 200, 100);
  ASSERT_TRUE(DrawCoordinateSystem());
  EXPECT_EQ(ShowScale, 1);
  EXPECT_EQ(AxesInFront, 1);
  EXPECT_EQ(ShowGraphText, 0);  // kept while an example runs
  EXPECT_EQ(GraphAxisColor, clBlue);
  EXPECT_DOUBLE_EQ(OriginX, 50);
  EXPECT_DOUBLE_EQ(OriginY, 51);
  EXPECT_EQ(CurveBoxSize(), QSize(200, 100));

  View(1, 1, -5, 5, 200, 100);  // no width: no drawing, no crash
  EXPECT_FALSE(DrawCoordinateSystem());
}

TEST_F(GraphAxesTest, GridLinesWithAndWithoutEqualScaling) {
  struct Case {
    QSize screen;
    bool equal, fixed;
    int rows, columns;
  };
  const Case cases[] = {
      {{1280, 1024}, true, false, 15, 21},
      {{1280, 1024}, true, true, 14, 19},
      {{800, 600}, false, false, 11, 11},
  };
  SectionStyles[ActiveSection].RasterZeig = true;
  for (const Case& c : cases) {
    screen_ = c.screen;
    FixedDrawingSize = c.fixed;
    View(-10, 10, -10, 10, 400, 400, c.equal);
    ASSERT_TRUE(DrawCoordinateSystem());
    EndGraphCanvases();
    // Column 55 and row 11 lie between the grid lines of the other direction.
    EXPECT_EQ(CountInColumn(CompositeLayer, 55, kRedRgb), c.rows) << c.equal << c.fixed;
    EXPECT_EQ(CountInRow(CompositeLayer, 11, kRedRgb), c.columns) << c.equal << c.fixed;
  }
  EXPECT_EQ(BottomLineY, 261);  // 13 rows of 20 pixels below row 1
}

TEST_F(GraphAxesTest, TicksStandAtTheOriginEvenOutsideThePlot) {
  SectionStyles[ActiveSection].KoordSkal = true;
  View(-1, 19, -2, 8, 200, 100);  // OriginX 10: the y axis on plot column 55, near the left edge
  ASSERT_TRUE(DrawCoordinateSystem());
  EndGraphCanvases();
  EXPECT_EQ(CompositeLayer.pixel(50, 51), kBlueRgb);  // y tick across column OriginX + 45 at row 51

  QImage axes(400, 200, kLayerFormat);
  axes.fill(Qt::white);
  {
    Canvas canvas(&axes);
    DrawAxes(canvas);
  }
  EXPECT_EQ(CountInColumn(axes, 55, kBlueRgb), 100);  // the y axis from row 5 to 104
  EXPECT_EQ(CountInRow(axes, 85, kBlueRgb), 200);     // x axis at OriginY + 4 (81.03 + 4)

  View(1, 21, -2, 8, 200, 100);  // OriginX −10, left of the plot: ticks at column 35, no y axis
  ASSERT_TRUE(DrawCoordinateSystem());
  EndGraphCanvases();
  EXPECT_EQ(CompositeLayer.pixel(40, 51), kBlueRgb);
  axes.fill(Qt::white);
  {
    Canvas canvas(&axes);
    DrawAxes(canvas);
  }
  EXPECT_EQ(CountInColumn(axes, 35, kBlueRgb), 0);
}

// A y axis on the plot's left edge (a view from x = 0) is drawn, and its inside values stand right of it
// in the plot instead of left of it, cut at the layer's edge.
TEST_F(GraphAxesTest, InsideValuesOfAnAxisOnTheLeftEdgeStandRightOfIt) {
  SectionStyles[ActiveSection].Koordinnen = true;
  SectionStyles[ActiveSection].KoordSkal = true;
  ShowScaleValues = 1;
  View(0, 10, -3, 3, 400, 200);  // OriginX 0: the y axis on column 45; y values every 20 rows from row 1
  ASSERT_TRUE(DrawCoordinateSystem());
  EndGraphCanvases();
  auto ink = [](const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += CompositeLayer.pixel(x, y) == kBlackRgb;
    return n;
  };
  EXPECT_EQ(ink(QRect(0, 0, 45, 210)), 0) << "nothing left of the axis";
  EXPECT_GT(ink(QRect(58, 32, 60, 18)), 0) << "1.8 right of the tick";
  EXPECT_GT(ink(QRect(58, 152, 60, 18)), 0) << "-1.8";
  QImage axes(500, 260, kLayerFormat);
  axes.fill(Qt::white);
  {
    Canvas canvas(&axes);
    DrawAxes(canvas);
  }
  EXPECT_EQ(CountInColumn(axes, 45, kBlueRgb), 200);
}

TEST_F(GraphAxesTest, XAxisRowFollowsTheOriginOrTheMiddleOfASymmetricView) {
  struct Case {
    double yu, yo, yoCopy;
    int row;
  };
  const Case cases[] = {
      {-5, 5, 3, 55},  // symmetric: the middle row 51 + 4, not the origin row 31 + 4
      {-3, 7, 7, 75},  // origin row 71 + 4
      {-3, 7, 2, 25},
  };
  for (const Case& c : cases) {
    View(-10, 10, c.yu, c.yo, 200, 100);
    ViewYOCopy = c.yoCopy;
    ASSERT_TRUE(DrawCoordinateSystem());
    QImage axes(400, 200, kLayerFormat);
    axes.fill(Qt::white);
    {
      Canvas canvas(&axes);
      DrawAxes(canvas);
    }
    EXPECT_EQ(CountInRow(axes, c.row, kBlueRgb), 200) << c.yu << " " << c.yoCopy;  // 45..244, y axis crossing
    EXPECT_GT(CountInColumn(axes, 145, kBlueRgb), 90);                             // y axis at OriginX + 45
  }
  View(-10, 10, -5, 5, 200, 100);
  ViewYOCopy = 20;  // origin row below the drawing: no x axis
  ASSERT_TRUE(DrawCoordinateSystem());
  QImage axes(400, 300, kLayerFormat);
  axes.fill(Qt::white);
  {
    Canvas canvas(&axes);
    DrawAxes(canvas);
  }
  EXPECT_LT(CountInRow(axes, 205, kBlueRgb), 2);
}

TEST_F(GraphAxesTest, AxisNamesAndArrowHeads) {
  const QFont oldFont = QApplication::font();
  QApplication::setFont(ProgramFont(QStringLiteral("Arial"), 11));
  SectionStyles[ActiveSection].KoordBeschr = true;
  View(-10, 10, -3, 7, 200, 100);  // OriginX 100, OriginY 71
  ASSERT_TRUE(DrawCoordinateSystem());
  QImage axes(400, 200, kLayerFormat);
  axes.fill(Qt::white);
  {
    Canvas canvas(&axes);
    DrawAxes(canvas);
    EXPECT_EQ(canvas.FontColor, TColor(0));
    EXPECT_FALSE(canvas.Font.bold());
  }
  EXPECT_EQ(ArrowHeadPoints[0], QPoint(245, 75));  // x arrow tip (e, b + 4)
  EXPECT_EQ(axes.pixel(240, 75), kBlueRgb);        // filled head
  EXPECT_EQ(axes.pixel(145, 12), kBlueRgb);        // y arrow head around column 145
  // The x name ends about 10 pixels before the tip: look above the arrow, left of the tip.
  int right = -1;
  for (int y = 56 - 2; y < 71; ++y) {
    for (int x = 150; x < 245; ++x) {
      if (axes.pixel(x, y) == kBlueRgb) right = std::max(right, x);
    }
  }
  EXPECT_GE(right, 245 - 14);
  EXPECT_LE(right, 245 - 8);
  QApplication::setFont(oldFont);
}

TEST_F(GraphAxesTest, NoAxesWithoutTheFlagButTheNudgeStays) {
  SectionStyles[ActiveSection].KoordZeig = false;
  View(-10, 10, -3, 7, 200, 100);
  ASSERT_TRUE(DrawCoordinateSystem());
  QImage axes(400, 200, kLayerFormat);
  axes.fill(Qt::white);
  {
    Canvas canvas(&axes);
    DrawAxes(canvas);
  }
  EXPECT_DOUBLE_EQ(OriginY, 71.03);
  EXPECT_EQ(CountInRow(axes, 75, kBlueRgb), 0);
}

TEST_F(GraphAxesTest, ZeroIsWrittenOutsideButNotInside) {
  ShowScaleValues = 1;
  View(-10, 10, -5, 5, 400, 100);  // x values every 40 pixels, 0 under column 245
  ASSERT_TRUE(DrawCoordinateSystem());
  EndGraphCanvases();
  auto ink = [](int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += CompositeLayer.pixel(x, y) == qRgb(0, 0, 0);
    }
    return n;
  };
  EXPECT_GT(ink(235, 265, 108, 125), 0);  // "     0.000" below the drawing

  SectionStyles[ActiveSection].Koordinnen = true;
  ClearLayer(CompositeLayer, 0xFFFFFF);
  ASSERT_TRUE(DrawCoordinateSystem());
  EndGraphCanvases();
  // Inside, the values stand at row Round(OriginY + 10) + 8 = 69: none for 0, "2" at column 285.
  EXPECT_EQ(ink(238, 252, 69, 82), 0);
  EXPECT_GT(ink(278, 292, 69, 82), 0);
}

}  // namespace
}  // namespace kv
