#include "reports/affine_map_reports.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(AffineMapReports, ProtocolRowsDropBlankLinesAndJoinRulePairs) {
  const QString rule(74, QLatin1Char('='));
  const QString hyphens(70, QLatin1Char('-'));
  const QStringList lines = {"Transformation T1/1", "", "1\t0\t1", "   ", "no tab", rule, rule, "", rule};
  EXPECT_EQ(AffineProtocolRows(lines, 3),
            (QList<QStringList>{{"", "", "Transformation T1/1"}, {"1", "0", "1"}, {"", "", "no tab"}, {hyphens, " ", " "}}));
  EXPECT_EQ(AffineProtocolRows(lines, 1),
            (QList<QStringList>{{"Transformation T1/1"}, {"1\t0\t1"}, {"no tab"}, {hyphens}}));
  EXPECT_TRUE(AffineProtocolRows({}, 3).isEmpty());
}

TEST(AffineMapReports, VertexLinesHoldFourPointsEach) {
  std::array<QString, 24> points;
  for (int i = 0; i < 12; ++i) {
    points[std::size_t(i)] = QStringLiteral(" %1 ").arg(i);
    points[std::size_t(12 + i)] = QStringLiteral("-1");
  }
  auto lines = SheetVertexLines(points, 1);
  EXPECT_EQ(lines[0], QStringLiteral("  P1 (0/-1)"));
  EXPECT_TRUE(lines[1].isEmpty() && lines[2].isEmpty());
  lines = SheetVertexLines(points, 12);
  EXPECT_EQ(lines[1], QStringLiteral("  P5 (4/-1)  P6 (5/-1)  P7 (6/-1)  P8 (7/-1)"));
  EXPECT_EQ(lines[2], QStringLiteral("  P9 (8/-1)  P10 (9/-1)  P11 (10/-1)  P12 (11/-1)"));
}

}  // namespace
}  // namespace kv
