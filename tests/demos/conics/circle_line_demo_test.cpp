#include <algorithm>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "core/number_text.h"
#include "core/window_helpers.h"
#include "demos/blocks/block_fixture.h"
#include "demos/conic_panels/circle_line_demo.h"
#include "demos/conic_panels/circle_line_point_panel.h"
#include "geometry/circle_line_point_window.h"

namespace kv {
namespace {

// The circle demonstration on the offscreen layer, with the circle window hidden behind it.
class CircleLineDemoTest : public testing_support::BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    RegisterCircleDemonstration();
    CreateFormOnce(Form97);
    DemoNumber = kDemoCircleLinePoint;
    Form296 = new TForm296();
  }
  void TearDown() override {
    delete Form296.data();
    delete Form97.data();
    RegisterDemonstration(kDemoCircleLinePoint, {});
    BlockTest::TearDown();
  }
  static void Points(std::initializer_list<QPointF> points) {
    int k = 1;
    for (const QPointF& p : points) {
      DemoPointX[size_t(k)] = p.x();
      DemoPointY[size_t(k)] = p.y();
      ++k;
    }
  }
  QStringList Legend() const { return Texts(60); }
  // The point labels: every text off the legend column.
  QStringList PointNames() const {
    QStringList names;
    for (const Written& w : written_)
      if (w.x != 60) names << w.text;
    return names;
  }
  bool HasRowStarting(const QString& head) const {
    for (const QString& t : Legend())
      if (t.startsWith(head)) return true;
    return false;
  }
};

TEST_F(CircleLineDemoTest, PointOutsideGetsTwoTangentsTouchingTheCircle) {
  Points({{0, 0}, {5, 2}});
  Draw();
  const QStringList legend = Legend();
  for (const char* row : {"Circle", "C: X^2 + Y^2 + 0.000*X + 0.000*Y - 16.000 = 0", "C: (X - (0|0))^2 = 16", "r = 4",
                          "MP (0.000 / 0.000)", "Point/Tangent", "P (5.000 / 2.000)", "Touch point B1 (1.764 / 3.590)",
                          "Touch point B2 (3.753 / -1.383)"})
    EXPECT_TRUE(legend.contains(row)) << row << " in " << legend.join(" | ").toStdString();
  EXPECT_TRUE(HasRowStarting("Circle tangent t1: "));
  EXPECT_TRUE(HasRowStarting("Circle tangent t2: "));
  EXPECT_EQ(DemoPointCount, 2);
  // Each touch point lies on the circle, and the tangent PB is perpendicular to the radius MB.
  const double touches[][2] = {{double(clp::TouchPoint1X), double(clp::TouchPoint1Y)},
                               {double(clp::TouchPoint2X), double(clp::TouchPoint2Y)}};
  for (const auto& b : touches) {
    EXPECT_NEAR(std::hypot(b[0], b[1]), 4, 1e-9);
    EXPECT_NEAR((5 - b[0]) * b[0] + (2 - b[1]) * b[1], 0, 1e-9);
  }
  EXPECT_TRUE(Labels().contains("MP (0.000 / 0.000)"));
  EXPECT_TRUE(Labels().contains("P (5.000 / 2.000)"));
  Form296->Chb_Koord->setChecked(false);
  Points({{0, 0}, {1, 1}});  // inside: no tangents
  Draw();
  EXPECT_FALSE(HasRowStarting("Circle tangent"));
  EXPECT_FALSE(HasRowStarting("Touch point"));
  EXPECT_TRUE(Legend().contains("P (1.000 / 1.000)"));
  EXPECT_TRUE(Labels().contains("MP"));
  EXPECT_TRUE(Labels().contains("P"));
}

// P just outside the circle: two tangents and two touch points (they had become one, written twice), and
// each tangent's equation with its sign between the terms ("-0.003*X0.000*Y" had lost its "+"). Touch points
// from 40 digits of M + r²/d² (P - M) ± r·√(d² - r²)/d² (P - M)⊥.
TEST_F(CircleLineDemoTest, PointCloseToTheCircleKeepsBothTangents) {
  const struct {
    QPointF centre, p;
    int radiusBar;
    const char* b1;
    const char* b2;
  } cases[] = {
      {{1, 1}, {5, 1.003}, 400, "(5.000 / 1.006)", "(5.000 / 1.000)"},           // (4.9999955 / 1.0059999966), (5 / 1)
      {{0, 0}, {4.000001, 0}, 400, "(4.000 / 0.003)", "(4.000 / -0.003)"},       // y ±0.0028284265944
      {{-2, 3}, {0.5, 3.001}, 250, "(0.500 / 3.002)", "(0.500 / 3.000)"},        // (0.4999992 / 3.0019999997), (0.5 / 3)
      {{0, 0}, {2.829, 2.829}, 400, "(2.771 / 2.885)", "(2.885 / 2.771)"},       // (2.7709361125 / 2.8847726185)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.x() << " " << c.p.y());
    Form296->Scr_Radius_1->setValue(c.radiusBar);
    Points({c.centre, c.p});
    Draw();
    QStringList touches, tangents;
    for (const QString& row : Legend()) {
      if (row.startsWith("Touch point ")) touches << row.mid(row.indexOf('('));
      if (row.startsWith("Circle tangent t")) tangents << row.mid(row.indexOf(':'));
    }
    EXPECT_TRUE(touches.contains(c.b1)) << touches.join(" | ").toStdString();
    EXPECT_TRUE(touches.contains(c.b2)) << touches.join(" | ").toStdString();
    ASSERT_EQ(tangents.size(), 2);
    EXPECT_NE(tangents[0], tangents[1]);
    for (const QString& t : tangents) EXPECT_FALSE(t.contains("*X0")) << t.toStdString();
  }
}

TEST_F(CircleLineDemoTest, TwoPointLineCutsTheCircleAndGivesItsDistances) {
  Form296->Rb_Kreis_Gerade->click();
  Points({{0, 0}, {5, 2}, {-4, 4}});
  Draw();
  EXPECT_EQ(DemoPointCount, 3);
  EXPECT_TRUE(Legend().contains("s through P1 (5.000 / 2.000) and P2 (-4.000 / 4.000)"));
  EXPECT_TRUE(Legend().contains("Distance of straight line and origin d = 3.037"));
  EXPECT_TRUE(Legend().contains("Distance of circle and origin d = 0.000"));
  EXPECT_TRUE(Legend().contains("Zero point straight line Z (14.000 / 0.000)"));
  EXPECT_TRUE(HasRowStarting("Intersection point(s) IP1/IP2: "));
  // Both cuts lie on the circle and on the line y = 28/9 - 2x/9: (3.2; 2.4) and (-1.882; 3.529).
  const double cuts[][2] = {{double(clp::LineCutX1), double(clp::LineCutY1)},
                            {double(clp::LineCutX2), double(clp::LineCutY2)}};
  for (const auto& c : cuts) {
    EXPECT_NEAR(std::hypot(c[0], c[1]), 4, 1e-6);
    EXPECT_NEAR(c[1], 28.0 / 9 - 2 * c[0] / 9, 1e-6);
  }
  EXPECT_NEAR(std::max(cuts[0][0], cuts[1][0]), 3.2, 1e-6);
  EXPECT_NEAR(std::min(cuts[0][0], cuts[1][0]), -1.882, 1e-3);
  EXPECT_TRUE(Labels().contains("P2(-4.000 / 4.000)"));
  // A vertical line: the slope stands in as 10000, the distance is |x|.
  Points({{0, 0}, {3, 2}, {3, -5}});
  Draw();
  EXPECT_TRUE(Legend().contains("Distance of straight line and origin d = 3.000"));
}

TEST_F(CircleLineDemoTest, SlopeBarGivesTheSquaredSignedSlope) {
  Form296->Rb_Kreis_Ger_Punkte->click();
  const struct {
    int bar;
    double slope;
  } cases[] = {{100, 1}, {200, 4}, {-100, -1}, {50, 0.25}};
  for (const auto& c : cases) {
    Form296->Scr_Radius_2->setValue(c.bar);
    Points({{0, 0}, {4, 6}});
    Draw();
    EXPECT_DOUBLE_EQ(CircleDemoSetupFromPanel().slope, c.slope) << c.bar;
    EXPECT_TRUE(Legend().contains("Distance of straight line from origin d = " +
                                  TableNumberText(std::fabs(6 - 4 * c.slope) / std::sqrt(c.slope * c.slope + 1))))
        << c.bar;
    EXPECT_TRUE(Legend().contains("Zero point straight line Z (" + TableNumberText(4 - 6 / c.slope) + " / 0.000)")) << c.bar;
  }
  EXPECT_EQ(Form296->Label3->text(), "0.5");
}

TEST_F(CircleLineDemoTest, ShowAllLabelsFivePointsAndTheChordaleOfCuttingCircles) {
  Form296->Rb_Alles->click();
  Form296->Chb_Koord->setChecked(false);
  Points({{0, 0}, {5, 2}, {3, 1}, {-3, -3}, {1, 5}});
  Draw();
  EXPECT_EQ(DemoPointCount, 5);
  const QStringList names = PointNames();
  for (const char* name : {"MP1", "B", "MP2", "P1", "P2"}) EXPECT_EQ(names.count(name), 1) << name;
  const QStringList legend = Legend();
  for (const char* row : {"Circle 1:", "C1: X^2 + Y^2 + 0.000*X + 0.000*Y - 16.000 = 0", "r1 = 4", "Straight line",
                          "Point/Tangent", "Circle 2:", "C2: (X - (3|1))^2 = 4", "r2 = 2", "MP2 (3.000 / 1.000)",
                          "Radical axis"})
    EXPECT_TRUE(legend.contains(row)) << row;
  EXPECT_TRUE(HasRowStarting("Intersection point(s) C1/C2: "));
  Points({{0, 0}, {5, 2}, {12, 1}, {-3, -3}, {1, 5}});  // circles apart
  Draw();
  EXPECT_FALSE(Legend().contains("Radical axis"));
  Form296->Chb_Punkte->setChecked(false);
  Draw();
  for (const char* name : {"MP1", "B", "MP2"}) EXPECT_FALSE(PointNames().contains(name)) << name;
}

// The point labels stand on their own cells: the tangents drawn before them stop at the cell of
// "MP (0.000 / 0.000)", while the circle's fill stays under it.
TEST_F(CircleLineDemoTest, PointLabelsStandOnTheirOwnCells) {
  constexpr TColor kBlue = 0xFF0000, kGrey = 0xC0C0C0;
  for (TColor& colour : SectionStyles[kCircleLinePointSection].Colours) colour = kBlue;
  FillColours.fill(kGrey);
  Points({{0, 0}, {5, 2}});
  Draw();
  QFont bold;
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  int labels = 0;
  for (const Written& w : written_) {
    if (w.x == 60 || !w.text.contains(" / ")) continue;
    ++labels;
    const QRect cell(w.x, w.y, metrics.horizontalAdvance(w.text), metrics.height());
    EXPECT_EQ(testing_support::ColourCount(ObjectLayer, cell, kBlue), 0) << w.text.toStdString();
  }
  EXPECT_EQ(labels, 2);  // MP and P
  // The tangent t2 runs through the label of MP, which begins inside the disc.
  const QRect mp(DemoSx(0) + 15, DemoSy(0) - 5, metrics.horizontalAdvance("MP (0.000 / 0.000)"), metrics.height());
  EXPECT_GT(testing_support::ColourCount(ObjectLayer, mp, kGrey), 0);
  EXPECT_GT(testing_support::ColourCount(ObjectLayer, mp.translated(0, mp.height() + 4), kBlue), 0);
}

TEST_F(CircleLineDemoTest, LegendRowsStandOnTheirGrid) {
  Points({{1, -2}, {5, 2}});
  CircleDemoSetup setup = CircleDemoSetupFromPanel();
  const QList<CircleDemoLegendRow> rows = CircleLegendRows(setup, CircleLinePointTexts(setup.input));
  ASSERT_GE(rows.size(), 8);
  EXPECT_EQ(rows[0].key, CircleDemoLegendRow::Key::Circle);
  EXPECT_EQ(rows[0].y, 10);
  EXPECT_EQ(rows[1].text, "C: X^2 + Y^2 - 2.000*X + 4.000*Y - 11.000 = 0");
  EXPECT_EQ(rows[2].text, "C: (X - (1|-2))^2 = 16");
  EXPECT_EQ(rows[5].key, CircleDemoLegendRow::Key::Line);
  EXPECT_EQ(rows[5].entry, 4);
  EXPECT_EQ(rows[5].y, 15 * 5 + 10);
  // One empty row before the results, which stand two pixels lower.
  EXPECT_EQ(rows[7].row, 8);
  EXPECT_EQ(rows[7].y, 15 * 8 + 12);
  ShowGraphText = 0;
  Draw();
  EXPECT_TRUE(Legend().isEmpty());
  EXPECT_FALSE(Labels().isEmpty());
}

// The tangents drawn before the legend stop a few pixels short of each row, as the axes beneath do, not a
// pixel above its letters; the gap between two rows is kept clear too.
TEST_F(CircleLineDemoTest, TangentsKeepTheirMarginFromTheLegendRows) {
  constexpr TColor kBlue = 0xFF0000;
  for (TColor& colour : SectionStyles[kCircleLinePointSection].Colours) colour = kBlue;
  const struct {
    QPointF centre, point;
  } cases[] = {{{8, -5}, {2, -2}}, {{6, -6}, {0, -1}}, {{-9, -6}, {-3, -1}}};  // touch points away from the legend
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x() << " " << c.point.y());
    Points({c.centre, c.point});
    Draw();
    QFont bold = DemoCanvas().Font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    QList<QRect> cells;
    for (const Written& w : written_)
      if (w.x == 60) cells << QRect(w.x, w.y, metrics.horizontalAdvance(w.text), metrics.height());
    ASSERT_GE(cells.size(), 8);
    int near = 0, around = 0;
    for (const QRect& cell : cells) {
      const QRect margin = cell.adjusted(-kDemoTextMargin, -kDemoTextMargin, kDemoTextMargin, kDemoTextMargin);
      for (int y = margin.top() - 6; y <= margin.bottom() + 6; ++y)
        for (int x = margin.left() - 6; x <= margin.right() + 6; ++x) {
          const QPoint p(x, y);
          if (!ObjectLayer.rect().contains(p) || ObjectLayer.pixel(p) != ToQColor(kBlue).rgb()) continue;
          if (std::any_of(cells.begin(), cells.end(), [&](const QRect& r) { return r.contains(p); })) continue;
          // Above and below the letters: a glyph may reach a pixel beyond its advance at the sides.
          (margin.contains(p) && x >= cell.left() && x <= cell.right() ? near : around) += 1;
        }
    }
    EXPECT_EQ(near, 0);
    EXPECT_GT(around, 0) << "a tangent comes up to the legend";
  }
}

}  // namespace
}  // namespace kv
