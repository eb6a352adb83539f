#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "demos/blocks/histogram_demo.h"
#include "stochastics/statistics/correlation.h"
#include "stochastics/statistics/regression.h"
#include "stochastics/statistics/series_statistics.h"
#include "stochastics/statistics/value_files.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"

namespace kv {
namespace {

QString Ten(const std::optional<double>& v) { return v ? ShortText(*v, 10) : QStringLiteral("-----------"); }

TEST(MeasuredValueStatisticsTest, Table) {
  DecimalComma = false;
  struct Case {
    std::vector<double> values;
    const char *mean, *variance, *sd, *meanError, *geometric, *harmonic, *quadratic, *coefficient;
  };
  const Case cases[] = {
      {{1, 2, 3, 4}, "2.5", "1.666666667", "1.290994449", "0.6454972244", "2.213363839", "1.92", "2.738612788",
       "0.5163977795"},
      {{1.234, 1.756, 1.141, 1.244, 3.03, 1.822, 1.514, 1.318, 1.111, 0.4}, "1.457", "0.4612715556",
       "0.6791697546", "0.2147723342", "1.311520862", "1.141770266", "1.593108094", "0.4661425907"},
      {{-2, -8}, "-5", "18", "4.242640687", "3", "-----------", "-3.2", "5.830951895", "-0.8485281374"},
      {{1, -1}, "0", "2", "1.414213562", "1", "-----------", "-----------", "1", "-----------"},
      {{1, -1, 2}, "0.6666666667", "2.333333333", "1.527525232", "0.8819171037", "-----------", "-----------",
       "1.414213562", "2.291287847"},
      {{0, 5}, "2.5", "12.5", "3.535533906", "2.5", "-----------", "-----------", "3.535533906", "1.414213562"},
  };
  for (const Case& c : cases) {
    const ValueStatistics s = DescribeValues(c.values);
    EXPECT_EQ(Ten(s.mean), c.mean);
    EXPECT_EQ(Ten(s.variance), c.variance);
    EXPECT_EQ(Ten(s.standardDeviation), c.sd);
    EXPECT_EQ(Ten(s.meanError), c.meanError);
    EXPECT_EQ(Ten(s.geometricMean), c.geometric);
    EXPECT_EQ(Ten(s.harmonicMean), c.harmonic);
    EXPECT_EQ(Ten(s.quadraticMean), c.quadratic);
    EXPECT_EQ(Ten(s.variationCoefficient), c.coefficient);
  }
}

TEST(MeasuredValueStatisticsTest, ClassesOfTheExamples) {
  const QList<double> first{0.4, 1.111, 1.141, 1.234, 1.244, 1.318, 1.514, 1.756, 1.822, 3.03};
  const HistogramClassList one = HistogramClasses(first, 0.4, 3.03, 0.5);
  ASSERT_EQ(one.bounds.size(), 6);
  EXPECT_NEAR(one.bounds[0], 0.65, 1e-12);
  EXPECT_NEAR(one.bounds[5], 3.15, 1e-12);
  EXPECT_EQ(one.counts, (QList<int>{1, 2, 4, 2, 0, 1}));
  const HistogramClassList two = HistogramClasses({1, 1.1, 1.2, 1.3, 1.5}, 1, 1.5, 1);
  EXPECT_EQ(two.counts, (QList<int>{4, 1}));
}

// A value on a class bound counts in the class above it, decided on the decimals, not on the rounding of
// the bound's binary sum (exact fractions: the bounds are minimum - width/2 + k·width).
TEST(MeasuredValueStatisticsTest, ValuesOnClassBoundsCountInTheClassAbove) {
  const struct {
    QList<double> values;
    double width;
    QList<int> counts;
  } cases[] = {
      {{0.1, 0.15, 0.2, 0.25, 0.3}, 0.1, {1, 2, 2}},                  // bounds 0.15, 0.25, 0.35
      {{100000.001, 100000.0015, 100000.002}, 0.001, {1, 2}},         // bounds 100000.0015, 100000.0025
      {{1.0, 1.1, 1.3, 1.5}, 0.2, {1, 1, 1, 1}},                      // bounds 1.1, 1.3, 1.5, 1.7
      {{0.3, 0.45, 0.6}, 0.3, {1, 2}},                                // bounds 0.45, 0.75
      {{-0.3, -0.15, 0, 0.15}, 0.3, {1, 2, 1}},                       // bounds -0.15, 0.15, 0.45
      {{5, 5, 5}, 0.5, {3}},
  };
  for (const auto& c : cases) {
    const HistogramClassList list = HistogramClasses(c.values, c.values.first(), c.values.last(), c.width);
    EXPECT_EQ(list.counts, c.counts) << c.width;
    EXPECT_EQ(list.bounds.size(), c.counts.size()) << c.width;
  }
}

// The closed-form least-squares line through (u, v).
std::pair<double, double> Line(const std::vector<double>& u, const std::vector<double>& v) {
  double su = 0, sv = 0, suv = 0, suu = 0;
  const double n = double(u.size());
  for (size_t i = 0; i < u.size(); ++i) {
    su += u[i];
    sv += v[i];
    suv += u[i] * v[i];
    suu += u[i] * u[i];
  }
  const double m = (n * suv - su * sv) / (n * suu - su * su);
  return {m, (sv - m * su) / n};
}

TEST(RegressionTest, ExampleDataOfEveryType) {
  DecimalComma = false;
  const std::vector<double> x{4.1, 1.3, 1.2, 1.5, 1.1, 2.2};
  const std::vector<double> y{2.1, 2.4, 1.6, 7.4, 7.5, 3.4};
  struct Case {
    int type;
    const char *text, *m, *n, *r;
  };
  const Case cases[] = {
      {kLinearRegression, "-0.893617*X+5.764539", "-0.893617", "5.764539", "-0.381655"},
      {kLogarithmicRegression, "-2.023703*LN(X)+5.127392", "-2.023703", "5.127392", "-0.375157"},
      {kGeometricRegression, "4.207660*X^(-0.411419)", "-0.411419", "4.207660", "-0.312240"},
      {kReciprocalRegression, "3.843146/X+1.583502", "3.843146", "1.583502", "0.360982"},
      {kExponentialRegression, "4.890179*0.824800^X", "0.824800", "4.890179", "-0.336781"},
      {kTrigonometricRegression, "1.400367*SIN(X)+3.185715", "1.400367", "3.185715", "0.371235"},
  };
  for (const Case& c : cases) {
    const RegressionFit fit = FitRegression(c.type, x, y);
    ASSERT_EQ(fit.failure, 0) << c.type;
    EXPECT_EQ(FixedText(fit.m, 6, 10), c.m);
    EXPECT_EQ(FixedText(fit.n, 6, 10), c.n);
    ASSERT_TRUE(fit.r);
    EXPECT_EQ(FixedText(*fit.r, 6, 10), c.r);
    EXPECT_EQ(RegressionFunctionText(c.type, fit.m, fit.n, 6), c.text);
  }
  // Against the closed form of the linearised pairs, and the curve is the function the text names.
  std::vector<double> lx, ly;
  for (size_t i = 0; i < x.size(); ++i) {
    lx.push_back(std::log(x[i]));
    ly.push_back(std::log(y[i]));
  }
  const auto [gm, gn] = Line(lx, ly);
  const RegressionFit geometric = FitRegression(kGeometricRegression, x, y);
  EXPECT_NEAR(geometric.m, gm, 1e-12);
  EXPECT_NEAR(geometric.n, std::exp(gn), 1e-12);
  EXPECT_NEAR(*RegressionValue(kGeometricRegression, geometric.m, geometric.n, 2), std::exp(gn) * std::pow(2, gm),
              1e-12);
  const RegressionFit reciprocal = FitRegression(kReciprocalRegression, x, y);
  EXPECT_NEAR(*RegressionValue(kReciprocalRegression, reciprocal.m, reciprocal.n, 2), reciprocal.m / 2 + reciprocal.n,
              1e-12);
  EXPECT_EQ(RegressionFunctionText(kExponentialRegression, 0.8248, 4.890179, 5), "4.89018*0.82480^X");
}

TEST(RegressionTest, SpecialPairs) {
  DecimalComma = false;
  struct Case {
    int type;
    std::vector<double> x, y;
    int failure;
    const char *text, *r;
  };
  const Case cases[] = {
      {kLinearRegression, {1, 2, 3}, {2, 4, 6}, 0, "2.000000*X", "1.000000"},
      {kLinearRegression, {1, 2, 3}, {-2, -4, -6}, 0, "-2.000000*X", "-1.000000"},
      {kLinearRegression, {1, 2, 3}, {5, 5, 5}, 0, "0.000000*X+5.000000", "-----------"},
      {kLinearRegression, {2, 2, 2}, {1, 2, 3}, 92, "", ""},
      {kLogarithmicRegression, {0, 1, 2}, {1, 2, 3}, 88, "", ""},
      {kGeometricRegression, {1, 2, 3}, {1, -2, 3}, 89, "", ""},
      {kReciprocalRegression, {1, 0, 3}, {1, 2, 3}, 90, "", ""},
      {kExponentialRegression, {1, 2, 3}, {1, 0, 3}, 91, "", ""},
      {kLinearRegression, {1}, {1}, 56, "", ""},
      {kLinearRegression, {1, 2, 3}, {1, 2}, 56, "", ""},
  };
  for (const Case& c : cases) {
    const RegressionFit fit = FitRegression(c.type, c.x, c.y);
    EXPECT_EQ(fit.failure, c.failure) << c.text;
    if (c.failure) continue;
    EXPECT_EQ(RegressionFunctionText(c.type, fit.m, fit.n, 6), c.text);
    EXPECT_EQ(fit.r ? FixedText(*fit.r, 6, 10) : QStringLiteral("-----------"), c.r);
  }
  // An added term that is not 0 keeps its significant digits, also with a minus sign; one that is 0 is left
  // out (the fit takes its rounding noise to 0).
  EXPECT_EQ(RegressionFunctionText(kLinearRegression, 1, -1e-9, 6), "1.000000*X-1E-9");
  EXPECT_EQ(RegressionFunctionText(kLinearRegression, 1, 0, 6), "1.000000*X");
  // y = 3x with decimals that have no exact binary value: the added term is rounding noise, and so is the
  // slope of values that do not change.
  const RegressionFit line = FitRegression(kLinearRegression, std::vector<double>{0.1, 0.2, 0.3}, std::vector<double>{0.3, 0.6, 0.9});
  EXPECT_EQ(line.n, 0);
  EXPECT_EQ(RegressionFunctionText(kLinearRegression, line.m, line.n, 6), "3.000000*X");
  const RegressionFit flat = FitRegression(kLinearRegression, std::vector<double>{0.1, 0.2, 0.3}, std::vector<double>{0.7, 0.7, 0.7});
  EXPECT_EQ(RegressionFunctionText(kLinearRegression, flat.m, flat.n, 6), "0.000000*X+0.700000");
  EXPECT_EQ(RegressionFunctionText(kTrigonometricRegression, 1, -0.5, 6), "1.000000*SIN(X)-0.500000");
}

// Every type against least-squares fits of the transformed pairs computed with 60 digits (mpmath), the
// pairs being the decimals as typed: large x close together, x near 1e-3, y far from 0, negative x.
// Offsets of x or y cost no digits. A coefficient below the smallest double is 0.
TEST(RegressionTest, CentredSumsKeepTheDigitsOfOffsetData) {
  const std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> data = {
      {"large", {{1000000, 1000001, 1000002, 1000003, 1000004}, {1, 2.1, 2.9, 4.2, 4.8}}},
      {"small", {{0.001, 0.0011, 0.0012, 0.0013, 0.0014}, {5, 4.2, 3.9, 3.1, 2.2}}},
      {"yoffset", {{1, 2, 3, 4, 5}, {10000000.1, 10000000.25, 10000000.3, 10000000.45, 10000000.5}}},
      {"example", {{4.1, 1.3, 1.2, 1.5, 1.1, 2.2}, {2.1, 2.4, 1.6, 7.4, 7.5, 3.4}}},
      {"negative", {{-3, -1.5, -0.5, 2, 4}, {7, 3.5, 2, 1.25, 0.5}}},
      {"far", {{123456.5, 123456.75, 123457, 123457.25}, {3, 3.5, 4.25, 4.5}}},
  };
  struct Case {
    const char* data;
    int type;
    const char *m, *n, *r;
  };
  const Case cases[] = {
      {"large", 0, "0.9699999999999999733546474", "-969998.9399999999733545941", "0.9951990015225994638641415"},
      {"large", 1, "970001.9649985451429380255", "-13401071.32868451268534524", "0.995199027171816392502235"},
      {"large", 3, "-970003929999.2759732345866", "970004.9899972359788626258", "-0.9951990528206685873006559"},
      {"large", 5, "-0.1407539114937129119875633", "3.035050792564839109622627", "-0.05823142922787863130385787"},
      {"small", 0, "-6700.000000000001415534356", "11.72000000000000164649544", "-0.9891521472238001270055777"},
      {"small", 1, "-7.92369533666829116733645", "-49.66597483337688478964176", "-0.9838559627578491405355934"},
      {"small", 2, "-2.286695645005809190954346", "0.0000007301476958031413128732699", "-0.9595390379330971532470694"},
      {"small", 3, "0.009252503959571357297122681", "-4.140106659936084570319422", "0.9764276966070084366268654"},
      {"small", 5, "-6700.004818769504547972771", "11.72000377252211822967796", "-0.9891521408459778098264103"},
      {"yoffset", 0, "0.1", "10000000.02", "0.9853292781642931522959728"},
      {"yoffset", 1, "0.2472468373350569661502904", "10000000.08326156156588782", "0.9791836056305523571050671"},
      {"yoffset", 2, "2.472468300177864494039215e-8", "10000000.08326156276878682", "0.9791836065737508745447265"},
      {"yoffset", 3, "-0.4589493136219640971488912", "10000000.52958685322069694", "-0.9277476069215349547090643"},
      {"yoffset", 4, "1.000000009999999740000008", "10000000.02000000316999986", "0.985329277729026330471853"},
      {"yoffset", 5, "-0.1718535211765040736620022", "10000000.32605479996021054", "-0.9337704508039700248774233"},
      {"example", 0, "-0.8936170212765958179633728", "5.76453900709219876678078", "-0.3816552508555709396850293"},
      {"example", 1, "-2.02370310731606797299087", "5.127392486286189942443925", "-0.3751570169148556973550571"},
      {"example", 2, "-0.4114185968680043194855371", "4.207660495308695986689237", "-0.312240496486575643322553"},
      {"example", 3, "3.843145849703324710510341", "1.58350151825482645338925", "0.3609817589624955474347773"},
      {"example", 4, "0.8247998730218509956497245", "4.890179014278100518476503", "-0.3367811862512415606674165"},
      {"example", 5, "1.400366681061661392773581", "3.185714913378566813315935", "0.3712350832063081361435288"},
      {"negative", 0, "-0.8178913738019169329073482", "3.01357827476038338658147", "-0.8897232884618368430071892"},
      {"negative", 3, "-0.3901296829971181556195965", "2.674441642651296829971182", "-0.1489497022273943155458845"},
      {"negative", 4, "0.702011466300572839328747", "2.127876304145249740553489", "-0.9866394259745968375198468"},
      {"negative", 5, "-0.2270659109998137366374716", "2.783444910565356348845115", "-0.06570571154512193899477654"},
      {"far", 0, "2.1", "-259255.625", "0.9844951849708403885024488"},
      {"far", 1, "259259.4624990305318840437", "-3039462.654895874803839716", "0.9844952799037203390154472"},
      {"far", 3, "-32007366140.4662499392506", "259263.2999982078759962992", "-0.9844953748356775372001684"},
      {"far", 5, "8.598457166815416552261538", "12.00040990292442438590117", "0.6981852988061812633132752"},
  };
  const auto near = [](double got, const char* text) {
    const double want = std::strtod(text, nullptr);
    return std::fabs(got - want) <= 1e-13 * std::fabs(want);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.data) + " " + RegressionTitle(c.type).toStdString());
    const auto& [x, y] = data.at(c.data);
    const RegressionFit fit = FitRegression(c.type, x, y);
    ASSERT_EQ(fit.failure, 0);
    EXPECT_TRUE(near(fit.m, c.m)) << fit.m << " " << c.m;
    EXPECT_TRUE(near(fit.n, c.n)) << fit.n << " " << c.n;
    ASSERT_TRUE(fit.r);
    EXPECT_NEAR(*fit.r, std::strtod(c.r, nullptr), 1e-13);
  }
  // The power and exponential factors of the large data (5.346522079E-2298233, 6.887752839E-166352) and
  // the far data (2.160873453E-354659, 9.259978673E-30252) lie below the range of the numbers: no
  // function that would read 0.
  for (const char* name : {"large", "far"}) {
    EXPECT_EQ(FitRegression(kGeometricRegression, data.at(name).first, data.at(name).second).failure, 92) << name;
    EXPECT_EQ(FitRegression(kExponentialRegression, data.at(name).first, data.at(name).second).failure, 92) << name;
  }
  // Nor a factor below the normal range of a double, whose few bits would be written with six digits:
  // y = A·B^x through (1018; 1), (1019; 2.1), (1020; 4.3) has A = 3.6845E-323 (mpmath), the double 3.45846E-323.
  EXPECT_EQ(FitRegression(kExponentialRegression, std::vector<double>{1018, 1019, 1020}, std::vector<double>{1, 2.1, 4.3})
                .failure,
            92);
  // Nor the exponential base of the small data, 1.041732968E-845.
  EXPECT_EQ(FitRegression(kExponentialRegression, data.at("small").first, data.at("small").second).failure, 92);
  // x that are equal, or whose sines differ only by the rounding of x, leave no line.
  const std::vector<double> y{1, 2, 3};
  EXPECT_EQ(FitRegression(kReciprocalRegression, std::vector<double>{1e6, 1e6, 1e6}, y).failure, 92);
  EXPECT_EQ(FitRegression(kTrigonometricRegression, std::vector<double>{0, M_PI, 2 * M_PI}, y).failure, 92);
  EXPECT_EQ(FitRegression(kGeometricRegression, std::vector<double>{5, 5, 5}, y).failure, 92);
}

TEST(CorrelationTest, ExamplesAndGaps) {
  DecimalComma = false;
  const QStringList x{"0.2", "0.95", "1.7", "1.85", "2.1", "2.4", "2.55", "2.7", "2.95", "3", "3.1", "3.3"};
  const QStringList y{"0.65", "3", "5", "5.3", "6", "7", "7.2", "8", "9", "9.1", "9.2", "10"};
  const RelationValues one = EvaluateRelation("Y/X", x, y);
  ASSERT_EQ(one.values.size(), 12);
  EXPECT_EQ(RelationValueLine(one.values[0]), " 3.25");
  EXPECT_EQ(RelationValueLine(one.values[1]), " 3.15789");
  EXPECT_EQ(RelationValueLine(one.values[11]), " 3.0303");
  // Small values keep their digits: 1.234567E-6 would show 0 with five decimals.
  EXPECT_EQ(RelationValueLine(1.234567e-6), " 1.234567E-6");
  EXPECT_EQ(RelationValueLine(-0.0000031), " -3.1E-6");
  EXPECT_EQ(RelationValueLine(0.0), " 0");
  EXPECT_EQ(ShortText(*one.meanError, 10), "0.01572338378");
  EXPECT_EQ(one.certainDigits, 10);
  EXPECT_EQ(MeanErrorText(one), "0.01572338378");

  // A pair without a value is left out of the mean and the error.
  const RelationValues gap = EvaluateRelation("Y/X", {"0", "1", "2"}, {"5", "3", "6"});
  EXPECT_EQ(RelationValueLine(gap.values[0]), " ----");
  EXPECT_EQ(gap.evaluated, 2);
  EXPECT_DOUBLE_EQ(gap.mean, 3);
  EXPECT_DOUBLE_EQ(*gap.meanError, 0);
  // Values in exponent notation are read as the numbers they are.
  const RelationValues small = EvaluateRelation("Y/X", {"1.5E-7", "3E-7"}, {"3E-7", "6E-7"});
  EXPECT_DOUBLE_EQ(small.mean, 2);
  EXPECT_FALSE(EvaluateRelation("Y/X", {"0", "1"}, {"1", "1"}).meanError);
  // Values below the range of a double are not 0 (mpmath: e^-1000 = 5.0759588975E-435, e^-1001 =
  // 1.8673409226E-435, their sample variance 5.1476146544E-870).
  const RelationValues tiny = EvaluateRelation("E^(-X)", {"1000", "1001"}, {"1", "1"});
  EXPECT_EQ(RelationValueLine(tiny.values[0]), " 5.075958898E-435");
  EXPECT_EQ(RelationValueLine(tiny.values[1]), " 1.867340923E-435");
  EXPECT_EQ(MeanErrorText(tiny).left(9), "5.1476146");
}

// Values of the relation that agree in most of the digits of x and y: the mean error keeps only the
// digits the read x and y leave certain, and those are right (references from exact fractions).
TEST(CorrelationTest, CloseValuesShowOnlyTheirCertainDigits) {
  DecimalComma = false;
  const struct {
    QStringList x, y;
    const char* formula;
    double variance;
    int fewest, most;  // the certain digits expected
  } cases[] = {
      {{"99999999.000001", "99999999.000002", "99999999.000003"},
       {"99999999.000002", "99999999.000004", "99999999.000006"}, "Y-X", 1e-12, 3, 6},
      {{"9999999999.1", "9999999999.2", "9999999999.4"}, {"1", "1", "1"}, "X", 0.0233333333333333333, 6, 9},
      {{"1", "2", "3"}, {"1000000000.000001", "1000000000.000002", "1000000000.000004"}, "Y-1000000000", 2.3333333333333333e-12, 1, 4},
  };
  for (const auto& c : cases) {
    const RelationValues r = EvaluateRelation(c.formula, c.x, c.y);
    ASSERT_TRUE(r.meanError) << c.formula;
    EXPECT_GE(r.certainDigits, c.fewest) << c.formula;
    EXPECT_LE(r.certainDigits, c.most) << c.formula;
    // The digits shown are the reference's digits.
    EXPECT_EQ(MeanErrorText(r), ShortText(c.variance, r.certainDigits)) << c.formula;
  }
}

// The probable relation is the one of the smaller mean error, and not certain where the two lie within the
// change the roundings of the read x and y can make (exact fractions: Y/X of these pairs spreads by
// 1.2037037E-7, Y-2*X and Y-3*X are constant, 0.3 - 3·0.1 = 0).
TEST(CorrelationTest, TheProbableRelationIsCertainOnlyBeyondTheRoundings) {
  DecimalComma = false;
  const struct {
    QStringList x, y;
    const char *f1, *f2, *probable;
  } cases[] = {
      {{"1", "2", "3"}, {"2.001", "4.001", "6.001"}, "Y/X", "Y-2*X", "Y-2*X"},
      {{"1", "2", "3"}, {"2.001", "4.001", "6.001"}, "Y-2*X", "Y/X", "Y-2*X"},
      {{"0.1", "0.2", "0.3"}, {"0.3", "0.6", "0.9"}, "Y/X", "Y-3*X", "Y-3*X (not certain)"},
      {{"0.1", "0.2", "0.3"}, {"0.3", "0.6", "0.9"}, "Y-3*X", "X*X", "Y-3*X"},
      {{"0.001", "0.002", "0.003"}, {"0.001", "0.004", "0.009"}, "Y/X^2", "Y/X", "Y/X^2"},
  };
  for (const auto& c : cases) {
    const RelationValues first = EvaluateRelation(c.f1, c.x, c.y), second = EvaluateRelation(c.f2, c.x, c.y);
    EXPECT_EQ(ProbableRelationText(first, second, c.f1, c.f2), c.probable) << c.f1 << " " << c.f2;
  }
  // A value within the roundings of 0 has no certain digit; one beyond them keeps its digits.
  EXPECT_EQ(RelationValueLine(-5.421010862e-20L, 1e-18L), " -5E-20 (not certain)");
  EXPECT_EQ(RelationValueLine(1.234567e-6L, 1e-18L), " 1.234567E-6");
  EXPECT_EQ(RelationValueLine(0.0L, 1e-18L), " 0");
  const RelationValues exact = EvaluateRelation("Y-3*X", {"0.1", "0.2", "0.3"}, {"0.3", "0.6", "0.9"});
  for (qsizetype i = 0; i < exact.values.size(); ++i) {
    const QString line = RelationValueLine(exact.values[i], exact.valueErrors.value(i));
    EXPECT_TRUE(line == " 0" || line.endsWith(" (not certain)")) << line.toStdString();
  }
}

class ValueFilesTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    BuildMessageCatalogue();
    DecimalComma = false;
  }
  void TearDown() override {
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  QString Write(const QString& name, const QByteArray& content) {
    const QString path = dir_.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return path;
  }
  QTemporaryDir dir_;
};

TEST_F(ValueFilesTest, ValuesFilesAreReadWholeOrNotAtAll) {
  testing_support::MessageRecorder messages;
  QStringList texts{"7"};
  EXPECT_TRUE(ReadValuesFile(Write("a.anf", "1.5\r\n\r\n-2\r\n"), texts));
  EXPECT_EQ(texts, (QStringList{"1.5", "-2"}));
  EXPECT_FALSE(ReadValuesFile(Write("b.anf", "1\r\nx\r\n"), texts));
  QByteArray many;
  for (int i = 0; i < 1001; ++i) many += "1\r\n";
  EXPECT_FALSE(ReadValuesFile(Write("c.anf", many), texts));
  EXPECT_FALSE(ReadValuesFile(dir_.filePath("missing.anf"), texts));
  EXPECT_EQ(texts, (QStringList{"1.5", "-2"}));
  EXPECT_EQ(messages.Indices().mid(0, 2), (QList<int>{116, 63}));

  const QString rgf = dir_.filePath("p.rgf");
  ASSERT_TRUE(WriteRegressionFile(rgf, {"1", "2"}, {"3", "4"}));
  QFile f(rgf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray(" 1 3 \r\n 2 4 \r\n"));
  QStringList x, y;
  EXPECT_TRUE(ReadRegressionFile(rgf, x, y));
  EXPECT_EQ(y, (QStringList{"3", "4"}));
}

// A value of more than 18 integer digits has no line in the value lists: the file is refused.
TEST_F(ValueFilesTest, ValuesTooLargeForTheListsAreRefused) {
  testing_support::MessageRecorder messages;
  QStringList texts{"7"};
  EXPECT_FALSE(ReadValuesFile(Write("big.anf", "0.21\r\n10000050000000050000\r\n"), texts));
  EXPECT_EQ(texts, QStringList{"7"});
  QStringList x{"1"}, y{"2"};
  EXPECT_FALSE(ReadRegressionFile(Write("big.rgf", " 7777777777777777777777770 1010 \r\n 0 1 \r\n"), x, y));
  EXPECT_FALSE(ReadRegressionFile(Write("bigy.rgf", " 1 -1E19 \r\n"), x, y));
  EXPECT_EQ(x, QStringList{"1"});
  EXPECT_EQ(y, QStringList{"2"});
  EXPECT_EQ(messages.Indices(), (QList<int>{116, 116, 116}));
  EXPECT_TRUE(ReadValuesFile(Write("edge.anf", "12345678901234567\r\n1E5\r\n"), texts));
  EXPECT_EQ(texts, (QStringList{"12345678901234567", "1E5"}));
}

TEST_F(ValueFilesTest, RecentFilesKeepTheLastFourMostRecentFirst) {
  RecentFiles recent(QStringLiteral("Analyse"));
  recent.Load();
  for (const char* name : {"a", "b", "c", "d", "e"}) recent.Add(QString::fromLatin1(name));
  EXPECT_EQ(recent.Names(), (QStringList{"e", "d", "c", "b"}));
  recent.Add("C");
  EXPECT_EQ(recent.Names(), (QStringList{"C", "e", "d", "b"}));
  recent.Save();
  RecentFiles again(QStringLiteral("Analyse"));
  again.Load();
  EXPECT_EQ(again.Names(), recent.Names());
}

}  // namespace
}  // namespace kv
