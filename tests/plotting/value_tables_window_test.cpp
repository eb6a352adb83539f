#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <vector>

#include "core/display_settings.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_picture_commands.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/message_box.h"
#include "plotting/functions_window.h"
#include "plotting/plotting_commands.h"
#include "plotting/value_tables_window.h"
#include "reports/formula_list_report.h"
#include "reports/table_reports.h"
#include "support/ink_columns.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

class ValueTableWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    InitGlobalSettings();
    LoadDisplaySettings();
    ScalingType = 3;
    GraphSteps() = {};
    RegisterPlottingCommands();
  }
  void TearDown() override {
    SetGraphFileDialogHook({});
    if (Form2) delete Form2.data();
    if (Form67) delete Form67.data();
    if (Form1) delete Form1.data();
    if (Form21) delete Form21.data();
    testing_support::DeletePendingWindows();
    for (const char* cls : {"TForm1", "TForm10", "TForm55", "TForm67"}) RegisterGraphTopicForm(cls, FormLookup());
    for (int mode : {kFormulasIPrintMode, kFormulasIIPrintMode, 4, kValueTablePrintMode, 56}) UnregisterPrintMode(mode);
    GraphSteps() = {};
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  TForm67* Open() {
    CreateFormOnce(Form67);
    Form67->show();
    QCoreApplication::processEvents();
    return Form67.data();
  }
  void Range(const char* from, const char* to, const QString& fromText, const QString& toText) {
    testing_support::ActivateWindow(Form67);
    testing_support::TypeIntoField(Form67->NumberEdit(from), fromText, Form67->NumberEdit(to));
    testing_support::TypeIntoField(Form67->NumberEdit(to), toText, Form67->NumberEdit(from));
  }
  // Sets f(x), its range and step (the index in the step list).
  void FunctionTable(const QString& f, const QString& from, const QString& to, int step) {
    Form67->SetActivePage(0);
    Form67->Ed_Formel->setText(f);
    Range("Ed_Von", "Ed_Bis", from, to);
    Form67->stepLists_[0]->setCurrentIndex(step);
  }
  QStringList Rows(int page) const {
    QStringList rows;
    for (int i = 0; i < Form67->lists_[std::size_t(page)]->count(); ++i) rows << Form67->lists_[std::size_t(page)]->item(i)->text();
    return rows;
  }
  // Runs `during` at the first message processing of the next row loop.
  static void AtFirstRow(std::function<void()> during) {
    QMetaObject::invokeMethod(Form67.data(), std::move(during), Qt::QueuedConnection);
  }
  // Answers the save dialog with `file`.
  static void SaveAs(const QString& file) {
    SetGraphFileDialogHook([file](const FileDialogRow& row, const QString& folder, int*) {
      EXPECT_EQ(row.title, "Save file");
      EXPECT_EQ(row.filter, "Files *.txt|*.txt");
      EXPECT_TRUE(folder.endsWith("Files"));
      return file;
    });
  }

  testing_support::MessageRecorder messages_{MrYes};
};

// ---- f(x) ----------------------------------------------------------------------------------------------

TEST_F(ValueTableWindowTest, ReciprocalListsTwentyOneRowsWithAGapAtZero) {
  Open();
  FunctionTable("1/X", "-1", "1", 2);
  Form67->Btn_Berechnen->click();
  const QStringList rows = Rows(0);
  ASSERT_EQ(rows.size(), 21);
  EXPECT_EQ(rows[0], " -1.000000\t-1.000000");
  EXPECT_EQ(rows[10], " 0.000000\tnot defined");
  EXPECT_EQ(rows[20], " 1.000000\t1.000000");
  EXPECT_EQ(TableXTexts.size(), 21);
  EXPECT_TRUE(TableSecondTexts.isEmpty());
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// A value shows the ten significant digits it holds and no padded zeros beyond them (mpmath:
// 10^6·(1 - cos 0.02)/0.02² = 499983.33362, e^20 = 485165195.41).
TEST_F(ValueTableWindowTest, AValueShowsNoPaddedZerosForDigitsItHolds) {
  Open();
  const struct {
    const char* f;
    const char* from;
    const char* to;
    int step;
    int row;
    const char* shown;
  } cases[] = {{"1000000*(1-COS(X))/X^2", "-0.02", "0.02", 8, 0, " -0.020000\t499983.3336"},
               {"E^X", "19", "20", 2, 10, " 20.000000\t485165195.4"},
               {"X^2", "0", "1", 2, 5, " 0.500000\t0.250000"},
               {"1000*X", "0", "1", 2, 10, " 1.000000\t1000.000000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    FunctionTable(c.f, c.from, c.to, c.step);
    Form67->Btn_Berechnen->click();
    EXPECT_EQ(Rows(0).value(c.row), c.shown);
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// A value whose digits cancel shows only those its evaluation vouches for, right to half a unit of the last
// one (mpmath: (1 - cos x)/x² is 0.49999999999996 at x = 1E-6, where the cosine leaves 4 of the quotient's
// digits, and 0.49999998954163 at 5.01E-4, where it keeps all six decimals); where none is (at x = 1E-9 the
// cosine rounds to 1 and the value to 0; exactly it is 0.5), it says "not certain".
TEST_F(ValueTableWindowTest, AValueWhoseDigitsCancelShowsOnlyTheRightOnes) {
  Open();
  Form67->SetActivePage(0);
  testing_support::ActivateWindow(Form67);
  testing_support::TypeIntoField(Form67->Ed_Formel, "(1-COS(X/1000))/(X/1000)^2", Form67->NumberEdit("Ed_Von"));
  Range("Ed_Von", "Ed_Bis", "0.001", "0.501");
  Form67->stepLists_[0]->setCurrentIndex(0);  // 0.5
  ClickThroughWindow(Form67->Btn_Berechnen);
  QStringList rows = Rows(0);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0], " 0.001000\t0.5000");
  EXPECT_EQ(rows[1], " 0.501000\t0.500000");
  testing_support::TypeIntoField(Form67->Ed_Formel, "(1-COS(X/1000000000))/(X/1000000000)^2",
                                 Form67->NumberEdit("Ed_Von"));
  Range("Ed_Von", "Ed_Bis", "1", "1.5");
  ClickThroughWindow(Form67->Btn_Berechnen);
  rows = Rows(0);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0], " 1.000000\tnot certain");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(ValueTableWindowTest, TooManyRowsOrAReversedRangeListNothing) {
  Open();
  const struct {
    const char* from;
    const char* to;
    int step;
    int message;
  } cases[] = {{"0", "1000", 8, 185}, {"3", "1", 2, 85}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    messages_.Clear();
    FunctionTable("X", c.from, c.to, c.step);
    Form67->Btn_Berechnen->click();
    EXPECT_EQ(messages_.Indices(), QList<int>({c.message}));
    EXPECT_TRUE(Rows(0).isEmpty());
    EXPECT_FALSE(Form67->Calculating());
  }
  FunctionTable("X", "0", "10", 8);
  Form67->Btn_Berechnen->click();
  EXPECT_EQ(Rows(0).size(), 10001);
  EXPECT_EQ(Rows(0).last(), " 10.000000\t10.000000");
}

TEST_F(ValueTableWindowTest, TheDerivativeIsUndefinedWhereTheFunctionIs) {
  Open();
  // The derivative is computed from difference quotients, not rounded.
  EXPECT_EQ(Form67->Chb_Ableit_1->text(), "1st derivative (numerical)");
  FunctionTable("SQRT(X)", "-1", "1", 1);
  Form67->Chb_Ableit_1->setChecked(true);
  Form67->Btn_Berechnen->click();
  const QStringList rows = Rows(0);
  ASSERT_EQ(rows.size(), 11);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[i].section('\t', 1), "not defined\tnot defined") << i;
  EXPECT_EQ(rows[5], " 0.000000\t0.000000\tnot defined");  // an infinite slope
  EXPECT_EQ(rows[6], " 0.200000\t0.447214\t1.118034");  // 1 / (2 sqrt(0.2)) = 1.11803398875
  Form67->Chb_Funktion->setChecked(false);
  Form67->Btn_Berechnen->click();
  EXPECT_EQ(Rows(0)[10].section('\t', 1, 1), "");
}

// A kink, a cusp or a vertical tangent has no slope; the rows beside them keep theirs (references: the
// one-sided limits from sympy, the slopes beside from mpmath).
// A small value or slope keeps the significant digits its rounding leaves, and they are right; never a
// false 0 (mpmath: the values and slopes of SQRT(X^2+1)-X at 1234, 1234.5, 76543 and 76543.5).
TEST_F(ValueTableWindowTest, ASmallSlopeKeepsItsSignificantDigits) {
  Open();
  const struct {
    const char *from, *to;
    double values[2], slopes[2];
  } cases[] = {{"1234", "1234.5", {0.00040518631921557809, 0.00040502220978412701}, {-3.2835185265145827e-7, -3.2808592701663819e-7}},
               {"76543", "76543.5", {6.5322759753166806e-6, 6.5322333049659993e-6}, {-8.5341258831757417e-11, -8.5340143897372573e-11}}};
  // The digits of a text (in exponent form or not) are right to half a unit of the last one.
  const auto right = [](const QString& shown, double truth) {
    const QString mantissa = shown.section(u'E', 0, 0);
    const qsizetype point = mantissa.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(mantissa.size() - point - 1);
    const double unit = std::pow(10.0, shown.section(u'E', 1).toInt() - decimals);
    return std::fabs(shown.toDouble() - truth) <= 0.5 * unit * 1.0001;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    Form67->SetActivePage(0);
    testing_support::ActivateWindow(Form67);
    testing_support::TypeIntoField(Form67->Ed_Formel, "SQRT(X^2+1)-X", Form67->NumberEdit("Ed_Von"));
    Range("Ed_Von", "Ed_Bis", c.from, c.to);
    Form67->stepLists_[0]->setCurrentIndex(0);  // 0.5
    if (!Form67->Chb_Ableit_1->isChecked()) testing_support::ClickOption(Form67->Chb_Ableit_1);
    ClickThroughWindow(Form67->Btn_Berechnen);
    const QStringList rows = Rows(0);
    ASSERT_EQ(rows.size(), 2);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(rows[i].toStdString());
      const QString value = rows[i].section('\t', 1, 1), slope = rows[i].section('\t', 2);
      ASSERT_TRUE(slope.contains(u'E'));
      EXPECT_TRUE(right(slope, c.slopes[i]));
      // Its first four significant digits at least.
      const double fourth = std::pow(10.0, std::floor(std::log10(std::fabs(c.values[i]))) - 3);
      EXPECT_LE(std::fabs(value.toDouble() - c.values[i]), 0.5 * fourth * 1.0001);
      EXPECT_TRUE(right(value, c.values[i]));
    }
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// The f' column where f's own error can make the difference quotients what they are: "not certain", where
// they gave -1000.088901 (mpmath: -8.3333E-11 at 0.001 and 1.66667E-4); an ordinary slope keeps its digits
// (X^2 at 3: 6, SIN at 1: 0.5403023).
TEST_F(ValueTableWindowTest, ASlopeWithinTheErrorOfTheValuesIsNotCertain) {
  Open();
  const struct {
    const char* f;
    const char* from;
    const char* to;
    const char* slope;
  } cases[] = {{"(1-COS(X/1000))/(X/1000)^2", "0.001", "0.501", "not certain"},
               {"(E^(X/1000)-1-X/1000)/(X/1000)^2", "0.001", "0.501", "not certain"},
               {"X^2", "3", "3.5", "6.000000"},
               {"SIN(X)", "1", "1.5", "0.540302"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Form67->SetActivePage(0);
    testing_support::ActivateWindow(Form67);
    testing_support::TypeIntoField(Form67->Ed_Formel, c.f, Form67->NumberEdit("Ed_Von"));
    Range("Ed_Von", "Ed_Bis", c.from, c.to);
    Form67->stepLists_[0]->setCurrentIndex(0);  // 0.5
    if (!Form67->Chb_Ableit_1->isChecked()) testing_support::ClickOption(Form67->Chb_Ableit_1);
    ClickThroughWindow(Form67->Btn_Berechnen);
    const QStringList rows = Rows(0);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].section('\t', 2), c.slope) << rows[0].toStdString();
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// The formula language has no exponent form ("1E6" is no number there): each tab's formula field refuses the
// typed text with the message that names it, and lists nothing.
TEST_F(ValueTableWindowTest, AnExponentFormIsRefusedWithAMessageNamingTheField) {
  Open();
  const struct {
    int page;
    const char* field;
    const char* from;
    const char* to;
    const char* text;
    const char* named;
  } cases[] = {{0, "Ed_Formel", "Ed_Von", "Ed_Bis", "1E6*(1-COS(X))/X^2", "Function f(x) is defined incorrectly"},
               {1, "Ed_Formel_X", "Ed_PAramK_Von", "Ed_PAramK_Bis", "1E6*(1-COS(K))/K^2", "Function f(k) = x is defined incorrectly"},
               {2, "Ed_Formel_Polar", "Ed_PolarK_Von", "Ed_PolarK_Bis", "1E6*(1-COS(W))/W^2", "Function f(w) is defined incorrectly"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    Form67->SetActivePage(c.page);
    testing_support::ActivateWindow(Form67);
    testing_support::TypeIntoField(Form67->findChild<QLineEdit*>(c.field), c.text, Form67->NumberEdit(c.from));
    Range(c.from, c.to, "1", "2");
    messages_.Clear();
    ClickThroughWindow(Form67->Btn_Berechnen);
    EXPECT_EQ(messages_.Indices(), QList<int>({74}));
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_TRUE(messages_.Texts()[0].contains(c.named)) << messages_.Texts()[0].toStdString();
    EXPECT_TRUE(Rows(c.page).isEmpty());
  }
}

// A pole or a kink at a row is met at the row's own x, not a rounding of the step beside it (which gave
// 1/(X-1) at 1 the value 1.8E16 and ABS(X-0.5) at 0.5 the value 2.8E-17).
TEST_F(ValueTableWindowTest, APoleOrAKinkAtARowIsMetThere) {
  Open();
  const struct {
    const char *f, *from, *to;
    int step, row;
    const char* shown;
  } cases[] = {
      {"1/(X-1)", "0", "2", 1, 5, " 1.000000\tnot defined\tnot defined"},
      {"ABS(X-0.5)", "0", "1", 2, 5, " 0.500000\t0.000000\tnot defined"},
      {"1/(X-0.3)", "0", "1", 2, 3, " 0.300000\tnot defined\tnot defined"},
      {"X-0.7", "0", "1", 2, 7, " 0.700000\t0.000000\t1.000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Form67->SetActivePage(0);
    testing_support::ActivateWindow(Form67);
    testing_support::TypeIntoField(Form67->Ed_Formel, c.f, Form67->NumberEdit("Ed_Von"));
    Range("Ed_Von", "Ed_Bis", c.from, c.to);
    Form67->stepLists_[0]->setCurrentIndex(c.step);
    if (!Form67->Chb_Ableit_1->isChecked()) testing_support::ClickOption(Form67->Chb_Ableit_1);
    ClickThroughWindow(Form67->Btn_Berechnen);
    const QStringList rows = Rows(0);
    ASSERT_LT(c.row, rows.size());
    EXPECT_EQ(rows[c.row], c.shown);
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(ValueTableWindowTest, TheDerivativeIsNotDefinedAtAKinkAndRightBesideIt) {
  Open();
  const struct {
    const char* f;
    const char *from, *to;
    int step;
    QList<std::pair<int, const char*>> rows;  // row, derivative column
  } cases[] = {
      {"ABS(X^2-1)", "-2", "2", 1, {{5, "not defined"}, {15, "not defined"}, {4, "-2.400000"}, {10, "0.000000"},
                                    {14, "-1.600000"}, {16, "2.400000"}}},
      {"ABS(X-0.3)", "0", "1", 2, {{3, "not defined"}, {2, "-1.000000"}, {4, "1.000000"}}},
      {"(X+ABS(X))/2", "-1", "1", 2, {{10, "not defined"}, {9, "0.000000"}, {11, "1.000000"}}},
      {"X^(1/3)", "-1", "1", 1, {{5, "not defined"}, {6, "0.974673"}}},  // 1 / (3 * 0.2^(2/3))
      {"SQRT(ABS(X))", "-1", "1", 1, {{5, "not defined"}, {4, "-1.118034"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    FunctionTable(c.f, c.from, c.to, c.step);
    Form67->Chb_Ableit_1->setChecked(true);
    Form67->Btn_Berechnen->click();
    const QStringList rows = Rows(0);
    for (const auto& [row, derivative] : c.rows) {
      ASSERT_LT(row, rows.size());
      EXPECT_EQ(rows[row].section('\t', 2), derivative) << rows[row].toStdString();
    }
  }
}

TEST_F(ValueTableWindowTest, WithBothBoxesClearedTheListIsEmptyYetSaveWritesThreeColumns) {
  Open();
  FunctionTable("X^2", "0", "1", 0);
  Form67->Chb_Ableit_1->setChecked(true);
  AtFirstRow([] {
    Form67->Chb_Funktion->setChecked(false);
    Form67->Chb_Ableit_1->setChecked(false);
  });
  Form67->Btn_Berechnen->click();
  EXPECT_TRUE(Rows(0).isEmpty());
  SaveAs(Home("Files/table.txt"));
  Form67->Item("Speichern1")->trigger();
  const QList<QByteArray> lines = Bytes("Files/table.txt").trimmed().split('\n');
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[2].simplified(), "1.000000 1.000000 2.000000");
}

TEST_F(ValueTableWindowTest, AKeyOrCloseDuringACalculationAbortsItAndTabsStayWhileItRuns) {
  const struct {
    const char* name;
    std::function<void()> stop;
    bool staysOpen;
  } cases[] = {{"key",
                [] {
                  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                  QApplication::sendEvent(Form67->lists_[0], &key);
                },
                true},
               {"Close button", [] { Form67->Btn_Fertig->click(); }, true},
               {"Close item", [] { Form67->Item("Beenden1")->trigger(); }, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    FunctionTable("SIN(X)", "0", "10", 8);
    AtFirstRow([&c] {
      Form67->SetActivePage(2);
      EXPECT_EQ(Form67->ActivePage(), 0);
      c.stop();
    });
    Form67->Btn_Berechnen->click();
    if (c.staysOpen) {
      EXPECT_EQ(Rows(0), QStringList({"Calculation aborted"}));
      EXPECT_FALSE(Form67->Calculating());
      Form67->SetActivePage(2);
      EXPECT_EQ(Form67->ActivePage(), 2);
    }
    testing_support::DeletePendingWindows();
    EXPECT_EQ(Form67.isNull(), !c.staysOpen);
    if (Form67) delete Form67.data();
  }
}

TEST_F(ValueTableWindowTest, GraphHandsTheFunctionToANeverShownFirstFunctionWindow) {
  Open();
  FunctionTable("X^2-1", "0", "1", 2);
  QStringList terms;
  bool firstShown = true;
  int shown = 0;
  {
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w != Form2.data()) return;
      ++shown;
      terms = FunctionTerms;
      firstShown = Form1 && Form1->isVisible();
    });
    Form67->Btn_Graph->click();
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(terms, QStringList({"X^2-1"}));
  EXPECT_FALSE(firstShown);
  EXPECT_TRUE(Form1.isNull());
  Form67->SetActivePage(1);
  EXPECT_FALSE(Form67->Btn_Graph->isEnabled());  // the curve window is not there yet
  Form67->SetActivePage(3);
  EXPECT_FALSE(Form67->Btn_Graph->isVisible());
}

TEST_F(ValueTableWindowTest, EnterMovesOnAndCommasBecomePoints) {
  Open();
  QApplication::setActiveWindow(Form67);
  Form67->Ed_Formel->setFocus();
  QTest::keyClicks(Form67->Ed_Formel, "0,5*x");
  EXPECT_EQ(Form67->Ed_Formel->text(), "0.5*X");
  const struct {
    int page;
    const char* from;
    QWidget* to;
  } cases[] = {{0, "Ed_Bis", Form67->Ed_Formel},
               {1, "Ed_PAramK_Bis", Form67->Ed_Formel_X},
               {3, "Ed_Sonder_Bis", Form67->NumberEdit("Ed_Sonder_Von")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    Form67->SetActivePage(c.page);
    if (c.page == 3) Form67->Cbb_Sonderfkt->setCurrentIndex(1);  // the order field hidden
    Form67->NumberEdit(c.from)->setFocus();
    QTest::keyClick(Form67->NumberEdit(c.from), Qt::Key_Return);
    EXPECT_TRUE(c.to->hasFocus());
  }
  Form67->Ed_Formel_Y->setFocus();
  EXPECT_TRUE(Form67->Rb_Y->isChecked());
}

TEST_F(ValueTableWindowTest, AllFourTabsAreInSightAndEveryTableStandsUnderItsHeadings) {
  Open();
  QTabBar* tabs = Form67->PageControl1->tabBar();
  for (int page = 0; page < 4; ++page) EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(page))) << page;
  for (const QToolButton* arrow : tabs->findChildren<QToolButton*>()) EXPECT_FALSE(arrow->isVisible());
  EXPECT_LE(Form67->frameGeometry().width(), 1024);
  const struct {
    int page;
    std::function<void()> input;
    qsizetype columns;
  } cases[] = {{0, [this] {
                  FunctionTable("X^2-10", "0", "1", 0);
                  Form67->Chb_Ableit_1->setChecked(true);
                }, 3},
               {1, [this] {
                  Form67->Ed_Formel_X->setText("COS(K)");
                  Form67->Ed_Formel_Y->setText("-SIN(K)");
                  Range("Ed_PAramK_Von", "Ed_PAramK_Bis", "-1", "1");
                  Form67->stepLists_[1]->setCurrentIndex(0);
                }, 3},
               {2, [this] {
                  Form67->Ed_Formel_Polar->setText("W");
                  Range("Ed_PolarK_Von", "Ed_PolarK_Bis", "0", "2");
                  Form67->stepLists_[2]->setCurrentIndex(0);
                }, 3},
               {3, [this] {
                  Form67->Cbb_Sonderfkt->setCurrentIndex(1);
                  Range("Ed_Sonder_Von", "Ed_Sonder_Bis", "1", "2");
                  Form67->stepLists_[3]->setCurrentIndex(0);
                }, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    ClickThroughWindow(tabs, tabs->tabRect(c.page).center());
    ASSERT_EQ(Form67->ActivePage(), c.page);
    c.input();
    ClickThroughWindow(Form67->Btn_Berechnen);
    ASSERT_GE(Rows(c.page).size(), 2);
    const testing_support::HeadedColumns columns = testing_support::HeadingAndRowColumns(Form67->lists_[std::size_t(c.page)], 1);
    ASSERT_EQ(columns.headings.size(), c.columns);
    ASSERT_EQ(columns.row.size(), c.columns);
    for (qsizetype k = 0; k < c.columns; ++k) EXPECT_NEAR(columns.row[k], columns.headings[k], 5) << k;
  }
}

TEST_F(ValueTableWindowTest, ARangeFieldWithoutANumberIsRefusedAndEveryTabKeepsItsTable) {
  Open();
  QTabBar* tabs = Form67->PageControl1->tabBar();
  const struct {
    int page;
    const char* from;
    const char* to;
    std::function<void()> input;
  } cases[] = {{0, "Ed_Von", "Ed_Bis", [] { Form67->Ed_Formel->setText("X^2"); }},
               {1, "Ed_PAramK_Von", "Ed_PAramK_Bis", [] { Form67->Ed_Formel_X->setText("COS(K)"); }},
               {2, "Ed_PolarK_Von", "Ed_PolarK_Bis", [] { Form67->Ed_Formel_Polar->setText("W"); }},
               {3, "Ed_Sonder_Von", "Ed_Sonder_Bis", [] { Form67->Cbb_Sonderfkt->setCurrentIndex(1); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    ClickThroughWindow(tabs, tabs->tabRect(c.page).center());
    ASSERT_EQ(Form67->ActivePage(), c.page);
    c.input();
    Range(c.from, c.to, "1", "2");
    Form67->stepLists_[std::size_t(c.page)]->setCurrentIndex(0);
    ClickThroughWindow(Form67->Btn_Berechnen);
    const QStringList rows = Rows(c.page);
    ASSERT_GE(rows.size(), 2);
    for (const char* typed : {"", "-"}) {
      SCOPED_TRACE(typed);
      messages_.Clear();
      testing_support::TypeIntoField(Form67->NumberEdit(c.from), typed, Form67->Btn_Berechnen);
      ASSERT_EQ(messages_.Texts().size(), 1);
      // A field whose mask takes no sign keeps the typed minus and names its rule.
      EXPECT_TRUE(messages_.Texts()[0].endsWith("is not a valid floating point value") ||
                  (Form67->NumberEdit(c.from)->ShowsTypedText() &&
                   messages_.Texts()[0].endsWith(": it takes numbers without a sign.")))
          << messages_.Texts()[0].toStdString();
      testing_support::ExpectRefusedField(Form67->NumberEdit(c.from));
      EXPECT_EQ(Rows(c.page), rows);
    }
  }
}

// ---- Curves --------------------------------------------------------------------------------------------

TEST_F(ValueTableWindowTest, ParametricAndPolarCurvesListTheirPoints) {
  Open();
  Form67->SetActivePage(1);
  Form67->Ed_Formel_Y->setText("K^2");
  Range("Ed_PAramK_Von", "Ed_PAramK_Bis", "-1", "1");
  Form67->stepLists_[1]->setCurrentIndex(0);
  Form67->Btn_Berechnen->click();
  EXPECT_EQ(Form67->Ed_Formel_X->text(), "0");
  EXPECT_EQ(Rows(1), QStringList({" -1.000000\t0.000000\t1.000000", " -0.500000\t0.000000\t0.250000",
                                  " 0.000000\t0.000000\t0.000000", " 0.500000\t0.000000\t0.250000",
                                  " 1.000000\t0.000000\t1.000000"}));
  Form67->SetActivePage(2);
  Form67->Ed_Formel_Polar->setText("W");
  Range("Ed_PolarK_Von", "Ed_PolarK_Bis", "0", "2");
  Form67->stepLists_[2]->setCurrentIndex(0);
  Form67->Btn_Berechnen->click();
  const QStringList rows = Rows(2);
  ASSERT_EQ(rows.size(), 5);
  EXPECT_EQ(rows[4], QString(" 2.000000\t%1\t%2").arg(2 * std::cos(2.0), 0, 'f', 6).arg(2 * std::sin(2.0), 0, 'f', 6));
  QApplication::setActiveWindow(Form67);
  Form67->NumberEdit("Ed_PolarK_Bis")->setFocus();
  Form67->PopupPi->findChild<QAction*>("NPi5")->trigger();
  EXPECT_TRUE(Form67->NumberEdit("Ed_PolarK_Bis")->Text().contains("6.28319"));
  messages_.Clear();
  Form67->Ed_Formel_Polar->setText("K*W");
  Form67->Btn_Berechnen->click();
  EXPECT_EQ(messages_.Indices(), QList<int>({74}));
}

// A coordinate whose digits cancel keeps the decimals its evaluation vouches for, in the parametric and the
// polar table alike (mpmath: (1 - cos u)/u² is 0.49999999999996 at u = 1E-6; six decimals would read
// 0.500044), and an exact 0 keeps its six (K-0.5 at 0.5).
TEST_F(ValueTableWindowTest, ParametricAndPolarCoordinatesShowOnlyTheRightDecimals) {
  Open();
  Form67->SetActivePage(1);
  Form67->Ed_Formel_X->setText("(1-COS(K/1000))/(K/1000)^2");
  Form67->Ed_Formel_Y->setText("K-0.5");
  Range("Ed_PAramK_Von", "Ed_PAramK_Bis", "0.001", "0.501");
  Form67->stepLists_[1]->setCurrentIndex(0);
  ClickThroughWindow(Form67->Btn_Berechnen);
  EXPECT_EQ(Rows(1), QStringList({" 0.001000\t0.5000\t-0.499000", " 0.501000\t0.500000\t0.001000"}));
  Form67->SetActivePage(2);
  Form67->Ed_Formel_Polar->setText("(1-COS(W/1000))/(W/1000)^2");
  Range("Ed_PolarK_Von", "Ed_PolarK_Bis", "0.001", "0.501");
  Form67->stepLists_[2]->setCurrentIndex(0);
  ClickThroughWindow(Form67->Btn_Berechnen);
  ASSERT_EQ(Rows(2).size(), 2);
  EXPECT_EQ(Rows(2)[0].section(u'\t', 1, 1), "0.5000");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// ---- Special functions ---------------------------------------------------------------------------------

TEST_F(ValueTableWindowTest, SpecialFunctionsListTheirValuesAndTheOrderFieldKeepsTwo) {
  Open();
  Form67->Item("SpezielleFunktionen1")->trigger();
  QStringList rows = Rows(3);
  ASSERT_EQ(rows.size(), 6);
  EXPECT_EQ(rows[0], " 0.000000\tnot defined");
  EXPECT_EQ(rows[1], " 0.200000\t4.59084371");
  EXPECT_EQ(TableXTexts[1], "0.20000000");
  EXPECT_FALSE(Form67->Ed_N->isVisible());

  Form67->Cbb_Sonderfkt->setCurrentIndex(0);
  EXPECT_TRUE(Form67->Ed_N->isVisible());
  EXPECT_EQ(Form67->Lbl_N->text(), "Par.");
  testing_support::ActivateWindow(Form67);
  testing_support::TypeIntoField(Form67->Ed_N, "0", Form67->NumberEdit("Ed_Sonder_Von"));
  Range("Ed_Sonder_Von", "Ed_Sonder_Bis", "1", "1");
  Form67->Btn_Berechnen->click();
  EXPECT_EQ(StripBlanks(Form67->Ed_N->Text()), "2");
  EXPECT_EQ(Rows(3), QStringList({" 1.000000\t0.50000000"}));
  Form67->Cbb_Sonderfkt->setCurrentIndex(14);
  EXPECT_EQ(Form67->Lbl_N->text(), "n");
  Range("Ed_Sonder_Von", "Ed_Sonder_Bis", "0", "0");
  Form67->Btn_Berechnen->click();
  EXPECT_EQ(Rows(3), QStringList({" 0.000000\tnear infinitely"}));
}

// The order's two digits: a key the mask has no place for would make another order of the digits typed,
// so Calculate refuses the field and the table stays.
TEST_F(ValueTableWindowTest, AnOrderTheMaskChangedIsRefused) {
  const struct {
    const char *typed, *message;
  } cases[] = {{"1.5", "'1.5' does not fit the field Parameter: it takes whole numbers only."},
               {"-2", "'-2' does not fit the field Parameter: it takes numbers without a sign."},
               {"1E1", "'1E1' does not fit the field Parameter: it takes numbers without an exponent."}};
  Open();
  Form67->Item("SpezielleFunktionen1")->trigger();
  Form67->Cbb_Sonderfkt->setCurrentIndex(0);  // a function with an order
  ASSERT_TRUE(Form67->Ed_N->isVisible());
  Range("Ed_Sonder_Von", "Ed_Sonder_Bis", "1", "1");
  ClickThroughWindow(Form67->Btn_Berechnen);
  const QStringList before = Rows(3);
  ASSERT_EQ(before.size(), 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    messages_.Clear();
    testing_support::ActivateWindow(Form67);
    testing_support::TypeIntoField(Form67->Ed_N, QString::fromLatin1(c.typed), Form67->Btn_Berechnen);
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_EQ(messages_.Texts()[0], QString::fromLatin1(c.message));
    EXPECT_EQ(Rows(3), before);
    testing_support::ExpectRefusedField(Form67->Ed_N);
  }
}

// ---- Saving, print, help ----------------------------------------------------------------------------------

TEST_F(ValueTableWindowTest, SaveProposesANameAndAddsTxtToANameThatDoesNotEndInIt) {
  Open();
  FunctionTable("X", "0", "1", 0);
  ClickThroughWindow(Form67->Btn_Berechnen);
  Put("Files/old.txt", "keep me\r\n");
  SetGraphFileDialogHook({});  // the real dialog, as the user sees it
  const struct {
    const char* typed;
    const char* saved;
    QList<int> messages;
  } cases[] = {{"results", "Files/results.txt", {}},
               {"notes.csv", "Files/notes.csv.txt", {}},
               {"tab a.b", "Files/tab a.b.txt", {}},
               {"Sums.TXT", "Files/Sums.TXT", {}},
               {"draft.", "Files/draft.txt", {}},
               {"old", "Files/old.txt", {26}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    QString offered;
    const FileDialogExecHook before = SetGraphFileDialogExecHook([&](QFileDialog& dialog) {
      auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
      if (!name || !buttons || !buttons->button(QDialogButtonBox::Save)) return int(QDialog::Rejected);
      offered = name->text();
      name->selectAll();  // typing replaces the offered name
      QTest::keyClicks(name, QString::fromLatin1(c.typed));
      buttons->button(QDialogButtonBox::Save)->click();
      return dialog.result();
    });
    messages_.Clear();
    messages_.Answer({MrNo});
    Form67->Item("Speichern1")->trigger();
    SetGraphFileDialogExecHook(before);
    EXPECT_EQ(offered, "Value table.txt");
    EXPECT_EQ(messages_.Indices(), c.messages);
    if (c.messages.isEmpty()) {
      EXPECT_EQ(Bytes(c.saved).trimmed().split('\n').size(), 3);
    } else {
      EXPECT_TRUE(messages_.Texts()[0].contains(QDir::toNativeSeparators(Home(c.saved))));
      EXPECT_EQ(Bytes(c.saved), "keep me\r\n");
    }
  }
  EXPECT_EQ(QDir(Home("Files")).entryList({"results*", "notes*", "tab*", "Sums*", "draft*", "old*"}, QDir::Files, QDir::Name),
            QStringList({"Sums.TXT", "draft.txt", "notes.csv.txt", "old.txt", "results.txt", "tab a.b.txt"}));
}

TEST_F(ValueTableWindowTest, SavingOverAFileAsksAndNoKeepsItByteForByte) {
  Open();
  FunctionTable("X", "0", "1", 0);
  Form67->Btn_Berechnen->click();
  Put("Files/old.txt", "keep me\r\n");
  SaveAs(Home("Files/old.txt"));
  messages_.Answer({MrNo});
  Form67->Item("Speichern1")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({26}));
  EXPECT_EQ(Bytes("Files/old.txt"), "keep me\r\n");
  Form67->Item("Speichern1")->trigger();  // Yes
  EXPECT_EQ(Bytes("Files/old.txt").trimmed().split('\n').size(), 3);
  messages_.Clear();
  SaveAs(Home("Files/missing folder/x.txt/"));
  Form67->Item("Speichern1")->trigger();
  ASSERT_EQ(messages_.Texts().size(), 1);
  // The box says why: the folder is not there.
  EXPECT_TRUE(messages_.Texts()[0].contains("could not be written ! Reason: ")) << messages_.Texts()[0].toStdString();
}

TEST_F(ValueTableWindowTest, FormulaeAreSavedInTheFormOfTheirTab) {
  Put("Formulas/fornorm.fxx", "");
  Open();
  Form67->SetActivePage(1);
  Form67->Ed_Formel_X->setText("COS(K)");
  Form67->Rb_X->setChecked(true);
  Form67->Item("M_normal2")->trigger();
  Form67->Item("M_Param1")->trigger();
  Form67->SetActivePage(2);
  Form67->PopupMenu1Popup();
  EXPECT_EQ(Form67->Item("M_Polar2")->text(), "in parametric form");
  Form67->Ed_Formel_Polar->setText("1+W");
  Form67->Item("M_Polar2")->trigger();
  Form67->Item("M_Polar2")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({75}));
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx").replace("\r", ""), "COS(K)\nCOS(X)\n1+K\n");
}

TEST_F(ValueTableWindowTest, PrintPreviewPrintsTheLongestColumn) {
  Open();
  TableXTexts = {"1", "2", "3", "4", "5"};
  TableValueTexts = {"a", "b", "c", "d", "e", "f", "g"};
  TableSecondTexts = {"x", "y", "z"};
  std::vector<ReportDocument> documents;
  testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
  Form67->Item("Drucken1")->trigger();
  testing_support::DeletePendingWindows();
  ASSERT_EQ(documents.size(), 1u);
  const ReportPage& page = documents[0].pages[0];
  ASSERT_TRUE(page.Find("QRLabel1"));
  EXPECT_EQ(page.Find("QRLabel1")->text, "Table of function values");
  QStringList first, second, third;
  for (const PlacedText& t : page.texts) {
    if (t.itemName == "QRLabel2") first << t.text;
    if (t.itemName == "QRLabel4") second << t.text;
    if (t.itemName == "QRLabel5") third << t.text;
  }
  EXPECT_EQ(second.size(), 7);
  EXPECT_EQ(first.size(), 7);
  EXPECT_EQ(second.last(), " g");
  EXPECT_EQ(third[2], " z");
}

TEST_F(ValueTableWindowTest, HelpOpensItsPage) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Open();
  Form67->Item("Hilfe1")->trigger();
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), 2840);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Value tables");
  delete HelpWindow();
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
