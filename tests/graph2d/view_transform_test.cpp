/*
 * Checks the mapping between world coordinates and drawing pixels, and the zoom, scroll and reset
 * operations that change the visible view. They work on shared globals (view edges, drawing size,
 * scales, origin), so a typical test puts those in place, calls an operation and reads the globals
 * back. ViewTest sets the view directly, while ViewSettingsTest adds an INI store because
 * ResetView takes its edges from there. Scales follow from edges and drawing size, and the pixel
 * mappings from scales and origin, so a change to the view is only complete once ComputeScales has
 * run.
 */
#include "graph2d/view_transform.h"

#include <gtest/gtest.h>

#include <Qt>
#include <cmath>
#include <limits>

#include "core/ini_access.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "support/program_folder.h"

namespace kv {
namespace {

// The shared state is cleared on both sides of a test, so globals neither leak in from an earlier
// test nor out to a later one.
class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override { ResetSharedState(); }

  // The scales come last because they divide the view's extent by the size just set: 60 world
  // units over 600 pixels give 0.1. ViewYOCopy starts equal to the top edge, a match the zoom and
  // scroll tests expect to survive their changes.
  static void Place(ViewEdges view, int w, int h) {
    SetView(view);
    DrawWidth = w;
    DrawHeight = h;
    ViewYOCopy = ViewYO;
    ComputeScales();
  }
};

TEST_F(ViewTest, ScalesOriginAndMappings) {
  Place({-30, 30, -5, 5}, 600, 400);
  EXPECT_DOUBLE_EQ(ScaleX, 0.1);
  EXPECT_DOUBLE_EQ(ScaleY, 0.025);

  // World zero lies 30 / 0.1 = 300 pixels from the left and 5 / 0.025 = 200 from the top, plus one
  // extra row, hence 201. Equal scaling drops that row; sineCosine with shiftX moves X by one
  // pixel instead.
  ComputeOrigin();
  EXPECT_DOUBLE_EQ(OriginX, 300);
  EXPECT_DOUBLE_EQ(OriginY, 201);
  ComputeOrigin({.equalScaling = true});
  EXPECT_DOUBLE_EQ(OriginY, 200);
  ComputeOrigin({.equalScaling = true, .sineCosine = true, .shiftX = true});
  EXPECT_DOUBLE_EQ(OriginX, 301);
  EXPECT_DOUBLE_EQ(OriginY, 200);

  // The option calls above left OriginX at 301, so the plain origin is restored before mapping.
  // Pixel rows grow downwards: y = 1 gives 201 - 1 / 0.025 = 161.
  ComputeOrigin();
  struct Case {
    Extended x, y;
    int px, py;
  };
  const Case cases[] = {{0, 0, 300, 201}, {1, 1, 310, 161}, {-30, 5, 0, 1}, {30, -5, 600, 401}};
  for (const auto& c : cases) {
    EXPECT_EQ(WorldToPixelX(c.x), c.px) << double(c.x);
    EXPECT_EQ(WorldToPixelY(c.y), c.py) << double(c.y);
  }
  ScreenOffsetY = 3;
  EXPECT_EQ(WorldToPixelY(0), 204);

  // The inverse mappings count from column 45 and row 5, so they do not simply undo the calls
  // above: column 345 gives (345 - 45) * 0.1 - 30 = 0. ScreenOffsetY is still 3 here and does not
  // enter the result.
  EXPECT_DOUBLE_EQ(double(PixelToWorldX(45)), -30);
  EXPECT_NEAR(double(PixelToWorldX(345)), 0, 1e-12);
  EXPECT_DOUBLE_EQ(double(PixelToWorldY(5)), 5);
  EXPECT_NEAR(double(PixelToWorldY(205)), 0, 1e-12);

  ComputeViewSize();
  EXPECT_DOUBLE_EQ(ViewWidth, 60);
  EXPECT_DOUBLE_EQ(ViewHeight, 10);
}

TEST_F(ViewTest, RoundingIsHalfToEvenAndClamped) {
  ScaleX = 1;
  ScaleY = 1;
  struct Case {
    Extended v;
    int expected;
  };
  // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. Rounding halves away from zero
  // would fail at 0.5 and 2.5.
  const Case cases[] = {{0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-0.5L, 0}, {-1.5L, -2}, {2.6L, 3}, {-2.4L, -2}};
  for (const auto& c : cases) EXPECT_EQ(WorldToPixelX(c.v), c.expected) << double(c.v);
  // The optional second argument is a limit applied on both sides. Without it the bound is the
  // largest int, so a huge value cannot overflow the conversion.
  EXPECT_EQ(WorldToPixelX(1e12L, 10000), 10000);
  EXPECT_EQ(WorldToPixelX(-1e12L, 32767), -32767);
  EXPECT_EQ(WorldToPixelX(1e30L), 2147483647);
  EXPECT_EQ(NearestClamped(std::numeric_limits<Extended>::quiet_NaN()), 0);
  ScaleX = 0;  // a zero scale gives an infinite or undefined position, never a crash
  // 1 / 0 is infinite and is cut to the limit, while 0 / 0 is NaN and becomes 0, as NearestClamped
  // does above.
  EXPECT_EQ(WorldToPixelX(1, 10000), 10000);
  EXPECT_EQ(WorldToPixelX(0), 0);
}

TEST_F(ViewTest, ScalesNeedAPositiveDrawingSize) {
  Place({-30, 30, -5, 5}, 600, 400);
  DrawWidth = 0;
  // A zero width makes the call report failure and leave the previous scale of 0.1 standing, so no
  // caller ends up with a half-updated pair.
  EXPECT_FALSE(ComputeScales());
  EXPECT_DOUBLE_EQ(ScaleX, 0.1);
  double sx = 7, sy = 7;
  EXPECT_FALSE(ScalesFor({0, 1e308, 0, 1}, 1, 1, sx, sy) && std::isinf(sx));
  EXPECT_TRUE(ScalesFor({0, 10, 0, 5}, 10, 5, sx, sy));
  EXPECT_DOUBLE_EQ(sx, 1);
  EXPECT_DOUBLE_EQ(sy, 1);
}

TEST_F(ViewTest, ZoomIn) {
  struct Case {
    ViewEdges before, after;
    bool zoomOutEnabled;
  };
  // Zooming in halves every edge and then limits it to 1e6 either way: -3e6 becomes -1.5e6 and is
  // cut to -1e6. One cut edge leaves zooming out enabled; in the fourth case three edges are cut
  // and it is disabled.
  const Case cases[] = {
      {{-30, 30, -5, 5}, {-15, 15, -2.5, 2.5}, true},
      {{10, 50, 2, 12}, {5, 25, 1, 6}, true},  // towards the world origin, not the centre
      {{-3e6, 30, -5, 5}, {-1e6, 15, -2.5, 2.5}, true},
      {{-3e6, 3e6, -5, 3e6}, {-1e6, 1e6, -2.5, 1e6}, false},
      {{-8e6, -6e6, 1, 5},
       {-4e6, -3e6, 0.5, 2.5},
       true},  // wholly beyond the limit: clamping would turn it over
  };
  for (const auto& c : cases) {
    Place(c.before, 600, 400);
    const ZoomOutcome out = ZoomIn();
    EXPECT_FALSE(out.needsReset);
    EXPECT_TRUE(out.repaint);
    EXPECT_EQ(CurrentView(), c.after) << c.before.XL;
    EXPECT_EQ(out.zoomOutEnabled, c.zoomOutEnabled) << c.before.XL;
    // The flag is an optional, so comparing it with true also fails when it holds no value.
    EXPECT_EQ(out.zoomInEnabled, true);
    EXPECT_DOUBLE_EQ(ScaleX, (c.after.XR - c.after.XL) / 600);
    EXPECT_DOUBLE_EQ(ViewYOCopy, c.after.YO);
  }
}

TEST_F(ViewTest, ZoomBelowTheFinestScaleAsksForTheReset) {
  // Both directions refuse to work at this scale. They leave the edges alone, drop the zoom
  // rectangle and hand the reset to the caller through needsReset.
  for (auto zoom : {&ZoomIn, &ZoomOut}) {
    Place({-0.1, 0.1, -5, 5}, 600, 400);  // ScaleX 0.00033
    ZoomRectActive = 1;
    const ZoomOutcome out = zoom();
    EXPECT_TRUE(out.needsReset);
    EXPECT_FALSE(out.repaint);
    EXPECT_EQ(ZoomRectActive, 0);
    EXPECT_EQ(CurrentView(), (ViewEdges{-0.1, 0.1, -5, 5}));
  }
}

TEST_F(ViewTest, ZoomOut) {
  Place({-15, 15, -2.5, 2.5}, 600, 400);
  ZoomOutcome out = ZoomOut();
  EXPECT_TRUE(out.repaint);
  EXPECT_EQ(CurrentView(), (ViewEdges{-30, 30, -5, 5}));
  EXPECT_DOUBLE_EQ(ScaleY, 0.025);
  EXPECT_EQ(out.zoomOutEnabled, true);
  // No value is different from false: this outcome says nothing about zooming in, whereas the next
  // case explicitly disables it.
  EXPECT_FALSE(out.zoomInEnabled.has_value());

  // A drawing width of 1 keeps ScaleX at 0.003. With 600 pixels it would be 0.000005, finer than
  // the 0.00033 that already asks for a reset, and the range check would not be reached. Only the
  // x axis is held; y still doubles.
  Place({0, 0.003, -5, 5}, 1, 400);  // the doubled x range stays below 0.008
  out = ZoomOut();
  EXPECT_TRUE(out.repaint);
  EXPECT_EQ(out.zoomInEnabled, false);
  EXPECT_EQ(CurrentView(), (ViewEdges{0, 0.003, -10, 10}));

  // Twice 1e308 exceeds the largest double, so x stays as it is and ScaleX remains finite.
  Place({0, 1e308, -5, 5}, 600, 400);  // an overflowing axis keeps its edges
  out = ZoomOut();
  EXPECT_EQ(CurrentView(), (ViewEdges{0, 1e308, -10, 10}));
  EXPECT_TRUE(std::isfinite(ScaleX));
}

TEST_F(ViewTest, ScrollBarsAndKeys) {
  Place({-30, 30, -5, 5}, 600, 400);
  EXPECT_FALSE(ScrollVertical(0));
  EXPECT_FALSE(ScrollHorizontal(0));
  // One step moves the view by an eighth of its extent: 10 / 8 = 1.25 vertically and 60 / 8 = 7.5
  // horizontally. Position -1 means up or left, 1 means down or right, and 0 changes nothing.
  EXPECT_TRUE(ScrollVertical(-1));
  EXPECT_EQ(CurrentView(), (ViewEdges{-30, 30, -3.75, 6.25}));
  EXPECT_DOUBLE_EQ(ViewYOCopy, 6.25);
  EXPECT_TRUE(ScrollVertical(1));
  EXPECT_TRUE(ScrollHorizontal(1));
  EXPECT_EQ(CurrentView(), (ViewEdges{-22.5, 37.5, -5, 5}));
  EXPECT_TRUE(ScrollHorizontal(-1));
  EXPECT_EQ(CurrentView(), (ViewEdges{-30, 30, -5, 5}));
  EXPECT_DOUBLE_EQ(ScaleX, 0.1);

  // These demonstration numbers lock scrolling by themselves; the first argument locks it whatever
  // the number is.
  for (int demo : {37, 52, 53, 54, 63, 64}) EXPECT_TRUE(ScrollingLocked(false, demo)) << demo;
  EXPECT_FALSE(ScrollingLocked(false, 0));
  EXPECT_FALSE(ScrollingLocked(false, 55));
  EXPECT_TRUE(ScrollingLocked(true, 0));

  struct Case {
    int key;
    bool vertical;
    int position;
  };
  const Case keys[] = {{Qt::Key_PageUp, true, -1}, {Qt::Key_Up, true, -1},    {Qt::Key_PageDown, true, 1},
                       {Qt::Key_Down, true, 1},    {Qt::Key_Left, false, -1}, {Qt::Key_Right, false, 1}};
  for (const auto& k : keys) {
    const auto s = ScrollKeyFor(k.key);
    ASSERT_TRUE(s.has_value()) << k.key;
    EXPECT_EQ(s->vertical, k.vertical);
    EXPECT_EQ(s->position, k.position);
  }
  EXPECT_FALSE(ScrollKeyFor(Qt::Key_A).has_value());
  EXPECT_FALSE(ScrollKeyFor(Qt::Key_Escape).has_value());
}

TEST_F(ViewTest, DrawingSizeOfTheReset) {
  struct Case {
    ViewResetInput in;
    bool fixed;
    QSize expected;
  };
  // Normally 67 columns and 40 rows are taken off the layer, and the composite offset off the
  // height: 600 - 40 - 20 = 540. Equal scaling uses the width for both sides, 800 - 67 - 20 = 713.
  // A fixed size matters only for the two smaller screens; 1280 x 1024 falls back to the normal
  // rule. Results below 1 become 1.
  const Case cases[] = {
      {{.layerWidth = 800, .layerHeight = 600}, false, {733, 560}},
      {{.layerWidth = 800, .layerHeight = 600, .compositeOffsetY = 20}, false, {733, 540}},
      {{.equalScaling = true, .layerWidth = 800, .layerHeight = 600, .compositeOffsetY = 20},
       false,
       {713, 713}},
      {{.layerWidth = 800, .layerHeight = 600, .screen = {800, 600}}, true, {800, 600}},
      {{.layerWidth = 1000, .layerHeight = 700, .compositeOffsetY = 20, .screen = {1024, 768}},
       true,
       {980, 728}},
      {{.layerWidth = 1000, .layerHeight = 700, .screen = {1280, 1024}}, true, {933, 660}},
      {{.layerWidth = 10, .layerHeight = 10}, false, {1, 1}},
      {{.equalScaling = true, .layerWidth = 50, .layerHeight = 600, .compositeOffsetY = 20}, false, {1, 1}},
  };
  for (const auto& c : cases) {
    FixedDrawingSize = c.fixed;
    EXPECT_EQ(ResetDrawingSize(c.in), c.expected) << c.in.layerWidth << "x" << c.in.layerHeight;
  }
}

TEST_F(ViewTest, DrawingSizeOfTheCreation) {
  struct Case {
    QSize client;
    bool equal, fixed;
    QSize screen, expected;
  };
  // The same margins apply to the client area, 667 - 67 = 600 and 440 - 40 = 400. With a fixed
  // size, the two smaller screens determine the result and the client area does not count.
  const Case cases[] = {
      {{667, 440}, false, false, {1920, 1080}, {600, 400}},
      {{667, 440}, true, false, {1920, 1080}, {600, 600}},
      {{667, 440}, false, true, {800, 600}, {800, 600}},
      {{667, 440}, false, true, {1024, 768}, {1000, 768}},
      {{667, 440}, false, true, {1280, 1024}, {600, 400}},
      {{20, 20}, false, false, {1920, 1080}, {1, 1}},
  };
  for (const auto& c : cases) {
    FixedDrawingSize = c.fixed;
    EXPECT_EQ(CreationDrawingSize(c.client, c.equal, c.screen), c.expected) << c.screen.width();
  }
}

class ViewSettingsTest : public testing_support::ProgramFolderTest {
 protected:
  // The settings are opened after the base class has set up and closed before it tears down. If
  // GlobalIni is null, the fatal assertion keeps the test body from running.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    ASSERT_NE(GlobalIni, nullptr);
  }
  void TearDown() override {
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  static void Set(const char* key, const QString& value) {
    IniWriteStr(GlobalIni, QStringLiteral("Graph"), QLatin1String(key), value);
  }
  // 667 x 440 is chosen so that the margins leave a drawing of 600 x 400, which keeps the expected
  // scales simple.
  static ViewResetInput Window(bool equal = false, std::uint8_t type = 3) {
    return {.equalScaling = equal, .scalingType = type, .layerWidth = 667, .layerHeight = 440};
  }
};

TEST_F(ViewSettingsTest, ResetToTheKoordView) {
  EXPECT_TRUE(ResetView(Window()));
  EXPECT_EQ(CurrentView(), (ViewEdges{-30, 30, -5, 5}));
  EXPECT_EQ(DrawWidth, 600);
  EXPECT_EQ(DrawHeight, 400);
  EXPECT_DOUBLE_EQ(ScaleX, 0.1);
  EXPECT_DOUBLE_EQ(ScaleY, 0.025);
  EXPECT_DOUBLE_EQ(ViewYOCopy, 5);
  EXPECT_EQ(ResetViewEnabled(0), false);

  // The return value tells whether a repaint is due, not whether the reset succeeded.
  EXPECT_FALSE(ResetView(Window()));  // already the default view: no repaint

  ZoomIn();
  EXPECT_EQ(ResetViewEnabled(0), true);
  EXPECT_FALSE(ResetViewEnabled(52).has_value());
  EXPECT_TRUE(ResetView(Window()));
  EXPECT_EQ(CurrentView(), (ViewEdges{-30, 30, -5, 5}));
}

TEST_F(ViewSettingsTest, ResetWithEqualScaling) {
  for (std::uint8_t type : {1, 3, 0}) {  // "LIN" gets the view of types 1 and 3
    ResetSharedState();
    ResetView(Window(true, type));
    EXPECT_EQ(CurrentView(), (ViewEdges{-20, 20, -28, 12})) << int(type);
    EXPECT_DOUBLE_EQ(GridStartX, -20);
    EXPECT_DOUBLE_EQ(GridStepX, 4);
    EXPECT_EQ(DrawHeight, DrawWidth);
    EXPECT_EQ(DrawWidth, 600);
    EXPECT_DOUBLE_EQ(ScaleX, ScaleY);
  }

  // Type 2 has its own grid, and the view spans ten steps of it: 10 * 16 / 3 = 160 / 3. The left
  // edge is the rounded constant -26.666666, so the right edge must be derived from it rather than
  // from -80 / 3.
  ResetView(Window(true, 2));
  EXPECT_DOUBLE_EQ(GridStartY, -12);
  EXPECT_DOUBLE_EQ(GridStepY, 16.0 / 3);
  EXPECT_DOUBLE_EQ(ViewYO, 20);
  EXPECT_DOUBLE_EQ(ViewYU, 20 - 160.0 / 3);
  EXPECT_DOUBLE_EQ(ViewXL, -26.666666);
  EXPECT_DOUBLE_EQ(ViewXR, 160.0 / 3 - 26.666666);
  EXPECT_EQ((ViewEdges{EqualViewXL, EqualViewXR, EqualViewYU, EqualViewYO}), CurrentView());
}

TEST_F(ViewSettingsTest, BadValuesTakeTheirDefaults) {
  Set("XL-Koord", "");
  Set("YO-Koord", "abc");
  Set("XR-Koord", "12.5");  // a point in the comma locale is malformed
  // Surrounding blanks are accepted and the comma is the decimal sign, so this value counts as
  // -2.5.
  Set("YU-Koord", " -2,5 ");
  ResetView(Window());
  EXPECT_EQ(CurrentView(), (ViewEdges{-30, 30, -2.5, 5}));
  // The view counts as default although YU is not the built-in -5: the comparison is with the
  // configured edges.
  EXPECT_EQ(ResetViewEnabled(0), false);

  Set("XR-Gleich", "Error");
  // 1e400 is well formed but does not fit a double, so it is treated like malformed text.
  Set("YOPAR-Gleich", "1e400");
  ResetView(Window(true, 3));
  EXPECT_EQ(CurrentView(), (ViewEdges{-20, 20, -28, 12}));
}

TEST_F(ViewSettingsTest, EdgesThatAreNotAscendingKeepThePreviousView) {
  ResetView(Window());
  ZoomIn();
  // The left edge 40 now lies beyond the right edge 30. The refused reset keeps even the zoomed
  // view, and ScaleX stays 30 / 600 = 0.05.
  Set("XL-Koord", "40");
  EXPECT_FALSE(ResetView(Window()));
  EXPECT_EQ(CurrentView(), (ViewEdges{-15, 15, -2.5, 2.5}));
  EXPECT_DOUBLE_EQ(ScaleX, 0.05);

  // Equal edges are refused too, since 20 to 20 has no extent. The grid step stays 0, so nothing
  // of the refused view is taken over.
  Set("XL-Gleich", "20");
  const ViewEdges before = CurrentView();
  ResetView(Window(true, 3));
  EXPECT_EQ(CurrentView(), before);
  EXPECT_DOUBLE_EQ(GridStepX, 0);

  // a topic view that is not ascending is refused too
  Set("XL-Koord", "-30");
  ResetView(Window(), [] { ViewXL = ViewXR = 5; });
  EXPECT_EQ(CurrentView(), before);

  // Clearing the shared state does not touch the INI values, so XL-Gleich is still 20 in the
  // equal-scaling reset below.
  ResetSharedState();  // no previous view to keep: the built-in default
  Set("XL-Koord", "40");
  ResetView(Window());
  EXPECT_EQ(CurrentView(), (ViewEdges{-30, 30, -5, 5}));
  ResetSharedState();
  ResetView(Window(true, 1));
  EXPECT_EQ(CurrentView(), (ViewEdges{-20, 20, -28, 12}));
  EXPECT_DOUBLE_EQ(ScaleX, ScaleY);
}

TEST_F(ViewSettingsTest, TopicViewOverridesTheSettings) {
  // The callback runs after the settings are read and before the scales are computed, so ScaleY
  // follows the topic's height of 14.
  EXPECT_TRUE(ResetView(Window(), [] { SetView({-7, 7, -9.8, 4.2}); }));
  EXPECT_EQ(CurrentView(), (ViewEdges{-7, 7, -9.8, 4.2}));
  EXPECT_DOUBLE_EQ(ViewYOCopy, 4.2);
  EXPECT_DOUBLE_EQ(ScaleY, 14.0 / 400);
}

TEST_F(ViewSettingsTest, MouseZoomExactIsStored) {
  // The setter must change both the global and the stored value; checking one alone would miss a
  // setting lost on restart.
  SetMouseZoomExact(true);
  EXPECT_TRUE(MouseZoomExact);
  EXPECT_TRUE(IniReadBool(GlobalIni, QStringLiteral("Graph"), QStringLiteral("Zoomexakt")));
  SetMouseZoomExact(false);
  EXPECT_FALSE(MouseZoomExact);
  EXPECT_FALSE(IniReadBool(GlobalIni, QStringLiteral("Graph"), QStringLiteral("Zoomexakt")));
}

}  // namespace
}  // namespace kv
