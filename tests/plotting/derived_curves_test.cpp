/*
 * Checks the curves derived from a formula: those computed point by point, such as derivatives and
 * curvature, and those recorded along a walk over x, the inverse and the primitive. A recorder
 * takes its columns first and then gives a path, in which a point's join flag tells whether a line
 * leads to it from the point before. The batch calls are held against the single ones. Several
 * tests end by checking that the shared FormulaError is clear, since an undefined point is
 * reported through the result and must not leave an error behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/formula/formula.h"
#include "plotting/derived_curves.h"

namespace kv {
namespace {

// Blanks around a code are ignored, and a code outside the known set, the empty one included,
// gives Unknown. The order is nonzero for the two derivatives only; the recorded flag marks the
// inverse and the two primitives.
TEST(DerivedCurves, CodesNameTheirOperations) {
  const struct {
    const char* code;
    CurveOperation op;
    int order;
    bool recorded;
  } cases[] = {
      {"0", CurveOperation::Term, 0, false},          {"1", CurveOperation::FirstDerivative, 1, false},
      {" 2 ", CurveOperation::SecondDerivative, 2, false}, {"3", CurveOperation::Inverse, 0, true},
      {"4", CurveOperation::Curvature, 0, false},     {"8", CurveOperation::SelfApplied, 0, false},
      {"9", CurveOperation::PrimitiveF, 0, true},     {"91", CurveOperation::PrimitiveG, 0, true},
      {"12", CurveOperation::Term, 0, false},         {"14", CurveOperation::Unknown, 0, false},
      {"", CurveOperation::Unknown, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(CurveOperationOf(c.code), c.op);
    EXPECT_EQ(CurveOperationOrder(c.op), c.order);
    EXPECT_EQ(CurveOperationRecorded(c.op), c.recorded);
  }
}

TEST(DerivedCurves, PointwiseCurvesOfATerm) {
  const QString f = "X^3+X^2";  // f(2) = 12, f(-2) = -4
  // AtMinusX takes f(-2) = -4, Negated -f(2) = -12, NegatedAtMinusX -f(-2) = 4, and SelfApplied
  // f(f(1)) = f(2) = 12.
  const struct {
    CurveOperation op;
    Extended x, y;
  } cases[] = {
      {CurveOperation::AtMinusX, 2, -4},
      {CurveOperation::Negated, 2, -12},
      {CurveOperation::NegatedAtMinusX, 2, 4},
      {CurveOperation::SelfApplied, 1, 12},  // f(1) = 2
  };
  for (const auto& c : cases) {
    Extended y = 0;
    ASSERT_TRUE(DerivedCurveValue(c.op, f, c.x, y));
    EXPECT_NEAR(double(y), double(c.y), 1e-12);
  }
  Extended y = 0;
  // X = 4 is fine for the root itself, but the curve needs SQRT(-4), so the point is undefined.
  EXPECT_FALSE(DerivedCurveValue(CurveOperation::AtMinusX, "SQRT(X)", 4, y));
  EXPECT_FALSE(FormulaError);
}

TEST(DerivedCurves, DerivativesAreQuotientsCentredOnX) {
  Extended y = 0;
  ASSERT_TRUE(DerivedCurveValue(CurveOperation::FirstDerivative, "X^2", 3, y));
  // For any step h, ((3+h)^2 - (3-h)^2) / 2h = 12h / 2h = 6.
  EXPECT_NEAR(double(y), 6.0, 1e-12);  // centred: exact for a parabola
  ASSERT_TRUE(DerivedCurveValue(CurveOperation::SecondDerivative, "X^3", 2, y));
  EXPECT_NEAR(double(y), 12.0, 1e-6);
  EXPECT_FALSE(DerivedCurveValue(CurveOperation::FirstDerivative, "SQRT(X)", -1, y));
}

// Curvature is f'' / (1 + f'^2)^1.5: for X^2 at 0 that is 2 / 1 = 2, and for a straight line it is
// 0 whatever the slope.
TEST(DerivedCurves, CurvatureOfTheParabolaAtItsVertexIsNearTwo) {
  Extended y = 0;
  // The walk asks for the curvature at x one quotient step left of the column.
  ASSERT_TRUE(DerivedCurveValue(CurveOperation::Curvature, "X^2", 0 - kDerivedCurveStep, y));
  EXPECT_NEAR(double(y), 2.0, 1e-3);
  ASSERT_TRUE(DerivedCurveValue(CurveOperation::Curvature, "2*X+1", 3, y));
  EXPECT_NEAR(double(y), 0.0, 1e-6);
}

TEST(DerivedCurves, InverseOfALineIsItsMirrorImage) {
  InverseCurves curves;
  // 41 samples from -5 to 5. Each (x, 2x) comes back mirrored as (2x, x), so x = 1 gives the point
  // (2, 1) on y = x/2. The last argument selects which of the two separate curves is recorded, and
  // Path() takes the same flag.
  for (int k = -20; k <= 20; ++k) curves.Record("2*X", k * 0.25L, false);
  curves.Record("SQRT(X)", 4, true);
  curves.Record("SQRT(X)", -1, true);
  curves.Record("SQRT(X)", 9, true);
  const std::vector<CurvePathPoint> f = curves.Path(false);
  ASSERT_EQ(f.size(), 41u);
  EXPECT_FALSE(f[0].join);
  for (size_t k = 1; k < f.size(); ++k) {
    EXPECT_TRUE(f[k].join);
    EXPECT_NEAR(double(f[k].y), double(f[k].x) / 2, 1e-12);
  }
  const std::vector<CurvePathPoint> g = curves.Path(true);
  // The undefined sample at -1 keeps its place in the path. The point after it, (3, 9), is not
  // joined either, because nothing defined comes before it to draw from.
  ASSERT_EQ(g.size(), 3u);
  EXPECT_NEAR(double(g[0].x), 2, 1e-12);
  EXPECT_NEAR(double(g[0].y), 4, 1e-12);
  EXPECT_FALSE(g[1].join);  // undefined at -1
  EXPECT_FALSE(g[2].join);
}

// Columns of a view from `from` to `to` in steps of `step`, as the walk visits them.
PrimitiveCurve Walked(const QString& f, Extended from, Extended to, Extended step) {
  PrimitiveCurve curve;
  // The half step added to the limit keeps the last column when the rounding of repeated additions
  // carries x slightly past `to`.
  for (Extended x = from; x <= to + step / 2; x += step) curve.Record(f, x, step);
  return curve;
}

TEST(DerivedCurves, PrimitiveOfOneIsTheLineThroughTheOrigin) {
  const struct {
    // The first view has 0 between two columns (-0.013 and 0.007), the second lies wholly to the
    // right of 0 and the third wholly to the left. The integral starts at 0 in each of them, so
    // the first point at x = 2 already has y = 2.
    Extended from, to;
  } views[] = {{-8.013L, 7.987L}, {2, 6}, {-9, -3}};
  for (const auto& v : views) {
    SCOPED_TRACE(double(v.from));
    const std::vector<CurvePathPoint> path = Walked("1", v.from, v.to, 0.02L).Path();
    ASSERT_GT(path.size(), 100u);
    int joined = 0;
    for (const CurvePathPoint& p : path) {
      EXPECT_NEAR(double(p.y), double(p.x), 1e-9) << double(p.x);
      joined += p.join;
    }
    // One unbroken line: a single point, the start, is not joined.
    EXPECT_EQ(joined, int(path.size()) - 1);
  }
  const std::vector<CurvePathPoint> path = Walked("1", -1, 1, 0.1L).Path();
  bool origin = false;
  // Compared without a tolerance: the path has to hold the origin itself, even though x is built
  // up by adding 0.1 to -1 repeatedly.
  for (const CurvePathPoint& p : path) origin = origin || (p.x == 0 && p.y == 0);
  EXPECT_TRUE(origin);
}

TEST(DerivedCurves, PrimitiveOfARootDrawsNothingLeftOfZero) {
  // The columns run ..., -0.01, 0.01, ..., so none falls on 0. About 250 lie to the right, where
  // the primitive is 2/3 x^1.5; to the left the root is undefined.
  const std::vector<CurvePathPoint> path = Walked("SQRT(X)", -5.01L, 4.99L, 0.02L).Path();
  int joinedRight = 0;
  for (const CurvePathPoint& p : path) {
    if (p.x < 0) {
      EXPECT_FALSE(p.join) << double(p.x);
    } else if (p.x > 0 && p.join) {
      ++joinedRight;
      EXPECT_NEAR(double(p.y), 2.0 / 3 * std::pow(double(p.x), 1.5), 1e-3) << double(p.x);
    }
  }
  EXPECT_GT(joinedRight, 200);
  EXPECT_FALSE(FormulaError);
}

// A pole between the samples of a step was summed across: the primitive of 1/(X-0.3) went on past 0.3 as if
// the integral from 0 existed there (the two sides cancel), that of 1/(X-0.3)^2 jumped to 2148 and went on,
// that of TAN(X) past pi/2. Now F ends at the pole; an integrable peak (1/SQRT(ABS(X-0.3))) is kept.
TEST(DerivedCurves, APrimitiveEndsAtAPoleBetweenTheSamples) {
  // The TAN(X) case expects its pole at pi/2, so angles have to be in radians.
  RadianMode = 1;
  const struct {
    const char* f;
    double pole;              // 0: none
    double before, expected;  // F(before) = integral from 0 (mpmath)
  } cases[] = {
      {"1/(X-0.3)", 0.3, 0.25, -1.791759469228055},  // ln(0.05/0.3)
      {"1/(X-0.3)^2", 0.3, 0.25, 16.66666666666667},  // 1/0.05 - 1/0.3
      {"TAN(X)", 1.5707963267948966, 1.5, 2.648783653978435},  // -ln cos 1.5
      {"1/(X+0.7)", -0.7, -0.5, -1.252762968495368},  // ln(0.2/0.7)
      {"1/SQRT(ABS(X-0.3))", 0, 0.25, 0.648231519510374},  // 2(sqrt 0.3 - sqrt 0.05)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    std::vector<Extended> xs;
    // 201 columns from -2.01 to 1.99. The poles at 0.3 and -0.7 lie midway between two columns
    // (0.29 and 0.31 for the first), so no sample hits them and they have to be found within a
    // step.
    for (int k = -100; k <= 100; ++k) xs.push_back(-2.01L + 0.02L * (k + 100));
    for (const bool many : {false, true}) {
      PrimitiveCurve curve;
      if (many) {
        curve.RecordColumns(QString::fromLatin1(c.f), xs, 0.02L);
      } else {
        for (const Extended x : xs) curve.Record(QString::fromLatin1(c.f), x, 0.02L);
      }
      int beyond = 0;
      for (const CurvePathPoint& p : curve.Path()) {
        const double x = double(p.x);
        if (std::abs(x - c.before) < 0.005) {
          EXPECT_TRUE(p.join);
          EXPECT_NEAR(double(p.y), c.expected, 2e-3) << x;
        }
        // The integral runs outwards from 0, so "past" is to the right of a positive pole and to
        // the left of a negative one. One step of 0.02 is allowed: for 0.3, joined points count as
        // wrong from x > 0.32.
        const bool pastPole = c.pole > 0 ? x > c.pole + 0.02 : c.pole < 0 && x < c.pole - 0.02;
        if (pastPole) beyond += p.join;
        // The peak at 0.3 has a finite area, so the line must go on beyond it.
        if (c.pole == 0 && x > 0.35) {
          EXPECT_TRUE(p.join) << x;
        }
      }
      EXPECT_EQ(beyond, 0) << many;
    }
  }
  EXPECT_FALSE(FormulaError);
}

TEST(DerivedCurves, ManyPointsGiveWhatSingleCallsGive) {
  std::vector<Extended> xs;
  // The points include exactly 0, where 1/X and LN(X) are undefined, and negative ones, where
  // SQRT(X) and LN(X) are, so the undefined flags are compared as well as the values.
  for (int k = -40; k <= 40; ++k) xs.push_back(k * 0.137L);
  std::vector<Extended> ys(xs.size());
  std::vector<std::uint8_t> undefined(xs.size());
  for (const QString f : {"SIN(X)^2+1", "SQRT(X)+1/X", "LN(X)*X"}) {
    for (CurveOperation op : {CurveOperation::Curvature, CurveOperation::AtMinusX, CurveOperation::Negated,
                              CurveOperation::NegatedAtMinusX, CurveOperation::SelfApplied,
                              CurveOperation::FirstDerivative, CurveOperation::SecondDerivative}) {
      DerivedCurveValues(op, f, xs, ys, undefined);
      int differ = 0;
      for (size_t i = 0; i < xs.size(); ++i) {
        Extended y = 0;
        const bool defined = DerivedCurveValue(op, f, xs[i], y);
        // Values must match to the last bit, but only where the point is defined; elsewhere ys[i]
        // is not looked at.
        differ += defined != !undefined[i] || (defined && y != ys[i]);
      }
      EXPECT_EQ(differ, 0) << f.toStdString() << " " << int(op);
    }
    PrimitiveCurve single, many;
    InverseCurves singleInverse, manyInverse;
    for (const Extended x : xs) {
      single.Record(f, x, 0.137L);
      singleInverse.Record(f, x, true);
    }
    many.RecordColumns(f, xs, 0.137L);
    manyInverse.RecordColumns(f, xs, true);
    const std::vector<CurvePathPoint> a = single.Path(), b = many.Path();
    ASSERT_EQ(a.size(), b.size());
    int differ = 0;
    // Primitives may differ by rounding, up to 1e-12, while the inverse below must agree exactly.
    // There x is compared because the function value becomes the abscissa of the mirrored point.
    for (size_t i = 0; i < a.size(); ++i)
      differ += a[i].join != b[i].join || (a[i].join && std::abs(double(a[i].y - b[i].y)) > 1e-12);
    const std::vector<CurvePathPoint> c = singleInverse.Path(true), d = manyInverse.Path(true);
    ASSERT_EQ(c.size(), d.size());
    for (size_t i = 0; i < c.size(); ++i) differ += c[i].join != d[i].join || (c[i].join && c[i].x != d[i].x);
    EXPECT_EQ(differ, 0) << f.toStdString();
  }
  EXPECT_FALSE(FormulaError);
}

}  // namespace
}  // namespace kv
