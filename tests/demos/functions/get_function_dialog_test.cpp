/*
 * Drives the function dialog through simulated mouse and key input and checks what it does to the
 * state that a topic window shares with it. A test fills one topic window and the matching
 * globals, such as FunctionTerms or CurrentFunctionTerm, then opens the dialog through Run, whose
 * callback acts while the dialog is still up. Checks inside the callback cover the live effect of
 * a choice; checks after Run cover what remains once the dialog has closed. The central
 * distinction is between the edit fields of the topic window and the handed-over terms, which
 * change at different moments and must come back together on Cancel.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "calculus/integrals_window.h"
#include "calculus/upper_lower_sums_window.h"
#include "core/settings.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "frames/formula_list.h"
#include "graph2d/graph_state.h"
#include "objects2d/operations/object_operation_commands.h"
#include "plotting/functions_window.h"
#include "plotting/get_function_dialog.h"
#include "plotting/tangent_normal_window.h"
#include "plotting/two_functions_window.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// The dialog opened by "Get function" over the hand-over state a topic window's Graph command leaves,
// with the topic windows themselves and a formula file in the test's program folder.
class GetFunctionDialogTest : public testing_support::ProgramFolderTest {
 protected:
  // The three formulas written here are the default list, so row 0 is SIN(X), row 1 is X^3 and row
  // 2 is COS(X). A test that needs another file overwrites or removes it before it calls Run,
  // because the dialog is only opened there.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    DecimalComma = false;
    RegisterGraphTopicForm("TForm1", Form1);
    RegisterGraphTopicForm("TForm10", Form10);
    RegisterGraphTopicForm("TForm32", Form32);
    RegisterGraphTopicForm("TForm55", Form55);
    RegisterGraphTopicForm("TForm108", Form108);
    RegisterGetFunctionWindow(CreateFunctionsWindow);
    Put("Formulas/fornorm.fxx", "SIN(X)\r\nX^3\r\nCOS(X)\r\n");
  }
  void TearDown() override {
    // A test creates only the windows it needs; the others are null here, and deleting a null
    // pointer does nothing.
    for (QWidget* w : std::initializer_list<QWidget*>{Form328, Form1, Form10, Form32, Form55, Form108}) delete w;
    testing_support::DeletePendingWindows();
    RegisterGetFunctionWindow({});
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // "Get function" with `act` on the dialog; the dialog is closed afterwards if still open, as the close
  // box would. False when the dialog was not shown.
  static bool Run(const std::function<void(TForm328&)>& act) {
    // Stays false when the hook sees no TForm328, so the ASSERT_TRUE around Run keeps a test from
    // passing without its callback having run.
    bool shown = false;
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      auto* dialog = dynamic_cast<TForm328*>(w);
      if (!dialog) return;
      shown = true;
      act(*dialog);
    });
    // Returns only after the dialog has closed, so `act` has finished and its captured references
    // are still alive when it runs.
    M_FunktionholenClick(nullptr);
    return shown;
  }
  static QStringList Items(const TForm328& d) {
    QStringList items;
    for (int i = 0; i < d.Lb_Formeln->count(); ++i) items << d.Lb_Formeln->item(i)->text();
    return items;
  }
  // The text must match exactly one row. The ASSERT leaves only this helper when it fails, not the
  // calling test. The row's rectangle is in viewport coordinates and is mapped to the dialog,
  // because the events go to the dialog's window handle and Qt then finds the widget under the
  // point. A plain click precedes the double click, as with a real mouse.
  static void DoubleClick(TForm328& d, const QString& text) {
    const QList<QListWidgetItem*> found = d.Lb_Formeln->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    const QPoint at = d.Lb_Formeln->visualItemRect(found[0]).center();
    QWidget* viewport = d.Lb_Formeln->viewport();
    const QPoint inWindow = viewport->mapTo(&d, at);
    QTest::mouseClick(d.windowHandle(), Qt::LeftButton, {}, inWindow);
    QTest::mouseDClick(d.windowHandle(), Qt::LeftButton, {}, inWindow);
  }
  // A click on the button's circle.
  static void Choose(QRadioButton* button) { ClickThroughWindow(button, QPoint(7, button->height() / 2)); }
  // Clearing comes first because typed keys would otherwise be added to the old text. An empty
  // `text` sends no keys and leaves the field empty.
  static void Type(TForm328& d, const QString& text) {
    d.Edit1->clear();
    QTest::keyClicks(d.Edit1, text);
  }
  // Gives button numbers counted from 1, while radioButtons_ counts from 0: a visible
  // radioButtons_[4] is reported as 5. isVisible is false for children of a hidden window, so this
  // is only meaningful while the dialog is open.
  static QList<int> ShownButtons(const TForm328& d) {
    QList<int> shown;
    for (int k = 0; k < 8; ++k)
      if (d.radioButtons_[std::size_t(k)]->isVisible()) shown << k + 1;
    return shown;
  }

  // "Mathematical functions I" after Graph with f2 and f5 filled.
  void FunctionsIWithF2AndF5() {
    // FormulaEdit counts from 0, so f2 is index 1 and f5 is index 4. FunctionTerms holds just the
    // filled slots, and SlotNumbers gives at the same position the index each term came from:
    // "2*X" is FunctionTerms[1] and belongs to slot "4".
    CreateFormOnce(Form1);
    Form1->FormulaEdit(1)->setText(QStringLiteral("X^2"));
    Form1->FormulaEdit(4)->setText(QStringLiteral("2*X"));
    FunctionTerms = {QStringLiteral("X^2"), QStringLiteral("2*X")};
    SlotNumbers = {QStringLiteral("1"), QStringLiteral("4")};
  }
  // The field and the handed-over term start out equal, so a test can tell which of the two an
  // action changed.
  void Sums(const QString& f) {
    CreateFormOnce(Form32);
    Form32->Ed_Oben->setText(f);
    CurrentFunctionTerm = f;
  }
  // The function stands in the first and last place of FunctionTerms with the entries "T" and "N"
  // between them. A change of function has to replace both outer entries and leave the middle
  // ones.
  void Tangent(const QString& f) {
    CreateFormOnce(Form55);
    Form55->Ed_Formel->setText(f);
    TangentFunctionTerm = f;
    CurrentFunctionTerm = f;
    FunctionTerms = {f, QStringLiteral("T"), QStringLiteral("N"), f};
  }

  // As a member it exists before SetUp and until after TearDown, so it covers the whole test.
  testing_support::MessageRecorder messages_;
};

TEST_F(GetFunctionDialogTest, OnlyFormulasOfXAloneAreListed) {
  // PI is accepted beside X, but a single P, K or Y rules a line out. PIP checks that starting
  // with PI is not enough, and the blank line must not become an entry. Two of the eight lines
  // remain.
  Put("Formulas/fornorm.fxx", "SIN(X)\r\nP*X\r\nPI*X\r\nK*X\r\nX^2+Y\r\n\r\nPIP\r\n2*X+P\r\n");
  Sums(QStringLiteral("X^2"));
  ASSERT_TRUE(Run([](TForm328& d) {
    EXPECT_EQ(Items(d), QStringList({"SIN(X)", "PI*X"}));
    EXPECT_EQ(d.Lb_Formeln->currentRow(), 0);
    EXPECT_EQ(d.windowTitle(), "Functions");
    // Row 0 is preselected, yet the edit field shows the handed-over term and not SIN(X): opening
    // the dialog must not change the function.
    EXPECT_EQ(d.Edit1->text(), "X^2");
    EXPECT_TRUE(d.windowModality() == Qt::ApplicationModal);
  }));
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(GetFunctionDialogTest, AnUnreadableFileIsReportedAndLeftAsItIs) {
  // The explicit length is needed because the text contains a NUL, at which a length taken from
  // the string would stop. The 15 bytes written out and the terminator of the literal make 16.
  const QByteArray bytes("SIN(X)\r\nPI*X\0\r\n", 16);
  Put("Formulas/fornorm.fxx", bytes);
  Sums(QStringLiteral("X^2"));
  ASSERT_TRUE(Run([](TForm328& d) { EXPECT_EQ(d.Lb_Formeln->count(), 0); }));
  EXPECT_EQ(messages_.Requests().size(), 1);
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), bytes);
}

TEST_F(GetFunctionDialogTest, AMissingFileIsCreatedEmpty) {
  QFile::remove(Home("Formulas/fornorm.fxx"));
  Sums(QStringLiteral("X^2"));
  ASSERT_TRUE(Run([](TForm328& d) { EXPECT_EQ(d.Lb_Formeln->count(), 0); }));
  EXPECT_EQ(messages_.Requests().size(), 1);
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray());
}

TEST_F(GetFunctionDialogTest, FunctionsIShowsTheButtonsOfItsCurvesAndChangesTheChosenOne) {
  FunctionsIWithF2AndF5();
  ASSERT_TRUE(Run([](TForm328& d) {
    EXPECT_EQ(ShownButtons(d), (QList<int>{2, 5}));
    EXPECT_TRUE(d.radioButtons_[1]->isChecked());
    // The height depends on the choice offered: 412 here, 393 for the two functions of the
    // integrals window and 362 when no buttons are shown.
    EXPECT_EQ(d.height(), 412);
    EXPECT_EQ(d.Edit1->text(), "X^2");
    Choose(d.radioButtons_[4]);
    ASSERT_TRUE(d.radioButtons_[4]->isChecked());
    DoubleClick(d, QStringLiteral("SIN(X)"));
    // Button 5 stands for slot index 4, which SlotNumbers lists second, so FunctionTerms[1]
    // changes and the term of f2 stays.
    EXPECT_EQ(FunctionTerms, QStringList({"X^2", "SIN(X)"}));
    EXPECT_EQ(Form1->FormulaEdit(4)->text(), "SIN(X)");
    EXPECT_EQ(Form1->FormulaEdit(1)->text(), "X^2");
    EXPECT_TRUE(d.isVisible()) << "a double click keeps the dialog open";
    ClickThroughWindow(d.Btn_Abbruch);
    EXPECT_FALSE(d.isVisible());
  }));
  EXPECT_EQ(FunctionTerms, QStringList({"X^2", "2*X"}));
  EXPECT_EQ(Form1->FormulaEdit(4)->text(), "2*X");
  EXPECT_FALSE(Form328) << "released on close";
}

TEST_F(GetFunctionDialogTest, OkRefusesAnEmptyAndAWrongFormulaAndAppliesAGoodOne) {
  Sums(QStringLiteral("X^2"));
  ASSERT_TRUE(Run([&](TForm328& d) {
    EXPECT_EQ(d.height(), 362);
    EXPECT_FALSE(d.Bevel2->isVisible());
    // Each refusal must leave the dialog open and the term at X^2, so the three attempts can
    // follow one another in one dialog.
    Type(d, QString());
    ClickThroughWindow(d.BtnOK);
    EXPECT_TRUE(d.isVisible());
    Type(d, QStringLiteral("X+"));
    ClickThroughWindow(d.BtnOK);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(CurrentFunctionTerm, "X^2");
    // The good formula has outer spaces and a small x; it is applied as "X^3", trimmed and in
    // capitals.
    Type(d, QStringLiteral(" x^3 "));
    ClickThroughWindow(d.BtnOK);
    EXPECT_FALSE(d.isVisible());
  }));
  // The indices follow the order of the attempts: 133 for the empty field, 74 for "X+". The
  // accepted formula adds no third message.
  EXPECT_EQ(messages_.Indices(), (QList<int>{133, 74}));
  ASSERT_EQ(messages_.Requests().size(), 2);
  EXPECT_EQ(messages_.Texts()[1].trimmed(), "Function is defined incorrectly !");
  EXPECT_EQ(CurrentFunctionTerm, "X^3");
  EXPECT_EQ(Form32->Ed_Oben->text(), "X^3");
}

TEST_F(GetFunctionDialogTest, CancelBringsTheOldFunctionBackAndEscapeKeepsTheNewOne) {
  // The last two cases differ in where the key arrives. With Escape sent to the list, the list
  // gets it first and the dialog must still close and keep the new function.
  struct Case {
    const char* name;
    std::function<void(TForm328&)> close;
    const char* expected;
  } cases[] = {
      {"Cancel", [](TForm328& d) { ClickThroughWindow(d.Btn_Abbruch); }, "X^2"},
      {"Escape", [](TForm328& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Escape); }, "COS(X)"},
      {"Escape in the list", [](TForm328& d) { QTest::keyClick(d.Lb_Formeln, Qt::Key_Escape); }, "COS(X)"},
  };
  for (const Case& c : cases) {
    // Sets field and term back to X^2 for each case, since an Escape case leaves COS(X) in both.
    Sums(QStringLiteral("X^2"));
    ASSERT_TRUE(Run([&](TForm328& d) {
      DoubleClick(d, QStringLiteral("COS(X)"));
      EXPECT_EQ(CurrentFunctionTerm, "COS(X)") << c.name;
      EXPECT_EQ(d.Edit1->text(), "COS(X)") << c.name;
      c.close(d);
      EXPECT_FALSE(d.isVisible()) << c.name;
    }));
    EXPECT_EQ(CurrentFunctionTerm, c.expected) << c.name;
    EXPECT_EQ(Form32->Ed_Oben->text(), c.expected) << c.name;
  }
}

TEST_F(GetFunctionDialogTest, AClickOrTheKeysFillTheFieldsButNotTheHandOver) {
  Sums(QStringLiteral("X^2"));
  ASSERT_TRUE(Run([](TForm328& d) {
    const QListWidgetItem* item = d.Lb_Formeln->item(1);
    ClickThroughWindow(d.Lb_Formeln->viewport(), d.Lb_Formeln->visualItemRect(item).center());
    EXPECT_EQ(d.Edit1->text(), "X^3");
    EXPECT_EQ(Form32->Ed_Oben->text(), "X^3");
    // A single choice is only a preview in the fields; the handed-over term changes with a double
    // click or OK.
    EXPECT_EQ(CurrentFunctionTerm, "X^2");
    d.Lb_Formeln->setFocus();
    QTest::keyClick(d.Lb_Formeln, Qt::Key_Down);
    EXPECT_EQ(d.Edit1->text(), "COS(X)") << "the keys choose as a click does";
    EXPECT_EQ(Form32->Ed_Oben->text(), "COS(X)");
  }));
}

TEST_F(GetFunctionDialogTest, TangentIsRecalculatedAndRestored) {
  Tangent(QStringLiteral("X^2"));
  // Calculates once for X^2 so that the memo has a text to compare with, both after the change and
  // after Cancel.
  Form55->Btn_OkClick();
  const QString before = Form55->Memo->toPlainText();
  ASSERT_TRUE(Run([&](TForm328& d) {
    EXPECT_EQ(d.OriginalTerms(), QStringList({"X^2", "X^2", "X^2", "X^2"}));
    DoubleClick(d, QStringLiteral("X^3"));
    EXPECT_EQ(Form55->Ed_Formel->text(), "X^3");
    EXPECT_EQ(TangentFunctionTerm, "X^3");
    EXPECT_EQ(CurrentFunctionTerm, "X^3");
    EXPECT_EQ(FunctionTerms, QStringList({"X^3", "T", "N", "X^3"}));
    EXPECT_NE(Form55->Memo->toPlainText(), before) << "recalculated";
    ClickThroughWindow(d.Btn_Abbruch);
  }));
  EXPECT_EQ(Form55->Ed_Formel->text(), "X^2");
  EXPECT_EQ(TangentFunctionTerm, "X^2");
  EXPECT_EQ(FunctionTerms, QStringList({"X^2", "T", "N", "X^2"}));
  EXPECT_EQ(Form55->Memo->toPlainText(), before);
}

TEST_F(GetFunctionDialogTest, TangentDuringTheSimulationIsLeftAlone) {
  Tangent(QStringLiteral("X^2"));
  // While this is set, neither a double click nor OK may alter the tangent window or the terms,
  // and Cancel must have nothing to restore. It is a global, so it is set back below.
  SimulationActive = 1;
  ASSERT_TRUE(Run([](TForm328& d) {
    EXPECT_EQ(d.Lb_Formeln->count(), 3) << "the formulas are listed";
    EXPECT_EQ(d.Edit1->text(), "SIN(X)");
    DoubleClick(d, QStringLiteral("X^3"));
    Type(d, QStringLiteral("X^4"));
    ClickThroughWindow(d.BtnOK);
  }));
  ASSERT_TRUE(Run([](TForm328& d) { ClickThroughWindow(d.Btn_Abbruch); }));
  SimulationActive = 0;
  EXPECT_EQ(Form55->Ed_Formel->text(), "X^2");
  EXPECT_EQ(TangentFunctionTerm, "X^2");
  EXPECT_EQ(CurrentFunctionTerm, "X^2");
  EXPECT_EQ(FunctionTerms, QStringList({"X^2", "T", "N", "X^2"}));
}

TEST_F(GetFunctionDialogTest, IntegralsWithTwoFunctionsChangeTheChosenOne) {
  CreateFormOnce(Form108);
  Form108->Ed_Oben->setText(QStringLiteral("X^2"));
  Form108->Ed_Unten->setText(QStringLiteral("X"));
  // With 1 both terms are offered for choice; the next test uses 0, where the single function is
  // in CurrentFunctionTerm and no choice appears.
  FunctionTermsHandedOver = 1;
  FunctionTerms = {QStringLiteral("X^2"), QStringLiteral("X")};
  ASSERT_TRUE(Run([](TForm328& d) {
    EXPECT_EQ(d.height(), 393);
    EXPECT_EQ(ShownButtons(d), (QList<int>{1, 2}));
    EXPECT_TRUE(d.radioButtons_[0]->isChecked());
    EXPECT_EQ(d.Edit1->text(), "X^2");
    Choose(d.radioButtons_[1]);
    DoubleClick(d, QStringLiteral("COS(X)"));
    EXPECT_EQ(FunctionTerms, QStringList({"X^2", "COS(X)"}));
    EXPECT_EQ(Form108->Ed_Unten->text(), "COS(X)");
    // Changing the first function after the second shows that each double click leaves the other
    // term alone, and Cancel then has two changes to undo.
    Choose(d.radioButtons_[0]);
    DoubleClick(d, QStringLiteral("SIN(X)"));
    EXPECT_EQ(FunctionTerms, QStringList({"SIN(X)", "COS(X)"}));
    ClickThroughWindow(d.Btn_Abbruch);
  }));
  EXPECT_EQ(FunctionTerms, QStringList({"X^2", "X"}));
  EXPECT_EQ(Form108->Ed_Oben->text(), "X^2");
  EXPECT_EQ(Form108->Ed_Unten->text(), "X");
}

TEST_F(GetFunctionDialogTest, IntegralsWithOneFunctionAndFunctionsIIChangeTheirTerm) {
  CreateFormOnce(Form108);
  Form108->Ed_Oben->setText(QString());
  Form108->Ed_Unten->setText(QStringLiteral("X"));
  FunctionTermsHandedOver = 0;
  CurrentFunctionTerm = QStringLiteral("X");
  ASSERT_TRUE(Run([](TForm328& d) {
    EXPECT_EQ(d.height(), 362);
    EXPECT_EQ(d.Edit1->text(), "X");
    DoubleClick(d, QStringLiteral("X^3"));
  }));
  EXPECT_EQ(CurrentFunctionTerm, "X^3");
  EXPECT_EQ(Form108->Ed_Unten->text(), "X^3");
  EXPECT_EQ(Form108->Ed_Oben->text(), "") << "an empty field stays empty";
  // Leaves Functions II as the only topic window for the second half. TearDown names Form108 again
  // and relies on it reading as null by then.
  delete Form108.data();

  CreateFormOnce(Form10);
  Form10->Ed_1->setText(QStringLiteral("X^2"));
  // This window hands its function over twice, so both entries must change together and be
  // restored together.
  FunctionTerms = {QStringLiteral("X^2"), QStringLiteral("X^2")};
  ASSERT_TRUE(Run([](TForm328& d) {
    DoubleClick(d, QStringLiteral("SIN(X)"));
    EXPECT_EQ(FunctionTerms, QStringList({"SIN(X)", "SIN(X)"}));
    EXPECT_EQ(Form10->Ed_1->text(), "SIN(X)");
    ClickThroughWindow(d.Btn_Abbruch);
  }));
  EXPECT_EQ(FunctionTerms, QStringList({"X^2", "X^2"}));
  EXPECT_EQ(Form10->Ed_1->text(), "X^2");
}

}  // namespace
}  // namespace kv
