// The figure windows where a blank field is a quantity not given (or 0): a field left with a sign alone is
// no blank but a text that is no number, refused with the field selected, and nothing is computed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <functional>

#include "core/display_settings.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "geometry/general_triangle_window.h"
#include "geometry/geometry_commands.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

class LoneSignFieldsWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    // The case list types "-." with a point, so the separator is fixed here and does not depend on
    // what the settings loaded just before.
    DecimalComma = false;
    ScalingType = 3;
    GraphSteps() = {};
    tables_ = SaveTables();
    RegisterGeometryCommands({});
  }
  void TearDown() override {
    // Usually Form69 is already gone, because the test deletes it after each round. Its QPointer
    // is then null and delete does nothing. After a failed ASSERT this loop removes the window
    // that was left open.
    for (QObject* w : {static_cast<QObject*>(Form69.data()), static_cast<QObject*>(Form21.data()),
                       static_cast<QObject*>(Form2.data())})
      delete w;
    // Windows go first, while the tables, graph state and global settings they may still use
    // exist; only then is the shared state put back.
    testing_support::DeletePendingWindows();
    RestoreTables(tables_);
    GraphSteps() = {};
    ResetGraphCanvases();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  template <class T>
  static T* Open(QPointer<T>& form) {
    CreateFormOnce(form);
    form->show();
    QApplication::setActiveWindow(form);
    return form.data();
  }

  TableSnapshot tables_;
  testing_support::MessageRecorder messages_;
};

// The members are functions because Form69 does not exist while the table of cases is built. Its
// fields and buttons can be reached only after open() has run.
struct LoneSignCase {
  const char* name;
  std::function<QWidget*()> open;
  // The refused entry carries nullptr as its text, since the loop supplies the sign.
  std::function<QList<std::pair<MaskEdit*, const char*>>()> given;  // typed in this order, the last one refused
  std::function<QPushButton*()> calculate;
  std::function<QPushButton*()> graph;
};

TEST_F(LoneSignFieldsWindowTest, ASignAloneIsRefusedAndNotTakenAsNotGiven) {
  // Lengths and angles take no sign; the coordinates of the points do, and a blank one is 0.
  const LoneSignCase cases[] = {
      {"triangle, points", [] { Open(Form69); ClickThroughWindow(Form69->Rg_Drei_Punkte); return Form69.data(); },
       [] { return QList<std::pair<MaskEdit*, const char*>>{{Form69->Ed_A_X, "1"}, {Form69->Ed_B_Y, "2"},
                                                            {Form69->Ed_B_X, nullptr}}; },
       [] { return Form69->Btn_Punkte; }, [] { return Form69->Btn_Graph; }},
      {"triangle, first point", [] { Open(Form69); ClickThroughWindow(Form69->Rg_Drei_Punkte); return Form69.data(); },
       [] { return QList<std::pair<MaskEdit*, const char*>>{{Form69->Ed_B_X, "4"}, {Form69->Ed_C_Y, "3"},
                                                            {Form69->Ed_A_X, nullptr}}; },
       [] { return Form69->Btn_Punkte; }, [] { return Form69->Btn_Graph; }},
  };
  for (const LoneSignCase& c : cases) {
    for (const char* sign : {"-", "-."}) {
      SCOPED_TRACE(std::string(c.name) + " " + sign);
      QWidget* form = c.open();
      // Must follow c.open(), because the list holds pointers to the fields of the window just
      // created.
      const auto given = c.given();
      // Stops before the last entry and passes the next field as the third argument: in the first
      // case "1" goes into Ed_A_X with Ed_B_Y next, then "2" into Ed_B_Y with Ed_B_X next.
      for (int i = 0; i + 1 < given.size(); ++i) testing_support::TypeIntoField(given[i].first, given[i].second, given[i + 1].first);
      MaskEdit* refused = given.last().first;
      // Anything reported while the valid fields were filled must not count towards the single
      // message expected below.
      messages_.Clear();
      testing_support::TypeIntoField(refused, sign, c.calculate());
      ASSERT_EQ(messages_.Texts().size(), 1) << messages_.Texts().join('\n').toStdString();
      // The same text is expected for both signs: "-." is also reported as '-', without its point.
      EXPECT_EQ(messages_.Texts()[0], "'-' is not a valid floating point value");
      testing_support::ExpectRefusedField(refused);
      EXPECT_FALSE(c.graph()->isEnabled());
      // Deleting the window clears its QPointer, so the next round opens a fresh one without the
      // values typed in this round.
      delete form;
    }
  }
}

}  // namespace
}  // namespace kv
