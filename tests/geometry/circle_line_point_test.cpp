// The calculation of "Circle - Straight line - Point" and of the circle demonstration, through the plain
// module: circle forms, tangents, cuts of a line and of a second circle, the refusals, and random checks
// of the geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "geometry/circle_line_point.h"

namespace kv {
namespace {

using F = CirclePointField;
using L = CirclePointLabel;

class CircleLinePointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DecimalComma = false;
    ResetCircleLinePointState();
  }

  // The fields hold the texts given, every other field 0.
  static CircleLinePointInput Input(CircleForm form, std::initializer_list<std::pair<F, const char*>> values) {
    CircleLinePointInput in;
    in.form = form;
    auto texts = std::make_shared<std::array<QString, kCircleFieldCount>>();
    texts->fill(QStringLiteral("0"));
    for (const auto& [f, text] : values) (*texts)[Slot(f)] = QString::fromLatin1(text);
    in.read = [texts](F f) -> std::optional<Extended> {
      const std::optional<double> v = NumberFromText((*texts)[Slot(f)]);
      if (!v) return std::nullopt;
      return Extended(*v);
    };
    return in;
  }
  static void Set(CircleLinePointInput& in, F field, const char* text) {
    const auto read = in.read;
    const QString typed = QString::fromLatin1(text);
    in.read = [read, field, typed](F f) -> std::optional<Extended> {
      if (f != field) return read(f);
      const std::optional<double> v = NumberFromText(typed);
      if (!v) return std::nullopt;
      return Extended(*v);
    };
  }
  // The last value written into the field, as its three decimals.
  static QString Written(const CircleLinePointOutcome& o, F f) {
    QString text = QStringLiteral("(none)");
    for (const auto& [field, value] : o.writes)
      if (field == f) text = value ? FixedText(*value, 3) : QString();
    return text;
  }
  static QString Caption(const CircleLinePointOutcome& o, L l) { return o.captions[Slot(l)].value_or("(unset)"); }
  static bool Visible(const CircleLinePointOutcome& o, L l) { return o.visible[Slot(l)].value_or(false); }
};

TEST_F(CircleLinePointTest, EachFormIsConvertedIntoTheOthers) {
  const CircleLinePointOutcome vectorial =
      CalculateCircleLinePoint(Input(CircleForm::Vectorial, {{F::Ed_Koord_X, "4"}, {F::Ed_Koord_Y, "4"}, {F::Ed_Koord_Rad, "16"}}));
  EXPECT_EQ(clp::CalculationValid, 1);
  EXPECT_EQ(Written(vectorial, F::Ed_Vek_X), "-8.000");
  EXPECT_EQ(Written(vectorial, F::Ed_Vek_Y), "-8.000");
  EXPECT_EQ(Written(vectorial, F::Ed_Vek_Zahl), "16.000");
  EXPECT_DOUBLE_EQ(double(clp::CircleRadius), 4);

  const CircleLinePointOutcome cartesic = CalculateCircleLinePoint(
      Input(CircleForm::Cartesic, {{F::Ed_Vek_X, "-12"}, {F::Ed_Vek_Y, "-12"}, {F::Ed_Vek_Zahl, "68"}}));
  EXPECT_EQ(Written(cartesic, F::Ed_Koord_X), "6.000");
  EXPECT_EQ(Written(cartesic, F::Ed_Koord_Y), "6.000");
  EXPECT_EQ(Written(cartesic, F::Ed_Koord_Rad), "4.000");

  struct Case {
    const char *ax, *ay, *bx, *by, *cx, *cy;
    const char *x, *y, *r2;
  };
  for (const Case& c : {Case{"0", "0", "-2", "0", "2", "-1", "-1.000", "-4.500", "21.250"},
                        Case{"0", "0", "4", "0", "0", "3", "2.000", "1.500", "6.250"},
                        // AC vertical and BC horizontal: the midpoint x of BC and the midpoint y of AC
                        Case{"0", "4", "6", "0", "0", "0", "3.000", "2.000", "13.000"}}) {
    SCOPED_TRACE(c.ax + std::string(" ") + c.bx + " " + c.cx);
    const CircleLinePointOutcome o = CalculateCircleLinePoint(Input(
        CircleForm::ThreePoints,
        {{F::Ed_AX, c.ax}, {F::Ed_AY, c.ay}, {F::Ed_BX, c.bx}, {F::Ed_BY, c.by}, {F::Ed_CX, c.cx}, {F::Ed_CY, c.cy}}));
    EXPECT_EQ(o.message, 0);
    EXPECT_EQ(Written(o, F::Ed_Koord_X), c.x);
    EXPECT_EQ(Written(o, F::Ed_Koord_Y), c.y);
    EXPECT_EQ(Written(o, F::Ed_Koord_Rad), c.r2);
  }
  const CircleLinePointOutcome first = CalculateCircleLinePoint(Input(
      CircleForm::ThreePoints,
      {{F::Ed_AX, "0"}, {F::Ed_AY, "0"}, {F::Ed_BX, "-2"}, {F::Ed_BY, "0"}, {F::Ed_CX, "2"}, {F::Ed_CY, "-1"}}));
  EXPECT_EQ(Written(first, F::Ed_Vek_X), "2.000");
  EXPECT_EQ(Written(first, F::Ed_Vek_Y), "9.000");
  EXPECT_EQ(Written(first, F::Ed_Vek_Zahl), "0.000");
}

TEST_F(CircleLinePointTest, InputsThatDefineNoCircleOrLineAreRefused) {
  // Cartesic coefficients of no circle: message 121, the vectorial fields emptied.
  const CircleLinePointOutcome none = CalculateCircleLinePoint(
      Input(CircleForm::Cartesic, {{F::Ed_Vek_X, "-12"}, {F::Ed_Vek_Y, "-12"}, {F::Ed_Vek_Zahl, "76"}}));
  EXPECT_EQ(none.message, 121);
  EXPECT_EQ(none.messageArgument, "no circle");
  EXPECT_EQ(Written(none, F::Ed_Koord_X), "");
  EXPECT_EQ(Written(none, F::Ed_Koord_Rad), "");
  EXPECT_EQ(clp::CalculationValid, 0);

  // Three points on a vertical line, and two coinciding: message 101, and the circle's fields are emptied
  // (they held the previous circle).
  for (const char* by : {"5", "0"}) {
    const CircleLinePointOutcome line = CalculateCircleLinePoint(Input(
        CircleForm::ThreePoints,
        {{F::Ed_AX, "1"}, {F::Ed_AY, "0"}, {F::Ed_BX, "1"}, {F::Ed_BY, by}, {F::Ed_CX, "1"}, {F::Ed_CY, "9"}}));
    EXPECT_EQ(line.message, 101);
    EXPECT_EQ(line.writes.size(), 6);
    for (const F f : {F::Ed_Koord_X, F::Ed_Koord_Y, F::Ed_Koord_Rad, F::Ed_Vek_X, F::Ed_Vek_Y, F::Ed_Vek_Zahl})
      EXPECT_EQ(Written(line, f), "");
  }

  // A second circle with a squared radius of 0; a direction (0; 0).
  CircleLinePointInput second = Input(CircleForm::Vectorial, {{F::Ed_Koord_X, "1"}, {F::Ed_Koord_Rad, "4"}});
  second.circle2 = true;
  EXPECT_EQ(CalculateCircleLinePoint(second).messageArgument, "no circle");
  CircleLinePointInput line = Input(CircleForm::Vectorial, {{F::Ed_Koord_Rad, "4"}, {F::Ed_Ger_X_L, "1"}});
  line.lineDirection = true;
  const CircleLinePointOutcome noLine = CalculateCircleLinePoint(line);
  EXPECT_EQ(noLine.message, 121);
  EXPECT_EQ(noLine.messageArgument, "no straight line");
  line.lineDirection = false;
  line.lineTwoPoints = true;
  Set(line, F::Ed_Ger_X_R, "1");
  EXPECT_EQ(CalculateCircleLinePoint(line).messageArgument, "no straight line");

  // A value that does not fit its field: message 101 and no field changed.
  const CircleLinePointOutcome big = CalculateCircleLinePoint(
      Input(CircleForm::Cartesic, {{F::Ed_Vek_X, "0"}, {F::Ed_Vek_Y, "0"}, {F::Ed_Vek_Zahl, "-99999"},
                                   {F::Ed_Koord_X, "7"}}));
  EXPECT_EQ(big.message, 0);
  const CircleLinePointOutcome tooBig = CalculateCircleLinePoint(
      Input(CircleForm::Vectorial, {{F::Ed_Koord_X, "99999"}, {F::Ed_Koord_Y, "1"}, {F::Ed_Koord_Rad, "4"}}));
  EXPECT_EQ(tooBig.message, 101);
  EXPECT_TRUE(tooBig.writes.isEmpty());

  // A field that is no number.
  const CircleLinePointOutcome invalid = CalculateCircleLinePoint(
      Input(CircleForm::Vectorial, {{F::Ed_Koord_X, "1.2.3"}, {F::Ed_Koord_Rad, "4"}}));
  EXPECT_EQ(invalid.refusedField, F::Ed_Koord_X);
  EXPECT_EQ(clp::CalculationValid, 0);
}

TEST_F(CircleLinePointTest, TangentsFromAPointOutsideOnAndInsideTheCircle) {
  CircleLinePointInput in = Input(CircleForm::Vectorial, {{F::Ed_Koord_X, "6"}, {F::Ed_Koord_Y, "6"},
                                                          {F::Ed_Koord_Rad, "4"}, {F::Ed_Punkt_X, "1"}, {F::Ed_Punkt_Y, "1"}});
  in.point = true;
  const CircleLinePointOutcome out = CalculateCircleLinePoint(in);
  EXPECT_EQ(Caption(out, L::Lbl_Punkt), "Point lies outside");
  EXPECT_EQ(Caption(out, L::Lbl_KreisTang), "Tangents through P:");
  EXPECT_EQ(Caption(out, L::Lbl_Beruehrpkt1), "B1 (6.956 / 4.244)");
  EXPECT_EQ(Caption(out, L::Lbl_Beruehrpkt2), "B2 (4.244 / 6.956)");
  EXPECT_EQ(Caption(out, L::Lbl_Tangenten1), "3.244*X-5.956*Y = -2.713");
  EXPECT_EQ(Caption(out, L::Lbl_Tangenten2), "5.956*X-3.244*Y = 2.713");
  for (const L l : {L::Lbl_Punkt, L::Lbl_KreisTang, L::Lbl_Ber_Pkt, L::Lbl_Tangenten1, L::Lbl_Beruehrpkt2})
    EXPECT_TRUE(Visible(out, l));

  struct Case {
    const char *px, *py, *position, *heading;
  };
  for (const Case& c : {Case{"3", "4", "Point touches circle", "Touch point: (3.000 / 4.000)"},
                        Case{"1", "1", "Point lies inside", ""}}) {
    CircleLinePointInput on =
        Input(CircleForm::Vectorial, {{F::Ed_Koord_Rad, "25"}, {F::Ed_Punkt_X, c.px}, {F::Ed_Punkt_Y, c.py}});
    on.point = true;
    const CircleLinePointOutcome o = CalculateCircleLinePoint(on);
    EXPECT_EQ(Caption(o, L::Lbl_Punkt), c.position);
    EXPECT_EQ(Caption(o, L::Lbl_KreisTang), c.heading);
    EXPECT_FALSE(Visible(o, L::Lbl_Tangenten1));
    EXPECT_FALSE(Visible(o, L::Lbl_Beruehrpkt1));
    EXPECT_EQ(Visible(o, L::Lbl_KreisTang), c.heading[0] != 0);
  }
  CircleLinePointInput far =
      Input(CircleForm::Vectorial, {{F::Ed_Koord_Rad, "25"}, {F::Ed_Punkt_X, "10"}, {F::Ed_Punkt_Y, "0"}});
  far.point = true;
  const CircleLinePointOutcome o = CalculateCircleLinePoint(far);
  EXPECT_EQ(Caption(o, L::Lbl_Beruehrpkt1), "B1 (2.500 / 4.330)");
  EXPECT_EQ(Caption(o, L::Lbl_Beruehrpkt2), "B2 (2.500 / -4.330)");

  // On the circle within rounding: d - r is -2.2e-16 here.
  CircleLinePointInput rounding = Input(CircleForm::Vectorial, {{F::Ed_Koord_X, "1.1"}, {F::Ed_Koord_Y, "2.2"},
                                                                {F::Ed_Koord_Rad, "1"}, {F::Ed_Punkt_X, "1.7"},
                                                                {F::Ed_Punkt_Y, "3"}});
  rounding.point = true;
  EXPECT_EQ(Caption(CalculateCircleLinePoint(rounding), L::Lbl_Punkt), "Point touches circle");
}

TEST_F(CircleLinePointTest, TheLineAndTheSecondCircleCutTheFirst) {
  CircleLinePointInput in = Input(CircleForm::Vectorial,
                                  {{F::Ed_Koord_X, "6"}, {F::Ed_Koord_Y, "6"}, {F::Ed_Koord_Rad, "4"},
                                   {F::Ed_Ger_X_L, "4"}, {F::Ed_Ger_Y_L, "-4"}, {F::Ed_Ger_X_R, "0"},
                                   {F::Ed_Ger_Y_R, "-5"}, {F::Ed_Kreis_X, "0"}, {F::Ed_Kreis_Y, "5"},
                                   {F::Ed_Kreis_Rad, "30"}});
  in.lineDirection = true;
  in.circle2 = true;
  const CircleLinePointOutcome o = CalculateCircleLinePoint(in);
  EXPECT_EQ(Caption(o, L::Lbl_Schnittpunkt), "(4.000 / 6.000)");
  EXPECT_DOUBLE_EQ(double(clp::ChordalePoint1X), 1);
  EXPECT_DOUBLE_EQ(double(clp::ChordalePoint1Y), 30.5);
  EXPECT_DOUBLE_EQ(double(clp::ChordalePoint2X), 2);
  EXPECT_DOUBLE_EQ(double(clp::ChordalePoint2Y), 24.5);
  EXPECT_EQ(Caption(o, L::Lbl_SP_KK), "(4.815 / 7.611) ; (5.401 / 4.092)");

  CircleLinePointInput horizontal =
      Input(CircleForm::Vectorial, {{F::Ed_Koord_X, "6"}, {F::Ed_Koord_Y, "6"}, {F::Ed_Koord_Rad, "16"},
                                    {F::Ed_Ger_X_L, "10"}, {F::Ed_Ger_Y_L, "10"}, {F::Ed_Ger_X_R, "1"}});
  horizontal.lineDirection = true;
  EXPECT_EQ(Caption(CalculateCircleLinePoint(horizontal), L::Lbl_Schnittpunkt), "(6.000 / 10.000)");

  // Congruent, concentric, apart. Of circles apart with a vertical chordale only the y roots fail: the x
  // roots of a line that steep are found within the tolerance.
  struct Case {
    const char *x2, *y2, *r2, *text;
    bool failed;
  };
  for (const Case& c : {Case{"6", "6", "4", "Circles are congruent", true},
                        Case{"6", "6", "9", "No intersection point", true},
                        Case{"20", "6", "4", "No intersection point", false}}) {
    SCOPED_TRACE(c.text);
    CircleLinePointInput two = Input(CircleForm::Vectorial, {{F::Ed_Koord_X, "6"}, {F::Ed_Koord_Y, "6"},
                                                             {F::Ed_Koord_Rad, "4"}, {F::Ed_Kreis_X, c.x2},
                                                             {F::Ed_Kreis_Y, c.y2}, {F::Ed_Kreis_Rad, c.r2}});
    two.circle2 = true;
    EXPECT_EQ(Caption(CalculateCircleLinePoint(two), L::Lbl_SP_KK), c.text);
    EXPECT_EQ(clp::CircleCutXFailed && clp::CircleCutYFailed, c.failed);
  }
}

// Tangents to circles about (c, c) typed as decimals, at any distance from the origin, and the same lines
// 0.001 nearer the centre (two points) and 0.001 farther (none): y = c + r touches at (c / c + r); the line
// through (c − 1 / c + 7) and (c + 7 / c + 1) touches the circle of radius 5 at (c + 3 / c + 4).
TEST_F(CircleLinePointTest, ATangentTouchesAtOnePointAndAHairOffCutsTwiceOrNotAtAll) {
  for (const double c : {0.0, 12.345, 2500.5, 9999.999, -31415.926, 99990.999, -99992.999}) {
    SCOPED_TRACE(c);
    const auto typed = [](double x) { return Extended(*NumberFromText(QString::fromStdString(std::to_string(x)))); };
    struct Line {
      Extended x1, y1, x2, y2;
      CutOutcome outcome;
    };
    const Extended cx = typed(c), r = 5;
    const Line lines[] = {
        {typed(c - 3), typed(c + 5), typed(c + 4), typed(c + 5), CutOutcome::Touching},
        {typed(c - 3), typed(c + 4.999), typed(c + 4), typed(c + 4.999), CutOutcome::TwoPoints},
        {typed(c - 3), typed(c + 5.001), typed(c + 4), typed(c + 5.001), CutOutcome::None},
        {typed(c - 1), typed(c + 7), typed(c + 7), typed(c + 1), CutOutcome::Touching},
        {typed(c - 1), typed(c + 6.999), typed(c + 7), typed(c + 0.999), CutOutcome::TwoPoints},
        {typed(c - 1), typed(c + 7.001), typed(c + 7), typed(c + 1.001), CutOutcome::None},
    };
    for (const Line& l : lines) {
      const LineCircleCut cut = CutLineWithCircle(l.x1, l.y1, l.x2, l.y2, cx, cx, r * r);
      const CutResult res = ResolveCut(cut, cx, cx, r);
      EXPECT_EQ(int(res.outcome), int(l.outcome)) << double(l.x1) << " " << double(l.y1) << " " << res.text.toStdString();
    }
    const LineCircleCut flat = CutLineWithCircle(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2, cx, cx, r * r);
    EXPECT_NEAR(double(flat.x1 - cx), 0, 1e-6);
    EXPECT_NEAR(double(flat.y1 - cx), 5, 1e-6);
    const LineCircleCut sloped = CutLineWithCircle(lines[3].x1, lines[3].y1, lines[3].x2, lines[3].y2, cx, cx, r * r);
    EXPECT_NEAR(double(sloped.x1 - cx), 3, 1e-6);
    EXPECT_NEAR(double(sloped.y1 - cx), 4, 1e-6);
  }
}

// Circles r² 25 about (c, c) and r² 25 about (c + 10, c) or (c + 6, c + 8) touch at (c + 5, c) and
// (c + 3, c + 4); with r² 25.001 for the second they cut, with 24.999 they miss, wherever they lie.
TEST_F(CircleLinePointTest, TouchingCirclesTouchAndAHairOffCutOrMiss) {
  for (const double c : {0.0, 12.345, 2500.5, -31415.926, 99980.999}) {
    SCOPED_TRACE(c);
    const auto typed = [](double x) { return Extended(*NumberFromText(QString::fromStdString(std::to_string(x)))); };
    const Extended cx = typed(c);
    struct Second {
      Extended x, y, q;
      CutOutcome outcome;
    };
    const Second seconds[] = {
        {typed(c + 10), cx, 25, CutOutcome::Touching},   {typed(c + 10), cx, typed(25.001), CutOutcome::TwoPoints},
        {typed(c + 10), cx, typed(24.999), CutOutcome::None}, {typed(c + 6), typed(c + 8), 25, CutOutcome::Touching},
        {typed(c + 6), typed(c + 8), typed(25.001), CutOutcome::TwoPoints},
        {typed(c + 6), typed(c + 8), typed(24.999), CutOutcome::None},
    };
    for (const Second& k : seconds) {
      const auto chordale = ChordaleOf(cx, cx, 25, k.x, k.y, k.q);
      ASSERT_TRUE(chordale.has_value());
      const LineCircleCut cut = CutLineWithCircle(chordale->x1, chordale->y1, chordale->x2, chordale->y2, cx, cx, 25);
      const CutResult res = ResolveCut(cut, cx, cx, 5);
      EXPECT_EQ(int(res.outcome), int(k.outcome)) << double(k.y - cx) << " " << double(k.q) << " " << res.text.toStdString();
      if (k.outcome == CutOutcome::Touching) {
        EXPECT_NEAR(double(res.cut.x1 - cx), double(k.x - cx) / 2, 1e-6);
        EXPECT_NEAR(double(res.cut.y1 - cx), double(k.y - cx) / 2, 1e-6);
      }
    }
  }
}

TEST_F(CircleLinePointTest, OneFailedRootTakesTheMissingCoordinateFromTheLine) {
  // A line that only just touches: the y roots are found, the x roots fail; the candidate lies on the line.
  LineCircleCut cut;
  cut.xFailed = true;
  cut.y1 = cut.y2 = 2;
  cut.slope = 0;
  cut.intercept = 2;
  cut.inverseSlope = 1e20L;
  cut.xIntercept = -2e20L;
  const CutResult shown = ResolveCut(cut, 0, 0, 2);
  EXPECT_EQ(shown.outcome, CutOutcome::Candidate);
  EXPECT_EQ(shown.candidate, 2);
  EXPECT_EQ(shown.text, "(0.000 / 2.000)");
  EXPECT_TRUE(CutShowsCandidate(1, 0, shown.candidateDistance, 2));
  EXPECT_EQ(ResolveCut(cut, 0, 0, 1.5).text, "No intersection point");
}

TEST_F(CircleLinePointTest, TheDemonstrationWritesItsTexts) {
  DemoCircleInput in;
  in.circleX = 0;
  in.circleY = 0;
  in.radius1Square = 1;
  in.pointX = in.pointY = 2;
  in.pointMode = true;
  in.lineMode = true;
  in.lineX1 = -5;
  in.lineY1 = 3;
  in.lineX2 = 5;
  in.lineY2 = 3;
  const DemoCircleResult out = CircleLinePointTexts(in);
  EXPECT_EQ(out.touch1, "B1 (-0.411 / 0.911)");
  EXPECT_EQ(out.touch2, "B2 (0.911 / -0.411)");
  EXPECT_FALSE(out.tangent1.isEmpty());
  EXPECT_EQ(out.lineCut, "No intersection point");
  EXPECT_TRUE(clp::LineCutXFailed);
  EXPECT_DOUBLE_EQ(out.coefC, -1);

  in.pointX = 1;
  in.pointY = 0;  // on the circle: no texts
  in.lineY1 = in.lineY2 = 1;  // touches at (0; 1)
  const DemoCircleResult touching = CircleLinePointTexts(in);
  EXPECT_TRUE(touching.touch1.isEmpty());
  EXPECT_EQ(touching.lineCut, "(0.000 / 1.000)");

  in.circle2Mode = true;
  in.circle2X = 0;
  in.circle2Y = 0;
  in.radius2Square = 1;
  EXPECT_EQ(CircleLinePointTexts(in).circleCut, "Circles have same position");
  in.circle2X = 1.5;
  const DemoCircleResult cut = CircleLinePointTexts(in);
  EXPECT_EQ(cut.circleCut, "(0.750 / -0.661) ; (0.750 / 0.661)");
  EXPECT_DOUBLE_EQ(cut.storedLineX1, 0.75);
}

// Random circles, points and lines: the constructed points satisfy what defines them.
TEST_F(CircleLinePointTest, RandomInputsGivePointsThatSatisfyTheirDefinitions) {
  std::mt19937 random(97);
  std::uniform_real_distribution<double> coordinate(-50, 50), radius(0.5, 30);
  for (int i = 0; i < 1000; ++i) {
    const Extended cx = coordinate(random), cy = coordinate(random), r = radius(random), r2 = r * r;
    // Touch points from a point outside: on the circle, and PB square to MB.
    const Extended angle = coordinate(random), far = r * (1.2 + std::fabs(coordinate(random)) / 10);
    const Extended px = cx + far * std::cos(angle), py = cy + far * std::sin(angle);
    const TouchPoints t = TouchPointsFrom(px, py, cx, cy, r2);
    for (const auto& [bx, by] : {std::pair{t.x1, t.y1}, std::pair{t.x2, t.y2}}) {
      EXPECT_NEAR(double(std::hypot(bx - cx, by - cy)), double(r), 1e-6 * double(r)) << i;
      EXPECT_NEAR(double((px - bx) * (cx - bx) + (py - by) * (cy - by)), 0, 1e-5 * double(r2)) << i;
    }
    // A secant through a point inside: both cut points on the line and on the circle.
    const Extended ix = cx + 0.5 * r * std::cos(angle * 3), iy = cy + 0.5 * r * std::sin(angle * 3);
    const Extended dx = coordinate(random), dy = coordinate(random);
    const CutResult cut = ResolveCut(CutLineWithCircle(ix, iy, ix + dx, iy + dy, cx, cy, r2), cx, cy, r);
    ASSERT_EQ(cut.outcome, CutOutcome::TwoPoints) << i;
    for (const auto& [x, y] : {std::pair{cut.cut.x1, cut.cut.y1}, std::pair{cut.cut.x2, cut.cut.y2}}) {
      EXPECT_NEAR(double(std::hypot(x - cx, y - cy)), double(r), 1e-6 * double(r)) << i;
      EXPECT_NEAR(double((x - ix) * dy - (y - iy) * dx), 0, 1e-6 * double(r * std::hypot(dx, dy))) << i;
    }
    // A second circle through a point of the first: the common points lie on both, the chordale points
    // have equal power to both.
    const Extended qx = cx + r * std::cos(angle * 5), qy = cy + r * std::sin(angle * 5);
    const Extended c2x = coordinate(random), c2y = coordinate(random);
    const Extended s2 = (qx - c2x) * (qx - c2x) + (qy - c2y) * (qy - c2y);
    const std::optional<ChordalePoints> ch = ChordaleOf(cx, cy, r2, c2x, c2y, s2);
    ASSERT_TRUE(ch) << i;
    const auto power = [](Extended x, Extended y, Extended mx, Extended my, Extended rr) {
      return (x - mx) * (x - mx) + (y - my) * (y - my) - rr;
    };
    EXPECT_NEAR(double(power(ch->x1, ch->y1, cx, cy, r2)), double(power(ch->x1, ch->y1, c2x, c2y, s2)),
                1e-6 * double(std::fabs(power(ch->x1, ch->y1, cx, cy, r2)) + r2)) << i;
    const CutResult common = ResolveCut(CutLineWithCircle(ch->x1, ch->y1, ch->x2, ch->y2, cx, cy, r2), cx, cy, r);
    if (common.outcome == CutOutcome::TwoPoints) {
      for (const auto& [x, y] : {std::pair{common.cut.x1, common.cut.y1}, std::pair{common.cut.x2, common.cut.y2}})
        EXPECT_NEAR(double(std::hypot(x - c2x, y - c2y)), double(std::sqrt(s2)), 1e-5 * double(std::sqrt(s2) + r))
            << i;
    }
    // The circle through three points: its centre is as far from each.
    const std::optional<CircleByCentre> three = CircleThroughThreePoints(px, py, ix, iy, qx, qy);
    ASSERT_TRUE(three) << i;
    const Extended da = std::hypot(px - three->x, py - three->y), db = std::hypot(ix - three->x, iy - three->y),
                   dc = std::hypot(qx - three->x, qy - three->y);
    EXPECT_NEAR(double(da), double(db), 1e-6 * double(da)) << i;
    EXPECT_NEAR(double(da), double(dc), 1e-6 * double(da)) << i;
    EXPECT_NEAR(double(da * da), double(three->radiusSquare), 1e-6 * double(da * da)) << i;
  }
}

}  // namespace
}  // namespace kv
