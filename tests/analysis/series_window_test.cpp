// The window "Arithmetic and geometric series", driven as the user drives it; its graph points, legend
// and report.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "analysis/analysis_commands.h"
#include "analysis/sequence_windows.h"
#include "analysis/series_window.h"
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
#include "graph2d/world_drawing.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/painter_checks.h"
#include "support/program_folder.h"
#include "support/qt_print.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"
#include "support/window_test_fixture.h"
#include "right_to_its_digits.h"

namespace kv {
namespace series_window {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::CurvePixel;
using testing_support::ItemTexts;
using testing_support::RightToItsDigits;
using testing_support::TypeInto;
using testing_support::WhileGraphShown;

// Reads a field without its blanks, so that an expectation names just the digits and a field
// holding nothing but blanks compares as empty.
QString Shown(const MaskEdit* field) { return StripBlanks(field->Text()); }

// Drives the one window behind the global pointer Form222. The graph modes, the poll hook and the
// point lists are globals too and outlive a test, so SetUp gives the modes their values and
// TearDown puts back what a later test could trip over.
class SeriesWindowTest : public testing_support::GraphTopicWindowTest {
 protected:
  SeriesWindowTest() : GraphTopicWindowTest(DecimalPoint::AfterSettings) {}
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    BuildMessageCatalogue();
    TopicGraphMode = 1;
    FunctionPlotMode = 1;
    RegisterAnalysisCommands({}, {});
    CloseAfterTest(Form222);
  }
  void TearDown() override {
    // The hook goes first, so that a lambda left by a test that ended early is not called while
    // the base class tears down or by the table build of a later test.
    TermRunPollHook() = {};
    GraphTopicWindowTest::TearDown();
    TopicGraphMode = FunctionPlotMode = 0;
    ExampleRunning = 0;
    ShowGraphText = 0;
  }

  // Activating the window matters because key presses and focus changes depend on it; the events
  // are then processed so that the window is up before a test types or clicks.
  static TForm222* Open() {
    CreateFormOnce(Form222);
    Form222->show();
    QApplication::setActiveWindow(Form222);
    QCoreApplication::processEvents();
    return Form222.data();
  }
  // Clicks the button instead of calling its handler, so that a field still holding the focus is
  // left first, as with a user.
  static void Calculate() { ClickThroughWindow(Form222->Btn_Ebene_Berechnen); }
  // Triggers the print item and returns the documents that reach the preview; a test reads their
  // pages by label name.
  static std::vector<ReportDocument> Preview() {
    return testing_support::PreviewedDocuments(Form222->Item("Drucken1"));
  }

  // Collects the message boxes of one test. Tests with several steps call Clear() between them,
  // because the checks compare the whole list and not just its last entry.
  testing_support::MessageRecorder messages_;
};

// The example gives a(1) = -2, n = 22 and s(22) = 11. From a(22) = 3 follows d = (3 + 2) / 21 =
// 5/21, and 22 · (-2 + 3) / 2 = 11 confirms the sum.
TEST_F(SeriesWindowTest, TheArithmeticExampleFillsTheFieldsTheFormulaAndTheTable) {
  Open();
  EXPECT_EQ(Form222->windowTitle(), "Arithmetic and geometric series");
  EXPECT_TRUE(Form222->Rb_1->isChecked());
  // The formula label stays hidden until there is a result; the check after the example sees it
  // appear.
  EXPECT_TRUE(Form222->Lbl_Gleichung->isHidden());
  Form222->Item("M_Bsp1_Num")->trigger();
  EXPECT_EQ(Shown(Form222->Ed_A1), "-2.000");
  EXPECT_EQ(Shown(Form222->Ed_Sn), "11.000");
  EXPECT_EQ(Shown(Form222->Ed_d), "0.238095") << "5/21 with four significant digits at least, rounded";
  EXPECT_EQ(Shown(Form222->Ed_n), "22");
  EXPECT_EQ(Form222->Lbl_Folge->text(), "Arithm. series");
  // The constant is a(1) - d = -2 - 0.238095 = -2.238095, because K counts from 1: K = 1 must give
  // a(1) again.
  EXPECT_EQ(Form222->Lbl_Gleichung->text(), "-2.2381+0.2381*K");
  EXPECT_TRUE(Form222->Lbl_Gleichung->isVisible());
  const QStringList rows = Form222->Rows();
  // The table runs on past n = 22; its length does not come from the count field.
  ASSERT_EQ(rows.size(), 100);
  // The table takes d = 5/21 itself, not the shown 0.2381: a(22) = 3 and s(22) = 11 as given,
  // s(100) = -200 + 4950 * 5/21.
  EXPECT_EQ(rows[21], "22\t3\t11");
  // Tells whether d was taken whole: the rounded 0.2381 of the formula would give -200 + 4950 ·
  // 0.2381 = 978.595.
  EXPECT_EQ(Form222->Lbl_Part->text(), "978.57143");
  // The graph points are counted apart from the table: 1000 of them beside 100 rows.
  EXPECT_EQ(SeriesPointXs.size(), 1000);
  // The busy flag and the wait cursor must both be gone once the build has ended, or the window
  // would go on looking occupied.
  EXPECT_FALSE(Form222->CalculationBusy);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// The example's d = 5/21 shows as 0.238095 without the mask; entered and left, then given with a(1) and n,
// it keeps its digits: a(n) = -2 + 21·0.238095 = 2.999995, s(n) = 11·0.999995 = 10.999945.
TEST_F(SeriesWindowTest, AComputedValueGivenForTheNextCalculationKeepsItsDigits) {
  Open();
  Form222->Item("M_Bsp1_Num")->trigger();
  ASSERT_EQ(Shown(Form222->Ed_d), "0.238095");
  // Entering and leaving the field without typing must not rewrite its text to fewer digits.
  ClickThroughWindow(Form222->Ed_d);
  ClickThroughWindow(Form222->Ed_A1);
  EXPECT_EQ(Shown(Form222->Ed_d), "0.238095");
  // A calculation wants exactly three given values. Emptying these two leaves a(1), d and n = 22
  // from the example.
  testing_support::SelectAllAndType(Form222->Ed_An, QString());
  testing_support::SelectAllAndType(Form222->Ed_Sn, QString());
  Calculate();
  EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join(u'|').toStdString();
  EXPECT_EQ(Shown(Form222->Ed_d), "0.238095");
  // 2.999995 and 10.999945 both round to whole numbers at three decimals, so these two fields
  // cannot tell 0.238095 from 5/21; the check of Ed_d above does that.
  EXPECT_EQ(Shown(Form222->Ed_An), "3.000");
  EXPECT_EQ(Shown(Form222->Ed_Sn), "11.000");
}

// Three values fix the example: a(1) = 3, a(6) = 1 and n = 6, hence q^5 = 1/3. The sum follows as
// (3 - q) / (1 - q) = 2.197258 / 0.197258 = 11.139.
TEST_F(SeriesWindowTest, TheGeometricExample) {
  Open();
  Form222->Item("M_Bsp2_Num")->trigger();
  EXPECT_TRUE(Form222->Rb_2->isChecked());
  EXPECT_EQ(Shown(Form222->Ed_Q), "0.802742");  // (1/3)^(1/5) = 0.80274156
  EXPECT_EQ(Shown(Form222->Ed_Sn_Geom), "11.139");  // 11.13898324
  EXPECT_EQ(Form222->Lbl_Folge->text(), "Geom. series");
  EXPECT_EQ(Form222->Lbl_Gleichung->text(), "3*0.80274^(K-1)");
  ASSERT_GE(Form222->Rows().size(), 6);
  // Index 5 is the sixth term. It reads 1 because the table uses q unrounded; with the 0.80274 of
  // the formula it would come to 0.99999.
  EXPECT_TRUE(Form222->Rows()[5].startsWith("6\t1\t"));
}

TEST_F(SeriesWindowTest, WithADecimalCommaTheFieldsTheFormulaAndTheRootSearchUseIt) {
  // Set before the window is created, so that the window meets the comma from its first moment on.
  DecimalComma = true;
  Open();
  Form222->Item("M_Bsp2_Num")->trigger();
  EXPECT_EQ(Shown(Form222->Ed_Q), "0,802742");
  EXPECT_EQ(Form222->Lbl_Gleichung->text(), "3*0,80274^(K-1)");
  ASSERT_GE(Form222->Rows().size(), 6);
  EXPECT_TRUE(Form222->Rows()[5].startsWith("6\t1\t"));
  // Empties the fields of the example; otherwise its values would count along with the three typed
  // next.
  ClickThroughWindow(Form222->Btn_Loeschen);
  TypeInto(Form222->Ed_A1_Geom, "1,5");
  TypeInto(Form222->Ed_N_Geom, "3");
  TypeInto(Form222->Ed_Sn_Geom, "10,5");
  Calculate();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Shown(Form222->Ed_Q), "2,000") << "1.5 (1 + q + q²) = 10.5";
  // 1.5 · 2² = 6. The equation q² + q - 6 = 0 has the second root -3, but the positive one goes
  // into the field.
  EXPECT_EQ(Shown(Form222->Ed_An_Geom), "6,000");
  DecimalComma = false;
}

// 2 (1 + q + q²) = 14 leads to q² + q - 6 = 0 with the roots 2 and -3. Both are kept in LastRoots,
// while the field, the last term 2 · 2² = 8 and the formula take 2.
TEST_F(SeriesWindowTest, TypedGeometricValuesFindTheSecondRootAndASecondCalculationAsksForThree) {
  Open();
  TypeInto(Form222->Ed_A1_Geom, "2");
  EXPECT_TRUE(Form222->Rb_2->isChecked()) << "a geometric field chooses its kind";
  TypeInto(Form222->Ed_N_Geom, "3");
  TypeInto(Form222->Ed_Sn_Geom, "14");
  Calculate();
  EXPECT_EQ(Shown(Form222->Ed_Q), "2.000");
  EXPECT_EQ(Shown(Form222->Ed_An_Geom), "8.000");
  EXPECT_EQ(Form222->LastRoots.size(), 2);
  EXPECT_EQ(Form222->Lbl_Gleichung->text(), "2*2^(K-1)");
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // The first calculation filled in q and a(n), so five fields now hold values and the count of
  // three no longer fits.
  Calculate();
  EXPECT_EQ(messages_.Indices(), QList<int>{95});
  EXPECT_EQ(messages_.Texts().value(0).trimmed(), "Exactly 3 values are necessary for the computation !");
  // A refusal also takes away the formula and the table, so that no earlier result stands beside
  // the message.
  EXPECT_TRUE(Form222->Lbl_Gleichung->text().isEmpty());
  EXPECT_TRUE(Form222->Rows().isEmpty());
}

// With a(1) = 3 and n = 10 the sum is 30 at q = 1, 3069 at q = 2 and 88572 at q = 3, so a small
// step in q moves it far. The last term is 3 · 2^9 = 1536.
TEST_F(SeriesWindowTest, AQuotientWhereTheSumClimbsSteeplyIsFound) {
  Open();
  TypeInto(Form222->Ed_A1_Geom, "3");
  TypeInto(Form222->Ed_N_Geom, "10");
  TypeInto(Form222->Ed_Sn_Geom, "3069");  // 3·(2^10 - 1)
  Calculate();
  EXPECT_EQ(Shown(Form222->Ed_Q), "2.000");
  EXPECT_EQ(Shown(Form222->Ed_An_Geom), "1536.000");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(SeriesWindowTest, AConstantArithmeticSeriesCountsItsTerms) {
  // Difference 0: 3 terms of 10 sum to 30 (was "No exact result").
  Open();
  TypeInto(Form222->Ed_An, "10");
  // A typed 0 is a given value, unlike a blank field. With d = 0 the equation for n is no longer
  // quadratic but 10 · n = 30.
  TypeInto(Form222->Ed_d, "0");
  TypeInto(Form222->Ed_Sn, "30");
  Calculate();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Shown(Form222->Ed_n), "3");
  EXPECT_EQ(Shown(Form222->Ed_A1), "10.000");
}

TEST_F(SeriesWindowTest, RefusalsEmptyTheComputedFields) {
  Open();
  // The sum gives n = 2 · 5 / (5 + 5) = 1, and a single term leaves the difference undetermined,
  // since (5 - 5) / (1 - 1) has no value.
  TypeInto(Form222->Ed_A1, "5");
  TypeInto(Form222->Ed_An, "5");
  TypeInto(Form222->Ed_Sn, "5");
  Calculate();
  EXPECT_EQ(messages_.Indices(), QList<int>{101});
  EXPECT_TRUE(Shown(Form222->Ed_n).isEmpty());
  EXPECT_TRUE(Shown(Form222->Ed_d).isEmpty());
  EXPECT_TRUE(Form222->Lbl_Gleichung->text().isEmpty());
  EXPECT_TRUE(Form222->Rows().isEmpty());

  // The two counts of a quadratic case: the second is shown beside the first.
  messages_.Clear();
  ClickThroughWindow(Form222->Btn_Loeschen);
  // The terms -2, -1, 0 have the sums -2, -3, -3, so both n = 2 and n = 3 reach -3. The larger
  // count goes into the field, the smaller into the label.
  TypeInto(Form222->Ed_A1, "-2");
  TypeInto(Form222->Ed_d, "1");
  TypeInto(Form222->Ed_Sn, "-3");
  Calculate();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Shown(Form222->Ed_n), "3");
  EXPECT_TRUE(Form222->Lbl_ZweitLsg->isVisible());
  EXPECT_EQ(Form222->Lbl_ZweitLsg_Ausg->text(), "n = 2");

  // Too many terms for a root search.
  ClickThroughWindow(Form222->Btn_Loeschen);
  TypeInto(Form222->Ed_A1_Geom, "1");
  // 101 terms are refused, while other tests here have the quotient searched with 100.
  TypeInto(Form222->Ed_N_Geom, "101");
  TypeInto(Form222->Ed_Sn_Geom, "4");
  Calculate();
  EXPECT_EQ(messages_.Indices(), QList<int>{213});
  // The second result of the case before must not stay visible beside the refusal.
  EXPECT_FALSE(Form222->Lbl_ZweitLsg->isVisible());
}

// A blank field is a quantity not given; a sign alone is no blank but a value that is no number.
TEST_F(SeriesWindowTest, ASignAloneIsRefusedAndNotTakenAsNotGiven) {
  Open();
  // Both texts are refused with the same message, which quotes '-' for "-." as well.
  for (const char* sign : {"-", "-."}) {
    SCOPED_TRACE(sign);
    ClickThroughWindow(Form222->Btn_Loeschen);
    // The last argument names the widget the field is left for, so each field is finished before
    // the next is typed into. The three values alone make a full case: a(4) = 11 and s(4) = 26
    // would appear if the sign were taken as blank.
    testing_support::TypeIntoField(Form222->Ed_A1, "2", Form222->Ed_d);
    testing_support::TypeIntoField(Form222->Ed_d, "3", Form222->Ed_n);
    testing_support::TypeIntoField(Form222->Ed_n, "4", Form222->Ed_An);
    messages_.Clear();
    // The field is left for the calculate button, and leaving and calculating together may bring
    // up just one message.
    testing_support::TypeIntoField(Form222->Ed_An, sign, Form222->Btn_Ebene_Berechnen);
    ASSERT_EQ(messages_.Texts().size(), 1) << messages_.Texts().join('\n').toStdString();
    EXPECT_EQ(messages_.Texts()[0], "Arithmetic series Term a(n): '-' is not a valid floating point value");
    testing_support::ExpectRefusedField(Form222->Ed_An);
    EXPECT_TRUE(Shown(Form222->Ed_Sn).isEmpty());
    EXPECT_TRUE(Form222->Lbl_Gleichung->text().isEmpty());
    EXPECT_TRUE(Form222->Rows().isEmpty());
  }
}

// Values rounded, not cut, into the fields, and every quotient offered. References (exact fractions,
// sympy): 16 (1 + q + ... + q^4) = 31 has q = 0.5 (a(5) = 1) and q = -1.27838663; 1 + q + q^2 = 3 has
// q = 1 and q = -2; the arithmetic 0.1 ... 0.3 in 3 terms has d = 0.1.
TEST_F(SeriesWindowTest, ComputedValuesAreRoundedIntoTheFieldsAndEveryQuotientIsOffered) {
  Open();
  // Member pointers let the table name fields without a window; the loop applies them to Form222.
  // A null second result means that its label must stay hidden. With q = 1 typed, the closed form
  // (q^n - 1) / (q - 1) would divide by 0, yet the sum is 3.
  const struct {
    std::vector<std::pair<MaskEdit* TForm222::*, const char*>> typed;
    std::vector<std::pair<MaskEdit* TForm222::*, const char*>> shown;
    const char* second;  // the second result, or nothing
  } cases[] = {
      {{{&TForm222::Ed_A1_Geom, "16"}, {&TForm222::Ed_N_Geom, "5"}, {&TForm222::Ed_Sn_Geom, "31"}},
       {{&TForm222::Ed_Q, "0.500"}, {&TForm222::Ed_An_Geom, "1.000"}},
       "q = -1.27839"},
      {{{&TForm222::Ed_A1_Geom, "1"}, {&TForm222::Ed_N_Geom, "3"}, {&TForm222::Ed_Sn_Geom, "3"}},
       {{&TForm222::Ed_Q, "1.000"}, {&TForm222::Ed_An_Geom, "1.000"}},
       "q = -2"},
      {{{&TForm222::Ed_A1_Geom, "1"}, {&TForm222::Ed_N_Geom, "3"}, {&TForm222::Ed_Q, "1"}},
       {{&TForm222::Ed_Sn_Geom, "3.000"}, {&TForm222::Ed_An_Geom, "1.000"}},
       nullptr},
      {{{&TForm222::Ed_A1, "0.1"}, {&TForm222::Ed_n, "3"}, {&TForm222::Ed_An, "0.3"}},
       {{&TForm222::Ed_d, "0.100"}, {&TForm222::Ed_Sn, "0.600"}},
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed[0].second);
    ClickThroughWindow(Form222->Btn_Loeschen);
    for (const auto& [field, text] : c.typed) TypeInto(Form222->*field, text);
    Calculate();
    EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join('|').toStdString();
    for (const auto& [field, text] : c.shown) EXPECT_EQ(Shown(Form222->*field), text);
    EXPECT_EQ(Form222->Lbl_ZweitLsg_Ausg->isVisible(), c.second != nullptr);
    if (c.second) {
      EXPECT_EQ(Form222->Lbl_ZweitLsg_Ausg->text(), c.second);
    }
  }
}

TEST_F(SeriesWindowTest, ACountTooLongForItsFieldIsWrittenInFull) {
  Open();
  TypeInto(Form222->Ed_A1, "1");
  TypeInto(Form222->Ed_An, "99999");
  // n = (99999 - 1) / 0.5 + 1 = 199997, a count of six digits.
  TypeInto(Form222->Ed_d, "0.5");
  // Aims near the left edge, at the box itself, because a check box does not react to clicks
  // beyond its label. The one click switches the table off.
  ClickThroughWindow(Form222->Chb_Tabelle, QPoint(8, Form222->Chb_Tabelle->height() / 2));
  Calculate();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Shown(Form222->Ed_n), "199997");
  EXPECT_TRUE(Form222->Rows().isEmpty()) << "no table without \"List in table\"";
}

TEST_F(SeriesWindowTest, AKeyOrAFaultDuringTheTableBuildEndsItTheSameWay) {
  Open();
  // The hook is called while the terms are computed, which lets the key arrive in the middle of
  // the build. It is emptied right after the command so that the next build runs undisturbed.
  TermRunPollHook() = [] { QTest::keyClick(Form222->Ed_A1, Qt::Key_X); };
  Form222->Item("M_Bsp1_Num")->trigger();
  TermRunPollHook() = {};
  // One line of text replaces the rows, so a table broken off halfway cannot be taken for a whole
  // one.
  EXPECT_EQ(Form222->Rows(), QStringList{"Calculation aborted"});
  EXPECT_TRUE(Form222->Lbl_Part->text().isEmpty());
  EXPECT_FALSE(Form222->CalculationBusy);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // A fault inside the build: the first pass ends, the commands work again afterwards.
  TermRunPollHook() = [] { throw std::runtime_error("fault"); };
  Form222->Item("M_Bsp1_Num")->trigger();
  TermRunPollHook() = {};
  EXPECT_FALSE(Form222->CalculationBusy);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(Form222->Rows().size(), 100) << "the table pass runs after the faulted first pass";
  Form222->Item("M_Bsp2_Num")->trigger();
  EXPECT_EQ(Form222->Lbl_Gleichung->text(), "3*0.80274^(K-1)");
  EXPECT_EQ(SeriesPointXs.size(), 1000);

  // "Close" while the table is built keeps the window open.
  TermRunPollHook() = [] { ClickThroughWindow(Form222->Btn_Fertig); };
  Form222->Item("M_Bsp1_Num")->trigger();
  TermRunPollHook() = {};
  // Carries out deletions that are still pending. Had the click closed the window, Form222 would
  // become null here, and the check after it would notice.
  testing_support::DeletePendingWindows();
  ASSERT_FALSE(Form222.isNull());
  EXPECT_EQ(Form222->Rows(), QStringList{"Calculation aborted"});
}

TEST_F(SeriesWindowTest, TheGraphDrawsTheTermsAndTheLegendListsTheFields) {
  InstallContentPainter();
  InstallLegendPainter();
  // A known colour for the points, so that the pixel test below can look for it.
  SectionStyles[std::size_t(kSeriesSection)].Colours[1] = clBlue;
  Open();
  // With a(1) = 1 and d = 1 the terms are a(K) = K, so a point must lie at (2, 2), and the sum of
  // four terms is 10.
  TypeInto(Form222->Ed_A1, "1");
  TypeInto(Form222->Ed_d, "1");
  TypeInto(Form222->Ed_n, "4");
  std::vector<QString> texts;
  // The probe holds a reference to the local list, so it has to be removed before this test
  // returns.
  SetSequenceLegendTextProbe([&](int, int, const QString& text, TColor) { texts.push_back(text); });
  QString caption;
  bool point = false;
  // The second function runs while the graph window is shown; caption and pixels are read there,
  // before control comes back from the click. The result counts how often the window was shown.
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form222->Btn_Graph); },
                            [&] {
                              caption = GraphCaption(QString());
                              point = testing_support::ColourNear(PaintBoxSurface, CurvePixel(2, 2), clBlue, 2);
                              // Starts from a known state, so that the click on the text button
                              // has the legend written.
                              ShowGraphText = 0;
                              Form2->Button("Btn_Text")->click();
                            }),
            1);
  SetSequenceLegendTextProbe({});
  EXPECT_EQ(caption, "Arithmetic series    a(K) = 0+1*K");
  EXPECT_TRUE(point);
  ASSERT_GE(texts.size(), 6u);
  EXPECT_EQ(texts[0], "a(k) = 0+1*K");
  EXPECT_EQ(texts[1], "Term a(1) =1.000");
  EXPECT_EQ(texts[3], "Count n = 4");
  EXPECT_EQ(texts[4], "Difference: 1.000");
  EXPECT_EQ(texts[5], "Sum s(n): 10.000");
  // Graph again: no case is left, but the shown result stays and the graph opens.
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form222->Btn_Graph); }), 1);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(SeriesWindowTest, ThePreviewOfAnEmptyTableAndOfATable) {
  Open();
  std::vector<ReportDocument> documents = Preview();
  ASSERT_EQ(documents.size(), 1u);
  // Refers into the vector that the second preview overwrites, so it must not be used after that
  // assignment.
  const ReportPage& empty = documents[0].pages[0];
  EXPECT_EQ(empty.Find("QRLabel1")->text, "Arithmetic series");
  EXPECT_EQ(empty.Find("QRLabel157")->text, "a(K) = ");
  EXPECT_EQ(empty.Find("QRLabel6"), nullptr) << "no headings over an empty table";
  EXPECT_EQ(ItemTexts(empty, "QRLabel2"), QStringList{" "});
  EXPECT_EQ(empty.Find("QRLabel31")->text, "a(1):  ");
  EXPECT_TRUE(Form222->Rows().isEmpty()) << "the empty line is taken away again";

  Form222->Item("M_Bsp2_Num")->trigger();
  documents = Preview();
  ASSERT_EQ(documents.size(), 1u);
  const ReportPage& page = documents[0].pages[0];
  EXPECT_EQ(page.Find("QRLabel1")->text, "Geometric series");
  EXPECT_EQ(page.Find("QRLabel157")->text, "Series a(K) = 3*0.80274^(K-1)");
  EXPECT_EQ(page.Find("QRLabel6")->text, "Term No. ");
  // The report takes the field text with its padding, hence the extra blanks before the number,
  // which Shown() would have removed.
  EXPECT_EQ(page.Find("QRLabel34")->text, "q:   0.802742");
  EXPECT_EQ(page.Find("QRLabel33")->text, "n:  6");
  EXPECT_EQ(ItemTexts(page, "QRLabel2").value(0), " 1");
  EXPECT_EQ(ItemTexts(page, "QRLabel4").value(0), " 3");
  EXPECT_EQ(ItemTexts(page, "QRLabel5").value(0), " 3");
}

TEST_F(SeriesWindowTest, HelpAndTheLayoutItems) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Open();
  // The menu item, the F1 key in a field and the click on the picture must all lead to the same
  // help page.
  for (const std::function<void()>& ask : std::vector<std::function<void()>>{
           [] { Form222->Item("Hilfe1")->trigger(); }, [] { QTest::keyClick(Form222->Ed_A1, Qt::Key_F1); },
           [] { ClickThroughWindow(Form222->Image3); }}) {
    ask();
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), kSeriesHelp);
    EXPECT_EQ(HelpWindow()->CurrentTitle(), "Arithmetic and geometric series");
    // Removes the help window, so that the next way has to open it itself and cannot pass on the
    // one left over.
    delete HelpWindow();
  }
  SetHelpFolder(oldFolder);
  // The layout items change the section's style just while their graph is shown, so the stored
  // style is compared again after each of them.
  const TSectionStyle stored = SectionStyles[std::size_t(kSeriesSection)];
  for (const char* item : {"GraphLayout11", "GraphLayout21"}) {
    TColor during = 0;
    EXPECT_EQ(WhileGraphShown([&] { Form222->Item(QString::fromLatin1(item))->trigger(); },
                              [&] { during = SectionStyles[std::size_t(kSeriesSection)].Colours[1]; }),
              1)
        << item;
    EXPECT_EQ(during, std::string(item) == "GraphLayout21" ? clGreen : clBlue) << item;
    EXPECT_EQ(SectionStyles[std::size_t(kSeriesSection)], stored) << item;
    EXPECT_TRUE(Form222->Rb_2->isChecked()) << "the showcase is the geometric example";
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}


// The table, its sums, the partial sum and the points show only the digits the series' values vouch for
// (mpmath and fraction references). The typed values were read as doubles (q = 1.001 off by 1E-16, which
// 23000 terms make 0.03 of 9623830089.485), the sums of many large terms keep the rounding of every step,
// and a quotient the root scan found carries how far it may lie from the root.
TEST_F(SeriesWindowTest, TheTableAndTheSumsShowOnlyTheDigitsTheValuesVouchFor) {
  // k is the term's number counted from 1. An empty shown text leaves the judgement to
  // RightToItsDigits, where the number of digits is not laid down.
  struct Row {
    int k;
    long double term, sum;
    const char* shownTerm;  // or empty where RightToItsDigits alone judges it
    const char* shownSum;
  };
  // The texts are typed as they stand. An empty dq or sn is the quantity left open: the first case
  // computes the sum from q, the second searches q from the sum. In the first case the partial sum
  // runs to 24000, past the 23000 table lines.
  const struct Case {
    bool geometric;
    const char *a1, *n, *dq, *sn, *lines, *to;
    std::vector<Row> rows;
    long double partial;
    const char* shownPartial;
  } cases[] = {
      {true, "1", "100", "1.001", "", "23000", "24000",
       {{1000, 2.7142097225133790783L, 1716.9239322358924574L, "2.71421", "1716.92393"},
        {10000, 21894.786552525901143L, 21915681.339078427044L, "21894.78655", "21915681.33908"},
        {20000, 479861059.85884970427L, 480340919918.70855397L, "479861059.85885", ""},
        {23000, 9623830089.4853052327L, 9633453918574.7905379L, "", ""}},
       26173361503184.410795L, ""},
      {true, "1", "100", "", "200", "1000", "1000",
       {{100, 3.5053407033706066589L, 200, "3.50534", "200"},
        {500, 556.75032803762150690L, 44144.423339866136057L, "556.75033", "44144.42334"},
        {1000, 313923.11041447192907L, 24934932.958928406897L, "", ""}},
       24934932.958928406897L, ""},
      {true, "2", "3", "", "14", "30", "30",
       {{30, 1073741824.0L, 2147483646.0L, "1073741824", "2147483646"}}, 2147483646.0L, "2147483646"},
      {false, "12345.678", "99999", "98765.432", "", "99999", "99999",
       {{1000, 98679012.246L, 49345678962.0L, "98679012.246", "49345678962"},
        {50000, 4938185180.246L, 123454938148100.0L, "4938185180.246", "123454938148100"},
        {99999, 9876358014.814L, 493813579839419.754L, "9876358014.814", ""}},
       493813579839419.754L, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a1) + " " + c.n + " " + c.dq + " " + c.sn);
    Open();
    // Empties the fields of the case before, whose typed and computed values would otherwise be
    // counted as given.
    ClickThroughWindow(Form222->Btn_Loeschen);
    // Both kinds hand out their fields under the same indices, so one loop serves geometric and
    // arithmetic cases.
    const auto fields = Form222->Fields(c.geometric ? SeriesKind::Geometric : SeriesKind::Arithmetic);
    TypeInto(fields[kSeriesA1], c.a1);
    TypeInto(fields[kSeriesN], c.n);
    // An empty text starts with the terminating zero, so the field stays blank, which means not
    // given.
    if (*c.dq) TypeInto(fields[kSeriesDQ], c.dq);
    if (*c.sn) TypeInto(fields[kSeriesSn], c.sn);
    TypeInto(Form222->Ed_Ausg_Max, c.lines);
    // Clicks just when the box is off, because a click on a checked box would switch the partial
    // sum off again.
    if (!Form222->Chb_Part->isChecked()) ClickThroughWindow(Form222->Chb_Part);
    TypeInto(Form222->Ed_Von, "1");
    TypeInto(Form222->Ed_Bis, c.to);
    Calculate();
    ASSERT_TRUE(messages_.Requests().isEmpty());
    const QStringList rows = Form222->Rows();
    for (const Row& r : c.rows) {
      ASSERT_GE(rows.size(), r.k);
      // A row is number, term and sum separated by tabs, for example "22\t3\t11".
      const QString term = rows[r.k - 1].section(u'\t', 1, 1), sum = rows[r.k - 1].section(u'\t', 2, 2);
      EXPECT_TRUE(RightToItsDigits(term, r.term)) << r.k;
      EXPECT_TRUE(RightToItsDigits(sum, r.sum)) << r.k;
      // The table can write this text in place of a number; at these rows digits must still be
      // shown.
      EXPECT_NE(term, "not certain") << r.k;
      EXPECT_NE(sum, "not certain") << r.k;
      if (*r.shownTerm) {
        EXPECT_EQ(term, r.shownTerm) << r.k;
      }
      if (*r.shownSum) {
        EXPECT_EQ(sum, r.shownSum) << r.k;
      }
    }
    EXPECT_TRUE(RightToItsDigits(Form222->Lbl_Part->text(), c.partial));
    if (*c.shownPartial) {
      EXPECT_EQ(Form222->Lbl_Part->text(), c.shownPartial);
    }
    // The points carry the same values.
    for (const Row& r : c.rows) {
      // The points do not cover each k of a long series, so a k without a point is passed over.
      const qsizetype at = SeriesPointXs.indexOf(QString::number(r.k));
      if (at >= 0) {
        EXPECT_TRUE(RightToItsDigits(SeriesPointYs[at], r.term)) << r.k;
      }
    }
  }
}


// A computed value that is not 0 keeps four significant digits in its field, and the term formula holds
// (mpmath references): the hundredth term of 0.001·1.001^(k-1) read 0.001 (0.00110401) and its sum 0.105
// (0.105116); the quotient 1.0000002 of a(1) 1, n 100, s(n) 100.001 made the formula 1*1^(K-1), a
// constant series.
TEST_F(SeriesWindowTest, AComputedValueKeepsItsSignificantDigitsAndTheFormulaHolds) {
  Open();
  TypeInto(Form222->Ed_A1_Geom, "0.001");
  TypeInto(Form222->Ed_N_Geom, "100");
  TypeInto(Form222->Ed_Q, "1.001");
  Calculate();
  ASSERT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Shown(Form222->Ed_An_Geom), "0.00110401");  // 0.0011040116860347
  EXPECT_EQ(Shown(Form222->Ed_Sn_Geom), "0.105116");    // 0.10511569772076797
  EXPECT_EQ(Form222->Lbl_Gleichung->text(), "0.001*1.001^(K-1)");

  ClickThroughWindow(Form222->Btn_Loeschen);
  TypeInto(Form222->Ed_A1_Geom, "1");
  TypeInto(Form222->Ed_N_Geom, "100");
  TypeInto(Form222->Ed_Sn_Geom, "100.001");
  Calculate();
  ASSERT_TRUE(messages_.Requests().isEmpty());
  const QString formula = Form222->Lbl_Gleichung->text();
  ASSERT_TRUE(formula.startsWith("1*") && formula.endsWith("^(K-1)")) << formula.toStdString();
  // Cuts out the quotient between "1*" and "^(K-1)", two characters in front and six behind:
  // "1*2^(K-1)" has nine characters and leaves one.
  const long double q = formula.mid(2, formula.size() - 8).toDouble();
  EXPECT_NE(q, 1.0L) << formula.toStdString();
  // The 99th power enlarges an error in q about 99 times, so the tolerance of 5e-5 allows the
  // written quotient to be off by roughly 5e-7.
  EXPECT_NEAR(double(std::pow(q, 99.0L)), 1.0000200000659930416, 5e-5) << formula.toStdString();
  EXPECT_TRUE(RightToItsDigits(Form222->Rows()[99].section(u'\t', 1, 1), 1.0000200000659930416L));

  // A difference that is not 0 does not read 0 in the formula: d = 0.001/99998.
  ClickThroughWindow(Form222->Btn_Loeschen);
  // The entries before this were geometric, so the kind is switched back before the arithmetic
  // values are typed.
  ClickThroughWindow(Form222->Rb_1);
  TypeInto(Form222->Ed_A1, "1");
  TypeInto(Form222->Ed_An, "1.001");
  TypeInto(Form222->Ed_n, "99999");
  Calculate();
  ASSERT_TRUE(messages_.Requests().isEmpty());
  // With five decimals d = 0.00000001 would read 0 and the formula would describe a constant
  // series.
  EXPECT_FALSE(Form222->Lbl_Gleichung->text().contains("+0*K")) << Form222->Lbl_Gleichung->text().toStdString();
  EXPECT_EQ(Shown(Form222->Ed_d), "1.00002E-8");  // 1.0000200004000080E-8
}

}  // namespace
}  // namespace series_window
}  // namespace kv
