// The window "Sequences of numbers", explicit and recursive, driven as the user drives it; its points,
// band and legend in the graph window and its report.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "analysis/analysis_commands.h"
#include "analysis/sequence_windows.h"
#include "analysis/sequences_window.h"
#include "core/display_settings.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_caption.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/tab_stop_list.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "right_to_its_digits.h"
#include "support/ink_columns.h"
#include "support/message_recorder.h"
#include "support/painter_checks.h"
#include "support/program_folder.h"
#include "support/qt_print.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"
#include "support/window_test_fixture.h"

namespace kv {
namespace sequences_window {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::CurvePixel;
using testing_support::RightToItsDigits;
using testing_support::TypeInto;
using testing_support::WhileGraphShown;

// The tests share the global window pointer Form124 and several mode globals, so a test that needs
// a second window deletes the first one before it calls Open again.
class SequencesWindowTest : public testing_support::GraphTopicWindowTest {
 protected:
  SequencesWindowTest() : GraphTopicWindowTest(DecimalPoint::AfterSettings) {}
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    BuildMessageCatalogue();
    // As the main window's command opens the window.
    TopicGraphMode = 1;
    FunctionPlotMode = 1;
    RegisterAnalysisCommands({}, {});
    CloseAfterTest(Form124);
  }
  void TearDown() override {
    // The hooks set by the tests capture their local variables by reference, so the hook is
    // emptied before anything else is taken down. The globals below would otherwise carry over
    // into the next test.
    TermRunPollHook() = {};
    GraphTopicWindowTest::TearDown();
    RecursiveSequence = 0;
    TopicGraphMode = FunctionPlotMode = 0;
    ExampleRunning = 0;
    ShowGraphText = 0;
  }

  static TForm124* Open(bool recursive = false) {
    // The mode is set before the window is created. To change it, the tests delete the old window
    // first and do not switch an open one.
    RecursiveSequence = recursive ? 1 : 0;
    CreateFormOnce(Form124);
    Form124->show();
    QApplication::setActiveWindow(Form124);
    // Pending show and activation events are handled here, before a test sends its first click or
    // key.
    QCoreApplication::processEvents();
    return Form124.data();
  }
  static void TypeFormula(const char* formula) {
    ClickThroughWindow(Form124->Ed_Formel);
    // With the old text selected, the first key typed replaces it. The keys arrive one by one, so
    // the field's own handling of input applies, as where "a(k-1)+1" becomes "A(K-1)+1".
    Form124->Ed_Formel->selectAll();
    QTest::keyClicks(Form124->Ed_Formel, QString::fromLatin1(formula));
  }
  static void Calculate() { ClickThroughWindow(Form124->Btn_Ebene_Berechnen); }

  // Records the messages the program asks for. Tests compare the whole list, so an unexpected
  // extra message fails them too.
  testing_support::MessageRecorder messages_;
};

TEST_F(SequencesWindowTest, LongValuesKeepToTheirColumnsUnderTheirHeadings) {
  Open();
  TypeFormula("10^K");
  Form124->Ed_Ausg_Max->SetText("14");
  Calculate();
  const QStringList rows = Form124->Rows();
  ASSERT_EQ(rows.size(), 14);
  // The sum 10 + 100 + ... + 1E14 is 111111111111110, which ten significant digits show as
  // 1.111111111E14.
  ASSERT_EQ(rows.last(), "14\t1E14\t1.111111111E14");
  QListWidget* list = Form124->Lb_Folgen;
  const QFontMetrics metrics(list->font());
  for (const QString& row : rows) {
    const QStringList parts = row.split(u'\t');
    // The last column is left out because no further column starts to its right. For the others
    // the text must end before the next column begins.
    for (int c = 0; c + 1 < parts.size(); ++c)
      EXPECT_LT(ListColumnX(list, c) + metrics.horizontalAdvance(parts[c]), ListColumnX(list, c + 1))
          << row.toStdString();
  }
  const ListColumnHeadings* headings = nullptr;
  // The headings widget is found by its type among the window's children; if there were several,
  // the last would be taken. The ASSERT below keeps a null pointer from being used.
  for (QWidget* child : Form124->findChildren<QWidget*>())
    if (auto* found = dynamic_cast<ListColumnHeadings*>(child)) headings = found;
  ASSERT_NE(headings, nullptr);
  EXPECT_EQ(headings->Headings(), QStringList({"Term", "Value", "Partial sum"}));
  // Both left edges are mapped to window coordinates and subtracted, which turns a column position
  // in the list into one in the headings widget, even where the two do not start at the same x.
  const int viewportLeft =
      list->viewport()->mapTo(Form124.data(), QPoint()).x() - headings->mapTo(Form124.data(), QPoint()).x();
  for (int c = 0; c < 3; ++c) EXPECT_EQ(headings->HeadingX(c), viewportLeft + ListColumnX(list, c));
}

// The window is laid out wide enough for long values from the start: Calculate does not widen it.
TEST_F(SequencesWindowTest, LongValuesDoNotWidenTheWindow) {
  Open();
  ClickThroughWindow(Form124->Chb_Part);
  ASSERT_TRUE(Form124->Chb_Part->isChecked());
  // The width is taken with the partial sum already switched on, so the comparison covers only
  // what the calculations change.
  const int width = Form124->width();
  // These give large positive values, negative ones with a full row of digits, and tiny negative
  // ones with long exponents: 99^800 is about 10^1596, so its reciprocal is far below the range of
  // a double.
  for (const char* formula : {"10^K", "-(10^K)/3", "-1/K^800"}) {
    SCOPED_TRACE(formula);
    TypeFormula(formula);
    Form124->Ed_Ausg_Max->SetText("99");
    Calculate();
    QCoreApplication::processEvents();
    EXPECT_EQ(Form124->width(), width) << Form124->Lbl_Lim->text().toStdString() << " "
                                       << Form124->Lbl_Part->text().toStdString();
  }
}

// Typed and calculated as the user does: the headings and every column of the first rows lie inside the
// list's viewport, each column under its heading; an ordinary sequence keeps the tab stops of 90.
TEST_F(SequencesWindowTest, TheFirstRowsStandInViewUnderTheirHeadings) {
  struct Case {
    const char* formula;
    const char* max;
    // True where the values are short enough that the tab stops must still be 90 after the
    // calculation.
    bool ordinary;
  };
  for (const Case& c : {Case{"10^K", "15", false}, Case{"K/(K+1)", "20", true}}) {
    SCOPED_TRACE(c.formula);
    Open();
    TypeFormula(c.formula);
    testing_support::TypeIntoField(Form124->Ed_Ausg_Max, c.max, Form124->Ed_Start);
    Calculate();
    QListWidget* list = Form124->Lb_Folgen;
    ASSERT_EQ(list->count(), QString::fromLatin1(c.max).toInt());
    const ListColumnHeadings* headings = nullptr;
    for (QWidget* child : Form124->findChildren<QWidget*>())
      if (auto* found = dynamic_cast<ListColumnHeadings*>(child)) headings = found;
    ASSERT_NE(headings, nullptr);
    // The column positions below are measured from the left end of the list, so it must not be
    // scrolled sideways.
    EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
    EXPECT_LE(headings->HeadingX(2) + headings->fontMetrics().horizontalAdvance(headings->Headings().last()),
              headings->width())
        << "\"Partial sum\" whole in view";
    const int viewportWidth = list->viewport()->width();
    const QFontMetrics metrics(list->font());
    for (int row = 0; row < 3; ++row) {
      const QStringList parts = list->item(row)->text().split(u'\t');
      ASSERT_EQ(parts.size(), 3);
      EXPECT_LE(ListColumnX(list, 2) + metrics.horizontalAdvance(parts[2]), viewportWidth) << "row " << row;
      // The width is noted before the column check and put back after it, so that each row is
      // measured in a window of the same size.
      const int width = Form124->width();
      EXPECT_TRUE(testing_support::ColumnsStandUnderHeadings(Form124, list, row, 3)) << "row " << row;
      Form124->resize(width, Form124->height());
    }
    if (c.ordinary) {
      EXPECT_EQ(ListTabWidth(list), 90);
    }
    // Deleting the window clears Form124, so the next case starts with a fresh layout and not with
    // tab stops set for the case before.
    delete Form124.data();
  }
}

TEST_F(SequencesWindowTest, TheExplicitExamplesListTheirTermsAndLimits) {
  Open();
  EXPECT_EQ(Form124->windowTitle(), "Sequences of numbers");
  EXPECT_FALSE(Form124->GroupBoxStart->isVisibleTo(Form124));
  // The graph button starts disabled and is enabled once a list exists, which is checked after the
  // example has run.
  EXPECT_FALSE(Form124->Btn_Graph->isEnabled());
  EXPECT_EQ(StripBlanks(Form124->Ed_Eta->Text()), "0.100");
  Form124->Item("M_Bsp1_Num")->trigger();
  const QStringList rows = Form124->Rows();
  ASSERT_EQ(rows.size(), 100);
  // The first example is K/(K+1), so the first term is 1/2, the partial sum is the same, and the
  // limit is 1.
  EXPECT_EQ(rows.first(), "1\t0.5000\t0.5000");
  EXPECT_TRUE(rows.last().startsWith("100\t"));
  EXPECT_EQ(Form124->Lbl_Lim->text(), "1.00");
  EXPECT_TRUE(Form124->Btn_Graph->isEnabled());
  EXPECT_FALSE(Form124->Calculating);
  // No override cursor may be left behind, or the whole application would keep the busy pointer
  // after the run.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  Form124->Item("M_Bsp2_Num")->trigger();
  EXPECT_EQ(Form124->Lbl_Lim->text(), "-2.00");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(SequencesWindowTest, TheLimitIsJudgedFarBeyondTheLastIndex) {
  // The last step alone called 1/SQRT(K) convergent to 0.03, 1/LN(K+1) to 0.14 and 0.000001*K to 0.00,
  // and 1000000/K divergent; the true limits are 0, 0 (too slowly to show), none and 0.
  Open();
  const struct {
    const char* formula;
    const char* limit;
  } cases[] = {{"1/SQRT(K)", "0.00"},          {"1/LN(K+1)", "not decided"}, {"0.000001*K", "divergent"},
               {"1000000/K", "0.00"},          {"(1+1/K)^K", "2.72"},        {"(-1)^K", "divergent"},
               {"(K^2+1)/(3*K^2)", "0.33"},    {"LN(K)", "divergent"},       {"2+(-1)^K/K", "2.00"}};
  for (const auto& c : cases) {
    TypeFormula(c.formula);
    Calculate();
    EXPECT_EQ(Form124->Lbl_Lim->text(), c.limit) << c.formula;
    // The expected flag is read off the expected text: a limit such as "0.00" contains a point and
    // means 1, while "divergent" and "not decided" have none and mean 0.
    EXPECT_EQ(Form124->SequenceConvergent, std::string(c.limit).find('.') != std::string::npos ? 1 : 0) << c.formula;
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// A limit two decimals would read as 0.00 keeps four significant digits where the terms tell it apart
// from 0 (mpmath: 0.000002+1/K and A(K-1)/2+0.000001 from 0 tend to 2E-6), and a swing too small for the
// two decimals that does not fade (1+0.000001*(-1)^K) is no limit: both read "0.00" and "1.00". Where the
// rest still to come is larger than four digits of the limit can bear (0.000002+1/SQRT(K)) it is not certain.
TEST_F(SequencesWindowTest, ASmallLimitKeepsItsDigitsAndASmallSwingIsNoLimit) {
  Open();
  const struct {
    const char* formula;
    const char* limit;
    // Listed separately because the point in the text no longer tells the cases apart: "2E-6" is a
    // limit but contains no point.
    int convergent;
  } cases[] = {{"0.000002+1/K", "2E-6", 1},
               {"-0.000002+1/K", "-2E-6", 1},
               {"0.000002*(1+1/K)", "2E-6", 1},
               {"0.000000001*K/(K+1)", "1E-9", 1},
               {"0.03+1/K^2", "0.03", 1},
               {"1+0.000001*(-1)^K", "divergent", 0},
               {"0.000002+0.000000001*(-1)^K", "divergent", 0},
               {"1/K", "0.00", 1},
               {"0.5^K", "0.00", 1},
               {"0.0123456+1/K", "0.01235", 1},
               {"0.000002+1/SQRT(K)", "not certain", 0},
               {"SIN(K)/K", "0.00", 1},
               {"K*SIN(1/K)", "1.00", 1},
               {"0.000001*SIN(K)", "divergent", 0}};
  // The window stays open from case to case, so these cases also show that no limit or flag of the
  // formula before is left standing.
  for (const auto& c : cases) {
    TypeFormula(c.formula);
    Calculate();
    EXPECT_EQ(Form124->Lbl_Lim->text(), c.limit) << c.formula;
    EXPECT_EQ(Form124->SequenceConvergent, c.convergent) << c.formula;
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(SequencesWindowTest, ASmallRecursiveLimitKeepsItsDigitsAndASmallSwingIsNoLimit) {
  Open(true);
  // The start value is typed once and holds for both formulas.
  TypeInto(Form124->Ed_A1, "0");
  const struct {
    const char* formula;
    const char* limit;
    int convergent;
  } cases[] = {{"A(K-1)/2+0.000001", "2E-6", 1}, {"-A(K-1)+0.000001", "divergent", 0}};
  for (const auto& c : cases) {
    TypeFormula(c.formula);
    Calculate();
    EXPECT_EQ(Form124->Lbl_Lim->text(), c.limit) << c.formula;
    EXPECT_EQ(Form124->SequenceConvergent, c.convergent) << c.formula;
  }
}

TEST_F(SequencesWindowTest, ARecursiveLimitIsCheckedFurtherOn) {
  // a(k) = a(k-1) + 1/k is the harmonic sum: its steps of 0.001 at k = 1000 made it "convergent" (7.49).
  Open(true);
  TypeInto(Form124->Ed_A1, "0");
  const struct {
    const char* formula;
    const char* limit;
  } cases[] = {{"A(K-1)+1/K", "divergent"}, {"SQRT(A(K-1)+2)", "2.00"}, {"1/(A(K-1)+1)", "0.62"}};
  for (const auto& c : cases) {
    TypeFormula(c.formula);
    Calculate();
    EXPECT_EQ(Form124->Lbl_Lim->text(), c.limit) << c.formula;
  }
}

TEST_F(SequencesWindowTest, WithADecimalCommaTheLimitAndTheStartValueUseIt) {
  // Set before the window is opened, because the field for the band width is already filled with
  // "0,100" when the window appears.
  DecimalComma = true;
  Open(true);
  EXPECT_EQ(StripBlanks(Form124->Ed_Eta->Text()), "0,100");
  TypeFormula("A(K-1)/2+1");
  TypeInto(Form124->Ed_A1, "0,5");
  Calculate();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  ASSERT_FALSE(Form124->Rows().isEmpty());
  // From 0.5 the next terms are 0.25 + 1 = 1.25 and 0.625 + 1 = 1.625. The partial sum starts with
  // the term of index 2 and leaves the start value out, so it is 2.875 in the second row.
  EXPECT_EQ(Form124->Rows()[0], "2\t1,2500\t1,2500");
  EXPECT_EQ(Form124->Rows()[1], "3\t1,6250\t2,8750");
  EXPECT_EQ(Form124->Lbl_Lim->text(), "2,00");
  DecimalComma = false;
}

TEST_F(SequencesWindowTest, ARecursiveSequenceStartsOneIndexLater) {
  Open(true);
  EXPECT_EQ(Form124->windowTitle(), "Recursive sequences of numbers");
  EXPECT_TRUE(Form124->GroupBoxStart->isVisibleTo(Form124));
  TypeFormula("a(k-1)+1");
  EXPECT_EQ(Form124->Ed_Formel->text(), "A(K-1)+1");
  TypeInto(Form124->Ed_A1, "1");
  Calculate();
  const QStringList rows = Form124->Rows();
  // The list runs from index 2 to 100, as the start value takes index 1.
  ASSERT_EQ(rows.size(), 99);
  EXPECT_EQ(rows[0], "2\t2.0000\t2.0000");
  // The partial sum is 2 + 3; the start value 1 is not counted.
  EXPECT_EQ(rows[1], "3\t3.0000\t5.0000");
  EXPECT_EQ(Form124->Lbl_Lim->text(), "divergent");
  EXPECT_EQ(Form124->SequenceConvergent, 0);

  // A function name with an A keeps its letters when the previous term is put in.
  TypeFormula("TAN(A(K-1))/2");
  Calculate();
  ASSERT_FALSE(Form124->Rows().isEmpty());
  // The start value is still 1, so the first listed term is tan(1)/2. A replacement of every A
  // would have broken the name TAN.
  EXPECT_EQ(Form124->Rows()[0], "2\t" + FixedText(std::tan(1.0L) / 2, 4, 15) + "\t" + FixedText(std::tan(1.0L) / 2, 4, 15));
  EXPECT_TRUE(messages_.Requests().isEmpty());

  // A formula that does not contain the previous term is refused in recursive mode. The check
  // below also shows that the two runs before it raised no message.
  TypeFormula("K+1");
  Calculate();
  EXPECT_EQ(messages_.Indices(), QList<int>{74});
  EXPECT_EQ(messages_.Texts().value(0).trimmed(), "Function a(k) is defined incorrectly !");
}

// A last index below the first becomes the first + 100, written whole where the six places of the field
// cannot hold it (999950 + 100), so that the field shows the index the list ends at.
TEST_F(SequencesWindowTest, ALastIndexBeyondTheFieldIsWrittenWhole) {
  Open();
  TypeFormula("K");
  TypeInto(Form124->Ed_Start, "999950");
  TypeInto(Form124->Ed_Ausg_Max, "1");
  Calculate();
  EXPECT_EQ(StripBlanks(Form124->Ed_Ausg_Max->Text()), "1000050");
  const QStringList rows = Form124->Rows();
  // Both ends count, so 999950 to 1000050 makes 101 rows.
  ASSERT_EQ(rows.size(), 101);
  EXPECT_EQ(rows.last().section(u'\t', 0, 0), "1000050");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// Each listed value shows only the digits its evaluation vouches for (mpmath references): (1 + 10^-K)^(10^K)
// loses digits to the rounding of 1 + 10^-K, SQRT(10^16 + 1) - 10^8 keeps two, 1000000.1·K - 1000000·K all
// four decimals.
TEST_F(SequencesWindowTest, AnExplicitTermShowsOnlyItsCertainDigits) {
  Open();
  TypeFormula("(1+1/10^K)^(10^K)");
  TypeInto(Form124->Ed_Ausg_Max, "20");
  Calculate();
  QStringList rows = Form124->Rows();
  ASSERT_EQ(rows.size(), 20);
  // Entry k belongs to K = k + 1; the first is 1.1^10 = 2.5937424601. Being long double constants,
  // they have more digits than the list can show.
  const long double exact[] = {2.5937424601L,         2.7048138294215260933L, 2.7169239322358924574L,
                               2.718145926825224864L, 2.718268237174489668L,  2.7182804693193768838L,
                               2.7182816925449662712L, 2.7182818148676362177L, 2.7182818270999043224L,
                               2.7182818283231311439L, 2.7182818284454538262L, 2.7182818284576860944L,
                               2.7182818284589093213L, 2.718281828459031644L,  2.7182818284590438762L,
                               2.7182818284590450994L, 2.7182818284590452218L, 2.718281828459045234L,
                               2.7182818284590452352L, 2.7182818284590452353L};
  for (int k = 0; k < 20; ++k) EXPECT_TRUE(RightToItsDigits(rows[k].section(u'\t', 1, 1), exact[k])) << rows[k].toStdString();
  EXPECT_EQ(rows[5].section(u'\t', 1, 1), "2.7183");  // 10^6
  EXPECT_EQ(rows[8].section(u'\t', 1, 1), "2.7183");  // 10^9
  // At K = 20 the added 10^-20 is lost beside 1 even with a mantissa of 64 bits, so the computed
  // power would be 1 and not near e: no digit can be shown.
  EXPECT_EQ(rows[19].section(u'\t', 1, 1), "not certain");
  long double exactSum = 0;
  for (const long double v : exact) exactSum += v;
  // The sum includes the uncertain last terms, so it is checked only for being right in the digits
  // it does show.
  EXPECT_TRUE(RightToItsDigits(rows[19].section(u'\t', 2, 2), exactSum)) << rows[19].toStdString();

  TypeFormula("SQRT((K*100000000)^2+1)-K*100000000");
  TypeInto(Form124->Ed_Ausg_Max, "2");
  Calculate();
  rows = Form124->Rows();
  ASSERT_EQ(rows.size(), 2);
  // For large x the difference SQRT(x^2 + 1) - x is about 1/(2x), here 5E-9 for x = 10^8.
  EXPECT_TRUE(RightToItsDigits(rows[0].section(u'\t', 1, 1), 4.999999999999999875e-9L)) << rows[0].toStdString();
  // Four fixed decimals would give "0.0000", which says nothing about a term that is not zero.
  EXPECT_NE(rows[0].section(u'\t', 1, 1), "0.0000");

  // The exact term is K/10, the small difference of two large products. At K = 99999 it is 9999.9
  // and must still have all four decimals.
  TypeFormula("1000000.1*K-1000000*K");
  TypeInto(Form124->Ed_Ausg_Max, "99999");
  Calculate();
  rows = Form124->Rows();
  ASSERT_EQ(rows.size(), 99999);
  EXPECT_EQ(rows[0], "1\t0.1000\t0.1000");
  EXPECT_EQ(rows.last().section(u'\t', 1, 1), "9999.9000");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// A recursive term takes the previous value whole (mpmath references): the logistic map 3.9·A·(1-A) from 0.5
// keeps its four decimals for 60 terms, where a fed-back text of 15 digits had lost them, and says where its
// chaos leaves no digit certain; A + 0.1 over 1000 terms and the root of 2 by A/2 + 1/A keep theirs.
TEST_F(SequencesWindowTest, ARecursiveTermKeepsItsDigitsAndMarksThoseItLost) {
  Open(true);
  TypeFormula("3.9*A(K-1)*(1-A(K-1))");
  TypeInto(Form124->Ed_A1, "0.5");
  TypeInto(Form124->Ed_Ausg_Max, "121");
  Calculate();
  QStringList rows = Form124->Rows();
  // A last index of 121 gives 120 rows, since the first listed index is 2. The row of index k is
  // therefore rows[k - 2] below.
  ASSERT_EQ(rows.size(), 120);
  const struct {
    int k;
    long double exact;
  } logistic[] = {{2, 0.975L},           {10, 0.972578927537L}, {20, 0.907357490718L}, {30, 0.523515191145L},
                  {40, 0.823776704823L}, {45, 0.973922485955L}, {50, 0.933722995442L}, {55, 0.906296918207L},
                  {60, 0.119627443163L}, {61, 0.410735200219L}, {100, 0.938111469911L}};
  for (const auto& c : logistic) {
    const QString value = rows[c.k - 2].section(u'\t', 1, 1);
    EXPECT_TRUE(RightToItsDigits(value, c.exact)) << c.k;
    // Up to index 61 a number must be shown. The entry for 100 may read "not certain", which
    // RightToItsDigits accepts, but it must not show a wrong digit.
    if (c.k <= 61) {
      EXPECT_NE(value, "not certain") << c.k;
    }
  }
  EXPECT_EQ(rows[55 - 2].section(u'\t', 1, 1), "0.9063");
  EXPECT_EQ(rows[60 - 2].section(u'\t', 1, 1), "0.1196");
  EXPECT_EQ(rows.last().section(u'\t', 1, 1), "not certain");

  TypeFormula("A(K-1)+0.1");
  TypeInto(Form124->Ed_A1, "0");
  TypeInto(Form124->Ed_Ausg_Max, "1001");
  Calculate();
  rows = Form124->Rows();
  ASSERT_EQ(rows.size(), 1000);
  // After 1000 steps of 0.1 the term is 100, and the sum is 0.1 * (1 + 2 + ... + 1000) = 0.1 *
  // 500500 = 50050.
  EXPECT_EQ(rows.last(), "1001\t100.0000\t50050.0000");

  TypeFormula("A(K-1)/2+1/A(K-1)");
  TypeInto(Form124->Ed_A1, "1");
  TypeInto(Form124->Ed_Ausg_Max, "10");
  Calculate();
  rows = Form124->Rows();
  ASSERT_EQ(rows.size(), 9);
  // From 1 the steps are 0.5 + 1 = 1.5, then 0.75 + 0.6667 = 1.4167, then 1.4142. The sums are
  // taken from unrounded terms and not from the texts in the list.
  EXPECT_EQ(rows[0], "2\t1.5000\t1.5000");
  EXPECT_EQ(rows[1], "3\t1.4167\t2.9167");
  EXPECT_EQ(rows[2], "4\t1.4142\t4.3309");
  EXPECT_EQ(rows.last().section(u'\t', 1, 1), "1.4142");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// A negative previous term under a power is squared as a number, not read as the negated power of a text
// ("-2^2" is -4): A(K-1)^2-3 from 1 runs -2, 1, -2, 1, ...
// The partial sum and the limit say only what the terms vouch for (mpmath references): the sum of
// (1 + 10^-K)^(10^K) read 52.6736 (54.2261) and its limit 1.00 (e), the rounded 1 + 10^-K being 1 far out;
// the logistic map's sum of terms without a certain digit 58.4775 (58.9912); A(K-1)*0.999999 was called
// divergent and A(K-1)*0.999+1, which steps by 0.37 at the thousandth term, too; a tiny sum read 0.0000.
// Ordinary sums and limits stay as they were.
TEST_F(SequencesWindowTest, ThePartialSumAndTheLimitShowOnlyWhatTheTermsVouchFor) {
  const struct Case {
    bool recursive;
    const char* formula;
    // Used in recursive cases only; the explicit ones leave it empty.
    const char* startValue;
    const char* max;
    // These are indices of terms, not row numbers, so the recursive ranges begin at 2, the first
    // listed index.
    const char* from;
    const char* to;
    long double sum;    // of the terms from … to
    const char* shown;  // the partial sum's text, or empty where RightToItsDigits alone judges it
    // In the recursive case A(K-1)*0.999+1 the limit solves L = 0.999 * L + 1, so it is 1000.
    // A(K-1)+1/K^2 from 0 tends to pi^2/6 - 1 = 0.6449, shown as 0.64.
    const char* limit;
  } cases[] = {
      {false, "(1+1/10^K)^(10^K)", "", "20", "1", "20", 54.226120302487498710L, "5E1", "not certain"},
      {false, "SQRT((K*10^8)^2+1)-K*10^8", "", "100", "1", "100", 2.5936887588198101154e-8L, "", "0.00"},
      {false, "1/K^2", "", "100", "1", "100", 1.6349839001848928651L, "1.6350", "0.00"},
      {false, "(-1)^K/K", "", "100", "1", "100", -0.68817217931019520324L, "-0.6882", "0.00"},
      {false, "1/K", "", "100", "1", "100", 5.1873775176396202608L, "5.1874", "0.00"},
      // -1/5 … -1 + 1 … 1/5: the cancelled sum's rounding, 1E-20, read "not certain".
      {false, "1/(K-6)", "", "11", "1", "11", 0.0L, "0.0000", "0.00"},
      {false, "10^(-7)*1.000001^(K-1)", "", "100", "1", "100", 1.0000495016170392130e-5L, "0.0000100005", "divergent"},
      {false, "10^(-7)*0.999999^(K-1)", "", "100", "1", "100", 9.9995050161696078850e-6L, "9.99951E-6", "0.00"},
      {false, "(1+1/K)^K", "", "100", "1", "100", 266.03592600637836L, "266.0359", "2.72"},
      {true, "3.9*A(K-1)*(1-A(K-1))", "0.5", "100", "2", "100", 58.9912002570894L, "not certain", "not certain"},
      {true, "3.9*A(K-1)*(1-A(K-1))", "0.5", "100", "2", "60", 34.5277771237811L, "34.5278", "not certain"},
      {true, "A(K-1)*0.999999", "1", "100", "2", "100", 98.995050161696078850L, "98.9951", "0.00"},
      {true, "A(K-1)*0.999+1", "0", "100", "2", "100", 4792.1471137090420322L, "4792.1471", "1000.00"},
      {true, "A(K-1)*1.000001", "1", "100", "2", "100", 99.004950661709864L, "99.0050", "divergent"},
      {true, "A(K-1)+1/K^2", "0", "100", "2", "100", 59.945999784716L, "", "0.64"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    Open(c.recursive);
    TypeFormula(c.formula);
    if (c.recursive) TypeInto(Form124->Ed_A1, c.startValue);
    TypeInto(Form124->Ed_Ausg_Max, c.max);
    // A click toggles the box, so it is clicked only while it is off; a second click would switch
    // the partial sum off again.
    if (!Form124->Chb_Part->isChecked()) ClickThroughWindow(Form124->Chb_Part);
    TypeInto(Form124->Ed_Von, c.from);
    TypeInto(Form124->Ed_Bis, c.to);
    Calculate();
    const QString sum = Form124->Lbl_Part->text();
    // Checks that no wrong digit is shown. It accepts a text with few digits or none, so the exact
    // text is compared as well where the case gives one.
    EXPECT_TRUE(RightToItsDigits(sum, c.sum));
    if (*c.shown) {
      EXPECT_EQ(sum, c.shown);
    }
    EXPECT_EQ(Form124->Lbl_Lim->text(), c.limit);
    EXPECT_EQ(Form124->SequenceConvergent, std::string(c.limit).find('.') != std::string::npos ? 1 : 0);
    // The next case may need the other mode, and its fields and partial sum box should not start
    // from this one.
    delete Form124.data();
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// The graph's points carry the digits their terms vouch for, and a point with none is left out: (1 + 10^-K)^(10^K)
// drew a row of points at 1 from the twentieth term on (the terms tend to e), the logistic map points of no
// certain digit (mpmath references).
TEST_F(SequencesWindowTest, TheGraphPointsCarryOnlyCertainDigitsAndLeaveOutThoseWithNone) {
  InstallContentPainter();
  // Colour 1 of the section is the one the points are drawn in. Blue lets the pixel checks tell
  // them from the black lines.
  SectionStyles[std::size_t(kSequenceSection)].Colours[1] = clBlue;
  Open();
  TypeFormula("(1+1/10^K)^(10^K)");
  TypeInto(Form124->Ed_Ausg_Max, "20");
  Calculate();
  const long double exact[] = {2.5937424601L,          2.7048138294215260933L, 2.7169239322358924574L,
                               2.718145926825224864L,  2.718268237174489668L,  2.7182804693193768838L,
                               2.7182816925449662712L, 2.7182818148676362177L, 2.7182818270999043224L,
                               2.7182818283231311439L, 2.7182818284454538262L, 2.7182818284576860944L,
                               2.7182818284589093213L, 2.718281828459031644L,  2.7182818284590438762L,
                               2.7182818284590450994L, 2.7182818284590452218L, 2.718281828459045234L};
  QStringList ys;
  int drawnAtOne = 0, drawnAtTerms = 0, inView = 0;
  // The inner block runs while the graph is shown, because the painted surface and the view limits
  // must be read then. The returned 1 says that the graph came up once.
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form124->Btn_Graph); },
                            [&] {
                              ys = Form124->SequenceYTexts.Texts();
                              for (int k = 1; k <= 40; ++k) {
                                // An index outside the view is skipped, and a view that does not
                                // reach from 1 to 2.8 in height counts nothing at all, which the
                                // check on inView below would then report.
                                if (k < ViewXL || k > ViewXR || ViewYU > 1 || ViewYO < 2.8) continue;
                                ++inView;
                                const bool blue = testing_support::ColourNear(PaintBoxSurface, CurvePixel(k, 1), clBlue, 1);
                                // From index 20 on the rounded base is 1, so a point drawn there
                                // in spite of the lost digits would lie at height 1.
                                if (k >= 20) drawnAtOne += blue ? 1 : 0;
                                // The count of points at their true heights shows that the
                                // sequence was drawn at all; without it an empty graph would also
                                // have no points at 1.
                                if (k <= 15)
                                  drawnAtTerms += testing_support::ColourNear(
                                                      PaintBoxSurface, CurvePixel(k, double(exact[k - 1])), clBlue, 1)
                                                      ? 1
                                                      : 0;
                              }
                            }),
            1);
  // The points reach index 1000 although the list ends at 20, because they come from the longer
  // limit run.
  ASSERT_EQ(ys.size(), 1000);
  // Index 19 is checked neither here nor in the next loop: 10^-19 is about the last place of a 64
  // bit mantissa beside 1.
  for (int k = 1; k <= 18; ++k) EXPECT_TRUE(RightToItsDigits(ys[k - 1], exact[k - 1])) << k << " " << ys[k - 1].toStdString();
  EXPECT_EQ(ys[0], "2.5937424601");
  for (int k = 20; k <= 1000; ++k) ASSERT_EQ(ys[k - 1], "not certain") << k;
  // Guards the next check, which would pass without any meaning if no index had been looked at.
  EXPECT_GT(inView, 20) << "the view holds the first forty terms";
  EXPECT_EQ(drawnAtOne, 0);
  EXPECT_GT(drawnAtTerms, 10);

  // A recursive term carries its error into its points: the logistic map's keep their digits to the
  // sixtieth term and have none from about the seventieth on.
  delete Form124.data();
  Open(true);
  TypeFormula("3.9*A(K-1)*(1-A(K-1))");
  TypeInto(Form124->Ed_A1, "0.5");
  Calculate();
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form124->Btn_Graph); }, [&] { ys = Form124->SequenceYTexts.Texts(); }),
            1);
  // A recursive run has no point for index 1, so 999 points cover the indices 2 to 1000, and index
  // k is found at ys[k - 2].
  ASSERT_EQ(ys.size(), 999);
  const struct {
    int k;
    long double exact;
  } logistic[] = {{2, 0.975L},
                  {20, 0.9073574907176290703845L},
                  {40, 0.8237767048230037089858L},
                  {55, 0.9062969182065471799459L},
                  {60, 0.1196274431625755322435L},
                  {61, 0.4107352002193451418566L},
                  {62, 0.943924002528466441519L}};
  for (const auto& c : logistic) {
    EXPECT_TRUE(RightToItsDigits(ys[c.k - 2], c.exact)) << c.k << " " << ys[c.k - 2].toStdString();
    EXPECT_NE(ys[c.k - 2], "not certain") << c.k;
  }
  // 3.9 * 0.5 * 0.5 is 0.975; the point carries the short text without trailing zeros, unlike the
  // fixed decimals of the list.
  EXPECT_EQ(ys[0], "0.975");
  // The loop starts at 80 and leaves the indices 63 to 79 open, as the place where the last
  // certain digit goes is not fixed by this test.
  for (int k = 80; k <= 1000; ++k) ASSERT_EQ(ys[k - 2], "not certain") << k;
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// The start value is taken with all its digits: read as a double, 0.1 was off by 5.6E-18, which the
// logistic map doubles at every step while the terms' bounds counted the error of an extended reading,
// 800 times less, and kept digits the map had destroyed (mpmath references from 0.1 exactly).
TEST_F(SequencesWindowTest, TheStartValueIsTakenWithAllItsDigits) {
  Open(true);
  TypeFormula("3.9*A(K-1)*(1-A(K-1))");
  TypeInto(Form124->Ed_A1, "0.1");
  TypeInto(Form124->Ed_Ausg_Max, "80");
  Calculate();
  const QStringList rows = Form124->Rows();
  ASSERT_EQ(rows.size(), 79);
  const struct {
    int k;
    long double exact;
  } terms[] = {{30, 0.847203934386237929376L}, {32, 0.974908157469122676569L}, {34, 0.336574134696122651935L},
               {36, 0.438666630948719323451L}, {38, 0.148578947842706173865L}, {40, 0.974828187884570556165L},
               {42, 0.337508573874589788957L}, {44, 0.435225527787388538264L}, {46, 0.15464447144461287132L},
               {48, 0.974621974824113597104L}, {50, 0.339914277460844536303L}, {52, 0.42640749443247190631L},
               {54, 0.171579008339015379932L}, {56, 0.963481972825034035361L}, {58, 0.461721914009420645579L},
               {60, 0.116106730126763586188L}, {62, 0.936187935291309569547L}, {64, 0.696944434116734117953L},
               {66, 0.566274976665136404611L}, {68, 0.157385649202774884803L}, {70, 0.973846212482549338557L},
               {72, 0.348914384033559967612L}, {74, 0.39399016631000934771L},  {76, 0.249955540419075488163L},
               {78, 0.766597769076249658199L}, {80, 0.82239776442234669013L}};
  // A late term may read "not certain", but one that shows digits must show right ones. A start
  // value slightly off would make these references fail from some index on.
  for (const auto& t : terms)
    EXPECT_TRUE(RightToItsDigits(rows[t.k - 2].section(u'\t', 1, 1), t.exact)) << rows[t.k - 2].toStdString();
  // Keeps the test from passing with a list in which no term shows a digit.
  EXPECT_EQ(rows[30 - 2].section(u'\t', 1, 1), "0.8472");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(SequencesWindowTest, ANegativePreviousTermUnderAPowerIsTheNumberItself) {
  Open(true);
  TypeFormula("A(K-1)^2-3");
  TypeInto(Form124->Ed_A1, "1");
  TypeInto(Form124->Ed_Ausg_Max, "4");
  Calculate();
  // From 1 the terms are 1 - 3 = -2, then 4 - 3 = 1, then 1 - 3 = -2, with the sums -2, -1 and -3.
  // Were the minus sign applied after the power, the second term would be -4 - 3 = -7.
  EXPECT_EQ(Form124->Rows(), QStringList({"2\t-2.0000\t-2.0000", "3\t1.0000\t-1.0000", "4\t-2.0000\t-3.0000"}));
}

TEST_F(SequencesWindowTest, TheIndexFieldsAreMendedBeforeTheRun) {
  Open();
  TypeFormula("K/(K+1)");
  TypeInto(Form124->Ed_Start, "80");
  TypeInto(Form124->Ed_Ausg_Max, "50");
  Calculate();
  // The last index 50 lies below the first, 80, so it becomes 80 + 100 = 180. The list then has
  // 101 rows with both ends counted.
  EXPECT_EQ(StripBlanks(Form124->Ed_Ausg_Max->Text()), "180");
  EXPECT_EQ(Form124->Rows().size(), 101);
  EXPECT_TRUE(Form124->Rows().first().startsWith("80\t"));

  TypeInto(Form124->Ed_Start, "1");
  TypeInto(Form124->Ed_Ausg_Max, "1500");
  Calculate();
  EXPECT_EQ(Form124->Rows().size(), 1500);
  // The points go past the end of the list here as well: with 1500 rows they end at 2500, while a
  // list of 20 rows has points up to 1000.
  EXPECT_EQ(Form124->SequenceXTexts.last(), "2500") << "the limit run goes to 2500";

  // A partial sum whose range does not start below its end.
  ClickThroughWindow(Form124->Chb_Part, QPoint(8, Form124->Chb_Part->height() / 2));
  // Equal ends are refused like reversed ones: the range from 9 to 9 brings up message 141.
  TypeInto(Form124->Ed_Von, "9");
  TypeInto(Form124->Ed_Bis, "9");
  Calculate();
  EXPECT_EQ(messages_.Indices(), QList<int>{141});
  TypeInto(Form124->Ed_Von, "1");
  TypeInto(Form124->Ed_Bis, "2");
  Calculate();
  // The sum of the terms 1 and 2 is 1/2 + 2/3 = 1.1667. The formula is still K/(K+1), and the
  // valid range works after the refused one.
  EXPECT_EQ(Form124->Lbl_Part->text(), "1.1667");
}

TEST_F(SequencesWindowTest, ALoneSignInAnIndexFieldIsRefusedAndLeavesNoOldList) {
  Open();
  // Fills the list first, so that rows left standing after the refusal would be noticed.
  Form124->Item("M_Bsp1_Num")->trigger();
  ASSERT_EQ(Form124->Rows().size(), 100);
  testing_support::TypeIntoField(Form124->Ed_Start, "-", Form124->Btn_Ebene_Berechnen);
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].contains("is not a valid"));
  EXPECT_EQ(Form124->Rows(), QStringList()) << "no terms of the input before stand beside the refused field";
  EXPECT_FALSE(Form124->Calculating);

  // Without this the list of indices below would also contain the message about the sign.
  messages_.Clear();
  Form124->Ed_Formel->clear();
  Calculate();
  // An empty formula has its own message, 135, instead of being run.
  EXPECT_EQ(messages_.Indices(), QList<int>{135});
}

TEST_F(SequencesWindowTest, AKeyDuringTheLimitRunStopsItAndTheWindowStaysUsable) {
  Open();
  TypeFormula("K/(K+1)");
  bool busySeen = false;
  // The hook is called from inside the run, so the key arrives while Calculate is still working.
  // The flag noted here proves both that the hook was reached and that the window counted itself
  // as busy.
  TermRunPollHook() = [&] {
    busySeen = Form124->Calculating;
    QTest::keyClick(Form124->Ed_Formel, Qt::Key_A);
  };
  Calculate();
  // Emptied at once, as it would otherwise stop the next run too.
  TermRunPollHook() = {};
  EXPECT_TRUE(busySeen);
  // An aborted run leaves one line in place of all its terms, not a part of the list.
  EXPECT_EQ(Form124->Rows(), QStringList{"Calculation aborted"});
  EXPECT_FALSE(Form124->Calculating);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // Disabled by hand so that the click into the field has something to change. The line about the
  // abort counts as content, so the button comes back.
  Form124->Btn_Graph->setEnabled(false);
  ClickThroughWindow(Form124->Ed_Eta);
  EXPECT_TRUE(Form124->Btn_Graph->isEnabled()) << "the list is not empty";

  // "Close" during a run stops it and keeps the window; Escape then closes it.
  TypeFormula("K/(K+1)");  // the key that stopped the first run went into the formula
  // This time the run is stopped by the button that closes the window when nothing is running.
  TermRunPollHook() = [] { ClickThroughWindow(Form124->Btn_Fertig); };
  Calculate();
  TermRunPollHook() = {};
  // Deletes windows that are waiting for deletion. Form124 would become null here if the click
  // during the run had closed the window.
  testing_support::DeletePendingWindows();
  ASSERT_FALSE(Form124.isNull());
  EXPECT_EQ(Form124->Rows(), QStringList{"Calculation aborted"});
  // The key goes to the window itself and not to a chosen field, as Escape must work wherever the
  // focus is.
  QTest::keyClick(Form124->windowHandle(), Qt::Key_Escape);
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(Form124.isNull());
}

TEST_F(SequencesWindowTest, TheCloseItemDuringARunClosesTheWindowOnceTheRunHasStopped) {
  Open();
  TypeFormula("K/(K+1)");
  bool stillOpen = false;
  TermRunPollHook() = [&] {
    Form124->Item("Beenden1")->trigger();
    // Looked at right after the item was triggered and still within the run: the window must be
    // there, since the calculation goes on using it until it has stopped.
    stillOpen = Form124 && Form124->isVisible();
  };
  Calculate();
  TermRunPollHook() = {};
  EXPECT_TRUE(stillOpen) << "the run ends first";
  testing_support::DeletePendingWindows();
  // Both ways of being closed are accepted, deleted or only hidden.
  EXPECT_TRUE(Form124.isNull() || !Form124->isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SequencesWindowTest, TheGraphShowsThePointsTheBandAndTheLegend) {
  InstallContentPainter();
  InstallLegendPainter();
  SectionStyles[std::size_t(kSequenceSection)].Colours[1] = clBlue;
  Open();
  TypeFormula("K/(K+1)");
  Calculate();
  QString caption;
  bool point = false;
  int bandPixels = 0;
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form124->Btn_Graph); },
                            [&] {
                              caption = GraphCaption(QString());
                              // The upper edge is the value of the thousandth term, 1000/1001,
                              // plus the band width 0.1 that the window opens with.
                              EXPECT_NEAR(double(Form124->EpsilonUpper), 1000.0 / 1001 + 0.1, 1e-9);
                              // The first term of K/(K+1) is 1/2, so a blue point must lie at (1,
                              // 0.5).
                              point = testing_support::ColourNear(PaintBoxSurface, CurvePixel(1, 0.5), clBlue, 2);
                              const QPoint upper = CurvePixel(0, double(Form124->EpsilonUpper));
                              // One row of 200 pixels along the upper edge, starting just right of
                              // the y axis. The number of black ones in it tells a dashed line
                              // from a solid one or from none.
                              bandPixels = testing_support::ColourCount(
                                  PaintBoxSurface, QRect(upper.x() + 1, upper.y(), 200, 1), clBlack);
                              // The button toggles the legend, so it is set to off first and the
                              // click switches it on.
                              ShowGraphText = 0;
                              Form2->Button("Btn_Text")->click();
                              ASSERT_TRUE(LegendLayer);
                              EXPECT_GT(testing_support::ColourCount(*LegendLayer, QRect(52, 15, 7, 7), clBlue), 10);
                            }),
            1);
  EXPECT_EQ(caption, "Sequences of numbers     a(K) = K/(K+1)");
  EXPECT_TRUE(point);
  EXPECT_GT(bandPixels, 60) << "a dashed line";
  EXPECT_LT(bandPixels, 200) << "dashed, not solid";
  // A sequence graph must leave no curve slots behind in this list.
  EXPECT_TRUE(SlotNumbers.isEmpty());
}

TEST_F(SequencesWindowTest, TheRecursiveLegendPutsTheLimitOnRowFour) {
  struct Written {
    int x, y;
    QString text;
    TColor colour;
  };
  std::vector<Written> written;
  // The probe notes each text with its place and colour, so the legend can be checked without
  // reading letters from pixels. It holds a reference to a local list and is removed at the end of
  // the test.
  SetSequenceLegendTextProbe([&](int x, int y, const QString& text, TColor colour) { written.push_back({x, y, text, colour}); });
  SectionStyles[std::size_t(kSequenceSection)].Colours[1] = clBlue;
  for (const bool recursive : {false, true}) {
    Open(recursive);
    Form124->Item("M_Bsp1_Num")->trigger();
    // Drops what may have been written while the window opened and the example ran; only the call
    // below is to be counted.
    written.clear();
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      // The block ends the life of the canvas before the pixels of the image are counted further
      // down.
      Canvas canvas(&image);
      SlotNumbers = {QStringLiteral("0")};
      PaintLegend(canvas);
      SlotNumbers.clear();
    }
    // The recursive legend has one text more, the start value, and this moves the rows after it
    // down by one.
    ASSERT_EQ(written.size(), recursive ? 6u : 5u);
    EXPECT_EQ(written[0].x, 65);
    EXPECT_EQ(written[0].y, LegendTextY(0));
    EXPECT_EQ(written[0].colour, clBlue);
    EXPECT_EQ(written[0].text, recursive ? "a(k) = A(K-1)+1" : "a(k) = K/(K+1)");
    const int limitRow = recursive ? 4 : 3;
    EXPECT_EQ(written[std::size_t(limitRow)].y, LegendTextY(limitRow));
    // The gap after "lim a" is room for the index "k", which is written on its own as the last
    // text and checked below.
    EXPECT_EQ(written[std::size_t(limitRow)].text, recursive ? "lim a   = divergent" : "lim a   = 1.00");
    EXPECT_EQ(written[std::size_t(limitRow)].colour, clBlack);
    EXPECT_EQ(written.back().text, "k");
    EXPECT_EQ(written.back().x, 89);
    // The index moves down with its row: 76 in the recursive legend is 15 pixels below the 61 of
    // the explicit one.
    EXPECT_EQ(written.back().y, recursive ? 76 : 61);
    if (recursive) {
      EXPECT_EQ(written[1].text, "A(K-1) =1.000");
    }
    EXPECT_EQ(written[recursive ? 2 : 1].text, "1.Term = 1");
    EXPECT_GT(testing_support::ColourCount(image, QRect(52, 15, 7, 7), clBlue), 10) << "the dot key";
    delete Form124.data();
  }
  SetSequenceLegendTextProbe({});
}

TEST_F(SequencesWindowTest, ThePreviewPrintsTheListInThreeColumns) {
  Open(true);
  Form124->Item("M_Bsp1_Num")->trigger();
  std::vector<ReportDocument> documents;
  {
    // The hook runs the report and keeps the resulting pages, so the printed texts can be read. It
    // is taken off at the end of the block, before the checks.
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    Form124->Item("Drucken1")->trigger();
    testing_support::DeletePendingWindows();
  }
  ASSERT_EQ(documents.size(), 1u);
  const ReportPage& page = documents[0].pages[0];
  EXPECT_EQ(page.Find("QRLabel1")->text, "Recursive number sequences");
  EXPECT_EQ(page.Find("QRLabel34")->text, "Limit: divergent");
  EXPECT_EQ(page.Find("QRLabel31")->text, "a(k) = A(K-1)+1");
  EXPECT_EQ(page.Find("QRLabel33")->text, "A(K-1) = 1.000");
  EXPECT_EQ(page.Find("QRLabel6")->text, "Term no. ");
  EXPECT_EQ(page.Find("QRLabel8")->text, "Partial sum");
  QStringList first, value, sum;
  // The list is printed as many texts with the same item name, one name for each column, so the
  // columns are gathered by name in page order.
  for (const PlacedText& t : page.texts) {
    if (t.itemName == "QRLabel2") first << t.text;
    if (t.itemName == "QRLabel4") value << t.text;
    if (t.itemName == "QRLabel5") sum << t.text;
  }
  ASSERT_FALSE(first.isEmpty());
  // The recursive list starts at index 2, with 1 + 1 = 2 as its value and first partial sum. The
  // printed texts have a leading blank.
  EXPECT_EQ(first[0], " 2");
  EXPECT_EQ(value[0], " 2.0000");
  EXPECT_EQ(sum[0], " 2.0000");
}

TEST_F(SequencesWindowTest, HelpFollowsTheModeAndTheStatusText) {
  // The folder is a global setting, so the old one is kept and put back at the end.
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  for (const bool recursive : {false, true}) {
    Open(recursive);
    // Three ways to ask for help: the menu item, F1 in an input field and a click on the picture.
    // They must lead to the same topic, which depends on the mode alone.
    for (const std::function<void()>& ask : std::vector<std::function<void()>>{
             [] { Form124->Item("Hilfe1")->trigger(); }, [] { QTest::keyClick(Form124->Ed_Start, Qt::Key_F1); },
             [] { ClickThroughWindow(Form124->Image3); }}) {
      ask();
      ASSERT_TRUE(HelpWindow());
      EXPECT_EQ(HelpWindow()->CurrentContext(), recursive ? kRecursiveSequenceHelp : kSequenceHelp);
      // Without this the window of one request would still be there for the next, and a request
      // that opens nothing would go unnoticed.
      delete HelpWindow();
    }
    QString status;
    // The sink writes into a local variable, so the old one is put back right after the repaint.
    // repaint() paints before it returns, so the text has arrived by then.
    const StatusPanelSink old = SetStatusPanelSink([&](const QString& text) { status = text; });
    Form124->repaint();
    SetStatusPanelSink(old);
    EXPECT_EQ(status, recursive ? " Recursive number sequences" : " Sequences of numbers");
    delete Form124.data();
  }
  SetHelpFolder(oldFolder);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// ---- The painter rows on the offscreen graph canvas ----------------------------------------------------

class SequencePointsPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DecimalComma = false;
    ResetGraphCanvases();
    // These globals describe a view that fills the image exactly: x = -5 falls on pixel 100 - 5 *
    // 20 = 0 and x = 15 on 400, y = 10 on 0 and y = -5 on 300.
    PaintBox1Rect = PaintBox2Rect = QRect(0, 0, 400, 300);
    PaintBoxSurface = QImage(400, 300, kLayerFormat);
    PaintBoxSurface.fill(Qt::white);
    // One unit is 20 pixels; the view runs from x -5 to 15 and y -5 to 10.
    ScaleX = ScaleY = 0.05;
    OriginX = 100;
    OriginY = 200;
    ScreenOffsetY = 0;
    ViewXL = -5;
    ViewXR = 15;
    ViewYU = -5;
    ViewYO = 10;
  }
  void TearDown() override {
    ResetGraphCanvases();
    PaintBoxSurface = QImage();
    PaintBox1Rect = PaintBox2Rect = QRect();
  }
  // Turns a point of the graph into a pixel, with y counted downwards: without the origin of the
  // paint box, (1, 1) becomes (120, 180).
  static QPoint Pixel(double x, double y) {
    return PaintBox2Origin() + QPoint(int(std::lround(x / ScaleX + OriginX)), int(std::lround(OriginY - y / ScaleY)));
  }
  QImage Painted(const std::function<void(Canvas&)>& paint) {
    paint(GraphCanvas());
    // The canvases are ended before the surface is read, so that the drawing is complete. The
    // returned QImage keeps its pixels when the surface is filled again later.
    EndGraphCanvases();
    return PaintBoxSurface;
  }
};

TEST_F(SequencePointsPainterTest, HugeTermsOfASequenceAndPointsOutsideTheViewAreNotDrawn) {
  constexpr TColor kPoint = 0x00C000;
  // The points are (1, 1), then one with a huge value, one above the view at 12, and two to the
  // right of it at 100000 and 20.
  const QStringList xs{"1", "2", "3", "100000", "20"}, ys{"1", "100000", "12", "1", "1"};
  const QImage sequence = Painted([&](Canvas& c) { DrawTermPoints(c, xs, ys, true, kPoint, true); });
  EXPECT_TRUE(testing_support::ColourNear(sequence, Pixel(1, 1), kPoint, 1));
  // The count over the whole image equals the count in the small square around (1, 1), so no pixel
  // of the point colour lies anywhere else.
  EXPECT_EQ(testing_support::ColourCount(sequence, sequence.rect(), kPoint),
            testing_support::ColourCount(sequence, QRect(Pixel(1, 1) - QPoint(4, 4), QSize(9, 9)), kPoint))
      << "only the point (1, 1) is in the view and below 100000";
  EXPECT_GT(testing_support::ColourCount(sequence, QRect(Pixel(1, 1) - QPoint(4, 4), QSize(9, 9)), clBlack), 4)
      << "a black outline around the filled point";

  // Outlined points in the slot colour; a point just outside the view leaves no pixel at the border.
  PaintBoxSurface.fill(Qt::white);
  // 15.01 is only a fifth of a pixel beyond the border and rounds to the same pixel as 15, so the
  // point must be left out by its value and not by its rounded place.
  const QImage outlined =
      Painted([&](Canvas& c) { DrawTermPoints(c, {"2", "15.01", "-5.01"}, {"2", "3", "3"}, false, kPoint, false); });
  EXPECT_GT(testing_support::ColourCount(outlined, QRect(Pixel(2, 2) - QPoint(4, 4), QSize(9, 9)), kPoint), 4);
  // The middle of the circle must stay free of the point colour, while the larger square above
  // shows that its outline is there.
  EXPECT_EQ(testing_support::ColourCount(outlined, QRect(Pixel(2, 2) - QPoint(1, 1), QSize(2, 2)), kPoint), 0)
      << "not filled";
  EXPECT_EQ(testing_support::ColourCount(outlined, QRect(Pixel(15, 3) - QPoint(5, 5), QSize(11, 11)), kPoint), 0);
  EXPECT_EQ(testing_support::ColourCount(outlined, QRect(Pixel(-5, 3) - QPoint(5, 5), QSize(11, 11)), kPoint), 0);
}

TEST_F(SequencePointsPainterTest, APointThatIsNotCertainIsLeftOutAndTheNextStillDrawn) {
  constexpr TColor kPoint = 0x00C000;
  // The middle point has a text in place of a number. It must be neither drawn at some default
  // height nor end the loop before the third point.
  const QImage image = Painted([&](Canvas& c) {
    DrawTermPoints(c, {"1", "2", "3"}, {"1", "not certain", "3"}, true, kPoint, true);
  });
  EXPECT_TRUE(testing_support::ColourNear(image, Pixel(1, 1), kPoint, 1));
  EXPECT_TRUE(testing_support::ColourNear(image, Pixel(3, 3), kPoint, 1));
  // The two squares together account for every pixel in the point colour, so the uncertain point
  // has left no trace elsewhere.
  EXPECT_EQ(testing_support::ColourCount(image, image.rect(), kPoint),
            testing_support::ColourCount(image, QRect(Pixel(1, 1) - QPoint(4, 4), QSize(9, 9)), kPoint) +
                testing_support::ColourCount(image, QRect(Pixel(3, 3) - QPoint(4, 4), QSize(9, 9)), kPoint));
}

TEST_F(SequencePointsPainterTest, TheBandIsDashedAndStartsAtTheYAxis) {
  const QImage image = Painted([](Canvas& c) { DrawEpsilonBand(c, 2.1, 1.9); });
  for (const double y : {2.1, 1.9}) {
    const QPoint from = Pixel(0, y), to = Pixel(15, y);
    // The line is 300 pixels long from the axis to the right border. A dashed one must have more
    // than 100 black pixels and fewer than 290.
    const int onLine = testing_support::ColourCount(image, QRect(from.x(), from.y(), to.x() - from.x(), 1), clBlack);
    EXPECT_GT(onLine, (to.x() - from.x()) / 3) << y;
    EXPECT_LT(onLine, to.x() - from.x() - 10) << "dashed at " << y;
    // The strip from the left border up to the pixel before the axis must be empty, as indices
    // below 0 have no band.
    EXPECT_EQ(testing_support::ColourCount(image, QRect(Pixel(-5, y).x(), from.y(), from.x() - Pixel(-5, y).x() - 1, 1),
                                           clBlack),
              0)
        << "nothing left of the y axis";
  }
  // Between the edges at 2.1 and 1.9, which are only 4 pixels apart, nothing is drawn: the band
  // has no middle line.
  EXPECT_EQ(testing_support::ColourCount(image, QRect(Pixel(0, 2).x(), Pixel(0, 2).y(), 200, 1), clBlack), 0);
  // The canvas is shared, so a dashed pen left behind would also dash whatever is drawn next.
  EXPECT_EQ(GraphCanvas().Pen.Style, GdiPenStyle::Solid);
}

}  // namespace
}  // namespace sequences_window
}  // namespace kv
