/*
 * Checks the texts and numbers worked out for a plane given in normal form, point-direction form,
 * coordinate form or by three points. Each form's function takes the typed values and a pass, and
 * returns a PlaneDetailSet with a, b, c, d and texts keyed by label, or nothing if the input
 * defines no plane. Display pads to three decimals, Legend drops trailing zeros.
 * EquationAndAxisTexts is also tested alone on a set with just the four numbers filled in. The
 * later tests cover far-out values, rounding remainders and random planes, where exact zeros
 * decide which text appears.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "space/details/plane_details.h"

namespace kv {
namespace {

// DecimalComma is a global that changes the number texts, so it is reset before and after each
// test; a test that switches to the comma cannot affect the next one.
class PlaneDetails : public ::testing::Test {
 protected:
  void SetUp() override { DecimalComma = false; }
  void TearDown() override { DecimalComma = false; }
  // Collects the texts in the order of the names, so that one comparison covers a whole vector. A
  // label that is missing yields an empty string, which means that an expected "" does not tell an
  // absent label from an empty one.
  static QStringList Of(const PlaneDetailSet& s, std::initializer_list<const char*> names) {
    QStringList t;
    for (const char* n : names) t << s.texts.value(QString::fromLatin1(n));
    return t;
  }
};

constexpr auto D = PlaneDetailPass::Display;
constexpr auto L = PlaneDetailPass::Legend;

// The cases fix the limits of the format. At least three decimals are shown, but a long value is
// held to ten digits: 12345678.9876 has eight before the point and keeps two after it. Small
// values keep their leading digits instead of becoming 0.000, negative zero loses its sign, and
// 9999999999 is still written out while -1.5e10 takes a three-digit exponent.
TEST_F(PlaneDetails, DisplayText) {
  struct Case {
    long double x;
    const char* text;
  } cases[] = {{2, "2.000"},          {-0.5, "-0.500"},         {-0.0004, "-0.0004"},     {-0.0L, "0.000"},
               {12345678.9876L, "12345678.99"}, {0.0005, "0.0005"}, {3e15L, "3E015"}, {-1.5e10L, "-1.5E010"},
               {9999999999.0L, "9999999999"}, {577350268.612275L, "577350268.6"}, {-99999.9994L, "-99999.999"}};
  for (const Case& c : cases) EXPECT_EQ(PlaneDisplayText(c.x), c.text) << double(c.x);
  DecimalComma = true;
  EXPECT_EQ(PlaneDisplayText(2.5), "2,500");
}

TEST_F(PlaneDetails, NormalFormExample) {
  // The first three texts are the point (12, -1, 4), the last three the normal (2, -1, 12), so d =
  // 24 + 1 + 48 = 73. The plane is then solved for x: the point shown is 73 / 2 = 36.5 on the x
  // axis, not the typed one, and the directions are (-b/a, 1, 0) = (0.5, 1, 0) and (-c/a, 0, 1) =
  // (-6, 0, 1).
  const auto s = NormalFormDetails({"12", "-1.000", "4", "2", "-1", "12"}, D);
  ASSERT_TRUE(s);
  EXPECT_EQ(double(s->d), 73);
  EXPECT_EQ(Of(*s, {"Lbl_X1", "Lbl_Y1", "Lbl_Z1", "Lbl_X2", "Lbl_Y2", "Lbl_Z2", "Lbl_X3", "Lbl_Y3", "Lbl_Z3"}),
            QStringList({"36.500", "0.000", "0.000", "0.500", "1.000", "0.000", "-6.000", "0.000", "1.000"}));
  // These terms reuse the typed text in the display pass: "-1.000" turns into "+ 1.000" and "12"
  // gets no decimals.
  EXPECT_EQ(s->texts["Lbl_RY"], "Y + 1.000");
  EXPECT_EQ(s->texts["Lbl_RX"], "X - 12");
  EXPECT_EQ(s->texts["Lbl_NY"], "-1");
  EXPECT_EQ(s->texts["Lbl_Ursprung"], "d = 5.980");
  // A is the shown point, B and C are A plus the first and the second direction: 36.5 + 0.5 = 37
  // and 36.5 - 6 = 30.5.
  EXPECT_EQ(Of(*s, {"Lbl_A_X", "Lbl_A_Y", "Lbl_A_Z", "Lbl_B_X", "Lbl_B_Y", "Lbl_B_Z", "Lbl_C_X", "Lbl_C_Y", "Lbl_C_Z"}),
            QStringList({"36.500", "0.000", "0.000", "37.000", "1.000", "0.000", "30.500", "0.000", "1.000"}));
  EXPECT_EQ(Of(*s, {"Lbl_NormX", "Lbl_NormY", "Lbl_NormZ", "Lbl_Betrag_Norm"}),
            QStringList({"2.000", "-1.000", "12.000", "12.207"}));
  // A negative coefficient brings its own minus sign in place of the plus, so no blank follows
  // that sign.
  EXPECT_EQ(s->texts["Lbl_Formel"], "2.000 * X -1.000 * Y + 12.000 * Z = 73.000");
  EXPECT_EQ(Of(*s, {"Lbl_SX", "Lbl_SY", "Lbl_SZ"}),
            QStringList({"(36.500/0.000/0.000)", "(0.000/-73.000/0.000)", "(0.000/0.000/6.083)"}));
  const auto g = NormalFormDetails({"12", "-1.000", "4", "2", "-1", "12"}, L);
  ASSERT_TRUE(g);
  EXPECT_EQ(Of(*g, {"Lbl_X1", "Lbl_X2", "Lbl_X3", "Lbl_Y2", "Lbl_Z2", "Lbl_Ursprung"}),
            QStringList({"36.5", "0.5", "-6", "1", "0", "d = 5.98039"}));
  // The legend formats the number afresh, so the typed "-1.000" appears as 1 here and not as
  // 1.000.
  EXPECT_EQ(g->texts["Lbl_RY"], "Y + 1");
  EXPECT_EQ(Of(*g, {"Lbl_B_X", "Lbl_B_Y", "Lbl_C_X", "Lbl_NormY"}), QStringList({"37", "1", "30.5", "-1"}));
  EXPECT_FALSE(g->texts.contains("Lbl_Betrag_Norm"));
}

TEST_F(PlaneDetails, NormalFormCases) {
  // With a = 0 the plane is solved for z: d = 3·0 + 4·8 = 32 gives z = 32 / 4 = 8, and the second
  // direction is (0, 1, -3/4).
  const auto second = NormalFormDetails({"0", "0", "8", "0", "3", "4"}, D);
  ASSERT_TRUE(second);
  EXPECT_EQ(Of(*second, {"Lbl_X1", "Lbl_Y1", "Lbl_Z1"}), QStringList({"0.000", "0.000", "8.000"}));
  EXPECT_EQ(Of(*second, {"Lbl_X2", "Lbl_Y2", "Lbl_Z2", "Lbl_X3", "Lbl_Y3", "Lbl_Z3"}),
            QStringList({"1.000", "0.000", "0.000", "0.000", "1.000", "-0.750"}));
  // Here -b/a is -0/1, a negative zero, and the text must still read 0.000 without a sign.
  const auto first = NormalFormDetails({"1", "2", "3", "1", "0", "0"}, D);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->texts["Lbl_X2"], "0.000");
  // With a and c both 0 the plane is solved for y: d = 8 gives y = 8 / 4 = 2, and the directions
  // are the x and the z axis.
  const auto third = NormalFormDetails({"0", "2", "0", "0", "4", "0"}, D);
  ASSERT_TRUE(third);
  EXPECT_EQ(Of(*third, {"Lbl_Y1", "Lbl_X2", "Lbl_Z3", "Lbl_RX"}), QStringList({"2.000", "1.000", "1.000", "X - 0"}));
  // Through the origin: 0.3·0.2 − 0.6·0.1 is 0, not the remainder of its rounded products.
  for (const QStringList& texts : {QStringList{"0.3", "0.6", "0", "0.2", "-0.1", "0"},
                                   QStringList{"0.7", "0.1", "0.3", "0.1", "0.2", "-0.3"}}) {
    const auto origin = NormalFormDetails(texts, D);
    ASSERT_TRUE(origin);
    EXPECT_EQ(origin->texts["Lbl_Ursprung"], "d = 0.000") << texts.join(' ').toStdString();
  }
  // A zero normal defines no plane, and a lone "-" is not a number; both must give no result
  // instead of a partly filled set.
  EXPECT_FALSE(NormalFormDetails({"1", "2", "3", "0", "0", "0"}, D));
  EXPECT_FALSE(NormalFormDetails({"1", "-", "3", "1", "0", "0"}, D));
}

TEST_F(PlaneDetails, PointDirectionForm) {
  // The order is point, first direction, second direction. The blanks in front of the numbers are
  // deliberate input: the display keeps them in Lbl_X1, while the terms such as "X - 1.000" must
  // drop them.
  const QStringList texts{"   1.000", "   2.000", "   3.000", "1", "0", "0", "0", "1", "0"};
  const auto s = PointDirectionDetails(texts, D);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->texts["Lbl_X1"], "   1.000");
  EXPECT_EQ(Of(*s, {"Lbl_NX", "Lbl_NY", "Lbl_NZ"}), QStringList({"0.000", "0.000", "1.000"}));
  EXPECT_EQ(Of(*s, {"Lbl_RX", "Lbl_RY", "Lbl_RZ"}), QStringList({"X - 1.000", "Y - 2.000", "Z - 3.000"}));
  EXPECT_EQ(double(s->d), 3);
  EXPECT_EQ(s->texts["Lbl_Ursprung"], "d = 3.000");
  EXPECT_EQ(Of(*s, {"Lbl_A_X", "Lbl_B_X", "Lbl_B_Y", "Lbl_B_Z", "Lbl_C_Y", "Lbl_Betrag_Norm"}),
            QStringList({"1.000", "2.000", "2.000", "3.000", "3.000", "1.000"}));
  const auto g = PointDirectionDetails(texts, L);
  ASSERT_TRUE(g);
  EXPECT_EQ(Of(*g, {"Lbl_X1Graph", "Lbl_X1", "Lbl_RX", "Lbl_NZ", "Lbl_Ursprung", "Lbl_B_X"}),
            QStringList({"", "1", "X - 1", "1", "d = 3", "2"}));
  // Exchanging the two directions turns the cross product round, so n_z and d become -1 and -3.
  // The distance uses the absolute value of d and stays 3.
  const auto swapped = PointDirectionDetails({"1", "2", "3", "0", "1", "0", "1", "0", "0"}, D);
  ASSERT_TRUE(swapped);
  EXPECT_EQ(swapped->texts["Lbl_NZ"], "-1.000");
  EXPECT_EQ(double(swapped->d), -3);
  EXPECT_EQ(swapped->texts["Lbl_Ursprung"], "d = 3.000");
  // (1, 2, 3) × (4, 5, 6) = (12 - 15, 12 - 6, 5 - 8) = (-3, 6, -3), of length √54 = 7.348.
  const auto skew = PointDirectionDetails({"0", "0", "0", "1", "2", "3", "4", "5", "6"}, D);
  ASSERT_TRUE(skew);
  EXPECT_EQ(Of(*skew, {"Lbl_NX", "Lbl_NY", "Lbl_NZ", "Lbl_Betrag_Norm"}),
            QStringList({"-3.000", "6.000", "-3.000", "7.348"}));
  const auto negative = PointDirectionDetails({"-1.125", "-2.500", "0", "1", "0", "0", "0", "1", "0"}, L);
  ASSERT_TRUE(negative);
  EXPECT_EQ(Of(*negative, {"Lbl_X1", "Lbl_RX", "Lbl_RY", "Lbl_RZ"}),
            QStringList({"-1.125", "X + 1.125", "Y + 2.5", "Z - 0"}));
  // (2, 4, 6) is twice (1, 2, 3), so the directions span a line and no plane.
  EXPECT_FALSE(PointDirectionDetails({"0", "0", "0", "1", "2", "3", "2", "4", "6"}, D));
}

// The rows go through the choice of the coefficient to solve for: a if it is not 0, otherwise c,
// otherwise b. The normal in Lbl_NX to Lbl_NZ is the cross product of the two shown directions,
// not the typed coefficients: for 2, 4, -6 it is (-2, 1, 0) × (3, 0, 1) = (1, 2, -3). The distance
// is the same for either scale of the normal.
TEST_F(PlaneDetails, CoordinateFormPlanes) {
  struct Case {
    QStringList abcd;
    QStringList point, u, v, n, terms;
    const char* distance;
  } cases[] = {
      {{"2", "4", "-6", "8"}, {"4.000", "0.000", "0.000"}, {"-2.000", "1.000", "0.000"}, {"3.000", "0.000", "1.000"},
       {"1.000", "2.000", "-3.000"}, {"X - 4.000", "Y - 0.000", "Z - 0.000"}, "d = 1.069"},
      {{"3", "1", "1", "1"}, {"0.3333", "0.000", "0.000"}, {"-0.3333", "1.000", "0.000"}, {"-0.3333", "0.000", "1.000"},
       {"1.000", "0.3333", "0.3333"}, {"X - 0.3333", "Y - 0.000", "Z - 0.000"}, "d = 0.3015"},
      {{"1", "-1", "0", "-2"}, {"-2.000", "0.000", "0.000"}, {"1.000", "1.000", "0.000"}, {"0.000", "0.000", "1.000"},
       {"1.000", "-1.000", "0.000"}, {"X + 2.000", "Y - 0.000", "Z - 0.000"}, "d = 1.414"},
      {{"0", "2", "4", "8"}, {"0.000", "0.000", "2.000"}, {"1.000", "0.000", "0.000"}, {"0.000", "1.000", "-0.500"},
       {"0.000", "0.500", "1.000"}, {"X - 0.000", "Y - 0.000", "Z - 2.000"}, "d = 1.789"},
      {{"0", "0", "5", "10"}, {"0.000", "0.000", "2.000"}, {"1.000", "0.000", "0.000"}, {"0.000", "1.000", "0.000"},
       {"0.000", "0.000", "1.000"}, {"X - 0.000", "Y - 0.000", "Z - 2.000"}, "d = 2.000"},
      {{"0", "1", "0", "5"}, {"0.000", "5.000", "0.000"}, {"1.000", "0.000", "0.000"}, {"0.000", "0.000", "1.000"},
       {"0.000", "-1.000", "0.000"}, {"X - 0.000", "Y - 5.000", "Z - 0.000"}, "d = 5.000"},
  };
  for (const Case& c : cases) {
    const auto s = CoordinateFormDetails(c.abcd, D);
    ASSERT_TRUE(s) << c.abcd.join(' ').toStdString();
    const std::string at = c.abcd.join(' ').toStdString();
    EXPECT_EQ(Of(*s, {"Lbl_X1", "Lbl_Y1", "Lbl_Z1"}), c.point) << at;
    EXPECT_EQ(Of(*s, {"Lbl_X2", "Lbl_Y2", "Lbl_Z2"}), c.u) << at;
    EXPECT_EQ(Of(*s, {"Lbl_X3", "Lbl_Y3", "Lbl_Z3"}), c.v) << at;
    EXPECT_EQ(Of(*s, {"Lbl_NX", "Lbl_NY", "Lbl_NZ"}), c.n) << at;
    EXPECT_EQ(Of(*s, {"Lbl_RX", "Lbl_RY", "Lbl_RZ"}), c.terms) << at;
    EXPECT_EQ(s->texts["Lbl_Ursprung"], c.distance) << at;
  }
  // For the plane y = 5 the cross product of the shown directions is (0, -1, 0), but the Lbl_Norm
  // labels keep the typed coefficients and their sign.
  const auto y5 = CoordinateFormDetails({"0", "1", "0", "5"}, D);
  EXPECT_EQ(Of(*y5, {"Lbl_NormX", "Lbl_NormY", "Lbl_NormZ"}), QStringList({"0.000", "1.000", "0.000"}));
  const auto g = CoordinateFormDetails({"2", "4", "-6", "8"}, L);
  ASSERT_TRUE(g);
  EXPECT_EQ(Of(*g, {"Lbl_X1", "Lbl_X2", "Lbl_X3", "Lbl_NZ", "Lbl_RX", "Lbl_RY", "Lbl_Ursprung"}),
            QStringList({"4", "-2", "3", "-3", "X - 4", "Y - 0", "d = 1.06904"}));
  EXPECT_EQ(CoordinateFormDetails({"3", "1", "1", "1"}, L)->texts["Lbl_SX"], "(0.33333/0/0)");
  EXPECT_FALSE(CoordinateFormDetails({"0", "0", "0", "1"}, D));
  EXPECT_FALSE(CoordinateFormDetails({"1", "x", "0", "1"}, D));
  // The switch is read when the texts are made, so it has to be set before the call; the input
  // here has no decimals and needs no comma.
  DecimalComma = true;
  const auto comma = CoordinateFormDetails({"2", "4", "-6", "8"}, D);
  EXPECT_EQ(Of(*comma, {"Lbl_Y1", "Lbl_Y2", "Lbl_Ursprung"}), QStringList({"0,000", "1,000", "d = 1,069"}));
}

// Values beyond ten digits far out keep ten and no zeros in place of the rest (references: exact
// fractions, the roots with mpmath): 0.001·(x + y + z) = 999999.999 lies 577350268.6122755 from the origin,
// 0.003·x + 0.007·y = 999999.999 meets the y axis at 142857142.7142857, r = (1; 2.345; 3.456) with
// a = (100000; 0; 0), b = (0; 100000; 0.001) at y = -345599997.655.
TEST_F(PlaneDetails, FarValuesKeepTheirTenDigitsWithoutPaddedZeros) {
  // The flag selects the form, because the nine texts of a point and two directions mean something
  // else than the four coefficients. A value with nine digits before the point has room for one
  // decimal, hence 999999999.0 and not 999999999.000.
  struct Case {
    bool coordinateForm;
    QStringList texts;
    const char* label;
    const char* shown;
  } cases[] = {
      {true, {"0.001", "0.001", "0.001", "999999.999"}, "Lbl_Ursprung", "d = 577350268.6"},
      {true, {"0.001", "0.001", "0.001", "999999.999"}, "Lbl_SX", "(999999999.0/0.000/0.000)"},
      {true, {"0.003", "0.007", "0", "999999.999"}, "Lbl_SX", "(333333333.0/0.000/0.000)"},
      {true, {"0.003", "0.007", "0", "999999.999"}, "Lbl_SY", "(0.000/142857142.7/0.000)"},
      {false, {"1", "2.345", "3.456", "100000", "0", "0", "0", "100000", "0.001"}, "Lbl_SY", "(0.000/-345599997.7/0.000)"},
      {false, {"1", "2.345", "3.456", "100000", "0", "0", "0", "100000", "0.001"}, "Lbl_Ursprung", "d = 3.456"},
  };
  for (const Case& c : cases) {
    const auto s = c.coordinateForm ? CoordinateFormDetails(c.texts, D) : PointDirectionDetails(c.texts, D);
    ASSERT_TRUE(s) << c.texts.join(' ').toStdString();
    EXPECT_EQ(s->texts[QString::fromLatin1(c.label)], c.shown) << c.texts.join(' ').toStdString() << " " << c.label;
  }
}

// The normal of typed directions far out is their exact cross product (fractions): (999999.999;
// 999999.998; 0) × (999999.998; 999999.997; 0) = (0; 0; -0.000001), the plane z = 0, which the extended
// products miss by more than it is; parallel typed directions define no plane.
TEST_F(PlaneDetails, TheNormalOfTypedDirectionsFarOutIsExact) {
  const auto z = PointDirectionDetails({"5", "5", "5", "999999.999", "999999.998", "0", "999999.998", "999999.997", "0"}, D);
  ASSERT_TRUE(z);
  EXPECT_EQ(Of(*z, {"Lbl_NX", "Lbl_NY", "Lbl_NZ", "Lbl_Ursprung", "Lbl_SZ"}),
            QStringList({"0.000", "0.000", "-1E-006", "d = 5.000", "(0.000/0.000/5.000)"}));
  // The right side is n · (5, 5, 5) = 5 · -0.000001 = -5E-006. Dividing it by n_z gives 5 again,
  // so the tiny normal still yields the correct distance and z axis point.
  EXPECT_EQ(z->texts["Lbl_Formel"], "0.000 * X + 0.000 * Y -1E-006 * Z = -5E-006");
  // The components are -1, 2 and -1 millionths. Their sum is 0, so the plane through (5, 5, 5)
  // also holds the origin and d must be 0.
  const auto slanted =
      PointDirectionDetails({"5", "5", "5", "999999.999", "999999.998", "999999.997", "999999.998", "999999.997", "999999.996"}, D);
  ASSERT_TRUE(slanted);
  EXPECT_EQ(Of(*slanted, {"Lbl_NX", "Lbl_NY", "Lbl_NZ", "Lbl_Ursprung"}),
            QStringList({"-1E-006", "2E-006", "-1E-006", "d = 0.000"}));
  // The second direction is three times the first in the typed decimals, but not exactly so in
  // binary. Judged on binary products, the pair could pass as a plane with a meaningless normal.
  EXPECT_FALSE(PointDirectionDetails({"0", "0", "0", "0.1", "0.2", "0.3", "0.3", "0.6", "0.9"}, D));
  // (999999.999; 0; 0.001) × (0.001; 999999.999; 0) = (-999.999999; 0.000001; 999999998000.000001): the
  // y coefficient, 1E-18 of the largest, is no rounding remainder (it read 0.000, "no intersection point
  // with y-axis"); through (1; 1; 1) the right side is 999999997000.000003, the y axis is met at 9.99999997E17.
  const auto tilted = PointDirectionDetails({"1", "1", "1", "999999.999", "0", "0.001", "0.001", "999999.999", "0"}, D);
  ASSERT_TRUE(tilted);
  // The equation carries more digits than the single labels, so that the small coefficients and
  // the end of the long ones are not rounded away; Lbl_NY shows the same y coefficient as 1E-006.
  EXPECT_EQ(tilted->texts["Lbl_Formel"],
            "-999.9999990000 * X + 0.0000010000 * Y + 999999998000.000001 * Z = 999999997000.000003");
  EXPECT_EQ(Of(*tilted, {"Lbl_NY", "Lbl_NormY", "Lbl_SY", "Lbl_Ursprung"}),
            QStringList({"1E-006", "1E-006", "(0.000/9.99999997E017/0.000)", "d = 1.000"}));
}

// P2 = r + u and P3 = r + v from the numbers, rounded once: 20/3 - 4/3 is 5.33333 (the sum of the
// rounded texts 6.66667 and -1.33333 would be 5.33334).
TEST_F(PlaneDetails, TheDerivedPointsAreRoundedOnce) {
  // In the third row C_Z is 2/3 - 1/3 = 0.33333, whereas the rounded texts 0.66667 and -0.33333
  // would add up to 0.33334. The display pass has the same trap one step coarser: 6.667 - 1.333 is
  // 5.334, not 5.333.
  const struct {
    QStringList abcd;
    PlaneDetailPass pass;
    QStringList p1, p2, p3;
  } cases[] = {
      {{"6", "8", "0", "40"}, L, {"6.66667", "0", "0"}, {"5.33333", "1", "0"}, {"6.66667", "0", "1"}},
      {{"6", "8", "0", "40"}, D, {"6.667", "0.000", "0.000"}, {"5.333", "1.000", "0.000"}, {"6.667", "0.000", "1.000"}},
      {{"0", "1", "3", "2"}, L, {"0", "0", "0.66667"}, {"1", "0", "0.66667"}, {"0", "1", "0.33333"}},
      {{"0", "6", "0", "5"}, D, {"0.000", "0.8333", "0.000"}, {"1.000", "0.8333", "0.000"}, {"0.000", "0.8333", "1.000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.abcd.join(' ').toStdString() + (c.pass == L ? " legend" : " display"));
    const auto s = CoordinateFormDetails(c.abcd, c.pass);
    ASSERT_TRUE(s);
    EXPECT_EQ(Of(*s, {"Lbl_A_X", "Lbl_A_Y", "Lbl_A_Z"}), c.p1);
    EXPECT_EQ(Of(*s, {"Lbl_B_X", "Lbl_B_Y", "Lbl_B_Z"}), c.p2);
    EXPECT_EQ(Of(*s, {"Lbl_C_X", "Lbl_C_Y", "Lbl_C_Z"}), c.p3);
  }
  // The same from the normal form with the point (6.66666.../0/0): its rounded text is not summed either.
  const auto normal = NormalFormDetails({"0", "5", "0", "6", "8", "0"}, L);
  ASSERT_TRUE(normal);
  EXPECT_EQ(Of(*normal, {"Lbl_B_X", "Lbl_B_Y", "Lbl_B_Z"}), QStringList({"5.33333", "1", "0"}));
}

TEST_F(PlaneDetails, ThreePoints) {
  // The directions are P2 - P1 = (-3, -7, 4) and P3 - P1 = (3, -6, 2). Their cross product is (10,
  // 18, 39), and with P1 = (1, 2, -2) d = 10 + 36 - 78 = -32. The labels A, B and C show the three
  // typed points themselves.
  const QStringList points{"1", "2", "-2", "-2", "-5", "2", "4", "-4", "0"};
  const auto s = ThreePointDetails(points, D);
  ASSERT_TRUE(s);
  EXPECT_EQ(Of(*s, {"Lbl_X2", "Lbl_Y2", "Lbl_Z2", "Lbl_X3", "Lbl_Y3", "Lbl_Z3"}),
            QStringList({"-3.000", "-7.000", "4.000", "3.000", "-6.000", "2.000"}));
  EXPECT_EQ(Of(*s, {"Lbl_NX", "Lbl_NY", "Lbl_NZ"}), QStringList({"10.000", "18.000", "39.000"}));
  EXPECT_EQ(double(s->d), -32);
  EXPECT_EQ(s->texts["Lbl_RZ"], "Z + 2");
  EXPECT_EQ(s->texts["Lbl_Ursprung"], "d = 0.7256");
  EXPECT_EQ(s->texts["Lbl_Betrag_Norm"], "44.102");
  EXPECT_EQ(Of(*s, {"Lbl_A_X", "Lbl_B_Y", "Lbl_C_Z"}), QStringList({"1.000", "-5.000", "0.000"}));
  const auto g = ThreePointDetails(points, L);
  EXPECT_EQ(Of(*g, {"Lbl_NX", "Lbl_X2", "Lbl_Ursprung", "Lbl_A_X"}), QStringList({"10", "-3", "d = 0.72559", "1"}));
  const auto unit = ThreePointDetails({"1", "0", "0", "0", "1", "0", "0", "0", "1"}, D);
  EXPECT_EQ(unit->texts["Lbl_Ursprung"], "d = 0.5774");
  // Exchanging the second and third point reverses the normal and d. Moving the points round in a
  // circle, as in the next case, keeps the sign.
  const auto exchanged = ThreePointDetails({"1", "0", "0", "0", "0", "1", "0", "1", "0"}, D);
  EXPECT_EQ(Of(*exchanged, {"Lbl_NX", "Lbl_NY", "Lbl_NZ"}), QStringList({"-1.000", "-1.000", "-1.000"}));
  EXPECT_EQ(double(exchanged->d), -1);
  const auto shifted = ThreePointDetails({"0", "1", "0", "0", "0", "1", "1", "0", "0"}, D);
  EXPECT_EQ(shifted->texts["Lbl_NX"], "1.000");
  EXPECT_FALSE(ThreePointDetails({"0", "0", "0", "1", "1", "1", "2", "2", "2"}, D));
}

// The normal of typed points far out is the exact cross product of their differences (fractions): (0; 0; 0),
// (999999.999; 999999.998; 0), (999999.998; 999999.997; 0) span z = 0 with n = (0; 0; -0.000001), which
// holds the x and the y axis; moved to z = 5, d = -0.000005. Points exactly on one line define no plane.
TEST_F(PlaneDetails, TheNormalOfTypedPointsFarOutIsExact) {
  const auto z = ThreePointDetails({"0", "0", "0", "999999.999", "999999.998", "0", "999999.998", "999999.997", "0"}, D);
  ASSERT_TRUE(z);
  EXPECT_EQ(Of(*z, {"Lbl_NX", "Lbl_NY", "Lbl_NZ", "Lbl_Ursprung", "Lbl_Formel", "Lbl_SX", "Lbl_SY", "Lbl_SZ"}),
            QStringList({"0.000", "0.000", "-1E-006", "d = 0.000", "0.000 * X + 0.000 * Y -1E-006 * Z = 0.000",
                         "The x-axis lies in the plane", "The y-axis lies in the plane", "(0.000/0.000/0.000)"}));
  const auto five = ThreePointDetails({"5", "5", "5", "999999.999", "999999.998", "5", "999999.998", "999999.997", "5"}, D);
  ASSERT_TRUE(five);
  EXPECT_EQ(Of(*five, {"Lbl_NZ", "Lbl_Ursprung", "Lbl_Formel", "Lbl_SX", "Lbl_SZ"}),
            QStringList({"-1E-006", "d = 5.000", "0.000 * X + 0.000 * Y -1E-006 * Z = -5E-006", NoAxisPointText(0),
                         "(0.000/0.000/5.000)"}));
  EXPECT_FALSE(ThreePointDetails({"0", "0", "0", "0.1", "0.2", "0.3", "0.3", "0.6", "0.9"}, D));
  // The differences from the first point are exact opposites, (999998.999, 999998.998, 999998.997)
  // and its negative, so the three points lie on one line even though their coordinates are large.
  EXPECT_FALSE(ThreePointDetails({"1", "1", "1", "999999.999", "999999.998", "999999.997", "-999997.999", "-999997.998", "-999997.997"}, D));
}

// An axis whose coefficient is 0 lies in the plane when d is 0 too, also where the products of the typed
// numbers leave a remainder in binary (0.3·0.7 − 0.1·2.1 is -4.2E-17 so); with d ≠ 0 it meets no point.
TEST_F(PlaneDetails, AnAxisInThePlaneIsSaidToLieInIt) {
  // d = 0.3·0.7 - 0.1·2.1 is 0 in decimals. The text for the x axis depends on that zero: with a
  // remainder left in d the axis would be reported as having no intersection point.
  const auto normal = NormalFormDetails({"0", "0.7", "-2.1", "0", "0.3", "0.1"}, D);
  ASSERT_TRUE(normal);
  EXPECT_EQ(Of(*normal, {"Lbl_SX", "Lbl_SY", "Lbl_SZ", "Lbl_Formel", "Lbl_Ursprung"}),
            QStringList({"The x-axis lies in the plane", "(0.000/0.000/0.000)", "(0.000/0.000/0.000)",
                         "0.000 * X + 0.300 * Y + 0.100 * Z = 0.000", "d = 0.000"}));
  const auto directions = PointDirectionDetails({"1", "1", "0", "1", "0", "0", "0", "1", "0"}, L);
  ASSERT_TRUE(directions);
  EXPECT_EQ(Of(*directions, {"Lbl_SX", "Lbl_SY", "Lbl_SZ"}),
            QStringList({"The x-axis lies in the plane", "The y-axis lies in the plane", "(0/0/0)"}));
  const auto coordinate = CoordinateFormDetails(std::array<Extended, 4>{0, 0, 1, 0}, D);
  ASSERT_TRUE(coordinate);
  EXPECT_EQ(Of(*coordinate, {"Lbl_SX", "Lbl_SY", "Lbl_SZ"}),
            QStringList({"The x-axis lies in the plane", "The y-axis lies in the plane", "(0.000/0.000/0.000)"}));
  // The plane is y = 2. The x and z axes run parallel to it at a distance, so they get the text
  // for no point and not the one for lying in the plane.
  const auto off = CoordinateFormDetails(std::array<Extended, 4>{0, 1, 0, 2}, D);
  ASSERT_TRUE(off);
  EXPECT_EQ(Of(*off, {"Lbl_SX", "Lbl_SY", "Lbl_SZ"}),
            QStringList({NoAxisPointText(0), "(0.000/2.000/0.000)", NoAxisPointText(2)}));
}

// A coefficient that should be 0 and keeps a rounding remainder (the plane of two spheres, the cross product
// of typed directions or points) counts as 0: the plane meets no axis it is parallel to, and its point and
// directions come from the other coefficients.
TEST_F(PlaneDetails, ARoundingRemainderInACoefficientCountsAsZero) {
  // The first coefficient is about 1.7E-23 of the third. Kept as it is, it would be chosen to
  // solve for x and would put the shown point at 49 / -8.7E-19. Taken as 0, the plane is solved
  // for z, 49 / 49999.999 = 0.00098.
  const auto sphere = CoordinateFormDetails(std::array<Extended, 4>{-8.7e-19L, 0, 49999.999L, 49}, D);
  ASSERT_TRUE(sphere);
  EXPECT_EQ(double(sphere->a), 0);
  EXPECT_EQ(Of(*sphere, {"Lbl_SX", "Lbl_SY", "Lbl_SZ", "Lbl_X1", "Lbl_Z1", "Lbl_X2", "Lbl_Z2", "Lbl_Y3", "Lbl_Z3"}),
            QStringList({NoAxisPointText(0), NoAxisPointText(1), "(0.000/0.000/0.00098)", "0.000", "0.00098", "1.000",
                         "0.000", "1.000", "0.000"}));
  // The points' differences and the directions have y and z in proportion, so n_x = 0 exactly, not so in binary.
  const QStringList points{"-4.717", "-6.652", "-0.467", "-7.8", "7.36", "-4.3", "-5.549", "35.384", "-11.966"};
  const QStringList directions{"1", "2", "3", "-1.653", "7.394", "-48.689", "-5.723", "22.182", "-146.067"};
  for (const auto& set : {ThreePointDetails(points, D), PointDirectionDetails(directions, D), ThreePointDetails(points, L)}) {
    ASSERT_TRUE(set);
    EXPECT_EQ(double(set->a), 0);
    EXPECT_EQ(set->texts["Lbl_SX"], NoAxisPointText(0));
    // A remainder in another coefficient or in d would show up as a huge or tiny number in
    // exponent form.
    EXPECT_FALSE(set->texts["Lbl_SY"].contains(u'E')) << set->texts["Lbl_SY"].toStdString();
  }
  // Points far out whose differences are small: n = (0, -6E-6, 3E-6), d = -0.299997 exactly (fractions);
  // the remainder of n_x is as large as the rounding of coordinates 99999 makes it, not 1E-12 of n.
  const QStringList far{"0", "99999.001", "99999.002", "0.001", "99999.002", "99999.004", "0", "99999.004", "99999.008"};
  const auto parallel = ThreePointDetails(far, D);
  ASSERT_TRUE(parallel);
  EXPECT_EQ(double(parallel->a), 0);
  EXPECT_EQ(Of(*parallel, {"Lbl_SX", "Lbl_SY", "Lbl_SZ"}),
            QStringList({NoAxisPointText(0), "(0.000/49999.500/0.000)", "(0.000/0.000/-99999.000)"}));
  // A hair off, z3 99999.009: n = (1E-6, -7E-6, 3E-6), d = -0.399996001, so Sx = -399996.001.
  QStringList tilted = far;
  // One thousandth more in the last coordinate makes n_x a real 1E-6. The limit for a remainder
  // must therefore lie below that even for coordinates near 100000.
  tilted[8] = "99999.009";
  const auto off = ThreePointDetails(tilted, D);
  ASSERT_TRUE(off);
  EXPECT_EQ(off->texts["Lbl_SX"], "(-399996.001/0.000/0.000)");
  // A small coefficient that is no remainder stays.
  const auto small = CoordinateFormDetails(std::array<Extended, 4>{1e-9L, 0, 1, 1}, L);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->texts["Lbl_SX"], "(1000000000/0/0)");
}

// The equation and axis texts depend on a, b, c, d, the pass and the decimal sign alone. An axis
// point is d divided by its coefficient, so 8 / -6 gives -1.333 or -1.33333. In the last case d =
// 0 puts the three points at the origin, and 0 / -0.0001 must not show a minus sign.
TEST_F(PlaneDetails, EquationAndAxisPoints) {
  struct Case {
    long double a, b, c, d;
    PlaneDetailPass pass;
    bool comma;
    QStringList texts;  // equation, Sx, Sy, Sz
  } cases[] = {
      {2, 4, -6, 8, D, false,
       {"2.000 * X + 4.000 * Y -6.000 * Z = 8.000", "(4.000/0.000/0.000)", "(0.000/2.000/0.000)", "(0.000/0.000/-1.333)"}},
      {2, 4, -6, 8, L, false, {"2 * X + 4 * Y -6 * Z = 8", "(4/0/0)", "(0/2/0)", "(0/0/-1.33333)"}},
      {2, 4, -6, 8, D, true,
       {"2,000 * X + 4,000 * Y -6,000 * Z = 8,000", "(4,000/0,000/0,000)", "(0,000/2,000/0,000)", "(0,000/0,000/-1,333)"}},
      {0, 0, 1, 3, D, false,
       {"0.000 * X + 0.000 * Y + 1.000 * Z = 3.000", "No intersection point with x-axis",
        "No intersection point with y-axis", "(0.000/0.000/3.000)"}},
      {-1, -1, -1, -2, D, false,
       {"-1.000 * X -1.000 * Y -1.000 * Z = -2.000", "(2.000/0.000/0.000)", "(0.000/2.000/0.000)", "(0.000/0.000/2.000)"}},
      {2, -0.0001L, 1, 0, D, false,
       {"2.000 * X -0.0001 * Y + 1.000 * Z = 0.000", "(0.000/0.000/0.000)", "(0.000/0.000/0.000)", "(0.000/0.000/0.000)"}},
  };
  for (const Case& c : cases) {
    // Set anew for each case, since a row with the comma is followed by rows with the point.
    DecimalComma = c.comma;
    PlaneDetailSet s;
    s.a = c.a, s.b = c.b, s.c = c.c, s.d = c.d;
    EquationAndAxisTexts(s, c.pass);
    EXPECT_EQ(QStringList({s.texts["Lbl_Formel"], s.texts["Lbl_SX"], s.texts["Lbl_SY"], s.texts["Lbl_SZ"]}), c.texts);
  }
}

// Random planes of every form: the points shown lie on the plane, the directions are perpendicular to
// its normal, and the distance is |d| / |n|.
TEST_F(PlaneDetails, RandomPlanesAreConsistent) {
  std::mt19937 random(65);
  std::uniform_int_distribution<int> value(-30, 30);
  // A text that is missing or cannot be read becomes NaN, and a comparison with NaN fails, so such
  // a label cannot slip through the checks below.
  const auto numbers = [](const PlaneDetailSet& s, const char* name) {
    const QString t = s.texts.value(QString::fromLatin1(name));
    return NumberFromText(t).value_or(NAN);
  };
  int checked = 0;
  for (int i = 0; i < 4000; ++i) {
    QStringList t;
    // Nine numbers are drawn in each round whichever form is tested; the normal form uses the
    // first six and the coordinate form the first four.
    for (int k = 0; k < 9; ++k) t << QString::number(value(random));
    std::optional<PlaneDetailSet> s;
    switch (i % 4) {
      case 0: s = NormalFormDetails(t.mid(0, 6), L); break;
      case 1: s = PointDirectionDetails(t, L); break;
      case 2: s = CoordinateFormDetails(t.mid(0, 4), L); break;
      default: s = ThreePointDetails(t, L); break;
    }
    // Random numbers can give a zero normal, parallel directions or points on one line. Those
    // rounds are skipped, and the count at the end makes sure that they stay rare.
    if (!s) continue;
    ++checked;
    const double a = double(s->a), b = double(s->b), c = double(s->c), d = double(s->d);
    const double n = std::sqrt(a * a + b * b + c * c);
    const auto onPlane = [&](double x, double y, double z) {
      // The legend texts carry five decimals at most.
      EXPECT_NEAR(a * x + b * y + c * z, d, 1e-9 * (1 + std::fabs(d)) + 1e-5 * (std::fabs(a) + std::fabs(b) + std::fabs(c)) * 3)
          << i;
    };
    onPlane(numbers(*s, "Lbl_X1"), numbers(*s, "Lbl_Y1"), numbers(*s, "Lbl_Z1"));
    for (const char* p : {"A", "B", "C"}) {
      const QString base = QStringLiteral("Lbl_%1_").arg(QString::fromLatin1(p));
      onPlane(NumberFromText(s->texts[base + "X"]).value_or(NAN), NumberFromText(s->texts[base + "Y"]).value_or(NAN),
              NumberFromText(s->texts[base + "Z"]).value_or(NAN));
    }
    for (const char* dir : {"2", "3"}) {
      const double u = numbers(*s, ("Lbl_X" + std::string(dir)).c_str()), v = numbers(*s, ("Lbl_Y" + std::string(dir)).c_str()),
                   w = numbers(*s, ("Lbl_Z" + std::string(dir)).c_str());
      // Dividing by the length of the normal makes the limit independent of its size; what remains
      // grows with the direction, whose components are rounded texts.
      EXPECT_NEAR((a * u + b * v + c * w) / n, 0, 1e-4 * (1 + std::fabs(u) + std::fabs(v) + std::fabs(w))) << i;
    }
    const char* axes[] = {"Lbl_SX", "Lbl_SY", "Lbl_SZ"};
    const double coeff[] = {a, b, c};
    for (int k = 0; k < 3; ++k) {
      const QString text = s->texts[axes[k]];
      // The comparison with exactly 0 decides which text is due: with d = 0 the axis lies in the
      // plane, otherwise it meets no point of it.
      if (coeff[k] == 0) {
        EXPECT_EQ(text, d == 0 ? AxisInPlaneText(k) : NoAxisPointText(k));
        continue;
      }
      // Takes the k-th number out of a text such as "(4/0/0)": mid(1) drops the opening bracket,
      // section picks the part between the slashes, and remove strips the closing bracket that
      // clings to the third part.
      EXPECT_NEAR(NumberFromText(text.mid(1).section(u'/', k, k).remove(u')')).value_or(NAN), d / coeff[k], 1e-5) << i;
    }
    // mid(4) skips the four characters "d = " in front of the number.
    const double shown = NumberFromText(s->texts["Lbl_Ursprung"].mid(4)).value_or(NAN);
    // Half a unit in the fifth decimal is 5E-6; the limit is slightly above it and grows with the
    // distance.
    EXPECT_NEAR(shown, std::fabs(d) / n, 5.1e-6 * (1 + std::fabs(d) / n)) << i;
  }
  // Out of 4000 rounds more than 3500 must have given a plane. Without this, functions that return
  // nothing for valid input would pass the test unnoticed.
  EXPECT_GT(checked, 3500);
}

}  // namespace
}  // namespace kv
