/*
 * Drives the window that solves a system of up to three first-order differential equations and
 * checks what the user gets from it. Equations, start values, range and number of points go into
 * its fields, a click on Btn_Berechnen calculates, and Rows() reads the tab-separated lines of
 * Lb_Ausgabe: x first, then the values of the equations. Other tests read the message texts, the
 * globals handed to the graph and the formula file. Each test begins with Open(), and the fixture
 * provides the program folder, settings and messages beforehand.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "algebra/differential/de_state.h"
#include "algebra/differential/equation_system_window.h"
#include "algebra/differential/runge_kutta.h"
#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "platform/mask_edit.h"
#include "support/ink_columns.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"

#include "support/type_into_field.h"

namespace kv {
namespace de_system_window_test {

class DESystemWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    BuildMessageCatalogue();
    DecimalComma = false;
  }
  // Takes down in the reverse order of SetUp: windows first, then the settings, then the program
  // folder.
  void TearDown() override {
    if (Form133) delete Form133.data();
    if (Form2) delete Form2.data();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  TForm133* Open() {
    CreateFormOnce(Form133);
    Form133->show();
    // Qt gives a field the keyboard focus only in an active window, and the save test depends on
    // the focus reaching a field.
    QApplication::setActiveWindow(Form133);
    return Form133.data();
  }
  static QStringList Rows(const TForm133* w) {
    QStringList rows;
    for (int i = 0; i < w->Lb_Ausgabe->count(); ++i) rows << w->Lb_Ausgabe->item(i)->text();
    return rows;
  }
  // Sets the texts directly, without key events; an empty text leaves that equation out.
  static void Equations(TForm133* w, const char* f1, const char* f2, const char* f3) {
    w->Ed_Formel[0]->setText(QString::fromLatin1(f1));
    w->Ed_Formel[1]->setText(QString::fromLatin1(f2));
    w->Ed_Formel[2]->setText(QString::fromLatin1(f3));
  }
};

TEST_F(DESystemWindowTest, ExamplesListTheirRows) {
  TForm133* w = Open();
  w->Item(QStringLiteral("Beispiel1numerisch1"))->trigger();
  QStringList rows = Rows(w);
  ASSERT_EQ(rows.size(), 7);
  // Seven points from 1 to 4 are 0.5 apart. The values are those of e^(-2(x-1)), e^(x-1) and
  // e^(-(x-1)): at 1.5 that is e^-1, e^0.5 and e^-0.5.
  EXPECT_EQ(rows[1], QStringLiteral("1.50000\t0.36788\t1.64872\t0.60653"));
  EXPECT_EQ(rows[6], QStringLiteral("4.00000\t0.00247875\t20.08554\t0.04979"));  // e^-6 = 0.002478752…
  EXPECT_EQ(SystemEquationCount, 3);
  w->Item(QStringLiteral("Beispiel2numerisch1"))->trigger();
  rows = Rows(w);
  ASSERT_EQ(rows.size(), 30);
  EXPECT_EQ(rows[1], QStringLiteral("-0.82759\t0.83442\t-2.07760\t-0.88878"));
}

// A stiff, a growing and a decaying equation side by side: the closed form of y' = -k(y - cos x),
// e^(10x) and e^(-x) (mpmath).
TEST_F(DESystemWindowTest, AStiffSetListsItsSolution) {
  TForm133* w = Open();
  // Typed keys are inserted into the text already there, so the fields are emptied first.
  for (QLineEdit* f : w->Ed_Formel) f->clear();
  QTest::keyClicks(w->Ed_Formel[0], QStringLiteral("-100000*(Y1-COS(X))"));
  QTest::keyClicks(w->Ed_Formel[1], QStringLiteral("10*Y2"));
  QTest::keyClicks(w->Ed_Formel[2], QStringLiteral("-Y3"));
  testing_support::TypeIntoField(w->Ed_Start[0], QStringLiteral("0"), w->Ed_Start[1]);
  testing_support::TypeIntoField(w->Ed_Start[1], QStringLiteral("1"), w->Ed_Start[2]);
  testing_support::TypeIntoField(w->Ed_Start[2], QStringLiteral("1"), w->Ed_Von_Anz);
  testing_support::TypeIntoField(w->Ed_Von_Anz, QStringLiteral("0"), w->Ed_Bis_Anz);
  testing_support::TypeIntoField(w->Ed_Bis_Anz, QStringLiteral("2"), w->Ed_Anz);
  testing_support::TypeIntoField(w->Ed_Anz, QStringLiteral("3"), w->Ed_Start[0]);
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  const QStringList rows = Rows(w);
  ASSERT_EQ(rows.size(), 3);
  // The start value's part has died out by x = 1, and y1 runs at about cos x + sin x / 100000:
  // 0.5403023 + 0.0000084 rounds to 0.54031, where cos 1 alone would give 0.54030.
  EXPECT_EQ(rows[1], QStringLiteral("1.00000\t0.54031\t22026.46579\t0.36788"));
  EXPECT_EQ(rows[2], QStringLiteral("2.00000\t-0.41614\t485165195.410\t0.13534"));  // e^20 = 485165195.40979…
}

// y1' = 10⁹y1: e^(10⁹x) leaves the number range before the second row (the implicit steps once
// showed it decaying to 0).
TEST_F(DESystemWindowTest, FastGrowthLeavesTheNumberRange) {
  TForm133* w = Open();
  for (QLineEdit* f : w->Ed_Formel) f->clear();
  QTest::keyClicks(w->Ed_Formel[0], QStringLiteral("1000000000*Y1"));
  testing_support::TypeIntoField(w->Ed_Start[0], QStringLiteral("1"), w->Ed_Start[1]);
  testing_support::TypeIntoField(w->Ed_Start[1], QStringLiteral("0"), w->Ed_Start[2]);
  testing_support::TypeIntoField(w->Ed_Start[2], QStringLiteral("0"), w->Ed_Von_Anz);
  testing_support::TypeIntoField(w->Ed_Von_Anz, QStringLiteral("0"), w->Ed_Bis_Anz);
  testing_support::TypeIntoField(w->Ed_Bis_Anz, QStringLiteral("1"), w->Ed_Anz);
  // 11 points over 0 to 1 put the second row at x = 0.1, where e^(10⁸) is far beyond even an
  // 80-bit float, whose range ends near e^11356.
  testing_support::TypeIntoField(w->Ed_Anz, QStringLiteral("11"), w->Ed_Start[0]);
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  const QStringList rows = Rows(w);
  // The first row stays and the message takes the place of the second; no further rows follow.
  ASSERT_EQ(rows.size(), 2);
  EXPECT_TRUE(rows[0].startsWith(QStringLiteral("0.00000\t1.00000"))) << rows[0].toStdString();
  EXPECT_EQ(rows[1], QStringLiteral("The solution leaves the number range before x = 0.1"));
}

// y1' = y2, y2' = -1000000·(y1 - cos x) from (1; 0): y1 = c·cos x - cos(1000x)/999999, c = 10⁶/999999, and
// y2 = y1' with its undamped 0.001·sin(1000x) (mpmath); it once ran out of steps after the first row.
TEST_F(DESystemWindowTest, AnUndampedFastOscillationAboutASlowCourseKeepsItsDigits) {
  TForm133* w = Open();
  for (QLineEdit* f : w->Ed_Formel) f->clear();
  QTest::keyClicks(w->Ed_Formel[0], QStringLiteral("Y2"));
  QTest::keyClicks(w->Ed_Formel[1], QStringLiteral("-1000000*(Y1-COS(X))"));
  testing_support::TypeIntoField(w->Ed_Start[0], QStringLiteral("1"), w->Ed_Start[1]);
  testing_support::TypeIntoField(w->Ed_Start[1], QStringLiteral("0"), w->Ed_Start[2]);
  testing_support::TypeIntoField(w->Ed_Start[2], QStringLiteral("0"), w->Ed_Von_Anz);
  testing_support::TypeIntoField(w->Ed_Von_Anz, QStringLiteral("0"), w->Ed_Bis_Anz);
  testing_support::TypeIntoField(w->Ed_Bis_Anz, QStringLiteral("10"), w->Ed_Anz);
  testing_support::TypeIntoField(w->Ed_Anz, QStringLiteral("100"), w->Ed_Start[0]);
  // The call returns the budget in force before. It is put back right after the click, ahead of
  // the assertions, because a failed ASSERT leaves the test at once and the changed budget would
  // stay in force.
  const long long budget = SetDEEvaluationBudget(4000000);
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  SetDEEvaluationBudget(budget);
  const QStringList rows = Rows(w);
  // 100 points over 0 to 10 are 10/99 apart: row 1 is at 0.10101, row 37 at 370/99 = 3.73737 and
  // row 99 at 10.
  ASSERT_EQ(rows.size(), 100) << rows.last().toStdString();
  EXPECT_EQ(rows[1], QStringLiteral("0.10101\t0.99490\t-0.10038"));    // 0.994902923366, -0.100377507911
  EXPECT_EQ(rows[37], QStringLiteral("3.73737\t-0.82771\t0.56026"));   // -0.827711703987, 0.560255235258
  EXPECT_EQ(rows[99], QStringLiteral("10.00000\t-0.83907\t0.54372"));  // -0.839071415993, 0.543716040217
}

TEST_F(DESystemWindowTest, RefusedInputComputesNothing) {
  TForm133* w = Open();
  // Fills the list first, so there is a result that each refusal below must leave untouched.
  w->Item(QStringLiteral("Beispiel1numerisch1"))->trigger();
  const QStringList before = Rows(w);
  struct Case {
    const char* f1;
    const char* f2;
    const char* f3;
    const char* n;
    const char* message;
  };
  // In order: nothing entered, a gap before the second equation, Y3 used with two equations, an
  // unfinished term, Y without its number, and a point count above the 2048 named in the message.
  const Case cases[] = {{"", "", "", "7", "no differential equation system"},
                        {"", "-Y1", "", "7", "from top downwards"},
                        {"Y3", "Y3", "", "7", "must correspond to the number of variables"},
                        {"Y1+", "", "", "7", "differential equation 1 is defined incorrectly"},
                        {"Y", "", "", "7", "differential equation 1 is defined incorrectly"},
                        {"-Y1", "", "", "3000", "2048"}};
  for (const Case& c : cases) {
    // A recorder per case, so that the count of one below refers to this input alone.
    testing_support::MessageRecorder messages;
    Equations(w, c.f1, c.f2, c.f3);
    w->Ed_Anz->SetText(QString::fromLatin1(c.n));
    QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
    ASSERT_EQ(messages.Texts().size(), 1) << c.f1 << "|" << c.f2;
    EXPECT_TRUE(messages.Texts()[0].contains(QString::fromLatin1(c.message))) << messages.Texts()[0].toStdString();
    EXPECT_EQ(Rows(w), before);
  }
}

TEST_F(DESystemWindowTest, GraphHandsOverOneSlotPerEquation) {
  TForm133* w = Open();
  for (int count = 1; count <= 3; ++count) {
    Equations(w, "-Y1", count > 1 ? "Y2" : "", count > 2 ? "-Y3" : "");
    QStringList handedSlots;
    {
      // SlotNumbers is empty again once the graph has closed, so the hook copies it while the
      // window is open.
      testing_support::ScopedModalHook hook([&](QWidget*) { handedSlots = SlotNumbers; });
      QTest::mouseClick(w->Btn_Graph, Qt::LeftButton);
    }
    const QStringList expected = QStringList{"0", "1", "2"}.mid(0, count);
    EXPECT_EQ(handedSlots, expected);
    EXPECT_TRUE(SlotNumbers.isEmpty());
    // The test enters no number of points, so the 11 comes from the state the window opens in.
    EXPECT_EQ(SystemY1Texts.size(), 11);
    EXPECT_EQ(SystemY3Texts.size(), count == 3 ? 11 : 0);
  }
}

TEST_F(DESystemWindowTest, SaveTakesTheFieldEnteredLastAndChecksAsCalculateDoes) {
  TForm133* w = Open();
  Equations(w, "-Y1", "Y2*X", "Y");
  testing_support::MessageRecorder messages;
  // Focusing a formula field also checks its radio button; the save then takes this field and not
  // the first one.
  w->Ed_Formel[1]->setFocus();
  EXPECT_TRUE(w->Rb[1]->isChecked());
  w->Item(QStringLiteral("Formelspeichern1"))->trigger();
  w->Item(QStringLiteral("Formelspeichern1"))->trigger();
  // One message after two saves: the first was silent, the second found the formula already there.
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains(QStringLiteral("already saved")));
  w->Ed_Formel[2]->setFocus();
  w->Item(QStringLiteral("Formelspeichern1"))->trigger();
  ASSERT_EQ(messages.Texts().size(), 2);
  EXPECT_TRUE(messages.Texts()[1].contains(QStringLiteral("defined incorrectly")));
  // Read after all three attempts, so a single Y2*X shows that the repeat was not appended.
  QFile file(ProgramDir + QStringLiteral("/Files/fordgl3.fdd"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString saved = QString::fromUtf8(file.readAll());
  EXPECT_EQ(saved.count(QStringLiteral("Y2*X")), 1);
  EXPECT_FALSE(saved.contains(QStringLiteral("-Y1")));
}

TEST_F(DESystemWindowTest, TheColumnsStandUnderTheirHeadings) {
  TForm133* w = Open();
  w->Item(QStringLiteral("Beispiel1numerisch1"))->trigger();
  EXPECT_TRUE(testing_support::ColumnsStandUnderHeadings(w, w->Lb_Ausgabe, 1, 4));
}

// The count gives the listed points, as the caption says.
TEST_F(DESystemWindowTest, TheCountIsTheNumberOfPointsItsCaptionNames) {
  const TForm133* w = Open();
  QStringList captions;
  for (const QLabel* label : w->findChildren<QLabel*>())
    if (label->text().startsWith(u"Number")) captions << label->text();
  EXPECT_EQ(captions, QStringList({"Number of points:"}));
}

}  // namespace de_system_window_test
}  // namespace kv
