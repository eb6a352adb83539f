// The conic section of the general equation of second degree: type, principal axes, centre, half-axes,
// the turned equation, the result list and the curve handed to the graph window.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "geometry/conics/general_conic.h"
#include "graph2d/conic_curves.h"
#include "graph2d/graph_state.h"

namespace kv {
namespace {

class GeneralConicTest : public testing::Test {
 protected:
  void SetUp() override { DecimalComma = false; }
  static QString N(Extended x) { return FormatResultNumber(true, x); }
};

TEST_F(GeneralConicTest, TheEllipseOfTheStart) {
  const GeneralConicAnalysis r = AnalyseGeneralConic(5, 4, 2, -18, -12, 15);
  ASSERT_TRUE(r.valid);
  EXPECT_EQ(r.typeText, "Ellipse");
  EXPECT_EQ(N(r.sigma), "6");
  EXPECT_EQ(N(r.det), "-36");
  EXPECT_EQ(N(r.phi), "26.56505");
  EXPECT_EQ(N(r.w), "5");
  EXPECT_EQ(N(r.lambda1), "6");
  EXPECT_EQ(N(r.lambda2), "1");
  EXPECT_EQ(N(r.centreX), "1");
  EXPECT_EQ(N(r.centreY), "2");
  EXPECT_EQ(N(r.k), "-1");
  EXPECT_EQ(N(r.halfA), "1");
  EXPECT_EQ(N(r.halfB), "2.44949");
  EXPECT_EQ(N(r.p2), "0.8165");  // 2·1²/√6: across the major axis
  EXPECT_EQ(N(r.el), "2.23607");
  EXPECT_EQ(N(r.eps), "0.91287");
  EXPECT_EQ(r.equation, "6.000*X^2+1.000*Y^2-21.466*X-2.683*Y+15.000 = 0");
  EXPECT_EQ(r.terms, QStringList({"-1.00000*COS(K)", "-2.44949*SIN(K)"}));
  EXPECT_EQ(N(r.angle), "26.56505");
  // The list: the matrix, the invariants, the turned coefficients, then the summary.
  ASSERT_GE(r.lines.size(), 30);
  EXPECT_EQ(r.lines[0], "a 5");
  EXPECT_EQ(r.lines[1], "b 2");
  EXPECT_EQ(r.lines[3], "d -9");
  EXPECT_EQ(r.lines[6], "");
  EXPECT_TRUE(r.lines[7].startsWith("Phi 26.565051177")) << r.lines[7].toStdString();
  EXPECT_EQ(r.lines[8], "Delta -36");
  EXPECT_EQ(r.lines[10], "Det 5");
  EXPECT_EQ(r.lines[12], "at 6");
  EXPECT_EQ(r.lines[17], "a0 new -1");
  EXPECT_EQ(r.lines[18], "b0 new 2");
  EXPECT_EQ(r.lines[22], "f new -1");
  EXPECT_TRUE(r.lines.contains("param " + ShortText(r.p2)));
  EXPECT_EQ(r.lines.last(), QStringLiteral("Parameter 2p").leftJustified(30) + "0.8165");
  EXPECT_TRUE(r.lines.contains(QStringLiteral("Centre").leftJustified(35) + "(1.0000 / 2.0000)"));
  EXPECT_TRUE(r.lines.contains(QString::fromUtf8("Numerical eccentricity").leftJustified(30) + "0.9129"));
}

TEST_F(GeneralConicTest, TypesAnglesAndTerms) {
  const struct {
    double A, B, C, D, E, F;
    const char* type;
    const char* phi;
    QStringList terms;
    const char* angle;
  } cases[] = {
      // x² - y² - 1 = 0 opens along x.
      {1, 0, -1, 0, 0, -1, "Hyperbola", "0", {"1.00000/COS(K)", "-1.00000*TAN(K)"}, "0"},
      // x² - 4y² - 4 = 0: vertices (±2; 0).
      {1, 0, -4, 0, 0, -4, "Hyperbola", "0", {"2.00000/COS(K)", "-1.00000*TAN(K)"}, "0"},
      // y² - x² - 1 = 0 opens along y: the axis of λ2 turned by 90.
      {-1, 0, 1, 0, 0, -1, "Hyperbola", "90", {"1.00000/COS(K)", "-1.00000*TAN(K)"}, "90"},
      {1, 0, -1, 0, 0, 1, "Hyperbola", "0", {"-1.00000/COS(K)", "1.00000*TAN(K)"}, "90"},
      // x² + 4y² - 4 = 0: the axis of λ1 is the y-axis.
      {1, 0, 4, 0, 0, -4, "Ellipse", "90", {"-1.00000*COS(K)", "-2.00000*SIN(K)"}, "90"},
      {2, -2, 2, 0, 0, -3, "Ellipse", "135", {}, "135"},
      {2, 2, 2, 0, 0, -3, "Ellipse", "45", {}, "45"},
      // A circle: d' and e' stay d and e.
      {1, 0, 1, -2, 4, 1, "Circle", "0", {"-2.00000*COS(K)", "-2.00000*SIN(K)"}, "0"},
      // x² - 2y = 0: the vertex at the origin, opening upwards.
      {1, 0, 0, 0, -2, 0, "Parabola", "0", {"K", "0.50000*K^2"}, "0"},
      // -y² + 2x = 0, the quadratic term negative: the axis of A + C turned by 90.
      {0, 0, -1, 2, 0, 0, "Parabola", "0", {}, "90"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(
        QStringLiteral("%1 %2 %3 %4 %5 %6").arg(c.A).arg(c.B).arg(c.C).arg(c.D).arg(c.E).arg(c.F).toStdString());
    const GeneralConicAnalysis r = AnalyseGeneralConic(c.A, c.B, c.C, c.D, c.E, c.F);
    ASSERT_TRUE(r.valid);
    EXPECT_EQ(r.typeText, c.type);
    EXPECT_EQ(N(r.phi), c.phi);
    if (!c.terms.isEmpty()) {
      EXPECT_EQ(r.terms, c.terms);
    }
    EXPECT_EQ(N(r.angle), c.angle);
  }
  const GeneralConicAnalysis circle = AnalyseGeneralConic(1, 0, 1, -2, 4, 1);
  EXPECT_EQ(N(circle.dPrime), "-1");
  EXPECT_EQ(N(circle.ePrime), "2");
  EXPECT_EQ(N(circle.centreX), "1");
  EXPECT_EQ(N(circle.centreY), "-2");
  const GeneralConicAnalysis hyperbola = AnalyseGeneralConic(1, 0, -1, 0, 0, -1);
  EXPECT_EQ(hyperbola.equation, "1.000*X^2-1.000*Y^2+0.000*X+0.000*Y-1.000 = 0");
}

// ε and 2p against references computed independently (sympy, from the eigenvalues): the ellipse with its
// major axis along either principal axis, the hyperbola opening along either, turned and not.
TEST_F(GeneralConicTest, EccentricityAndParameterOfBothOrientations) {
  const struct {
    Extended A, B, C, D, E, F;
    double p2, el, eps;
  } cases[] = {
      {5, 4, 2, -18, -12, 15, 0.8164965809, 2.236067978, 0.9128709292},
      {2, 0, 1, 0, 0, -8, 2.828427125, 2, 0.7071067812},
      {1, 0, 2, 0, 0, -8, 2.828427125, 2, 0.7071067812},
      {1, 0, -4, 0, 0, 4, 8, 2.236067978, 2.236067978},
      {-1, 0, 4, 0, 0, 4, 1, 2.236067978, 1.118033989},
      {3, 10, 3, 0, 0, -8, 8, 2.236067978, 2.236067978},
      {-3, -10, -3, 0, 0, -8, 1, 2.236067978, 1.118033989},
      {0, 1, 0, 0, 0, -1, 2.828427125, 2, 1.414213562},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << double(c.A) << " " << double(c.B) << " " << double(c.C) << " " << double(c.F));
    const GeneralConicAnalysis r = AnalyseGeneralConic(c.A, c.B, c.C, c.D, c.E, c.F);
    ASSERT_TRUE(r.valid);
    EXPECT_NEAR(double(r.p2), c.p2, 1e-9);
    EXPECT_NEAR(double(r.el), c.el, 1e-9);
    EXPECT_NEAR(double(r.eps), c.eps, 1e-9);
  }
}

TEST_F(GeneralConicTest, TheParabolaIsComputed) {
  const GeneralConicAnalysis r = AnalyseGeneralConic(1, 0, 0, 0, -2, 0);
  ASSERT_TRUE(r.valid);
  EXPECT_EQ(r.equation, "1.000*X^2+0.000*X-2.000*Y+0.000 = 0");
  EXPECT_EQ(N(r.centreX), "0");
  EXPECT_EQ(N(r.centreY), "0");
  ASSERT_GE(r.lines.size(), 10);
  EXPECT_TRUE(r.lines[0].startsWith("u1 "));
  EXPECT_TRUE(r.lines[8].startsWith("f_Par "));
  EXPECT_EQ(r.lines[9], "");
  EXPECT_EQ(r.lines[10], "a 1");
  EXPECT_TRUE(r.lines.contains("Vertex (x / y) 0 / 0"));
  EXPECT_TRUE(r.lines.contains("param 2"));
  EXPECT_TRUE(r.lines.contains("numecc 1"));
  for (const QString& line : r.lines) EXPECT_FALSE(line.startsWith("half a")) << line.toStdString();
  // A shifted parabola: (x - 1)² = 4(y + 2), the vertex (1; -2).
  const GeneralConicAnalysis shifted = AnalyseGeneralConic(1, 0, 0, -2, -4, -7);
  EXPECT_EQ(N(shifted.centreX), "1");
  EXPECT_EQ(N(shifted.centreY), "-2");
  EXPECT_EQ(shifted.terms, QStringList({"K", "0.25000*K^2"}));
}

TEST_F(GeneralConicTest, DegenerateConics) {
  const struct {
    double A, B, C, D, E, F;
  } cases[] = {
      {1, 0, -1, 0, 0, 0},      // two crossing lines
      {1, 0, 0, 0, 0, -1},      // two parallel lines
      {0, 0, 0, 0, 0, 0},       // nothing at all
      {1, 0, -1, 0.4, -0.2, 0.03},  // x + y + 0.3 = 0 and x - y + 0.1 = 0, Det 0 within rounding
  };
  for (const auto& c : cases) {
    const GeneralConicAnalysis r = AnalyseGeneralConic(c.A, c.B, c.C, c.D, c.E, c.F);
    EXPECT_FALSE(r.valid);
    EXPECT_EQ(r.type, GeneralConicType::Degenerate);
    EXPECT_EQ(r.typeText, "Degenerate conic section");
    EXPECT_EQ(r.message, QString::fromUtf8("No calculation for degenerate conic sections "));
    EXPECT_TRUE(r.equation.isEmpty());
    EXPECT_TRUE(r.lines.isEmpty());
    EXPECT_TRUE(r.terms.isEmpty());
  }
}

// Typed coefficients decide the type exactly: 49999.999·X² + 99999.999·XY + 50000·Y² = 1 has Σ = -1/4000000
// (exact rationals) and is a hyperbola with the half-axes 0.00316228 and 632455.529 (mpmath), no parabola;
// X² + 2XY + Y² + X = 0 is a parabola, X² + Y² = 1 a circle and X² + 1.001Y² = 1 an ellipse.
TEST_F(GeneralConicTest, TypedCoefficientsDecideTheTypeExactly) {
  GeneralConicAnalysis r = AnalyseGeneralConic(49999.999, 99999.999, 50000, 0, 0, -1);
  ASSERT_TRUE(r.valid);
  EXPECT_EQ(r.type, GeneralConicType::Hyperbola);
  EXPECT_NEAR(double(r.sigma), -2.5e-7, 1e-20);
  EXPECT_NEAR(double(r.halfA), 0.00316227767597976771, 1e-15);
  EXPECT_NEAR(double(r.halfB), 632455.528871398206, 1e-6);
  EXPECT_EQ(AnalyseGeneralConic(1, 2, 1, 1, 0, 0).type, GeneralConicType::Parabola);
  EXPECT_EQ(AnalyseGeneralConic(1, 0, 1, 0, 0, -1).type, GeneralConicType::Circle);
  EXPECT_EQ(AnalyseGeneralConic(1, 0, 1.001, 0, 0, -1).type, GeneralConicType::Ellipse);
  // Two lines typed in decimals are degenerate: (x + y + 0.3)(x - y + 0.1).
  EXPECT_EQ(AnalyseGeneralConic(1, 0, -1, 0.4, -0.2, 0.03).type, GeneralConicType::Degenerate);
}

TEST_F(GeneralConicTest, ADegenerateConicOfOnePointNamesItAndDrawsIt) {
  const struct {
    double A, B, C, D, E, F;
    const char* point;
    Extended x, y;
  } cases[] = {
      {1, 0, 1, 0, 0, 0, "(0 / 0)", 0, 0},
      {1, 0, 1, -2, 4, 5, "(1 / -2)", 1, -2},          // (x - 1)² + (y + 2)² = 0
      {1, 0, 2, -2, 8, 9, "(1 / -2)", 1, -2},          // (x - 1)² + 2(y + 2)² = 0
      {2, 2, 1, -2, 0, 1, "(1 / -1)", 1, -1},          // (x + y)² + (x - 1)² = 0, turned
      {-1, 0, -3, 1, 0, -0.25, "(0.5 / 0)", 0.5, 0},   // -(x - 0.5)² - 3y² = 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.point);
    const GeneralConicAnalysis r = AnalyseGeneralConic(c.A, c.B, c.C, c.D, c.E, c.F);
    EXPECT_TRUE(r.valid);
    EXPECT_EQ(r.type, GeneralConicType::SinglePoint);
    EXPECT_EQ(r.typeText, QStringLiteral("Degenerate conic section: only the point ") + c.point);
    EXPECT_NEAR(double(r.centreX), double(c.x), 1e-12);
    EXPECT_NEAR(double(r.centreY), double(c.y), 1e-12);
    EXPECT_FALSE(r.equation.isEmpty());
    EXPECT_EQ(r.lines.first(), QStringLiteral("a ") + ShortText(c.A));
    EXPECT_EQ(r.terms, QStringList({"0", "0"}));
    EXPECT_EQ(r.angle, 0);
  }
}

TEST_F(GeneralConicTest, EquationsWithoutRealPointsDrawNothing) {
  const struct {
    double A, B, C, D, E, F;
  } cases[] = {
      {1, 0, 1, 0, 0, 1},         // x² + y² + 1 = 0
      {5, 4, 2, -18, -12, 60},    // the ellipse of the start, but 39 above 0 at its centre (1; 2)
      {-1, 0, -2, 0, 0, -3},      // -x² - 2y² - 3 = 0
      {2, -2, 2, 4, 0, 3},        // turned: 1/3 at the centre (-4/3; -2/3)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(
        QStringLiteral("%1 %2 %3 %4 %5 %6").arg(c.A).arg(c.B).arg(c.C).arg(c.D).arg(c.E).arg(c.F).toStdString());
    const GeneralConicAnalysis r = AnalyseGeneralConic(c.A, c.B, c.C, c.D, c.E, c.F);
    EXPECT_FALSE(r.valid);
    EXPECT_EQ(r.type, GeneralConicType::NoRealPoints);
    EXPECT_EQ(r.typeText, QString::fromUtf8("Imaginary ellipse (no real points)"));
    EXPECT_EQ(r.message, QString::fromUtf8("No real points: the equation describes an imaginary ellipse"));
    EXPECT_TRUE(r.equation.isEmpty());
    EXPECT_TRUE(r.lines.isEmpty());
    EXPECT_TRUE(r.terms.isEmpty());
    EXPECT_TRUE(GeneralConicTerms(r).isEmpty());
  }
}

TEST_F(GeneralConicTest, TheDecimalCommaInTheEquation) {
  DecimalComma = true;
  const GeneralConicAnalysis r = AnalyseGeneralConic(5, 4, 2, -18, -12, 15);
  EXPECT_EQ(r.equation, "6,000*X^2+1,000*Y^2-21,466*X-2,683*Y+15,000 = 0");
  EXPECT_EQ(r.terms[0], "-1,00000*COS(K)");
  DecimalComma = false;
}

// Independent check: points of the handed-over curve, turned and shifted as the graph window does,
// satisfy the equation. The terms are written with 15 decimals (the window's have 5).
TEST_F(GeneralConicTest, RandomCurvesLieOnTheirEquation) {
  std::mt19937 random(105);
  std::uniform_int_distribution<int> digit(-9, 9), small(1, 4);
  RadianMode = 1;
  int counts[7] = {};
  int negativeB = 0, aBelowC = 0, hyperbolaAlongLambda2 = 0;
  int tested = 0;
  for (int i = 0; i < 1000; ++i) {
    double A, B, C;
    if (i % 4 == 0) {
      // A parabola: the quadratic part is a square (p·x + q·y)², possibly negated.
      const int p = small(random) * (digit(random) < 0 ? -1 : 1), q = digit(random), s = digit(random) < 0 ? -1 : 1;
      A = s * p * p;
      B = s * 2 * p * q;
      C = s * q * q;
    } else {
      A = digit(random);
      B = digit(random);
      C = digit(random);
    }
    const double D = digit(random), E = digit(random), F = digit(random);
    const GeneralConicAnalysis r = AnalyseGeneralConic(A, B, C, D, E, F);
    if (r.type == GeneralConicType::Degenerate) continue;
    ++counts[int(r.type)];
    // An ellipse-type equation (4AC > B²) has real points exactly when its value at the centre, where
    // both partial derivatives vanish, has the sign opposite to A's.
    const double centreDet = 4 * A * C - B * B;
    bool noRealPoint = false;
    if (centreDet > 0) {
      const double x0 = (B * E - 2 * C * D) / centreDet, y0 = (B * D - 2 * A * E) / centreDet;
      noRealPoint = (A * x0 * x0 + B * x0 * y0 + C * y0 * y0 + D * x0 + E * y0 + F) * A > 0;
    }
    ASSERT_EQ(r.type == GeneralConicType::NoRealPoints, noRealPoint)
        << i << ": " << A << " " << B << " " << C << " " << D << " " << E << " " << F;
    if (noRealPoint) {
      EXPECT_FALSE(r.valid);
      EXPECT_TRUE(r.terms.isEmpty());
      continue;
    }
    ASSERT_TRUE(r.valid) << i;
    if (B < 0) ++negativeB;
    if (A < C) ++aBelowC;
    if (r.type == GeneralConicType::Hyperbola && r.k < 0) ++hyperbolaAlongLambda2;
    // The factors in full, so the check sees the curve and not the rounding of its texts.
    FunctionTerms = GeneralConicTerms(r, 15);
    ConicRotationAngle = double(r.angle);
    ConicCentreX = double(r.centreX);
    ConicCentreY = double(r.centreY);
    for (int j = 0; j < 30; ++j) {
      const Extended K = -3.1 + j * 0.2137;
      if (r.type == GeneralConicType::Hyperbola && std::fabs(std::cos(K)) < 0.15) continue;
      Extended x, y;
      ASSERT_TRUE(GeneralConicPoint(K, x, y)) << i;
      const Extended terms[] = {A * x * x, B * x * y, C * y * y, D * x, E * y, F};
      Extended sum = 0, size = 0;
      for (Extended t : terms) {
        sum += t;
        size += std::fabs(t);
      }
      ASSERT_LE(std::fabs(sum), 1e-9 * size) << i << ": " << A << " " << B << " " << C << " " << D << " " << E << " "
                                             << F << " at " << double(K) << " " << r.terms.join(", ").toStdString();
    }
    ++tested;
  }
  FunctionTerms.clear();
  ConicRotationAngle = ConicCentreX = ConicCentreY = 0;
  EXPECT_GT(tested, 700);
  EXPECT_GT(counts[int(GeneralConicType::Parabola)], 100);
  EXPECT_GT(counts[int(GeneralConicType::Ellipse)], 50);
  EXPECT_GT(counts[int(GeneralConicType::Hyperbola)], 200);
  EXPECT_GT(counts[int(GeneralConicType::NoRealPoints)], 30);
  EXPECT_GT(negativeB, 100);
  EXPECT_GT(aBelowC, 100);
  EXPECT_GT(hyperbolaAlongLambda2, 50);
}

}  // namespace
}  // namespace kv
