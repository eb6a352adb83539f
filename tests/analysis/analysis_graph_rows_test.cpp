// The once-only guard of the rows that the analysis graph windows register.
#include <gtest/gtest.h>

#include "analysis/analysis_graph_rows.h"
#include "core/shared_state.h"

namespace kv {
namespace {

TEST(AnalysisGraphRows, EachNameIsInstalledOnceUntilTheTablesArePutBack) {
  const TableSnapshot before = SaveTables();
  EXPECT_TRUE(FirstRowsInstall(QStringLiteral("first window")));
  EXPECT_FALSE(FirstRowsInstall(QStringLiteral("first window")));
  EXPECT_TRUE(FirstRowsInstall(QStringLiteral("second window")));
  RestoreTables(before);
  EXPECT_TRUE(FirstRowsInstall(QStringLiteral("first window")));
}

}  // namespace
}  // namespace kv
