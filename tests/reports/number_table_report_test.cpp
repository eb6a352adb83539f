#include "reports/number_table_report.h"

#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "reports/table_reports.h"
#include "support/qt_print.h"
#include "support/report_preview_hook.h"

namespace kv {
namespace {

constexpr int kNumberTableTestMode = 231;

QStringList NumberTableTexts(const ReportDocument& doc, const QString& item) {
  QStringList out;
  for (const ReportPage& page : doc.pages)
    for (const PlacedText& t : page.texts)
      if (t.itemName == item) out << t.text;
  return out;
}

class NumberTableReportTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override {
    delete Form21.data();
    testing_support::DeletePendingWindows();
    ResetSharedState();
  }
  ReportDocument Preview(int parts, const QStringList& lines) {
    ScopedPrintMode mode(NumberTableMode(
        kNumberTableTestMode, [parts] { return parts; }, [lines, parts] { FillNumberTableLists(lines, parts); },
        [parts] {
          NumberTableHeader header;
          header.title = QStringLiteral("Numbers");
          header.captions = {{QStringLiteral("QRLabel31"), QStringLiteral("from: 0")}};
          header.shown = QStringList{"QRLabel31"} + NumberTableColumnLabels(parts);
          return header;
        }));
    ReportDocument doc;
    testing_support::ScopedPreviewHook hook([&](Report& report) { doc = report.Run(); });
    PreviewPrintMode(kNumberTableTestMode);
    return doc;
  }
};

TEST_F(NumberTableReportTest, ASecondPartWiderThanItsColumnGoesOnInTheRowsBelow) {
  FillWrappedNumberTableLists({" k = 2\t1234 ", "k = 1\t12345", "k\t123456789", "", "x"}, 4);
  EXPECT_EQ(ReportList1, QStringList({"k = 2\t1234", "k = 1\t12345", "k\t123456789", "", "x"}));
  EXPECT_EQ(ReportList2, QStringList({"k = 2", "k = 1", "", "k", "", "", "", ""}));
  EXPECT_EQ(ReportList3, QStringList({"1234", "1234", "5", "1234", "5678", "9", "", "x"}));
}

TEST_F(NumberTableReportTest, UncutLinesAreTrimmedIntoTheFirstColumn) {
  const ReportDocument doc = Preview(1, {"     2", "  3\t4 "});
  ASSERT_EQ(doc.pages.size(), 1u);
  EXPECT_EQ(doc.pages[0].Find("QRLabel1")->text, "Numbers");
  EXPECT_EQ(doc.pages[0].Find("QRLabel31")->text, "from: 0");
  EXPECT_EQ(doc.pages[0].Find("QRLabel32"), nullptr);
  EXPECT_EQ(doc.pages[0].Find("QRLabel6"), nullptr);
  EXPECT_EQ(NumberTableTexts(doc, "QRLabel2"), QStringList({" 2", " 3\t4"}));
  EXPECT_TRUE(NumberTableTexts(doc, "QRLabel4").isEmpty());
}

TEST_F(NumberTableReportTest, LinesCutIntoFourPartsFillTheColumnsFromTheLeft) {
  const ReportDocument doc = Preview(4, {"5\t7\t11\t13", "a\tb", "whole"});
  EXPECT_EQ(NumberTableTexts(doc, "QRLabel2"), QStringList({" 5", " a", " "}));
  EXPECT_EQ(NumberTableTexts(doc, "QRLabel4"), QStringList({" 7", " ", " "}));
  EXPECT_EQ(NumberTableTexts(doc, "QRLabel5"), QStringList({" 11", " ", " "}));
  EXPECT_EQ(NumberTableTexts(doc, "QRLabel10"), QStringList({" 13", " b", " whole"}));
}

TEST_F(NumberTableReportTest, EmptyListGivesTheHeaderAlone) {
  const ReportDocument doc = Preview(2, {});
  ASSERT_EQ(doc.pages.size(), 1u);
  EXPECT_EQ(doc.pages[0].Find("QRLabel1")->text, "Numbers");
  EXPECT_TRUE(NumberTableTexts(doc, "QRLabel2").isEmpty());
}

}  // namespace
}  // namespace kv
