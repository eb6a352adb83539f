/*
 * Saves, lists, fetches and deletes formulae through the program's own windows and compares the
 * outcome with the files on disk. A test writes a formula file, opens a calling window and
 * triggers its menu commands. The list window opens modally inside such a command, so checks on it
 * run in a hook that must be installed beforehand. Results are then read from the caller's input
 * field, from the file and from the recorded messages. The window pointers, the decimal separator
 * and the settings are global, so the fixture sets them up and clears them around each test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "algebra/differential/direction_field_window.h"
#include "algebra/differential/equation_system_window.h"
#include "algebra/differential/first_order_window.h"
#include "algebra/differential/formulae_window.h"
#include "algebra/differential/saved_equations.h"
#include "algebra/differential/second_order_window.h"
#include "algebra/equations/nonlinear_formulae_window.h"
#include "algebra/equations/nonlinear_system_window.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "graph2d/graph_window.h"
#include "platform/help_viewer.h"
#include "reports/table_reports.h"
#include "support/algebra_window_test.h"
#include "support/list_texts.h"

namespace kv {
namespace {

using testing_support::ListTexts;

// Relies on inherited members: Open() for the windows, onModal_ as the callback for modal windows,
// and messages_, which records messages and supplies the answers to questions.
class SavedEquationListTest : public testing_support::AlgebraWindowTest {
 protected:
  // The separator is set last, so a test starts with the decimal point whatever the steps before
  // it left in the global.
  void SetUp() override {
    AlgebraWindowTest::SetUp();
    InitGlobalSettings();
    DecimalComma = false;
  }
  void TearDown() override {
    // The windows go before the settings are closed and before the base class cleans up. Deleting
    // null does nothing, so windows a test never opened need no check. A window that a test
    // deleted itself must read as null here, or it would be deleted twice.
    for (QObject* w : std::initializer_list<QObject*>{Form23, Form236, Form116, Form132, Form133, Form224, Form233, Form2, Form21})
      delete w;
    CloseGlobalSettings();
    AlgebraWindowTest::TearDown();
  }
  static QString File(const char* name) { return ProgramDir + QStringLiteral("/Files/") + QString::fromLatin1(name); }
  // A fatal assertion leaves only the function it stands in. If the file cannot be written, the
  // test is marked as failed but carries on after the call.
  static void Write(const char* name, const QStringList& lines) { ASSERT_TRUE(SaveTextLines(File(name), lines)); }
  // The result of loading is not looked at, so an empty list does not tell an empty file from one
  // that could not be read. Where that matters, a test checks QFile::exists as well.
  static QStringList Read(const char* name) {
    QStringList lines;
    LoadTextLinesQuiet(File(name), lines);
    return lines;
  }
  // Searches by object name, not by the visible title. findChild gives null for an unknown name,
  // and the callers use the result at once, so the name has to match exactly.
  static QMenu* Menu(QWidget* w, const char* name) { return w->findChild<QMenu*>(QString::fromLatin1(name)); }
  // Runs `act` on the list window that "Get formula" of `caller` opens.
  void GetFormula(TopicWindowFrame* caller, std::function<void(SavedEquationListWindow*)> act) {
    int lists = 0;
    // The hook can be called for other modal windows too, such as a preview opened from the list.
    // The cast lets those pass without counting them or running `act`.
    onModal_ = [&](QWidget* window) {
      auto* list = qobject_cast<SavedEquationListWindow*>(window);
      if (!list) return;
      ++lists;
      act(list);
    };
    caller->Item(QStringLiteral("Formelholen1"))->trigger();
    // The hook refers to `lists` and `act` of this call, so it must not outlive it. Left in place,
    // the next modal window would reach variables that no longer exist.
    onModal_ = {};
    EXPECT_EQ(lists, 1);
  }
};

// All the fields start with the same text Y1, so a formula written to a wrong field shows up as a
// changed text.
TEST_F(SavedEquationListTest, UseWritesOnlyTheFieldEnteredLast) {
  Write("fordgl3.fdd", {"-2*Y1", "COS(Y2)"});
  auto* w = qobject_cast<TForm133*>(Open(QStringLiteral("TForm133")));
  // Qt gives keyboard focus only to widgets of the active window. Without this the setFocus()
  // calls below would not count as entering the fields.
  QApplication::setActiveWindow(w);
  for (QLineEdit* f : w->Ed_Formel) f->setText(QStringLiteral("Y1"));
  // Focus goes to field 1, then 0, then 1 again, so the window has to follow each change and not
  // stop at an earlier one. The radio button with the same index shows which field it took.
  w->Ed_Formel[1]->setFocus();
  w->Ed_Formel[0]->setFocus();
  w->Ed_Formel[1]->setFocus();
  ASSERT_TRUE(w->Rb[1]->isChecked());
  GetFormula(w, [](SavedEquationListWindow* list) {
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Formulae for differential equations"));
    EXPECT_EQ(ListTexts(list->Lb_Formeln), QStringList({"-2*Y1", "COS(Y2)"}));
    // Row 1 is COS(Y2). It differs both from the first line and from the text in the fields, so
    // neither a default row nor an untouched field can pass for it.
    list->Lb_Formeln->setCurrentRow(1);
    QTest::mouseClick(list->Btn_Uebernehmen, Qt::LeftButton);
    EXPECT_FALSE(list->isVisible());
  });
  EXPECT_EQ(w->Ed_Formel[0]->text(), QStringLiteral("Y1"));
  EXPECT_EQ(w->Ed_Formel[1]->text(), QStringLiteral("COS(Y2)"));
  EXPECT_EQ(w->Ed_Formel[2]->text(), QStringLiteral("Y1"));
}

// The three files hold one line each, all different, so the line shown tells which file was read.
// The first two callers share fordgl.fdd and must list the same formula.
TEST_F(SavedEquationListTest, EachCallerListsItsOwnFile) {
  Write("fordgl.fdd", {"X*Y"});
  Write("fordgl2.fdd", {"-Y1"});
  Write("fordgl3.fdd", {"Y2"});
  const struct {
    const char* windowClass;
    const char* line;
    const char* field;
  } callers[] = {{"TForm116", "X*Y", "Ed_Formel"},
                 {"TForm224", "X*Y", "Ed_Formel"},
                 {"TForm132", "-Y1", "Ed_Formel1"},
                 {"TForm133", "Y2", "Ed_Formel1"}};
  for (const auto& c : callers) {
    auto* w = qobject_cast<TopicWindowFrame*>(Open(QString::fromLatin1(c.windowClass)));
    ASSERT_NE(w, nullptr) << c.windowClass;
    GetFormula(w, [&c](SavedEquationListWindow* list) {
      EXPECT_EQ(ListTexts(list->Lb_Formeln), QStringList{QString::fromLatin1(c.line)}) << c.windowClass;
      // No row is chosen first, so the list must offer its only line by itself for the formula to
      // reach the caller's field.
      list->Btn_UebernehmenClick();
    });
    // The callers are different classes seen through their common base, so the field is looked up
    // by object name. The window is deleted afterwards so that the next caller starts alone.
    EXPECT_EQ(w->findChild<QLineEdit*>(QString::fromLatin1(c.field))->text(), QString::fromLatin1(c.line)) << c.windowClass;
    delete w;
  }
}

TEST_F(SavedEquationListTest, SavedFormulaComesBackIntoTheFirstOrderWindow) {
  auto* w = qobject_cast<TForm116*>(Open(QStringLiteral("TForm116")));
  w->Ed_Formel->setText(QStringLiteral("X*Y"));
  w->Item(QStringLiteral("Formelspeichern1"))->trigger();
  w->Ed_Formel->clear();
  GetFormula(w, [](SavedEquationListWindow* list) {
    const QList<QListWidgetItem*> found = list->Lb_Formeln->findItems(QStringLiteral("X*Y"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // A list view lays out its items lazily. Delivering the posted events first gives the item a
    // real rectangle, and the assertion below stops the mouse steps if it is still empty, since
    // its centre would then hit nothing.
    QCoreApplication::sendPostedEvents();
    ASSERT_FALSE(list->Lb_Formeln->visualItemRect(found[0]).isEmpty());
    const QPoint at = list->Lb_Formeln->visualItemRect(found[0]).center();
    // An item view receives its mouse events on the viewport, and visualItemRect() is given in
    // viewport coordinates, so both must be used together.
    QTest::mouseClick(list->Lb_Formeln->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(list->Lb_Formeln->currentItem(), found[0]);
    // The single click only makes the item current. The double click also takes the formula over
    // and hides the list, and Target() can still be asked because the hook runs while the object
    // exists.
    QTest::mouseDClick(list->Lb_Formeln->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->Target(), Form116->Ed_Formel);
  });
  EXPECT_EQ(w->Ed_Formel->text(), QStringLiteral("X*Y"));
  EXPECT_TRUE(messages_->Indices().isEmpty());
}

// An equation saved in the point locale comes back in the comma locale with the comma, a formula of that
// locale (0.5*X*Y at x = 2, y = 3 is 3), and the file keeps one separator when a line is removed.
TEST_F(SavedEquationListTest, EquationSavedInOneLocaleIsUsedInTheOther) {
  // The file starts with one formula and the save below appends another, both with the point.
  // After the switch to the comma the list must show X^1,5 and 0,5*X*Y.
  Write("fordgl.fdd", {"X^1.5"});
  auto* w = qobject_cast<TForm116*>(Open(QStringLiteral("TForm116")));
  w->Ed_Formel->setText(QStringLiteral("0.5*X*Y"));
  w->Item(QStringLiteral("Formelspeichern1"))->trigger();
  DecimalComma = true;
  w->Ed_Formel->clear();
  GetFormula(w, [this](SavedEquationListWindow* list) {
    EXPECT_EQ(ListTexts(list->Lb_Formeln), QStringList({"X^1,5", "0,5*X*Y"}));
    // The marked line reads X^1,5 on screen although it was written to the file as X^1.5, so the
    // deletion must find it despite the different separator.
    list->Lb_Formeln->item(0)->setSelected(true);
    // The question is asked inside the click handler, so the answer has to be waiting before the
    // handler is called.
    messages_->Answer({MrYes});
    list->Btn_Form_LoeschenClick();
    list->Lb_Formeln->setCurrentRow(0);
    list->Btn_UebernehmenClick();
  });
  EXPECT_EQ(w->Ed_Formel->text(), QStringLiteral("0,5*X*Y"));
  EXPECT_TRUE(FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("Y")}, w->Ed_Formel->text()));
  // Y is renamed to K before the evaluation, which gets two numbers. The result is 0.5 * 2 * 3 =
  // 3, and because a product does not depend on the order of its factors it holds whichever number
  // goes to which variable.
  EXPECT_EQ(double(EvaluateFormula(QString(w->Ed_Formel->text()).replace(u'Y', u'K'), 3, 2)), 3.0);
  QFile file(File("fordgl.fdd"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The raw bytes are compared, since reading lines would hide the line ending. They show that the
  // remaining formula, saved with the point, now stands in the file with the comma.
  EXPECT_EQ(file.readAll(), QByteArray("0,5*X*Y\r\n"));
  DecimalComma = false;
}

TEST_F(SavedEquationListTest, MarkedLinesAreRemovedAfterAsking) {
  // SIN(X) and sin(X) differ only in letter case. Only the second, row 3, gets marked below, so a
  // comparison that ignored case would wrongly remove row 2 as well.
  Write("fordgl.fdd", {"X", "X*Y", "SIN(X)", "sin(X)", "Y^2"});
  auto* w = qobject_cast<TForm224*>(Open(QStringLiteral("TForm224")));
  GetFormula(w, [this](SavedEquationListWindow* list) {
    // Three marked: message 72 with the count; only the marked lines go, letter case counting.
    for (int row : {1, 3, 4}) list->Lb_Formeln->item(row)->setSelected(true);
    // Refusing must leave all five lines in the file and the three marks in the list, because the
    // second attempt deletes without marking anything again.
    messages_->Answer({MrNo});
    list->Btn_Form_LoeschenClick();
    EXPECT_EQ(Read("fordgl.fdd").size(), 5);
    // Drops the refused question from the record, so the count of one request below belongs to the
    // second attempt alone.
    messages_->Clear();
    messages_->Answer({MrYes});
    QTest::mouseClick(list->Btn_Form_Loeschen, Qt::LeftButton);
    ASSERT_EQ(messages_->Requests().size(), 1);
    EXPECT_EQ(messages_->Indices()[0], 72);
    EXPECT_TRUE(messages_->Texts()[0].contains(QStringLiteral("these 3 formulae"))) << messages_->Texts()[0].toStdString();
    EXPECT_EQ(Read("fordgl.fdd"), QStringList({"X", "SIN(X)"}));
    EXPECT_EQ(ListTexts(list->Lb_Formeln), QStringList({"X", "SIN(X)"}));
    // One marked: message 73.
    messages_->Clear();
    list->Lb_Formeln->clearSelection();
    list->Lb_Formeln->item(0)->setSelected(true);
    // No answer is set for this question, yet the line is deleted, so the recorder's reply counts
    // as a yes here.
    list->Btn_Form_LoeschenClick();
    EXPECT_EQ(messages_->Indices(), QList<int>{73});
    EXPECT_EQ(Read("fordgl.fdd"), QStringList({"SIN(X)"}));
    // None marked: nothing is asked.
    messages_->Clear();
    list->Lb_Formeln->clearSelection();
    list->Btn_Form_LoeschenClick();
    EXPECT_TRUE(messages_->Requests().isEmpty());
  });
}

TEST_F(SavedEquationListTest, EmptyListDisablesItsCommands) {
  Write("fordgl.fdd", {"X", "Y"});
  auto* w = qobject_cast<TForm224*>(Open(QStringLiteral("TForm224")));
  // The field holds a formula that is not in the file, so anything the list wrote into it would be
  // noticed.
  w->Ed_Formel->setText(QStringLiteral("SIN(X+Y)"));
  GetFormula(w, [this](SavedEquationListWindow* list) {
    EXPECT_TRUE(list->Btn_Uebernehmen->isEnabled());
    EXPECT_TRUE(Menu(list, "Lschen1")->menuAction()->isEnabled());
    messages_->Answer({MrYes});
    list->Item(QStringLiteral("M_Alle"))->trigger();
    EXPECT_EQ(messages_->Indices(), QList<int>{150});
    EXPECT_EQ(list->Lb_Formeln->count(), 0);
    EXPECT_FALSE(list->Btn_Uebernehmen->isEnabled());
    EXPECT_FALSE(list->Btn_Form_Loeschen->isEnabled());
    // A menu in a menu bar is enabled or greyed through its menuAction(), which is why the check
    // goes there.
    EXPECT_FALSE(Menu(list, "Lschen1")->menuAction()->isEnabled());
    EXPECT_FALSE(Menu(list, "Drucken2")->menuAction()->isEnabled());
    // Use on the empty list writes nothing and keeps the window.
    list->Btn_UebernehmenClick();
    EXPECT_TRUE(list->isVisible());
  });
  EXPECT_EQ(w->Ed_Formel->text(), QStringLiteral("SIN(X+Y)"));
  // The file stays, empty, and the next save appends to it.
  EXPECT_TRUE(QFile::exists(File("fordgl.fdd")));
  EXPECT_TRUE(Read("fordgl.fdd").isEmpty());
  w->Item(QStringLiteral("Formelspeichern1"))->trigger();
  EXPECT_EQ(Read("fordgl.fdd"), QStringList{"SIN(X+Y)"});
}

TEST_F(SavedEquationListTest, MissingFileListsNothingWithoutAMessage) {
  // The result is ignored because the file need not exist. What counts is that it is gone before
  // the list opens, and that the save further down creates it again.
  QFile::remove(File("forglsy.fgs"));
  auto* w = qobject_cast<TForm233*>(Open(QStringLiteral("TForm233")));
  GetFormula(w, [](SavedEquationListWindow* list) {
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Formulae for non linear equation systems"));
    EXPECT_EQ(list->Lb_Formeln->count(), 0);
    EXPECT_FALSE(list->Btn_Form_Loeschen->isEnabled());
  });
  EXPECT_TRUE(messages_->Requests().isEmpty());
  w->Ed_Formel[0]->setText(QStringLiteral("U^2-V"));
  w->Item(QStringLiteral("Formelspeichern1"))->trigger();
  EXPECT_EQ(Read("forglsy.fgs"), QStringList{"U^2-V"});
}

TEST_F(SavedEquationListTest, WithoutACallerNothingOpens) {
  // With no calling window open there is no field to receive a formula, so neither kind may show a
  // modal window. The hook counts whatever opens.
  int shown = 0;
  onModal_ = [&shown](QWidget*) { ++shown; };
  ShowSavedEquationList(SavedEquationKind::Differential);
  ShowSavedEquationList(SavedEquationKind::System);
  EXPECT_EQ(shown, 0);
}

TEST_F(SavedEquationListTest, FailedRewriteIsReportedAndKeepsTheFile) {
  Write("fordgl.fdd", {"X", "Y"});
  // The failure tried here is a file that does not exist. A line that is not found, such as Z,
  // counts as success and leaves the file as it was, and loading a missing file gives an empty
  // list.
  EXPECT_FALSE(RemoveSavedEquations(File("missing.fdd"), {"X"}));
  EXPECT_TRUE(RemoveSavedEquations(File("fordgl.fdd"), {"Z"}));
  EXPECT_EQ(Read("fordgl.fdd"), QStringList({"X", "Y"}));
  EXPECT_TRUE(LoadSavedEquations(File("missing.fdd")).isEmpty());
}

TEST_F(SavedEquationListTest, HelpOpensTheSavedFormulaePage) {
  // The help folder is global, so the old value is kept and put back at the end, after the help
  // window is gone.
  const QString oldFolder = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  auto* w = qobject_cast<TForm224*>(Open(QStringLiteral("TForm224")));
  int context = 0;
  GetFormula(w, [&context](SavedEquationListWindow* list) {
    list->Item(QStringLiteral("Hilfe1"))->trigger();
    // The page number is copied out while the list is still open. If no help window appeared, the
    // 0 stays and is compared below.
    if (HelpWindow()) context = HelpWindow()->CurrentContext();
  });
  EXPECT_EQ(context, kSavedEquationsHelp);
  if (HelpWindow()) delete HelpWindow();
  SetHelpFolder(oldFolder);
}

TEST_F(SavedEquationListTest, PrintPreviewListsTheFormulae) {
  Write("forglsy.fgs", {"U^2-2", "V-U"});
  auto* w = qobject_cast<TForm233*>(Open(QStringLiteral("TForm233")));
  GetFormula(w, [](SavedEquationListWindow* list) { list->Item(QStringLiteral("Drucken1"))->trigger(); });
  // The listing is read after the list window has finished. Its formula lines begin with a space,
  // which the expected texts must include.
  const QStringList texts = ListingTexts();
  EXPECT_TRUE(texts.contains(QStringLiteral("Saved formulae"))) << texts.join(" | ").toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral(" U^2-2")));
  EXPECT_TRUE(texts.contains(QStringLiteral(" V-U")));
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// A formula typed with the decimal separator of the locale and a sign in front is saved through its
// window and comes back through "Get formula" as typed; deleting another keeps it as typed.
TEST_F(SavedEquationListTest, SavedFormulaeComeBackAsTyped) {
  // The formula field is reached through a function because it is a plain member in some windows
  // and the first element of an array in others. The static casts hold only if each function is
  // paired with its own class name.
  struct Case {
    const char* windowClass;
    std::function<QLineEdit*(QWidget*)> field;
  };
  const Case cases[] = {
      {"TForm116", [](QWidget* w) { return static_cast<TForm116*>(w)->Ed_Formel; }},
      {"TForm224", [](QWidget* w) { return static_cast<TForm224*>(w)->Ed_Formel; }},
      {"TForm132", [](QWidget* w) { return static_cast<TForm132*>(w)->Ed_Formel1; }},
      {"TForm133", [](QWidget* w) { return static_cast<TForm133*>(w)->Ed_Formel[0]; }},
      {"TForm233", [](QWidget* w) { return static_cast<TForm233*>(w)->Ed_Formel[0]; }},
  };
  for (const bool comma : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.windowClass) + (comma ? " comma" : " point"));
      DecimalComma = comma;
      // All four files are removed before each of the ten runs, so the list can hold only the two
      // formulae typed in that run.
      for (const char* name : {"fordgl.fdd", "fordgl2.fdd", "fordgl3.fdd", "forglsy.fgs"}) QFile::remove(File(name));
      auto* w = qobject_cast<TopicWindowFrame*>(Open(QString::fromLatin1(c.windowClass)));
      ASSERT_NE(w, nullptr);
      QApplication::setActiveWindow(w);
      QLineEdit* field = c.field(w);
      // A window with several formula fields works with the one entered last, so the field must
      // have the focus before anything is saved or fetched.
      field->setFocus();
      const QString sep = QString(DecimalSeparatorChar());
      // With the point these are 0.5*X-1.25 and -X+2.75, with the comma 0,5*X-1,25 and -X+2,75.
      const QStringList typed = {"0" + sep + "5*X-1" + sep + "25", "-X+2" + sep + "75"};
      for (const QString& formula : typed) {
        field->setText(formula);
        w->Item(QStringLiteral("Formelspeichern1"))->trigger();
      }
      // Saved twice: message 75, and the file keeps one line.
      field->setText(typed[0]);
      w->Item(QStringLiteral("Formelspeichern1"))->trigger();
      // Exactly one message also proves that the first two saves were silent.
      EXPECT_EQ(messages_->Indices(), QList<int>{75}) << messages_->Texts().join('|').toStdString();
      messages_->Clear();
      field->clear();
      GetFormula(w, [&](SavedEquationListWindow* list) {
        ASSERT_EQ(ListTexts(list->Lb_Formeln), typed) << ListTexts(list->Lb_Formeln).join('|').toStdString();
        // Making row 0 current selects it too. Marking row 1 and unmarking row 0 separates the
        // current row from the marked one, so the deletion has to follow the marks and leave
        // typed[0] in place.
        list->Lb_Formeln->setCurrentRow(0);
        list->Lb_Formeln->item(1)->setSelected(true);
        list->Lb_Formeln->item(0)->setSelected(false);
        list->Btn_Form_LoeschenClick();
        EXPECT_EQ(ListTexts(list->Lb_Formeln), QStringList{typed[0]});
        list->Lb_Formeln->setCurrentRow(0);
        list->Btn_UebernehmenClick();
      });
      EXPECT_EQ(field->text(), typed[0]);
      EXPECT_EQ(messages_->Indices(), QList<int>{73});
      messages_->Clear();
      delete w;
    }
  }
}

}  // namespace
}  // namespace kv
