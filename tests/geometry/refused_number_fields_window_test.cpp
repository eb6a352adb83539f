// The conic and polygon windows: a command that refuses the text of a number field shows the
// invalid-number message, leaves the refused field focused with its text selected and computes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "core/display_settings.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "geometry/conics/axis_parallel_conic_window.h"
#include "geometry/conics/general_conic_window.h"
#include "geometry/conics/midpoint_conic_window.h"
#include "geometry/geometry_commands.h"
#include "geometry/polygon_state.h"
#include "geometry/polygons_window.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"  // DeletePendingWindows
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

class RefusedNumberFieldsWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    DecimalComma = false;
    ScalingType = 3;
    GraphSteps() = {};
    tables_ = SaveTables();
    RegisterGeometryCommands({});
    ResetPolygonState();
  }
  void TearDown() override {
    for (QWidget* w : {static_cast<QWidget*>(Form104.data()), static_cast<QWidget*>(Form105.data()),
                       static_cast<QWidget*>(Form185.data()), static_cast<QWidget*>(Form96.data()),
                       static_cast<QWidget*>(Form2.data())})
      delete w;
    testing_support::DeletePendingWindows();
    RestoreTables(tables_);
    GraphSteps() = {};
    ResetGraphCanvases();
    ResetPolygonState();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  TableSnapshot tables_;
  testing_support::MessageRecorder messages_;
};

template <class T>
T* Open(QPointer<T>& form) {
  CreateFormOnce(form);
  form->show();
  QApplication::setActiveWindow(form);
  return form.data();
}

QString Shown(ConicWindowBase* window, const char* label) {
  QLabel* l = window->ValueLabel(QString::fromLatin1(label));
  return l && l->isVisibleTo(window) ? l->text() : QStringLiteral("<hidden>");
}

struct RefusedCase {
  const char* name;
  std::function<void()> open;
  std::function<QList<std::pair<MaskEdit*, const char*>>()> given;  // typed in this order, the last one refused
  std::function<QPushButton*()> button;
  std::function<QString()> result;  // what the command writes when it computes
};

TEST_F(RefusedNumberFieldsWindowTest, TheRefusedFieldIsFocusedAndNothingIsComputed) {
  const RefusedCase cases[] = {
      {"conic and line", [] { ConicSectionIndex = 0; Open(Form104); },
       [] { return QList<std::pair<MaskEdit*, const char*>>{{Form104->Ed_A, "4"}, {Form104->Ed_Zahl, "1"},
                                                            {Form104->Ed_B, nullptr}}; },
       [] { return Form104->Btn_Berechnen; }, [] { return Shown(Form104.data(), "Lbl_Halb_a"); }},
      {"axis-parallel conic", [] { Open(Form185); },
       [] { return QList<std::pair<MaskEdit*, const char*>>{{Form185->Ed_A, "2"}, {Form185->Ed_B, "1"},
                                                            {Form185->Ed_Zahl, "1"}, {Form185->Ed_D, nullptr}}; },
       [] { return Form185->Btn_Berechnen; }, [] { return Shown(Form185.data(), "Lbl_Halb_a"); }},
      {"general conic", [] { Open(Form105); },
       [] { return QList<std::pair<MaskEdit*, const char*>>{{Form105->Ed_C, nullptr}}; },
       [] { return Form105->Btn_Berechnen; }, [] { return Form105->Lbl_Art->text(); }},
      {"polygon", [] { Open(Form96); },
       [] { return QList<std::pair<MaskEdit*, const char*>>{{Form96->Ed_X(1), "4"}, {Form96->Ed_Y(2), nullptr}}; },
       [] { return Form96->Btn_Berechnen; }, [] { return QString::number(Form96->Lb_Koord->count()); }},
  };
  for (const RefusedCase& c : cases) {
    for (const char* typed : {"-", ""}) {
      SCOPED_TRACE(std::string(c.name) + " '" + typed + "'");
      c.open();
      const auto given = c.given();
      for (int i = 0; i + 1 < given.size(); ++i)
        testing_support::TypeIntoField(given[i].first, given[i].second, given[i + 1].first);
      MaskEdit* refused = given.last().first;
      testing_support::TypeIntoField(refused, typed, c.button());
      const QString before = c.result();
      messages_.Clear();
      testing_support::ClickThroughWindow(c.button());
      ASSERT_EQ(messages_.Texts().size(), 1) << messages_.Texts().join('\n').toStdString();
      // A field whose mask takes no sign shows the typed "-" and names its rule.
      if (refused->ShowsTypedText()) {
        EXPECT_TRUE(messages_.Texts()[0].startsWith("'-' does not fit ")) << messages_.Texts()[0].toStdString();
        EXPECT_TRUE(messages_.Texts()[0].endsWith(": it takes numbers without a sign."));
      } else {
        EXPECT_TRUE(messages_.Texts()[0].endsWith(QString(refused->Text().contains(u'-') ? "'-'" : "an empty field") +
                                                  " is not a valid floating point value", Qt::CaseInsensitive))
            << messages_.Texts()[0].toStdString();
      }
      testing_support::ExpectRefusedField(refused);
      EXPECT_EQ(c.result(), before);
      EXPECT_FALSE(Form2);
      delete refused->window();
    }
  }
}

}  // namespace
}  // namespace kv
