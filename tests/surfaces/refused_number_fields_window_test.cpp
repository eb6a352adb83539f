// The 3D function windows: a number field emptied or holding a lone sign keeps no number when it is
// left, and the command that reads it shows the invalid-number message, leaves the refused field
// focused with its text selected and opens no view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>

#include "core/messages.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "surfaces/filled_surface_panel.h"
#include "surfaces/filled_surface_view.h"
#include "surfaces/curve_family_window.h"
#include "surfaces/explicit_surface_window.h"
#include "surfaces/filled_surface_window.h"
#include "surfaces/implicit_function_window.h"
#include "surfaces/parametric_curve_window.h"
#include "surfaces/parametric_surface_window.h"
#include "surfaces/quadric_surface_window.h"
#include "surfaces/surface_windows.h"

namespace kv {
namespace {

// One table-driven test covers the number fields of all the 3D windows listed in it. For each
// field and each bad text a new window is opened with valid terms, the text is typed, the focus is
// moved away and the graph button is clicked. The command must give exactly one message, put the
// user back into the refused field and open no view. As the terms are valid, the field under test
// is the only reason for the refusal.
class RefusedGraph3dFieldsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    DecimalComma = false;
    RegisterSurfaceWindows({});
    RegisterGraph3dCommands({}, {});
    Put("Files/forxy.fdd", "");
    Put("Formulas/forpar.fpd", "");
    Put("Formulas/fornorm.fxx", "");
  }
  void TearDown() override {
    // Deleting a null pointer does nothing, so windows that were never opened need no check. The
    // casts give the list a single element type, and the virtual destructor of QObject takes care
    // of the real class.
    for (QObject* w : {static_cast<QObject*>(Form112.data()), static_cast<QObject*>(Form348.data()),
                       static_cast<QObject*>(Form349.data()), static_cast<QObject*>(Form350.data()),
                       static_cast<QObject*>(Form110.data()), static_cast<QObject*>(Form201.data()),
                       static_cast<QObject*>(Form118.data()), static_cast<QObject*>(Form221.data()),
                       static_cast<QObject*>(Form36.data()), static_cast<QObject*>(Form42.data()),
                       static_cast<QObject*>(Form21.data())})
      delete w;
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  testing_support::MessageRecorder messages_;
};

// The global pointer is passed by reference so that it is filled here. It becomes null when the
// window is deleted, and the next call then creates a new one.
template <class T>
T* Show(QPointer<T>& form) {
  CreateFormOnce(form);
  form->show();
  QApplication::setActiveWindow(form);
  return form.data();
}

// The second order surface of two sheets, typed and named.
QWidget* SecondOrderSurface() {
  TForm36* w = Show(Form36);
  // Each field is left by clicking the calculate button, so the surface is calculated after every
  // entry. Only the last click sees all four values, 1, 2, -1 and -2, and gives the final name.
  for (auto [field, text] : {std::pair{w->Ed_X_1, "1"}, {w->Ed_Y_1, "2"}, {w->Ed_Z_1, "-1"}, {w->Ed_Num_1, "-2"}})
    testing_support::TypeIntoField(field, text, w->Btn_Berechnen);
  return w;
}

// The strings in fields, next and button are Qt object names, looked up in the window that open
// returns. A wrong name gives a null pointer at run time, not an error when compiling.
struct RefusedCase {
  const char* name;
  std::function<QWidget*()> open;  // the window with valid terms
  QStringList fields;              // each is refused in turn
  const char* next;                // where the user clicks after typing
  const char* button;
  // A row without its own list tries the lone sign first and then the empty field, so three fields
  // make six rounds. A row gives its own list where one of the texts is allowed.
  QStringList typed = {"-", ""};
};

TEST_F(RefusedGraph3dFieldsTest, TheRefusedFieldIsFocusedAndNoViewOpens) {
  const RefusedCase cases[] = {
      {"explicit surface", [] {
         TForm110* w = Show(Form110);
         w->Ed_Formel->setText(QStringLiteral("X*Y"));
         return static_cast<QWidget*>(w);
       }, {"Ed_1", "Ed_X_Von", "Ed_Z_Bis"}, "Ed_Formel", "Btn_Graph"},
      {"explicit surface with parameter", [] {
         TForm110* w = Show(Form110);
         w->Ed_Formel->setText(QStringLiteral("P*X*Y"));
         // This option is clicked so that the parameter fields are read; the row above, without
         // it, names only the other fields.
         testing_support::ClickOption(w->RadioButton2);
         return static_cast<QWidget*>(w);
       }, {"Ed_Sw", "Ed_Von_Par", "Ed_Bis_Par"}, "Ed_Formel", "Btn_Graph"},
      {"implicit function, lattice", [] {
         TForm112* w = Show(Form112);
         w->Ed_Formel->setText(QStringLiteral("X^2+Y^2-1"));
         // The chosen option decides which number fields count: with it Ed_1 is read, and without
         // it, in the next row, Edit3 and Edit2.
         testing_support::ClickOption(w->RadioButton2);
         return static_cast<QWidget*>(w);
       }, {"Ed_1"}, "Ed_Formel", "Btn_Graph"},
      {"implicit function, filled", [] {
         TForm112* w = Show(Form112);
         w->Ed_Formel->setText(QStringLiteral("X^2+Y^2-1"));
         return static_cast<QWidget*>(w);
       }, {"Edit3", "Edit2"}, "Ed_Formel", "Btn_Graph"},
      {"filled surface", [] {
         TForm348* w = Show(Form348);
         w->Ed_Formel->setText(QStringLiteral("X+Y"));
         return static_cast<QWidget*>(w);
       }, {"Edit2", "Edit3"}, "Ed_Formel", "Btn_Graph"},
      {"parametric surface", [] {
         TForm201* w = Show(Form201);
         // Any valid term will do here, since the command is expected to stop at the range before
         // a surface is drawn.
         for (const char* term : {"Ed_X", "Ed_Y", "Ed_z"}) w->findChild<QLineEdit*>(term)->setText("U+V");
         return static_cast<QWidget*>(w);
       }, {"Ed_VonA", "Ed_BisB"}, "Ed_X", "Btn_Graph"},
      {"parametric curve", [] {
         TForm118* w = Show(Form118);
         for (int i = 0; i < 3; ++i) w->Term(i)->setText("COS(K)");
         return static_cast<QWidget*>(w);
       }, {"Ed_Faktor", "Ed_Von", "Ed_Bis"}, "Ed_X", "Btn_Graph"},
      {"curve family", [] {
         TForm221* w = Show(Form221);
         for (int i = 0; i < 3; ++i) w->Term(i)->setText("P*COS(K)");
         return static_cast<QWidget*>(w);
       }, {"Ed_Faktor", "Ed_Von_Norm", "Ed_SW", "Ed_Bis"}, "Ed_X", "Btn_Graph"},
      {"second order surface", SecondOrderSurface, {"Ed_Auslenk"}, "Ed_Y_1", "Btn_Graph"},
      // An empty coefficient is a missing term; a lone sign is refused.
      {"second order surface, coefficients", SecondOrderSurface, {"Ed_X_1", "Ed_Num_1"}, "Ed_Y_1", "Btn_Graph", {"-"}},
  };
  for (const RefusedCase& c : cases) {
    for (const QString& name : c.fields) {
      for (const QString& typed : c.typed) {
        SCOPED_TRACE(std::string(c.name) + " " + name.toStdString() + " '" + typed.toStdString() + "'");
        // Every round starts from a new window, so neither the bad text nor the focus of the round
        // before can influence it.
        QWidget* w = c.open();
        auto* refused = w->findChild<MaskEdit*>(name);
        auto* button = w->findChild<QPushButton*>(c.button);
        // The lookups go by name, so a renamed widget has to stop the test here before it is used.
        ASSERT_NE(refused, nullptr);
        ASSERT_NE(button, nullptr);
        testing_support::TypeIntoField(refused, typed, w->findChild<QWidget*>(c.next));
        // Leaving the field shows no number in its place.
        const QString left = refused->Text();
        // Leaving the field must not put a default such as 0 in place of the bad text, because the
        // command would then accept it.
        EXPECT_FALSE(std::any_of(left.begin(), left.end(), [](QChar ch) { return ch.isDigit(); })) << left.toStdString();
        bool viewed = false;
        // Any modal window counts here, not only the viewer, so a view that opens in another
        // window is caught as well.
        testing_support::ScopedModalHook modal([&](QWidget*) { viewed = true; });
        // Clearing after the field was left makes sure that the single message below comes from
        // the button.
        messages_.Clear();
        testing_support::ClickThroughWindow(button);
        // The checks below read the first text, so a missing message has to end the test here.
        ASSERT_EQ(messages_.Texts().size(), 1) << messages_.Texts().join('\n').toStdString();
        // A field whose mask takes no sign shows the typed "-" and names its rule.
        if (refused->ShowsTypedText()) {
          EXPECT_TRUE(messages_.Texts()[0].startsWith("'-' does not fit ")) << messages_.Texts()[0].toStdString();
          EXPECT_TRUE(messages_.Texts()[0].endsWith(": it takes numbers without a sign."));
        } else {
          // The message quotes the sign if the field still shows one and otherwise speaks of an
          // empty field. Case is ignored because those words may stand at the beginning of the
          // sentence.
          EXPECT_TRUE(messages_.Texts()[0].endsWith((refused->Text().contains(u'-') ? "'" + typed + "'" : QString("an empty field")) +
                                                    " is not a valid floating point value", Qt::CaseInsensitive))
              << messages_.Texts()[0].toStdString();
        }
        testing_support::ExpectRefusedField(refused);
        EXPECT_FALSE(viewed);
        // A null pointer is a stronger result than a hidden window: the view was not even created.
        EXPECT_FALSE(Form42);
        EXPECT_FALSE(Form349);
        // This lets the next round create its window anew. If an ASSERT above ends the test early,
        // this line is skipped and TearDown deletes the window instead.
        delete w;
      }
    }
  }
}

}  // namespace
}  // namespace kv
