// The window "Polynomial functions", driven as the user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QFontMetrics>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <vector>

#include "analysis/analysis_commands.h"
#include "analysis/analysis_state.h"
#include "analysis/polynomial_functions_window.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_caption.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "support/file_dialog_hook.h"
#include "support/full_disk.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/painter_checks.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"
#include "support/typed_file_window_checks.h"
#include "support/window_test_fixture.h"

namespace kv {
namespace polynomial_functions_window {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::CurvePixel;
using testing_support::WhileGraphShown;

// A long result may be broken over several memo lines; joining them with nothing in between lets a
// test compare the whole formula wherever the breaks fall.
QString Shown(const QPlainTextEdit* memo) { return memo->toPlainText().split(u'\n').join(QString()); }

// Common ground of the tests below: they share the one global form Form87, open it with Open(),
// fill it with Type() or an example item, and read results back through the memos, Coefficients()
// or Preview(). Messages that would need a user are caught by messages_.
class PolynomialFunctionsWindowTest : public testing_support::GraphTopicWindowTest {
 protected:
  PolynomialFunctionsWindowTest() : GraphTopicWindowTest(DecimalPoint::AfterSettings) {}
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    BuildMessageCatalogue();
    RegisterAnalysisCommands({}, {});
    CloseAfterTest(Form87);
  }
  // The graphic examples run with both flags at 1. They are globals that outlive the form, so they
  // go back to 0 here, or the next test would start with them set.
  void TearDown() override {
    GraphTopicWindowTest::TearDown();
    ExampleRunning = 0;
    ShowGraphText = 0;
  }

  // Key events and QApplication::focusWidget() need an active window, so the form is activated
  // after show(), and the pending events are handled before a test clicks. Tests that delete the
  // form call this again to get a new one.
  static TForm87* Open() {
    CreateFormOnce(Form87);
    Form87->show();
    QApplication::setActiveWindow(Form87);
    QCoreApplication::processEvents();
    return Form87.data();
  }
  // Types the coefficients {power, text} of A (second false) or B.
  static void Type(bool second, std::initializer_list<std::pair<int, const char*>> coefficients) {
    // Fields that are not listed keep what they hold, so a test that types a second pair of
    // polynomials has to press Btn_Loeschen first.
    for (const auto& [power, text] : coefficients)
      testing_support::TypeInto(second ? Form87->Ed_B(power) : Form87->Ed_A(power), text);
  }
  static std::vector<ReportDocument> Preview() { return testing_support::PreviewedDocuments(Form87->Item("Drucken1")); }
  // The values come in the order of CoefficientFields(), a8 first. A text that is no number turns
  // into -12345, which no test expects, so such a field fails a comparison instead of passing as
  // 0.
  static QList<double> Coefficients() {
    QList<double> values;
    for (MaskEdit* field : Form87->CoefficientFields()) values << NumberFromText(field->Text()).value_or(-12345);
    return values;
  }

  // Records every message the window asks for; Answer() lays down the button a later question
  // gets. Several tests end by checking that Requests() is empty, that is, that nothing was asked
  // or reported.
  testing_support::MessageRecorder messages_;
};

TEST_F(PolynomialFunctionsWindowTest, OpensEmptyWithTheBoxesAndGraphDisabled) {
  QString status;
  // The sink writes into a local variable, so the old one has to be back before this test returns.
  // It stays in place over Open() and the repaint, which paints at once and not at some later
  // event.
  const StatusPanelSink old = SetStatusPanelSink([&](const QString& text) { status = text; });
  Open();
  Form87->repaint();
  SetStatusPanelSink(old);
  EXPECT_EQ(status, " Polynomials");
  EXPECT_EQ(Form87->windowTitle(), "Polynomial functions");
  EXPECT_EQ(ActiveSection, kPolynomialSection);
  EXPECT_FALSE(Form87->Btn_Graph->isEnabled());
  for (int c = 0; c < kPolynomialCurveCount; ++c) EXPECT_FALSE(Form87->DisplayBox(PolynomialCurve(c))->isEnabled());
  for (double v : Coefficients()) EXPECT_EQ(v, 0);
  const QList<MaskEdit*> fields = Form87->CoefficientFields();
  // The loop below indexes 18 entries, nine for each polynomial, so a list of another length must
  // end the test here.
  ASSERT_EQ(fields.size(), 18);
  // The tags count 1 to 18 along the list, which starts at the highest power of A. A saved file
  // runs the other way, from a0 upwards.
  for (int i = 0; i < 18; ++i) EXPECT_EQ(FieldTag(fields[i]), i + 1) << i;
  EXPECT_EQ(fields[0], Form87->Ed_A(8));
  // Enter runs through the fields and from b0 back to a8.
  ClickThroughWindow(Form87->Ed_A(0));
  // The key goes to whichever widget holds the focus, not to a named field, so the step also
  // proves that the click put the focus there.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Form87->Ed_B(8));
  ClickThroughWindow(Form87->Ed_B(0));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Form87->Ed_A(8));
}

// The widest values the mask takes, five digits or a sign and four before the point, are shown whole in
// every coefficient field once typed and left: their width against the field's text room.
TEST_F(PolynomialFunctionsWindowTest, TheWidestCoefficientsAreShownWhole) {
  Open();
  for (const char* wide : {"99999.999", "-9999.999"}) {
    SCOPED_TRACE(wide);
    // The highest and the lowest power stand for the two ends of each polynomial's row of fields.
    for (const bool second : {false, true})
      for (int power : {8, 0}) {
        MaskEdit* field = second ? Form87->Ed_B(power) : Form87->Ed_A(power);
        // The last argument is the widget the focus moves to. The text has to be left, not just
        // typed, because leaving a field aligns it and may change what is shown.
        testing_support::TypeIntoField(field, wide, Form87->Btn_Berechnen);
        EXPECT_EQ(StripBlanks(field->Text()), QString::fromLatin1(wide));
        const int shown = QFontMetrics(field->font()).horizontalAdvance(field->text().trimmed());
        // Qt's line edit: a frame and 2 pixels of margin on each side of the text.
        QStyleOptionFrame option;
        // initFrom() takes over the rectangle and state of the widget but not the frame width. The
        // style subtracts that width from the rectangle, so it is set by hand before the room is
        // asked for.
        option.initFrom(field);
        option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        const QRect room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        // The text may take the room less 2 pixels on the left and 2 on the right; the field's
        // width is printed on failure to show how much is lacking.
        EXPECT_LE(shown + 2 * 2, room.width()) << field->width();
      }
  }
}

TEST_F(PolynomialFunctionsWindowTest, TheNumericExamplesShowTheFourResults) {
  Open();
  Form87->Item("Beispiel1")->trigger();
  // Here A is -4X^4+2X^3+2X+1 and B is 3X^3+4X^2-5X-2. In the sum the X terms give 2-5 = -3 and
  // the constants 1-2 = -1.
  EXPECT_EQ(Shown(Form87->Memo5), "-4*X^4+5*X^3+4*X^2-3*X-1");
  EXPECT_EQ(Shown(Form87->Memo6), "-12*X^7-10*X^6+28*X^5+4*X^4+7*X^3-6*X^2-9*X-2");
  // The first quotient term is -4/3 = -1.33333. It leaves 2+16/3 = 22/3 at X^3, and 22/3 divided
  // by 3 is 2.44444. Results are shown with five decimals here.
  EXPECT_EQ(Shown(Form87->Memo8), "-1.33333*X+2.44444");
  // The X^2 term is what both quotient terms leave: -20/3 from the first and -88/9 from the
  // second, together -148/9 = -16.44444.
  EXPECT_EQ(Shown(Form87->Memo7), "-16.44444*X^2+11.55556*X+5.88889");
  EXPECT_TRUE(Form87->Btn_Graph->isEnabled());
  for (int c = 0; c < kPolynomialCurveCount; ++c) EXPECT_TRUE(Form87->DisplayBox(PolynomialCurve(c))->isEnabled()) << c;

  Form87->Item("Beispiel3")->trigger();
  EXPECT_EQ(Shown(Form87->Memo5), "-3*X^4+1*X^3-6*X^2-2*X+1");
  EXPECT_EQ(Shown(Form87->Memo6), "-6*X^7+10*X^6-3*X^5+1*X^4+12*X^3-7*X^2+1*X");
  // A has degree 3 and B degree 4, so nothing can be divided: the quotient is 0 and the remainder
  // is A itself. A zero curve has its box disabled, while the remainder's box stays usable.
  EXPECT_EQ(Shown(Form87->Memo8), "0");
  EXPECT_FALSE(Form87->Chb_Quotient->isEnabled());
  EXPECT_EQ(Shown(Form87->Memo7), "2*X^3-4*X^2+1*X");
  EXPECT_TRUE(Form87->Chb_Rest->isEnabled());
  // An example fills the fields in their mask form with three decimals; trimmed() drops the blanks
  // that the mask leaves around the number.
  EXPECT_EQ(Form87->Ed_B(4)->Text().trimmed(), "-3.000");
  EXPECT_TRUE(messages_.Requests().isEmpty());

  // Clearing empties the results as well as the fields and disables the graph button and the
  // boxes, so no curve of the old polynomials can still be chosen.
  ClickThroughWindow(Form87->Btn_Loeschen);
  EXPECT_TRUE(Form87->Memo5->toPlainText().isEmpty());
  EXPECT_FALSE(Form87->Btn_Graph->isEnabled());
  EXPECT_FALSE(Form87->Chb_Summe->isEnabled());
  for (double v : Coefficients()) EXPECT_EQ(v, 0);
}

TEST_F(PolynomialFunctionsWindowTest, TypedPolynomialsDivideExactlyOrNotAtAll) {
  Open();
  // (X^2-1) / (X-1) is X+1 with nothing left over, so this time it is the remainder that is 0 and
  // loses its box.
  Type(false, {{2, "1"}, {0, "-1"}});
  Type(true, {{1, "1"}, {0, "-1"}});
  ClickThroughWindow(Form87->Btn_Berechnen);
  EXPECT_EQ(Shown(Form87->Memo8), "1*X+1");
  EXPECT_TRUE(Form87->Chb_Quotient->isEnabled());
  EXPECT_EQ(Shown(Form87->Memo7), "0");
  EXPECT_FALSE(Form87->Chb_Rest->isEnabled());

  ClickThroughWindow(Form87->Btn_Loeschen);
  Type(false, {{3, "2"}});
  // A divisor that is a constant, here 2X^3 by 4, gives the text in both memos and disables both
  // boxes. The window treats it like the division by a zero polynomial further down.
  Type(true, {{0, "4"}});
  ClickThroughWindow(Form87->Btn_Berechnen);
  EXPECT_EQ(Shown(Form87->Memo8), "Calculation not possible");
  EXPECT_EQ(Shown(Form87->Memo7), "Calculation not possible");
  EXPECT_FALSE(Form87->Chb_Quotient->isEnabled());
  EXPECT_FALSE(Form87->Chb_Rest->isEnabled());

  // 0.001X · 0.001X is 1E-6X² (it was the zero polynomial), and the sum keeps its small coefficient.
  ClickThroughWindow(Form87->Btn_Loeschen);
  Type(false, {{1, "0.001"}});
  Type(true, {{1, "0.001"}, {0, "0.005"}});
  ClickThroughWindow(Form87->Btn_Berechnen);
  // The X term is 0.001 times 0.005 = 5E-6. Both products are far smaller than the 0.001 a field
  // can hold, yet they are results and must appear.
  EXPECT_EQ(Shown(Form87->Memo6), "1E-6*X^2+5E-6*X");
  EXPECT_EQ(Shown(Form87->Memo5), "0.002*X+0.005");

  ClickThroughWindow(Form87->Btn_Loeschen);
  ClickThroughWindow(Form87->Btn_Berechnen);
  EXPECT_EQ(Shown(Form87->Memo5), "0");
  EXPECT_EQ(Shown(Form87->Memo6), "0");
  EXPECT_EQ(Shown(Form87->Memo8), "Calculation not possible");
  EXPECT_FALSE(Form87->Btn_Graph->isEnabled());
  // The button is disabled at this point and would ignore a click, so its handler is called
  // directly. WhileGraphShown returns how often the graph came up, and 0 means that the handler
  // itself refuses too.
  EXPECT_EQ(WhileGraphShown([] { Form87->Btn_GraphClick(); }), 0) << "two zero polynomials are not drawn";
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// Coefficients far apart: a small coefficient of a result that no rounding made is shown, though it is
// far below the largest ones (exact values from fractions).
TEST_F(PolynomialFunctionsWindowTest, ASmallResultCoefficientBesideLargeOnesIsShown) {
  // Each row holds the typed coefficients of A and B as {power, text} and the four formulas
  // expected in the memos. The lists only refer to their arrays, which live as long as cases
  // because the rows are initialised in place.
  const struct {
    std::initializer_list<std::pair<int, const char*>> a, b;
    const char *sum, *product, *quotient, *remainder;
  } cases[] = {
      // The product's 1E-6 lies far below 99980001 (it was left out).
      {{{8, "9999"}, {0, "0.001"}}, {{1, "9999"}, {0, "0.001"}}, "9999*X^8+9999*X+0.002",
       "99980001*X^9+9.999*X^8+9.999*X+1E-6",
       "1*X^7-1.0001E-7*X^6+1.0002E-14*X^5-1.0003E-21*X^4+1.0004E-28*X^3-1.0005E-35*X^2+1.0006E-42*X-1.0007E-49",
       "0.001"},
      // The remainder 1.00020003E-14 (it read 0).
      {{{2, "1"}}, {{1, "9999"}, {0, "0.001"}}, "1*X^2+9999*X+0.001", "9999*X^3+0.001*X^2",
       "0.00010001*X-1.0002E-11", "1.0002E-14"},
      {{{3, "1"}, {0, "-0.001"}}, {{1, "1"}, {0, "-0.1"}}, "1*X^3+1*X-0.101", "1*X^4-0.1*X^3-0.001*X+0.0001",
       "1*X^2+0.1*X+0.01", "0"},
      // Quotient 9999999X² + X - 99999980000001 (it read -99999980000000.9844), remainder
      // -9999.999X + 999999700000029999.999 (the X term was left out, the constant read …029824).
      {{{4, "9999.999"}, {3, "0.001"}}, {{2, "0.001"}, {0, "9999.999"}},
       "9999.999*X^4+0.001*X^3+0.001*X^2+9999.999", "10*X^6+1E-6*X^5+99999980*X^4+10*X^3",
       "9999999*X^2+1*X-99999980000001", "-9999.999*X+999999700000030000"},
      // 7X·(0.1X + 0.01): what the division leaves of 0.07X is rounding, no quotient term.
      {{{2, "0.7"}, {1, "0.07"}}, {{1, "0.1"}, {0, "0.01"}}, "0.7*X^2+0.17*X+0.01", "0.07*X^3+0.014*X^2+0.0007*X",
       "7*X", "0"},
  };
  Open();
  // One window serves all rows, so each starts by clearing the fields of the row before. In the
  // third row X^3-0.001 by X-0.1 gives X^2+0.1X+0.01, and 0.01 times 0.1 cancels the constant, so
  // the remainder must read exactly 0.
  for (const auto& c : cases) {
    ClickThroughWindow(Form87->Btn_Loeschen);
    Type(false, c.a);
    Type(true, c.b);
    ClickThroughWindow(Form87->Btn_Berechnen);
    EXPECT_EQ(Shown(Form87->Memo5), c.sum);
    EXPECT_EQ(Shown(Form87->Memo6), c.product);
    EXPECT_EQ(Shown(Form87->Memo8), c.quotient);
    EXPECT_EQ(Shown(Form87->Memo7), c.remainder);
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(PolynomialFunctionsWindowTest, AFieldThatIsNoNumberStopsTheCommands) {
  Open();
  // With its mask the field takes digits at fixed places. The mask is removed so that a text with
  // two commas, which is no number, can get in.
  Form87->Ed_A(3)->SetEditMask(QString());
  Form87->Ed_A(3)->SetText("1,5,");
  ClickThroughWindow(Form87->Btn_Berechnen);
  // Exactly one message must be there before its text is read by index.
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].contains("is not a valid floating point value"));
  EXPECT_TRUE(Form87->Memo5->toPlainText().isEmpty());
  // The hook has a file name ready, so if Save went on in spite of the bad field, the request
  // would be counted and the file would exist. Both are checked.
  testing_support::ScopedFileDialogHook dialogs({Home("Files/bad.pnm")});
  Form87->Item("Speichern1")->trigger();
  EXPECT_TRUE(dialogs.Requests().isEmpty()) << "the dialog is not shown";
  EXPECT_FALSE(QFile::exists(Home("Files/bad.pnm")));
  // Nothing was calculated, so the graph button is disabled and the handler is called directly. It
  // reads the fields again and stops at the same one.
  EXPECT_EQ(WhileGraphShown([] { Form87->Btn_GraphClick(); }), 0);
  // One message for each of the three commands: calculate, save and graph.
  EXPECT_EQ(messages_.Texts().size(), 3);
}

TEST_F(PolynomialFunctionsWindowTest, ALeftFieldShowsWhatWasTypedAndOnlyAnEmptyOneCountsAsZero) {
  Open();
  // The example gives the fields known values, a0 = 1 and a1 = 2, so the effect of the two changed
  // fields can be read from the sum.
  Form87->Item("Beispiel1")->trigger();
  // Leaving a field aligns what was typed: a sign alone stays a sign, an emptied field stays empty.
  testing_support::TypeIntoField(Form87->Ed_A(0), "-", Form87->Ed_A(1));
  // The point belongs to the mask and stays when no digit is entered, so a sign alone reads back
  // as "-." and an emptied field as "." alone.
  EXPECT_EQ(StripBlanks(Form87->Ed_A(0)->Text()), "-.");
  testing_support::TypeIntoField(Form87->Ed_A(1), "", Form87->Ed_A(2));
  EXPECT_EQ(StripBlanks(Form87->Ed_A(1)->Text()), ".");
  messages_.Clear();
  ClickThroughWindow(Form87->Btn_Berechnen);
  // Only a0 is named: the empty a1 counts as 0 and is no error. The message quotes the text
  // without the mask's point.
  EXPECT_EQ(messages_.Texts(), QStringList{"a0: '-' is not a valid floating point value"});
  // The window says where it names the fields that an empty one counts as 0, and reads it so.
  EXPECT_EQ(Form87->Ed_A(1)->toolTip(), QString::fromLatin1(kEmptyCountsAsZeroHint));
  EXPECT_EQ(Form87->findChild<QLabel*>("Label19")->toolTip(), QString::fromLatin1(kEmptyCountsAsZeroHint));
  const QLabel* hint = Form87->findChild<QLabel*>("Lbl_EmptyField");
  // The checks below dereference the label, so a null pointer has to end the test here.
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->text(), QString::fromLatin1(kEmptyCountsAsZeroHint));
  // With the same parent as the fields, the hint is placed and shown together with them.
  EXPECT_EQ(hint->parentWidget(), Form87->Ed_A(1)->parentWidget());
  testing_support::TypeIntoField(Form87->Ed_A(0), "1", Form87->Btn_Berechnen);
  // Still the one message from before: with a0 a number again, the calculation goes through
  // although a1 is empty.
  EXPECT_EQ(messages_.Texts().size(), 1);
  // The X term is 0-5 = -5, where the untouched example gives 2-5 = -3.
  EXPECT_EQ(Shown(Form87->Memo5), "-4*X^4+5*X^3+4*X^2-5*X-1");  // a1 read as 0
  // Calculating also writes the zero into the emptied field, so the user sees the value that was
  // used.
  EXPECT_EQ(StripBlanks(Form87->Ed_A(1)->Text()), "0.000");
}

TEST_F(PolynomialFunctionsWindowTest, GraphTicksTheFirstPolynomialThatCanBeDrawnAndDrawsTheProduct) {
  InstallContentPainter();
  Open();
  // The product of X^8+1 and 2X^8-1 is 2X^16+X^8-1. It uses the highest power the window can
  // reach, and it passes through (0, -1) and (1, 2), the two points looked for in the picture.
  Type(false, {{8, "1"}, {0, "1"}});
  Type(true, {{8, "2"}, {0, "-1"}});
  QStringList terms, handedSlots;
  bool productShown = false;
  ClickThroughWindow(Form87->Btn_Berechnen);
  // A click in the middle of a wide check box can miss its label and do nothing; 8 pixels from the
  // left, at half height, it meets the box itself.
  ClickThroughWindow(Form87->Chb_Produkt, QPoint(8, Form87->Chb_Produkt->height() / 2));
  ASSERT_TRUE(Form87->Chb_Produkt->isChecked());
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form87->Btn_Graph); },
                            [&] {
                              // The lists handed to the graph are emptied again when it closes, as
                              // the checks after the call show, so they are copied while it is up.
                              terms = FunctionTerms;
                              handedSlots = SlotNumbers;
                              EXPECT_EQ(FunctionTermsHandedOver, 1);
                              EXPECT_EQ(GraphCaption(QString()),
                                        "Representation of the separate functions of polynomial division and results");
                              // The product has slot "2" and colour 3. In the checks of this file
                              // a curve's colour index is its slot number plus one: the sum has 5
                              // and 6, the remainder 4 and 5.
                              const TColor pen = SectionStyles[std::size_t(kPolynomialSection)].Colours[3];
                              productShown = testing_support::ColourNear(PaintBoxSurface, CurvePixel(0, -1), pen, 3) &&
                                             testing_support::ColourNear(PaintBoxSurface, CurvePixel(1, 2), pen, 3);
                            }),
            1);
  EXPECT_EQ(terms, QStringList{"X4"});
  EXPECT_EQ(handedSlots, QStringList{"2"});
  EXPECT_TRUE(productShown);
  // The arrays of results are indexed by power, so the leading coefficient 1 times 2 stands at 16.
  EXPECT_EQ(ProductCoeffs[16], 2);
  EXPECT_TRUE(FunctionTerms.isEmpty());
  EXPECT_EQ(FunctionTermsHandedOver, 0);

  // With no box ticked, the graph command ticks a curve itself, here A, and leaves that box
  // ticked.
  Form87->Chb_Produkt->setChecked(false);
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form87->Btn_Graph); }, [&] { terms = FunctionTerms; }), 1);
  EXPECT_EQ(terms, QStringList{"X1"});
  EXPECT_TRUE(Form87->Chb_Polynom1->isChecked());

  ClickThroughWindow(Form87->Btn_Loeschen);
  // The box is unticked so that the choice is again the window's. A is zero after clearing and
  // cannot be drawn, so the choice has to move on to B.
  Form87->Chb_Polynom1->setChecked(false);
  Type(true, {{1, "1"}});
  ClickThroughWindow(Form87->Btn_Berechnen);
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form87->Btn_Graph); }, [&] { terms = FunctionTerms; }), 1);
  EXPECT_EQ(terms, QStringList{"X2"}) << "A is zero";
  EXPECT_TRUE(Form87->Chb_Polynom2->isChecked());
  EXPECT_FALSE(Form87->Chb_Polynom1->isChecked());
}

TEST_F(PolynomialFunctionsWindowTest, TheLegendHasOneRowPerTickedCurveInItsSlot) {
  InstallContentPainter();
  InstallLegendPainter();
  Open();
  // The example has nonzero results for all curves, so every box is enabled and two can be ticked
  // from code.
  Form87->Item("Beispiel1")->trigger();
  Form87->Chb_Summe->setChecked(true);
  Form87->Chb_Rest->setChecked(true);
  const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11, GraphTextBold);
  QStringList handedSlots;
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form87->Btn_Graph); },
                            [&] {
                              handedSlots = SlotNumbers;
                              // Starting from 0, the click on the text button is what switches the
                              // legend on, whatever the flag was before.
                              ShowGraphText = 0;
                              Form2->Button("Btn_Text")->click();
                              // A failing ASSERT inside the lambda leaves only the lambda; the
                              // checks after the graph still run.
                              ASSERT_TRUE(LegendLayer);
                              // Looks for a row's text at the legend's fixed x and within 2 pixels
                              // above or below the expected height. Text, font and colour all have
                              // to match.
                              const auto shows = [&](int row, const QString& text, TColor colour) {
                                const int y = LegendTextY(row);
                                return testing_support::ShowsText(*LegendLayer, QRect(kLegendTextX, y - 2, 1, 5), text,
                                                                  font, colour, GraphBackColor);
                              };
                              const TSectionStyle& style = SectionStyles[std::size_t(kPolynomialSection)];
                              // Rows are counted over the ticked curves, so the sum is in row 0
                              // and the remainder in row 1 with no gap for the curves that are not
                              // drawn.
                              EXPECT_TRUE(shows(0, "Sum f(x) = -4*X^4+5*X^3+4*X^2-3*X-1", style.Colours[6]));
                              EXPECT_TRUE(shows(1, "Remainder f(x) = -16.44444*X^2+11.55556*X+5.88889", style.Colours[5]));
                              // Counts the curve's colour along one pixel row across the line
                              // sample beside the text. More than 30 of the 41 pixels leaves room
                              // for its ends but not for a wrong colour.
                              EXPECT_GT(testing_support::ColourCount(*LegendLayer, QRect(55, LegendKeyY(0), 41, 1),
                                                                     style.Colours[6]),
                                        30);
                            }),
            1);
  EXPECT_EQ(handedSlots, (QStringList{"5", "4"}));
  // The formulas for the legend are kept for A, B and the quotient too, although none of them is
  // ticked.
  EXPECT_EQ(Form87->LegendTextA, "-4*X^4+2*X^3+2*X+1");
  EXPECT_EQ(Form87->LegendTextB, "3*X^3+4*X^2-5*X-2");
  EXPECT_EQ(Form87->LegendTextQuotient, "-1.33333*X+2.44444");
}

TEST_F(PolynomialFunctionsWindowTest, TheGraphicExamplesTickTheirCurvesAndUseTheExampleView) {
  InstallContentPainter();
  Open();
  QStringList terms;
  double left = 0, right = 0;
  int viewRange = 0;
  // The menu item does everything: it fills the fields, calculates, ticks the curves and shows the
  // graph. The flags and the view hold only while the graph is up, so they are read inside.
  EXPECT_EQ(WhileGraphShown([] { Form87->Item("Beispiel4")->trigger(); },
                            [&] {
                              terms = FunctionTerms;
                              viewRange = ExampleViewRange;
                              left = ViewXL;
                              right = ViewXR;
                              EXPECT_EQ(ExampleRunning, 1);
                              EXPECT_EQ(ShowGraphText, 1);
                              EXPECT_EQ(SectionStyles[std::size_t(kPolynomialSection)].Colours[3], clPurple);
                              EXPECT_EQ(SectionStyles[std::size_t(kPolynomialSection)].Colours[6], clGreen);
                            }),
            1);
  EXPECT_EQ(terms, (QStringList{"X1", "X2", "X4"}));
  EXPECT_EQ(viewRange, 1);
  EXPECT_EQ(left, -5);
  EXPECT_EQ(right, 5);
  // The example's view and running flag must be off once the graph is closed, or the next ordinary
  // graph would be drawn with the example's view.
  EXPECT_EQ(ExampleViewRange, 0);
  EXPECT_EQ(ExampleRunning, 0);
  // The remainder of example 2 is A itself.
  EXPECT_EQ(RemainderCoeffs[3], 2);
  EXPECT_EQ(RemainderCoeffs[2], -4);
  // A second example straight after the first has to replace its ticks: X3 is drawn now, and X4 is
  // no longer among the terms.
  EXPECT_EQ(WhileGraphShown([] { Form87->Item("Beispiel2")->trigger(); }, [&] { terms = FunctionTerms; }), 1);
  EXPECT_EQ(terms, (QStringList{"X1", "X2", "X3"}));
  EXPECT_EQ(ExampleRunning, 0);
}

TEST_F(PolynomialFunctionsWindowTest, AFileSavedIsOpenedAgainAndABadFileChangesNothing) {
  Open();
  Form87->Item("Beispiel1")->trigger();
  const QList<double> example = Coefficients();
  const QString file = Home("Files/two.pnm");
  testing_support::ScopedFileDialogHook dialogs({file});
  Form87->Item("Speichern1")->trigger();
  ASSERT_EQ(dialogs.Requests().size(), 1);
  EXPECT_EQ(dialogs.Requests()[0].title, "Save file");
  EXPECT_EQ(dialogs.Requests()[0].filter, "Files *.pnm|*.pnm");
  // The folder may be given with a closing separator or not; cleanPath brings both to one form
  // before they are compared.
  EXPECT_EQ(QDir::cleanPath(dialogs.Requests()[0].folder), QDir::cleanPath(Home("Files")));
  QStringList lines;
  ASSERT_TRUE(LoadTextLinesQuiet(file, lines));
  // One coefficient a line, a0 to a8 and then b0 to b8. The first nine read 1+2X+2X^3-4X^4, and
  // the zeros above the highest power are written as well, so a file has 18 lines.
  EXPECT_EQ(lines, (QStringList{"1", "2", "0", "2", "-4", "0", "0", "0", "0", "-2", "-5", "4", "3", "0", "0", "0", "0", "0"}));

  // The fields are emptied first, so the values compared below can have come only from the file.
  ClickThroughWindow(Form87->Btn_Loeschen);
  dialogs.Answer({file});
  Form87->Item("ffnen1")->trigger();
  EXPECT_EQ(Coefficients(), example);
  EXPECT_TRUE(Form87->Memo5->toPlainText().isEmpty()) << "opening does not calculate";
  EXPECT_EQ(Form87->PolynomialFileLines, lines);

  // Saving over the file asks first; No keeps it.
  testing_support::TypeIntoField(Form87->Ed_A(0), "7", Form87->Ed_A(1));
  messages_.Answer({MrNo});
  dialogs.Answer({file});
  Form87->Item("Speichern1")->trigger();
  // 26 is the question whether an existing file may be overwritten; the test for a failed save
  // meets it too.
  EXPECT_EQ(messages_.Indices(), QList<int>{26});
  QStringList kept;
  ASSERT_TRUE(LoadTextLinesQuiet(file, kept));
  EXPECT_EQ(kept, lines);

  // A text file, a file of 17 lines and one with a word are refused; nothing changes.
  messages_.Clear();
  messages_.Answer({MrNo});  // the typed 7 need not be saved first
  Form87->Item("Beispiel3")->trigger();
  // 144 is the question whether typed coefficients are to be saved before they are replaced.
  EXPECT_EQ(messages_.Indices(), QList<int>{144});
  // The example has filled the fields, the memos and the boxes, so a refused file that cleared or
  // changed one of them would be noticed.
  const QList<double> shown = Coefficients();
  const QString memo = Form87->Memo6->toPlainText();
  QByteArray seventeen;
  for (int i = 0; i < 17; ++i) seventeen += "1\n";
  Put("Files/text.pnm", "This is a letter,\nnot a polynomial.\n");
  Put("Files/short.pnm", seventeen);
  Put("Files/word.pnm", seventeen + "abc\n");
  // missing.pnm is not written anywhere, so it covers a name that cannot be opened.
  for (const char* name : {"text.pnm", "short.pnm", "word.pnm", "missing.pnm"}) {
    messages_.Clear();
    dialogs.Answer({Home(QStringLiteral("Files/") + QString::fromLatin1(name))});
    Form87->Item("ffnen1")->trigger();
    ASSERT_EQ(messages_.Texts().size(), 1) << name;
    EXPECT_TRUE(messages_.Texts()[0].contains(QString::fromLatin1(name))) << name;
    EXPECT_EQ(Coefficients(), shown) << name;
    EXPECT_EQ(Form87->Memo6->toPlainText(), memo) << name;
    EXPECT_TRUE(Form87->Chb_Produkt->isEnabled()) << name;
  }
}

// The examples, Open and Close ask before typed coefficients go; "Yes" saves them into a file of the window.
TEST_F(PolynomialFunctionsWindowTest, ExamplesOpenAndCloseAskBeforeTypedCoefficientsGo) {
  Open();
  testing_support::ScopedFileDialogHook dialogs;
  // A fatal failure inside the helper would end only the helper; this macro ends the test as well.
  // The listed items each have to ask before 7.5 in a0 is lost, and Beenden1 is the item that
  // closes the window.
  ASSERT_NO_FATAL_FAILURE(testing_support::ExpectTypedValuesAskedAbout(
      {Form87, Form87->Ed_A(0), Form87->Ed_A(1), "7.5", "7.5",
       {"Beispiel1", "Beispiel3", "Beispiel2", "Beispiel4", "GraphLayout11", "ffnen1"}, "Beenden1", Home("Files")},
      messages_, dialogs));
}

// A coefficient of a file is rounded into its field's mask or the file is refused and changes nothing;
// what Open puts into the fields, Save writes so that it opens the same again and saves the same bytes.
TEST_F(PolynomialFunctionsWindowTest, FileValuesAreRoundedIntoTheFieldsOrTheFileIsRefused) {
  struct Case {
    const char* line;   // a0 in the file
    const char* shown;  // what its field then shows ("." the locale's separator), nullptr: refused
  };
  // Three decimals and five places before the point decide. 99999.9994 rounds to 99999.999 and
  // fits; 99999.9996 would be 100000.000 and -9999.9996 would be -10000.000, each a place too
  // wide. -0.0025 ends at -0.002. A comma and an exponent are read under either separator.
  const Case cases[] = {
      {"1E-7", "0.000"},          {"0,0000001", "0.000"},      {"0.00000010", "0.000"},
      {"12.34567", "12.346"},     {"99999.9994", "99999.999"}, {"99999.9996", nullptr},
      {"-9999.9996", nullptr},    {"-0.0025", "-0.002"},       {"2.5E2", "250.000"},
  };
  QByteArray rest;
  // Each of the other 17 lines holds its own number, so fields filled in the wrong order would
  // show. The last, 18, belongs to b8, which is checked below.
  for (int i = 2; i <= 18; ++i) rest += QByteArray::number(i) + "\r\n";
  testing_support::ScopedFileDialogHook dialogs;
  for (const bool comma : {false, true}) {
    // The separator is set before the form is created, and the form is deleted at the end of each
    // round, so its fields are built for the separator of that round.
    DecimalComma = comma;
    const QString sep(DecimalSeparatorChar());
    Open();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.line) + (comma ? " comma" : " point"));
      // Gives every case the same start, with values that differ from the file's, so a refused
      // file can be told from one that was read.
      Form87->Item("Beispiel1")->trigger();
      const QList<double> before = Coefficients();
      Put("Files/damaged.pnm", QByteArray(c.line) + "\r\n" + rest);
      messages_.Clear();
      dialogs.Answer({Home("Files/damaged.pnm")});
      Form87->Item("ffnen1")->trigger();
      if (!c.shown) {
        EXPECT_EQ(messages_.Texts().size(), 1);
        EXPECT_EQ(Coefficients(), before);
        continue;
      }
      EXPECT_TRUE(messages_.Requests().isEmpty());
      EXPECT_EQ(Form87->Ed_A(0)->Text().trimmed(), QString::fromLatin1(c.shown).replace(u'.', sep));
      EXPECT_EQ(Form87->Ed_B(8)->Text().trimmed(), "18" + sep + "000");
      const QList<double> opened = Coefficients();
      // An existing file would bring up the question about overwriting, and the check for no
      // messages would fail in the next case.
      QFile::remove(Home("Files/saved.pnm"));
      QFile::remove(Home("Files/again.pnm"));
      dialogs.Answer({Home("Files/saved.pnm")});
      Form87->Item("Speichern1")->trigger();
      // The example overwrites the fields between saving and opening, so the equality below comes
      // from the file.
      Form87->Item("Beispiel1")->trigger();
      dialogs.Answer({Home("Files/saved.pnm")});
      Form87->Item("ffnen1")->trigger();
      EXPECT_EQ(Coefficients(), opened);
      EXPECT_EQ(Form87->Ed_A(0)->Text().trimmed(), QString::fromLatin1(c.shown).replace(u'.', sep));
      dialogs.Answer({Home("Files/again.pnm")});
      Form87->Item("Speichern1")->trigger();
      EXPECT_TRUE(messages_.Requests().isEmpty());
      // The values were rounded when first opened. Saving what was read back must give the same
      // bytes, so a file does not drift with repeated opening and saving.
      EXPECT_EQ(Bytes("Files/again.pnm"), Bytes("Files/saved.pnm"));
    }
    delete Form87.data();
  }
}

// What the coefficient fields take, typed as the user types it (the widest values of the mask, the
// smallest step, negatives, an emptied field that counts as 0), is saved and opened again the same.
TEST_F(PolynomialFunctionsWindowTest, TypedCoefficientsAreOpenedAgainAsSaved) {
  testing_support::ScopedFileDialogHook dialogs;
  for (const bool comma : {false, true}) {
    SCOPED_TRACE(comma ? "comma" : "point");
    DecimalComma = comma;
    const QString sep(DecimalSeparatorChar());
    Open();
    // Six texts are repeated over the 18 fields, so each is typed three times. Along the list, a8
    // gets the widest negative, a7 the widest positive value, a6 the smallest step and a5 nothing.
    const QStringList typed = {"-9999" + sep + "999", "99999" + sep + "999", "0" + sep + "001", "", "-0" + sep + "5", "7"};
    const QList<MaskEdit*> fields = Form87->CoefficientFields();
    // Each field is left for the next one, and the last for the first, so all of them get aligned
    // as they would for a user.
    for (int i = 0; i < fields.size(); ++i)
      testing_support::TypeIntoField(fields[i], typed[i % typed.size()], fields[(i + 1) % fields.size()]);
    messages_.Clear();
    QFile::remove(Home("Files/typed.pnm"));
    dialogs.Answer({Home("Files/typed.pnm")});
    Form87->Item("Speichern1")->trigger();
    // Read after saving, when the emptied field a5 already has to count as 0.
    const QList<double> saved = Coefficients();
    QStringList shown;
    for (MaskEdit* field : fields) shown << field->Text().trimmed();
    EXPECT_EQ(saved.mid(0, 3), (QList<double>{-9999.999, 99999.999, 0.001}));
    EXPECT_EQ(saved.value(3), 0) << "the emptied field";
    ClickThroughWindow(Form87->Btn_Loeschen);
    dialogs.Answer({Home("Files/typed.pnm")});
    Form87->Item("ffnen1")->trigger();
    EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join('|').toStdString();
    EXPECT_EQ(Coefficients(), saved);
    QStringList opened;
    for (MaskEdit* field : fields) opened << field->Text().trimmed();
    EXPECT_EQ(opened, shown);
    // The next round needs new fields for the other separator.
    delete Form87.data();
  }
}

TEST_F(PolynomialFunctionsWindowTest, AFailedSaveIsReportedAndTheOldFileStays) {
  Open();
  Form87->Item("Beispiel1")->trigger();
  const QString file = Home("Files/old.pnm");
  // The file exists beforehand, so that there is something a failed save could destroy; the Yes
  // below allows it to be overwritten.
  ASSERT_TRUE(SaveTextLines(file, {"old"}));
  testing_support::ScopedFileDialogHook dialogs({file});
  messages_.Answer({MrYes});
  {
    // The block limits the full disk to the one save; the reading further down happens with the
    // disk back to normal.
    testing_support::ScopedFullDisk full(8);
    // If the simulated full disk did not take hold, the save would succeed and the test would say
    // nothing about a failure.
    ASSERT_TRUE(full.Active());
    Form87->Item("Speichern1")->trigger();
  }
  // First the question about overwriting, then the report of the failed write with the file's
  // name.
  ASSERT_EQ(messages_.Texts().size(), 2);
  EXPECT_EQ(messages_.Indices().value(0), 26);
  EXPECT_TRUE(messages_.Texts()[1].contains("File old.pnm could not be written")) << messages_.Texts()[1].toStdString();
  QStringList lines;
  ASSERT_TRUE(LoadTextLinesQuiet(file, lines));
  // The old content must still be whole, neither cut short nor emptied by the attempt to write.
  EXPECT_EQ(lines, QStringList{"old"});
}

TEST_F(PolynomialFunctionsWindowTest, ThePreviewPrintsTheSheet) {
  Open();
  Form87->Item("Beispiel1")->trigger();
  std::vector<ReportDocument> documents = Preview();
  ASSERT_EQ(documents.size(), 1u);
  ASSERT_FALSE(documents[0].pages.empty());
  const ReportPage& page = documents[0].pages[0];
  const auto text = [&page](const char* label) {
    const PlacedText* t = page.Find(QString::fromLatin1(label));
    return t ? t->text : QStringLiteral("<none>");
  };
  EXPECT_EQ(text("QRLabel21"), "Polynomials");
  EXPECT_EQ(text("QRLabel108"), "Polynomials:");
  EXPECT_EQ(text("QRLabel75"), "-4*X^4+2*X^3+2*X+1");
  EXPECT_EQ(text("QRLabel18"), "3*X^3+4*X^2-5*X-2");
  const QString rule = text("QRLabel17");
  EXPECT_FALSE(rule.isEmpty());
  // The rule under the polynomials is a row made of dashes alone: as many dashes as characters.
  EXPECT_EQ(rule.count(u'-'), rule.size());
  EXPECT_EQ(text("QRLabel90"), "Sum:");
  EXPECT_EQ(text("QRLabel94"), "-4*X^4+5*X^3+4*X^2-3*X-1");
  EXPECT_EQ(text("QRLabel101"), "-12*X^7-10*X^6+28*X^5+4*X^4+7*X^3-6*X^2-9*X-2");
  EXPECT_EQ(text("QRLabel71"), "-1.33333*X+2.44444");
  EXPECT_EQ(text("QRLabel117"), "Remainder:");
  EXPECT_EQ(text("QRLabel118"), "-16.44444*X^2+11.55556*X+5.88889");
  // These are further lines of the results, such as QRLabel22 for the fifth line of the sum. With
  // short results they may be left out or printed empty, and both are accepted.
  for (const char* empty : {"QRLabel58", "QRLabel22", "QRLabel66", "QRLabel72", "QRLabel121"}) {
    const PlacedText* t = page.Find(QString::fromLatin1(empty));
    EXPECT_TRUE(!t || t->text.isEmpty()) << empty;
  }
  const auto top = [&page](const char* label) {
    const PlacedText* t = page.Find(QString::fromLatin1(label));
    return t ? t->rect.top() : -1;
  };
  // Distances are compared and not positions, so the sheet may start at any height: A lies 79 and
  // B 118 below the heading.
  EXPECT_EQ(top("QRLabel75") - top("QRLabel108"), 175 - 96);
  EXPECT_EQ(top("QRLabel18") - top("QRLabel108"), 214 - 96);
  EXPECT_EQ(page.Find("QRLabel74"), nullptr) << "labels of other sheets stay off";

  // Seven sum lines print their first five; A zero leaves its line empty and the rule follows B alone.
  Form87->Memo5->setPlainText("s1\ns2\ns3\ns4\ns5\ns6\ns7");
  for (int k = 0; k < 9; ++k) Form87->Ed_A(k)->SetText(QString());
  // Emptied fields are set to zero here the way the window does it, so the preview finds numbers
  // in all of them.
  AlignMaskEditTextsOrZero(Form87->CoefficientFields());
  documents = Preview();
  ASSERT_EQ(documents.size(), 1u);
  {
    const ReportPage& sheet = documents[0].pages[0];
    EXPECT_EQ(sheet.Find("QRLabel94")->text, "s1");
    EXPECT_EQ(sheet.Find("QRLabel22")->text, "s5");
    const PlacedText* a = sheet.Find("QRLabel75");
    EXPECT_TRUE(!a || a->text.isEmpty());
    const QFontMetrics screen(ProgramFont(QStringLiteral("MS Sans Serif"), 11, true));
    const QString b = "3*X^3+4*X^2-5*X-2";
    const QString rowOfDashes = sheet.Find("QRLabel17")->text;
    // The rule has the fewest dashes that are wider than B in the bold heading font: the whole row
    // exceeds the text, and one dash less does not.
    EXPECT_GT(screen.horizontalAdvance(rowOfDashes), screen.horizontalAdvance(b));
    EXPECT_LE(screen.horizontalAdvance(rowOfDashes.mid(1)), screen.horizontalAdvance(b));
  }
  for (int k = 0; k < 9; ++k) Form87->Ed_B(k)->SetText(QString());
  AlignMaskEditTextsOrZero(Form87->CoefficientFields());
  documents = Preview();
  ASSERT_EQ(documents.size(), 1u);
  // With no polynomial to measure, one dash is already wide enough.
  EXPECT_EQ(documents[0].pages[0].Find("QRLabel17")->text, "-") << "both zero";

  // A product of more than five lines is not printed.
  Form87->Memo6->setPlainText("1\n2\n3\n4\n5\n6");
  documents = Preview();
  // Unlike the sum, which is cut after five lines, a longer product stops the print altogether: no
  // document is made, and message 159 says so.
  EXPECT_TRUE(documents.empty());
  EXPECT_EQ(messages_.Indices(), QList<int>{159});
}

TEST_F(PolynomialFunctionsWindowTest, HelpAndTheLayoutItems) {
  // The help folder is a global setting, so it is kept here and put back once the help has been
  // tried.
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Open();
  // The menu item, F1 in a coefficient field and a click on the picture must all lead to the same
  // help page.
  for (const std::function<void()>& ask :
       std::vector<std::function<void()>>{[] { Form87->Item("Hilfe1")->trigger(); },
                                          [] { QTest::keyClick(Form87->Ed_A(1), Qt::Key_F1); },
                                          [] { ClickThroughWindow(Form87->Image7); }}) {
    ask();
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), kPolynomialHelp);
    EXPECT_EQ(HelpWindow()->CurrentTitle(), "Polynomial functions");
    // The help window is closed after each way, so the next one has to open its own and cannot
    // pass on the page left by the last.
    delete HelpWindow();
  }
  SetHelpFolder(oldFolder);
  // A copy, not a reference, so a change made by one of the layout items would show in the
  // comparison.
  const TSectionStyle stored = SectionStyles[std::size_t(kPolynomialSection)];
  for (const char* item : {"GraphLayout11", "GraphLayout31"}) {
    QStringList terms;
    EXPECT_EQ(WhileGraphShown([&] { Form87->Item(QString::fromLatin1(item))->trigger(); }, [&] { terms = FunctionTerms; }),
              1);
    // Both layout items draw A, B and the product, and must leave the section's colours and the
    // rest of its style as stored.
    EXPECT_EQ(terms, (QStringList{"X1", "X2", "X4"})) << item;
    EXPECT_EQ(SectionStyles[std::size_t(kPolynomialSection)], stored) << item;
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

}  // namespace
}  // namespace polynomial_functions_window
}  // namespace kv
