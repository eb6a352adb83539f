/*
 * Drives the window for first-order differential equations through its own widgets and checks the
 * rows, messages and global solution data it leaves. A typical test opens the window, fills the
 * fields with Problem or triggers an example, presses Calculate and reads the list with Rows.
 * Graph tests look at the shared globals inside a modal hook, because several of them hold their
 * values only while the graph is shown. Recorders, hooks and signal connections must therefore
 * stand before the click or trigger they observe.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <vector>

#include "algebra/differential/de_graph_rows.h"
#include "algebra/differential/de_state.h"
#include "algebra/differential/first_order_window.h"
#include "algebra/differential/solution_curves.h"
#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "platform/mask_edit.h"
#include "support/ink_columns.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

class FirstOrderWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    BuildMessageCatalogue();
    // The expected rows are written with a decimal point.
    DecimalComma = false;
  }
  void TearDown() override {
    // The forms are reached through globals that outlive the fixture, so they are deleted here,
    // before the settings they were opened under are closed.
    if (Form116) delete Form116.data();
    if (Form2) delete Form2.data();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  TForm116* Open() {
    CreateFormOnce(Form116);
    Form116->show();
    QApplication::setActiveWindow(Form116);
    return Form116.data();
  }
  // A row of values is x and y parted by a tab; the last row can be a sentence saying why the list
  // ended.
  static QStringList Rows(const TForm116* w) {
    QStringList rows;
    for (int i = 0; i < w->Lb_Ausgabe->count(); ++i) rows << w->Lb_Ausgabe->item(i)->text();
    return rows;
  }
  // The formula is set directly, but each number is typed and its field then left, as leaving is
  // what aligns or judges the text. The focus ends in Ed_Start, so the count has been left as
  // well.
  static void Problem(TForm116* w, const QString& formula, const QString& y0, const QString& a, const QString& b,
                      const QString& n) {
    w->Ed_Formel->setText(formula);
    testing_support::TypeIntoField(w->Ed_Start, y0, w->Ed_Von_Anz);
    testing_support::TypeIntoField(w->Ed_Von_Anz, a, w->Ed_Bis_Anz);
    testing_support::TypeIntoField(w->Ed_Bis_Anz, b, w->Ed_Anz);
    testing_support::TypeIntoField(w->Ed_Anz, n, w->Ed_Start);
  }
};

// A list has one row more than steps, as the start value is row 0. Example 1 runs from 1 to 10 in
// 20 steps of 0.45, which gives 21 rows with x = 1.45 in row 1. Example 2 runs from -1 to 5 in 50
// steps of 0.12, so its row 1 stands at -0.88.
TEST_F(FirstOrderWindowTest, ExamplesListTheirRows) {
  TForm116* w = Open();
  w->Item(QStringLiteral("Beispiel1numerisch1"))->trigger();
  QStringList rows = Rows(w);
  ASSERT_EQ(rows.size(), 21);
  EXPECT_EQ(rows[0], QStringLiteral(" 1.00000\t1.00000"));
  EXPECT_EQ(rows[1], QStringLiteral(" 1.45000\t0.90120"));
  // The closed form x² + 5x + 12.5 − 17.5·e^(0.4(x − 1)) to the shown digits.
  EXPECT_EQ(rows[2], QStringLiteral(" 1.90000\t0.52674"));
  EXPECT_EQ(rows[20], QStringLiteral(" 10.00000\t-477.96910"));
  EXPECT_EQ(SolutionXTexts.size(), 21);
  w->Item(QStringLiteral("Beispiel2numerisch1"))->trigger();
  rows = Rows(w);
  ASSERT_EQ(rows.size(), 51);
  EXPECT_EQ(rows[1], QStringLiteral(" -0.88000\t1.88061"));
  EXPECT_EQ(rows[50], QStringLiteral(" 5.00000\t1.97891"));
}

// The rows of the example must outlast each refusal. The first three cases fail on the formula;
// the last has a valid one, so that the order of the bounds, 5 before 1, is what gets refused.
TEST_F(FirstOrderWindowTest, RefusedInputComputesNothing) {
  TForm116* w = Open();
  w->Item(QStringLiteral("Beispiel1numerisch1"))->trigger();
  const QStringList before = Rows(w);
  struct Case {
    const char* formula;
    const char* a;
    const char* b;
    const char* message;
  };
  const Case cases[] = {{"", "1", "5", "is defined incorrectly"},
                        {"X+", "1", "5", "is defined incorrectly"},
                        {"X*Z", "1", "5", "is defined incorrectly"},
                        {"X", "5", "1", "Left number must be smaller"}};
  for (const Case& c : cases) {
    // A new recorder for each case starts the count of messages at zero.
    testing_support::MessageRecorder messages;
    Problem(w, QString::fromLatin1(c.formula), "0", QString::fromLatin1(c.a), QString::fromLatin1(c.b), "10");
    QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
    ASSERT_EQ(messages.Texts().size(), 1) << c.formula;
    EXPECT_TRUE(messages.Texts()[0].contains(QString::fromLatin1(c.message))) << messages.Texts()[0].toStdString();
    EXPECT_EQ(Rows(w), before);
  }
}

TEST_F(FirstOrderWindowTest, AFieldWithoutANumberIsRefusedAndTheRowsStay) {
  TForm116* w = Open();
  for (MaskEdit* field : {w->Ed_Start, w->Ed_Von_Anz, w->Ed_Bis_Anz}) {
    for (const char* typed : {"-", ""}) {
      // The example puts valid values back into the fields, so the one typed over next is the only
      // bad one.
      w->Item(QStringLiteral("Beispiel1numerisch1"))->trigger();
      const QStringList before = Rows(w);
      // Made after the example has run, so it counts only what the typing and Calculate report.
      testing_support::MessageRecorder messages;
      testing_support::TypeIntoField(field, QString::fromLatin1(typed), w->Ed_Anz);
      testing_support::ClickThroughWindow(w->Btn_Berechnen);
      const std::string name = field->objectName().toStdString() + " '" + typed + "'";
      ASSERT_EQ(messages.Texts().size(), 1) << name;
      EXPECT_TRUE(messages.Texts()[0].contains(QStringLiteral("is not a valid floating point value"))) << name;
      testing_support::ExpectRefusedField(field);
      EXPECT_EQ(Rows(w), before) << name;
    }
  }
}

TEST_F(FirstOrderWindowTest, ATypedNumberIsAlignedWhenTheFieldIsLeft) {
  TForm116* w = Open();
  for (MaskEdit* field : {w->Ed_Start, w->Ed_Von_Anz, w->Ed_Bis_Anz}) {
    testing_support::TypeIntoField(field, QStringLiteral("1"), w->Ed_Anz);
    // The number is padded to ten characters with three decimals: five blanks and "1.000".
    EXPECT_EQ(field->Text(), QStringLiteral("     1.000")) << field->objectName().toStdString();
  }
  // A lone sign stays as typed, for Calculate to refuse.
  testing_support::TypeIntoField(w->Ed_Start, QStringLiteral("-"), w->Ed_Anz);
  // The decimal point belongs to the mask and remains once the blanks are taken out, hence "-."
  // for a typed "-".
  EXPECT_EQ(StripBlanks(w->Ed_Start->Text()), QStringLiteral("-."));
}

TEST_F(FirstOrderWindowTest, EmptyOrZeroCountBecomesTen) {
  TForm116* w = Open();
  for (const char* count : {"", "0"}) {
    Problem(w, "Y", "1", "0", "1", QString::fromLatin1(count));
    // Problem has left the count already; the focus goes back so that Calculate meets a count
    // still being edited and has to put in the 10 itself. Ten steps then give 11 rows.
    w->Ed_Anz->setFocus();
    w->Btn_Berechnen->click();  // as the accelerator does: the field keeps the focus
    EXPECT_EQ(Rows(w).size(), 11) << count;
    EXPECT_EQ(w->Ed_Anz->Text().trimmed(), QStringLiteral("10"));
  }
}

// The count takes four digits: a key its mask has no place for would make another count of the digits
// typed, so leaving the field keeps it and Calculate refuses it.
TEST_F(FirstOrderWindowTest, ACountTheMaskChangedIsRefusedAndTheRowsStay) {
  // With the unfitting key dropped, these would count as 25, 5 and 11 steps. Each has its own
  // message, which names the text as typed and not what the mask made of it.
  const struct {
    const char *typed, *message;
  } cases[] = {{"2.5", "'2.5' does not fit the field Number of steps: it takes whole numbers only."},
               {"-5", "'-5' does not fit the field Number of steps: it takes numbers without a sign."},
               {"1E1", "'1E1' does not fit the field Number of steps: it takes numbers without an exponent."}};
  TForm116* w = Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    testing_support::MessageRecorder messages(MrYes);  // the refused count may go for the example
    w->Item(QStringLiteral("Beispiel1numerisch1"))->trigger();
    const QStringList before = Rows(w);
    // Drops the question the example may have asked about the count refused in the case before, so
    // that the refusal is the only message counted.
    messages.Clear();
    testing_support::TypeIntoField(w->Ed_Anz, QString::fromLatin1(c.typed), w->Ed_Start);
    testing_support::ClickThroughWindow(w->Btn_Berechnen);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0], QString::fromLatin1(c.message));
    testing_support::ExpectRefusedField(w->Ed_Anz);
    EXPECT_EQ(Rows(w), before);
  }
}

TEST_F(FirstOrderWindowTest, UndefinedSlopeEndsTheList) {
  TForm116* w = Open();
  // The argument is -1 or less for every real x, so the slope has no value anywhere. The start
  // value still fills row 0, as it is given and not computed.
  Problem(w, "LN(-1-X^2)", "1", "0", "1", "10");
  w->Btn_Berechnen->click();
  const QStringList rows = Rows(w);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_TRUE(rows[1].startsWith(QStringLiteral("Not defined at x = "))) << rows[1].toStdString();
}

TEST_F(FirstOrderWindowTest, EachRowHasTheShownDigitsAndABlowUpEndsTheList) {
  TForm116* w = Open();
  // At x = 0.9 the solution is 1/0.1 = 10. The pole at x = 1 is the end of the last interval, so
  // the sentence takes the place of row 10 and the list still has 11 rows.
  Problem(w, "Y^2", "1", "0", "1", "10");  // y = 1/(1 - x)
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  QStringList rows = Rows(w);
  ASSERT_EQ(rows.size(), 11);
  EXPECT_EQ(rows[9], QStringLiteral(" 0.90000\t10.00000"));
  EXPECT_EQ(rows[10], QStringLiteral("The solution grows without bound before x = 1"));
  // Factor times step is 50 · 0.1 = 5, while a classical fourth-order Runge-Kutta step is stable
  // only up to about 2.8. A correct last row shows that the calculation does not rest on the row
  // interval alone.
  Problem(w, "-50*(Y-COS(X))", "0", "0", "1", "10");  // the step 0.1 alone is unstable here
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  rows = Rows(w);
  ASSERT_EQ(rows.size(), 11);
  EXPECT_EQ(rows[10], QStringLiteral(" 1.00000\t0.55691"));  // mpmath: 0.556908961979506
}

// y' = SQRT(1-Y^2), y(0) = 0: y = sin x up to π/2, where y reaches 1 and stays (mpmath: sin 1.5 =
// 0.997494986604). A Runge-Kutta stage past y = 1 once ended the list "Not defined at x = 1.5" before
// that row; y' = LN(1-X) has its value -1 at x = 1 and none beyond.
TEST_F(FirstOrderWindowTest, ASolutionAtTheEdgeOfTheSlopesDomainKeepsItsRows) {
  TForm116* w = Open();
  // The steps are 0.3 wide, so π/2 = 1.5708 lies between row 5 at 1.5 and row 6 at 1.8. Row 5 must
  // still follow the sine, and from row 6 on the value stays at 1.
  Problem(w, "SQRT(1-Y^2)", "0", "0", "3", "10");
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  QStringList rows = Rows(w);
  ASSERT_EQ(rows.size(), 11);
  EXPECT_EQ(rows[4], QStringLiteral(" 1.20000\t0.93204"));  // 0.932039085967
  EXPECT_EQ(rows[5], QStringLiteral(" 1.50000\t0.99749"));
  EXPECT_EQ(rows[6], QStringLiteral(" 1.80000\t1.00000"));
  EXPECT_EQ(rows[10], QStringLiteral(" 3.00000\t1.00000"));
  // The solution is y = -(1 - x)·ln(1 - x) - x, which gives -0.47811 at 0.8 and tends to -1 at x =
  // 1. With steps of 0.2 that is row 5, so six rows of values come before the sentence.
  Problem(w, "LN(1-X)", "0", "0", "2", "10");
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  rows = Rows(w);
  ASSERT_EQ(rows.size(), 7);
  EXPECT_EQ(rows[4], QStringLiteral(" 0.80000\t-0.47811"));  // -0.478112417513
  EXPECT_EQ(rows[5], QStringLiteral(" 1.00000\t-1.00000"));
  EXPECT_EQ(rows[6], QStringLiteral("Not defined at x = 1"));
}

// The references: the closed form of y' = -k(y - cos x), y(0) = 0, and e^x (mpmath, 21 digits).
TEST_F(FirstOrderWindowTest, StiffAndFastGrowingEquationsListTheirSolution) {
  TForm116* w = Open();
  struct Case {
    const char* formula;
    const char* y0;
    const char* a;
    const char* b;
    const char* n;
    QStringList last;  // the rows from the second on that the case checks, in order
    // Row numbers, one for each text in last and in the same order. Row i stands at a + i·(b -
    // a)/n: on 0 … 20 in 10 steps, row 7 is x = 14.
    std::vector<int> at;
  };
  // For a large k the solution runs close to cos x + (sin x)/k. With k = 100000 at x = 10 this is
  // -0.8390715 - 0.0000054 = -0.8390770, shown as -0.83908, whereas cos 10 alone would show
  // -0.83907; so the row tells the solution from the curve it follows. The large values of the
  // last case show five decimals only while twelve digits suffice: 1202604.28416 has all five,
  // 485165195.410 has three.
  const Case cases[] = {
      {"-100000*(Y-COS(X))", "0", "0", "10", "10",
       {" 1.00000\t0.54031", " 5.00000\t0.28365", " 10.00000\t-0.83908"}, {1, 5, 10}},  // -0.839076969…
      {"-1000000*(Y-COS(X))", "0", "0", "1", "10", {" 0.10000\t0.99500", " 1.00000\t0.54030"}, {1, 10}},
      {"-10000*Y", "1", "0", "100", "10", {" 10.00000\t0.00000", " 100.00000\t0.00000"}, {1, 10}},
      {"Y", "1", "0", "20", "10", {" 14.00000\t1202604.28416", " 20.00000\t485165195.410"}, {7, 10}},
  };
  for (const Case& c : cases) {
    // The formula goes in key by key, as a user enters it. Problem is then given the field's own
    // text, so it puts back what the field made of the keys.
    w->Ed_Formel->clear();
    QTest::keyClicks(w->Ed_Formel, QString::fromLatin1(c.formula));
    Problem(w, w->Ed_Formel->text(), QString::fromLatin1(c.y0), QString::fromLatin1(c.a), QString::fromLatin1(c.b),
            QString::fromLatin1(c.n));
    testing_support::ClickThroughWindow(w->Btn_Berechnen);
    const QStringList rows = Rows(w);
    // Every case has 10 steps, so a shorter list means it ended early, and its last row, which
    // says why, is printed.
    ASSERT_EQ(rows.size(), 11) << c.formula << " " << rows.last().toStdString();
    for (size_t i = 0; i < c.at.size(); ++i) EXPECT_EQ(rows[c.at[i]], c.last[qsizetype(i)]) << c.formula;
  }
}

// e^(10⁹x) leaves the number range before the first row (the implicit steps once showed it decaying
// to 0); e^x on 0 … 50 passes 1E20 and its rows go on (e^50 = 5.18E21 is finite); mpmath closed forms.
TEST_F(FirstOrderWindowTest, FastGrowthIsShownAsItIs) {
  TForm116* w = Open();
  w->Ed_Formel->clear();
  QTest::keyClicks(w->Ed_Formel, QStringLiteral("1000000000*Y"));
  Problem(w, w->Ed_Formel->text(), "1", "0", "1", "10");
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  // At x = 0.1 the exponent is already 10⁹ · 0.1 = 10⁸, while a double ends near e^709. Only the
  // start row and the sentence remain.
  EXPECT_EQ(Rows(w), (QStringList{QStringLiteral(" 0.00000\t1.00000"),
                                  QStringLiteral("The solution leaves the number range before x = 0.1")}));
  w->Ed_Formel->clear();
  QTest::keyClicks(w->Ed_Formel, QStringLiteral("Y"));
  Problem(w, w->Ed_Formel->text(), "1", "0", "50", "10");
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  const QStringList rows = Rows(w);
  ASSERT_EQ(rows.size(), 11);
  EXPECT_EQ(rows[4], QStringLiteral(" 20.00000\t485165195.410"));  // 485165195.40979…
  // The list shows the word instead of digits for this finite value, yet the row counts as a row
  // of values.
  EXPECT_EQ(rows[10], QStringLiteral(" 50.00000\t infinitely +"));
  // All 11 values have a text, so passing 1E20 did not end the calculation.
  EXPECT_EQ(SolutionYTexts.size(), 11);
}

// Solutions through tiny values that grow again, typed as a user does (mpmath closed forms): e^(100 sin x)
// once ended at x = 6 with "Not certain", e^(100(cos x - 1)) read 0.00000 at 2π; a tiny value shows the
// digits both integrations share (e^(100 sin 10) = 2.362998E-24 read 0.00000).
TEST_F(FirstOrderWindowTest, ASolutionBackFromTinyValuesKeepsItsRows) {
  TForm116* w = Open();
  struct Case {
    const char* formula;
    const char* b;
    const char* n;
    std::vector<int> at;
    QStringList rows;
    // The size of the whole list, n + 1, which holds only if no sentence ended it early.
    int count;
  };
  // The first case has steps of 0.5, so row 13 is x = 6.5 and row 20 is x = 10. The second has two
  // steps: near π the solution is about e^(-200) = 1.38E-87, and near 2π it must have come back to
  // 1.
  const Case cases[] = {
      {"100*Y*COS(X)", "10", "20", {13, 18, 19, 20},
       {" 6.50000\t2200606428.80", " 9.00000\t7.90821381915E17", " 9.50000\t0.000544789", " 10.00000\t2.363E-24"}, 21},
      {"-100*Y*SIN(X)", "6.283", "2", {1, 2}, {" 3.14150\t1.3839E-87", " 6.28300\t1.00000"}, 3},
  };
  for (const Case& c : cases) {
    w->Ed_Formel->clear();
    QTest::keyClicks(w->Ed_Formel, QString::fromLatin1(c.formula));
    Problem(w, w->Ed_Formel->text(), "1", "0", QString::fromLatin1(c.b), QString::fromLatin1(c.n));
    testing_support::ClickThroughWindow(w->Btn_Berechnen);
    const QStringList rows = Rows(w);
    ASSERT_EQ(rows.size(), c.count) << c.formula << " " << rows.last().toStdString();
    for (size_t i = 0; i < c.at.size(); ++i) EXPECT_EQ(rows[c.at[i]], c.rows[qsizetype(i)]) << c.formula;
  }
}

// While a long calculation runs, an Abort button stands beside Calculate; a click on it stops it.
TEST_F(FirstOrderWindowTest, TheAbortButtonShowsWhileItRunsAndStopsIt) {
  // The poll interval is static and shared by all windows of this kind, so the destructor puts the
  // old value back however the test is left.
  struct Interval {
    int old = DEWindowFrame::ProgressPollMs;
    Interval() { DEWindowFrame::ProgressPollMs = 0; }
    ~Interval() { DEWindowFrame::ProgressPollMs = old; }
  } interval;
  TForm116* w = Open();
  EXPECT_FALSE(w->Btn_Abbruch->isVisible());
  // One step over 0 … 10 makes a single long row interval, so the progress line appears while that
  // row is still being worked out.
  Problem(w, "-1000000*(Y-COS(X))", "0", "0", "10", "1");
  bool shown = false, clicked = false;
  QString progress;
  // Runs inside the calculation, each time a row is inserted, which is the only moment the button
  // can be seen in its running state. Rows other than the progress line are passed over.
  auto watch = [&](const QModelIndex&, int first, int) {
    const QString text = w->Lb_Ausgabe->item(first)->text();
    if (clicked || !text.startsWith(QStringLiteral("Calculating at x = "))) return;
    progress = text;
    shown = w->Btn_Abbruch->isVisible();
    // Set before the click, because the click may bring further rows in and call this function
    // again.
    clicked = true;
    testing_support::ClickThroughWindow(w->Btn_Abbruch);
  };
  QObject::connect(w->Lb_Ausgabe->model(), &QAbstractItemModel::rowsInserted, w, watch);
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(progress.endsWith(QStringLiteral(" ... (Abort or any key stops)"))) << progress.toStdString();
  // An abort leaves only its own line; even the start row is taken away.
  EXPECT_EQ(Rows(w), QStringList{QStringLiteral("Calculation aborted")});
  EXPECT_FALSE(w->Btn_Abbruch->isVisible());
  EXPECT_FALSE(w->CalculationRunning());
}

TEST_F(FirstOrderWindowTest, ARightHandSideWithoutValueAtTheStartSaysSo) {
  TForm116* w = Open();
  w->Ed_Formel->clear();
  // 1/X has no value at x = 0, so the slope fails at the very first point. The start value is
  // listed all the same, followed by the sentence.
  QTest::keyClicks(w->Ed_Formel, QStringLiteral("COS(1/X)"));
  Problem(w, w->Ed_Formel->text(), "0", "0", "1", "10");
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(Rows(w), (QStringList{QStringLiteral(" 0.00000\t0.00000"), QStringLiteral("Not defined at x = 0")}));
}

// A long row interval shows how far it has come and a key stops it there; the progress line goes once
// the row is done. The poll interval 0 makes every few polls show it, without a clock to wait on.
TEST_F(FirstOrderWindowTest, ALongRowShowsItsProgressAndAKeyStopsIt) {
  struct Interval {
    int old = DEWindowFrame::ProgressPollMs;
    Interval() { DEWindowFrame::ProgressPollMs = 0; }
    ~Interval() { DEWindowFrame::ProgressPollMs = old; }
  } interval;
  TForm116* w = Open();
  Problem(w, "-1000000*(Y-COS(X))", "0", "0", "10", "1");
  int progress = 0;
  bool stop = false;
  QObject::connect(w->Lb_Ausgabe->model(), &QAbstractItemModel::rowsInserted, w, [&](const QModelIndex&, int first, int) {
    if (!w->Lb_Ausgabe->item(first)->text().startsWith(QStringLiteral("Calculating at x = "))) return;
    ++progress;
    // The key is posted, not sent: it waits in the queue until the running calculation next lets
    // events through. The queue owns the event and deletes it, hence the new.
    if (stop)
      QCoreApplication::postEvent(w->Lb_Ausgabe, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
  });
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_GE(progress, 1);
  // One step gives two rows; the progress lines seen on the way must not be left between them.
  EXPECT_EQ(Rows(w), (QStringList{QStringLiteral(" 0.00000\t0.00000"), QStringLiteral(" 10.00000\t-0.83907")}));  // -0.839072073…

  progress = 0;
  stop = true;
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  // The key posted at the first progress line must stop the calculation before a second one
  // appears.
  EXPECT_EQ(progress, 1);
  EXPECT_EQ(Rows(w), QStringList{QStringLiteral("Calculation aborted")});
  EXPECT_FALSE(w->CalculationRunning());
}

TEST_F(FirstOrderWindowTest, AKeyStopsALongCalculation) {
  TForm116* w = Open();
  // A full run would make 10000 rows, so a smaller number of stored values shows that the key cut
  // it short.
  Problem(w, "-0.4*X^2+0.4*Y", "1", "1", "10", "9999");
  bool sent = false;
  QObject::connect(w->Lb_Ausgabe->model(), &QAbstractItemModel::rowsInserted, w, [&] {
    // Waits for 100 rows so that there is a partial solution to keep, and sends the key just once,
    // although this runs for every insertion.
    if (!sent && w->Lb_Ausgabe->count() >= 100) {
      sent = true;
      QCoreApplication::postEvent(w->Lb_Ausgabe, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    }
  });
  w->Btn_Berechnen->click();
  EXPECT_EQ(Rows(w), QStringList{QStringLiteral("Calculation aborted")});
  // The list is down to one line, but the global texts keep the points made before the abort.
  const qsizetype made = SolutionXTexts.size();
  EXPECT_GE(made, 100);
  EXPECT_LT(made, 10000);
  EXPECT_FALSE(w->CalculationRunning());
  EXPECT_TRUE(w->isVisible());
  int shown = 0;
  qsizetype points = 0;
  {
    testing_support::ScopedModalHook hook([&](QWidget*) {
      ++shown;
      points = SolutionXTexts.size();
    });
    // The graph must take the partial solution as it is. A new calculation would change the number
    // of points seen by the hook.
    w->Btn_GraphClick(true);
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(points, made);
}

TEST_F(FirstOrderWindowTest, GraphHandsOverTheCurve) {
  TForm116* w = Open();
  // Calculate is not pressed here: the graph button has to work out the solution itself, and the 4
  // steps leave 5 values at the end.
  Problem(w, "Y", "1", "0", "2", "4");
  w->Chb_Bereich->setChecked(true);
  int shown = 0;
  QStringList handedSlots;
  {
    testing_support::ScopedModalHook hook([&](QWidget*) {
      ++shown;
      // Copied while the graph is shown, since the list is empty again once the click returns.
      // FirstOrderDEGraph likewise is 1 only during that time.
      handedSlots = SlotNumbers;
      EXPECT_EQ(FirstOrderDEGraph, 1);
      // With the range box checked, the two mark lines stand at the ends of the interval, 0 and 2.
      EXPECT_EQ(MarkLineX1Value, 0.0);
      EXPECT_EQ(MarkLineX2Value, 2.0);
      EXPECT_EQ(FunctionTermsHandedOver, 0);
    });
    QTest::mouseClick(w->Btn_Graph, Qt::LeftButton);
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(handedSlots, QStringList{"0"});
  EXPECT_EQ(FirstOrderDEGraph, 0);
  EXPECT_TRUE(SlotNumbers.isEmpty());
  EXPECT_EQ(SolutionYTexts.size(), 5);
}

// The graph takes the solution's values: y' = 1, y(0) = 0 on 0 … 0.001 in 1000 steps is y = x (the row
// texts hold 5 decimals, a staircase of ten rows per step); the painter draws the diagonal.
TEST_F(FirstOrderWindowTest, TheGraphOfAShortRangeGoesThroughTheSolutionsValues) {
  TForm116* w = Open();
  Problem(w, "1", "0", "0", "0.001", "1000");
  int shown = 0;
  QImage image(600, 240, QImage::Format_RGB32);
  {
    testing_support::ScopedModalHook hook([&](QWidget*) {
      ++shown;
      ASSERT_EQ(SolutionXValues.size(), 1001);
      ASSERT_EQ(SolutionYValues.size(), 1001);
      // The points are 0.001/1000 = 1E-6 apart, so point i is (i·1E-6, i·1E-6). The tolerance of
      // 1E-15 would not let through a value read back from a text with five decimals.
      for (int i : {1, 7, 15, 500, 999, 1000}) {
        EXPECT_NEAR(SolutionXValues[i], i * 1E-6, 1E-15) << i;
        EXPECT_NEAR(SolutionYValues[i], i * 1E-6, 1E-15) << i;
      }
      // The value is 0.000016, which five decimals round to 0.00002.
      EXPECT_EQ(SolutionYTexts[16], QStringLiteral("0.00002"));  // the list keeps its row texts
      // 400000 pixels per unit from (100, 220): screen y = 220 - 400000·x.
      const double scale[5] = {ScaleX, ScaleY, OriginX, OriginY, double(ScreenOffsetY)};
      // A scale is the number of units per pixel: 1/2.5E-6 = 400000. One step of the solution is
      // then 0.4 pixels, while a stair of the row texts, 0.00001, would be 4 pixels high and plain
      // to see.
      ScaleX = ScaleY = 2.5E-6;
      OriginX = 100;
      OriginY = 220;
      ScreenOffsetY = 0;
      // A thin solid line in a colour unlike the white ground lets the curve's pixels be picked
      // out by an exact comparison.
      SectionStyles[32].Colours[1] = 0x204001;
      SectionStyles[32].Styles[1] = PenSolid;
      SectionStyles[32].Bold[1] = false;
      image.fill(Qt::white);
      Canvas canvas(&image);
      PaintDECurves(canvas, 33);
      canvas.End();
      ScaleX = scale[0], ScaleY = scale[1], OriginX = scale[2], OriginY = scale[3], ScreenOffsetY = int(scale[4]);
    });
    testing_support::ClickThroughWindow(w->Btn_Graph);
  }
  ASSERT_EQ(shown, 1);
  const QRgb curve = ToQColor(0x204001).rgb();
  int onLine = 0, off = 0;
  // These are 49 columns. In each the line is expected at y = 220 - (sx - 100), for instance 210
  // at sx = 110, and one pixel either way is allowed for rounding. A curve pixel farther off
  // counts against the test.
  for (int sx = 101; sx < 150; ++sx) {
    const long sy = std::lround(220 - (sx - 100));
    for (int y = 0; y < image.height(); ++y) {
      if (image.pixel(sx, y) != curve) continue;
      (std::abs(y - sy) <= 1 ? onLine : off) += 1;
    }
  }
  EXPECT_GE(onLine, 49);
  EXPECT_EQ(off, 0);
}

// Example 1's graph is drawn at the pixels its row texts give: the values differ from them by at most half
// a unit of the fifth decimal.
TEST_F(FirstOrderWindowTest, ExampleOnesGraphKeepsItsPixels) {
  TForm116* w = Open();
  int shown = 0;
  {
    testing_support::ScopedModalHook hook([&](QWidget*) {
      ++shown;
      ASSERT_EQ(SolutionXValues.size(), SolutionXTexts.size());
      ASSERT_EQ(SolutionYValues.size(), 21);
      // Built inside the hook from the view the graph has set up for this example, so both
      // polylines are measured at the scale really shown.
      const SolutionView view{OriginX, OriginY, ScaleX, ScaleY, double(ScreenOffsetY)};
      const QList<QPolygonF> fromValues = SolutionValuePolylines(SolutionXValues, SolutionYValues, view);
      const QList<QPolygonF> fromTexts = SolutionPolylines(SolutionXTexts, SolutionYTexts, view);
      // One polyline each means that no point broke the curve, so the points can be compared index
      // by index.
      ASSERT_EQ(fromValues.size(), 1);
      ASSERT_EQ(fromTexts.size(), 1);
      ASSERT_EQ(fromValues[0].size(), 21);
      for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(std::lround(fromValues[0][i].x()), std::lround(fromTexts[0][i].x())) << i;
        EXPECT_EQ(std::lround(fromValues[0][i].y()), std::lround(fromTexts[0][i].y())) << i;
      }
    });
    w->Item(QStringLiteral("Beispiel1graphisch1"))->trigger();
  }
  EXPECT_EQ(shown, 1);
}

TEST_F(FirstOrderWindowTest, GraphRefusesAnEmptyFormula) {
  TForm116* w = Open();
  w->Ed_Formel->clear();
  testing_support::MessageRecorder messages;
  int shown = 0;
  // Counts modal windows, so that the refusal is seen to come before a graph opens.
  testing_support::ScopedModalHook hook([&](QWidget*) { ++shown; });
  QTest::mouseClick(w->Btn_Graph, Qt::LeftButton);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(messages.Texts().size(), 1);
}

TEST_F(FirstOrderWindowTest, SavingTwiceReportsTheDuplicate) {
  TForm116* w = Open();
  w->Ed_Formel->setText(QStringLiteral("X*Y+1"));
  testing_support::MessageRecorder messages;
  w->Item(QStringLiteral("Formelspeichern1"))->trigger();
  // The first save is silent. The recorder is kept for the whole test, so the counts below add up:
  // one after the duplicate, two after the faulty formula.
  EXPECT_TRUE(messages.Texts().isEmpty());
  w->Item(QStringLiteral("Formelspeichern1"))->trigger();
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains(QStringLiteral("already saved")));
  QFile file(ProgramDir + QStringLiteral("/Files/fordgl.fdd"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The formula must stand in the file once; a message alone would not show that the second save
  // wrote nothing.
  EXPECT_EQ(QString::fromUtf8(file.readAll()).count(QStringLiteral("X*Y+1")), 1);
  w->Ed_Formel->setText(QStringLiteral("X+"));
  w->Item(QStringLiteral("Formelspeichern1"))->trigger();
  ASSERT_EQ(messages.Texts().size(), 2);
  EXPECT_TRUE(messages.Texts()[1].contains(QStringLiteral("cannot be saved")));
}

TEST_F(FirstOrderWindowTest, EnterAfterTheCountGoesBackToTheFormula) {
  TForm116* w = Open();
  w->Ed_Anz->setFocus();
  QTest::keyClick(w->Ed_Anz, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_Formel);
}

}  // namespace
}  // namespace kv

#include "core/style_sections.h"

namespace kv {
namespace {

TEST_F(FirstOrderWindowTest, LayoutThreeShowsItsPresetAndTheColoursComeBack) {
  RegisterFirstOrderDEWindow();
  TForm116* w = Open();
  // Read before the layout is triggered, as the preset changes this shared entry while its graph
  // is shown.
  const TColor before = SectionStyles[kFirstOrderDESection].Colours[1];
  TColor during = 0;
  quint8 equal = 0;
  bool marked = false;
  int shown = 0;
  {
    testing_support::ScopedModalHook hook([&](QWidget*) {
      ++shown;
      // The preset can only be seen from inside the hook; by the time the trigger returns, the
      // colour is the old one again.
      during = SectionStyles[kFirstOrderDESection].Colours[1];
      equal = LayoutEqualScaling;
      marked = w->Chb_Bereich->isChecked();
    });
    w->Item(QStringLiteral("GraphLayout31"))->trigger();
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(during, TColor(16711680));
  EXPECT_EQ(equal, 1);
  EXPECT_TRUE(marked);  // the second example marks its range
  // The row count of the second example, 50 steps and the start value.
  EXPECT_EQ(Rows(w).size(), 51);
  EXPECT_EQ(SectionStyles[kFirstOrderDESection].Colours[1], before);
}

TEST_F(FirstOrderWindowTest, TheColumnsStandUnderTheirHeadings) {
  TForm116* w = Open();
  // The example fills the list, so that there are columns to hold against the headings.
  w->Item(QStringLiteral("Beispiel1numerisch1"))->trigger();
  EXPECT_TRUE(testing_support::ColumnsStandUnderHeadings(w, w->Lb_Ausgabe, 1, 2));
}

}  // namespace
}  // namespace kv
