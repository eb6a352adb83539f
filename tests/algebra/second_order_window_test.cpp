/*
 * Enters second order equations into their window, starts the calculation and compares the listed
 * rows with known solutions. Most tests open the window through the fixture, fill it with one
 * helper and read the list back as plain text rows. The equations range from simple ones to stiff
 * and fast oscillating ones, where the step control is put to the test. Other tests cover refused
 * input, the handover to the graph, saving, the legend and the column layout. The window and the
 * results it leaves for the graph are global, so the fixture deletes the windows before it closes
 * the settings.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "algebra/differential/de_graph_rows.h"
#include "algebra/differential/de_state.h"
#include "algebra/differential/runge_kutta.h"
#include "algebra/differential/second_order_window.h"
#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "platform/mask_edit.h"
#include "support/ink_columns.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/shown_text.h"
#include "support/type_into_field.h"

namespace kv {
namespace second_order_window_test {

class SecondOrderWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    BuildMessageCatalogue();
    DecimalComma = false;
  }
  void TearDown() override {
    // The globals become null when their window is destroyed elsewhere, so only windows that still
    // exist are deleted, and this has to happen while the settings are open.
    if (Form132) delete Form132.data();
    if (Form2) delete Form2.data();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  // The window is shown and activated because the helpers move the focus from field to field,
  // which Qt does only in an active window.
  TForm132* Open() {
    CreateFormOnce(Form132);
    Form132->show();
    QApplication::setActiveWindow(Form132);
    return Form132.data();
  }
  // A row is one string: a space, then x, y and y' separated by tabs. The tests compare that text,
  // so the number of decimals and an empty last column count too.
  static QStringList Rows(const TForm132* w) {
    QStringList rows;
    for (int i = 0; i < w->Lb_Ausgabe->count(); ++i) rows << w->Lb_Ausgabe->item(i)->text();
    return rows;
  }
  // The initial values are fixed at y(a) = 1 and y'(a) = 0, and n is the number of points. Each
  // call names the field that follows, and the last one leads back to the first. A test that needs
  // another slope must change Ed_Start2 afterwards.
  static void Problem(TForm132* w, const QString& formula, const QString& a, const QString& b, const QString& n) {
    w->Ed_Formel1->setText(formula);
    testing_support::TypeIntoField(w->Ed_Start1, QStringLiteral("1"), w->Ed_Start2);
    testing_support::TypeIntoField(w->Ed_Start2, QStringLiteral("0"), w->Ed_Von_Anz);
    testing_support::TypeIntoField(w->Ed_Von_Anz, a, w->Ed_Bis_Anz);
    testing_support::TypeIntoField(w->Ed_Bis_Anz, b, w->Ed_Anz);
    testing_support::TypeIntoField(w->Ed_Anz, n, w->Ed_Start1);
  }
};

TEST_F(SecondOrderWindowTest, ExamplesListTheirRows) {
  // Both examples give 20 points, which means 19 steps. The first runs from 1 to 10, so its step
  // is 9/19 = 0.47368 and row 1 stands at 1.47368. The second runs from 1 to 2 with 1/19 =
  // 0.05263.
  TForm132* w = Open();
  w->Item(QStringLiteral("Beispiel1numerisch1"))->trigger();
  QStringList rows = Rows(w);
  ASSERT_EQ(rows.size(), 20);
  EXPECT_EQ(rows[0], QStringLiteral(" 1.00000\t1.00000\t2.00000"));
  EXPECT_EQ(rows[1], QStringLiteral(" 1.47368\t1.92356\t1.87042"));
  EXPECT_EQ(rows[19], QStringLiteral(" 10.00000\t-10.10202\t-4.69384"));
  // The texts kept for the graph must match the list in number, one x for each row.
  EXPECT_EQ(SecondOrderXTexts.size(), 20);
  w->Item(QStringLiteral("Beispiel2numerisch1"))->trigger();
  rows = Rows(w);
  // Still 20 and not 40, so the second example replaces the rows of the first.
  ASSERT_EQ(rows.size(), 20);
  EXPECT_EQ(rows[1], QStringLiteral(" 1.05263\t1.15645\t2.95034"));
  EXPECT_EQ(rows[19], QStringLiteral(" 2.00000\t4.59392\t5.05757"));
}

TEST_F(SecondOrderWindowTest, WithoutTheDerivativeTheThirdColumnStaysEmpty) {
  TForm132* w = Open();
  // The formula does not contain Y1, and then y' is not listed. The step is 5/10 = 0.5.
  Problem(w, "-Y", "0", "5", "11");
  w->Btn_Berechnen->click();
  const QStringList rows = Rows(w);
  ASSERT_EQ(rows.size(), 11);
  EXPECT_TRUE(rows[0].startsWith(QStringLiteral(" 0.00000\t1.00000\t")));
  EXPECT_TRUE(rows[1].startsWith(QStringLiteral(" 0.50000\t")));
  EXPECT_TRUE(rows[10].startsWith(QStringLiteral(" 5.00000\t")));
  // The tab before the third column stays although nothing follows it, so a row always splits into
  // three columns.
  for (const QString& row : rows) EXPECT_TRUE(row.endsWith(u'\t')) << row.toStdString();
}

// y'' = -1001y' - 1000y, y(0) = 1, y'(0) = 0: y = (1000e^(-x) - e^(-1000x))/999 (mpmath).
TEST_F(SecondOrderWindowTest, AStiffEquationListsItsSolution) {
  TForm132* w = Open();
  w->Ed_Formel1->clear();
  QTest::keyClicks(w->Ed_Formel1, QStringLiteral("-1001*Y1-1000*Y"));
  // The formula is typed key by key, so it passes through the field's own input handling.
  // Problem() then sets the same text again and fills in the remaining fields.
  Problem(w, w->Ed_Formel1->text(), "0", "10", "11");
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  const QStringList rows = Rows(w);
  ASSERT_EQ(rows.size(), 11);
  // By x = 1 the term e^(-1000x) has vanished, which leaves y = 1000/999 * e^(-1) = 0.36825. From
  // there on y' is -y, so the two columns differ only in sign.
  EXPECT_EQ(rows[1], QStringLiteral(" 1.00000\t0.36825\t-0.36825"));   // 0.368247688…
  // Below 0.01 a value keeps six significant digits, not the two or one of its five decimals.
  EXPECT_EQ(rows[5], QStringLiteral(" 5.00000\t0.00674469\t-0.00674469"));       // 0.006744691…
  EXPECT_EQ(rows[10], QStringLiteral(" 10.00000\t0.0000454454\t-0.0000454454")); // 0.0000454453751…
}

// y'' = -10⁹y, y(0) = 1, y'(0) = 0: y = cos(31622.7766x), undamped (y(0.1) = -0.26158, y(1) = 0.87995,
// mpmath); the steps once damped it to 0 without a word, then ended "not certain" after the first row.
// 5033 periods a row: every row is given with its digits.
TEST_F(SecondOrderWindowTest, AnOscillationFarFasterThanTheRowsIsFollowed) {
  // The phase at x = 1 is about 31623 radians. A relative error of only 0.00001 in the frequency
  // would shift it by about 0.3 radians and change the first digits, so the last row checks the
  // accuracy of the whole run.
  TForm132* w = Open();
  w->Ed_Formel1->clear();
  QTest::keyClicks(w->Ed_Formel1, QStringLiteral("-1000000000*Y"));
  Problem(w, w->Ed_Formel1->text(), "0", "1", "11");
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  const QStringList rows = Rows(w);
  ASSERT_EQ(rows.size(), 11);
  EXPECT_TRUE(rows[0].startsWith(QStringLiteral(" 0.00000\t1.00000\t"))) << rows[0].toStdString();
  EXPECT_EQ(rows[1], QStringLiteral(" 0.10000\t-0.26158\t"));
  EXPECT_EQ(rows[10], QStringLiteral(" 1.00000\t0.87995\t"));
}

// y'' = -1000000·(y - cos x), y(0) = 1, y'(0) = 0: y = c·cos x - cos(1000x)/999999, c = 10⁶/999999, an
// undamped fast oscillation about the slow course (values by mpmath). It once ran out of steps after the
// first row. Every row comes within a tenth of the budget of one Calculate.
TEST_F(SecondOrderWindowTest, AnUndampedFastOscillationAboutASlowCourseGivesEveryRow) {
  // Three rows are compared for each number of points: the one after the start, one in the middle
  // and the last. The start itself is given by the input and proves nothing.
  struct Row {
    int index;
    const char* text;
  };
  struct Case {
    const char* points;
    Row rows[3];
  };
  // Row i stands at x = 10 * i / (points - 1). With 100 points row 37 is at 370/99 = 3.73737, and
  // with 2048 points row 1000 is at 10000/2047 = 4.88520. An x below 0.01 is written with more
  // decimals, as in 0.0048852.
  const Case cases[] = {
      {"100",
       {{1, " 0.10101\t0.99490\t"},     // 0.994902923366
        {37, " 3.73737\t-0.82771\t"},   // -0.827711703987
        {99, " 10.00000\t-0.83907\t"}}}, // -0.839071415993
      {"2048",
       {{1, " 0.0048852\t0.99999\t"},   // x = 10/2047 = 0.00488519785, y = 0.999988895484
        {1000, " 4.88520\t0.17195\t"},  // 0.171951229359
        {2047, " 10.00000\t-0.83907\t"}}},
  };
  // The call returns the former budget, which is put back at the end because the setting is global
  // and would otherwise limit later calculations.
  const long long budget = SetDEEvaluationBudget(4000000);
  TForm132* w = Open();
  for (const Case& c : cases) {
    // keyClicks() adds to the text already in the field, so without clearing it the second pass
    // would type the formula behind the first one.
    w->Ed_Formel1->clear();
    QTest::keyClicks(w->Ed_Formel1, QStringLiteral("-1000000*(Y-COS(X))"));
    Problem(w, w->Ed_Formel1->text(), "0", "10", QString::fromLatin1(c.points));
    testing_support::ClickThroughWindow(w->Btn_Berechnen);
    const QStringList rows = Rows(w);
    ASSERT_EQ(rows.size(), QString::fromLatin1(c.points).toInt()) << c.points << " " << rows.last().toStdString();
    for (const Row& r : c.rows) EXPECT_EQ(rows[r.index], QString::fromLatin1(r.text)) << c.points;
  }
  SetDEEvaluationBudget(budget);
}

TEST_F(SecondOrderWindowTest, RefusedInputComputesNothing) {
  TForm132* w = Open();
  // The example fills the list first. Otherwise an unchanged list would be an empty one and could
  // not show that the old rows survive.
  w->Item(QStringLiteral("Beispiel1numerisch1"))->trigger();
  const QStringList before = Rows(w);
  struct Case {
    const char* formula;
    const char* a;
    const char* b;
    const char* n;
    const char* message;
  };
  // Each case breaks one condition: no formula, an unfinished formula, a left bound above the
  // right one, and 3000 points where 2048 is the limit.
  const Case cases[] = {{"", "1", "5", "10", "is defined incorrectly"},
                        {"Y1+", "1", "5", "10", "is defined incorrectly"},
                        {"Y", "5", "1", "10", "Left number must be smaller"},
                        {"Y", "1", "5", "3000", "2048"}};
  for (const Case& c : cases) {
    // A new recorder for each case makes the expected count of one message refer to that case
    // alone.
    testing_support::MessageRecorder messages;
    Problem(w, QString::fromLatin1(c.formula), QString::fromLatin1(c.a), QString::fromLatin1(c.b),
            QString::fromLatin1(c.n));
    QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
    ASSERT_EQ(messages.Texts().size(), 1) << c.formula;
    EXPECT_TRUE(messages.Texts()[0].contains(QString::fromLatin1(c.message))) << messages.Texts()[0].toStdString();
    EXPECT_EQ(Rows(w), before);
  }
}

TEST_F(SecondOrderWindowTest, AnInitialSlopeWithoutANumberIsRefusedAndTheRowsStay) {
  TForm132* w = Open();
  w->Item(QStringLiteral("Beispiel1numerisch1"))->trigger();
  const QStringList before = Rows(w);
  testing_support::MessageRecorder messages;
  // A lone minus sign can be typed as the beginning of a number but is not one. The recorder
  // already runs at this point, so leaving the field and pressing Calculate may together produce
  // only one message.
  testing_support::TypeIntoField(w->Ed_Start2, QStringLiteral("-"), w->Ed_Anz);
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains(QStringLiteral("is not a valid floating point value")));
  testing_support::ExpectRefusedField(w->Ed_Start2);
  EXPECT_EQ(Rows(w), before);
}

TEST_F(SecondOrderWindowTest, GraphHandsOverTheCurveWithoutTheFirstOrderFlag) {
  TForm132* w = Open();
  // Calculate is not pressed in this test. The four y texts checked at the end therefore show that
  // the graph button computes the curve itself.
  Problem(w, "-Y", "0", "3", "4");
  int shown = 0;
  QStringList handedSlots;
  {
    // The inner block removes the hook before the final checks. The graph's globals are compared
    // inside it, while the graph window is open.
    testing_support::ScopedModalHook hook([&](QWidget*) {
      ++shown;
      // The list of slots has to be copied now, because it is empty again once the graph window
      // has closed. The marked right end must be 3, the upper bound entered above.
      handedSlots = SlotNumbers;
      EXPECT_EQ(FirstOrderDEGraph, 0);
      EXPECT_EQ(MarkLineX2Value, 3.0);
    });
    QTest::mouseClick(w->Btn_Graph, Qt::LeftButton);
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(handedSlots, QStringList{"0"});
  EXPECT_TRUE(SlotNumbers.isEmpty());
  EXPECT_EQ(SecondOrderYTexts.size(), 4);
}

TEST_F(SecondOrderWindowTest, SavingTwiceReportsTheDuplicate) {
  TForm132* w = Open();
  // The first save must be silent, so this formula must not be in the saved file beforehand.
  w->Ed_Formel1->setText(QStringLiteral("Y1-Y"));
  testing_support::MessageRecorder messages;
  w->Item(QStringLiteral("Formelspeichern1"))->trigger();
  EXPECT_TRUE(messages.Texts().isEmpty());
  w->Item(QStringLiteral("Formelspeichern1"))->trigger();
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains(QStringLiteral("already saved")));
}

// The legend states the window's problem: y from the first initial value field, y' from the second.
TEST_F(SecondOrderWindowTest, LegendTakesBothInitialValuesFromTheWindow) {
  RegisterSecondOrderDEWindow();
  TForm132* w = Open();
  Problem(w, "0.2*Y1-SIN(Y/2)", "1", "10", "20");
  // Problem() left the slope at 0. With 2.5 the two initial values differ, so a legend that mixed
  // up the fields would show.
  w->Ed_Start2->SetText(QStringLiteral("2.5"));
  AlignMaskEditTexts({w->Ed_Start1, w->Ed_Start2, w->Ed_Von_Anz, w->Ed_Bis_Anz});  // as leaving them does
  QImage image(700, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  QFont font;
  {
    // The canvas lives in its own block so that painting has ended before the image is examined.
    // Its font is copied out first, because the comparison has to draw the expected text in the
    // same one.
    Canvas canvas(&image);
    PaintDELegend(canvas, 33);
    font = canvas.Font;
  }
  const QString rows[] = {QStringLiteral("Initial value: y(1) = 1"), QStringLiteral("Initial value: y\u00b4(1) = 2.5")};
  // The two lines are looked for at heights 27 and 42, that is 12 + 15 * (r + 1). The prime in the
  // expected text is an acute accent, not an apostrophe.
  for (int r = 0; r < 2; ++r)
    EXPECT_TRUE(testing_support::ShowsText(image, QRect(55, 12 + 15 * (r + 1), 1, 1), rows[r], font, clBlack,
                                           0xFFFFFF))
        << r;
}

TEST_F(SecondOrderWindowTest, TheColumnsStandUnderTheirHeadings) {
  TForm132* w = Open();
  // The layout can be judged only with rows in the list, and the first example fills all three
  // columns.
  w->Item(QStringLiteral("Beispiel1numerisch1"))->trigger();
  EXPECT_TRUE(testing_support::ColumnsStandUnderHeadings(w, w->Lb_Ausgabe, 1, 3));
}

// The count gives the listed points, as the caption says: 4 points from 0 to 3 are 3 steps of 1.
TEST_F(SecondOrderWindowTest, TheCountIsTheNumberOfPointsItsCaptionNames) {
  TForm132* w = Open();
  QStringList captions;
  for (const QLabel* label : w->findChildren<QLabel*>())
    if (label->text().startsWith(u"Number")) captions << label->text();
  // Comparing the whole list also proves that no other label begins with the same word.
  EXPECT_EQ(captions, QStringList({"Number of points:"}));
  Problem(w, "Y", "0", "3", "4");
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  const QStringList rows = Rows(w);
  ASSERT_EQ(rows.size(), 4);
  // The rows must start at 0, 1, 2 and 3. If the count were taken as steps, the spacing would be
  // 3/4 and the second row would begin with 0.75000.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(rows[i].startsWith(QStringLiteral(" %1.00000\t").arg(i))) << rows[i].toStdString();
}

}  // namespace second_order_window_test
}  // namespace kv
