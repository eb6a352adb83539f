#include "graph2d/conic_curves.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <cmath>
#include <numbers>

#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/parametric_painter.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"

#include "../support/painter_checks.h"

namespace kv {
namespace {

// Section U104 draws the curves in clTeal (element 1), the straight line and the intersection points in
// clPurple (element 2) and the asymptotes in clOlive (element 3).

// A conic window with the controls the painter reads.
class FakeConicWindow : public QWidget {
 public:
  // The object names are the link to the painter, so they must match the names it looks up. Every
  // control ends up owned by the window, directly or through the tab widget, and goes with it. The
  // check boxes start unchecked, so a test switches on just what it wants drawn.
  FakeConicWindow() {
    pages = new QTabWidget(this);
    pages->setObjectName("PageControl1");
    for (int i = 1; i <= 6; ++i) {
      auto* page = new QWidget;
      page->setObjectName(QString("TabSheet%1").arg(i));
      pages->addTab(page, page->objectName());
    }
    for (const char* name :
         {"Chb_Ubereich", "Chb_Tang", "Chb_Norm", "Chb_Sub", "Chb_PunktText", "Chb_Punkte"}) {
      auto* box = new QCheckBox(this);
      box->setObjectName(name);
    }
    point = new QLineEdit(this);
    point->setObjectName("Ed_P1X");
    auto* label = new QLabel(this);
    label->setObjectName("Lbl_Schnittp_1");
  }
  // The name must be one of the six boxes made in the constructor; for another one findChild
  // returns null and the call would go through a null pointer.
  void Check(const char* name) { findChild<QCheckBox*>(name)->setChecked(true); }
  QTabWidget* pages;
  QLineEdit* point;
};

// These become null by themselves when a window is deleted, so a test may delete its window early
// and TearDown can still delete the pointer.
QPointer<FakeConicWindow> fakeForm104, fakeForm185;

class ConicCurvesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    testing_support::PlainPictureSettings();
    // Three different colours let a pixel tell which element drew it.
    TSectionStyle& conic = SectionStyles[28];
    conic.Colours[1] = clTeal;
    conic.Colours[2] = clPurple;
    conic.Colours[3] = clOlive;
    ParametricTerms = 1;
    TopicGraphMode = 1;
    // K runs over one full period, so terms such as 2*COS(K) and 2*SIN(K) give a closed curve.
    ParamRangeFrom = -std::numbers::pi;
    ParamRangeTo = std::numbers::pi;
    ConicSectionIndex = 0;
    // The poll answers false each time, so the keyboard has no influence on the drawing.
    SetEscapePoll([] { return false; });

    // Size and view must be set before ComputeScales, which reads them from the shared state.
    // Twenty world units on 400 pixels make about 20 pixels per unit.
    DrawWidth = 400;
    DrawHeight = 400;
    SetView({-10, 10, -10, 10});
    ViewYOCopy = 10;
    ASSERT_TRUE(ComputeScales());
    LayerWidth = LayerHeight = 500;
    SizeLayersForScreen(LayerWidth, LayerHeight, clWhite);
    CompositeOffsetY = 20;
    PaintBox1Rect = QRect(0, 44, 480, 460);
    SizePaintBoxSurface(PaintBox1Rect.size(), clWhite);
  }
  void TearDown() override {
    delete fakeForm104.data();
    delete fakeForm185.data();
    RegisterGraphTopicForm("TForm104", FormLookup());
    RegisterGraphTopicForm("TForm185", FormLookup());
    SetEscapePoll({});
    ResetGraphCanvases();
    ResetSharedState();
  }

  // Pages count from 1 like the TabSheet names, while the tab index counts from 0. The variable is
  // overwritten without deleting an earlier window, so a test that opens several deletes each one
  // first.
  FakeConicWindow* Open(QPointer<FakeConicWindow>& variable, const char* cls, int page) {
    variable = new FakeConicWindow;
    variable->pages->setCurrentIndex(page - 1);
    RegisterGraphTopicForm(cls, variable);
    return variable.data();
  }

};

// Searches a square around the pixel, 3 by 3 for radius 1, to allow for rounding. The colour must
// match exactly, so a blended edge pixel does not count, and positions off the surface are
// skipped.
bool ColourNear(QPoint at, TColor colour, int radius = 1) {
  const QRgb want = ToQColor(colour).rgb();
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      const QPoint p = at + QPoint(dx, dy);
      if (PaintBoxSurface.rect().contains(p) && PaintBoxSurface.pixel(p) == want) return true;
    }
  }
  return false;
}

// How many of the world points have a pixel of the colour near them.
int PointsMissing(std::initializer_list<QPointF> points, TColor colour) {
  // 0 means that every point was drawn, and the full number of points means that none was. Tests
  // for absence therefore expect the list's length, since a smaller count would mean that some
  // were drawn.
  int missing = 0;
  for (const QPointF& p : points) missing += !ColourNear(testing_support::SurfacePoint(p.x(), p.y()), colour);
  return missing;
}

TEST(ConicLines, PassesAndLabels) {
  using P = ConicLinePass;
  EXPECT_EQ(ConicLinePasses(true, false), std::vector<P>({P::Line}));
  EXPECT_EQ(ConicLinePasses(false, true), std::vector<P>({P::FirstAsymptote, P::SecondAsymptote}));
  EXPECT_EQ(ConicLinePasses(true, true), std::vector<P>({P::Line, P::FirstAsymptote, P::SecondAsymptote}));
  EXPECT_TRUE(ConicLinePasses(false, false).empty());

  EXPECT_EQ(IntersectionLabel({"2,5"}, 0), "IP");
  EXPECT_EQ(IntersectionLabel({"1,0001", "1,0004"}, 1), "IP");  // equal to 3 decimals
  // The index counts from 0 and the label from 1; a number appears only when the two values
  // differ.
  EXPECT_EQ(IntersectionLabel({"1", "-1"}, 0), "IP 1");
  EXPECT_EQ(IntersectionLabel({"1", "-1"}, 1), "IP 2");
}

TEST_F(ConicCurvesTest, HyperbolaPagesDrawTwoBranches) {
  // Each pair of terms is a circle of radius 2, around (-5, 0) and (5, 0). K = 0 gives (-3, 0) and
  // K = pi/2 gives (-5, 2). Pages 2 and 4 draw only the first pair, so all four points of the
  // second are missing there.
  FunctionTerms = {"-5+2*COS(K)", "2*SIN(K)", "5+2*COS(K)", "2*SIN(K)"};
  struct Case {
    int page;
    int branches;
  };
  for (const Case& c : {Case{1, 2}, Case{3, 2}, Case{2, 1}, Case{4, 1}}) {
    SCOPED_TRACE(c.page);
    FakeConicWindow* form = Open(fakeForm104, "TForm104", c.page);
    EXPECT_EQ(ConicCurveCount("TForm104"), c.branches);
    PaintParametricGraph();
    EXPECT_EQ(PointsMissing({{-3, 0}, {-5, 2}, {-7, 0}, {-5, -2}}, clTeal), 0);
    EXPECT_EQ(PointsMissing({{3, 0}, {5, 2}, {7, 0}, {5, -2}}, clTeal), c.branches == 2 ? 0 : 4);
    delete form;
  }
}

TEST_F(ConicCurvesTest, StraightLineAndAsymptotes) {
  Open(fakeForm104, "TForm104", 1);
  FunctionTerms = {"100", "100", "100", "100"};  // branches outside the view
  ConicLinesGraph = 1;
  LineConicAsymptotesShown = 1;
  // The line is y = 0.5x + 1, so x = -6 gives -2 and x = 4 gives 3. With the shift, the first
  // asymptote y = 2(x + 1) gives -6 at x = -4 and 6 at x = 2.
  LineConicLineSlope = 0.5;
  LineConicLineIntercept = 1;
  LineConicAsymptoteSlopes = {2, -2};
  LineConicAsymptoteShift = {1, 0};  // y = (x + 1) m
  StepWidth = 5;
  PaintParametricGraph();
  EXPECT_EQ(StepWidth, 5);  // the walk steps by 3 pixels without changing the setting
  EXPECT_EQ(PlotStep, 3);
  EXPECT_EQ(PointsMissing({{-6, -2}, {4, 3}}, clPurple), 0);
  EXPECT_EQ(PointsMissing({{-4, -6}, {2, 6}}, clOlive), 0);  // first asymptote
  EXPECT_EQ(PointsMissing({{-4, 6}, {2, -6}}, clOlive), 0);  // second asymptote
}

TEST_F(ConicCurvesTest, VerticalLineKeepsTheAsymptotes) {
  FakeConicWindow* form = Open(fakeForm104, "TForm104", 1);
  // The vertical line takes its x from this field; the slope and intercept below must then have no
  // effect.
  form->point->setText("3");
  FunctionTerms = {"100", "100", "100", "100"};
  ConicLinesGraph = 1;
  LineConicLineVertical = 1;
  LineConicLineSlope = 0.5;
  LineConicLineIntercept = 1;
  LineConicAsymptotesShown = 1;
  LineConicAsymptoteSlopes = {1, -1};
  PaintParametricGraph();
  EXPECT_EQ(PointsMissing({{3, -8}, {3, 0}, {3, 8}}, clPurple), 0);
  EXPECT_EQ(PointsMissing({{-6, -6}, {6, 6}, {-6, 6}, {6, -6}}, clOlive), 0);
  EXPECT_EQ(PointsMissing({{-6, -2}}, clPurple), 1);  // no sloped line besides the vertical one

  // without the straight line the vertical flag draws nothing
  ConicLinesGraph = 0;
  PaintParametricGraph();
  // Both points were purple after the first painting, so this also shows that a repaint keeps
  // nothing of the old picture.
  EXPECT_EQ(PointsMissing({{3, -8}, {3, 8}}, clPurple), 2);
  EXPECT_EQ(PointsMissing({{-6, -6}, {6, -6}}, clOlive), 0);
}

TEST_F(ConicCurvesTest, TangentsNormalsAndPointsOfTheMidpointWindow) {
  FakeConicWindow* form = Open(fakeForm185, "TForm185", 2);
  for (const char* box : {"Chb_Tang", "Chb_Norm", "Chb_Sub", "Chb_PunktText", "Chb_Ubereich"})
    form->Check(box);
  form->point->setText("-8");
  FunctionTerms = {"100", "100"};
  ConicTangentsValid = 1;
  // The values are ordered x1, x2, y1, y2, x3, y3, not point by point.
  ConicTangentData = {-6, 2, 4, 4, 6, 4};    // T1 (-6, 4), T2 (2, 4), T3 (6, 4)
  ConicNormalData = {-4, 0, -4, -8, 4, -8};  // N1 (-4, -4), N2 (0, -8), N3 (4, -8)
  ConicSectionIndex = 1;  // the values belong to another mode: nothing but the analysis position
  PaintParametricGraph();
  EXPECT_EQ(PointsMissing({{-2, 4}}, clBlue), 1);
  EXPECT_EQ(PointsMissing({{-8, 5}, {-8, -5}}, clMaroon), 0);

  // Page 2 of this window draws its tangent values for index 2, whereas page 2 of TForm104 in the
  // next test draws them for index 1.
  ConicSectionIndex = 2;
  PaintParametricGraph();
  // The points checked lie midway between the corners, such as (-2, 4) between T1 and T2, so they
  // show the connecting lines and not just the ends.
  EXPECT_EQ(PointsMissing({{-2, 4}, {4, 4}}, clBlue), 0);     // the tangent polyline
  EXPECT_EQ(PointsMissing({{-2, -6}, {2, -8}}, clGreen), 0);  // the normal polyline
  EXPECT_EQ(PointsMissing({{-4, -4}, {4, -8}}, clRed), 0);    // IP1 at N1, IP2 at N3
  EXPECT_EQ(PointsMissing({{-2, -8}}, clGreen), 0);           // the subnormal from (x N1, y N2) to N2
}

TEST_F(ConicCurvesTest, SpecialTangentCases) {
  FakeConicWindow* form = Open(fakeForm104, "TForm104", 2);
  for (const char* box : {"Chb_Tang", "Chb_Norm", "Chb_PunktText"}) form->Check(box);
  FunctionTerms = {"100", "100"};
  ConicSectionIndex = 1;
  LineConicTangentsValid = 1;
  LineConicTangentVertical = 1;
  LineConicTangentData = {5, 0, 2, 0, 0, 0};  // T1 (5, 2)
  // The level is a y value beside a vertical tangent, giving the normal y = -3. Beside horizontal
  // tangents, further down, it is an x value, giving the normal x = 7.
  LineConicNormalLevel = -3;
  PaintParametricGraph();
  EXPECT_EQ(PointsMissing({{5, 8}, {5, -8}}, clBlue), 0);
  EXPECT_EQ(PointsMissing({{-8, -3}, {8, -3}}, clGreen), 0);
  EXPECT_EQ(PointsMissing({{5, 2}}, clRed), 0);

  LineConicTangentVertical = 0;
  LineConicTangentsHorizontal = 1;
  LineConicTangentData = {-2, 3, 6, -6, 0, 0};  // T1 (-2, 6), T2 (3, -6)
  LineConicNormalLevel = 7;
  PaintParametricGraph();
  EXPECT_EQ(PointsMissing({{-8, 6}, {8, 6}, {-8, -6}, {8, -6}}, clBlue), 0);
  EXPECT_EQ(PointsMissing({{7, 8}, {7, -8}}, clGreen), 0);
  EXPECT_EQ(PointsMissing({{-2, 6}, {3, -6}}, clRed), 0);
}

TEST_F(ConicCurvesTest, IntersectionPointsNeedTheirCheckBoxAndALabel) {
  FakeConicWindow* form = Open(fakeForm104, "TForm104", 5);
  FunctionTerms = {"100", "100"};
  ConicLinesGraph = 1;
  LineConicLineSlope = 0;
  // The line y = -9 stays far from both points, so purple near them can come only from the points
  // themselves.
  LineConicLineIntercept = -9;
  LineConicCutX = {"2", "-4,5"};
  LineConicCutY = {"3", "-2"};
  PaintParametricGraph();
  EXPECT_EQ(PointsMissing({{2, 3}, {-4.5, -2}}, clPurple), 2);

  form->Check("Chb_Punkte");
  PaintParametricGraph();
  EXPECT_EQ(PointsMissing({{2, 3}, {-4.5, -2}}, clPurple), 0);

  // The window itself is never shown, so the label is not on screen in the earlier paintings
  // either; only hiding it explicitly takes the points away.
  form->findChild<QLabel*>("Lbl_Schnittp_1")->hide();
  PaintParametricGraph();
  EXPECT_EQ(PointsMissing({{2, 3}, {-4.5, -2}}, clPurple), 2);
}

TEST_F(ConicCurvesTest, GeneralConicIsTurnedAndShifted) {
  ConicTypeGraph = 1;
  FunctionTerms = {"4*COS(K)", "2*SIN(K)"};
  // The turn is in degrees and comes before the shift: (4, 0) turns to (0, 4) and moves to (1, 5),
  // and (0, 2) turns to (-2, 0) and moves to (-1, 1).
  ConicRotationAngle = 90;
  ConicCentreX = 1;
  ConicCentreY = 1;
  PaintParametricGraph();
  EXPECT_EQ(PointsMissing({{1, 5}, {1, -3}, {3, 1}, {-1, 1}}, clBlack), 0);
  EXPECT_EQ(PointsMissing({{5, 0}, {-4, 0}}, clBlack), 2);  // neither unturned nor unshifted points
  const QPoint centre = testing_support::SurfacePoint(1, 1);
  EXPECT_TRUE(ColourNear(centre + QPoint(3, 0), clBlue) && ColourNear(centre - QPoint(3, 0), clBlue));
}

TEST_F(ConicCurvesTest, GeneralConicOfOnePointIsDrawnAsThatPoint) {
  ConicTypeGraph = 1;
  FunctionTerms = {"0", "0"};
  ConicCentreX = 1;
  ConicCentreY = -2;
  // Counts black in the 5 by 5 pixels centred on the point and reads the surface afresh at each
  // call. Constant terms alone must leave it empty; with the single-point flag at least 9 pixels
  // are black, as many as a 3 by 3 block has.
  const auto blackAround = [] {
    const QRect around(testing_support::SurfacePoint(1, -2) - QPoint(2, 2), QSize(5, 5));
    return testing_support::ColourCount(PaintBoxSurface, around, clBlack);
  };
  PaintParametricGraph();
  EXPECT_EQ(blackAround(), 0);
  ConicTypeSinglePoint = 1;
  PaintParametricGraph();
  EXPECT_GE(blackAround(), 9);
}

}  // namespace
}  // namespace kv
