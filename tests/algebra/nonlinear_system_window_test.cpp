/*
 * Drives the window for systems of up to three equations in U, V and W through its menu items,
 * formula fields and calculate button, then compares the result list and the recorded messages
 * with fixed expectations. A test opens the window through the fixture, types formulas as key
 * strokes, clicks, and reads the list back as tab-separated rows. The recorder messages_ gathers
 * indices until it is cleared, so a test that expects one exact index clears it between steps. The
 * decimal separator, the settings and the help folder are global and are set around the tests.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "algebra/equations/nonlinear_system_window.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "platform/help_viewer.h"
#include "reports/table_reports.h"
#include "support/algebra_window_test.h"

namespace kv {
namespace {

// Holds the global state the window depends on. DecimalComma is set to false after the settings
// are initialised because the expected rows are written with a decimal point.
class NonlinearWindowTest : public testing_support::AlgebraWindowTest {
 protected:
  void SetUp() override {
    AlgebraWindowTest::SetUp();
    InitGlobalSettings();
    DecimalComma = false;
  }
  // The windows go first, while the settings and the base fixture still exist. The checks leave
  // out windows that the test did not open.
  void TearDown() override {
    if (HelpWindow()) delete HelpWindow();
    if (Form233) delete Form233.data();
    if (Form21) delete Form21.data();
    CloseGlobalSettings();
    AlgebraWindowTest::TearDown();
  }
  // Returns null when the opened window is not a TForm233. Activating it matters because Qt gives
  // a widget keyboard focus only in the active window, and the save test depends on focus.
  TForm233* OpenSystem() {
    auto* w = qobject_cast<TForm233*>(Open(QStringLiteral("TForm233")));
    if (w) QApplication::setActiveWindow(w);
    return w;
  }
  static QStringList Rows(const TForm233* w) {
    QStringList rows;
    for (int i = 0; i < w->Lb_Ausgabe->count(); ++i) rows << w->Lb_Ausgabe->item(i)->text();
    return rows;
  }
  // Replaces the contents of the three formula fields. An empty text still clears its field, so no
  // equation of an earlier case stays in the system.
  static void Type(TForm233* w, const char* f1, const char* f2, const char* f3) {
    const char* texts[] = {f1, f2, f3};
    for (int k = 0; k < 3; ++k) {
      w->Ed_Formel[std::size_t(k)]->clear();
      // Real key strokes in small letters pass through the field's own input handling, which
      // setText would bypass.
      QTest::keyClicks(w->Ed_Formel[std::size_t(k)], QString::fromLatin1(texts[k]).toLower());
    }
  }
};

TEST_F(NonlinearWindowTest, ExamplesAndTypedSystemsListTheirSolutions) {
  TForm233* w = OpenSystem();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Non-linear equation system"));
  w->Item(QStringLiteral("Beispiel1"))->trigger();
  EXPECT_EQ(w->Ed_Formel[0]->text(), QStringLiteral("SIN(U+W)-V"));
  // With V = W = 0 the first equation becomes sin(U) = 0, so U runs through the multiples of pi
  // from -3 to 3: 2 * 3.1416 = 6.2832.
  for (const char* u : {"-9.4248", "-6.2832", "-3.1416", "0.0000", "3.1416", "6.2832", "9.4248"})
    EXPECT_TRUE(Rows(w).contains(QString::fromLatin1(u) + "\t0.0000\t0.0000")) << u;
  // The loop before proves that the expected rows are present; this one rules out extra rows with
  // another V or W.
  for (const QString& row : Rows(w)) EXPECT_TRUE(row.endsWith(QStringLiteral("\t0.0000\t0.0000"))) << row.toStdString();
  w->Item(QStringLiteral("Beispiel2"))->trigger();
  // 1.2599 is the cube root of 2, and 1.5874 is its square.
  EXPECT_EQ(Rows(w), QStringList({"0.0000\t0.0000\t0.0000", "1.2599\t-1.2599\t-1.5874"}));

  // Typed in small letters: the fields write capitals.
  Type(w, "U^2+V^2-25", "U*V-12", "");
  EXPECT_EQ(w->Ed_Formel[0]->text(), QStringLiteral("U^2+V^2-25"));
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  // 3 * 4 = 12 and 9 + 16 = 25. The order of the rows is part of the expectation here, and two
  // unknowns give two columns.
  EXPECT_EQ(Rows(w), QStringList({"-3.0000\t-4.0000", "-4.0000\t-3.0000", "4.0000\t3.0000", "3.0000\t4.0000"}));
  EXPECT_TRUE(messages_->Requests().isEmpty());
}

TEST_F(NonlinearWindowTest, SmallSolutionsKeepTheirDigitsAndTheirSigns) {
  // mpmath: U² = 0.00000001 has ±0.0001; U² + V² = 0.0001, U = V has ±(0.00707107, 0.00707107); U³ − U
  // = 0.000000001 has -1.0000000005, -1E-9 and 1.0000000005; U² = V, V = 1E-10 has (±0.00001, 1E-10).
  TForm233* w = OpenSystem();
  // Rounding must not erase a root: -1.0000000005 may be listed as -1.0000, but -1E-9 must not
  // turn into 0.0000.
  const struct {
    const char* f1;
    const char* f2;
    QStringList rows;
  } cases[] = {
      {"U^2-0.00000001", "", {"-0.0001", "0.0001"}},
      {"U^2+V^2-0.0001", "U-V", {"-0.007071\t-0.007071", "0.007071\t0.007071"}},
      {"U^3-U-0.000000001", "", {"-1.0000", "-1E-9", "1.0000"}},
      {"U^2-V", "V-0.0000000001", {"-0.00001\t1E-10", "0.00001\t1E-10"}},
  };
  for (const auto& c : cases) {
    Type(w, c.f1, c.f2, "");
    QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
    QStringList rows = Rows(w);
    // Both sides are sorted as text, so the order in which the solver finds the roots does not
    // matter.
    rows.sort();
    QStringList expected = c.rows;
    expected.sort();
    EXPECT_EQ(rows, expected) << c.f1;
  }
}

TEST_F(NonlinearWindowTest, RefusedInputKeepsTheList) {
  TForm233* w = OpenSystem();
  // Fills the list with known rows; on an empty list the check that a refusal leaves it alone
  // would prove nothing.
  w->Item(QStringLiteral("Beispiel2"))->trigger();
  const QStringList before = Rows(w);
  // An unfinished formula and the letter Q both give message 74. An empty first field followed by
  // a filled second one gives 193.
  const struct {
    const char* f1;
    const char* f2;
    int message;
  } refusals[] = {{"U+", "", 74}, {"U*Q", "", 74}, {"", "U-1", 193}};
  for (const auto& r : refusals) {
    messages_->Clear();
    Type(w, r.f1, r.f2, "");
    QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
    EXPECT_EQ(messages_->Indices(), QList<int>{r.message}) << r.f1;
    EXPECT_EQ(Rows(w), before) << r.f1;
  }
  // Too many letters for the equations: message 216, the list emptied.
  messages_->Clear();
  Type(w, "V^2-W", "", "");
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(messages_->Indices(), QList<int>{216});
  EXPECT_TRUE(Rows(w).isEmpty());
  // A constant has no unknown to solve for, and 5 = 0 cannot hold. The list then carries a
  // sentence in place of rows.
  Type(w, "5", "", "");
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(Rows(w), QStringList{"No results were found"});
}

TEST_F(NonlinearWindowTest, ASystemSolvedOnlyFarFromTheStartsIsNotSaidToHaveNoSolution) {
  TForm233* w = OpenSystem();
  // U*V = 1000000, U = V is solved by (1000, 1000) and (-1000, -1000), far outside -10 ... 10.
  Type(w, "U*V-1000000", "U-V", "");
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  // The text must differ from "No results were found", because the search covered a limited range
  // of start values and proves nothing about the roots beyond it.
  EXPECT_EQ(Rows(w), QStringList{"No solution found from the start values -10 ... 10"});
}

TEST_F(NonlinearWindowTest, SaveTakesTheFieldEnteredLast) {
  TForm233* w = OpenSystem();
  Type(w, "U^2-2", "V*U", "");
  // Moving the focus also moves the radio button mark, which is checked next; saving then takes
  // the marked formula, V*U, and not the first one.
  w->Ed_Formel[1]->setFocus();
  ASSERT_TRUE(w->Rb[1]->isChecked());
  w->Item(QStringLiteral("Formelspeichern1"))->trigger();
  QStringList lines;
  ASSERT_TRUE(LoadTextLinesQuiet(ProgramDir + QStringLiteral("/Files/forglsy.fgs"), lines));
  EXPECT_EQ(lines, QStringList{"V*U"});
  // Saving the same formula a second time is answered with message 75.
  w->Item(QStringLiteral("Formelspeichern1"))->trigger();
  EXPECT_EQ(messages_->Indices(), QList<int>{75});
  messages_->Clear();
  // The third field is empty, so there is no formula to save and message 74 comes back.
  w->Ed_Formel[2]->setFocus();
  w->Item(QStringLiteral("Formelspeichern1"))->trigger();
  EXPECT_EQ(messages_->Indices(), QList<int>{74});
  EXPECT_TRUE(messages_->Texts()[0].contains(QStringLiteral("Equation"))) << messages_->Texts()[0].toStdString();
}

TEST_F(NonlinearWindowTest, HelpOpensItsPage) {
  const QString oldFolder = HelpFolder();
  // The help folder is global. It points at the test data for this test, and the old value is put
  // back at the end.
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  TForm233* w = OpenSystem();
  w->Item(QStringLiteral("Hilfe1"))->trigger();
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindow()->CurrentContext(), kNonlinearSystemHelp);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), QStringLiteral("Non-linear equation system"));
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
