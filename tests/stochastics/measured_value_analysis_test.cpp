#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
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
  // An added term that shows as zero is left out, also with a minus sign.
  EXPECT_EQ(RegressionFunctionText(kLinearRegression, 1, -1e-9, 6), "1.000000*X");
  EXPECT_EQ(RegressionFunctionText(kTrigonometricRegression, 1, -0.5, 6), "1.000000*SIN(X)-0.500000");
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
  EXPECT_EQ(ShortText(*one.meanError, 10), "0.01572338378");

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
