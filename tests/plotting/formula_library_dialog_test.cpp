/*
 * Drives the formula picker, Form113, the way a user reaches it: from a menu item of the value
 * tables or of the tangent window. The picker is modal, so each test passes in a callback that a
 * hook runs while the dialog is shown, and looks at files and messages after it has closed. The
 * fixture writes a small library file before each test, answers message boxes with Yes and records
 * their numbers. Forms, registrations and settings are global, so teardown has to undo them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <vector>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/graph_registries.h"
#include "platform/help_viewer.h"
#include "platform/message_box.h"
#include "plotting/formula_library_dialog.h"
#include "plotting/formula_picker.h"
#include "plotting/plotting_commands.h"
#include "plotting/plotting_windows.h"
#include "plotting/tangent_normal_window.h"
#include "plotting/value_tables_window.h"
#include "reports/formula_list_report.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"

namespace kv {
namespace {

class FormulaPickerWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    InitGlobalSettings();
    LoadDisplaySettings();
    RegisterPlottingCommands();
    // Two equal SIN(X) lines serve the delete test. P*X and K+W mix letters or use others, and
    // none of the three tabs checked below lists them.
    Put("Formulas/fornorm.fxx", "SIN(X)\r\nCOS(K)\r\n2*PI*X\r\nP*X\r\nK+W\r\nSIN(X)\r\n");
  }
  void TearDown() override {
    // The form pointers are global and guarded: each becomes null when its form is deleted, so the
    // next test builds fresh forms. They go before the settings are closed.
    if (Form113) delete Form113.data();
    if (Form67) delete Form67.data();
    if (Form55) delete Form55.data();
    if (Form21) delete Form21.data();
    testing_support::DeletePendingWindows();
    // Registering an empty lookup takes away the one registered for that class name.
    for (const char* cls : {"TForm1", "TForm10", "TForm55", "TForm67"}) RegisterGraphTopicForm(cls, FormLookup());
    for (int mode : {kFormulasIPrintMode, kFormulasIIPrintMode, 4, 5, kFormulaLibraryPrintMode}) UnregisterPrintMode(mode);
    RegisterPlottingWindow("TForm113", {});
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // Opens the picker from the value tables on `page`; `during` runs while it is shown.
  int PickFromValueTables(int page, const std::function<void(TForm113&)>& during) {
    // A Form67 that exists already is kept, so a test can fill its fields before calling this.
    CreateFormOnce(Form67);
    Form67->show();
    Form67->SetActivePage(page);
    Form67->RefreshLaterItems();
    int shown = 0;
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      // The hook hears of other modal windows too; those are passed over.
      if (w != Form113.data()) return;
      ++shown;
      during(*Form113);
    });
    Form67->Item("Formelholen2")->trigger();
    // The expectations in `during` are skipped silently if the picker never opens, so a caller can
    // check that this count is 1.
    return shown;
  }
  static QStringList Listed(const TForm113& picker) {
    QStringList lines;
    for (int i = 0; i < picker.Lb_Formeln->count(); ++i) lines << picker.Lb_Formeln->item(i)->text();
    return lines;
  }

  // Yes to every question lets Delete and the library commands go through without a user.
  testing_support::MessageRecorder messages_{MrYes};
};

TEST_F(FormulaPickerWindowTest, EachTabListsTheLinesOfItsLetters) {
  const struct {
    // Page 0 lists formulas in X and page 1 those in K, both in file order and with duplicates
    // kept. Only page 1 offers the choice between two target fields, and an empty list disables
    // the Use button.
    int page;
    QStringList lines;
    bool radios;
  } cases[] = {{0, {"SIN(X)", "2*PI*X", "SIN(X)"}, false}, {1, {"COS(K)"}, true}, {2, {}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(PickFromValueTables(c.page,
                                  [&](TForm113& picker) {
                                    EXPECT_EQ(Listed(picker), c.lines);
                                    EXPECT_EQ(picker.Lbl_Anz->text(), QString::number(c.lines.size()));
                                    EXPECT_EQ(picker.Rb_Links->isVisibleTo(&picker), c.radios);
                                    EXPECT_EQ(picker.Btn_Uebernehmen->isEnabled(), !c.lines.isEmpty());
                                  }),
              1);
  }
  // Closing the picker also destroys it.
  EXPECT_TRUE(Form113.isNull());
}

TEST_F(FormulaPickerWindowTest, UseThenBackRestoresTheFieldsOfBothSides) {
  CreateFormOnce(Form67);
  Form67->Ed_Formel_X->setText("K");
  Form67->Ed_Formel_Y->setText("2*K");
  PickFromValueTables(1, [](TForm113& picker) {
    EXPECT_EQ(picker.Rb_Links->text(), "Function f(k) = x");
    // The right-hand choice sends the formula to the Y field and leaves X alone. No row is
    // selected first, so Use takes the line that is current on opening, COS(K). Back then restores
    // "2*K" and switches itself off, as there is nothing more to undo.
    picker.Rb_Rechts->setChecked(true);
    picker.Btn_Uebernehmen->click();
    EXPECT_EQ(Form67->Ed_Formel_Y->text(), "COS(K)");
    EXPECT_EQ(Form67->Ed_Formel_X->text(), "K");
    EXPECT_TRUE(picker.Btn_Zurueck->isEnabled());
    picker.Btn_Zurueck->click();
    EXPECT_EQ(Form67->Ed_Formel_Y->text(), "2*K");
    EXPECT_FALSE(picker.Btn_Zurueck->isEnabled());
  });
  // The tangent window's one field.
  CreateFormOnce(Form55);
  Form55->Ed_Formel->setText("X");
  Form55->RefreshLaterItems();
  // With the value tables gone, the tangent window is the one of these two that the picker can be
  // working for.
  delete Form67.data();
  testing_support::ScopedModalHook hook([](QWidget* w) {
    auto* picker = qobject_cast<TForm113*>(w);
    if (!picker) return;
    // Row 1 of the X list SIN(X), 2*PI*X, SIN(X) is 2*PI*X. If the picker did not open, the field
    // would keep its "X" and the last check would fail.
    picker->Lb_Formeln->setCurrentRow(1);
    picker->Btn_Uebernehmen->click();
  });
  ASSERT_TRUE(Form55->Item("Formel2")->isEnabled());
  Form55->Item("Formel2")->trigger();
  EXPECT_EQ(Form55->Ed_Formel->text(), "2*PI*X");
}

TEST_F(FormulaPickerWindowTest, DeleteRemovesTheFirstOfTwoEqualLinesOnly) {
  PickFromValueTables(0, [](TForm113& picker) {
    picker.Lb_Formeln->setCurrentRow(0);
    picker.Btn_Form_Loeschen->click();
    EXPECT_EQ(Listed(picker), QStringList({"2*PI*X", "SIN(X)"}));
    EXPECT_EQ(picker.Lbl_Anz->text(), "2");
  });
  EXPECT_EQ(messages_.Indices(), QList<int>({10}));
  // The first SIN(X) of the file is gone and the second is still last. Lines that the tab does not
  // show, such as COS(K) and P*X, must survive the rewrite in their old order.
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx").replace("\r", ""), "COS(K)\n2*PI*X\nP*X\nK+W\nSIN(X)\n");
}

// Lines either locale wrote are listed with the locale's separator and compute there (2^1.5 =
// 2.8284271247461903); Delete removes the line from the file, so that the next opening does not list it
// again, and writes the file with the one separator it holds.
TEST_F(FormulaPickerWindowTest, DeleteFindsTheLineOfEitherSeparatorThatTheListShowsInTheLocale) {
  for (const bool comma : {false, true}) {
    SCOPED_TRACE(comma ? "decimal comma" : "decimal point");
    DecimalComma = comma;
    const QString sep(DecimalSeparatorChar());
    // One line with a comma and one with a point, so in either locale one of the two is listed
    // differently from how it is stored. Deleting row 0 with a decimal point set has to match
    // "X^0.5" in the list to "X^0,5" in the file.
    Put("Formulas/fornorm.fxx", "X^0,5\r\nSIN(X)\r\nX^1.5\r\n");
    PickFromValueTables(0, [&](TForm113& picker) {
      ASSERT_EQ(Listed(picker), QStringList({"X^0" + sep + "5", "SIN(X)", "X^1" + sep + "5"}));
      EXPECT_NEAR(double(EvaluateFormula(Listed(picker)[2], 0, 2)), 2.8284271247461903, 1e-15);
      EXPECT_FALSE(FormulaError);
      picker.Lb_Formeln->setCurrentRow(0);
      picker.Btn_Form_Loeschen->click();
      EXPECT_EQ(Listed(picker), QStringList({"SIN(X)", "X^1" + sep + "5"}));
    });
    EXPECT_EQ(messages_.Indices(), QList<int>({10}));
    // The recorder lasts for the whole test, so it is emptied for the second locale to count only
    // its own question.
    messages_.Clear();
    // The remaining X^1.5 is written with a comma in both passes, whatever the locale.
    EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), "SIN(X)\r\nX^1,5\r\n");
    EXPECT_EQ(PickFromValueTables(0, [&](TForm113& picker) {
                EXPECT_EQ(Listed(picker), QStringList({"SIN(X)", "X^1" + sep + "5"}));
              }),
              1);
  }
  // The loop ends with the comma set, and the setting is global.
  DecimalComma = false;
}

TEST_F(FormulaPickerWindowTest, ShowingTheExampleLibraryLeavesTheSavedFileAndInstallingReplacesIt) {
  Put("Examples/fornorm.bsb", "TAN(X)\r\nCOS(K)\r\n");
  const QByteArray saved = Bytes("Formulas/fornorm.fxx");
  PickFromValueTables(0, [](TForm113& picker) {
    picker.Item("BspBib_Laden")->trigger();
    EXPECT_EQ(Listed(picker), QStringList({"TAN(X)"}));
    // The list now shows the example library and not the saved file, so Delete is off, and so is
    // loading the example again.
    EXPECT_FALSE(picker.Btn_Form_Loeschen->isEnabled());
    EXPECT_FALSE(picker.Item("BspBib_Laden")->isEnabled());
  });
  EXPECT_EQ(messages_.Indices(), QList<int>({160}));
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), saved);
  messages_.Clear();
  PickFromValueTables(0, [](TForm113& picker) { picker.Item("BspBib_Speichern")->trigger(); });
  EXPECT_EQ(messages_.Indices(), QList<int>({161}));
  // Installing copies the whole example library: COS(K) arrives too, although the X tab does not
  // list it.
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx").replace("\r", ""), "TAN(X)\nCOS(K)\n");
}

TEST_F(FormulaPickerWindowTest, AMissingExampleLibraryIsNeverCreated) {
  // Makes sure the file is absent, so that its existence afterwards could only come from the
  // command.
  QFile::remove(Home("Examples/fornorm.bsb"));
  const QByteArray saved = Bytes("Formulas/fornorm.fxx");
  PickFromValueTables(0, [](TForm113& picker) {
    picker.Item("BspBib_Speichern")->trigger();
    // The list ends up empty, yet the saved library must not be overwritten with that emptiness.
    EXPECT_TRUE(Listed(picker).isEmpty());
  });
  EXPECT_FALSE(QFile::exists(Home("Examples/fornorm.bsb")));
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), saved);
}

TEST_F(FormulaPickerWindowTest, PrintPreviewListsTheLibrary) {
  std::vector<ReportDocument> documents;
  // The hook receives the report instead of a preview window and keeps the finished pages, which
  // are checked once the picker has closed.
  testing_support::ScopedPreviewHook preview([&](Report& report) { documents.push_back(report.Run()); });
  PickFromValueTables(1, [](TForm113& picker) { picker.Item("Drucken1")->trigger(); });
  testing_support::DeletePendingWindows();
  ASSERT_EQ(documents.size(), 1u);
  const ReportPage& page = documents[0].pages[0];
  ASSERT_TRUE(page.Find("QRLabel1"));
  EXPECT_EQ(page.Find("QRLabel1")->text, "Formula library");
  QStringList rows;
  for (const PlacedText& t : page.texts)
    if (t.itemName == "QRLabel2") rows << t.text;
  // Only the lines of the current tab are printed, each with a leading blank.
  EXPECT_EQ(rows, QStringList({" COS(K)"}));
}

TEST_F(FormulaPickerWindowTest, CallersAreAskedInTheOrderOfTheirPlace) {
  QWidget early, late;
  FormulaPickerMode mode;
  mode.listTest = {false, QString()};
  // Registered first but with place 9, so TEarly with place 2 must still be asked before it.
  RegisterFormulaPickerCaller({"TLate", [&late] { return &late; }, 9, [&] { return std::optional(mode); }});
  RegisterFormulaPickerCaller({"TEarly", [&early] { return &early; }, 2, [&] { return std::optional(mode); }});
  ASSERT_TRUE(CurrentFormulaPickerCaller());
  EXPECT_EQ(CurrentFormulaPickerCaller()->windowClass, "TEarly");
  UnregisterFormulaPickerCaller("TEarly");
  EXPECT_EQ(CurrentFormulaPickerCaller()->windowClass, "TLate");
  // Both entries hold references to this test's local widgets and mode, so they must be gone
  // before it returns.
  UnregisterFormulaPickerCaller("TLate");
}

TEST_F(FormulaPickerWindowTest, F1OpensItsPageFromTheList) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(QString());  // every page is missing: the missing-page hook hears each context asked for
  QList<int> asked;
  const MissingHelpPageHandler oldHandler = SetMissingHelpPageHandler([&](int context) { asked << context; });
  PickFromValueTables(0, [](TForm113& picker) {
    picker.Lb_Formeln->setFocus();
    // The key goes to the window and reaches the focused list, so F1 has to work from there and
    // not just from the menu.
    QTest::keyClick(picker.windowHandle(), Qt::Key_F1);
  });
  // Handler and folder are global, and the handler refers to the local list, so both are put back
  // before the check.
  SetMissingHelpPageHandler(oldHandler);
  SetHelpFolder(oldFolder);
  EXPECT_EQ(asked, QList<int>({1500}));
}

TEST_F(FormulaPickerWindowTest, HelpOpensItsPage) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  PickFromValueTables(0, [](TForm113& picker) { picker.Item("Hilfe1")->trigger(); });
  // The help window outlives the picker that opened it, so the test deletes it itself.
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), 1500);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Formula library");
  delete HelpWindow();
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
