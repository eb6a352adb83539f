// The 3D function windows: a command that refuses the text of a number field shows the invalid-number
// message, leaves the refused field focused with its text selected and opens no view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <functional>

#include "core/messages.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "surfaces/filled_surface_panel.h"
#include "surfaces/filled_surface_view.h"
#include "surfaces/filled_surface_window.h"
#include "surfaces/implicit_function_window.h"
#include "surfaces/surface_windows.h"

namespace kv {
namespace {

class RefusedGraph3dFieldsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    DecimalComma = false;
    RegisterSurfaceWindows({});
    RegisterGraph3dCommands({}, {});
    Put("Files/forxy.fdd", "");
  }
  void TearDown() override {
    for (QObject* w : {static_cast<QObject*>(Form112.data()), static_cast<QObject*>(Form348.data()),
                       static_cast<QObject*>(Form349.data()), static_cast<QObject*>(Form350.data()),
                       static_cast<QObject*>(Form42.data()), static_cast<QObject*>(Form21.data())})
      delete w;
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  testing_support::MessageRecorder messages_;
};

template <class T>
T* Show(QPointer<T>& form) {
  CreateFormOnce(form);
  form->show();
  QApplication::setActiveWindow(form);
  return form.data();
}

struct RefusedCase {
  const char* name;
  std::function<MaskEdit*()> open;  // gives the field to refuse
  std::function<QPushButton*()> button;
};

TEST_F(RefusedGraph3dFieldsTest, TheRefusedFieldIsFocusedAndNoViewOpens) {
  const RefusedCase cases[] = {
      {"implicit function", [] {
         TForm112* w = Show(Form112);
         w->Ed_Formel->setText(QStringLiteral("X^2+Y^2-1"));
         return w->Edit3;
       }, [] { return Form112->Btn_Graph; }},
      {"filled surface", [] {
         TForm348* w = Show(Form348);
         w->Ed_Formel->setText(QStringLiteral("X+Y"));
         return w->Edit2;
       }, [] { return Form348->Btn_Graph; }},
  };
  for (const RefusedCase& c : cases) {
    for (const char* typed : {"-", ""}) {
      SCOPED_TRACE(std::string(c.name) + " '" + typed + "'");
      MaskEdit* refused = c.open();
      testing_support::TypeIntoField(refused, typed, c.button());
      messages_.Clear();
      testing_support::ClickThroughWindow(c.button());
      ASSERT_EQ(messages_.Texts().size(), 1) << messages_.Texts().join('\n').toStdString();
      EXPECT_TRUE(messages_.Texts()[0].endsWith("' is not a valid floating point value"))
          << messages_.Texts()[0].toStdString();
      testing_support::ExpectRefusedField(refused);
      EXPECT_FALSE(Form42);
      EXPECT_FALSE(Form349);
      delete refused->window();
    }
  }
}

}  // namespace
}  // namespace kv
