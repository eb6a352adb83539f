// The integral and function value windows: a command that refuses the text of a number field shows the invalid-number
// message, leaves the refused field focused with its text selected and computes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "analysis/analysis_commands.h"
#include "analysis/analysis_state.h"
#include "analysis/function_values_dialog.h"
#include "analysis/integrals_3d_window.h"
#include "core/display_settings.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/world_drawing.h"
#include "graph3d/graph3d_state.h"
#include "platform/mask_edit.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

class RefusedAnalysisFieldsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    BuildMessageCatalogue();
    DecimalComma = false;
    ScalingType = 3;
    GraphSteps() = {};
    RegisterAnalysisCommands({}, {});
    Put("Formulas/fornorm.fxx", "");
  }
  void TearDown() override {
    for (QObject* w : {static_cast<QObject*>(Form181.data()), static_cast<QObject*>(Form90.data()),
                       static_cast<QObject*>(Form21.data()), static_cast<QObject*>(Form2.data())})
      delete w;
    testing_support::DeletePendingWindows();
    GraphSteps() = {};
    ResetGraphCanvases();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  testing_support::MessageRecorder messages_;
};

template <class T>
T* Show(QPointer<T>& form, QWidget* parent = nullptr) {
  if (parent != nullptr)
    CreateFormOnce(form, parent);
  else
    CreateFormOnce(form);
  form->show();
  QApplication::setActiveWindow(form);
  return form.data();
}

QString Rows(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows.join('\n');
}

struct RefusedCase {
  const char* name;
  std::function<MaskEdit*()> open;  // gives the field to refuse
  std::vector<const char*> typed;   // texts the window refuses in that field
  std::function<QPushButton*()> button;
  std::function<QString()> result;
};

TEST_F(RefusedAnalysisFieldsTest, TheRefusedFieldIsFocusedAndNothingIsComputed) {
  const RefusedCase cases[] = {
      {"integral", [] {
         IntegralFunctionForm = 1;
         Show(Form90)->Ed_Oben->setText(QStringLiteral("X"));
         return Form90->Ed_Von;
       }, {"-", ""}, [] { return Form90->Btn_Berechnen; }, [] { return Rows(Form90->Lb_Ausgabe); }},
      {"function values", [] {
         IntegralFunctionForm = 1;
         CreateFormOnce(Form90);
         Form90->Ed_Oben->setText(QStringLiteral("X"));
         FunctionValuesOfF1 = 1;
         FunctionValuesKind = 1;
         return Show(Form181, Form90.data())->Ed_Bis;
       }, {"-", ""}, [] { return Form181->Btn_Berechnen; }, [] { return Rows(Form181->Lb_Werte); }},
  };
  for (const RefusedCase& c : cases) {
    for (const char* typed : c.typed) {
      SCOPED_TRACE(std::string(c.name) + " '" + typed + "'");
      MaskEdit* refused = c.open();
      testing_support::TypeIntoField(refused, typed, c.button());
      const QString before = c.result();
      messages_.Clear();
      testing_support::ClickThroughWindow(c.button());
      ASSERT_EQ(messages_.Texts().size(), 1) << messages_.Texts().join('\n').toStdString();
      EXPECT_TRUE(messages_.Texts()[0].endsWith("' is not a valid floating point value"))
          << messages_.Texts()[0].toStdString();
      testing_support::ExpectRefusedField(refused);
      EXPECT_EQ(c.result(), before);
      EXPECT_FALSE(Form2);
      for (QWidget* w : {static_cast<QWidget*>(Form181.data()), static_cast<QWidget*>(Form90.data())}) delete w;
    }
  }
}

}  // namespace
}  // namespace kv
