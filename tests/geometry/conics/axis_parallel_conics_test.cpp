// The calculation of the conic sections in axis-parallel position: the centre or vertex (C, D), the
// characteristic values with the shifted asymptotes, and the analysis at a position x0.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>
#include <random>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "geometry/conics/conic_sections.h"

namespace kv {
namespace {

class AxisParallelConicsTest : public testing::Test {
 protected:
  void SetUp() override { DecimalComma = false; }


  // A page of the window with its fields: A, B, Z (or a, b, or t in Ed_B, or p in Ed_Zahl), the centre
  // and the analysis position.
  static ConicInput Page(int sheet, double a, double b, double z, double c, double d, double x0, int orientation = 1) {
    ConicInput in;
    in.mode = 1;
    in.axisParallel = true;
    in.sheet = sheet;
    in.orientation = orientation;
    in.fields.a = a;
    in.fields.b = b;
    in.fields.zahl = z;
    in.fields.c = c;
    in.fields.d = d;
    in.fields.p1x = x0;
    in.fields.p1xText = ShortText(x0, 17);
    return in;
  }
  ConicResult Calc(const ConicInput& in) { return CalculateConic(in, state_); }
  static QString T(const ConicResult& r, const char* label) { return r.Text(QString::fromLatin1(label)).value_or("?"); }
  static bool V(const ConicResult& r, const char* label) {
    return r.Visible(QString::fromLatin1(label)).value_or(false);
  }
  static std::string Path(const std::array<double, 6>& p) {
    QStringList texts;
    for (double v : p) texts << FormatResultNumber(true, v);
    return texts.join(u' ').toStdString();
  }

  ConicLinesState state_;
};

// The six examples of the window with the values the labels show.
TEST_F(AxisParallelConicsTest, ExamplesOfTheWindow) {
  const struct {
    ConicInput in;
    QList<QPair<const char*, const char*>> texts;
  } cases[] = {
      // (X+1)²/2 - (Y-1)²/1 = 0.5: a² = 1, b² = 0.5.
      {Page(kHyperbolaExplicitSheet, 2, 1, 0.5, -1, 1, 5),
       {{"Lbl_Halb_a", "1"},
        {"Lbl_Halb_b", "0.70711"},
        {"Lbl_Param", "1"},
        {"Lbl_Exz", "1.22474"},
        {"Lbl_Num_Exz", "1.22474"},
        {"Lbl_Asympt_1", "Y = 0.70711*(X+1)+1"},
        {"Lbl_Asympt_2", "Y = -0.70711*(X+1)+1"},
        {"Lbl_Punkt1", "IP1 (5/5.1833)"},
        {"Lbl_Punkt2", "IP2 (5/-3.1833)"},
        {"Label36", "Y = 0.71714*X+1.59761"},
        {"Label37", "Y = -0.71714*X+0.40239"},
        {"Label38", "Y = -1.39443*X+12.15547"},
        {"Label39", "Y = 1.39443*X-10.15547"},
        {"Label43", "5.83333"},
        {"Label40", "7.17829"},
        {"Label42", "3"},
        {"Label41", "5.14782"},
        {"Label44", "545.6684"},
        {"Label45", "Cc (323/-438.24651)"}}},
      {Page(kHyperbolaParametricSheet, 2, 1, 3, -1, -1, 8),
       {{"Lbl_Halb_a", "2"},
        {"Lbl_Halb_b", "1"},
        {"Lbl_Param", "1"},
        {"Lbl_Exz", "2.23607"},
        {"Lbl_Num_Exz", "1.11803"},
        {"Lbl_Asympt_1", "Y = 0.5*(X+1)-1"},
        {"Lbl_Asympt_2", "Y = -0.5*(X+1)-1"}}},
      {Page(kEllipseExplicitSheet, 4, 4, 0.5, 1, -1, 0.5),
       {{"Lbl_Halb_a", "1.41421"},
        {"Lbl_Halb_b", "1.41421"},
        {"Lbl_Param", "2.82843"},
        {"Lbl_Exz", "0"},
        {"Lbl_Num_Exz", "0"},
        {"Lbl_Punkt1", "IP1 (0.5/0.32288)"},
        {"Label44", "1.41421"},
        {"Label45", "Cc (1/-1)"}}},
      {Page(kEllipseParametricSheet, 3, 5, 0.5, -0.5, 1, 1),
       {{"Lbl_Exz", "4"},
        {"Lbl_Num_Exz", "0.8"},
        {"Lbl_Param", "3.6"},
        {"Lbl_Punkt1", "IP1 (1/5.33013)"},
        {"Label36", "Y = -0.96225*X+6.29238"},
        {"Label40", "6.245"},
        {"Label41", "6.00925"},
        {"Label43", "4.5"},
        {"Label42", "4.16667"},
        {"Label44", "3.12481"},
        {"Label45", "Cc (-1.16667/3.07846)"},
        {"Label46", "47.12389"},
        {"Label47", "25.527"}}},
      {Page(kParabolaExplicitSheet, 2, 1, 3, -0.5, 1, 3),
       {{"Lbl_Param", "6"},
        {"Lbl_Punkt1", "IP1 (3/5.58258)"},
        {"Label36", "Y = 0.65465*X+3.61861"},
        {"Label43", "7"},
        {"Label40", "8.3666"},
        {"Label42", "3"},
        {"Label41", "5.47723"},
        {"Label44", "18.25742"},
        {"Label45", "Cc (13/-9.69268)"}}},
      {Page(kParabolaParametricSheet, 2, 3, -0.5, -0.5, -0.5, -2, 2),
       {{"Lbl_Param", "9"},
        {"Lbl_Punkt1", "IP1 (-2/3.17423)"},
        {"Label43", "3"},
        {"Label42", "4.5"},
        {"Label45", "Cc (-9.5/-2.94949)"}}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(++n);
    const ConicResult r = Calc(c.in);
    ASSERT_FALSE(r.rejected);
    for (const auto& [label, text] : c.texts) {
      EXPECT_EQ(T(r, label), QString::fromLatin1(text)) << label;
      EXPECT_TRUE(V(r, label)) << label;
    }
  }
}

// Every number of every value label against references computed independently (sympy): the ellipse with
// its major axis across and along the y direction, the hyperbola, shifted and about the origin. The
// latus rectum 2p lies across the major axis: 2·(minor)²/major for either orientation.
TEST_F(AxisParallelConicsTest, ValuesOfBothOrientationsAgainstReferences) {
  const struct {
    const char* name;
    ConicInput in;
    QList<QPair<const char*, std::vector<double>>> values;
  } cases[] = {
      {"ellipse X^2/16 + Y^2/25 = 1 about (1/-2) at 3",
       Page(kEllipseExplicitSheet, 16, 25, 1, 1, -2, 3),
       {{"Lbl_Halb_a", {4}},
        {"Lbl_Halb_b", {5}},
        {"Lbl_Param", {6.4}},
        {"Lbl_Exz", {3}},
        {"Lbl_Num_Exz", {0.6}},
        {"Lbl_Punkt1", {1, 3, 2.33012701892}},
        {"Lbl_Punkt2", {2, 3, -6.33012701892}},
        {"Label36", {-0.721687836487, 4.49519052838}},
        {"Label38", {1.38564064606, -1.82679491924}},
        {"Label40", {7.39932429347}},
        {"Label41", {5.34000234082}},
        {"Label42", {3.125}},
        {"Label43", {6}},
        {"Label44", {3.89820170880}},
        {"Label45", {0.71875, -0.830865704891}},
        {"Label46", {62.8318530718}},
        {"Label47", {28.3616678890}}}},
      {"ellipse X^2/25 + Y^2/16 = 1 about (1/-2) at 3",
       Page(kEllipseExplicitSheet, 25, 16, 1, 1, -2, 3),
       {{"Lbl_Halb_a", {5}},
        {"Lbl_Halb_b", {4}},
        {"Lbl_Param", {6.4}},
        {"Lbl_Exz", {3}},
        {"Lbl_Num_Exz", {0.6}},
        {"Lbl_Punkt1", {1, 3, 1.66606055596}},
        {"Label36", {-0.349148624378, 2.71350642910}},
        {"Label38", {2.86410980935, -6.92626887208}},
        {"Label40", {11.1216006042}},
        {"Label41", {3.88309155184}},
        {"Label42", {1.28}},
        {"Label43", {10.5}},
        {"Label44", {5.71785231009}},
        {"Label45", {1.1152, -3.73221361269}},
        {"Label46", {62.8318530718}},
        {"Label47", {28.3616678890}}}},
      {"ellipse a = 4, b = 5 (parametric page) about the origin at 2",
       Page(kEllipseParametricSheet, 4, 5, 0, 0, 0, 2),
       {{"Lbl_Param", {6.4}},
        {"Lbl_Num_Exz", {0.6}},
        {"Lbl_Punkt1", {1, 2, 4.33012701892}},
        {"Label36", {-0.721687836487, 5.77350269190}},
        {"Label38", {1.38564064606, 1.55884572681}},
        {"Label44", {3.89820170880}},
        {"Label45", {-0.28125, 1.16913429511}}}},
      {"hyperbola X^2/16 - Y^2/9 = 1 about (1/-2) at 7",
       Page(kHyperbolaExplicitSheet, 16, 9, 1, 1, -2, 7),
       {{"Lbl_Halb_a", {4}},
        {"Lbl_Halb_b", {3}},
        {"Lbl_Param", {4.5}},
        {"Lbl_Exz", {5}},
        {"Lbl_Num_Exz", {1.25}},
        {"Lbl_Asympt_1", {0.75, 1, 2}},
        {"Lbl_Punkt1", {1, 7, 1.35410196625}},
        {"Label36", {1.00623058987, 5.68951216287}},
        {"Label38", {0.993807990000, 8.31075789625}},
        {"Label40", {4.72875365304}},
        {"Label41", {4.75821657767}},
        {"Label42", {3.375}},
        {"Label43", {3.33333333333}},
        {"Label44", {21.2798019168}},
        {"Label45", {22.09375, 13.6461873828}}}},
      {"hyperbola a = 2, b = 5 (parametric page) about the origin at 3",
       Page(kHyperbolaParametricSheet, 2, 5, 0, 0, 0, 3),
       {{"Lbl_Param", {25}},
        {"Lbl_Exz", {5.38516480713}},
        {"Lbl_Num_Exz", {2.69258240357}},
        {"Lbl_Punkt1", {1, 3, 5.59016994375}},
        {"Label36", {3.35410196625, 4.47213595500}},
        {"Label38", {0.298142397000, 6.48459713475}},
        {"Label40", {5.83333333333}},
        {"Label41", {19.5655948031}},
        {"Label42", {18.75}},
        {"Label43", {1.66666666667}},
        {"Label44", {47.9357072677}},
        {"Label45", {48.9375, 8.10574641844}}}},
      // A·Z and B·Z both negative: Y²/b² - X²/a² = 1 opens along y, its foci (0/±e) on the y-axis, so
      // ε = e/b and 2p = 2·a²/b; a stays the half-axis along x. t, n, st, sn are measured to y = D.
      {"hyperbola X^2/9 - Y^2/16 = -1 about (1/-2) at 3",
       Page(kHyperbolaExplicitSheet, 9, 16, -1, 1, -2, 3),
       {{"Lbl_Halb_a", {3}},
        {"Lbl_Halb_b", {4}},
        {"Lbl_Param", {4.5}},
        {"Lbl_Exz", {5}},
        {"Lbl_Num_Exz", {1.25}},
        {"Lbl_Asympt_1", {1.33333333333, 1, 2}},
        {"Lbl_Asympt_2", {1.33333333333, 1, 2}},
        {"Lbl_Punkt1", {1, 3, 2.80740170062}},
        {"Lbl_Punkt2", {2, 3, -6.80740170062}},
        {"Label36", {0.739600261634, 0.588600915718}},
        {"Label37", {-0.739600261634, -4.58860091572}},
        {"Label38", {-1.35208172830, 6.86364688552}},
        {"Label39", {1.35208172830, -10.8636468855}},
        {"Label40", {8.08462189042}},
        {"Label41", {5.97938846537}},
        {"Label42", {3.55555555556}},
        {"Label43", {6.5}},
        {"Label44", {7.51575911272}},
        {"Label45", {-1.46913580247, 8.85003856042}}}},
      {"hyperbola X^2/9 - Y^2/16 = -1 about the origin at its vertex x = 0",
       Page(kHyperbolaExplicitSheet, 9, 16, -1, 0, 0, 0),
       {{"Lbl_Halb_a", {3}},
        {"Lbl_Param", {4.5}},
        {"Lbl_Num_Exz", {1.25}},
        {"Lbl_Asympt_1", {1.33333333333}},
        {"Lbl_Punkt1", {1, 0, 4}},
        {"Lbl_Punkt2", {2, 0, -4}},
        {"Label36", {4}},
        {"Label37", {-4}},
        {"Label38", {0}},
        {"Label40", {}},
        {"Label41", {4}},
        {"Label44", {2.25}},
        {"Label45", {0, 6.25}}}},
      {"hyperbola X^2/-4 - Y^2/-1 = 2 about (-1/3) at -4",
       Page(kHyperbolaExplicitSheet, -4, -1, 2, -1, 3, -4),
       {{"Lbl_Halb_a", {2.82842712475}},
        {"Lbl_Halb_b", {1.41421356237}},
        {"Lbl_Param", {11.3137084990}},
        {"Lbl_Exz", {3.16227766017}},
        {"Lbl_Num_Exz", {2.23606797750}},
        {"Lbl_Asympt_1", {0.5, 1, 3}},
        {"Lbl_Punkt1", {1, -4, 5.06155281281}},
        {"Lbl_Punkt2", {2, -4, 0.938447187191}},
        {"Label36", {-0.363803437555, 3.60633906259}},
        {"Label37", {0.363803437555, 2.39366093741}},
        {"Label38", {2.74873708375, 16.0565011478}},
        {"Label39", {-2.74873708375, -10.0565011478}},
        {"Label40", {6.03001750504}},
        {"Label41", {2.19374109685}},
        {"Label42", {0.75}},
        {"Label43", {5.66666666667}},
        {"Label44", {21.1147580572}},
        {"Label45", {3.21875, 24.9039986361}}}},
  };
  // The numbers of a label's text without their signs (the signs are part of the operators).
  const auto numbers = [](const QString& text) {
    std::vector<double> found;
    static const QRegularExpression number(QStringLiteral("[0-9]+(\\.[0-9]+)?"));
    for (auto it = number.globalMatch(text); it.hasNext();) found.push_back(it.next().captured().toDouble());
    return found;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ConicResult r = Calc(c.in);
    ASSERT_FALSE(r.rejected);
    for (const auto& [label, expected] : c.values) {
      const QString text = T(r, label);
      const std::vector<double> shown = numbers(text);
      ASSERT_EQ(shown.size(), expected.size()) << label << " " << text.toStdString();
      for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(shown[i], std::fabs(expected[i]), 0.51e-5 * std::max(1.0, std::fabs(expected[i])))
            << label << " " << text.toStdString();
    }
  }
}

TEST_F(AxisParallelConicsTest, HyperbolaLeavesItsPathsLinesAndShiftedAsymptotes) {
  const ConicResult r = Calc(Page(kHyperbolaExplicitSheet, 2, 1, 0.5, -1, 1, 5));
  ASSERT_FALSE(r.rejected);
  EXPECT_EQ(Path(state_.tangentPath), "5 -0.83333 5.1833 1 5 -3.1833");
  EXPECT_DOUBLE_EQ(state_.normalPath[1], 8);
  EXPECT_DOUBLE_EQ(state_.normalPath[3], 1);
  EXPECT_DOUBLE_EQ(state_.asymptoteShiftX, 1);
  EXPECT_DOUBLE_EQ(state_.asymptoteShiftY, 1);
  EXPECT_NEAR(state_.asymptoteSlope1, std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(state_.asymptoteSlope2, -std::sqrt(0.5), 1e-12);
  EXPECT_EQ(state_.pointsX, QStringList({"5", "5"}));
  EXPECT_EQ(state_.pointsY, QStringList({"5.18330013267038", "-3.18330013267038"}));
  EXPECT_EQ(state_.analysisDefined, 1);
  EXPECT_EQ(state_.tangentVertical, 0);
  EXPECT_EQ(state_.normalVertical, 0);
  EXPECT_DOUBLE_EQ(state_.halfAxisA, 1);
}

// The asymptote texts by the signs of -C and D.
TEST_F(AxisParallelConicsTest, AsymptoteTexts) {
  const struct {
    double c, d;
    const char* text;
  } cases[] = {
      {0, 0, "Y = 0.5*X"},        {0, 2, "Y = 0.5*X+2"},        {0, -2, "Y = 0.5*X-2"},
      {3, 0, "Y = 0.5*(X-3)"},    {3, 2, "Y = 0.5*(X-3)+2"},    {3, -2, "Y = 0.5*(X-3)-2"},
      {-3, 0, "Y = 0.5*(X+3)"},   {-3, 2, "Y = 0.5*(X+3)+2"},   {-3, -2, "Y = 0.5*(X+3)-2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ConicResult r = Calc(Page(kHyperbolaParametricSheet, 2, 1, 1, c.c, c.d, 10));
    EXPECT_EQ(T(r, "Lbl_Asympt_1"), QString::fromLatin1(c.text));
    EXPECT_EQ(T(r, "Lbl_Asympt_2"), QStringLiteral("Y = -") + QString::fromLatin1(c.text).mid(4));
  }
}

TEST_F(AxisParallelConicsTest, EllipseAtAVertexOnTheCentreLine) {
  // a = 3 about C = 2: x0 = 5 is the vertex.
  const ConicResult r = Calc(Page(kEllipseParametricSheet, 3, 2, 0, 2, -1, 5));
  ASSERT_FALSE(r.rejected);
  EXPECT_EQ(state_.tangentVertical, 1);
  EXPECT_EQ(T(r, "Label36"), "X = 5");
  EXPECT_EQ(T(r, "Label38"), "Y = -1");
  EXPECT_EQ(T(r, "Label40"), InfinityText());
  EXPECT_EQ(T(r, "Label41"), InfinityText());
  EXPECT_EQ(T(r, "Label42"), "0");
  EXPECT_EQ(T(r, "Label43"), "0");
  EXPECT_DOUBLE_EQ(state_.pointLines[0], -1);
  // The end step fills the second point's rows.
  for (const char* label : {"Lbl_Punkt2", "Label37", "Label39"}) {
    EXPECT_EQ(T(r, label), "-----") << label;
    EXPECT_TRUE(V(r, label)) << label;
  }
  EXPECT_EQ(state_.pointsX.size(), 1);
}

TEST_F(AxisParallelConicsTest, EllipseAtTheCentre) {
  // a 3, b 2 about (1, 1) at x0 = C: the co-vertices (1 / 3) and (1 / -1).
  const ConicResult r = Calc(Page(kEllipseParametricSheet, 3, 2, 0, 1, 1, 1));
  ASSERT_FALSE(r.rejected);
  EXPECT_EQ(state_.normalVertical, 1);
  EXPECT_EQ(T(r, "Label36"), "Y = 3");
  EXPECT_EQ(T(r, "Label37"), "Y = -1");
  EXPECT_EQ(T(r, "Label38"), "X = 1");
  for (const char* label : {"Label39", "Label42", "Label43"}) EXPECT_EQ(T(r, label), "------") << label;
  EXPECT_EQ(T(r, "Label40"), InfinityText());
  EXPECT_EQ(T(r, "Label41"), "2");    // n = |b|
  EXPECT_EQ(T(r, "Label44"), "4.5");  // ρ = a²/|b|
  EXPECT_DOUBLE_EQ(state_.tangentPath[0], 1);
  EXPECT_DOUBLE_EQ(state_.tangentPath[1], 1);
  EXPECT_DOUBLE_EQ(state_.tangentPath[2], 3);
  EXPECT_DOUBLE_EQ(state_.tangentPath[3], -1);
  EXPECT_DOUBLE_EQ(state_.pointLines[0], 1);
  EXPECT_EQ(state_.pointsX.size(), 2);
  // The next run on a hyperbola page clears the flag again.
  Calc(Page(kHyperbolaParametricSheet, 2, 1, 0, 1, 1, 5));
  EXPECT_EQ(state_.normalVertical, 0);
}

TEST_F(AxisParallelConicsTest, PositionWithoutPoints) {
  const ConicResult r = Calc(Page(kHyperbolaExplicitSheet, 4, 1, 1, -1, 0, 0.5));
  ASSERT_FALSE(r.rejected);
  EXPECT_EQ(T(r, "Lbl_Punkt1"), "Function at pos. X = 0.5 not defined");
  for (const char* label : {"Lbl_Punkt2", "Label46", "Label47", "Label50"}) EXPECT_FALSE(V(r, label)) << label;
  EXPECT_EQ(state_.analysisDefined, 0);
  EXPECT_TRUE(state_.pointsX.isEmpty());
  // A parabola opening to the right at a position left of its vertex.
  const ConicResult left = Calc(Page(kParabolaExplicitSheet, 0, 0, 2, 1, 1, 0));
  EXPECT_EQ(T(left, "Lbl_Punkt1"), "Function at pos. X = 0 not defined");
}

TEST_F(AxisParallelConicsTest, ParabolaAtItsVertex) {
  const ConicResult r = Calc(Page(kParabolaExplicitSheet, 0, 0, 2, 1, -2, 1));
  ASSERT_FALSE(r.rejected);
  EXPECT_EQ(state_.tangentVertical, 1);
  EXPECT_EQ(T(r, "Lbl_Punkt1"), "IP1 (1/-2)");
  EXPECT_EQ(T(r, "Label36"), "X = 1");
  EXPECT_EQ(T(r, "Label38"), "Y = -2");
  EXPECT_DOUBLE_EQ(state_.pointLines[0], -2);
}

TEST_F(AxisParallelConicsTest, RejectedInputs) {
  const struct {
    ConicInput in;
    const char* arg;
  } cases[] = {
      {Page(kHyperbolaExplicitSheet, 0, 1, 1, 0, 0, 3), "no hyperbola"},
      {Page(kEllipseExplicitSheet, 1, 1, 0, 0, 0, 0), "no ellipse"},
      {Page(kEllipseParametricSheet, 2, 0, 1, 0, 0, 0), "no ellipse"},
      {Page(kParabolaExplicitSheet, 1, 1, 0, 0, 0, 1), "no parabola"},
      {Page(kParabolaParametricSheet, 1, 0, 1, 0, 0, 1), "no parabola"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arg);
    state_ = {};
    const ConicResult r = Calc(c.in);
    EXPECT_TRUE(r.rejected);
    EXPECT_EQ(r.message, 121);
    EXPECT_EQ(r.messageArg, QString::fromLatin1(c.arg));
    EXPECT_EQ(state_.inputRejected, 1);
  }
}

TEST_F(AxisParallelConicsTest, DemonstrationInputs) {
  ConicInput in = Page(kEllipseParametricSheet, 0, 0, 0, 0, 0, 0);
  in.demo.number = 61;
  // Points: 0 the end of the vertical half-axis, 1 of the horizontal one, 2 the centre, 3 the position.
  in.demo.x = {2, 5, 2, 3};
  in.demo.y = {4, 1, 1, 0};
  ConicResult r = Calc(in);
  ASSERT_FALSE(r.rejected);
  EXPECT_EQ(r.message, 0);  // no check and no message
  EXPECT_EQ(T(r, "Lbl_Halb_a"), "3");
  EXPECT_EQ(T(r, "Lbl_Halb_b"), "3");
  EXPECT_EQ(T(r, "Lbl_Punkt1").left(7), "IP1 (3/");
  // The horizontal parabola: p from the first two points, the vertex at point 1, the position at point 2.
  ConicInput parabola = Page(kParabolaParametricSheet, 0, 0, 0, 0, 0, 0);
  parabola.demo.number = 61;
  parabola.demo.parabola = true;
  parabola.demo.x = {3, 1, 3, 0};
  parabola.demo.y = {0, 2, 0, 0};
  r = Calc(parabola);
  ASSERT_FALSE(r.rejected);
  EXPECT_EQ(T(r, "Lbl_Param"), "2");
  EXPECT_EQ(T(r, "Lbl_Punkt1"), "IP1 (3/4)");
  // Coinciding points give a tiny parameter, never a division by zero.
  parabola.demo.x = {1, 1, 1, 0};
  r = Calc(parabola);
  EXPECT_FALSE(r.rejected);
  EXPECT_EQ(T(r, "Lbl_Punkt1"), "IP1 (1/2)");
}

// Independent check: every point lies on the shifted conic, each tangent passes through its point and is
// perpendicular to its normal, and the centre of curvature lies on the normal at the distance ρ.
TEST_F(AxisParallelConicsTest, RandomPointsTangentsAndCurvature) {
  std::mt19937 random(63);
  std::uniform_real_distribution<double> size(0.5, 6), shift(-5, 5), along(-1.5, 1.5);
  int checked = 0;
  for (int i = 0; i < 1000; ++i) {
    const int kind = i % 3;  // hyperbola, ellipse, parabola
    const double a = size(random), b = size(random), c = shift(random), d = shift(random);
    const int sheet = kind == 0 ? kHyperbolaParametricSheet : kind == 1 ? kEllipseParametricSheet : kParabolaExplicitSheet;
    const double p = kind == 2 ? (i % 2 ? a : -a) : 0;
    const double x0 = c + along(random) * (kind == 2 ? 4 : a) * (kind == 0 ? 2 : 1);
    ConicInput in = Page(sheet, a, b, p, c, d, x0);
    const ConicResult r = Calc(in);
    ASSERT_FALSE(r.rejected);
    if (!state_.analysisDefined || state_.tangentVertical || state_.normalVertical) continue;
    ++checked;
    const double u = x0 - c;
    for (int k = 0; k < 2; ++k) {
      const double y = NumberFromText(state_.pointsY[k]).value();
      const double v = y - d;
      double residual;
      if (kind == 0)
        residual = u * u / (a * a) - v * v / (b * b) - 1;
      else if (kind == 1)
        residual = u * u / (a * a) + v * v / (b * b) - 1;
      else
        residual = (v * v - 2 * p * u) / (1 + std::fabs(2 * p * u));
      EXPECT_NEAR(residual, 0, 1e-9);
      const double tk = state_.pointLines[size_t(1 + 2 * k)], td = state_.pointLines[size_t(2 + 2 * k)];
      const double nk = state_.pointLines[size_t(5 + 2 * k)], nd = state_.pointLines[size_t(6 + 2 * k)];
      EXPECT_NEAR(tk * x0 + td, y, 1e-9 * (1 + std::fabs(y) + std::fabs(tk * x0)));
      EXPECT_NEAR(nk * x0 + nd, y, 1e-9 * (1 + std::fabs(y) + std::fabs(nk * x0)));
      EXPECT_NEAR(tk * nk, -1, 1e-9);
    }
    // ρ against the curvature of the curve at P1, Cc on the normal of P1 at that distance.
    const double y1 = NumberFromText(state_.pointsY[0]).value(), v = y1 - d;
    double rho;
    if (kind == 2) {
      rho = std::pow(p * p + v * v, 1.5) / (p * p);
    } else {
      const double a4 = std::pow(a, 4), b4 = std::pow(b, 4);
      rho = std::pow(a4 * v * v + b4 * u * u, 1.5) / (a4 * b4);
    }
    const QString rhoText = T(r, "Label44");
    EXPECT_NEAR(NumberFromText(rhoText).value(), rho, 1e-5 * (1 + rho)) << i;
  }
  EXPECT_GT(checked, 500);
}

}  // namespace
}  // namespace kv
