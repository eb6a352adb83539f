// The window "Continuous distributions": examples, the checks of a range, the corrections of the
// parameters, quantile tables, stopping a long table, deleting, page changes and the help page.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <optional>

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/display_settings.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "graph2d/graph_caption.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "stochastics/continuous/distributions_window.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "support/type_number.h"

namespace kv {
namespace {

using K = ContinuousKind;

// Fixture of all tests in the file. Each test gets a new window in Form91, works it through real
// clicks and keys, and reads the result from the lists, labels and global variables. The static
// helpers act on that one window through W(), so they can be used between SetUp and TearDown only.
class ContinuousWindowTest : public testing_support::ProgramFolderTest {
 protected:
  static void SetUpTestSuite() { InstallGraphWindowModules(); }
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    BuildMessageCatalogue();
    LoadDisplaySettings();
    // Set after LoadDisplaySettings, so the comma holds whatever the loading left there. The
    // expected texts of this file, such as "0,400000", and the numbers typed into the fields
    // depend on it.
    DecimalComma = true;
    RegisterGraphTopicForm(QStringLiteral("TForm91"), Form91);
    RegisterContinuousDistributionsWindow();
    CreateFormOnce(Form91);
    Form91->show();
    // Qt gives keyboard focus to a widget of the active window only. Several tests rely on focus
    // leaving a field, since that is what starts its correction.
    QApplication::setActiveWindow(Form91);
  }
  // The hook goes first, because the lambdas set by the tests hold references to local variables
  // that no longer exist here. The windows go before the settings are closed and the base class
  // ends. DecimalComma is global and is set back for the other test suites of the same program.
  void TearDown() override {
    SetTableRunTickHook({});
    if (HelpWindow()) delete HelpWindow();
    delete Form91.data();
    delete Form21.data();
    if (Form2) delete Form2.data();
    testing_support::DeletePendingWindows();
    DecimalComma = false;
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  static TForm91* W() { return Form91.data(); }
  // Selecting everything first makes the typed text replace the old number instead of being mixed
  // into it. The Tab at the end moves the focus on, so the correction on leaving the field has run
  // when this returns.
  static void Type(MaskEdit* field, const QString& text) {
    testing_support::ClickThroughWindow(field);
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
  }
  // Fills only the first parameter and the range. The second parameter, which Weibull and F have,
  // keeps its present content, so a test that needs a certain b types it afterwards.
  static void Fill(K kind, const QString& a, const QString& from, const QString& to, const QString& step) {
    W()->ShowPage(kind);
    const TForm91::Page& page = W()->PageAt(kind);
    testing_support::TypeIntoFields(QList<MaskEdit*>{page.paramA, page.from, page.to, page.step}, {a, from, to, step});
  }
  // The order matters: a page change sets the radio pairs back to the density, so the choice must
  // follow ShowPage. It is lost again as soon as another page is shown.
  static void Quantiles(K kind) {
    W()->ShowPage(kind);
    W()->PageAt(kind).rbQuantile->setChecked(true);
  }
  static void Calculate() { QTest::mouseClick(W()->Btn_Berechnen, Qt::LeftButton); }
};

TEST_F(ContinuousWindowTest, ExamplesFillTheExponentialAndGaussianTables) {
  W()->Item("Beispiel11")->trigger();
  EXPECT_EQ(W()->Pg_Cont_1->currentIndex(), static_cast<int>(K::Exponential));
  const QStringList exponential = TForm91::Lines(W()->PageAt(K::Exponential).density);
  // The range is half open: from 0 to 1 in steps of 0,1 gives the rows 0 to 0,9 and none for 1,
  // hence ten. The row for 0,5 is 0,4 * e^(-0,2) = 0,327492.
  ASSERT_EQ(exponential.size(), 10);
  EXPECT_EQ(exponential.first(), " 0\t0,400000");
  EXPECT_EQ(exponential[5], " 0,5\t0,327492");
  EXPECT_EQ(exponential.last().section('\t', 0, 0), " 0,9");
  QLabel* formula = W()->PageAt(K::Exponential).formula;
  EXPECT_FALSE(formula->isHidden());
  EXPECT_EQ(formula->text(), "0,4*E^(-0,4*X)");

  W()->Item("Beispiel21")->trigger();
  const QStringList gauss = TForm91::Lines(W()->PageAt(K::Gaussian).density);
  ASSERT_EQ(gauss.size(), 10);
  EXPECT_EQ(gauss.first(), " 0\t0,89206");
  // With the variance 0,2 the factor is 1 / sqrt(2 * PI * 0,2) = 0,89206. At 0,5 it is multiplied
  // by e^(-0,25 / 0,4) = 0,53526, which gives 0,47749.
  EXPECT_EQ(gauss[5], " 0,5\t0,47749");
  EXPECT_EQ(W()->PageAt(K::Gaussian).formula->text(), "1/((2*PI*0,2)^0,5)*E^(-X^2/(2*0,2))");
}

TEST_F(ContinuousWindowTest, TheMaxwellRangeStartsEmptyAndTheWindowSaysItCountsAsZero) {
  const TForm91::Page& maxwell = W()->PageAt(K::Maxwell);
  EXPECT_TRUE(NumberFieldBlank(maxwell.from)) << maxwell.from->Text().toStdString();
  const QLabel* hint = maxwell.sheet->findChild<QLabel*>("Lbl_EmptyField");
  ASSERT_NE(hint, nullptr);
  // isVisible() is true only if all parents are visible too, so this also needs Maxwell to be the
  // page the window opens with. Calculate below relies on the same, as the test never calls
  // ShowPage.
  EXPECT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->text(), QString::fromLatin1(kEmptyFieldCountsAsZero));
  EXPECT_EQ(hint->parentWidget(), maxwell.from->parentWidget());
  // The two y values can be compared because both widgets have the same parent, which the line
  // before checks. The hint must begin at or below the lower edge of the field.
  EXPECT_GE(hint->y(), maxwell.from->y() + maxwell.from->height());
  // The other pages start at 0 and need no such words.
  EXPECT_EQ(W()->PageAt(K::Exponential).sheet->findChild<QLabel*>("Lbl_EmptyField"), nullptr);
  testing_support::MessageRecorder messages;
  Calculate();
  EXPECT_TRUE(messages.Indices().isEmpty());
  const QStringList lines = TForm91::Lines(maxwell.density);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(lines.first().startsWith(" 0\t")) << lines.first().toStdString();
}

// Runs each range through the window and expects either exactly one message and no table, or no
// message and a table of known length. The accepted cases begin at values where a density is
// easily miscalculated, mostly x = 0.
TEST_F(ContinuousWindowTest, RangeChecksAndSpecialRows) {
  struct Case {
    K kind;
    const char* a;
    const char* from;
    const char* to;
    const char* step;
    int message;  // 0: none
    const char* firstRow;
    int rows;
  };
  // The limits lie close together: a step equal to the whole range is accepted and gives one row,
  // a step of 2 over a range of 1 gives 86. Equal limits give 85, a step of 0 gives 84, and 20 /
  // 0,001 = 20000 rows give 185. For chi square with n = 2 the power of x is 0^0 at x = 0 and must
  // count as 1, so the density there is 0,5.
  const Case cases[] = {
      {K::Exponential, "1", "0", "1", "1", 0, " 0\t1,000000", 1},
      {K::Exponential, "1", "1", "1", "0,1", 85, nullptr, 0},
      {K::Exponential, "1", "0", "1", "0", 84, nullptr, 0},
      {K::Exponential, "1", "0", "1", "2", 86, nullptr, 0},
      {K::Exponential, "1", "0", "20", "0,001", 185, nullptr, 0},
      {K::Maxwell, "1", "1", "2", "0,5", 0, " 1\t0,483941", 2},
      {K::Weibull, "1", "0", "1", "0,5", 0, " 0\t1,000000", 2},
      {K::F, "3", "0", "1", "0,5", 0, " 0\t0,000", 2},
      {K::ChiSquare, "2", "0", "1", "0,5", 0, " 0\t0,50000", 2},
  };
  for (const Case& c : cases) {
    // A new recorder for each case, so that the list of indices holds the messages of this run
    // alone.
    testing_support::MessageRecorder messages;
    Fill(c.kind, QString::fromLatin1(c.a), QString::fromLatin1(c.from), QString::fromLatin1(c.to),
         QString::fromLatin1(c.step));
    Calculate();
    const QStringList lines = TForm91::Lines(W()->PageAt(c.kind).density);
    if (c.message) {
      EXPECT_EQ(messages.Indices(), QList<int>{c.message}) << c.from << " " << c.step;
      // The first case leaves a row on the exponential page, so the refused cases after it also
      // show that no rows of an earlier run stay behind.
      EXPECT_TRUE(lines.isEmpty());
      continue;
    }
    EXPECT_TRUE(messages.Indices().isEmpty()) << c.from << " " << c.step;
    ASSERT_EQ(lines.size(), c.rows) << c.step;
    EXPECT_EQ(lines.first(), c.firstRow);
  }
  // The message of a range names x for both limits.
  testing_support::MessageRecorder messages;
  Fill(K::Exponential, "1", "2", "1", "0,1");
  Calculate();
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("Lower limit x must be smaller than upper limit for x !"));
}

TEST_F(ContinuousWindowTest, ParametersOutsideTheDomainAreCorrectedInTheField) {
  Fill(K::ChiSquare, "1", "0", "1", "0,5");
  Calculate();
  EXPECT_EQ(W()->Ed_Freiheit_Chr->Text().trimmed(), "3");
  // The formula must be built from the corrected 3 and not from the typed 1: the last factor
  // 0,886227 is the gamma function at 3/2.
  EXPECT_EQ(W()->PageAt(K::ChiSquare).formula->text(), "(X^((3/2)-1)*E^(-X/2))/((2^(3/2))*0,886227)");
  // Leaving the Student-t field above 2500 sets 2500, an empty one 3; the Weibull b stops at 10.
  W()->ShowPage(K::StudentT);
  Type(W()->Ed_Freiheit_Stu, "4000");
  EXPECT_EQ(W()->Ed_Freiheit_Stu->Text().trimmed(), "2500");
  testing_support::TypeIntoField(W()->Ed_Freiheit_Stu, "", W()->PageAt(K::StudentT).from);
  EXPECT_EQ(W()->Ed_Freiheit_Stu->Text().trimmed(), "3");
  W()->ShowPage(K::Weibull);
  Type(W()->Ed_Param_B_Weib, "20");
  EXPECT_EQ(W()->Ed_Param_B_Weib->Text().trimmed(), "10,000");
}

// Every parameter Calculate corrects is written into its field as the field holds it, rounded and aligned
// to its decimals (a degree of freedom without them).
TEST_F(ContinuousWindowTest, EveryCorrectedParameterIsWrittenAsItsFieldHoldsIt) {
  struct Case {
    K kind;
    // b and shownB are null for the distributions with a single parameter, and the loop then
    // leaves the second field alone.
    const char *a, *b;
    const char *shownA, *shownB;
  };
  const Case cases[] = {
      {K::Maxwell, "0,5", nullptr, "1,000", nullptr},   {K::Exponential, "0", nullptr, "1,000", nullptr},
      {K::Weibull, "0", "0", "1,000", "1,000"},         {K::Gaussian, "0", nullptr, "1,000", nullptr},
      {K::ChiSquare, "1", nullptr, "3", nullptr},       {K::StudentT, "2", nullptr, "3", nullptr},
      {K::F, "0", "0", "1", "1"},
  };
  testing_support::MessageRecorder messages;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Fill(c.kind, QString::fromLatin1(c.a), "1", "2", "0,5");
    const TForm91::Page& page = W()->PageAt(c.kind);
    // Typed after Fill, which does not touch b, and before Calculate, so that both wrong
    // parameters of Weibull and F are corrected in the same run.
    if (c.b) testing_support::TypeIntoField(page.paramB, QString::fromLatin1(c.b), page.from);
    Calculate();
    EXPECT_EQ(StripBlanks(page.paramA->Text()), QString::fromLatin1(c.shownA));
    if (c.b) {
      EXPECT_EQ(StripBlanks(page.paramB->Text()), QString::fromLatin1(c.shownB));
    }
    EXPECT_TRUE(page.paramA->IsMasked());
  }
  // One recorder spans all cases: correcting a parameter is silent, unlike a wrong range, which
  // brings a message.
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'|').toStdString();
}

// A parameter typed with an exponent its mask has no place for shows another number: leaving the field
// does not correct that number, and Calculate refuses the field instead of using it.
TEST_F(ContinuousWindowTest, AParameterTheMaskChangedIsRefusedNotCorrected) {
  // Both texts stand for numbers above the limit of 10 for b, namely 20 and 12. If leaving the
  // field took the typed value, it would put 10,000 there, and the check below would notice it.
  for (const char* typed : {"2E1", "12E0"}) {
    SCOPED_TRACE(typed);
    testing_support::MessageRecorder messages;
    Fill(K::Weibull, "1", "0", "1", "0,5");
    Type(W()->Ed_Param_B_Weib, QString::fromLatin1(typed));
    EXPECT_NE(W()->Ed_Param_B_Weib->Text().trimmed(), "10,000");
    Calculate();
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0],
              QStringLiteral("'%1' does not fit the field b: it takes numbers without an exponent.").arg(typed));
    EXPECT_TRUE(TForm91::Lines(W()->PageAt(K::Weibull).density).isEmpty());
  }
}

TEST_F(ContinuousWindowTest, QuantileTablesHave999RowsAndDeleteEmptiesOnlyTheirTable) {
  struct Case {
    K kind;
    const char* a;
    // Index of the row for alpha = 0,05. Row i holds alpha = 0,999 - i * 0,001, so 0,999 - 0,949 =
    // 0,05 stands at index 949.
    int alphaRow;
    const char* line;
  };
  // Chi square and F use the upper tail alone: 7,8147 is exceeded with probability 0,05. Gauss and
  // Student-t share alpha between both tails, so 0,05 gives 1,95996 and not the one-sided 1,645.
  // The F value 9,277 belongs to 3 and 3 degrees of freedom, and only the first is typed here, so
  // it depends on the b the page opens with.
  const Case cases[] = {{K::ChiSquare, "3", 949, " 0,05\t7,8147"},
                        {K::Gaussian, "1", 949, " 0,05\t1,95996"},
                        {K::StudentT, "3", 949, " 0,05\t3,1824"},
                        {K::F, "3", 949, " 0,05\t9,277"}};
  for (const Case& c : cases) {
    Fill(c.kind, QString::fromLatin1(c.a), "0", "1", "0,1");
    Quantiles(c.kind);
    Calculate();
    const QStringList lines = TForm91::Lines(W()->PageAt(c.kind).quantile);
    ASSERT_EQ(lines.size(), kQuantileRows);
    EXPECT_EQ(lines.first().section('\t', 0, 0), " 0,999");
    EXPECT_EQ(lines[c.alphaRow], c.line);
    EXPECT_EQ(lines.last().section('\t', 0, 0), " 0,001");
  }
  // The chi-square page holds both tables: "&Delete" with "Quantiles" empties only that one.
  W()->ShowPage(K::ChiSquare);
  W()->PageAt(K::ChiSquare).rbDensity->setChecked(true);
  Calculate();
  // The ten rows come from the range 0 to 1 with step 0,1 that the first case typed into this
  // page. The fields keep it while other pages are shown.
  EXPECT_EQ(W()->PageAt(K::ChiSquare).density->count(), 10);
  Quantiles(K::ChiSquare);
  Calculate();
  QTest::mouseClick(W()->Btn_Loeschen, Qt::LeftButton);
  EXPECT_EQ(W()->PageAt(K::ChiSquare).quantile->count(), 0);
  EXPECT_EQ(W()->PageAt(K::ChiSquare).density->count(), 10);
  EXPECT_TRUE(W()->PageAt(K::ChiSquare).formula->isHidden());
}

// A small quantile near α = 0.999 keeps six significant digits (chi square n = 2: −2 ln 0.999 =
// 0.002001000667, −2 ln 0.995 = 0.01002508): each list shows such rows whole beside its scroll bar.
TEST_F(ContinuousWindowTest, SmallQuantilesShowTheirDigitsWhole) {
  const std::pair<K, const char*> cases[] = {{K::ChiSquare, "2"}, {K::StudentT, "3"}, {K::Gaussian, "1"}, {K::F, "3"}};
  for (const auto& [kind, a] : cases) {
    Fill(kind, QString::fromLatin1(a), "0", "1", "0,1");
    Quantiles(kind);
    Calculate();
    QListWidget* list = W()->PageAt(kind).quantile;
    ASSERT_EQ(list->count(), kQuantileRows);
    // Layout and scroll bar ranges are updated through the event queue. Without this the widths
    // below could still be those from before the rows were added.
    QApplication::processEvents();
    EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0)) << static_cast<int>(kind);
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << static_cast<int>(kind);
  }
  const QStringList chi = TForm91::Lines(W()->PageAt(K::ChiSquare).quantile);
  // Six significant digits, not six decimals: 0,002001000667 becomes 0,00200100 and loses its
  // trailing zeros, while 0,01002508 becomes 0,0100251 with seven decimals. Index 4 is alpha =
  // 0,999 - 0,004.
  EXPECT_EQ(chi[0], " 0,999\t0,002001");
  EXPECT_EQ(chi[4], " 0,995\t0,0100251");
}

// The tick hook is called while a table is being calculated, so the test can act as a user would
// in the middle of a run. What it sees there goes into local variables and is checked after
// Calculate has returned.
TEST_F(ContinuousWindowTest, AKeyBetweenTwoBlocksAbortsAndThePageStaysWhileRunning) {
  int ticks = 0;
  int rowsAtTick = 0;
  int pageDuringRun = -1;
  bool openDuringRun = false;
  SetTableRunTickHook([&](TForm91& form) {
    if (++ticks == 1) {
      rowsAtTick = form.PageAt(K::ChiSquare).quantile->count();
      form.Pg_Cont_1->setCurrentIndex(0);  // refused while running
      pageDuringRun = form.Pg_Cont_1->currentIndex();
      form.Btn_Fertig->click();  // only stops the run
      openDuringRun = form.isVisible();
    }
  });
  Fill(K::ChiSquare, "3", "0", "1", "0,1");
  Quantiles(K::ChiSquare);
  Calculate();
  // A single tick means the run ended at the first stop request. A run that went on to its end
  // would have called the hook again.
  EXPECT_EQ(ticks, 1);
  EXPECT_GT(rowsAtTick, 0);
  EXPECT_EQ(pageDuringRun, static_cast<int>(K::ChiSquare));
  EXPECT_TRUE(openDuringRun);
  // Outside a run Btn_Fertig may end the window, so its existence is checked before W() is used
  // again.
  ASSERT_TRUE(Form91);
  EXPECT_TRUE(W()->isVisible());
  EXPECT_FALSE(W()->CalculationRunning());
  // The rows already listed at the tick are replaced by this one line, so a part of a table cannot
  // be taken for a whole one.
  EXPECT_EQ(TForm91::Lines(W()->PageAt(K::ChiSquare).quantile), QStringList{" Calculation aborted"});
  EXPECT_TRUE(W()->PageAt(K::ChiSquare).formula->isHidden());

  // A key press stops the next run the same way; the window is idle at once.
  ticks = 0;
  SetTableRunTickHook([&](TForm91& form) {
    if (++ticks == 1) QTest::keyClick(form.PageAt(K::ChiSquare).quantile, Qt::Key_A);
  });
  // The parameters and the choice "Quantiles" are still set, because the page change during the
  // first run was refused. A second run therefore needs no new Fill.
  Calculate();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(TForm91::Lines(W()->PageAt(K::ChiSquare).quantile), QStringList{" Calculation aborted"});
  SetTableRunTickHook({});
  // The same kind of page change that was refused during the run must work now, which shows that
  // the running state was ended by the abort.
  W()->ShowPage(K::Exponential);
  EXPECT_EQ(W()->Pg_Cont_1->currentIndex(), static_cast<int>(K::Exponential));
}

TEST_F(ContinuousWindowTest, PageChangeResetsTheRadioPairsAndHidesGraphOnTheFPage) {
  Quantiles(K::Gaussian);
  W()->ShowPage(K::F);
  EXPECT_TRUE(W()->Btn_Graph->isHidden());
  EXPECT_TRUE(W()->PageAt(K::Gaussian).rbDensity->isChecked());
  W()->ShowPage(K::Maxwell);
  EXPECT_FALSE(W()->Btn_Graph->isHidden());
}

// Every tab's caption can be read without scrolling the tab bar, also the last ones.
TEST_F(ContinuousWindowTest, AllSevenTabsAreVisibleWhole) {
  QTabWidget* tabs = W()->Pg_Cont_1;
  QTabBar* bar = tabs->tabBar();
  ASSERT_EQ(tabs->count(), 7);
  const QFontMetrics metrics(bar->font());
  for (int i = 0; i < tabs->count(); ++i) {
    SCOPED_TRACE(tabs->tabText(i).toStdString());
    const QRect tab = bar->tabRect(i);
    EXPECT_GE(tab.left(), 0);
    // QRect::right() is left + width - 1, so the last column inside the bar is width - 1.
    EXPECT_LE(tab.right(), bar->width() - 1);
    // The bar itself could reach beyond the tab widget and be cut off there, so the right edge is
    // also checked in the coordinates of the widget around it.
    EXPECT_LE(bar->mapTo(tabs, tab.topRight()).x(), tabs->width() - 1);
    EXPECT_GE(tab.width(), metrics.horizontalAdvance(tabs->tabText(i)));
  }
  EXPECT_LE(W()->frameGeometry().width(), 1280);  // still fits the screen
}

TEST_F(ContinuousWindowTest, GraphicalExampleDrawsTheExponentialDensity) {
  testing_support::MessageRecorder messages;
  QString caption;
  std::optional<double> atOne, atMinusOne;
  int blue = 0;
  {
    // The graph window is modal, so trigger() returns only after it has closed. Everything that
    // exists only while it is open must be read inside the hook and kept in the variables outside.
    testing_support::ScopedModalHook hook([&](QWidget* form) {
      if (form != Form2.data()) return;
      caption = GraphCaption("Graph");
      atOne = ContinuousCurveValue(1);
      atMinusOne = ContinuousCurveValue(-1);
      // The conversion gives every pixel the full alpha value that qRgb() also sets, so the
      // comparison with pure blue in the loop is exact.
      const QImage picture = Form2->Pb_PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) blue += picture.pixel(x, y) == qRgb(0, 0, 255) ? 1 : 0;
    });
    W()->Item("Beispiel1grafisch1")->trigger();
  }
  EXPECT_TRUE(messages.Texts().isEmpty());
  EXPECT_EQ(DistributionFormulaText, "0,4*E^(-0,4*X)");
  EXPECT_EQ(caption, "Representation of the distribution function  f(x) = 0,4*E^(-0,4*X)");
  ASSERT_TRUE(atOne);
  EXPECT_NEAR(*atOne, 0.4 * std::exp(-0.4), 1e-15);
  // An empty optional is not equal to 0.0, so this asks for a real value: left of zero the
  // exponential density is defined and is exactly 0.
  EXPECT_EQ(atMinusOne, 0.0);
  EXPECT_GT(blue, 100);  // the curve in the example's colour
  EXPECT_TRUE(SlotNumbers.isEmpty());
}

TEST_F(ContinuousWindowTest, GraphUsesTheCorrectedParametersAndTheLegendNamesThem) {
  testing_support::ScopedModalHook hook([](QWidget*) {});
  Fill(K::Gaussian, "0", "0", "1", "0,1");
  QTest::mouseClick(W()->Btn_Graph, Qt::LeftButton);
  EXPECT_EQ(W()->Ed_Varianz->Text().trimmed(), "1,000");
  // The graph must use the same correction as the table: the typed variance 0 becomes 1, and the
  // curve at 0 is then 1 / sqrt(2 * PI) = 0,398942.
  EXPECT_EQ(DistributionParam1, 1.0);
  ASSERT_TRUE(ContinuousCurveValue(0));
  EXPECT_NEAR(*ContinuousCurveValue(0), 0.398942280401433, 1e-15);

  QImage image(600, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11);
  {
    Canvas canvas(&image);
    canvas.Font = font;
    PaintLegend(canvas);
    // PaintLegend may change the weight of the canvas font. The comparison text has to be drawn in
    // the same weight, or no pixel pattern would match.
    font.setBold(canvas.Font.bold());
  }
  // The 3 by 3 area around the expected point leaves one pixel of play in each direction.
  const auto shows = [&](int x, int y, const QString& text) {
    return testing_support::ShowsText(image, QRect(x - 1, y - 1, 3, 3), text, font, 0, clWhite);
  };
  EXPECT_TRUE(shows(105, LegendTextY(0), "Gaussian distribution"));
  EXPECT_TRUE(shows(113, 24, "2"));  // the raised exponent of sigma squared
  EXPECT_TRUE(shows(121, 27, " = 1"));
}

// Starts the print command and returns what the preview would show. The hook must be in place
// before the trigger. If no preview is opened, the document stays without pages, so callers check
// that before they use front().
ReportDocument Preview() {
  ReportDocument doc;
  testing_support::ScopedPreviewHook hook([&](Report& report) { doc = report.Run(); });
  Form91->Item(QStringLiteral("Drucken1"))->trigger();
  return doc;
}

// Collects the texts of one report item over all pages in printing order. For an item printed once
// per table row, the index in the result is therefore the row number, also across page breaks.
QStringList ItemTexts(const ReportDocument& doc, const QString& item) {
  QStringList out;
  for (const ReportPage& page : doc.pages)
    for (const PlacedText& t : page.texts)
      if (t.itemName == item) out << t.text;
  return out;
}

TEST_F(ContinuousWindowTest, PrintPreviewPrintsTheChosenTableUnderItsHeader) {
  // The chi-square quantiles: 999 rows under the degrees of freedom.
  Fill(K::ChiSquare, "3", "0", "1", "0,1");
  Quantiles(K::ChiSquare);
  Calculate();
  const ReportDocument quantiles = Preview();
  ASSERT_FALSE(quantiles.pages.empty());
  const ReportPage& first = quantiles.pages.front();
  ASSERT_TRUE(first.Find("QRLabel1"));
  EXPECT_EQ(first.Find("QRLabel1")->text, "Quantiles of Chi distribution");
  ASSERT_TRUE(first.Find("QRLabel31"));
  EXPECT_EQ(first.Find("QRLabel31")->text, "Degrees of freedom: 3");
  EXPECT_EQ(first.Find("QRLabel7")->text, "Quantile");
  EXPECT_FALSE(first.Find("QRLabel157"));
  const QStringList alphas = ItemTexts(quantiles, "QRLabel2");
  const QStringList values = ItemTexts(quantiles, "QRLabel4");
  ASSERT_EQ(alphas.size(), kQuantileRows);
  EXPECT_EQ(alphas[949], " 0,05");
  EXPECT_EQ(values[949], " 7,8147");
  // Form21 and the windows waiting for deletion are removed between the two previews, so that
  // nothing of the quantile report is carried into the density report.
  delete Form21.data();
  testing_support::DeletePendingWindows();

  // The Gauss density: sigma in the Greek font with its raised exponent and the function line.
  W()->Item("Beispiel21")->trigger();
  const ReportDocument density = Preview();
  ASSERT_FALSE(density.pages.empty());
  const ReportPage& page = density.pages.front();
  EXPECT_EQ(page.Find("QRLabel1")->text, "Density of Gauss distribution");
  EXPECT_EQ(page.Find("QRLabel31")->text, "Variance");
  ASSERT_TRUE(page.Find("QRLabel34"));
  EXPECT_EQ(page.Find("QRLabel34")->text, "2");
  // A smaller top lies higher on the page, so this is what makes the "2" an exponent of sigma.
  EXPECT_LT(page.Find("QRLabel34")->rect.top(), page.Find("QRLabel33")->rect.top());
  EXPECT_EQ(page.Find("QRLabel33")->text, QString::fromUtf8("\u03C3  = 0,200"));  // "s" in the Greek font
  EXPECT_EQ(page.Find("QRLabel32")->text, "From x = 0,000 to x = 1,000");
  EXPECT_EQ(page.Find("QRLabel157")->text, "Function equation f(x) = 1/((2*PI*0,2)^0,5)*E^(-X^2/(2*0,2))");
  EXPECT_EQ(ItemTexts(density, "QRLabel2").size(), 10);
  EXPECT_EQ(ItemTexts(density, "QRLabel4").first(), " 0,89206");
}

TEST_F(ContinuousWindowTest, LayoutItemsDrawTheFirstExampleInTheirColoursAndRestoreTheSection) {
  testing_support::MessageRecorder messages;
  // A copy and not a reference: each layout item changes the section for the time of its graph,
  // and the comparison needs the state from before.
  const TSectionStyle stored = SectionStyles[kContinuousSection];
  const std::pair<const char*, TColor> layouts[] = {
      {"GraphLayout11", clRed}, {"GraphLayout21", clBlack}, {"GraphLayout31", clBlue}, {"GraphLayout41", clBlack}};
  for (const auto& [item, colour] : layouts) {
    int shown = 0;
    TColor curve = 0;
    {
      testing_support::ScopedModalHook hook([&](QWidget* form) {
        if (form != Form2.data()) return;
        ++shown;
        // Read while the graph window is open, since the colours of the layout are already gone
        // again when trigger() returns.
        curve = SectionStyles[kContinuousSection].Colours[1];
      });
      W()->Item(QString::fromLatin1(item))->trigger();
    }
    // Exactly one graph window per item. Without this count an item that opened none would be
    // judged by the initial value of the variable for the colour.
    EXPECT_EQ(shown, 1) << item;
    EXPECT_EQ(curve, colour) << item;
    EXPECT_EQ(SectionStyles[kContinuousSection], stored) << item;
    EXPECT_EQ(W()->PageAt(K::Exponential).density->count(), 10) << item;
  }
  EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(ContinuousWindowTest, F1ShowsTheWindowsHelpPage) {
  // The help folder is global, so the old one is kept here and put back at the end of the test.
  const QString old = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  // The key goes to the native window and not to a widget, so it takes the way of a real key press
  // through the application and reaches whatever handles F1 there.
  QTest::keyClick(W()->windowHandle(), Qt::Key_F1);
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), kContinuousHelp);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Continuous distributions");
  SetHelpFolder(old);
}

}  // namespace
}  // namespace kv
