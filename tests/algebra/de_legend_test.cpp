#include <gtest/gtest.h>

#include "algebra/differential/de_legend.h"
#include "core/decimal_separator.h"

namespace kv {
namespace {

class DELegendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldComma_ = DecimalComma;
    DecimalComma = false;
  }
  void TearDown() override { DecimalComma = oldComma_; }
  bool oldComma_ = false;
};

QStringList Texts(const QList<DELegendRow>& rows) {
  QStringList out;
  for (const DELegendRow& r : rows) out << QStringLiteral("%1@%2:%3").arg(r.row).arg(r.x).arg(r.text);
  return out;
}

TEST_F(DELegendTest, FirstAndSecondOrder) {
  DEProblemTexts p{{" SIN(X*2+0.2*Y) ", "", ""}, {"   2.000", "", ""}, "  -1.000", "   5.000", "50"};
  EXPECT_EQ(Texts(FirstOrderLegendRows(p)),
            QStringList({"0@55:Results of the differential equation:  dy = SIN(X*2+0.2*Y)",
                         "1@55:Initial value: y(-1) = 2", "2@55:Range: -1 <= x <= 5", "3@55:Count of steps: 50"}));
  p.starts[1] = "3.500";
  const QStringList second = Texts(SecondOrderLegendRows(p));
  ASSERT_EQ(second.size(), 5);
  EXPECT_EQ(second[0], "0@55:Results of differential equation:  f`` = SIN(X*2+0.2*Y)");
  EXPECT_EQ(second[2], QString::fromUtf8("2@55:Initial value: y\u00b4(-1) = 3.5"));
  EXPECT_EQ(second[4], "4@55:Count of points: 50");
}

TEST_F(DELegendTest, SetRowsFollowTheEquationCount) {
  const DEProblemTexts p{{"-2*Y1", "Y2", "-Y3"}, {"1", "1.50", "1"}, "1", "4", "7"};
  const QStringList one = Texts(SystemLegendRows(p, 1, false));
  EXPECT_EQ(one, QStringList({"0@55:Results of the set of equations:  dy = -2*Y1", "3@55:Initial value: y1(1) = 1",
                              "6@55:Range: 1 <= x <= 4", "7@55:Count of points: 7"}));
  const QStringList three = Texts(SystemLegendRows(p, 3, true));
  ASSERT_EQ(three.size(), 8);
  EXPECT_EQ(three[1], "1@225:dy = Y2");
  EXPECT_EQ(three[2], "2@225:dy = -Y3");
  EXPECT_EQ(three[4], "4@55:Initial value: y2(1) = 1.5");
  EXPECT_EQ(Texts(SystemLegendRows(p, 2, false))[1], "1@198:dy = Y2");
}

}  // namespace
}  // namespace kv
