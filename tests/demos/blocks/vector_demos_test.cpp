/*
 * Checks three vector demonstrations in two ways. Plain tests compare the strings and angles that
 * the text and geometry functions return with worked values. Fixture tests store a demonstration
 * number and its points in globals, create the matching panel and call Draw, then examine the
 * recorded writing and the pixels of ObjectLayer. Both the globals and the panel have to be in
 * place before Draw, and expected pixel positions come from plane coordinates through DemoSx and
 * DemoSy.
 */
#include "demos/blocks/vector_demos.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "demos/blocks/block_fixture.h"
#include "demos/panels/vector_panels.h"

namespace kv {
namespace {

// SetUp runs the base first and TearDown runs it last, so panels and registrations live entirely
// inside the base fixture's lifetime.
class VectorDemosTest : public testing_support::BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    RegisterVectorDemonstrations();
  }
  void TearDown() override {
    // Deleting a null pointer does nothing, so a test may create just the panels it needs. Each
    // pointer must be either null or a live panel when this runs.
    for (QWidget* panel : std::initializer_list<QWidget*>{Form270, Form330, Form351}) delete panel;
    for (int number : {kDemoVectorialRelation, kDemoVectorAddition, kDemoResultant}) RegisterDemonstration(number, {});
    BlockTest::TearDown();
  }
  // Points go into slots 1 to n and slot 0 is not written. Slots beyond n keep what an earlier
  // call left there: after three points, a call with two leaves the old third point in slot 3, and
  // DemoPointCount alone excludes it. The count is narrowed to quint8, so at most 255 points fit.
  static void SetPoints(std::initializer_list<QPointF> points) {
    DemoPointCount = quint8(points.size());
    int k = 1;
    for (QPointF p : points) {
      DemoPointX[size_t(k)] = p.x();
      DemoPointY[size_t(k)] = p.y();
      ++k;
    }
  }
  // The position must match to the pixel, and the first writing recorded there wins. A position
  // without writing gives an empty string, so a label that moved by one pixel shows up as a failed
  // comparison.
  QString TextAt(int x, int y) const {
    for (const Written& w : written_)
      if (w.x == x && w.y == y) return w.text;
    return {};
  }
  // The mean pixel row of `colour` within the area, or -1 when it holds none.
  double MeanRow(TColor colour, QRect area) const {
    // A TColor holds red in its lowest byte, then green, then blue, so 0xFF0000 becomes qRgb(0, 0,
    // 255). The comparison is exact: a blended edge pixel does not count.
    const QColor wanted = QColor(qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    double sum = 0;
    int count = 0;
    // QRect's bottom and right are inclusive (top + height - 1), hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (ObjectLayer.pixelColor(x, y) == wanted) {
          sum += y;
          ++count;
        }
    return count ? sum / count : -1;
  }
};

// ---- 26 ----------------------------------------------------------------------------------------------

TEST(RelationTextsTest, PositionVectorsVectorsAndRatio) {
  // The arguments run A, T, B, O. O is subtracted from the other three: A gives (-2 - 1, 0 - 5) =
  // (-3, -5). AT and TB are both 3 long, so the ratio is 3 / 3 = 1.
  EXPECT_EQ(RelationTexts({-2, 0}, {1, 0}, {4, 0}, {1, 5}),
            QStringList({"Position vector A (-3.00 / -5.00)", "Position vector B (3.00 / -5.00)",
                         "Position vector T (0.00 / -5.00)", "Vector AT (3.00 / 0.00)", "Vector TB (3.00 / 0.00)",
                         "Ratio 1.00"}));
  // The rows sit on and around both ends of the segment. T at 6 gives 8 / -2 = -4, and T at -3
  // gives -1 / 7. Just past B, a gap of 0.0009 already reads as infinite while 0.001 still gives
  // 6.001 / -0.001 = -6001. The arrow stays down strictly between A and B and is raised when T
  // coincides with either.
  struct Case {
    double t;
    const char* ratio;
    bool raised;
  };
  // A at -2, B at 4: T between them divides in the ratio (T - A) / (B - T).
  const Case cases[] = {{0, "Ratio 0.50", false},       {4, "Ratio infinitely ", true},
                        {4.0009, "Ratio infinitely ", true}, {-3, "Ratio -0.142857", true},
                        {-2, "Ratio 0.00", true},       {6, "Ratio -4.00", true},
                        {3.999, "Ratio 5999.00", false},  {4.001, "Ratio -6001.00", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_EQ(RelationTexts({-2, 0}, {c.t, 0}, {4, 0}, {0, 0}).last(), c.ratio);
    EXPECT_EQ(RelationArrowRaised({-2, 0}, {c.t, 0}, {4, 0}), c.raised);
  }
}

TEST_F(VectorDemosTest, RelationWritesItsLinesAndLiftsTheArrowOutsideTheSegment) {
  DemoNumber = kDemoVectorialRelation;
  Form270 = new TForm270();
  SetPoints({{-2, 0}, {1, 0}, {4, 0}, {1, 5}});
  Draw();
  EXPECT_EQ(Texts(), RelationTexts({-2, 0}, {1, 0}, {4, 0}, {1, 5}));
  EXPECT_EQ(TextAt(20, 120), "Ratio 1.00");
  EXPECT_EQ(TextAt(DemoSx(1) + 10, DemoSy(5) - 5), "O");
  EXPECT_EQ(TextAt(DemoSx(-2) - 3, DemoSy(0) + 8), "A");
  // The blue head of A→T sits on the axis at T.
  const QRect nearT(DemoSx(1) - 20, DemoSy(0) - 10, 22, 20);
  EXPECT_NEAR(MeanRow(clBlue, nearT), DemoSy(0), 0.6);
  // x = -0.5 is halfway from A to T. The two rows tested are 2 pixels apart, so together they tell
  // a shaft on the axis from a raised one.
  EXPECT_TRUE(Ink(QPoint(DemoSx(-0.5), DemoSy(0)), clBlack, 0));
  EXPECT_FALSE(Ink(QPoint(DemoSx(-0.5), DemoSy(0.1)), clBlack, 0));
  EXPECT_GT(Colour(clGreen), 0);

  // T left of A: the arrow A→T is drawn 0.1 units (2 pixels) higher.
  SetPoints({{-2, 0}, {-6, 0}, {4, 0}, {1, 5}});
  Draw();
  // x = -4 lies between T at -6 and A at -2, where A→T and T→B run over each other. Black on both
  // rows shows that the raised shaft is distinct from the one on the axis.
  EXPECT_TRUE(Ink(QPoint(DemoSx(-4), DemoSy(0.1)), clBlack, 0));
  EXPECT_TRUE(Ink(QPoint(DemoSx(-4), DemoSy(0)), clBlack, 0)) << "the shaft of T→B";

  // T on B and the coordinates asked for.
  Form270->Chb_Koord->setChecked(true);
  SetPoints({{-2, 0}, {4, 0}, {4, 0}, {1, 5}});
  Draw();
  EXPECT_EQ(TextAt(20, 120), "Ratio infinitely ");
  EXPECT_EQ(TextAt(DemoSx(4) - 3, DemoSy(0) + 18), "T (4.000 / 0.000)");
  EXPECT_EQ(TextAt(DemoSx(4) + 11, DemoSy(0) - 14), "B (4.000 / 0.000)");
}

// ---- 73 ----------------------------------------------------------------------------------------------

TEST(ChainLinesTest, TwoVectorsAndTheirResultant) {
  // P1→P2 is (3, 4): length 5 and atan(4 / 3) = 53.130°. P2→P3 is (0, -4), pointing straight down
  // at 270°. Their sum (3, 0) is level, which reads 360° and not 0°.
  const std::vector<QPointF> points{{0, 0}, {3, 4}, {3, 0}};
  const std::vector<VectorTextLine> expected{
      {20, "Angle vector P1 - P2:  53.130 °"}, {35, "Abs. value vector P1 - P2:  5.000"},
      {65, "Angle vector P2 - P3:  270.000 °"}, {80, "Abs. value vector P2 - P3:  4.000"},
      {110, "Angle resultant: 360.000 °"},      {125, "Abs. value resultant: 3.000"},
      {155, "Vector:"},                         {170, "Resultant:"}};
  EXPECT_EQ(ChainLines(points), expected);
}

// Angles run counter-clockwise, above 0 and up to 360. A level vector to the right gives 360,
// which leaves 0 for the vector without length.
TEST(ChainLinesTest, DirectionAnglesAroundTheCircle) {
  struct Case {
    QPointF to;
    double angle;
  };
  const Case cases[] = {{{1, 0}, 360},   {{0, 1}, 90},       {{-1, 0}, 180},  {{0, -1}, 270},
                        {{1, 1}, 45},    {{-1, -1}, 225},    {{0, 0}, 0},     {{0.0004, 0}, 360},
                        {{2, -2}, 315},  {{-3, 3}, 135}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    // The shifted measurement still has to give 360 for (0.0004, 0): 5.0004 - 5 is not exactly
    // 0.0004, but the y difference stays exactly 0.
    EXPECT_NEAR(VectorDirectionAngle({0, 0}, c.to), c.angle, 1e-9);
    // Measured the same anywhere in the plane.
    EXPECT_NEAR(VectorDirectionAngle({5, -7}, c.to + QPointF(5, -7)), c.angle, 1e-9);
  }
  const std::vector<QPointF> zero{{2, 2}, {2, 2}};
  EXPECT_EQ(ChainLines(zero).front().text, "Angle vector P1 - P2:  0.000 °");
  // A single point has no vector to describe, so the list is empty.
  const std::vector<QPointF> one{{2, 2}};
  EXPECT_TRUE(ChainLines(one).empty());
}

// Small vectors keep their digits and a vector close to the x axis its angle (atan2; mpmath): no length
// or angle reads 0 that is not.
TEST(ChainLinesTest, SmallAndNearlyLevelVectorsKeepTheirDigits) {
  // Lengths of ordinary size show three decimals, while small values keep significant digits
  // instead. A rise of 1e-9 gives a tiny angle just above 0, whereas a drop of 1e-9 lands just
  // under 360 and rounds to 360.000.
  const struct {
    QPointF to;
    const char* angle;
    const char* length;
  } cases[] = {{{0.001, 0.001}, "45.000", "0.00141421"},         // 45°, √2·0.001
               {{1e-5, 2e-5}, "63.435", "0.0000223607"},           // atan 2 = 63.4349488°, √5·1E-5
               {{3e-5, 4e-5}, "53.130", "0.00005"},                 // 53.1301024°, 5E-5
               {{1, 1e-9}, "5.72958E-8", "1.000"},               // 5.72957795E-8°
               {{0.001, 1e-9}, "0.0000572958", "0.001"},           // 5.72957795E-5°, 0.0010000000005
               {{-1, 1e-9}, "180.000", "1.000"},                 // 179.99999994°
               {{1, -1e-9}, "360.000", "1.000"},                 // 359.99999994°
               {{0.0004, 0}, "360.000", "0.0004"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const std::vector<QPointF> chain{{0, 0}, c.to};
    const std::vector<VectorTextLine> lines = ChainLines(chain);
    // Asserted, because the next checks index both entries. Two points give an angle and a length
    // but no resultant and no key lines.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].text, QStringLiteral("Angle vector P1 - P2:  %1 °").arg(QString::fromLatin1(c.angle)));
    EXPECT_EQ(lines[1].text, QStringLiteral("Abs. value vector P1 - P2:  %1").arg(QString::fromLatin1(c.length)));
  }
  // The tolerance has to shrink with the value: the 1e-9 used for ordinary angles would allow an
  // error of almost 2 percent here.
  EXPECT_NEAR(VectorDirectionAngle({0, 0}, {1, 1e-9}), 5.72957795131e-8, 1e-18);
  // The resultant of two small vectors: |P1| = √5·0.001, |P2| = √10·0.001, |S| = √17·0.001.
  const std::vector<VectorTextLine> resultant = ResultantTexts({0.001, 0.002}, {0.003, -0.001});
  EXPECT_EQ(resultant[2].text, "Point S (0.004 / 0.001)");
  EXPECT_EQ(resultant[3].text, "Line segm. 0P1 (1. vector): 0.00223607");
  EXPECT_EQ(resultant[4].text, "Line segm. 0P2 (2. vector): 0.00316228");
  EXPECT_EQ(resultant[5].text, "Abs. value of resultant: 0.00412311");
  // A relation a hundred thousand times smaller than the usual one: the same ratio 1, not "infinitely".
  EXPECT_EQ(RelationTexts({-2e-5, 0}, {1e-5, 0}, {4e-5, 0}, {1e-5, 5e-5}),
            QStringList({"Position vector A (-0.00003 / -0.00005)", "Position vector B (0.00003 / -0.00005)",
                         "Position vector T (0.00 / -0.00005)", "Vector AT (0.00003 / 0.00)",
                         "Vector TB (0.00003 / 0.00)",
                         "Ratio 1.00"}));
  // T exactly on B stays infinite at this scale, although the gap of 3e-5 above gave a finite
  // ratio. A fixed cut-off distance could not satisfy both this and the 0.0009 gap that reads as
  // infinite on a segment of length 6.
  EXPECT_EQ(RelationTexts({-2e-5, 0}, {4e-5, 0}, {4e-5, 0}, {0, 0}).last(), "Ratio infinitely ");
}

TEST_F(VectorDemosTest, ChainOfOneTwoAndThreePoints) {
  DemoNumber = kDemoVectorAddition;
  Form330 = new TForm330();
  Form330->Chb_Punkte->setChecked(true);

  SetPoints({{2, 2}});
  Draw();
  EXPECT_TRUE(Texts().isEmpty());
  EXPECT_EQ(Labels(), QStringList{"P1"});
  EXPECT_GT(Colour(clRed), 0);
  EXPECT_EQ(Colour(clBlue), 0);

  // With two points the sum would equal the vector itself, so just its own angle and length are
  // written.
  SetPoints({{2, 2}, {6, 2}});
  Draw();
  EXPECT_EQ(Texts(), QStringList({"Angle vector P1 - P2:  360.000 °", "Abs. value vector P1 - P2:  4.000"}));
  EXPECT_EQ(Labels(), QStringList({"P1", "P2"}));
  EXPECT_GT(Colour(clBlue), 0);
  // No resultant: the only red is P1's disc.
  EXPECT_EQ(Colour(clRed, QRect(DemoSx(4), 0, 600 - DemoSx(4), 420)), 0);

  Form330->Chb_Koord->setChecked(true);
  SetPoints({{0, 0}, {3, 4}, {3, 0}});
  Draw();
  QStringList chain;
  const std::vector<QPointF> points{{0, 0}, {3, 4}, {3, 0}};
  for (const VectorTextLine& line : ChainLines(points)) chain << line.text;
  EXPECT_EQ(Texts(), chain);
  EXPECT_EQ(TextAt(DemoSx(3) + 15, DemoSy(4) - 5), "P2 (3.000 / 4.000)");
  // The red head of the resultant at P3, the key samples beside their lines.
  EXPECT_GT(Colour(clRed, QRect(DemoSx(3) - 16, DemoSy(0) - 6, 16, 12)), 0);
  // The key samples lie 8 pixels below the y of their text lines: 155 + 8 and 170 + 8.
  EXPECT_TRUE(Ink(QPoint(145, 163), clBlue));
  EXPECT_TRUE(Ink(QPoint(145, 178), clRed));
  // The auxiliary x part of P2→P3 lies 0.6 below P1's level; without aux lines it is gone.
  EXPECT_GT(Colour(clGreen), 0);
  // The box is on when the panel is created, as the green found just before shows. That check also
  // gives the following zero its meaning.
  Form330->Chb_Hilfslinien->setChecked(false);
  Draw();
  EXPECT_EQ(Colour(clGreen), 0);

  ShowGraphText = 0;
  Draw();
  EXPECT_TRUE(Texts().isEmpty());
  EXPECT_GT(Colour(clRed, QRect(DemoSx(3) - 16, DemoSy(0) - 6, 16, 12)), 0) << "the arrow stays";
}

// ---- 73 and 75: the resultant is red along its whole length, as its key line says ---------------------

TEST_F(VectorDemosTest, TheResultantsShaftIsRedLikeItsHead) {
  // from and to are the ends of the resultant: the first and last point of a chain, or the origin
  // and P1 + P2. For (3, 9) and (-9, -7) that sum is (-6, 2).
  struct Case {
    int demo;
    std::vector<QPointF> points;
    QPointF from, to;
  };
  const Case cases[] = {{kDemoVectorAddition, {{0, 0}, {3, 4}, {3, 0}}, {0, 0}, {3, 0}},
                        {kDemoVectorAddition, {{-4, -2}, {1, 5}, {6, 3}, {7, -4}}, {-4, -2}, {7, -4}},
                        {kDemoResultant, {{3, 1}, {1, 2}}, {0, 0}, {4, 3}},
                        {kDemoResultant, {{3, 9}, {-9, -7}}, {0, 0}, {-6, 2}}};
  // Both panels are needed at once because the cases switch between the two demonstrations within
  // one test.
  Form330 = new TForm330();
  Form351 = new TForm351();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.demo);
    DemoNumber = quint8(c.demo);
    DemoPointCount = quint8(c.points.size());
    // SetPoints takes an initializer list and cannot accept this vector, so the loop repeats its
    // layout, with the first point in slot 1.
    for (size_t k = 0; k < c.points.size(); ++k) {
      DemoPointX[k + 1] = c.points[k].x();
      DemoPointY[k + 1] = c.points[k].y();
    }
    Draw();
    // The samples stay clear of both ends, where a disc or the arrow head could supply the colour
    // instead of the shaft.
    for (double t : {0.3, 0.5, 0.7}) {
      const QPointF p = c.from + t * (c.to - c.from);
      const QPoint at(DemoSx(p.x()), DemoSy(p.y()));
      // Writing may cover a sample, so a pixel under text is accepted in place of red. Black
      // exactly there is still refused.
      EXPECT_TRUE(Ink(at, clRed) || testing_support::UnderText(ObjectLayer, at)) << t;
      EXPECT_FALSE(Ink(at, clBlack, 0)) << t;
    }
    // The other vectors keep their black shafts.
    const QPointF side = c.demo == kDemoResultant ? 0.5 * c.points[0] : 0.5 * (c.points[0] + c.points[1]);
    // The sample is the middle of the first vector: (1.5, 0.5) on 0→P1 for (3, 1), or (1.5, 2) on
    // P1→P2 for the first chain.
    EXPECT_TRUE(Ink(QPoint(DemoSx(side.x()), DemoSy(side.y())), clBlack));
  }
}

// ---- 75 ----------------------------------------------------------------------------------------------

// The label of S stands clear of the resultant's red arrow wherever O lies beside S.
TEST_F(VectorDemosTest, TheResultantsArrowLeavesTheLabelOfSClear) {
  const struct {
    QPointF p1, p2;
  } cases[] = {{{3, 9}, {-9, -7}}, {{3, 1}, {1, 2}}, {{-2, 1}, {-3, 0}}, {{-1, -4}, {-4, 1}}, {{4, -1}, {2, -1}}};
  Form351 = new TForm351();
  Form351->Chb_Punkte->setChecked(true);
  Form351->Chb_Koord->setChecked(true);
  DemoNumber = kDemoResultant;
  for (const auto& c : cases) {
    const QPointF s = c.p1 + c.p2;
    SCOPED_TRACE(testing::Message() << s.x() << " / " << s.y());
    SetPoints({c.p1, c.p2});
    Draw();
    // The search depends on the coordinates being switched on, since the label is otherwise a bare
    // "S". The value line begins with "Point S" and is not picked up.
    const auto label = std::find_if(written_.begin(), written_.end(),
                                    [](const Written& w) { return w.text.startsWith(QLatin1String("S(")); });
    // An assertion, since the iterator is dereferenced below.
    ASSERT_NE(label, written_.end());
    // A copy is made bold for measuring, which leaves the canvas font as it is. The box treats the
    // recorded position as the label's top left corner.
    QFont font = DemoCanvas().Font;
    font.setBold(true);
    const QFontMetrics metrics(font);
    const QRect box(label->x, label->y, metrics.horizontalAdvance(label->text), metrics.height());
    EXPECT_TRUE(ObjectLayer.rect().contains(box));
    EXPECT_EQ(Colour(clRed, box), 0) << label->text.toStdString() << " at " << label->x << ", " << label->y;
  }
}

TEST(ResultantTextsTest, PointsAndLengths) {
  // S is (3 + 1, 1 + 2) = (4, 3), so the lengths are √10, √5 and 5. The rows start at 60, below
  // the two legend lines at 20 and 40.
  const std::vector<VectorTextLine> expected{{60, "Point P1 (3.000 / 1.000)"},
                                             {80, "Point P2 (1.000 / 2.000)"},
                                             {100, "Point S (4.000 / 3.000)"},
                                             {120, "Line segm. 0P1 (1. vector): 3.162"},
                                             {140, "Line segm. 0P2 (2. vector): 2.236"},
                                             {160, "Abs. value of resultant: 5.000"}};
  EXPECT_EQ(ResultantTexts({3, 1}, {1, 2}), expected);
}

TEST_F(VectorDemosTest, ResultantKeepsItsLegendWithoutValueTexts) {
  DemoNumber = kDemoResultant;
  // No check box is touched before the first Draw, so the point names and coordinates expected
  // below are the panel's initial state.
  Form351 = new TForm351();
  SetPoints({{3, 1}, {1, 2}});
  Draw();
  EXPECT_EQ(TextAt(45, 20), "Vectors");
  EXPECT_EQ(TextAt(45, 40), "Resultant");
  EXPECT_EQ(TextAt(20, 100), "Point S (4.000 / 3.000)");
  EXPECT_EQ(TextAt(20, 160), "Abs. value of resultant: 5.000");
  EXPECT_EQ(TextAt(DemoSx(4) + 15, DemoSy(3) - 5), "S(4.000 / 3.000)");
  EXPECT_EQ(TextAt(DemoSx(0) + 5, DemoSy(0) - 5), "O");
  EXPECT_EQ(TextAt(DemoSx(3) + 15, DemoSy(1) - 5), "P1 (3.000 / 1.000)");
  // The parallelogram's side from P1 to S.
  EXPECT_TRUE(Ink(QPoint(DemoSx(3.5), DemoSy(2))) || testing_support::UnderText(ObjectLayer, QPoint(DemoSx(3.5), DemoSy(2))));
  EXPECT_GT(Colour(clYellow), 0);

  ShowGraphText = 0;
  Form351->Chb_Koord->setChecked(false);
  Draw();
  // Texts() is empty while the legend can still be found by position: the legend is not counted
  // among the value texts and does not depend on ShowGraphText.
  EXPECT_TRUE(Texts().isEmpty());
  EXPECT_EQ(TextAt(45, 20), "Vectors");
  EXPECT_EQ(TextAt(45, 40), "Resultant");
  // With coordinates off the label shrinks to its name but keeps its place.
  EXPECT_EQ(TextAt(DemoSx(4) + 15, DemoSy(3) - 5), "S");
  EXPECT_TRUE(Ink(QPoint(30, 25), clBlue));
  EXPECT_TRUE(Ink(QPoint(30, 45), clRed));
}

}  // namespace
}  // namespace kv
