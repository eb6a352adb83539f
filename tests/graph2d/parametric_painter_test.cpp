/*
 * Paints parametric curves into the shared off-screen layers and judges them by pixel colours at
 * computed world positions, next to direct checks of the step walk, the joining rule, slope digits
 * and slot pens. Scene sets the drawing size, view, scales and layers in that order; a test then
 * fills the terms and the range and calls PaintParametricGraph. SurfacePoint gives positions on
 * PaintBoxSurface, and subtracting PaintBox2Origin turns them into layer positions. The animation
 * tests act from inside the escape poll, which the painter calls while it runs. The last fixture
 * paints a curve in the real graph window.
 */
#include "graph2d/parametric_painter.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <numbers>

#include "../support/painter_checks.h"
#include "../support/program_folder.h"
#include "../support/shown_text.h"
#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_axes.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/screen_info.h"

namespace kv {
namespace {

using testing_support::ColourCount;
using testing_support::ColourNear;


// White background, no axes, grid or scale: only the frame in silver; the parametric topic's state.
void PlainPicture() {
  testing_support::PlainPictureSettings();
  ParametricTerms = 1;
  TopicGraphMode = 1;
  // A poll that answers false keeps real key presses out of the picture; an empty function would
  // make the painter watch the keys itself.
  SetEscapePoll([] { return false; });
}

// A topic window or panel with the named controls the painter reads.
class ParametricTopicWindow : public QWidget {
 public:
  void Check(const char* name, bool on = true) {
    auto* box = new QCheckBox(this);
    box->setObjectName(name);
    box->setChecked(on);
  }
  void Edit(const char* name, const QString& text) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setText(text);
  }
  // Returns the button so that a test can watch its enabled state; the window stays its owner and
  // deletes it.
  QPushButton* Button(const char* name, bool enabled) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setEnabled(enabled);
    return button;
  }
};

// A QPointer turns null when its window is deleted, so TearDown can delete all three, opened or
// not, and the next test starts with null pointers.
QPointer<ParametricTopicWindow> fakeForm20, fakeForm25, fakeForm250;

class ParametricPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    PlainPicture();
    // 400 x 300 pixels for 400 x 300 units: one unit is one pixel both ways, and the origin is in
    // the middle.
    Scene(400, 300, {-200, 200, -150, 150});
  }
  void TearDown() override {
    for (QPointer<ParametricTopicWindow>* w : {&fakeForm20, &fakeForm25, &fakeForm250}) delete w->data();
    RegisterGraphTopicForm("TForm20", FormLookup());
    RegisterGraphTopicForm("TForm25", FormLookup());
    UnregisterPanelWindow("TForm250");
    SetEscapePoll({});
    GraphSteps() = {};
    ResetGraphCanvases();
    ResetSharedState();
  }

  // A drawing of w x h pixels showing the view, in a paint box with room for the margins.
  static void Scene(int w, int h, ViewEdges view) {
    DrawWidth = w;
    DrawHeight = h;
    SetView(view);
    ViewYOCopy = view.YO;
    // The scales depend on the size and the edges set above. A failed ASSERT leaves only Scene,
    // not the test that called it.
    ASSERT_TRUE(ComputeScales());
    LayerWidth = w + 100;
    LayerHeight = h + 100;
    SizeLayersForScreen(LayerWidth, LayerHeight, clWhite);
    CompositeOffsetX = 0;
    CompositeOffsetY = 20;
    // For a 400 x 300 drawing the layers are 500 x 400 and the paint box is 480 x 360, starting at
    // y = 44. The surface takes only the size of this rectangle, not its position.
    PaintBox1Rect = QRect(0, CompositeOffsetY + 24, w + 80, h + 60);
    SizePaintBoxSurface(PaintBox1Rect.size(), clWhite);
  }

  static ParametricTopicWindow* OpenTopic(QPointer<ParametricTopicWindow>& variable, const char* cls) {
    variable = new ParametricTopicWindow;
    RegisterGraphTopicForm(cls, variable);
    return variable.data();
  }

  // Pen of slot s of entry 2 (the parametric topic's section).
  static void SlotColour(int entry, int slot, TColor colour, bool bold = false) {
    SectionStyles[size_t(entry)].Colours[size_t(slot + 1)] = colour;
    SectionStyles[size_t(entry)].Styles[size_t(slot + 1)] = 0;
    SectionStyles[size_t(entry)].Bold[size_t(slot + 1)] = bold;
  }
};


// The curve box in PaintBoxSurface coordinates. In ContentLayer and SavedLayer the same box starts
// at (0, 0).
QRect CurveBoxOnSurface() { return QRect(PaintBox2Origin(), PaintBox2Rect.size()); }

// ---- Walk and joining ------------------------------------------------------------------------------

TEST(ParameterWalk, StepsGrowWithTheRange) {
  struct Case {
    double from, to;
    int base;
    double steps;  // N
  };
  // The expected counts follow base * (1 + range / 2 pi) / 2. A range of 2 pi keeps the base of
  // 360, 4 pi gives 360 * 1.5 = 540, and pi with base 2880 gives 2880 * 0.75 = 2160.
  for (const Case& c : {Case{-std::numbers::pi, std::numbers::pi, 360, 360}, Case{1e-8, 4 * std::numbers::pi, 360, 540},
                        Case{-3 * std::numbers::pi, std::numbers::pi, 90, 135}, Case{-std::numbers::pi, -1e-8, 2880, 2880 * 0.75}}) {
    SCOPED_TRACE(c.to);
    const ParameterWalk walk = WalkFor(c.from, c.to, c.base);
    EXPECT_NEAR(double(walk.steps), c.steps, 1e-3);
    // The last step is twice the mean step: for 2 pi in 360 steps the mean is 0.01745 and the last
    // 0.0349.
    EXPECT_NEAR(double(walk.unit), 2 * (c.to - c.from) / double(walk.steps), 1e-12);  // the last step's size
  }
  EXPECT_NEAR(double(WalkFor(-std::numbers::pi, std::numbers::pi, 360).unit), 0.0349, 1e-4);
  EXPECT_EQ(WalkFor(1, 1, 360).steps, 0);
  EXPECT_EQ(WalkFor(2, 1, 360).steps, 0);
  // Without the cap, the step count for such a range would grow with it and the walk would
  // practically never end.
  EXPECT_EQ(WalkFor(-1e300, 1e300, 360).steps, kMaxCurveSteps);
  EXPECT_EQ(NonZeroRangeEnd(0), 1e-8);
  EXPECT_EQ(NonZeroRangeEnd(-2), -2);
}

// The slope beside the moving point of a derivative curve is dy/dx at k, not the quotient of step 0.005 the
// curve is drawn from (x = COS(K), y = SIN(K) at 1 gave -0.638568 for -0.642093).
TEST(MovingPointSlope, ShowsTheDigitsOfTheTrueSlope) {
  RadianMode = 1;
  struct Case {
    const char* x;
    const char* y;  // empty: polar, r = x
    double p;
    const char* text;  // mpmath
  };
  for (const Case& c : {Case{"COS(K)", "SIN(K)", 1, "-0.642093"}, Case{"K", "K^2", 1, "2.000000"},
                        Case{"COS(K)", "100000*SIN(K)", 1, "-64209.261593"},
                        Case{"K", "1E-9*SIN(K)", 0, "1E-9"}, Case{"E^K", "K", -20, "485165195.410"},
                        Case{"(1+COS(K))", "", 1, "-0.070915"}, Case{"(K)", "", 2, "-0.034458"},
                        Case{"K^2", "K", 0, "not defined"}}) {
    SCOPED_TRACE(std::string(c.x) + " " + c.y);
    // An empty y selects the polar form, where dy/dx = (r' sin k + r cos k) / (r' cos k - r sin
    // k). For r = k at 2 that is 0.0770 / -2.2347 = -0.034458.
    const bool polar = QString::fromLatin1(c.y).isEmpty();
    const DerivativeEstimate slope = CurveSlopeAt(QString::fromLatin1(c.x), QString::fromLatin1(c.y), polar, c.p);
    // This holds for the vertical tangent of x = K^2, y = K at 0 as well: the estimate counts as
    // defined and only its text reads "not defined". LN(K) at -1 has no point at all, so there the
    // flag itself is false.
    ASSERT_TRUE(slope.defined);
    EXPECT_EQ(MovingPointNumberText(slope.value, slope.error).toStdString(), c.text);
  }
  EXPECT_FALSE(CurveSlopeAt(QStringLiteral("LN(K)"), QStringLiteral("K"), false, -1).defined);
}

TEST(MovingPointSlope, NumbersKeepOnlyTheirCertainDigits) {
  struct Case {
    long double value, error;
    const char* text;
  };
  // The error decides how many digits stay: 2.0049 with error 0.001 keeps two decimals, and 1234.5
  // with error 2 keeps two digits as 1.2E3. An error larger than the value, or NAN, leaves no
  // digit to show.
  for (const Case& c : {Case{0.5L, 0, "0.500000"}, Case{1.23456789e-8L, 1e-20L, "1.23457E-8"},
                        Case{2.0049L, 0.001L, "2.00"}, Case{1, NAN, "not certain"}, Case{0.001L, 0.01L, "not certain"},
                        Case{1234.5L, 2, "1.2E3"}, Case{-0.25L, 1e-12L, "-0.250000"}}) {
    SCOPED_TRACE(double(c.value));
    EXPECT_EQ(MovingPointNumberText(c.value, c.error).toStdString(), c.text);
  }
}

TEST(ParameterWalk, JoiningFollowsTheView) {
  const QSizeF box(400, 300);
  struct Case {
    QPointF a, b;
    bool joined;
  };
  // Points are in pixels with y downwards. Being outside does not part two points by itself: -390
  // is less than one box width (400) beyond the edge and joins, while -320 is more than one box
  // height (300) beyond it and does not.
  for (const Case& c :
       {Case{{10, 10}, {20, 30}, true}, Case{{-300, 100}, {-390, 120}, true},  // outside, but near the view
        Case{{200, 10}, {200, 10 + 301}, false},  // a jump of more than the height
        Case{{0, 100}, {401, 100}, false},        // more than the width across
        Case{{100, -250}, {100, -320}, false},    // far above the view
        Case{{100, 10}, {100, 1e9}, false}}) {
    SCOPED_TRACE(c.b.y());
    EXPECT_EQ(JoinCurvePoints(c.a, c.b, box), c.joined);
  }
}

TEST(SlotPens, TakeTheElementOfTheSlot) {
  SectionStyles[4].Colours[3] = clPurple;
  SectionStyles[4].Styles[3] = 1;
  SectionStyles[4].Bold[3] = true;
  SectionStyles[4].Colours[1] = clTeal;
  // Slot "2" reads index 3 of each array; style 1 becomes a dash and the bold flag a width of 2.
  const CanvasPen pen = SlotPen(4, "2");
  EXPECT_EQ(pen.Color, clPurple);
  EXPECT_EQ(pen.Style, GdiPenStyle::Dash);
  EXPECT_EQ(pen.Width, 2);
  // Text that is empty, not a number or out of range falls back to slot 0, stored at index 1.
  for (const char* bad : {"", "x", "24", "-1"}) EXPECT_EQ(SlotPen(4, bad).Color, clTeal) << bad;
}

// ---- Curves ----------------------------------------------------------------------------------------

TEST_F(ParametricPainterTest, CircleOfRadius100IsDrawnWhenTheViewHoldsIt) {
  FunctionTerms = {"100*COS(K)", "100*SIN(K)"};
  ParamRangeFrom = -std::numbers::pi;
  ParamRangeTo = std::numbers::pi;
  PaintParametricGraph();
  int missing = 0;
  for (int deg = 0; deg < 360; deg += 30) {
    const double a = deg * std::numbers::pi / 180;
    // The curve is expected in black (0), as no topic window is open and no slot colour is set.
    // Counting misses gives one result for all twelve points.
    missing += !ColourNear(PaintBoxSurface, testing_support::SurfacePoint(100 * std::cos(a), 100 * std::sin(a)), 0);
  }
  EXPECT_EQ(missing, 0);
  // the composed picture is kept in ContentLayer at the curve box's origin
  const QPoint top = testing_support::SurfacePoint(0, 100) - PaintBox2Origin();
  EXPECT_TRUE(ColourNear(ContentLayer, top, 0));
}

TEST_F(ParametricPainterTest, AnEscapeWhoseReleaseWasNeverSeenStopsNoLaterPicture) {
  SetEscapePoll({});  // the painter watches the keys itself
  QWidget elsewhere;
  QTest::keyPress(&elsewhere, Qt::Key_Escape);  // the release never reaches the program
  FunctionTerms = {"100*COS(K)", "100*SIN(K)"};
  ParamRangeFrom = -std::numbers::pi;
  ParamRangeTo = std::numbers::pi;
  // Two pictures are needed because a key still held as pressed could let the first one through
  // and stop the next.
  for (int picture = 0; picture < 2; ++picture) {
    // Without clearing, the circle of the first picture would satisfy the check of the second.
    ClearLayer(PaintBoxSurface, clWhite);
    PaintParametricGraph();
    int missing = 0;
    for (int deg = 0; deg < 360; deg += 45) {
      const double a = deg * std::numbers::pi / 180;
      const QPoint at = testing_support::SurfacePoint(100 * std::cos(a), 100 * std::sin(a));
      missing += !ColourNear(PaintBoxSurface, at, 0);
    }
    EXPECT_EQ(missing, 0) << picture;
  }
}

TEST_F(ParametricPainterTest, CurveThroughAPoleIsNotJoinedAcrossIt) {
  Scene(400, 300, {-4, 4, -5, 5});
  FunctionTerms = {"K", "TAN(K)"};
  ParamRangeFrom = -std::numbers::pi;
  ParamRangeTo = std::numbers::pi;
  PaintParametricGraph();
  for (double x : {-1.0, 0.0, 1.0, 2.5}) {
    EXPECT_TRUE(ColourNear(PaintBoxSurface, testing_support::SurfacePoint(x, std::tan(x)), 0)) << x;
  }
  // no line crosses the middle rows at the poles
  for (double pole : {-std::numbers::pi / 2, std::numbers::pi / 2}) {
    const QPoint p = testing_support::SurfacePoint(pole, 0);
    // The strip is 5 pixels wide and reaches 80 rows up and down, about 2.7 units. Two pixels are
    // 0.04 units, and so close to the pole TAN is near 25, far outside the view, so the curve
    // itself leaves the strip blank and only a wrong joining line could mark it.
    EXPECT_EQ(ColourCount(PaintBoxSurface, QRect(p.x() - 2, p.y() - 80, 5, 160), 0), 0) << pole;
  }
}

TEST_F(ParametricPainterTest, UndefinedPointsAreNotJoined) {
  Scene(400, 300, {-2, 2, -1.5, 1.5});
  FunctionTerms = {"K", "SQRT(K)"};
  ParamRangeFrom = -1;
  ParamRangeTo = 1;
  PaintParametricGraph();
  EXPECT_TRUE(ColourNear(PaintBoxSurface, testing_support::SurfacePoint(0.5, std::sqrt(0.5)), 0));
  const QPoint left = testing_support::SurfacePoint(-1, 0), zero = testing_support::SurfacePoint(-0.05, 0);
  // Row y = 0 is where undefined roots would show if they were drawn as zero. The strip ends at x
  // = -0.05, five pixels before the real curve begins.
  EXPECT_EQ(ColourCount(PaintBoxSurface, QRect(left.x(), left.y() - 2, zero.x() - left.x(), 5), 0), 0);
}

TEST_F(ParametricPainterTest, ZeroEndsMoveAndRangesThatDoNotAscendDrawNothing) {
  FunctionTerms = {"K", "K"};
  ParamRangeFrom = 0;
  ParamRangeTo = 50;
  PaintParametricGraph();
  // The moved end is written back to the shared range, not just used for this picture.
  EXPECT_EQ(ParamRangeFrom, 1e-8);
  // The expected value is the sum of the two ends. The tolerance of 1e-12 tells it from their
  // difference, which would be about 6e-9 away.
  EXPECT_NEAR(ParamRangeInPi, (50 + 1e-8) / std::numbers::pi, 1e-12);
  EXPECT_TRUE(ColourNear(PaintBoxSurface, testing_support::SurfacePoint(25, 25), 0));
  EXPECT_TRUE(ColourNear(SavedLayer, testing_support::SurfacePoint(25, 25) - PaintBox2Origin(), 0));

  // the next repaint leaves nothing of the last curve in any layer
  ParamRangeFrom = 3;
  // Equal ends give a walk of no steps, yet the painter must still clear the layers.
  ParamRangeTo = 3;
  PaintParametricGraph();
  const QRect box(QPoint(0, 0), PaintBox2Rect.size());
  EXPECT_EQ(ColourCount(PaintBoxSurface, CurveBoxOnSurface(), 0), 0);
  EXPECT_EQ(ColourCount(ContentLayer, box, 0), 0);
  EXPECT_EQ(ColourCount(SavedLayer, box, 0), 0);
  EXPECT_EQ(ColourCount(CompositeLayer, CompositeLayer.rect(), 0), 0);
}

TEST_F(ParametricPainterTest, FunctionAndDerivativeCurves) {
  Scene(400, 400, {-2, 2, -2, 6});
  ParametricTopicWindow* form = OpenTopic(fakeForm20, "TForm20");
  form->Check("Rb_Param");
  form->Check("Chb_Funktion");
  form->Check("Chb_Ableit");
  SlotColour(2, 0, clTeal);
  SlotColour(2, 1, clPurple);
  FunctionTerms = {"K", "K^2"};
  // One slot per curve: the function takes slot 0 (teal) and the derivative slot 1 (purple).
  SlotNumbers = {"0", "1"};
  ParamRangeFrom = -2;
  ParamRangeTo = 2;
  PaintParametricGraph();
  EXPECT_EQ(CurveIsDerivative, 1);
  // K^2 and its derivative 2K meet at 0 and 2, so the samples keep away from both and each colour
  // is found on its own curve.
  for (double x : {-0.5, 0.5, 1.5}) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(ColourNear(PaintBoxSurface, testing_support::SurfacePoint(x, x * x), clTeal));
    // The drawn derivative is the forward quotient ((x + 0.005)^2 - x^2) / 0.005 = 2x + 0.005, so
    // 1.005 at x = 0.5.
    EXPECT_TRUE(ColourNear(PaintBoxSurface, testing_support::SurfacePoint(x, 2 * x + 0.005), clPurple));
  }
}

TEST_F(ParametricPainterTest, MultiColouredFamilyRepeatsItsColours) {
  Scene(400, 340, {-2, 2, -1, 16});
  ParametricTopicWindow* form = OpenTopic(fakeForm25, "TForm25");
  form->Check("Rb_Param");
  form->Check("Chb_Farbig");
  FamilyXTerms.clear();
  FamilyYTerms.clear();
  for (int i = 0; i < 16; ++i) {
    FamilyXTerms << "K";
    FamilyYTerms << QString::number(i);
  }
  ParamRangeFrom = -1;
  ParamRangeTo = 1;
  PaintParametricGraph();
  struct Case {
    int curve;
    TColor colour;
  };
  // The palette has 15 entries: curve 14 still has a colour of its own and curve 15 is black again
  // like curve 0.
  for (const Case& c : {Case{0, 0}, Case{1, 8388608}, Case{12, 255}, Case{14, 65535}, Case{15, 0}}) {
    EXPECT_TRUE(ColourNear(PaintBoxSurface, testing_support::SurfacePoint(0.3, c.curve), c.colour)) << c.curve;
  }
}

// ---- Moving point ----------------------------------------------------------------------------------

class MovingPointTest : public ParametricPainterTest {
 protected:
  void SetUp() override {
    // Must come first: it resets the shared state and sizes the layers, which would undo the
    // settings made below.
    ParametricPainterTest::SetUp();
    fakeForm250 = new ParametricTopicWindow;
    auto* sleep = new QScrollBar(fakeForm250);
    sleep->setObjectName("Scr_Sleep");
    sleep->setValue(0);
    // The four buttons start in the state of a running animation, the exact opposite of what
    // ButtonsReleased asks for, so it can turn true only if the painter has switched every one of
    // them.
    start_ = fakeForm250->Button("Btn_NeuStart", false);
    resume_ = fakeForm250->Button("Btn_SimuStart", true);
    end_ = fakeForm250->Button("Btn_SimEnde", false);
    pause_ = fakeForm250->Button("Btn_SimuStop", true);
    RegisterPanelWindow("TForm250",
                        PanelWindow{{}, [] { return static_cast<QWidget*>(fakeForm250.data()); }});
    // with "Functional process" the last frame stays on the screen
    ParametricTopicWindow* form = OpenTopic(fakeForm20, "TForm20");
    form->Check("Rb_Param");
    form->Check("Chb_Funktion");
    form->Check("Chb_PunktLauf");
    form->Edit("Ed_X", "100*cos(k)");
    FunctionTerms = {"100*COS(K)", "100*SIN(K)"};
    ParamRangeFrom = -std::numbers::pi;
    ParamRangeTo = std::numbers::pi;
    SimulationActive = 1;
  }
  // The poll runs once before every curve and once per animation step.
  void PollWith(std::function<bool(int call)> poll) {
    // The counter lives in the stored lambda, so calls are numbered from 1 and each PollWith
    // starts a new count.
    SetEscapePoll([poll, calls = 0]() mutable { return poll(++calls); });
  }
  bool ButtonsReleased() const {
    return start_->isEnabled() && end_->isEnabled() && !resume_->isEnabled() && !pause_->isEnabled();
  }
  QPushButton *start_, *resume_, *end_, *pause_;
};

TEST_F(MovingPointTest, RunsToTheEndOfTheCurveAndReleasesTheButtons) {
  StepWidth = 4;
  PaintParametricGraph();
  EXPECT_TRUE(ButtonsReleased());
  EXPECT_EQ(PlotStep, 1);
  EXPECT_EQ(StepWidth, 4);  // the setting stays for the next pictures
  // the point stands at the end of the range (k = pi: (-100, 0)) over the curve drawn in the first pass
  const QPoint end = testing_support::SurfacePoint(-100, 0) - PaintBox2Origin();
  EXPECT_TRUE(ColourNear(ObjectLayer, end, clRed, 2));
  EXPECT_TRUE(ColourNear(PaintBoxSurface, testing_support::SurfacePoint(-100, 0), clRed, 2));
  // The top of the circle is still black: the animation leaves the curve in place beneath the
  // point.
  EXPECT_TRUE(ColourNear(PaintBoxSurface, testing_support::SurfacePoint(0, 100), 0));
}

// The values beside the point keep their certain digits: y = 0.0000001*K at k = pi read 0.000000.
TEST_F(MovingPointTest, TheValuesBesideThePointKeepTheirDigits) {
  FunctionTerms = {"100*COS(K)", "0.0000001*K"};
  fakeForm20->Edit("Ed_X", "100*COS(K)");
  fakeForm20->Edit("Ed_Y", "0.0000001*K");
  PaintParametricGraph();
  ASSERT_TRUE(ButtonsReleased());
  QFont font = Canvas(&ObjectLayer).Font;
  font.setBold(true);
  font.setPointSize(10);  // the point at the end of the range
  // The point is near layer pixel (100, 150), so its text begins about 80 pixels to the left and
  // 40 above. The x line checked below is 20 pixels higher than the y line.
  const QRect at(18, 108, 5, 5);
  EXPECT_TRUE(testing_support::ShowsText(ObjectLayer, at, "y = 3.14159E-7", font, clBlack, GraphBackColor));
  EXPECT_FALSE(testing_support::ShowsText(ObjectLayer, at, "y = 0.000000", font, clBlack, GraphBackColor));
  EXPECT_TRUE(testing_support::ShowsText(ObjectLayer, QRect(18, 88, 5, 5), "x = -100.000000", font, clBlack,
                                         GraphBackColor));
}

TEST_F(MovingPointTest, EscapeEndsTheCurveAndTerminateEndsThePainter) {
  // Calls 1 and 2 belong to the two curve passes, so call 30 falls early in the animation. As k
  // rises from -pi, SIN(K) is negative first, which puts the point below the axis.
  PollWith([](int call) { return call == 30; });
  PaintParametricGraph();
  EXPECT_TRUE(ButtonsReleased());
  // the point stopped early on the lower half of the circle
  const QRect lower =
      QRect(testing_support::SurfacePoint(-100, 0), testing_support::SurfacePoint(100, -100)).normalized().translated(-PaintBox2Origin());
  EXPECT_GT(ColourCount(ObjectLayer, lower, clRed), 0);

  // Escape has just enabled this button. Disabling it again lets the last check show that a
  // terminated run returns without releasing it.
  start_->setEnabled(false);
  PollWith([](int call) {
    if (call == 30) SimulationStopped = 1;  // what "&Terminate" does while the animation waits
    return false;
  });
  PaintParametricGraph();
  EXPECT_FALSE(start_->isEnabled());
}

TEST_F(MovingPointTest, StartingAgainEndsTheRunningAnimation) {
  int calls = 0;
  SetEscapePoll([&calls] {
    // The test for exactly 20 makes the nested call happen once; the inner run goes on counting in
    // the same variable.
    if (++calls == 20) PaintParametricGraph();  // "&Start" pressed while the point runs
    return false;
  });
  PaintParametricGraph();
  const int single = 2 + 361;  // before each pass's curve, and at every step of the animation
  EXPECT_GT(calls, single);
  // 20 calls of the outer run and 363 of the complete inner one make 383, which leaves the outer
  // run at most 19 more to stop. If it went on to its end, the total would be 726.
  EXPECT_LT(calls, single + 40);
  EXPECT_TRUE(ButtonsReleased());
  EXPECT_TRUE(ColourNear(ObjectLayer, testing_support::SurfacePoint(-100, 0) - PaintBox2Origin(), clRed, 2));
}

TEST_F(MovingPointTest, ClosingTheWindowStopsTheAnimation) {
  InstallParametricPainter();
  ASSERT_TRUE(GraphSteps().PaintParametricGraph);
  ASSERT_TRUE(GraphSteps().StopPainting);
  PollWith([](int call) {
    // Called from the poll, so the stop arrives in the middle of the animation, as when the window
    // closes under it.
    if (call == 10) GraphSteps().StopPainting();
    return false;
  });
  GraphSteps().PaintParametricGraph();
  EXPECT_EQ(SimulationStopped, 1);
  EXPECT_FALSE(start_->isEnabled());
}

// ---- In the graph window ---------------------------------------------------------------------------

class ParametricWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    // A fixed screen of 1024 x 768 keeps the layout independent of the machine; the former source
    // is kept for TearDown.
    screenBefore_ = SetScreenInfoSource([] {
      ScreenInfo info;
      info.width = 1024;
      info.height = 768;
      return info;
    });
    // Comes after InitGlobalSettings so that the plain picture's values are the ones that stand.
    PlainPicture();
    ScalingType = 3;
  }
  void TearDown() override {
    // The window goes first, while the settings, steps and canvases it may use still exist.
    if (Form2) delete Form2.data();
    CloseGlobalSettings();
    SetScreenInfoSource(screenBefore_);
    SetEscapePoll({});
    GraphSteps() = {};
    ResetGraphCanvases();
    ProgramFolderTest::TearDown();
  }
  ScreenInfoSource screenBefore_;
};

TEST_F(ParametricWindowTest, TheWindowPaintsParametricTermsWithThePainter) {
  InstallParametricPainter();
  // PlainPicture turned the axes off; they are shown here in teal, a colour the black curve cannot
  // be confused with.
  SectionStyles[0].KoordZeig = true;
  SectionStyles[0].KoordCol = clTeal;
  FunctionTerms = {"3*COS(K)", "3*SIN(K)"};
  ParamRangeFrom = -std::numbers::pi;
  ParamRangeTo = std::numbers::pi;
  CreateFormOnce(Form2);
  ASSERT_TRUE(Form2);
  bool checked = false;
  // ShowForm does not return while the modal window is open, so the checks run in this hook, which
  // then closes the window.
  auto old = SetModalShowHook([&](QWidget* w) {
    if (w != Form2.data()) return;
    Form2->RepaintGraph();
    EXPECT_EQ(Form2->Pb_PaintBox2->geometry(), PaintBox2Rect);
    EXPECT_EQ(PaintBox2Rect.size(), QSize(DrawWidth, DrawHeight));
    EXPECT_TRUE(ColourNear(PaintBoxSurface, testing_support::SurfacePoint(3, 0), 0));
    EXPECT_TRUE(ColourNear(PaintBoxSurface, testing_support::SurfacePoint(0, -3), 0));
    EXPECT_GT(ColourCount(PaintBoxSurface, CurveBoxOnSurface(), clTeal), DrawHeight / 2);  // the axes
    checked = true;
    Form2->close();
  });
  ShowForm(Form2, 1);
  // The hook refers to locals of this test and must not stay installed after it.
  SetModalShowHook(old);
  // Without this flag the test would pass unnoticed if the hook never ran for Form2.
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace kv
