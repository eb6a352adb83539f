/*
 * Drives the window that calculates zeros with clicks and key strokes, and checks what its two
 * method lists, graph, legend, saved table and printed pages show. Open has to come first, as the
 * helpers reach the window through the global Form39. Enter then fills in formula, range and both
 * methods, and a press of Btn_Berechnen writes the left method's rows to Lb_Links and the right
 * one's to Lb_Rechts. The run also leaves its points as texts in the global ZeroIterationTexts,
 * from which graph tests work out the pixels to look at. Checks of the drawing run in a callback
 * while the graph is up.
 */
#include <QFontMetrics>
#include <QFontInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <vector>

#include "calculus/calculus_commands.h"
#include "calculus/zero_calculation_window.h"
#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/message_box.h"
#include "reports/table_reports.h"
#include "support/file_dialog_hook.h"
#include "support/ink_columns.h"
#include "support/list_texts.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/painter_checks.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"
#include "support/window_test_fixture.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::CurvePixel;
using testing_support::ListTexts;
using testing_support::WhileGraphShown;

class ZerosWindowTest : public testing_support::GraphTopicWindowTest {
 protected:
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    RegisterCalculusWindows();
    CloseAfterTest(Form39);
  }
  // The registries of graph topic forms and print modes belong to the process, so entries would
  // outlast the fixture. Empty lookups replace those of the two forms, and the three print modes
  // are taken out again.
  void TearDown() override {
    GraphTopicWindowTest::TearDown();
    RegisterGraphTopicForm("TForm75", FormLookup());
    RegisterGraphTopicForm("TForm39", FormLookup());
    for (int mode : {6, 68, 69}) UnregisterPrintMode(mode);
  }

  // The events are processed after show() so that the window is laid out before a test clicks at
  // widget positions.
  TForm39* Open() {
    CreateFormOnce(Form39);
    Form39->show();
    QCoreApplication::processEvents();
    return Form39.data();
  }
  // Fills the fields but does not calculate. The third argument of TypeIntoField is the widget the
  // user goes to next, so a test that passes Btn_Berechnen there starts the run as well. The
  // methods are set by index: the items of both boxes must stand in the order of ZeroMethod.
  static void Enter(const QString& f, const QString& x1, const QString& x2, ZeroMethod m1, ZeroMethod m2) {
    Form39->Ed_Formel->clear();
    QTest::keyClicks(Form39->Ed_Formel, f);
    QApplication::setActiveWindow(Form39);  // as the user's click on it does
    testing_support::TypeIntoField(Form39->Ed_Von, x1, Form39->Ed_Bis);
    testing_support::TypeIntoField(Form39->Ed_Bis, x2, Form39->Ed_Formel);
    Form39->Cbb_Links->setCurrentIndex(int(m1));
    Form39->Cbb_Rechts->setCurrentIndex(int(m2));
  }
  // Returns how many graphs were shown: 1 after a drawing, 0 when the window refused the input.
  // Callers with checks in "during" must compare the result with 1, since without a graph those
  // checks would not run and the test would pass unnoticed.
  static int PressGraph(const std::function<void()>& during = {}) {
    return WhileGraphShown([&] { ClickThroughWindow(Form39->Btn_Graph); }, during);
  }
  // Takes the name of a menu item: "Verfahren11" prints the left method, "Verfahren21" the right
  // one.
  std::vector<ReportDocument> Print(const char* item) {
    return testing_support::PreviewedDocuments(Form39->Item(item));
  }

  // Answers message boxes with Yes unless a test hands it another answer, so a question does not
  // hold up the run.
  testing_support::MessageRecorder messages_{MrYes};
};

TEST_F(ZerosWindowTest, TheFirstExampleComparesBrentWithBisection) {
  Open();
  // The choice on opening, read before the example puts its own methods in the boxes.
  EXPECT_EQ(Form39->Cbb_Links->currentIndex(), 1);
  EXPECT_EQ(Form39->Cbb_Rechts->currentIndex(), 0);
  Form39->Item("Bsp1_Num")->trigger();
  const QStringList brent = ListTexts(Form39->Lb_Links), bisection = ListTexts(Form39->Lb_Rechts);
  ASSERT_FALSE(brent.isEmpty());
  // A row is number, x and f(x), parted by tabs. The last line starts with the size of the list,
  // so it is a numbered row and no closing word follows it.
  EXPECT_TRUE(brent.last().startsWith(QString::number(brent.size()) + "\t-1.414214\t"));
  // Halving the range -2 … -0.5 takes about 21 steps to come below 1e-6 (1.5 / 2^21 = 7.2e-7);
  // Brent's interpolation needs far fewer.
  EXPECT_GT(bisection.size(), brent.size() + 5);
  EXPECT_EQ(bisection[0], "1\t-2.000000\t2.000000");
  EXPECT_NEAR(bisection.last().section('\t', 1, 1).toDouble(), -std::sqrt(2.0), 1e-6);
  // Each method has two neighbouring lists: x texts at twice its number, f(x) texts one further.
  // Brent is method 4 and uses 8 and 9. The bisection stores one text fewer than it lists lines.
  EXPECT_EQ(ZeroIterationTexts[2 * 4].size(), brent.size());  // Brent's x texts
  EXPECT_EQ(ZeroIterationTexts[2 * 1].size(), bisection.size() - 1);
  EXPECT_TRUE(Form39->Chb_Bereich->isChecked());
  EXPECT_TRUE(Form39->Chb_Pkt_Zeigen1->isChecked());
  EXPECT_FALSE(Form39->Chb_Pkt_Zeigen2->isChecked());
}

TEST_F(ZerosWindowTest, TheColumnsStandUnderTheirHeadingsFromTheFirstRowToPastTheNinth) {
  Open();
  Form39->Item("Bsp1_Num")->trigger();
  QListWidget* bisection = Form39->Lb_Rechts;
  ASSERT_GT(bisection->count(), 12);
  // The list counts from 0: row 8 shows the number 9 and row 9 the number 10, where the first
  // column gets its second digit. Row 12 exists because of the count asserted above.
  for (const int row : {0, 8, 9, 12}) {
    SCOPED_TRACE(row);
    bisection->scrollToItem(bisection->item(row));
    EXPECT_TRUE(testing_support::ColumnsStandUnderHeadings(Form39, bisection, row, 3));
  }
}

TEST_F(ZerosWindowTest, BrentSettlesOnAMultipleZeroToItsShownDigits) {
  // Near a zero of order n the values fall below any fixed bound far from it ((X-2)^5 is below 1e-20
  // from 1.9999 to 2.0001): the search goes on until its x settles. Zeros 2, π = 3.1415927, 2, 2.
  Open();
  // The zeros have odd order, so f changes its sign between 1 and 3.3; an even order would end in
  // "No sign change". The midpoint 2.15 is not a zero, so the first halving cannot hit one by
  // luck. In the last case the zero is simple, but the factor makes f tiny on the whole range, so
  // a fixed bound on f would accept a point far from 2.
  const struct {
    const char* f;
    const char* zero;
  } cases[] = {{"(X-2)^5", "2.000000"},
               {"(X-PI)^3", "3.141593"},
               {"(X-2)^3*(X+1)", "2.000000"},
               {"0.00000000000000000000001*(X-2)", "2.000000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Enter(c.f, "1", "3.3", ZeroMethod::Brent, ZeroMethod::Bisection);
    ClickThroughWindow(Form39->Btn_Berechnen);
    const QStringList brent = ListTexts(Form39->Lb_Links);
    ASSERT_FALSE(brent.isEmpty());
    EXPECT_EQ(brent.last().split('\t').value(1), c.zero) << brent.last().toStdString();
  }
}

TEST_F(ZerosWindowTest, NoSignChangeOrBadStartValuesListNothing) {
  Open();
  // X^2+1 is at least 1. Newton's method needs no change of sign to iterate, yet it gets the same
  // answer as Brent's here: the ends of the range are judged for both.
  Enter("X^2+1", "-1", "1", ZeroMethod::Newton, ZeroMethod::Brent);
  ClickThroughWindow(Form39->Btn_Berechnen);
  EXPECT_EQ(ListTexts(Form39->Lb_Links), QStringList({"No sign change"}));
  EXPECT_EQ(ListTexts(Form39->Lb_Rechts), QStringList({"No sign change"}));
  // A good run first, so that the lists hold rows. A text that is no number must leave those rows
  // as they are.
  Enter("X^2-2", "-2", "-0.5", ZeroMethod::Brent, ZeroMethod::Bisection);
  ClickThroughWindow(Form39->Btn_Berechnen);
  const QStringList before = ListTexts(Form39->Lb_Links);
  for (const char* x2 : {"", "-"}) {
    SCOPED_TRACE(x2);
    messages_.Clear();
    testing_support::TypeIntoField(Form39->Ed_Bis, x2, Form39->Btn_Berechnen);
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_TRUE(messages_.Texts()[0].contains("is not a valid floating point value"));
    testing_support::ExpectRefusedField(Form39->Ed_Bis);
    EXPECT_EQ(ListTexts(Form39->Lb_Links), before);
  }
  messages_.Clear();
  // -3 is a number but lies left of x1 = -2. Unlike the refused texts above, this reversed range
  // reaches the calculation's own check, which shows message 85 and leaves the list empty.
  testing_support::TypeIntoField(Form39->Ed_Bis, "-3", Form39->Btn_Berechnen);
  EXPECT_EQ(messages_.Indices(), QList<int>({85}));
  EXPECT_TRUE(ListTexts(Form39->Lb_Links).isEmpty());
}

// The chord of 1/X through a and b meets the axis at a + b. Regula falsi goes from -0.5 and 1 to
// 0.5, keeps -0.5 and 0.5, and lands exactly on 0, where f has no value. The secant method adds
// its last two points, 0.5, 1.5, 2, 3.5, and runs away until it is aborted. Bisection tries 0.25,
// -0.125, 0.0625 and so on: it closes in on 0 without hitting it, so it finds the pole by the
// growing values.
TEST_F(ZerosWindowTest, APoleOrAnUndefinedPointIsNamedNotListedAsAZero) {
  Open();
  // 1/X has no zero on [-0.5, 1]; its pole is at 0. TAN changes its sign at pi/2 = 1.5707963.
  const struct {
    const char* f;
    const char* x1;
    const char* x2;
    ZeroMethod m1, m2;
    const char* last1;
    const char* last2;
  } cases[] = {
      {"1/X", "-0.5", "1", ZeroMethod::Brent, ZeroMethod::RegulaFalsi, "Function not defined at x = 0.000000",
       "Function not defined at x = 0.000000"},
      {"1/X", "-0.5", "1", ZeroMethod::Bisection, ZeroMethod::Secant, "No zero: f has a pole at x = 0.000000",
       "Calculation aborted"},
      {"TAN(X)", "1", "2", ZeroMethod::Bisection, ZeroMethod::Brent, "No zero: f has a pole at x = 1.570796",
       "No zero: f has a pole at x = 1.570796"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Enter(c.f, c.x1, c.x2, c.m1, c.m2);
    ClickThroughWindow(Form39->Btn_Berechnen);
    const QStringList left = ListTexts(Form39->Lb_Links), right = ListTexts(Form39->Lb_Rechts);
    ASSERT_FALSE(left.isEmpty());
    ASSERT_FALSE(right.isEmpty());
    EXPECT_EQ(left.last(), c.last1) << left.join('|').toStdString();
    EXPECT_EQ(right.last(), c.last2) << right.join('|').toStdString();
    // Such an ending would be a row giving x = 0 with the value 0, which is how the pole would
    // look if it were listed as a zero.
    for (const QString& line : left + right) EXPECT_FALSE(line.endsWith("\t0.000000\t0.000000")) << line.toStdString();
  }
}

// Picks a method as the user does: a click opens the box's list, a click on the item chooses it.
void ChooseMethod(QComboBox* combo, ZeroMethod method) {
  // The list opens in a window of its own, so the click below is sent to that window and not to
  // the combo box. An ASSERT in here leaves only this function; the calling test goes on.
  ClickThroughWindow(combo);
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(list->isVisible());
  const QRect item = list->visualRect(list->model()->index(int(method), 0));
  // visualRect() counts from the list's viewport, while the click needs a place in the popup
  // window, hence the mapping.
  QTest::mouseClick(list->window()->windowHandle(), Qt::LeftButton, {},
                    list->viewport()->mapTo(list->window(), item.center()));
  QCoreApplication::processEvents();
  ASSERT_EQ(combo->currentIndex(), int(method));
}

// A run that ends unsettled shows where it got to before its word; in rounding noise (SQRT(X^2+1)-X-0.000001
// near 500000, zero (1e6 - 1e-6)/2 = 499999.9999995 by mpmath) the last iterate keeps only the digits that
// are certain. Regula falsi's 99th iterate on X^3-0.000001 from 0 … 1 is 9.89951e-5 (mpmath), Newton's 6th
// on ARCTAN from -1.5 is 1575.316951, where it has run away.
TEST_F(ZerosWindowTest, AListThatEndsUnsettledShowsItsLastIterateAndTheTrueWord) {
  Open();
  const QString certain = "Not certain beyond the digits shown:", noise = "Sign of f is noise from ";
  const struct {
    const char* f;
    const char* x1;
    const char* x2;
    ZeroMethod m1, m2;
    QStringList end1, end2;  // from the last numbered line on; a note ending in "…" is compared up to it
  } cases[] = {
      {"SQRT(X^2+1)-X-0.000001", "499999", "500001", ZeroMethod::Newton, ZeroMethod::Secant,
       {"2\t500000.0\t0.000000", "Iteration method does not converge ", certain, noise + "…"},
       {"2\t500000.0\t0.000000", "Calculation aborted", certain, noise + "…"}},
      {"X^3-0.000001", "0", "1", ZeroMethod::RegulaFalsi, ZeroMethod::Brent,
       {"2\t0.000099\t-0.000001", "Calculation aborted"}, {"17\t0.010000\t0.000000"}},
      {"ARCTAN(X)", "-1.5", "1", ZeroMethod::Newton, ZeroMethod::Bisection,
       {"6\t1575.316951\t1.570162", "Iteration method does not converge "}, {"23\t0.000000\t0.000000"}},
  };
  // In the first case f is about 1/(2x) - 0.000001, with a slope near 500000 of only 1/(2x²) =
  // 2e-12. An error of 2e-13 in f moves the zero by 0.1, which is why x keeps a single decimal. In
  // the second, the end 1 stays fixed and each chord moves x by about 1e-6, so 99 steps reach just
  // 0.000099 of the way to 0.01. In the third, Newton overshoots further each time: -1.5, 1.694,
  // -2.321, 5.114, -32.296, 1575.317.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    testing_support::TypeIntoField(Form39->Ed_Formel, c.f, Form39->Ed_Von);
    testing_support::TypeIntoField(Form39->Ed_Von, c.x1, Form39->Ed_Bis);
    testing_support::TypeIntoField(Form39->Ed_Bis, c.x2, Form39->Ed_Formel);
    ChooseMethod(Form39->Cbb_Links, c.m1);
    ChooseMethod(Form39->Cbb_Rechts, c.m2);
    ClickThroughWindow(Form39->Btn_Berechnen);
    for (const auto& [list, end] : {std::pair{Form39->Lb_Links, &c.end1}, std::pair{Form39->Lb_Rechts, &c.end2}}) {
      const QStringList lines = ListTexts(list);
      ASSERT_GE(lines.size(), end->size());
      // Compares from the end, as the number of rows before the closing lines differs from method
      // to method.
      const QStringList tail = lines.mid(lines.size() - end->size());
      for (qsizetype i = 0; i < end->size(); ++i) {
        const QString& want = (*end)[i];
        if (want.endsWith(QString::fromUtf8("…")))
          EXPECT_TRUE(tail[i].startsWith(want.chopped(1))) << lines.join('|').toStdString();
        else
          EXPECT_EQ(tail[i], want) << lines.join('|').toStdString();
      }
      // The stretch named holds the zero.
      if (tail.last().startsWith(noise)) {
        const QStringList range = tail.last().mid(noise.size()).split(" to ");
        ASSERT_EQ(range.size(), 2);
        EXPECT_LE(range[0].toDouble(), 499999.9999995);
        EXPECT_GE(range[1].toDouble(), 499999.9999995);
      }
    }
  }
}

TEST_F(ZerosWindowTest, TheMaximumStepCountCutsTheBisection) {
  Open();
  Enter("X^2-2", "-2", "-0.5", ZeroMethod::Bisection, ZeroMethod::Brent);
  testing_support::TypeIntoField(Form39->ED_Anzahl, "5", Form39->Btn_Berechnen);
  const QStringList lines = ListTexts(Form39->Lb_Links);
  // With the limit 5 the closing word is the seventh of eight lines, so one more line stands below
  // it.
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines[6], "Calculation aborted");
  // An emptied count becomes 100 when the field is left. The exit handler is also called directly,
  // so the result does not depend on the focus really moving. The field's text is padded by its
  // mask, hence StripBlanks.
  Form39->ED_Anzahl->SetText("");
  Form39->ED_Anzahl->setFocus();
  Form39->Ed_Formel->setFocus();
  Form39->ED_AnzahlExit();
  EXPECT_EQ(StripBlanks(Form39->ED_Anzahl->Text()), "100");
}

// The step count's mask holds three digits: a key it has no place for would make another count of the
// digits typed, so Calculate refuses the field instead of running with it.
TEST_F(ZerosWindowTest, AStepCountTheMaskChangedIsRefused) {
  const struct {
    const char *typed, *message;
  } cases[] = {
      {"2.5", "'2.5' does not fit the field Max. iteration steps: it takes whole numbers only."},
      {"1E1", "'1E1' does not fit the field Max. iteration steps: it takes numbers without an exponent."},
      {"-5", "'-5' does not fit the field Max. iteration steps: it takes numbers without a sign."},
  };
  Open();
  for (const auto& c : cases) {
    Enter("X^2-2", "-2", "-0.5", ZeroMethod::Bisection, ZeroMethod::Brent);
    // Emptied before each press: a count of 0 afterwards then shows that the refused field started
    // no calculation, not that an older list was left alone.
    Form39->Lb_Links->clear();
    messages_.Clear();
    testing_support::TypeIntoField(Form39->ED_Anzahl, QString::fromLatin1(c.typed), Form39->Btn_Berechnen);
    ASSERT_EQ(messages_.Texts().size(), 1) << c.typed;
    EXPECT_EQ(messages_.Texts().first(), QString::fromLatin1(c.message));
    EXPECT_EQ(Form39->Lb_Links->count(), 0) << c.typed;
    testing_support::ExpectRefusedField(Form39->ED_Anzahl);
  }
}

TEST_F(ZerosWindowTest, MarkedIterationPointsAreCircledInTheMethodColoursAndNumbered) {
  InstallContentPainter();
  SectionStyles[kZerosSection].RasterZeig = false;
  SectionStyles[kZerosSection].KoordZeig = false;
  Open();
  // Newton's iterates of X^2-4 on a curve flat enough on the screen to pass above the numbers.
  Enter("0.01*X^2-0.04", "1.5", "3", ZeroMethod::Newton, ZeroMethod::Newton);
  testing_support::TypeIntoField(Form39->ED_Anzahl, "3", Form39->Btn_Berechnen);
  // A limit of 3 gives the start and three iterates: 1.5, 2.083333, 2.001667, 2.000001. Both sides
  // use Newton's method and so write to the same pair of lists, where the second side's points
  // follow the first's at 4 to 7.
  ASSERT_EQ(ZeroIterationTexts[0].size(), 8);  // four points, stored once per side
  ClickThroughWindow(Form39->Chb_Pkt_Text1);
  ClickThroughWindow(Form39->Chb_Pkt_Zeigen2);
  // This box is not clicked here, but it must be on or the left method's points would not be
  // marked.
  ASSERT_TRUE(Form39->Chb_Pkt_Zeigen1->isChecked());
  EXPECT_EQ(PressGraph([&] {
              QFont bold = GraphCanvas().Font;
              bold.setBold(true);
              for (int i = 0; i < 4; ++i) {
                const double x = ZeroIterationTexts[0][i].toDouble(), y = ZeroIterationTexts[1][i].toDouble();
                const QPoint p = CurvePixel(x, y);
                // Nine by nine pixels around the point leave room for the circle; more than five
                // purple ones tell its outline from a stray pixel.
                EXPECT_GT(testing_support::ColourCount(PaintBoxSurface, QRect(p.x() - 4, p.y() - 4, 9, 9), clPurple), 5)
                    << i;
              }
              const QPoint first = CurvePixel(ZeroIterationTexts[0][0].toDouble(), ZeroIterationTexts[1][0].toDouble());
              EXPECT_TRUE(testing_support::ShowsText(PaintBoxSurface, QRect(first.x() - 5, first.y() + 1, 6, 6), "1",
                                                     bold, clPurple, GraphBackColor));
              // The second side's copies must not carry the count on from 5 to 8, so the whole
              // surface is searched for a 5.
              EXPECT_FALSE(testing_support::ShowsText(PaintBoxSurface, PaintBoxSurface.rect(), "5", bold, clPurple,
                                                      GraphBackColor));
            }),
            1);
}

TEST_F(ZerosWindowTest, TheGraphDrawsTheFunction) {
  InstallContentPainter();
  SectionStyles[kZerosSection].RasterZeig = false;
  SectionStyles[kZerosSection].KoordZeig = false;
  SectionStyles[kZerosSection].Colours[1] = clGreen;
  Open();
  Enter("X^2-2", "-2", "-0.5", ZeroMethod::Brent, ZeroMethod::Bisection);
  ClickThroughWindow(Form39->Btn_Berechnen);
  EXPECT_EQ(PressGraph([&] {
              EXPECT_EQ(CurrentFunctionTerm, "X^2-2");
              // 0 and 1 lie outside the range -2 … -0.5: the curve is expected beyond the part
              // that is searched for a zero.
              for (double x : {-1.0, 0.0, 1.0}) {
                const QPoint p = CurvePixel(x, x * x - 2);
                // Two pixels of play on each side allow for rounding between the computed point
                // and the drawn line.
                EXPECT_GT(testing_support::ColourCount(PaintBoxSurface, QRect(p.x() - 2, p.y() - 2, 5, 5), clGreen), 0)
                    << x;
              }
            }),
            1);
}

TEST_F(ZerosWindowTest, TheLegendNamesTheMarkedMethodsInTheirColours) {
  InstallContentPainter();
  InstallLegendPainter();
  SectionStyles[kZerosSection].Colours[1] = clGreen;
  Open();
  // The same method on both sides: the legend still gives each side its own row, with the same
  // name and colour.
  Enter("X^2-2", "-2", "-0.5", ZeroMethod::RegulaFalsi, ZeroMethod::RegulaFalsi);
  ClickThroughWindow(Form39->Btn_Berechnen);
  Form39->Chb_Pkt_Zeigen1->setChecked(true);
  Form39->Chb_Pkt_Zeigen2->setChecked(true);
  const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11, GraphTextBold);
  // The rectangle holds the places where the text may start, not its extent: one column wide, with
  // two rows of play up and down. Without a legend layer the answer is false instead of a null
  // access.
  const auto shows = [&](int row, const QString& text, TColor colour) {
    return LegendLayer && testing_support::ShowsText(*LegendLayer, QRect(kLegendTextX, LegendTextY(row) - 2, 1, 5),
                                                    text, font, colour, GraphBackColor);
  };
  EXPECT_EQ(PressGraph([&] {
              // The button starts from a known state, whatever an earlier graph left in this
              // global. The legend has to be read in here, while the graph is shown.
              ShowGraphText = 0;
              Form2->Button("Btn_Text")->click();
              EXPECT_TRUE(shows(0, "Analysis range: -2 <= x <= -0.5", clBlack));
              EXPECT_TRUE(shows(1, "f(x) = X^2-2", clGreen));
              EXPECT_TRUE(shows(2, "Regula falsi", clRed));
              EXPECT_TRUE(shows(3, "Regula falsi", clRed));
              // The method key: a red circle in x 72..78 of rows 2 and 3.
              for (int row : {2, 3})
                EXPECT_GT(testing_support::ColourCount(*LegendLayer, QRect(72, 15 * row + 15, 7, 7), clRed), 8) << row;
            }),
            1);
}

TEST_F(ZerosWindowTest, TheTableFileIsWrittenWholeOnlyAfterYes) {
  Open();
  Form39->Item("Bsp3_Num")->trigger();
  const QString target = Home("Files/zeros.txt");
  testing_support::ScopedFileDialogHook dialogs({target});
  Form39->Item("Speichern1")->trigger();
  ASSERT_EQ(dialogs.Requests().size(), 1);
  EXPECT_EQ(dialogs.Requests()[0].title, "Save file");
  EXPECT_EQ(dialogs.Requests()[0].filter, "Files *.txt|*.txt");
  EXPECT_TRUE(dialogs.Requests()[0].folder.endsWith("Files"));
  // The file does not exist yet, so nothing is asked.
  EXPECT_TRUE(messages_.Requests().isEmpty());
  const QByteArray written = Bytes("Files/zeros.txt");
  const QList<QByteArray> lines = written.split('\n');
  ASSERT_GT(lines.size(), 10);
  const QString blanks(13, ' ');
  // Splitting at the line feed leaves a carriage return at the end where the file has one.
  const auto line = [&lines](int i) { return QString(lines[i]).remove('\r'); };
  EXPECT_EQ(line(0), " f(x) = 2+LN(0.1*X)-1" + blanks + " ");
  EXPECT_EQ(line(2), " Section interval from x = 0.5 to x = 6" + blanks + " ");
  EXPECT_EQ(line(4), " Secant method" + blanks + " ");
  // The first row is the left end of the range: 2 + ln(0.1 · 0.5) - 1 = 1 - 2.995732 = -1.995732.
  EXPECT_EQ(line(6), " 0.500000" + blanks + "-1.995732");
  EXPECT_TRUE(written.contains("Bisection method"));

  // Anything but Yes on the question writes nothing; a failed write is reported and leaves the target.
  dialogs.Answer({target});
  messages_.Answer({MrNo});
  // Another example is calculated first, so that a write despite No would change the bytes
  // compared below.
  Form39->Item("Bsp1_Num")->trigger();
  Form39->Item("Speichern1")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({26}));
  EXPECT_EQ(Bytes("Files/zeros.txt"), written);
  messages_.Clear();
  // A folder under the target's name makes the write fail whatever rights the test runs with.
  ASSERT_TRUE(QDir().mkpath(Home("Files/taken.txt")));
  dialogs.Answer({Home("Files/taken.txt")});
  Form39->Item("Speichern1")->trigger();
  // First the question about the existing name, answered with Yes this time, then the report of
  // the failure.
  ASSERT_EQ(messages_.Texts().size(), 2);
  EXPECT_TRUE(messages_.Texts()[1].contains("could not be written"));
  EXPECT_TRUE(QFileInfo(Home("Files/taken.txt")).isDir());
}

TEST_F(ZerosWindowTest, PrintMethodSplitsTheLinesIntoNumberAndXAndTheYColumn) {
  Open();
  Enter("X^2+1", "-1", "1", ZeroMethod::Newton, ZeroMethod::Brent);
  ClickThroughWindow(Form39->Btn_Berechnen);
  std::vector<ReportDocument> documents = Print("Verfahren11");
  ASSERT_EQ(documents.size(), 1u);
  const ReportPage& page = documents[0].pages[0];
  EXPECT_EQ(page.Find("QRLabel1")->text, "Zeros");
  EXPECT_EQ(page.Find("QRLabel34")->text, "Method: Newton method");
  QStringList first, third;
  for (const PlacedText& t : page.texts) {
    if (t.itemName == "QRLabel2") first << t.text;
    if (t.itemName == "QRLabel5") third << t.text;
  }
  // A line without a row number has nothing for the first cell: that stays blank and the words go
  // to the other column.
  EXPECT_EQ(first, QStringList({" "}));
  EXPECT_EQ(third, QStringList({" No sign change"}));

  Form39->Item("Bsp1_Num")->trigger();
  documents = Print("Verfahren21");
  ASSERT_EQ(documents.size(), 1u);
  // The assignment above replaced the documents that "page" refers to, so it must not be used from
  // here on and a new reference is taken.
  const ReportPage& second = documents[0].pages[0];
  EXPECT_EQ(second.Find("QRLabel34")->text, "Method: Bisection method");
  EXPECT_EQ(second.Find("QRLabel157")->text, "Range from x = -2 to x = -0.5");
  QStringList cells;
  for (const PlacedText& t : second.texts)
    if (t.itemName == "QRLabel2" || t.itemName == "QRLabel5") cells << t.text;
  ASSERT_GE(cells.size(), 2);
  // Number and x share the first cell, padded with blanks; f(x) stands alone in the second. Texts
  // are read in the order they were placed, so the two alternate.
  EXPECT_EQ(cells[0], " 1          -2.000000");
  EXPECT_EQ(cells[1], " 2.000000");
}

// Rows 1 to 9 and from 10 on print x at the same place: the cell's font is fixed-pitch, so the x value starts
// at the same character and the same pixel in every row.
TEST_F(ZerosWindowTest, ThePrintKeepsTheXColumnInPlaceFromRowTenOn) {
  Open();
  Form39->Item("Bsp1_Num")->trigger();
  const std::vector<ReportDocument> documents = Print("Verfahren21");
  ASSERT_EQ(documents.size(), 1u);
  QList<int> starts;
  int rows = 0;
  for (const ReportPage& page : documents[0].pages)
    for (const PlacedText& t : page.texts) {
      if (t.itemName != "QRLabel2" || t.text.trimmed().isEmpty()) continue;
      const QString text = t.text;
      // Finds where x begins: the first character that is no blank starts the row number, the next
      // blank ends it, and the next other character starts x.
      const qsizetype number = text.indexOf(QRegularExpression("\\S"));
      const qsizetype gap = text.indexOf(' ', number);
      const qsizetype x = text.indexOf(QRegularExpression("\\S"), gap);
      ASSERT_GT(x, 0) << text.toStdString();
      ++rows;
      EXPECT_TRUE(QFontInfo(t.font).fixedPitch());
      // The pixel where x starts is the cell's left edge plus the width of the text before it,
      // measured in the cell's own font.
      starts << t.rect.left() + QFontMetrics(t.font).horizontalAdvance(text.left(x));
    }
  // With fewer than ten rows there would be no number of two digits and the comparison would prove
  // nothing.
  ASSERT_GE(rows, 10);
  EXPECT_EQ(starts.count(starts.value(0)), starts.size()) << rows;
}

TEST_F(ZerosWindowTest, TheFirstGraphicalExampleMarksBrentsEstimates) {
  InstallContentPainter();
  SectionStyles[kZerosSection].RasterZeig = false;
  Open();
  QStringList xs;
  EXPECT_EQ(PressGraph(), 0);  // the empty formula: message 76
  EXPECT_EQ(messages_.Indices(), QList<int>({76}));
  // The example opens the graph itself, so the checks hang on a hook that can be called for other
  // windows too; only the graph window counts. The texts are copied to xs, which also shows after
  // the trigger that the hook met the graph.
  testing_support::ScopedModalHook hook([&](QWidget* w) {
    if (w != Form2.data()) return;
    xs = ZeroIterationTexts[8];
    EXPECT_EQ(MarkLineX1, 1);
    // The marked line stands at the left end of the example's range.
    EXPECT_EQ(MarkLineX1Value, -2);
    const QPoint p = CurvePixel(xs.last().toDouble(), ZeroIterationTexts[9].last().toDouble());
    EXPECT_GT(testing_support::ColourCount(PaintBoxSurface, QRect(p.x() - 4, p.y() - 4, 9, 9), clBlack), 5);
  });
  Form39->Item("Bsp1_Graph")->trigger();
  EXPECT_FALSE(xs.isEmpty());
}

TEST_F(ZerosWindowTest, HelpAndF1OpenItsPage) {
  // The help folder is a setting of the whole process, so it is kept here and put back at the end.
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Open();
  for (const std::function<void()>& ask :
       std::vector<std::function<void()>>{[] { Form39->Item("Hilfe1")->trigger(); },
                                          [] { QTest::keyClick(Form39->Ed_Formel, Qt::Key_F1); }}) {
    ask();
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), kZerosHelp);
    EXPECT_EQ(HelpWindow()->CurrentTitle(), "Calculation of zeros");
    // Deleted so that the second way of asking has to open a window itself and cannot pass with
    // the one left by the first.
    delete HelpWindow();
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
