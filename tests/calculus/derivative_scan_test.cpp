#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "calculus/derivative_scan.h"
#include "calculus/rational_function.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/number_text.h"

namespace kv {
namespace {

// The x of an entry "   ( x / y )" that ends with the not-certain mark; NaN where it has no mark.
double MarkedPlace(const QString& entry) {
  if (!entry.endsWith(QString::fromLatin1(kUncertainZeroNote))) return std::nan("");
  const qsizetype open = entry.indexOf(u'('), slash = entry.indexOf(u'/');
  return entry.mid(open + 1, slash - open - 1).trimmed().replace(u',', u'.').toDouble();
}

constexpr long double kPi = std::numbers::pi_v<long double>;

class DerivativeScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldComma_ = DecimalComma;
    DecimalComma = false;
    RadianMode = 1;
  }
  void TearDown() override { DecimalComma = oldComma_; }

  static DerivativeScanResult Scan(const QString& formula, Extended from, Extended to, Extended h = 0.1L) {
    return ScanDerivatives(FormulaFunction(formula + "+1-1"), from, to, h);
  }

  bool oldComma_ = false;
};

QString Zero(long double x) { return "   ( " + FormatFixed5(x) + " / 0 )"; }
QString Point(long double x, long double y) { return "   ( " + FormatFixed5(x) + " / " + FormatFixed5(y) + " )"; }
QString Max(long double x, long double y) { return "   Max  ( " + FormatFixed5(x) + " / " + FormatFixed5(y) + " )"; }
QString Min(long double x, long double y) { return "   Min  ( " + FormatFixed5(x) + " / " + FormatFixed5(y) + " )"; }

TEST_F(DerivativeScanTest, TheExamplesListTheirClosedFormPoints) {
  const long double s = std::asin(4.0L / 15);
  const struct {
    const char* f;
    double from, to;
    QStringList zeros, extrema, inflections;
    SymmetryKind symmetry;
  } cases[] = {
      {"COS(X+1)",
       -4,
       4,
       {Zero(-kPi / 2 - 1), Zero(kPi / 2 - 1), Zero(3 * kPi / 2 - 1)},
       {"   Max  ( -1 / 1 )", "   Min  ( 2.14159 / -1 )"},
       {Point(-kPi / 2 - 1, 0), Point(kPi / 2 - 1, 0), Point(3 * kPi / 2 - 1, 0)},
       SymmetryKind::Asymmetrical},
      {"X-0.2*X^2", -1, 5, {"   ( 0 / 0 )", "   ( 5 / 0 )"}, {"   Max  ( 2.50000 / 1.25000 )"}, {},
       SymmetryKind::Asymmetrical},
      {"SIN(X/2)*3+0.8",
       -8,
       8,
       {Zero(-2 * kPi + 2 * s), Zero(-2 * s), Zero(2 * kPi + 2 * s)},
       {Min(-kPi, -2.2L), Max(kPi, 3.8L)},
       {"   ( -6.28319 / 0.80000 )", "   ( 0 / 0.80000 )", "   ( 6.28319 / 0.80000 )"},
       SymmetryKind::Asymmetrical},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const DerivativeScanResult r = Scan(c.f, c.from, c.to);
    EXPECT_TRUE(r.Completed());
    EXPECT_EQ(r.zeroEntries, c.zeros);
    EXPECT_EQ(r.extremumEntries, c.extrema);
    EXPECT_EQ(r.inflectionEntries, c.inflections);
    EXPECT_EQ(r.symmetry, c.symmetry);
    EXPECT_EQ(r.points.zerosX.size(), c.zeros.size());
    EXPECT_EQ(r.zerosPolesX, r.points.zerosX);
    EXPECT_EQ(r.points.extremaX.size(), c.extrema.size());
    EXPECT_EQ(r.points.maximaX.size() + r.points.minimaX.size(), c.extrema.size());
  }
  EXPECT_EQ(Zero(-2 * kPi + 2 * s), "   ( -5.74332 / 0 )");
  EXPECT_EQ(Zero(-2 * s), "   ( -0.53987 / 0 )");
  EXPECT_EQ(Zero(2 * kPi + 2 * s), "   ( 6.82305 / 0 )");
}

TEST_F(DerivativeScanTest, ThePointsOfTheRangeEndsAreFoundAndNoneBeyond) {
  // The zeros 0 and 5 lie on the range ends; cut one step shorter, the range loses them.
  EXPECT_EQ(Scan("X-0.2*X^2", 0, 5).zeroEntries, QStringList({"   ( 0 / 0 )", "   ( 5 / 0 )"}));
  EXPECT_TRUE(Scan("X-0.2*X^2", 0.1L, 4.9L).zeroEntries.isEmpty());
  EXPECT_TRUE(Scan("X-0.2*X^2", 2.6L, 4).extremumEntries.isEmpty());
}

TEST_F(DerivativeScanTest, APoleIsListedOnceAtEveryAccuracyAndNotAsAZero) {
  for (long double h : {0.1L, 0.05L, 0.01L, 0.005L}) {
    SCOPED_TRACE(double(h));
    for (const char* f : {"1/X", "1/X^2", "1/(X-1)"}) {
      SCOPED_TRACE(f);
      const bool atOne = QString(f) == "1/(X-1)";
      const DerivativeScanResult r = Scan(f, atOne ? 0 : -1, atOne ? 2 : 1, h);
      EXPECT_EQ(r.zeroEntries, QStringList({atOne ? " Pole: 1" : " Pole: 0"}));
      EXPECT_EQ(r.points.polesX.size(), 1);
      EXPECT_TRUE(r.points.zerosX.isEmpty());
      EXPECT_EQ(r.zerosPolesX, r.points.polesX);
      EXPECT_TRUE(r.extremumEntries.isEmpty());
      EXPECT_TRUE(r.inflectionEntries.isEmpty());
    }
  }
}

TEST_F(DerivativeScanTest, EvenAndOddAreJudgedAtEveryScanPointWithinRounding) {
  const struct {
    const char* f;
    double from, to;
    SymmetryKind kind;
  } cases[] = {
      {"X^2", -2, 2, SymmetryKind::Even},           {"SIN(X)", -5, 5, SymmetryKind::Odd},
      {"X^3+1", -2, 2, SymmetryKind::Asymmetrical}, {"1/X", -1, 1, SymmetryKind::Odd},
      {"COS(X)*0.1+X^4", -3, 3, SymmetryKind::Even}, {"TAN(X)^3", -1, 1, SymmetryKind::Odd},
      {"X^2", 1, 2, SymmetryKind::Even},  // f(-x) is known beyond the range as well
      {"SQRT(X)", 0, 4, SymmetryKind::Asymmetrical},  // f(-x) undefined where f(x) is not
      {"SQRT(1-X^2)", -2, 2, SymmetryKind::Even},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    EXPECT_EQ(Scan(c.f, c.from, c.to).symmetry, c.kind);
  }
  EXPECT_EQ(SymmetryText(SymmetryKind::Asymmetrical), "Asymmetrical");
  EXPECT_EQ(SymmetryText(SymmetryKind::Even), "Even");
  EXPECT_EQ(SymmetryText(SymmetryKind::Odd), "Odd");
}

TEST_F(DerivativeScanTest, CloseAndMultipleZerosAreListedOnceAtTheirPlace) {
  // References (sympy): 1, 1.01; 0.99, 1; 2; 0.5; π = 3.14159265358979; √2 = 1.41421356237310; ±0.0001.
  const struct {
    const char* f;
    Extended h;
    QStringList zeros;
  } cases[] = {
      {"(X-1)*(X-1.01)", 0.05L, {"   ( 1 / 0 )", "   ( 1.01000 / 0 )"}},
      {"(X-1)*(X-0.99)", 0.05L, {"   ( 0.99000 / 0 )", "   ( 1 / 0 )"}},
      {"(X-2)^4", 0.05L, {"   ( 2 / 0 )"}},
      {"-(X-0.5)^4", 0.05L, {"   ( 0.50000 / 0 )"}},
      {"(X-PI)^6", 0.05L, {"   ( 3.14159 / 0 )"}},
      {"(X-SQRT(2))^5", 0.05L, {"   ( 1.41421 / 0 )"}},
      {"X^2-0.00000001", 0.005L, {"   ( -0.00010 / 0 )", "   ( 0.00010 / 0 )"}},
      // f rounds to 0 over more than three steps about 2.
      {"(X-2)^11", 0.005L, {"   ( 2 / 0 )"}},
      {"(X-2)^12", 0.005L, {"   ( 2 / 0 )"}},
      // Expanded: (x-1)^3 keeps its place to 5e-7, (x-2)^4 only to about 3e-5 (its rounding, 1e-17).
      {"X^3-3*X^2+3*X-1", 0.05L, {"   ( 1 / 0 )"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    EXPECT_EQ(Scan(c.f, -10, 10, c.h).zeroEntries, c.zeros);
  }
  // The expanded (x-2)^4 keeps its place only to about 3e-5: the place found is shown with its digits
  // and marked.
  for (long double h : {0.05L, 0.005L}) {
    const QStringList zeros = Scan("X^4-8*X^3+24*X^2-32*X+16", -10, 10, h).zeroEntries;
    ASSERT_EQ(zeros.size(), 1);
    EXPECT_NEAR(MarkedPlace(zeros[0]), 2.0, 5e-5) << zeros[0].toStdString();
  }
}

TEST_F(DerivativeScanTest, TanHasNoExtremaFarFromZeroWhereTheQuotientsStepSpansAPole) {
  // On -1400 … -1300 (mpmath): 32 zeros kπ, the first -1398.00873085, which are its inflection points,
  // and 32 poles π/2 + kπ, the first -1399.57952717; no extremum.
  const DerivativeScanResult r = Scan("TAN(X)", -1400, -1300, 0.005L);
  EXPECT_TRUE(r.extremumEntries.isEmpty());
  EXPECT_EQ(r.zeroEntries.size(), 64);
  EXPECT_EQ(r.zeroEntries.value(0), " Pole: -1399.57953");
  EXPECT_EQ(r.zeroEntries.value(1), "   ( -1398.00873 / 0 )");
  EXPECT_EQ(r.inflectionEntries.size(), 32);
  EXPECT_EQ(r.inflectionEntries.value(0), "   ( -1398.00873 / 0 )");
}

TEST_F(DerivativeScanTest, APoleFarFromZeroIsListedOnceAtItsPlaceAtEveryAccuracy) {
  // The poles π/2 + kπ (mpmath): 5002.98630084, 5006.12789350, 5009.26948615 on 5000 … 5010; -9998.11862005,
  // -9994.97702740, -9991.83543474 on -10000 … -9990. The quotients' steps (0.005 and 0.05 there) span
  // each pole, so that the scans of f' and f'' meet it beside its place.
  const struct {
    double from, to;
    std::vector<long double> poles;
  } cases[] = {
      {5000, 5010, {5002.98630084174573L, 5006.12789349533553L, 5009.26948614892532L}},
      {-10000, -9990, {-9998.11862004952L, -9994.97702739593L, -9991.83543474234L}},
  };
  for (const auto& c : cases) {
    for (long double h : {0.1L, 0.05L, 0.01L, 0.005L}) {
      SCOPED_TRACE(QString("%1 … %2, step %3").arg(c.from).arg(c.to).arg(double(h)).toStdString());
      const DerivativeScanResult r = Scan("TAN(X)", c.from, c.to, h);
      QStringList poles;
      for (const QString& entry : r.zeroEntries)
        if (entry.contains("Pole")) poles << entry;
      QStringList expected;
      for (long double x : c.poles) expected << " Pole: " + FormatFixed5(x);
      EXPECT_EQ(poles, expected);
      EXPECT_EQ(r.points.polesX.size(), qsizetype(c.poles.size()));
    }
  }
}

TEST_F(DerivativeScanTest, AnInflectionPointOfHighOrderIsListed) {
  // f'' of (x-2)^n is n(n-1)(x-2)^(n-2): a sign change at 2 for odd n (sympy), however small f'' is a
  // scan step away (72·0.05^7 = 5.6e-8 for n = 9); none for even n. From n = 5 on, f'' stays within the
  // rounding of its quotient (values of f to 1.1e-19, over a step of 1e-4) further than the digits shown
  // (20·t³ < 4e-10 for |t| < 3e-4): the middle of that stretch is listed, and marked.
  const QString uncertain = QString::fromLatin1(kUncertainZeroNote);
  const struct {
    const char* f;
    QStringList inflections;
  } cases[] = {{"(X-2)^3", {"   ( 2 / 0 )"}},
               {"(X-2)^5", {uncertain}},
               {"(X-2)^7", {uncertain}},
               {"(X-2)^9", {uncertain}},
               {"(X-2)^11", {uncertain}},
               {"-(X-2)^9", {uncertain}},
               {"1000000*(X-2)^3", {"   ( 2 / 0 )"}},
               {"(X-2)^8", {}},
               {"(X-2)^10", {}},
               {"X", {}},
               {"3*X-2", {}}};
  for (const auto& c : cases) {
    for (long double h : {0.1L, 0.05L, 0.01L, 0.005L}) {
      SCOPED_TRACE(QString("%1, step %2").arg(c.f).arg(double(h)).toStdString());
      const DerivativeScanResult r = Scan(c.f, -10, 10, h);
      if (c.inflections.size() == 1 && c.inflections[0] == uncertain) {
        // A place within f''s rounding: shown with the digits found, near 2, and marked.
        ASSERT_EQ(r.inflectionEntries.size(), 1);
        EXPECT_NEAR(MarkedPlace(r.inflectionEntries[0]), 2.0, 1e-4) << r.inflectionEntries[0].toStdString();
      } else {
        EXPECT_EQ(r.inflectionEntries, c.inflections);
      }
    }
  }
}

TEST_F(DerivativeScanTest, AnExtremumWhereFPrimeIsRoundingIsListedOnceAndMarked) {
  // f' of (x-2)^n + c is n(x-2)^(n-1) (sympy): from n = 4 on it stays within the rounding of its quotient
  // (values of f to 1.1e-19, over a step of 1e-6) further from 2 than the digits shown, as f' of the
  // expanded (x-2)^8 does, whose values cancel to 1e-15: one minimum, at the middle of that stretch,
  // marked. (x-2)^8 + x has its minimum where f' = 1 - (-8(x-2)^7) is far from rounding: 2 - 8^(-1/7)
  // = 1.2570028554, f = 1.3498774985 (mpmath).
  const QString uncertain = QString::fromLatin1(kUncertainZeroNote);
  const struct {
    const char* f;
    QStringList extrema;
  } cases[] = {{"(X-2)^2+1", {"   Min  ( 2 / 1 )"}},
               {"(X-2)^4+1", {"   Min  ( 2 / 1 )" + uncertain}},
               {"(X-2)^8", {"   Min  ( 2 / 0 )" + uncertain}},
               {"(X-2)^8+1", {"   Min  ( 2 / 1 )" + uncertain}},
               {"-(X-2)^8", {"   Max  ( 2 / 0 )" + uncertain}},
               {"(X-2)^10+5", {"   Min  ( 2 / 5 )" + uncertain}},
               {"1000000*(X-2)^8+1", {"   Min  ( 2 / 1 )" + uncertain}},
               {"(X-2)^8+X", {"   Min  ( 1.25700 / 1.34988 )"}}};
  for (const auto& c : cases) {
    for (long double h : {0.1L, 0.05L, 0.01L, 0.005L}) {
      SCOPED_TRACE(QString("%1, step %2").arg(c.f).arg(double(h)).toStdString());
      const QStringList found = Scan(c.f, -10, 10, h).extremumEntries;
      ASSERT_EQ(found.size(), c.extrema.size());
      for (qsizetype i = 0; i < found.size(); ++i) {
        if (!c.extrema[i].endsWith(uncertain)) {
          EXPECT_EQ(found[i], c.extrema[i]);
          continue;
        }
        // A marked place is shown with the digits found: near 2, the rest of the entry as given.
        EXPECT_NEAR(MarkedPlace(found[i]), 2.0, 1e-4) << found[i].toStdString();
        EXPECT_EQ(found[i].section(u'/', 1), c.extrema[i].section(u'/', 1));
        EXPECT_EQ(found[i].left(10), c.extrema[i].left(10));
      }
    }
  }
  for (long double h : {0.1L, 0.05L, 0.01L, 0.005L}) {
    SCOPED_TRACE(double(h));
    const DerivativeScanResult r = Scan("X^8-16*X^7+112*X^6-448*X^5+1120*X^4-1792*X^3+1792*X^2-1024*X+256", -10, 10, h);
    // f'' = 56(x-2)^6 changes no sign: the rounding of its quotients beside 2 is no inflection point.
    EXPECT_TRUE(r.inflectionEntries.isEmpty()) << r.inflectionEntries.join('|').toStdString();
    const QStringList entries = r.extremumEntries;
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries[0].startsWith("   Min  ( ")) << entries[0].toStdString();
    EXPECT_TRUE(entries[0].endsWith(" / 0 )" + uncertain)) << entries[0].toStdString();
    const double x = entries[0].section(' ', 6, 6).toDouble();
    EXPECT_NEAR(x, 2, 0.001) << entries[0].toStdString();
  }
}

TEST_F(DerivativeScanTest, ACommaLocaleWritesTheEntriesWithCommas) {
  DecimalComma = true;
  const DerivativeScanResult r = Scan("X-0,2*X^2", -1, 5);
  EXPECT_EQ(r.extremumEntries, QStringList({"   Max  ( 2,50000 / 1,25000 )"}));
  EXPECT_EQ(r.points.maximaX, QStringList({"2,5"}));
}

TEST_F(DerivativeScanTest, ThePollStopsTheScansAndTheResultKeepsWhatWasFound) {
  int polls = 0;
  // Stops in the second scan: the first asks before its 82 intervals and once for the symmetry.
  const DerivativeScanResult r =
      ScanDerivatives(FormulaFunction("COS(X+1)+1-1"), -4, 4, 0.1L, {}, [&] { return ++polls == 100; });
  EXPECT_EQ(polls, 100);
  EXPECT_FALSE(r.Completed());
  EXPECT_EQ(r.scansDone, 1);
  EXPECT_EQ(r.zeroEntries.size(), 3);
  EXPECT_TRUE(r.inflectionEntries.isEmpty());
}

TEST_F(DerivativeScanTest, TheSearchFunctionsAreCentredQuotients) {
  const AnalysedFunction f = FormulaFunction("SIN(X/2)*3+0.8");
  for (long double x : {-7.0L, 0.3L, 2.0L, 6.0L}) {
    EXPECT_NEAR(double(DerivativeSearchValue(f, 1, x)), double(1.5L * std::cos(x / 2)), 1e-9);
    EXPECT_NEAR(double(DerivativeSearchValue(f, 2, x)), double(-0.75L * std::sin(x / 2)), 1e-6);
  }
  // The root of f'' at 2π is not shifted by the step: shown 6.28319, not 6.28318.
  const RootSearchResult r = FindRootBrent([&](Extended x) { return DerivativeSearchValue(f, 2, x); }, 6.2L, 6.3L,
                                           kScanTolerance, kScanIterations);
  EXPECT_NEAR(double(r.root), double(2 * kPi), 1e-8);
  FormulaError = false;
  DerivativeSearchValue(FormulaFunction("SQRT(X)"), 1, 0);
  EXPECT_TRUE(FormulaError);
}

TEST_F(DerivativeScanTest, ThePointAnalysisGivesSlopeTangentAndCurvature) {
  const struct {
    const char* f;
    long double x0;
    PointAnalysis expected;
  } cases[] = {
      {"X-0.2*X^2", 2.5L, {"0", "Y = 1.25000", "-0.40000", "concave", "M ( 2.50000 / -1.25000 )"}},
      {"COS(X+1)", kPi / 2 - 1, {"-1", "Y = -1*X+0.57080", "0", "", " "}},
      {"X^2", 0, {"0", "Y = 0", "2", "convex", "M ( 0 / 0.50000 )"}},
      {"2*X-1", 3, {"2", "Y = 2*X-1", "0", "", " "}},
      {"2*X", 1, {"2", "Y = 2*X", "0", "", " "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const PointAnalysis a = AnalysePointOf(FormulaFunction(c.f), c.x0);
    EXPECT_EQ(a.slope, c.expected.slope);
    EXPECT_EQ(a.tangent, c.expected.tangent);
    EXPECT_EQ(a.curvature, c.expected.curvature);
    EXPECT_EQ(a.curvatureKind, c.expected.curvatureKind);
    EXPECT_EQ(a.centre, c.expected.centre);
  }
  EXPECT_EQ(PoleCoordinateText(1.0L / 3), "0.3333");
  EXPECT_EQ(PoleCoordinateText(-1), "-1");
  // Rounded, not cut (8/3 read 2.6666).
  EXPECT_EQ(PoleCoordinateText(8.0L / 3), "2.6667");
  DecimalComma = true;
  EXPECT_EQ(PoleCoordinateText(-2.123456L), "-2,1235");
}

TEST_F(DerivativeScanTest, SteepZerosAreZerosAndZerosWhereFTouchesZeroAreFound) {
  // References: ln 20000 = 9.903487552536127 (mpmath); the rest are exact.
  const long double r6 = std::sqrt(6.0L);
  const struct {
    const char* f;
    double from, to, h;
    QStringList zeros, extrema, inflections;  // an empty list is not compared
  } cases[] = {
      {"E^X-20000", 0, 12, 0.1, {Zero(9.903487552536127L)}, {}, {}},
      {"1000000*(X-0.3)", -1, 1, 0.1, {"   ( 0.30000 / 0 )"}, {}, {}},
      {"X^3-30000*X", -5, 5, 0.1, {"   ( 0 / 0 )"}, {}, {"   ( 0 / 0 )"}},
      {"(X-1)^2", -4.95, 5, 0.1, {"   ( 1 / 0 )"}, {"   Min  ( 1 / 0 )"}, {}},
      // Its minimum -0.0005² = -2.5E-7 keeps its digits.
      {"(X-1)*(X-1.001)", -5, 5, 0.005, {"   ( 1 / 0 )", "   ( 1.00100 / 0 )"}, {"   Min  ( 1.00050 / -2.5E-7 )"}, {}},
      {"(X-1.2345)^2", -5, 5, 0.1, {"   ( 1.23450 / 0 )"}, {}, {}},
      {"X^2", -5, 5, 0.1, {"   ( 0 / 0 )"}, {"   Min  ( 0 / 0 )"}, {}},
      {"SIN(X)^2", -4, 4, 0.05, {Zero(-kPi), "   ( 0 / 0 )", Zero(kPi)}, {}, {}},
      {"X^2+0.0000001", -5, 5, 0.1, {}, {}, {}},  // no zero, though its minimum reads 0
      {"(X-0.001)^2*(X+2)", -1, 1, 0.1, {"   ( 0.00100 / 0 )"}, {}, {}},
      {"COS(X)-1", -10, 10, 0.1, {Zero(-2 * kPi), "   ( 0 / 0 )", Zero(2 * kPi)}, {}, {}},
      {"(X-1000)^4-6*(X-1000)^2", 995, 1005, 0.1, {Zero(1000 - r6), "   ( 1000 / 0 )", Zero(1000 + r6)},
       {Min(1000 - std::sqrt(3.0L), -9), "   Max  ( 1000 / 0 )", Min(1000 + std::sqrt(3.0L), -9)},
       {"   ( 999 / -5 )", "   ( 1001 / -5 )"}},
      {"1/(X-0.001)", -1, 1, 0.1, {" Pole: 0.00100"}, {}, {}},
      {"LN(ABS(X))", -2, 2, 0.1, {"   ( -1 / 0 )", "   ( 1 / 0 )", " Pole: 0"}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const DerivativeScanResult r = Scan(c.f, c.from, c.to, c.h);
    ASSERT_TRUE(r.Completed());
    EXPECT_EQ(r.zeroEntries, c.zeros);
    if (!c.extrema.isEmpty()) {
      EXPECT_EQ(r.extremumEntries, c.extrema);
    }
    if (!c.inflections.isEmpty()) {
      EXPECT_EQ(r.inflectionEntries, c.inflections);
    }
  }
  // A jump changes the sign without a zero; across a point where f is undefined it is a pole.
  EXPECT_TRUE(Scan("SGN(X-0.25)", -1, 1).zeroEntries.isEmpty());
  EXPECT_EQ(Scan("X/ABS(X)", -1, 1).zeroEntries, QStringList({" Pole: 0"}));
  EXPECT_EQ(Scan("(X-0.3)/ABS(X-0.3)", -1, 1).zeroEntries, QStringList({" Pole: 0.30000"}));
}

TEST_F(DerivativeScanTest, ThePointAnalysisKeepsItsDigitsFarFromZeroAndNearIt) {
  // References from mpmath (40 digits).
  const long double top = 1000.597260168349146450352L;  // 318.5·π, a maximum of SIN(X)
  const struct {
    const char* f;
    long double x0;
    PointAnalysis expected;
  } cases[] = {
      {"SIN(X)", top, {"0", "Y = 1", "-1", "concave", "M ( 1000.59726 / 0 )"}},
      {"1/X", 0.001L, {"-1000000", "Y = -1000000*X+2000", "2E-9", "convex", "M ( 500000000.00150 / 1500 )"}},
      {"SIN(100*X)", 0.01L,
       {FormatFixed5(54.03023058681397174009366L), "Y = 54.03023*X+0.30117", FormatFixed5(-0.05332189410590486061L), "concave",
        "M ( 18.76081 / 0.49443 )"}},
      // Small curvatures keep their digits, and the centre no more than the quotients leave certain (k
      // 2.0611536E-9, M (-485165186.40979 / 44052.9316350); k 1.8749998E-8, M (-53333326.6666667 /
      // 23333.3341667)).
      {"E^X", 10, {"22026.46579", "Y = 22026.46579*X-198238.19215", "2.06115E-9", "convex", "M ( -485165186.41 / 44052.93164 )"}},
      {"X^4", 10, {"4000", "Y = 4000*X-30000", "1.875E-8", "convex", "M ( -53333326.66667 / 23333.33417 )"}},
      // No slope to vouch for: an infinite one, a kink; and a slope without a curvature.
      {"SQRT(X)", 0, {"not defined", "", "not defined", "", " "}},
      {"ABS(X)", 0, {"not defined", "", "not defined", "", " "}},
      {"X*ABS(X)", 0, {"0", "Y = 0", "not defined", "", " "}},
      // Cusps: neither side settles, though the centred quotients cancel to 0 and 1.
      {"SQRT(ABS(X))", 0, {"not defined", "", "not defined", "", " "}},
      {"X+SQRT(ABS(X))", 0, {"not defined", "", "not defined", "", " "}},
      // Beside a kink the slope is f's own there (x² − 1 at 1.001: k = 0.1784568, M (−4.012012 / 2.506003),
      // mpmath).
      {"ABS(X^2-1)", 1.001L, {"2.00200", "Y = 2.00200*X-2.00200", "0.17846", "convex", "M ( -4.01201 / 2.50600 )"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const PointAnalysis a = AnalysePointOf(FormulaFunction(c.f), c.x0);
    EXPECT_EQ(a.slope, c.expected.slope);
    EXPECT_EQ(a.tangent, c.expected.tangent);
    EXPECT_EQ(a.curvature, c.expected.curvature);
    EXPECT_EQ(a.curvatureKind, c.expected.curvatureKind);
    EXPECT_EQ(a.centre, c.expected.centre);
  }
  // Smooth points a step beside a kink: ABS(X-0.3) at 0.301 and 0.299 (slope ±1), ABS(SIN(X)) at 3.142
  // (-cos 3.142 = 0.99999992, mpmath).
  const struct {
    const char* f;
    long double x0;
    const char* slope;
  } besideKinks[] = {{"ABS(X-0.3)", 0.301L, "1"}, {"ABS(X-0.3)", 0.299L, "-1"}, {"ABS(SIN(X))", 3.142L, "1"}};
  for (const auto& c : besideKinks) {
    SCOPED_TRACE(c.f);
    EXPECT_EQ(AnalysePointOf(FormulaFunction(c.f), c.x0).slope, c.slope);
  }
}

// With the error bound of f's values the window passes, a slope the quotients cannot tell from that error
// reads "not certain" (mpmath: -8.3333E-11 and 1.66667E-4 at 0.001; the quotients alone gave -1000.09), and
// ordinary points keep theirs (X^2 at 3: 6; SIN(X) at 1: cos 1 = 0.540302; E^X at 20: 485165195.40979).
TEST_F(DerivativeScanTest, ThePointAnalysisSaysNotCertainWhereTheValuesErrorHidesTheSlope) {
  RadianMode = 1;
  const struct {
    const char* f;
    long double x0;
    const char* slope;
  } cases[] = {{"(1-COS(X/1000))/(X/1000)^2", 0.001L, "not certain"},
               {"(E^(X/1000)-1-X/1000)/(X/1000)^2", 0.001L, "not certain"},
               {"X^2", 3, "6"},
               {"SIN(X)", 1, "0.54030"},
               {"E^X", 20, "485165195.4098"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const PointAnalysis a = AnalysePointOf(FormulaFunction(c.f), c.x0, 0, FormulaValueErrorBound(c.f));
    EXPECT_EQ(a.slope, c.slope);
    if (QString(c.slope) == "not certain") {
      EXPECT_EQ(a.curvature, "not certain");
    }
  }
}

// ---- Rational functions -----------------------------------------------------------------------------------

// An independent solver: the polynomial's real roots in [a, b] by sign changes on a grid of 1e-4 and
// bisection to 1e-15 (coefficients lowest power first).
using Poly = std::vector<long double>;
long double Eval(const Poly& p, long double x) {
  long double y = 0;
  for (auto it = p.rbegin(); it != p.rend(); ++it) y = y * x + *it;
  return y;
}
Poly Derivative(const Poly& p) {
  Poly d;
  for (std::size_t i = 1; i < p.size(); ++i) d.push_back(p[i] * static_cast<long double>(i));
  return d;
}
Poly Times(const Poly& a, const Poly& b) {
  Poly c(a.size() + b.size() - 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) c[i + j] += a[i] * b[j];
  return c;
}
Poly Minus(Poly a, const Poly& b) {
  a.resize(std::max(a.size(), b.size()), 0);
  for (std::size_t i = 0; i < b.size(); ++i) a[i] -= b[i];
  return a;
}
std::vector<long double> RealRoots(const Poly& p, long double a, long double b) {
  std::vector<long double> roots;
  const long double step = 1e-4L;
  for (long double x = a; x < b; x += step) {
    long double lo = x, hi = x + step, flo = Eval(p, lo), fhi = Eval(p, hi);
    if (flo == 0) {
      roots.push_back(lo);
      continue;
    }
    if ((flo < 0) == (fhi < 0) || fhi == 0) continue;
    while (hi - lo > 1e-15L) {
      const long double m = (lo + hi) / 2, fm = Eval(p, m);
      if ((fm < 0) == (flo < 0)) {
        lo = m;
        flo = fm;
      } else {
        hi = m;
      }
    }
    roots.push_back((lo + hi) / 2);
  }
  return roots;
}

PolynomialCoefficients Coefficients(const Poly& lowFirst) {
  PolynomialCoefficients c{};
  for (std::size_t i = 0; i < lowFirst.size(); ++i) c[5 - i] = lowFirst[i];
  return c;
}

TEST_F(DerivativeScanTest, TheRationalExamplesListTheRootsOfAnIndependentSolver) {
  const struct {
    Poly n, d;
    QStringList zeros, poles;
  } cases[] = {
      {{-4, 0, 1.6L}, {2, 0, 0.4L}, {"   ( -1.58114 / 0 )", "   ( 1.58114 / 0 )"}, {}},
      {{1, 1, 3, 1, -1}, {-1, 2, 3}, {"   ( -1.25708 / 0 )", "   ( 2.45529 / 0 )"}, {" Pole: -1", " Pole: 0.33333"}},
      {{0, 1, 2, -4, 1},
       {-1, 2, 3},
       {"   ( -0.30278 / 0 )", "   ( 0 / 0 )", "   ( 1 / 0 )", "   ( 3.30278 / 0 )"},
       {" Pole: -1", " Pole: 0.33333"}},
  };
  DerivativeScanOptions options;
  options.polesWithZeros = false;
  options.symmetry = false;
  options.skipMinimumArtefact = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.n.size()));
    const PolynomialCoefficients n = Coefficients(c.n), d = Coefficients(c.d);
    const DerivativeScanResult r = ScanDerivatives(RationalFunction(n, d), -10, 10, 0.1L, options);
    ASSERT_TRUE(r.Completed());
    EXPECT_EQ(r.zeroEntries, c.zeros);
    EXPECT_EQ(r.poleEntries, c.poles);
    // The zeros are roots of N, the extrema those of N'D - ND', the inflection points f'' = 0.
    QStringList zeros, extrema;
    for (long double x : RealRoots(c.n, -10, 10)) zeros << Zero(x);
    EXPECT_EQ(r.zeroEntries, zeros);
    const auto R = [&](long double x) { return Eval(c.n, x) / Eval(c.d, x); };
    for (long double x : RealRoots(Minus(Times(Derivative(c.n), c.d), Times(c.n, Derivative(c.d))), -10, 10)) {
      const long double k = 1e-3L;
      const long double curvature = R(x + k) - 2 * R(x) + R(x - k);
      extrema << (curvature < 0 ? Max(x, R(x)) : Min(x, R(x)));
    }
    EXPECT_EQ(r.extremumEntries, extrema);
  }
  EXPECT_EQ(ScanDerivatives(RationalFunction(Coefficients({-4, 0, 1.6L}), Coefficients({2, 0, 0.4L})), -10, 10, 0.1L,
                            options)
                .inflectionEntries,
            QStringList({"   ( -1.29099 / -0.50000 )", "   ( 1.29099 / -0.50000 )"}));
  EXPECT_EQ(FormatFixed5(std::sqrt(5.0L / 3)), "1.29099");
}

TEST_F(DerivativeScanTest, TheAsymptoteIsThePolynomialPartOfTheDivision) {
  const struct {
    Poly n, d;
    const char* text;
  } cases[] = {
      {{-4, 0, 1.6L}, {2, 0, 0.4L}, "4"},
      {{1, 1, 3, 1, -1}, {-1, 2, 3}, "-0.3333*X^2+0.5556*X+0.5185"},
      {{0, 0, 0, 2}, {0, 0, 0, 4}, "0.5"},
      {{5}, {2}, "2.5"},
      {{1, 0, 1}, {2}, "0.5*X^2+0.5"},
      {{0, 1}, {-1, 0, 1}, "0"},
      {{1}, {2, -3, 1}, "0"},
      {{0, 1, 0, 1}, {1, 0, 1}, "1*X"},
      {{1, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 2}, "0.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Asymptote a = AsymptoteOf(Coefficients(c.n), Coefficients(c.d));
    EXPECT_EQ(a.text, c.text);
  }
  const Asymptote a = AsymptoteOf(Coefficients({1, 1, 3, 1, -1}), Coefficients({-1, 2, 3}));
  EXPECT_DOUBLE_EQ(a.coefficients[0], -1.0 / 3);
  EXPECT_DOUBLE_EQ(a.exponents[0], 2);
  EXPECT_DOUBLE_EQ(a.coefficients[1], 5.0 / 9);
  EXPECT_DOUBLE_EQ(a.coefficients[2], 14.0 / 27);
  EXPECT_DOUBLE_EQ(a.exponents[2], 0);
  EXPECT_EQ(a.coefficients[3], 0);
  EXPECT_NEAR(double(AsymptoteValue(a, 2)), -4.0 / 3 + 10.0 / 9 + 14.0 / 27, 1e-12);
  DecimalComma = true;
  EXPECT_EQ(AsymptoteOf(Coefficients({1, 1, 3, 1, -1}), Coefficients({-1, 2, 3})).text, "-0,3333*X^2+0,5556*X+0,5185");
}

TEST_F(DerivativeScanTest, TheFunctionTextsTakeTheFieldsAsTyped) {
  DecimalComma = true;
  const std::array<QString, 6> n = {"", "", "", "   1,60", "", "  -4,00"};
  const std::array<QString, 6> d = {"", "", "", "   0,40", "", "   2,00"};
  EXPECT_EQ(PolynomialFieldsText(n), "1,6*X^2-4");
  EXPECT_EQ(RationalFunctionText(PolynomialFieldsText(n), PolynomialFieldsText(d), false), "(1,6*X^2-4) / (0,4*X^2+2)");
  EXPECT_EQ(RationalFunctionText(PolynomialFieldsText(n), PolynomialFieldsText(d), true), "(1,6*X^2-4)/(0,4*X^2+2)");
  EXPECT_EQ(PolynomialFieldsText({"", "3", "", "", "", "2"}), "3*X^4+2");
  EXPECT_EQ(PolynomialFieldsText({"2", "", "", "", "0", "-1"}), "2*X^5+0*X-1");
  EXPECT_EQ(PolynomialFieldsText({"", "", "", "2", "", "-3"}), "2*X^2-3");
}

TEST_F(DerivativeScanTest, TheCoefficientFileHasTwelveNumbers) {
  const std::array<QString, 12> fields = {"", "-1", "1", "3", "1", "1", "", "", "", "3", "2", "-1"};
  const std::optional<QStringList> lines = RationalFileLines(fields);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, QStringList({"0", "-1", "1", "3", "1", "1", "0", "0", "0", "3", "2", "-1"}));
  const std::optional<std::array<double, 12>> values = RationalFileValues(*lines);
  ASSERT_TRUE(values);
  EXPECT_EQ((*values)[1], -1);
  EXPECT_EQ((*values)[11], -1);
  EXPECT_FALSE(RationalFileValues(lines->mid(0, 11)));
  QStringList bad = *lines;
  bad[4] = "one";
  EXPECT_FALSE(RationalFileValues(bad));
  std::array<QString, 12> typo = fields;
  typo[3] = "3-";
  EXPECT_FALSE(RationalFileLines(typo));
  DecimalComma = true;
  EXPECT_EQ(RationalFileLines({"   1,60"})->value(0), "1,6");
}

}  // namespace
}  // namespace kv
