// The differentiation window's "Print values": the analysis of its function as three equal columns.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <vector>

#include "analysis/analysis_commands.h"
#include "calculus/calculus_commands.h"
#include "calculus/differentiation_window.h"
#include "core/display_settings.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/graph_registries.h"
#include "platform/mask_edit.h"
#include "reports/print_modes.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "support/qt_print.h"
#include "support/report_preview_hook.h"

namespace kv {
namespace {

class DifferentiationReportTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    BuildMessageCatalogue();
    DecimalComma = false;
    GraphSteps() = {};
    RegisterCalculusWindows();
    RegisterAnalysisCommands({}, {});
  }
  void TearDown() override {
    if (Form111) delete Form111.data();
    if (Form21) delete Form21.data();
    testing_support::DeletePendingWindows();
    GraphSteps() = {};
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  testing_support::MessageRecorder messages_;
};

TEST_F(DifferentiationReportTest, PrintValuesListsTheAnalysisInThreeEqualColumns) {
  CreateFormOnce(Form111);
  Form111->show();
  Form111->Beispiel1numerisch1Click();
  std::vector<ReportDocument> documents;
  {
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    Form111->Werte1Click();
    testing_support::DeletePendingWindows();
  }
  ASSERT_FALSE(documents.empty());
  const ReportPage& page = documents.back().pages[0];
  EXPECT_EQ(page.Find("QRLabel1")->text, "Differentiation");
  EXPECT_EQ(page.Find("QRLabel8")->text, "Inflection points");
  EXPECT_EQ(page.Find("QRLabel31")->text, "f(x) = " + Form111->Ed_Formel->text().trimmed());
  EXPECT_TRUE(page.Find("QRLabel34")->text.startsWith("Analysed range: "));
  EXPECT_EQ(page.Find("QRLabel35"), nullptr);
  const int rows = std::max({Form111->Lb_Nullstellen->count(), Form111->Lb_Hochpunkte->count(),
                             Form111->Lb_Wendepunkte->count()});
  ASSERT_GT(rows, 0);
  for (const char* cell : {"QRLabel2", "QRLabel4", "QRLabel5"}) EXPECT_EQ(page.Count(cell), rows) << cell;
}

}  // namespace
}  // namespace kv
