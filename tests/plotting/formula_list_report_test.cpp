/*
 * Runs the saved-formula report from a registered print mode to the finished pages. Each test
 * registers a mode whose callback yields a list box, then Print triggers the print command and a
 * preview hook runs the report and keeps the resulting document. The registration is scoped, so it
 * has to stay alive until Print returns. The fixture resets the shared state on both sides of a
 * test and removes a leftover Form21.
 */
#include "reports/formula_list_report.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <memory>

#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "reports/table_reports.h"
#include "support/report_preview_hook.h"

namespace kv {
namespace {

// Gathers the QRLabel2 texts in page order. The report places one for each list entry, so the size
// of the result is the number of printed rows.
QStringList Rows(const ReportPage& page) {
  QStringList rows;
  for (const PlacedText& t : page.texts)
    if (t.itemName == "QRLabel2") rows << t.text;
  return rows;
}

class FormulaListReportTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override {
    if (Form21) delete Form21.data();
    testing_support::DeletePendingWindows();
    ResetSharedState();
  }

  // The print command of a window with the list `box`; returns what the preview showed.
  std::vector<ReportDocument> Print(int mode) {
    std::vector<ReportDocument> documents;
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    PreviewPrintMode(quint8(mode));
    testing_support::DeletePendingWindows();
    return documents;
  }

  std::unique_ptr<QListWidget> box_ = std::make_unique<QListWidget>();
};

TEST_F(FormulaListReportTest, SecondFunctionWindowOnlyNeedsRegistering) {
  // The callback fetches the list when the report needs it, which is why the entries added on the
  // next line are still printed.
  ScopedPrintMode mode(SavedFormulaListMode(
      kFormulasIIPrintMode, [this]() -> const QListWidget* { return box_.get(); }, ExplicitFormulaListTitle));
  box_->addItems({"SIN(X)", "", "X^2 + 1"});
  std::vector<ReportDocument> documents = Print(kFormulasIIPrintMode);
  ASSERT_EQ(documents.size(), 1u);
  ASSERT_EQ(documents[0].pages.size(), 1u);
  const ReportPage& page = documents[0].pages[0];
  ASSERT_TRUE(page.Find("QRLabel1"));
  EXPECT_EQ(page.Find("QRLabel1")->text, "Saved formulae in explicit form");
  EXPECT_EQ(page.Find("QRLabel1")->alignment, ReportAlignment::Center);
  // A row is the entry behind one blank; an empty entry keeps its row and prints as that blank
  // alone.
  EXPECT_EQ(Rows(page), QStringList({" SIN(X)", " ", " X^2 + 1"}));
  EXPECT_EQ(page.Count("QRLabel4") + page.Count("QRLabel6") + page.Count("QRLabel35"), 0);
  EXPECT_EQ(page.Count("QRSysData3"), 1);  // the page footer
}

TEST_F(FormulaListReportTest, ManyFormulasRunOverPagesUnderTheTitle) {
  ScopedPrintMode mode(SavedFormulaListMode(
      kFormulasIIPrintMode, [this]() -> const QListWidget* { return box_.get(); },
      [] { return QString("T"); }));
  for (int i = 0; i < 120; ++i) box_->addItem(QStringLiteral("%1*X").arg(i));
  std::vector<ReportDocument> documents = Print(kFormulasIIPrintMode);
  ASSERT_EQ(documents.size(), 1u);
  ASSERT_GE(documents[0].pages.size(), 2u);
  int rows = 0;
  for (const ReportPage& page : documents[0].pages) {
    EXPECT_EQ(page.Count("QRLabel1"), 1);
    rows += int(Rows(page).size());
  }
  // Summing over the pages catches a row that is lost or repeated at a page break.
  EXPECT_EQ(rows, 120);
}

TEST_F(FormulaListReportTest, ClosedWindowPrintsNoRows) {
  // A null list must still give one page with the title on it.
  ScopedPrintMode mode(SavedFormulaListMode(
      kFormulasIIPrintMode, []() -> const QListWidget* { return nullptr; }, ExplicitFormulaListTitle));
  std::vector<ReportDocument> documents = Print(kFormulasIIPrintMode);
  ASSERT_EQ(documents.size(), 1u);
  ASSERT_EQ(documents[0].pages.size(), 1u);
  EXPECT_TRUE(Rows(documents[0].pages[0]).isEmpty());
  EXPECT_EQ(documents[0].pages[0].Count("QRLabel1"), 1);
}

}  // namespace
}  // namespace kv
