// The analysis windows: a command that refuses the text of a number field shows the invalid-number message, leaves the
// refused field focused with its text selected and computes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "analysis/analysis_commands.h"
#include "analysis/analysis_state.h"
#include "analysis/function_values_dialog.h"
#include "analysis/integrals_3d_window.h"
#include "analysis/newton_interpolation_window.h"
#include "analysis/polynomial_conditions_window.h"
#include "analysis/polynomial_functions_window.h"
#include "analysis/sequences_window.h"
#include "analysis/series_window.h"
#include "core/display_settings.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/text_files.h"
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

// Sets the global state before each test and takes it down afterwards. The forms are globals as
// well, so a window left over from one case would still exist in the next; the loops and TearDown
// both delete windows for that reason.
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
  // Windows go first, while the settings and canvases they were opened with still exist, and the
  // program folder, set up first, is taken down last. A failed ASSERT leaves a test in the middle
  // of its loop, so this also clears the windows and the RecursiveSequence value of an unfinished
  // case.
  void TearDown() override {
    DeleteWindows();
    RecursiveSequence = 0;
    testing_support::DeletePendingWindows();
    GraphSteps() = {};
    ResetGraphCanvases();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // The list copies raw pointers before the first delete, so a window must stand before its
  // parent: Form181 is opened with Form90 as parent, and deleting Form90 first could leave a
  // dangling pointer to Form181 in the list. Forms that were not opened are null, and deleting
  // null does nothing.
  static void DeleteWindows() {
    for (QObject* w : std::initializer_list<QObject*>{Form181.data(), Form90.data(), Form21.data(), Form2.data(),
                                                      Form86.data(), Form297.data(), Form87.data(), Form124.data(),
                                                      Form222.data()})
      delete w;
    testing_support::DeletePendingWindows();
  }

  // One recorder serves all cases of a test, so each pass clears it just before the action whose
  // messages it checks.
  testing_support::MessageRecorder messages_;
};

// Takes the global QPointer by reference because CreateFormOnce fills it in, and returns the raw
// pointer so that a case can go on to set a field or trigger a menu item in the same expression.
template <class T>
T* Show(QPointer<T>& form, QWidget* parent = nullptr) {
  if (parent != nullptr)
    CreateFormOnce(form, parent);
  else
    CreateFormOnce(form);
  form->show();
  // Qt gives keyboard focus only to a widget of the active window, so the later focus checks
  // depend on this.
  QApplication::setActiveWindow(form);
  return form.data();
}

QString Rows(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows.join('\n');
}

// The field, button and result are callables, not pointers, because the window is deleted and
// opened again for each typed text; a stored pointer would dangle after the first pass.
struct RefusedCase {
  const char* name;
  std::function<MaskEdit*()> open;  // gives the field to refuse
  std::vector<const char*> typed;   // texts the window refuses in that field
  std::function<QPushButton*()> button;
  std::function<QString()> result;
  // Only the topic window cases fill this in; the other test checks just the ending of the
  // message.
  const char* caption = "";  // the field's name in the message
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
         // Form90 is created here but not shown: it supplies the function text and the parent for
         // Form181, which is the window under test.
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
      // Has to run before button() and result(), since those dereference the form that this call
      // creates.
      MaskEdit* refused = c.open();
      testing_support::TypeIntoField(refused, typed, c.button());
      // The result is read and the recorder cleared after the typing, so the single message and
      // the unchanged list checked below belong to the click alone.
      const QString before = c.result();
      messages_.Clear();
      testing_support::ClickThroughWindow(c.button());
      // An ASSERT, because the next check reads element 0 and must not run on an empty list.
      ASSERT_EQ(messages_.Texts().size(), 1) << messages_.Texts().join('\n').toStdString();
      EXPECT_TRUE(messages_.Texts()[0].endsWith("is not a valid floating point value"))
          << messages_.Texts()[0].toStdString();
      testing_support::ExpectRefusedField(refused);
      EXPECT_EQ(c.result(), before);
      EXPECT_FALSE(Form2);
      // Form181 before its parent Form90, as in DeleteWindows. In the integral case Form181 is
      // null and its delete does nothing.
      for (QWidget* w : {static_cast<QWidget*>(Form181.data()), static_cast<QWidget*>(Form90.data())}) delete w;
    }
  }
}

// Empty memos still leave the separators: four of them give three line breaks, so callers trim the
// text before testing it for emptiness.
QString MemoTexts(std::initializer_list<const QPlainTextEdit*> memos) {
  QStringList texts;
  for (const QPlainTextEdit* memo : memos) texts << memo->toPlainText();
  return texts.join('\n');
}

// The topic windows, each after a calculation: a refused field leaves no result of the input before, and a lone
// sign or an emptied field is refused wherever the window does not say that an empty field counts as 0.
TEST_F(RefusedAnalysisFieldsTest, TheTopicWindowsLeaveNoOldResultBesideARefusedField) {
  const RefusedCase cases[] = {
      {"recursive sequence a(k-1)", [] {
         // Set before Form124 is created, and put back to 0 at the end of the pass so that the
         // following cases start without it.
         RecursiveSequence = 1;
         Show(Form124)->Item("M_Bsp1_Num")->trigger();
         return Form124->Ed_A1;
       }, {"-", ""}, [] { return Form124->Btn_Ebene_Berechnen; }, [] { return Rows(Form124->Lb_Folgen); }, "A(K-1)"},
      {"Newton interpolation pair", [] {
         Show(Form86)->Item("Beispiel1")->trigger();
         return Form86->Ed_X(0);
       }, {"-"}, [] { return Form86->Btn_Berechnen; },
       [] { return Form86->Memo1->toPlainText() + '\n' + Rows(Form86->Lb_Nullstellen); }, "X0"},
      {"Polynomials I condition", [] {
         Show(Form297)->Item("Beispiel1")->trigger();
         return Form297->Ed(2);
       }, {"-"}, [] { return Form297->Btn_Berechnen; },
       [] { return Form297->Lbl_Funktion->text() + '\n' + Rows(Form297->Lb_Nullstellen); }, "1. Condition value"},
      {"polynomial coefficient", [] {
         Show(Form87)->Item("Beispiel1")->trigger();
         return Form87->Ed_A(0);
       }, {"-"}, [] { return Form87->Btn_Berechnen; },
       [] { return MemoTexts({Form87->Memo5, Form87->Memo6, Form87->Memo7, Form87->Memo8}); }, "a0"},
      {"series table range", [] {
         Show(Form222)->Item("M_Bsp1_Num")->trigger();
         return Form222->Ed_Von;
       }, {"-"}, [] { return Form222->Btn_Ebene_Berechnen; },
       [] { return Form222->Lbl_Gleichung->text() + '\n' + Rows(Form222->Lb_Folgen); }, "Partial sum from"},
  };
  for (const RefusedCase& c : cases) {
    for (const char* typed : c.typed) {
      SCOPED_TRACE(std::string(c.name) + " '" + typed + "'");
      MaskEdit* refused = c.open();
      const QString before = c.result();
      // Without an old result on show, the check that it has disappeared would pass without
      // proving anything.
      ASSERT_FALSE(before.trimmed().isEmpty());
      messages_.Clear();
      // Typed, then the button pressed through the window system, which takes the focus from the field.
      testing_support::TypeIntoField(refused, typed, c.button());
      // The field keeps what was typed, with its mask's separator where it has one; the message quotes
      // what was typed.
      const QString shown = QString(typed) + (refused->EditMask().contains('.') ? "." : "");
      // Compares the whole list, so a second message fails as surely as a wrong one. For the
      // Newton pair the expected text is built from the caption "X0" and the typed "-".
      EXPECT_EQ(messages_.Texts(), QStringList{testing_support::InvalidNumberMessage(c.caption, typed)});
      // Blanks are removed before comparing. A typed "-" is expected as "-." where the mask has a
      // point and as "-" where it has none.
      EXPECT_EQ(refused->Text().trimmed().remove(' '), shown);
      testing_support::ExpectRefusedField(refused);
      EXPECT_EQ(c.result().trimmed(), QString());
      DeleteWindows();
      RecursiveSequence = 0;
    }
  }
}

}  // namespace
}  // namespace kv
