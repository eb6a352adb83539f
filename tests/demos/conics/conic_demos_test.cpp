#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "core/window_helpers.h"
#include "demos/blocks/block_fixture.h"
#include "demos/conic_panels/axis_parallel_conic_panel.h"
#include "demos/conic_panels/conic_demos.h"
#include "demos/conic_panels/midpoint_conic_line_panel.h"
#include "demos/conic_panels/midpoint_conic_panel.h"
#include "geometry/conics/axis_parallel_conic_window.h"
#include "geometry/conics/midpoint_conic_window.h"
#include "graph2d/conic_curves.h"
#include "graph2d/content_painter.h"
#include "platform/mask_edit.h"

namespace kv {
namespace {

// The conic demonstrations on the offscreen layer, each with its real conic section window hidden
// behind it and calculating.
class ConicDemosTest : public testing_support::BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    DrawWidth = 600;
    OriginTopY = 10;
    RegisterConicDemonstrations();
    RegisterConicLinesWindow();
    RegisterAxisParallelConicWindow();
    InstallForm308();
    InstallForm309();
    InstallForm310();
    SetConicDemoPointSource([](std::array<double, 4>& x, std::array<double, 4>& y) {
      for (size_t i = 0; i < 4; ++i) {
        x[i] = DemoPointX[i + 1];
        y[i] = DemoPointY[i + 1];
      }
    });
  }
  void TearDown() override {
    for (QWidget* w : std::initializer_list<QWidget*>{Form308, Form309, Form310, Form104, Form185}) delete w;
    SetConicDemoPointSource({});
    for (int n : {kDemoMidpointConicLine, kDemoMidpointConic, kDemoAxisParallelConic}) RegisterDemonstration(n, {});
    BlockTest::TearDown();
  }
  // The demonstration with its window (in the mode its menu command gives it) and panel, at the
  // panel's preset of `radio`.
  template <class Panel>
  Panel* Open(int demo, QPointer<Panel>& panel) {
    DemoNumber = quint8(demo);
    ConicSectionIndex = quint8(demo - kDemoMidpointConicLine);
    if (demo == kDemoAxisParallelConic)
      CreateFormOnce(Form185);
    else
      CreateFormOnce(Form104);
    if (Form104) Form104->Rb_Zweipkt->setChecked(true);
    panel = new Panel();
    panel->Rb_Ellipse->click();
    return panel.data();
  }
  static void Points(std::initializer_list<QPointF> points) {
    int k = 1;
    for (const QPointF& p : points) {
      DemoPointX[size_t(k)] = p.x();
      DemoPointY[size_t(k)] = p.y();
      ++k;
    }
  }
  QString At(int y) const {
    for (const Written& w : written_)
      if (w.x == 20 && w.y == y) return w.text;
    return {};
  }
  QList<int> Rows() const {
    QList<int> rows;
    for (const Written& w : written_)
      if (w.x == 20) rows << w.y;
    return rows;
  }
  bool Disc(QPointF at, TColor colour) const { return Ink(QPoint(DemoSx(at.x()), DemoSy(at.y())), colour, 1); }
  static QList<QPointF> Listed(const QStringList& xs, const QStringList& ys) {
    QList<QPointF> points;
    for (int i = 0; i < std::min(xs.size(), ys.size()); ++i) points << QPointF(xs[i].toDouble(), ys[i].toDouble());
    return points;
  }
};

TEST_F(ConicDemosTest, EllipseAndTwoPointLineGiveTheCutPointsAndFoci) {
  TForm308* panel = Open(kDemoMidpointConicLine, Form308);
  panel->Chb_Brennpunkte->setChecked(true);
  EXPECT_EQ(DemoPointCount, 4);
  Points({{0, 5}, {-4, 0}, {-4, -3}, {4, 4}});
  Draw();
  EXPECT_EQ(At(20), "Ellipse:");
  EXPECT_EQ(At(40), "X = 4*COS(K)    Y = 5*SIN(K)");
  EXPECT_EQ(At(60), "X^2/(16) + Y^2/ (25) = 1");
  EXPECT_EQ(At(120), "Straight line through P1(-4 / -3)  P2(4 / 4)");
  EXPECT_EQ(At(300), "Intersection points:");
  EXPECT_FALSE(At(340).isEmpty());
  const QList<int> rows = Rows();
  EXPECT_EQ(*std::min_element(rows.begin(), rows.end()), 20);
  EXPECT_EQ(*std::max_element(rows.begin(), rows.end()), 340);
  // c² = b² - a² = 9: the foci on the y axis.
  EXPECT_TRUE(Disc({0, 3}, clBlue));
  EXPECT_TRUE(Disc({0, -3}, clBlue));
  const QList<QPointF> cuts = Listed(LineConicCutX, LineConicCutY);
  ASSERT_EQ(cuts.size(), 2);
  for (const QPointF& c : cuts) {
    EXPECT_NEAR(c.x() * c.x() / 16 + c.y() * c.y() / 25, 1, 1e-3);
    EXPECT_NEAR(c.y(), -3 + 7.0 / 8 * (c.x() + 4), 1e-3);
    EXPECT_TRUE(Disc(c, clRed));
  }
  EXPECT_TRUE(Disc({3.078, 3.193}, clRed));
  EXPECT_TRUE(Disc({-3.454, -2.522}, clRed));
  panel->Chb_Punkte->setChecked(true);
  Draw();
  EXPECT_TRUE(Labels().contains("P4 (4.000 / 4.000)"));
  // A vertical line through two points runs over the whole height, cutting at (2; ±4.330).
  Points({{0, 5}, {-4, 0}, {2, -3}, {2, 4}});
  Draw();
  EXPECT_TRUE(Disc({2, 9}, clBlack));
  EXPECT_TRUE(Disc({2, -9}, clBlack));
  EXPECT_EQ(At(120), "Straight line through P1(2 / -3)  P2(2 / 4)");
  for (const QPointF& c : Listed(LineConicCutX, LineConicCutY)) {
    EXPECT_NEAR(c.x(), 2, 1e-9);
    EXPECT_TRUE(Disc(c, clRed));
  }
}

TEST_F(ConicDemosTest, HyperbolaFociAsymptotesAndTheCircleWithoutFoci) {
  TForm308* panel = Open(kDemoMidpointConicLine, Form308);
  panel->Rb_Hyperbel->click();
  EXPECT_TRUE(panel->Chb_Asymptoten->isVisibleTo(panel));
  panel->Chb_Brennpunkte->setChecked(true);
  panel->Chb_Asymptoten->setChecked(true);
  Points({{0, 5}, {-4, 0}, {-4, -3}, {4, 4}});
  Draw();
  EXPECT_EQ(At(20), "Hyperbola:");
  EXPECT_TRUE(Disc({std::sqrt(41.0), 0}, clBlue));
  EXPECT_TRUE(Disc({-std::sqrt(41.0), 0}, clBlue));
  // Two maroon lines of slopes ±b/a through the centre (looked at beside the value rows: at (-6 / 7.5) the
  // line passes within the margin below the row "X = +/- 4*COSH(K) ...", which it leaves clear).
  for (const QPointF& p : {QPointF(6, 7.5), QPointF(6, -7.5), QPointF(-7, 8.75), QPointF(-6, -7.5)})
    EXPECT_TRUE(Disc(p, clMaroon)) << p.x() << " " << p.y();
  EXPECT_FALSE(Disc({6, 0}, clMaroon));
  panel->Rb_Ellipse->click();
  EXPECT_FALSE(panel->Chb_Asymptoten->isVisibleTo(panel));
  Points({{0, 4}, {-4, 0}, {-4, -3}, {4, 4}});  // a = b: a circle
  Draw();
  EXPECT_EQ(Colour(clBlue), 0);
}

TEST_F(ConicDemosTest, VerticalParabolaMissedByTheLine) {
  TForm308* panel = Open(kDemoMidpointConicLine, Form308);
  panel->Rb_Parabel_Vert->click();
  panel->Chb_Brennpunkte->setChecked(true);
  EXPECT_EQ(DemoPointCount, 3);
  Points({{0, 2}, {-4, -4}, {4, 4}});
  Draw();
  EXPECT_EQ(At(20), "Parabola:");
  EXPECT_EQ(At(60), "X^2 = 2*Y");
  // y = x cuts x² = 2y at the origin and at (2; 2).
  const QList<QPointF> cuts = Listed(LineConicCutX, LineConicCutY);
  ASSERT_EQ(cuts.size(), 2);
  for (const QPointF& c : cuts) EXPECT_NEAR(c.x() * c.x(), 2 * c.y(), 1e-6);
  EXPECT_NE(At(240), "Straight line does not intersect parabola");
  // The focus of x² = 2y at (0; 1/2).
  EXPECT_TRUE(Disc({0, 0.5}, clBlue));
  Points({{0, 2}, {-4, -4}, {4, -3}});
  Draw();
  EXPECT_EQ(At(240), "Straight line does not intersect parabola");
  EXPECT_EQ(Colour(clRed), 0);
}

TEST_F(ConicDemosTest, SlopeFormAndADegenerateHalfAxis) {
  TForm308* panel = Open(kDemoMidpointConicLine, Form308);
  panel->Rb_PR->click();
  EXPECT_EQ(DemoPointCount, 3);
  Points({{0, 5}, {-4, 0}, {-4, -3}});
  Draw();
  EXPECT_EQ(At(120), "Straight line: Y = 0.1*X-2.6");
  ASSERT_TRUE(Form104);
  const QString halfAxis = Form104->ValueLabel("Lbl_Halb_a")->text();
  Points({{0, 0}, {-6, 0}, {-4, -3}});  // b = 0: the curve collapses to a segment
  Draw();
  EXPECT_TRUE(written_.empty());
  EXPECT_EQ(Colour(clRed), 0);
  EXPECT_TRUE(Ink(QPoint(DemoSx(-5), DemoSy(0)), clBlack, 1));
  EXPECT_FALSE(halfAxis.isEmpty());
  EXPECT_EQ(Form104->ValueLabel("Lbl_Halb_a")->text(), halfAxis);  // no calculation ran
}

TEST_F(ConicDemosTest, TangentAndNormalAtTheAnalysedPositionOfAnEllipse) {
  Open(kDemoMidpointConic, Form309);
  EXPECT_EQ(DemoPointCount, 3);
  Points({{0, 5}, {-4, 0}, {-2, -3}});
  Draw();
  EXPECT_EQ(At(10), "Ellipse:");
  EXPECT_EQ(At(30), "X = 4*COS(K)    Y = 5*SIN(K)");
  EXPECT_EQ(At(170), "Analysed position: X = -2.000");
  EXPECT_TRUE(At(190).startsWith("Point 1: "));
  EXPECT_TRUE(At(230).startsWith("Tangent 1: "));
  // The Greek letters follow their heads on the same rows, the values after them.
  QList<Written> greek;
  for (const Written& w : written_)
    if (w.x > 20) greek << w;
  ASSERT_EQ(greek.size(), 4);
  EXPECT_EQ(greek[0].text, QString::fromUtf8("\u03b5 ="));
  EXPECT_EQ(greek[0].y, 150);
  EXPECT_GE(greek[0].x, 125);
  EXPECT_EQ(greek[1].text, "0.6");
  EXPECT_GT(greek[1].x, greek[0].x);
  EXPECT_EQ(greek[2].text, QString::fromUtf8("\u03c1 = "));
  EXPECT_EQ(greek[2].y, 390);
  EXPECT_GT(greek[3].x, greek[2].x);
  const QList<QPointF> points = Listed(LineConicCutX, LineConicCutY);
  ASSERT_EQ(points.size(), 2);
  for (const QPointF& q : points) {
    EXPECT_NEAR(q.x(), -2, 1e-9);
    EXPECT_NEAR(q.x() * q.x() / 16 + q.y() * q.y() / 25, 1, 1e-9);
    EXPECT_TRUE(Disc(q, clRed));
  }
  // The tangent path leaves the upper point with the slope -25x/(16y) of the ellipse, the normal
  // path is perpendicular to it.
  const std::array<double, 6>& t = LineConicTangentData;
  const std::array<double, 6>& n = LineConicNormalData;
  EXPECT_NEAR(t[2], 4.330, 1e-3);
  EXPECT_NEAR((t[3] - t[2]) / (t[1] - t[0]), 25.0 * 2 / (16 * t[2]), 1e-9);
  EXPECT_NEAR((t[1] - t[0]) * (n[1] - n[0]) + (t[3] - t[2]) * (n[3] - n[2]), 0, 1e-9);
  EXPECT_TRUE(Disc({(t[0] + t[1]) / 2, (t[2] + t[3]) / 2}, clBlue));
  EXPECT_TRUE(Disc({(n[0] + n[1]) / 2, (n[2] + n[3]) / 2}, clGreen));
  // The measuring bars along the height of T2 and N2, and the analysed position's vertical line.
  EXPECT_TRUE(Disc({(t[0] + t[1]) / 2, t[3]}, clBlue));
  EXPECT_TRUE(Disc({(n[0] + n[1]) / 2, n[3]}, clGreen));
  EXPECT_TRUE(Disc({-2, 8}, clBlack));
}

TEST_F(ConicDemosTest, SpecialAnalysedPositions) {
  TForm309* panel = Open(kDemoMidpointConic, Form309);
  // At the centre: the horizontal tangents at ±b and the vertical normal instead of the paths.
  Points({{0, 5}, {-4, 0}, {0, -3}});
  Draw();
  EXPECT_TRUE(Disc({12, 5}, clBlue));
  EXPECT_TRUE(Disc({12, -5}, clBlue));
  EXPECT_TRUE(Disc({0, 8}, clGreen));
  // Outside the ellipse: no curve point, no marks, no tangent.
  Points({{0, 5}, {-4, 0}, {6, -3}});
  Draw();
  EXPECT_EQ(Colour(clRed), 0);
  EXPECT_EQ(Colour(clBlue), 0);
  EXPECT_EQ(At(190), "");
  EXPECT_EQ(At(170), "Analysed position: X = 6.000");
  // At either vertex no result rows, on both conics.
  const struct {
    QRadioButton* radio;
    double x;
  } vertices[] = {{panel->Rb_Ellipse, -4}, {panel->Rb_Ellipse, 4}, {panel->Rb_Hyperbel, 4}, {panel->Rb_Hyperbel, -4}};
  for (const auto& v : vertices) {
    v.radio->click();
    Points({{0, 5}, {-4, 0}, {v.x, -3}});
    Draw();
    const QList<int> rows = Rows();
    EXPECT_FALSE(rows.isEmpty());
    EXPECT_LT(*std::max_element(rows.begin(), rows.end()), 190) << v.x;
  }
  // Beside the vertex the rows come back.
  Points({{0, 5}, {-4, 0}, {-6, -3}});
  Draw();
  EXPECT_TRUE(At(190).startsWith("Point 1: "));
  EXPECT_EQ(At(170), "Analysed pos.: X = -6.000");
}

TEST_F(ConicDemosTest, AxisParallelEllipseAndHyperbola) {
  TForm310* panel = Open(kDemoAxisParallelConic, Form310);
  EXPECT_EQ(DemoPointCount, 4);
  Draw();
  EXPECT_EQ(At(30), "X = 4*COS(K)   Y = 5*SIN(K)");
  EXPECT_EQ(At(50), "X^2/16+Y^2/25 = 1");
  panel->Rb_Hyperbel->click();
  panel->Chb_Punkte->setChecked(true);
  panel->Chb_Brennpunkte->setChecked(true);
  Draw();
  EXPECT_EQ(At(10), "Hyperbola:");
  EXPECT_EQ(At(30), "X = +/-4*COSH(K)-2   Y = 3*SINH(K)+2");
  EXPECT_EQ(At(50), "(X+2)^2/(16)-(Y-2)^2/(9) = 1");
  EXPECT_EQ(At(170), "Analysed pos.: X = 7.000");
  const QList<QPointF> points = Listed(ConicCutX, ConicCutY);
  ASSERT_EQ(points.size(), 2);
  for (const QPointF& q : points) {
    EXPECT_NEAR((q.x() + 2) * (q.x() + 2) / 16 - (q.y() - 2) * (q.y() - 2) / 9, 1, 1e-9);
    EXPECT_TRUE(Disc(q, clRed));
  }
  // Foci at c = 5 from the centre (-2; 2).
  EXPECT_TRUE(Disc({3, 2}, clBlue));
  EXPECT_TRUE(Disc({-7, 2}, clBlue));
  // The centre's label stands 15 pixels higher than the others.
  for (const Written& w : written_) {
    if (w.text == "P3 (-2.000 / 2.000)") {
      EXPECT_EQ(QPoint(w.x, w.y), QPoint(DemoSx(-2) + 15, DemoSy(2) - 20));
    }
    if (w.text == "P4 (7.000 / 2.000)") {
      EXPECT_EQ(QPoint(w.x, w.y), QPoint(DemoSx(7) + 15, DemoSy(2) - 5));
    }
  }
  EXPECT_TRUE(Labels().contains("P3 (-2.000 / 2.000)"));
}

TEST_F(ConicDemosTest, AxisParallelParabolaOpeningToTheLeft) {
  TForm310* panel = Open(kDemoAxisParallelConic, Form310);
  panel->Rb_Parabel->click();
  panel->Chb_Brennpunkte->setChecked(true);
  EXPECT_EQ(DemoPointCount, 3);
  Draw();
  ASSERT_TRUE(Form185);
  const QString parameter = Form185->ValueLabel("Lbl_Param")->text().trimmed();
  EXPECT_FALSE(parameter.isEmpty());
  EXPECT_EQ(At(10), "Parabola:");
  EXPECT_EQ(At(30), "X = -3*K^2   Y = +/- 3*K+1");
  EXPECT_EQ(At(50), "(Y-1)^2 = - " + parameter + "*(X)");
  EXPECT_EQ(At(90), "Analysed pos.: X = -4.000");
  const QList<QPointF> points = Listed(ConicCutX, ConicCutY);
  ASSERT_EQ(points.size(), 2);
  for (const QPointF& q : points) EXPECT_NEAR((q.y() - 1) * (q.y() - 1), -3 * q.x(), 1e-9);
  // (y - 1)² = -3x: the focus a quarter of 3 left of the vertex (0; 1). Analysed right of the vertex,
  // where the parabola has no point, no tangent covers it.
  Points({{-3, 1}, {0, 1}, {2, 4}});
  Draw();
  EXPECT_TRUE(Disc({-0.75, 1}, clBlue));
  EXPECT_FALSE(Disc({0.75, 1}, clBlue));
  EXPECT_EQ(Colour(clRed), 0);
}

TEST_F(ConicDemosTest, PlainTextsOfTheShiftedForms) {
  const struct {
    bool hyperbola;
    double a, b, x0, y0;
    const char* expected;
  } forms[] = {{false, 4, 5, 0, 0, "X^2/16+Y^2/25 = 1"},
               {true, 4, 3, -2, 2, "(X+2)^2/(16)-(Y-2)^2/(9) = 1"},
               {false, 2, 1.5, 1.25, -3, "(X-1.25)^2/(4)+(Y+3)^2/(2.25) = 1"}};
  for (const auto& f : forms) EXPECT_EQ(ConicMidpointForm(f.hyperbola, f.a, f.b, f.x0, f.y0), f.expected);
  EXPECT_EQ(ParabolaVertexForm(-3, 0, 1, "6"), "(Y-1)^2 = - 6*(X)");
  EXPECT_EQ(ParabolaVertexForm(2, -1, 0, "4"), "(Y)^2 = 4*(X+1)");
  EXPECT_EQ(ConicShiftText(0), "");
  EXPECT_EQ(ConicShiftText(2.5), "+2.5");
  EXPECT_EQ(ConicShiftText(-2), "-2");
  // An unreadable parameter caption gives no parabola focus.
  EXPECT_TRUE(ConicFoci(DemoConic::ParabolaHorizontal, 0, 0, 2, "").isEmpty());
  EXPECT_EQ(ConicFoci(DemoConic::ParabolaHorizontal, 0, 0, -2, "2"), QList<QPointF>({{-0.5, 0}}));
  const auto curve = ConicCurvePoints(DemoConic::Hyperbola, 2, 1, 0, {1, 1});
  ASSERT_EQ(curve.size(), 2u);
  EXPECT_EQ(curve[0].size(), 601u);
  for (const auto& branch : curve)
    for (const QPointF& q : branch)
      EXPECT_NEAR((q.x() - 1) * (q.x() - 1) / 4 - (q.y() - 1) * (q.y() - 1), 1, 1e-6 * (1 + q.x() * q.x()));
}

}  // namespace
}  // namespace kv
