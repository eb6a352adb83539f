// The windows on how functions are built: curve families, piecewise functions, Fourier series and
// harmonic synthesis, driven as the user drives them.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <functional>

#include "core/decimal_separator.h"
#include "plotting/fourier.h"
#include "support/list_texts.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "graph2d/content_painter.h"
#include "graph2d/example_presets.h"
#include "graph2d/fourier_sum.h"
#include "graph2d/function_marks.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/parametric_painter.h"
#include "graph2d/term_walk.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "plotting/curve_families_window.h"
#include "plotting/formula_library_dialog.h"
#include "plotting/fourier_series_window.h"
#include "plotting/harmonic_synthesis.h"
#include "plotting/harmonic_synthesis_window.h"
#include "plotting/piecewise_functions_window.h"
#include "plotting/plotting_commands.h"
#include "plotting/plotting_windows.h"
#include "reports/table_reports.h"
#include "support/ink_columns.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"
#include "support/type_number.h"
#include "support/window_test_fixture.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::TypeNumber;
using testing_support::WhileGraphShown;

// Common base of the window tests: it registers the plotting commands, has the four windows closed
// after the test and records messages instead of leaving them to a user. The derived fixtures add
// how one window is opened, filled in and asked for its graph.
class FunctionBuildingWindowTest : public testing_support::GraphTopicWindowTest {
 protected:
  FunctionBuildingWindowTest() : GraphTopicWindowTest(DecimalPoint::AfterSettings) {}
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    RegisterPlottingCommands();
    CloseAfterTest(Form25, Form117, Form115, Form241);
  }
  void TearDown() override {
    GraphTopicWindowTest::TearDown();
    // An empty lookup replaces the one under each class name, so a later test cannot reach a
    // window of this test through it.
    for (const char* cls : {"TForm1", "TForm10", "TForm25", "TForm117", "TForm115", "TForm241"}) RegisterGraphTopicForm(cls, FormLookup());
  }

  // The legend of the open window, written as the graph window writes it.
  QImage Legend() {
    // The weight is shared state and has to agree with LegendFont, or the rendered text would not
    // match the one Shows looks for.
    GraphTextBold = false;
    QImage layer(700, 200, QImage::Format_RGB32);
    layer.fill(Qt::white);
    Canvas canvas(&layer);
    canvas.Font = LegendFont();
    PaintLegend(canvas);
    return layer;
  }
  static QFont LegendFont() { return ProgramFont(QStringLiteral("MS Sans Serif"), 11); }
  // Compares against text rendered in the same font. The rectangle of one pixel gives the place
  // where the text starts, and 16777215 is the white that Legend fills the layer with.
  static bool Shows(const QImage& legend, int x, int row, const QString& text, TColor colour) {
    return testing_support::ShowsText(legend, QRect(x, LegendTextY(row), 1, 1), text, LegendFont(), colour, 16777215);
  }

  // Answers each question with Yes unless a test queues another answer through Answer.
  testing_support::MessageRecorder messages_{MrYes};
};

// ---- Curve families ------------------------------------------------------------------------------------

class CurveFamilyWindowTest : public FunctionBuildingWindowTest {
 protected:
  TForm25* Open() {
    CreateFormOnce(Form25);
    Form25->show();
    return Form25.data();
  }
  void Range(const char* from, const char* to, const char* step) {
    TypeNumber(Form25->Ed_Von_Norm, from);
    TypeNumber(Form25->Ed_Bis_Norm, to);
    TypeNumber(Form25->Ed_SW_Norm, step);
  }
  // Gives 1 when the graph window came up and 0 when the input was refused. The callback runs
  // while the graph is shown; the terms handed over must be read there, since they are gone once
  // it closes.
  int PressGraph(const std::function<void()>& during = {}) {
    return WhileGraphShown([] { Form25->Btn_Graph->click(); }, during);
  }
};

TEST_F(CurveFamilyWindowTest, AnExplicitFamilyIsHandedOverMemberByMember) {
  Open();
  EXPECT_EQ(TopicForm("TForm25"), Form25.data());
  EXPECT_EQ(ActiveSection, 4);
  // Typed in lower case on purpose: the terms handed over come out in capitals.
  QTest::keyClicks(Form25->Ed_Formel, "p*x");
  Range("-1", "1", "0.5");
  std::optional<CanvasPen> second;
  EXPECT_EQ(PressGraph([&] {
              EXPECT_EQ(FunctionTerms, QStringList({"(-1)*X", "(-0.5)*X", "(0)*X", "(0.5)*X", "(1)*X"}));
              // All five members belong to one slot, so there is one slot number for five terms.
              EXPECT_EQ(SlotNumbers, QStringList({"0"}));
              EXPECT_EQ(FunctionTermsHandedOver, 1);
              EXPECT_EQ(ParametricTerms, 0);
              EXPECT_EQ(DemoNumber, 0);
              second = TermSlotPen(1);
            }),
            1);
  // The value is set inside the callback, so this also proves that the callback ran.
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Color, LineColourTable[1]);
  // Closing the graph takes back both the terms and the mark that they were handed over.
  EXPECT_TRUE(FunctionTerms.isEmpty());
  EXPECT_EQ(FunctionTermsHandedOver, 0);

  // Uni-coloured: every member in pen 1 of section 4.
  Form25->Chb_Farbig->setChecked(false);
  // With the colour box off, the second member must follow this pen and no longer the colour
  // table.
  SectionStyles[4].Colours[1] = clFuchsia;
  EXPECT_EQ(PressGraph([&] { second = TermSlotPen(1); }), 1);
  EXPECT_EQ(second->Color, TColor(clFuchsia));
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(CurveFamilyWindowTest, RangeAndStepErrorsHandOverNothing) {
  // One row per refusal. A step of 5 is wider than the range of 2; k already starts at -3.14159,
  // so an upper limit equal to it fails as well; -99999 to 99999 by 0.01 gives nearly twenty
  // million members.
  const struct {
    const char* from;
    const char* to;
    const char* step;
    const char* kTo;
    int message;
    const char* shows;
  } cases[] = {
      {"-1", "1", "0", "3.14159", 84, "Step width must not be 0"},
      {"-1", "1", "5", "3.14159", 86, "Step-width must not be bigger"},
      {"-1", "1", "0.5", "-3.14159", 85, "Lower limit k must be smaller than upper limit for k"},
      {"1", "-1", "-1", "3.14159", 85, "Lower limit p must be smaller than upper limit for p"},
      {"-99999", "99999", "0.01", "3.14159", 185, "must not exceed 10000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // A fresh window for each row keeps the texts typed for one refusal out of the next.
    Open();
    Form25->Ed_Formel->setText("P*X");
    Range(c.from, c.to, c.step);
    TypeNumber(Form25->Ed_K_Bis, c.kTo);
    messages_.Clear();
    EXPECT_EQ(PressGraph(), 0);
    ASSERT_EQ(messages_.Indices(), QList<int>({c.message}));
    EXPECT_TRUE(messages_.Texts()[0].contains(c.shows)) << messages_.Texts()[0].toStdString();
    // A refusal must stop before anything is handed over, or a later graph could draw half an
    // input.
    EXPECT_TRUE(FunctionTerms.isEmpty());
    delete Form25.data();
  }
  // The polar form's range is the angle w: the message names it so.
  Open();
  testing_support::ActivateWindow(Form25);
  testing_support::ClickOption(Form25->Rb_Polar);
  ASSERT_TRUE(Form25->Rb_Polar->isChecked());
  Form25->Ed_Polar->setText("P+COS(W)");
  Range("-1", "1", "0.5");
  TypeNumber(Form25->Ed_K_Bis, "-3.14159");
  messages_.Clear();
  EXPECT_EQ(PressGraph(), 0);
  ASSERT_EQ(messages_.Indices(), QList<int>({85}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Lower limit w must be smaller than upper limit for w"))
      << messages_.Texts()[0].toStdString();
  delete Form25.data();
  // A field that is no number, and a formula that is none.
  Open();
  Form25->Ed_Formel->setText("P*X");
  TypeNumber(Form25->Ed_SW_Norm, "x");  // the mask takes no letter: the field keeps it and refuses it
  messages_.Clear();
  EXPECT_EQ(PressGraph(), 0);
  ASSERT_EQ(messages_.Requests().size(), 1);
  // The message quotes the key as it was typed, although the mask has no place for it.
  EXPECT_TRUE(messages_.Texts()[0].startsWith("'x' does not fit ")) << messages_.Texts()[0].toStdString();
  EXPECT_TRUE(messages_.Texts()[0].endsWith(": it takes numbers only."));
  TypeNumber(Form25->Ed_SW_Norm, "1");
  // K is no variable of the explicit form, so the formula check refuses it although the numbers
  // are now valid.
  Form25->Ed_Formel->setText("P*K");
  messages_.Clear();
  EXPECT_EQ(PressGraph(), 0);
  ASSERT_EQ(messages_.Indices(), QList<int>({74}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Function f(p,x) is defined incorrectly"));
}

TEST_F(CurveFamilyWindowTest, PiStaysTheConstantAndTheLastMemberIsReached) {
  Open();
  Form25->Ed_Formel->setText("P*SIN(PI*X)");
  Range("-0.3", "0.3", "0.1");
  QStringList terms;
  // Copied inside the callback, because the list is emptied when the graph closes.
  EXPECT_EQ(PressGraph([&] { terms = FunctionTerms; }), 1);
  ASSERT_EQ(terms.size(), 7);
  EXPECT_EQ(terms[3], "(0)*SIN((3.14159265358979)*X)");
  EXPECT_EQ(terms[6], "(0.3)*SIN((3.14159265358979)*X)");
}

TEST_F(CurveFamilyWindowTest, ParametricAndPolarFamilies) {
  Open();
  // Clicking into the X field is enough to switch to the parametric form; the option need not be
  // chosen first.
  QTest::mouseClick(Form25->Ed_X, Qt::LeftButton);
  EXPECT_TRUE(Form25->Rb_Param->isChecked());
  // Y stays empty on purpose: the window fills in 0, and each member gets the y term (0).
  Form25->Ed_X->setText("P*COS(K)");
  Range("1", "3", "1");
  QStringList xs, ys, terms;
  EXPECT_EQ(PressGraph([&] {
              xs = FamilyXTerms;
              ys = FamilyYTerms;
              terms = FunctionTerms;
              EXPECT_EQ(ParametricTerms, 1);
              EXPECT_EQ(FunctionPlotMode, 0);
              EXPECT_DOUBLE_EQ(ParamRangeFrom, -3.14159);
              // The range is given as a multiple of π. From -3.14159 to 3.14159 it is 6.28318
              // wide, about 1.9999983 times π, and the narrow tolerance shows that it is not
              // rounded to 2.
              EXPECT_NEAR(ParamRangeInPi, 2 * 3.14159 / 3.14159265358979, 1e-12);
            }),
            1);
  EXPECT_EQ(Form25->Ed_Y->text(), "0");
  EXPECT_EQ(xs, QStringList({"((1)*COS(K))", "((2)*COS(K))", "((3)*COS(K))"}));
  EXPECT_EQ(ys, QStringList({"(0)", "(0)", "(0)"}));
  // For a parametric family the ordinary term list carries the x terms.
  EXPECT_EQ(terms, xs);
  EXPECT_TRUE(FamilyXTerms.isEmpty());
  EXPECT_EQ(ParametricTerms, 0);

  // The polar "Example 2" draws seven curves.
  int curves = 0;
  // The example sets the form, the formula and the range by itself and then shows the graph, so no
  // field is filled in here.
  EXPECT_EQ(WhileGraphShown([] { Form25->Item("Beispiel2Polarform1")->trigger(); },
                            [&] { curves = int(FunctionTerms.size()); }),
            1);
  EXPECT_EQ(curves, 7);
  EXPECT_EQ(Form25->Label11->text(), "  Angle w from");
  EXPECT_TRUE(Form25->RadioButton1->isChecked());
}

TEST_F(CurveFamilyWindowTest, TheDemonstrationWaitsForItsModuleAndThePickerIsThere) {
  Open();
  // These controls depend on a demonstration that is not available in this test; a later test
  // makes it available and finds them enabled.
  EXPECT_FALSE(Form25->RadioButton2->isEnabled());
  EXPECT_FALSE(Form25->Item("Beispiell11_II")->isEnabled());
  EXPECT_TRUE(Form25->Item("Formelholen1")->isEnabled());
  EXPECT_FALSE(Form25->Item("AlleFormeln1")->isEnabled());
  // The rows tell the formula picker which field to fill. The first one applies to the explicit
  // form and the second to the parametric form, where it also offers the Y field.
  const QList<FormulaPickerCallerRow> rows = CurveFamilyPickerCallers();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_TRUE(rows[0].applies());
  EXPECT_EQ(rows[0].first(), Form25->Ed_Formel);
  // The letter test decides which stored lines the picker may offer: a formula in X passes for the
  // explicit form, one in K does not.
  EXPECT_TRUE(PassesLetterTest(rows[0].stored, "P*SIN(X)"));
  EXPECT_FALSE(PassesLetterTest(rows[0].stored, "COS(K)"));
  Form25->Rb_Param->setChecked(true);
  EXPECT_TRUE(rows[1].applies());
  EXPECT_EQ(rows[1].second(), Form25->Ed_Y);
  EXPECT_TRUE(rows[1].exampleLine("P*COS(K)"));
  EXPECT_FALSE(rows[1].exampleLine("SIN(X)"));
}

TEST_F(CurveFamilyWindowTest, AMenuWithoutAnEnabledItemIsDisabledAndFollowsItsItems) {
  Open();
  // The clicks below go to the native window handle, so the window must be on the screen first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form25.data()));
  auto* bar = Form25->findChild<QMenuBar*>();
  auto* examples = Form25->findChild<QMenu*>("BeispieleII1");
  ASSERT_TRUE(bar && examples);
  const auto clickTitle = [&] {
    // Sends the click to the window at the place of the menu title, so that it finds its way to
    // the menu bar as a user's click would.
    const QRect title = bar->actionGeometry(examples->menuAction());
    QTest::mouseClick(Form25->windowHandle(), Qt::LeftButton, {}, bar->mapTo(Form25.data(), title.center()));
  };
  // Without its demonstration every item of "Examples II" is disabled, and the menu does not open.
  EXPECT_FALSE(examples->menuAction()->isEnabled());
  clickTitle();
  EXPECT_FALSE(examples->isVisible());
  EXPECT_TRUE(Form25->findChild<QMenu*>("BeispieleI1")->menuAction()->isEnabled());

  // One enabled item is enough to enable the menu that holds it, without any call on the menu
  // itself.
  Form25->Item("Beispiell11_II")->setEnabled(true);
  EXPECT_TRUE(examples->menuAction()->isEnabled());
  clickTitle();
  EXPECT_TRUE(examples->isVisible());
  // Closed before the item is disabled again, so that no open popup is left to the end of the
  // test.
  examples->close();
  Form25->Item("Beispiell11_II")->setEnabled(false);
  EXPECT_FALSE(examples->menuAction()->isEnabled());
}

TEST_F(CurveFamilyWindowTest, ThePickerListsTheParameterFormulasAndFillsTheField) {
  // Four lines with different variables; the explicit form may offer the two that are written in
  // X.
  Put("Formulas/fornorm.fxx", "P*SIN(X)\r\nCOS(K)\r\nSIN(X)\r\nW^2\r\n");
  Open();
  QStringList listed;
  {
    // The picker is modal, so the trigger below does not return until it is closed. The hook
    // therefore reads the list, picks the first row and accepts it while the picker is open.
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      auto* picker = qobject_cast<TForm113*>(w);
      ASSERT_NE(picker, nullptr);
      for (int i = 0; i < picker->Lb_Formeln->count(); ++i) listed << picker->Lb_Formeln->item(i)->text();
      picker->Lb_Formeln->setCurrentRow(0);
      picker->Btn_UebernehmenClick();
    });
    Form25->Item("Formelholen1")->trigger();
  }
  EXPECT_EQ(listed, QStringList({"P*SIN(X)", "SIN(X)"}));
  EXPECT_EQ(Form25->Ed_Formel->text(), "P*SIN(X)");
}

TEST_F(CurveFamilyWindowTest, FunctionsWithParametersStartTheDemonstrationOnceItIsThere) {
  // Set before the window opens, which is then expected to offer the demonstration.
  SetDemonstrationAvailable(67, true);
  Open();
  EXPECT_TRUE(Form25->RadioButton2->isEnabled());
  EXPECT_TRUE(Form25->Item("Beispiell11_II")->isEnabled());
  Form25->RadioButton2->setChecked(true);
  // Colouring the members makes no sense while a single curve follows its parameter, so the box
  // disappears.
  EXPECT_FALSE(Form25->Chb_Farbig->isVisible());
  Form25->Ed_Formel->setText("P*X");
  QStringList terms;
  quint8 demo = 0;
  EXPECT_EQ(PressGraph([&] {
              terms = FunctionTerms;
              demo = DemoNumber;
              EXPECT_EQ(DemoActive, 1);
              EXPECT_EQ(ShowGraphText, 1);
            }),
            1);
  // The formula goes out with P still in it, not split into members: the demonstration gets the
  // parameter itself.
  EXPECT_EQ(terms, QStringList({"P*X"}));
  EXPECT_EQ(demo, 67);
  // Availability and the two demonstration values outlive the window, so they are put back for the
  // tests that follow.
  SetDemonstrationAvailable(67, false);
  DemoNumber = DemoActive = 0;
}

TEST_F(CurveFamilyWindowTest, FormulaeAreSavedInTheChosenForm) {
  Open();
  Form25->Ed_Formel->setText("P*X^2");
  // Saving in the polar form rewrites the variable: P*X^2 is stored as P*W^2.
  Form25->Item("M_Polar2")->trigger();
  Form25->Item("M_normal1")->trigger();
  // The second save of the same formula is refused with a message and adds no line, so the file
  // ends with two lines after three saves.
  Form25->Item("M_normal1")->trigger();
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("P*W^2\r\nP*X^2\r\n"));
  EXPECT_EQ(messages_.Indices(), QList<int>({75}));
}

// A formula saved in each form is listed by "Get formula" in the mode of its form and comes back into the
// field as saved, in either locale: PI, a negative, a typed comma.
TEST_F(CurveFamilyWindowTest, FormulaeSavedInEachFormAreListedAgainByTheirMode) {
  for (const bool comma : {false, true}) {
    SCOPED_TRACE(comma ? "decimal comma" : "decimal point");
    DecimalComma = comma;
    const QString sep(QChar(comma ? u',' : u'.'));
    // Emptied for each separator, so that the lists below hold the formulas of this round alone.
    Put("Formulas/fornorm.fxx", "");
    Open();
    testing_support::ActivateWindow(Form25);
    testing_support::ClickOption(Form25->Rb_Normal);
    // A comma is typed in both rounds; the field turns it into the separator in force, so the text
    // reads -2.5 or -2,5.
    testing_support::ClearAndType(Form25->Ed_Formel, "-2,5*P*SIN(PI*X)");
    ASSERT_EQ(Form25->Ed_Formel->text(), "-2" + sep + "5*P*SIN(PI*X)");
    // One typed formula is saved three times, once for each form, with X turned into K or W where
    // the form needs it.
    for (const char* item : {"M_normal1", "M_Param1", "M_polar1"}) Form25->Item(item)->trigger();
    EXPECT_TRUE(messages_.Requests().isEmpty());
    const struct {
      QRadioButton* mode;
      QLineEdit* field;
      QString line;
    } modes[] = {{Form25->Rb_Normal, Form25->Ed_Formel, "-2" + sep + "5*P*SIN(PI*X)"},
                 {Form25->Rb_Param, Form25->Ed_X, "-2" + sep + "5*P*SIN(PI*K)"},
                 {Form25->Rb_Polar, Form25->Ed_Polar, "-2" + sep + "5*P*SIN(PI*W)"}};
    for (const auto& m : modes) {
      SCOPED_TRACE(m.mode->objectName().toStdString());
      testing_support::ActivateWindow(Form25);
      testing_support::ClickOption(m.mode);
      ASSERT_TRUE(m.mode->isChecked());
      QStringList listed;
      // The hook lives for one pass of the loop, so each mode is checked against a list of its
      // own.
      testing_support::ScopedModalHook hook([&](QWidget* w) {
        auto* picker = qobject_cast<TForm113*>(w);
        ASSERT_NE(picker, nullptr);
        for (int i = 0; i < picker->Lb_Formeln->count(); ++i) listed << picker->Lb_Formeln->item(i)->text();
        picker->Lb_Formeln->setCurrentRow(0);
        picker->Btn_UebernehmenClick();
      });
      Form25->Item("Formelholen1")->trigger();
      // The file holds three lines by now, yet each mode must offer exactly the one written in its
      // variable.
      EXPECT_EQ(listed, QStringList({m.line}));
      EXPECT_EQ(m.field->text(), m.line);
    }
    // The window goes away completely before the next round opens one under the other separator.
    delete Form25.data();
    testing_support::DeletePendingWindows();
  }
}

// ---- Piecewise functions --------------------------------------------------------------------------------

class PiecewiseWindowTest : public FunctionBuildingWindowTest {
 protected:
  TForm117* Open() {
    CreateFormOnce(Form117);
    Form117->show();
    return Form117.data();
  }
  // Fills piece n, counted from 1, while the field arrays count from 0. The limits are typed and
  // then left for the next field, so the window sees the same entering and leaving as with a user.
  void Piece(int n, const char* f, const char* from, const char* to) {
    Form117->Ed_Formel[size_t(n - 1)]->setText(f);
    testing_support::ActivateWindow(Form117);
    testing_support::TypeIntoField(Form117->Ed_Li[size_t(n - 1)], from, Form117->Ed_Re[size_t(n - 1)]);
    testing_support::TypeIntoField(Form117->Ed_Re[size_t(n - 1)], to, Form117->Ed_Formel[size_t(n - 1)]);
  }
  // Gives 1 when the graph came up and 0 when a piece was refused; the callback is the place to
  // read the pieces handed over.
  int PressGraph(const std::function<void()>& during = {}) {
    return WhileGraphShown([] { Form117->Btn_Graph->click(); }, during);
  }
};

// Black pixels of the curve box's column at world x.
int BlackInColumn(double x) {
  // The world position is turned into a column inside the curve box and then moved by the origin
  // of the box on the surface. A column off the surface counts no pixels.
  const int column = PaintBox2Origin().x() + WorldToPixelX(x);
  int black = 0;
  for (int y = PaintBox2Origin().y() + 5; y < PaintBoxSurface.height(); ++y)
    black += column >= 0 && column < PaintBoxSurface.width() && PaintBoxSurface.pixel(column, y) == qRgb(0, 0, 0);
  return black;
}

TEST_F(PiecewiseWindowTest, FilledPiecesAreHandedOverWithTheirRanges) {
  Open();
  EXPECT_EQ(ActiveSection, 3);
  // Pieces 1 and 3 stay empty. The lists handed over are packed, and the slot numbers 1 and 3,
  // counted from 0, keep which pieces they came from.
  Piece(2, "x^2", "-1.5", "2");
  // Blanks around a formula are dropped, and the limits are passed on as texts with three
  // decimals, so 4.25 becomes 4.250.
  Piece(4, " 2 ", "3", "4.25");
  // The piece used last is the fourth, counted from 0.
  EXPECT_EQ(Form117->CurrentPiece(), 3);
  EXPECT_EQ(PressGraph([] {
              EXPECT_EQ(FunctionTerms, QStringList({"X^2", "2"}));
              EXPECT_EQ(SlotNumbers, QStringList({"1", "3"}));
              EXPECT_EQ(SegmentFromTexts, QStringList({"-1.500", "3.000"}));
              EXPECT_EQ(SegmentToTexts, QStringList({"2.000", "4.250"}));
              EXPECT_EQ(DemoNumber, 0);
            }),
            1);
  EXPECT_TRUE(SegmentFromTexts.isEmpty());
  EXPECT_TRUE(FunctionTerms.isEmpty());
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(PiecewiseWindowTest, RefusedPiecesHandOverNothing) {
  // One row per refusal: no formula at all, a formula that breaks off, and equal limits, since the
  // lower one must be truly smaller.
  const struct {
    const char* f;
    const char* from;
    const char* to;
    int message;
    const char* shows;
  } cases[] = {
      {"", "0", "1", 133, "Representation without function not possible"},
      {"X+", "0", "1", 74, "1. function segment is defined incorrectly"},
      {"X", "1", "1", 85, "Lower limit x must be smaller than upper limit for x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Open();
    Piece(1, c.f, c.from, c.to);
    messages_.Clear();
    EXPECT_EQ(PressGraph(), 0);
    ASSERT_EQ(messages_.Indices(), QList<int>({c.message}));
    EXPECT_TRUE(messages_.Texts()[0].contains(c.shows)) << messages_.Texts()[0].toStdString();
    EXPECT_TRUE(FunctionTerms.isEmpty());
    delete Form117.data();
  }
  Open();
  Form117->Ed_Formel[0]->setText("X");
  testing_support::ActivateWindow(Form117);
  // An empty limit is no number and is refused by the number check before any comparison of the
  // limits.
  testing_support::TypeIntoField(Form117->Ed_Li[0], "", Form117->Ed_Re[0]);
  messages_.Clear();
  EXPECT_EQ(PressGraph(), 0);
  ASSERT_EQ(messages_.Requests().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].contains("is not a valid floating point value"));
}

TEST_F(PiecewiseWindowTest, PiecesAreDrawnInsideTheirOpenRangesAndTheBordersAreMarked) {
  // Without the painter the graph window would come up with no curves, and the pixel counts below
  // would say nothing.
  InstallContentPainter();
  Open();
  // 255 is pure red, so the curve of the first piece cannot be counted among the black pixels of a
  // border line.
  SectionStyles[3].Colours[1] = 255;
  Piece(1, "1", "-2.5", "0.5");
  // Both pieces meet at 0.5. The ranges are open, so neither of them may claim that point.
  Piece(3, "2", "0.5", "3");
  int marked = 0, unmarked = 0;
  bool inside = false, atBorder = true, otherAtBorder = true;
  Form117->Chb_Markier->setChecked(true);
  EXPECT_EQ(PressGraph([&] {
              marked = BlackInColumn(-2.5);
              // The first argument is the place in the list handed over, not the number of the
              // piece: piece 3 is entry 1 here.
              inside = TermWalkHooks().PieceContains(0, -2.4);
              atBorder = TermWalkHooks().PieceContains(0, 0.5);
              otherAtBorder = TermWalkHooks().PieceContains(1, 0.5);
            }),
            1);
  Form117->Chb_Markier->setChecked(false);
  EXPECT_EQ(PressGraph([&] { unmarked = BlackInColumn(-2.5); }), 1);
  // A border line runs down a good part of the box, whereas without one a crossing line leaves a
  // pixel or two; the two bounds are far apart so that the exact height does not matter.
  EXPECT_GT(marked, 40);
  EXPECT_LT(unmarked, 3);
  EXPECT_TRUE(inside);
  EXPECT_FALSE(atBorder);
  EXPECT_FALSE(otherAtBorder);
}

TEST_F(PiecewiseWindowTest, TheFirstDisplayMarksEveryRangeEnd) {
  InstallContentPainter();
  Open();
  QStringList from;
  bool atZero = true;
  EXPECT_EQ(WhileGraphShown([] { Form117->Item("Beispiell11")->trigger(); },
                            [&] {
                              from = SegmentFromTexts;
                              // The first and the third entry are asked about 0, the start of the
                              // third; as the ranges are open, both must say no.
                              atZero = TermWalkHooks().PieceContains(0, 0) || TermWalkHooks().PieceContains(2, 0);
                              EXPECT_EQ(ShowGraphText, 1);
                              EXPECT_GT(BlackInColumn(-2), 40);
                            }),
            1);
  EXPECT_EQ(from, QStringList({"-2.000", "-30.000", "0.000", "20.716"}));
  EXPECT_FALSE(atZero);
  // The example ticks the box for the border lines itself, and its running mark is cleared again
  // once the graph has closed.
  EXPECT_TRUE(Form117->Chb_Markier->isChecked());
  EXPECT_EQ(ExampleRunning, 0);
}

TEST_F(PiecewiseWindowTest, TheParameterSelectionWaitsForItsDemonstration) {
  Open();
  EXPECT_FALSE(Form117->Rb_Variabel->isEnabled());
  EXPECT_FALSE(Form117->Item("Beispiel1Bereichvernderbar1")->isEnabled());
  EXPECT_TRUE(Form117->Item("Formelholen1")->isEnabled());
  const QList<FormulaPickerCallerRow> rows = PiecewisePickerCallers();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_TRUE(rows[0].applies());
  // Without a used piece there is no field to fill. The row looks it up at each call, so text in
  // the third field changes the answer at once.
  EXPECT_EQ(rows[0].first(), nullptr);
  Form117->Ed_Formel[2]->setText("X");
  EXPECT_EQ(rows[0].first(), Form117->Ed_Formel[2]);
  // P has no meaning in a piece, so the picker must not offer a formula that contains it.
  EXPECT_FALSE(PassesLetterTest(rows[0].stored, "P*X"));
  // "Save formula" before a piece was used.
  delete Form117.data();
  Open();
  Form117->Item("M_normal1")->trigger();
  ASSERT_EQ(messages_.Indices(), QList<int>({74}));
  EXPECT_TRUE(messages_.Texts()[0].contains("function segment is defined incorrectly . This formula cannot be saved"));
}

TEST_F(PiecewiseWindowTest, LayoutFourAndTheSectionsAfterwards) {
  InstallContentPainter();
  // The file and the style in memory are kept to show that the layout colours last no longer than
  // the graph.
  const QByteArray colBytes = Bytes("IniFiles/Col.ini");
  const TSectionStyle stored = SectionStyles[3];
  Open();
  EXPECT_EQ(WhileGraphShown([] { Form117->Item("GraphLayout41")->trigger(); },
                            [] {
                              const TSectionStyle& s = SectionStyles[3];
                              // A TColor has blue in its high byte, so 16711680, which is
                              // 0xFF0000, is blue and not red.
                              EXPECT_EQ(s.Colours[1], 16711680u);
                              EXPECT_EQ(s.Colours[2], 0u);
                              EXPECT_EQ(s.Styles[2], PenDash);
                              EXPECT_EQ(s.Colours[3], 16711935u);
                            }),
            1);
  EXPECT_EQ(SectionStyles[3], stored);
  EXPECT_EQ(Bytes("IniFiles/Col.ini"), colBytes);
}

// ---- Fourier series -------------------------------------------------------------------------------------

class FourierWindowTest : public FunctionBuildingWindowTest {
 protected:
  TForm115* Open() {
    CreateFormOnce(Form115);
    Form115->show();
    return Form115.data();
  }
  // The order is typed into its masked field and then left for the formula field, so its check
  // sees a finished entry.
  void Input(const char* f, const char* n) {
    Form115->Ed_Analyse->setText(f);
    testing_support::ActivateWindow(Form115);
    testing_support::TypeIntoField(Form115->Ed_Absziss, n, Form115->Ed_Analyse);
  }
};

TEST_F(FourierWindowTest, CalculateListsTheCoefficients) {
  Open();
  EXPECT_EQ(ActiveSection, 11);
  // The mask pads the field with blanks, so they are stripped before comparing; a new window
  // starts with order 5.
  EXPECT_EQ(StripBlanks(Form115->Ed_Absziss->Text()), "5");
  Input("1", "1");
  Form115->Btn_Berechnen->click();
  // Order n lists n + 1 lines, since k runs from 0 to n.
  ASSERT_EQ(Form115->Lines().size(), 2);
  EXPECT_EQ(Form115->Lines()[0], "0\t1.00000\t");
  EXPECT_EQ(FourierTermCount, 1);
  EXPECT_LT(std::fabs(double(FourierSineCoefficients[1])), 1e-12);
  Input("X", "2");
  Form115->Btn_Berechnen->click();
  EXPECT_EQ(Form115->Lines()[0], "0\t3.14159\t");
  // The first numerical example, after the question about the typed formula, and an empty order that
  // becomes 6.
  messages_.Answer({MrNo});
  // The answer No belongs to the question whether the typed formula is to be kept; the example
  // then lists its own series of order 5 in six lines.
  Form115->Item("Beispiell11")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({144}));
  messages_.Clear();
  ASSERT_EQ(Form115->Lines().size(), 6);
  EXPECT_EQ(Form115->Lines()[0], "0\t-1.24025\t");
  EXPECT_EQ(Form115->Lines()[1], "1\t-0.75398\t1.33914");
  testing_support::TypeIntoField(Form115->Ed_Absziss, "", Form115->Ed_Analyse);
  Form115->Btn_Berechnen->click();
  // The order put in for the empty field is also written back to it, and the list grows to 6 + 1
  // lines.
  EXPECT_EQ(StripBlanks(Form115->Ed_Absziss->Text()), "6");
  EXPECT_EQ(Form115->Lines().size(), 7);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(FourierWindowTest, TheCoefficientsOfTheSquareAreRightToTheirDigits) {
  // X^2 over [0, 2π]: a_k = 4/k², b_k = -4π/k (b4 = -3.14159, b5 = -2.51327).
  Open();
  Input("X^2", "5");
  Form115->Btn_Berechnen->click();
  ASSERT_EQ(Form115->Lines().size(), 6);
  EXPECT_EQ(Form115->Lines()[4], "4\t0.25000\t-3.14159");
  EXPECT_EQ(Form115->Lines()[5], "5\t0.16000\t-2.51327");
  // The stored coefficient is held to a quarter unit of the fifth decimal, so that the sum drawn
  // from it is as good as the printed line.
  EXPECT_NEAR(double(FourierSineCoefficients[4]), -3.14159265358979, 2.5e-6);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(FourierWindowTest, ARefusedInputChangesNothing) {
  Open();
  Input("X", "3");
  Form115->Btn_Berechnen->click();
  // The list and a coefficient of a good calculation are kept: a refusal must leave both as they
  // are.
  const QStringList before = Form115->Lines();
  const Extended a1 = FourierCosineCoefficients[1];
  const struct {
    const char* f;
    const char* n;
    int message;
  } cases[] = {{"X", "37", 131}, {"X", "0", 131}, {"X+", "3", 74}, {"SGN(X)", "3", 165}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Input(c.f, c.n);
    messages_.Clear();
    Form115->Btn_Berechnen->click();
    EXPECT_EQ(messages_.Indices(), QList<int>({c.message}));
    EXPECT_EQ(Form115->Lines(), before);
    EXPECT_EQ(FourierCosineCoefficients[1], a1);
    EXPECT_EQ(FourierTermCount, 3);
  }
  // The order's two digits: a key the mask has no place for would make another order of the digits typed.
  const struct {
    const char *typed, *message;
  } typedOrders[] = {{"2.5", "'2.5' does not fit the field Count of abscissas: it takes whole numbers only."},
                     {"-3", "'-3' does not fit the field Count of abscissas: it takes numbers without a sign."},
                     {"1E1", "'1E1' does not fit the field Count of abscissas: it takes numbers without an exponent."}};
  for (const auto& c : typedOrders) {
    SCOPED_TRACE(c.typed);
    Input("X", c.typed);
    messages_.Clear();
    ClickThroughWindow(Form115->Btn_Berechnen);
    ASSERT_EQ(messages_.Texts().size(), 1);
    // The text is quoted as typed, not as the mask left it, so that the user recognises the entry.
    EXPECT_EQ(messages_.Texts()[0], QString::fromLatin1(c.message));
    EXPECT_EQ(Form115->Lines(), before);
    EXPECT_EQ(FourierTermCount, 3);
  }
  Input("X+", "3");
  messages_.Clear();
  // The graph button checks the formula as well and must refuse it without opening the graph.
  EXPECT_EQ(WhileGraphShown([] { Form115->Btn_Graph->click(); }), 0);
  ASSERT_EQ(messages_.Requests().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].contains("Function f1(x) is defined incorrectly"));
}

TEST_F(FourierWindowTest, AFunctionUndefinedOnAStretchOfThePeriodHasNoSeries) {
  // Counting the missing values as 0 would list the series of another function.
  Open();
  // Each row names the first undefined point the search reports. The last function is undefined on
  // a stretch of just 0.002 around 1, which has to be found between the samples.
  const struct {
    const char* f;
    const char* at;
  } undefinedStretches[] = {{"SQRT(X-1)", "0.00000"}, {"LN(X-3)", "0.00000"}, {"SQRT(3-X)", "3.00010"},
                            {"SQRT(ABS(X-1)-0.001)", "0.99905"}};
  for (const auto& c : undefinedStretches) {
    SCOPED_TRACE(c.f);
    Input(c.f, "3");
    ClickThroughWindow(Form115->Btn_Berechnen);
    ASSERT_EQ(Form115->Lines().size(), 2);
    EXPECT_EQ(Form115->Lines()[0], QStringLiteral("Function not defined at x = ") + c.at);
    EXPECT_TRUE(Form115->Lines()[1].startsWith("No Fourier series"));
    // Unlike a refused input, this result does replace the earlier series: no term is left to be
    // drawn.
    EXPECT_EQ(FourierTermCount, 0);
  }
  // A single undefined point is left out: SIN(X)/X at 0, a0 = Si(2π)/2π, a1 = Si(4π)/2π,
  // b1 = (1/π)∫ sin²x/x (mpmath).
  Input("SIN(X)/X", "1");
  ClickThroughWindow(Form115->Btn_Berechnen);
  ASSERT_EQ(Form115->Lines().size(), 2);
  EXPECT_EQ(Form115->Lines()[0], "0\t0.22571\t");
  EXPECT_TRUE(Form115->Lines()[1].startsWith("1\t0.23748\t0.49567")) << Form115->Lines()[1].toStdString();
}

// Every line the list shows is read whole without scrolling: coefficients with the note of a value that did
// not settle (the integrable pole of 1/SQRT(ABS(X-3))), and the refusals.
TEST_F(FourierWindowTest, EveryLineFitsTheList) {
  Open();
  const struct {
    const char* f;
    bool unsettled;
  } cases[] = {{"1/SQRT(ABS(X-3))", true}, {"LN(X-3)", false}, {"TAN(X)", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Input(c.f, "5");
    ClickThroughWindow(Form115->Btn_Berechnen);
    const QStringList lines = Form115->Lines();
    ASSERT_GE(lines.size(), 2);
    if (c.unsettled) {
      EXPECT_TRUE(lines.filter(kFourierUnsettledNote).size() > 0) << lines.join('|').toStdString();
    }
    // Two checks of the same promise: no line is cut at the edge, and the scroll bar has nothing
    // to scroll to.
    EXPECT_EQ(testing_support::ListLinesCut(Form115->Lb_Ausgabe), QStringList());
    EXPECT_EQ(Form115->Lb_Ausgabe->horizontalScrollBar()->maximum(), 0);
  }
}

TEST_F(FourierWindowTest, APoleWhereTheIntegralsDivergeHasNoSeries) {
  // ∫ 1/x and ∫ cos(kx)/x diverge at 0 (sympy), ∫ tan x at π/2 = 1.57080.
  Open();
  for (const auto& [f, at] : {std::pair{"1/X", "0.00000"}, std::pair{"TAN(X)", "1.57080"}}) {
    SCOPED_TRACE(f);
    Input(f, "5");
    ClickThroughWindow(Form115->Btn_Berechnen);
    EXPECT_EQ(Form115->Lines(), QStringList({QString("Pole at x = %1: the integrals are DIVERGENT").arg(at),
                                             "No Fourier series: f must be integrable over the period 0 ... 2π"}));
    // No terms of an earlier series may remain, or the graph could draw a sum that does not belong
    // to this function.
    EXPECT_EQ(FourierTermCount, 0);
  }
  // TAN(X) is still in the field, and without a series there is no graph to show.
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form115->Btn_Graph); }), 0);
}

TEST_F(FourierWindowTest, TheCoefficientsStandUnderTheirHeadings) {
  Open();
  Input("X", "3");
  ClickThroughWindow(Form115->Btn_Berechnen);
  ASSERT_EQ(Form115->Lines().size(), 4);
  for (const int row : {0, 1, 3}) {
    SCOPED_TRACE(row);
    const testing_support::HeadedColumns columns = testing_support::HeadingAndRowColumns(Form115->Lb_Ausgabe, row);
    ASSERT_EQ(columns.headings.size(), 3);
    ASSERT_EQ(columns.row.size(), row == 0 ? 2 : 3);  // a0 has no b
    // Five pixels leave room for the side bearings of different first characters, such as a minus
    // sign.
    for (qsizetype c = 0; c < columns.row.size(); ++c) EXPECT_NEAR(columns.row[c], columns.headings[c], 5) << c;
  }
}

TEST_F(FourierWindowTest, AKeyDuringTheLoopAbortsIt) {
  Open();
  Input("X", "10");
  // The step callback is called with the index k of the loop. The key pressed at k = 3 reaches the
  // window in the middle of the calculation and stops it.
  const FourierLoopStep old = SetFourierLoopStep([](int k) {
    if (k == 3) QTest::keyClick(Form115.data(), Qt::Key_A);
  });
  Form115->Btn_Berechnen->click();
  // The callback is shared state, so the earlier one is put back before the checks.
  SetFourierLoopStep(old);
  EXPECT_EQ(Form115->Lines(), QStringList({"Calculation aborted"}));
  EXPECT_FALSE(Form115->CalculationRunning());
  // a0, which is π for X, was stored before the key came; the coefficient of the aborted step was
  // not.
  EXPECT_NE(FourierCosineCoefficients[0], 0);
  EXPECT_EQ(FourierCosineCoefficients[3], 0);
}

TEST_F(FourierWindowTest, TheGraphDrawsFunctionAndSumAndMarksThePeriod) {
  InstallContentPainter();
  // The sum gets a solid red pen of its own, so that its pixels can be told from the function, the
  // axes and the marks.
  SectionStyles[11].Colours[2] = 255;
  SectionStyles[11].Styles[2] = PenSolid;
  Open();
  int shown = 0;
  QStringList terms, slotTexts;
  bool marks = false, sumBefore = false, sumBeyond = false, sumInside = false;
  Form115->Chb_Mark->setChecked(true);
  shown = WhileGraphShown([] { Form115->Item("Beispiel21")->trigger(); }, [&] {
    terms = FunctionTerms;
    slotTexts = SlotNumbers;
    // The two marks must stand at both ends of the period, at 0 and at 2π.
    marks = MarkLineX1 && MarkLineX2 && MarkLineX1Value == 0 && std::fabs(MarkLineX2Value - 6.283185307179586) < 1e-15 &&
            VerticalMarksWanted();
  });
  EXPECT_EQ(shown, 1);
  // The first term is a placeholder of two blanks for the sum, which is drawn from the stored
  // coefficients; the second is the function itself.
  EXPECT_EQ(terms, QStringList({"  ", "X^2/50*(-X)"}));
  EXPECT_EQ(slotTexts, QStringList({"1", "0"}));
  EXPECT_TRUE(marks);
  EXPECT_EQ(FourierTermCount, 4);
  EXPECT_TRUE(FunctionTerms.isEmpty());

  // The sum in the pen of entry 2, inside and, unless limited to the period, left of 0 and beyond 2π.
  const auto inkedAt = [](double x) {
    // Computes where the sum should be at x and turns it into a pixel with the scale of the view.
    // A few pixels around it are searched, since rounding and line width can shift the ink.
    const double y = double(EvaluateFourierSum(x));
    const QPoint at = PaintBox2Origin() + QPoint(int(std::lround((x - ViewXL) / ScaleX)),
                                                 int(std::lround((ViewYOCopy - y) / ScaleY + 5)));
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (PaintBoxSurface.rect().contains(at + QPoint(dx, dy)) &&
            PaintBoxSurface.pixel(at + QPoint(dx, dy)) == qRgb(255, 0, 0))
          return true;
    return false;
  };
  const auto inkedInColumn = [](double x) {
    // Searches the whole column instead of one height, for places where it matters merely that the
    // sum is drawn at all.
    const int column = PaintBox2Origin().x() + int(std::lround((x - ViewXL) / ScaleX));
    for (int y = 0; y < PaintBoxSurface.height(); ++y)
      if (PaintBoxSurface.pixel(column, y) == qRgb(255, 0, 0)) return true;
    return false;
  };
  // The first round leaves the sum unlimited and the second limits it to the period; the same
  // places are looked at in both.
  for (const bool section : {false, true}) {
    SCOPED_TRACE(section);
    if (Form115->Chb_Bereich->isChecked() != section)
      ClickThroughWindow(Form115->Chb_Bereich, QPoint(8, Form115->Chb_Bereich->height() / 2));  // its box
    ASSERT_EQ(Form115->Chb_Bereich->isChecked(), section);
    EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form115->Btn_Graph); }, [&] {
                // The view must reach beyond -1.5, or the columns left of the period would not
                // exist.
                ASSERT_LT(ViewXL, -1.5);
                // Inside the period all three places need ink. Outside one hit is enough to count,
                // so the limited sum passes if no place has any.
                sumInside = inkedAt(2.0) && inkedAt(0.3) && inkedAt(6.0);
                sumBefore = inkedInColumn(-0.5) || inkedInColumn(-1.5);
                sumBeyond = inkedAt(6.5) || inkedAt(7.5);
              }),
              1);
    EXPECT_TRUE(sumInside);
    EXPECT_EQ(sumBefore, !section);
    EXPECT_EQ(sumBeyond, !section);
  }
}

TEST_F(FourierWindowTest, PrintPreviewListsOneRowPerLine) {
  Open();
  Input("X", "2");
  Form115->Btn_Berechnen->click();
  std::vector<ReportDocument> documents;
  // The hook runs the report itself and keeps its pages; the vector stands before it, so it
  // outlives the hook.
  testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
  Form115->Item("Drucken1")->trigger();
  testing_support::DeletePendingWindows();
  ASSERT_EQ(documents.size(), 1u);
  const ReportPage& page = documents[0].pages.at(0);
  // A label that is not on the page gives a readable text, so the test fails with a message
  // instead of following a null pointer.
  const auto text = [&](const char* name) { return page.Find(name) ? page.Find(name)->text : QString("(none)"); };
  EXPECT_EQ(text("QRLabel1"), "Harmonic Analysis");
  EXPECT_EQ(text("QRLabel6"), "Index No.");
  EXPECT_EQ(text("QRLabel7"), "A[I]");
  EXPECT_EQ(text("QRLabel8"), "B[I]");
  EXPECT_EQ(text("QRLabel31"), "f(x) = X");
  QStringList index, a, b;
  for (const PlacedText& t : page.texts) {
    if (t.itemName == "QRLabel2") index << t.text;
    if (t.itemName == "QRLabel4") a << t.text;
    if (t.itemName == "QRLabel5") b << t.text;
  }
  EXPECT_EQ(index, QStringList({" 0", " 1", " 2"}));
  EXPECT_EQ(a.value(0), " 3.14159");
  EXPECT_EQ(b.size(), 3);
  EXPECT_EQ(b.value(0), " ");
}

TEST_F(FourierWindowTest, LayoutThreeIsBlueWithEqualScalingAndLeavesTheSection) {
  InstallContentPainter();
  const QByteArray colBytes = Bytes("IniFiles/Col.ini");
  // Kept to compare after the graph has closed: the layout may change the style for the display
  // but not for good.
  const TSectionStyle stored = SectionStyles[11];
  Open();
  EXPECT_EQ(WhileGraphShown([] { Form115->Item("GraphLayout31")->trigger(); },
                            [] {
                              // The function and the sum both turn blue in this layout, in
                              // contrast to the two different pens of the stored section.
                              EXPECT_EQ(SectionStyles[11].Colours[1], 16711680u);
                              EXPECT_EQ(SectionStyles[11].Colours[2], 16711680u);
                              EXPECT_EQ(EqualScaling, 1);
                            }),
            1);
  EXPECT_EQ(SectionStyles[11], stored);
  EXPECT_EQ(Bytes("IniFiles/Col.ini"), colBytes);
  EXPECT_TRUE(Form115->Item("Formelholen1")->isEnabled());
  EXPECT_EQ(FourierPickerCallers().value(0).first(), Form115->Ed_Analyse);
}

// ---- Harmonic synthesis ---------------------------------------------------------------------------------

class SynthesisWindowTest : public FunctionBuildingWindowTest {
 protected:
  TForm241* Open() {
    CreateFormOnce(Form241);
    Form241->show();
    return Form241.data();
  }
  void Range(const char* f, const char* from, const char* to) {
    Form241->Ed_Formel->setText(f);
    Type(Form241->Ed_Von, from);
    Type(Form241->Ed_Bis, to);
  }
  // Types into a field of the window and leaves it for a range field (a click on the formula field would
  // hide the save menus).
  static void Type(MaskEdit* edit, const QString& text) {
    testing_support::ActivateWindow(Form241);
    testing_support::TypeIntoField(edit, text, edit == Form241->Ed_Von ? Form241->Ed_Bis : Form241->Ed_Von);
  }
  // The terms handed over by Graph (empty when the graph window stayed closed).
  QStringList Handed() {
    // The list stays empty when the input is refused, because the callback and the checks in it do
    // not run then.
    QStringList terms;
    WhileGraphShown([] { Form241->Btn_Graph->click(); }, [&] {
      terms = FunctionTerms;
      EXPECT_EQ(SlotNumbers, QStringList({"0"}));
      EXPECT_EQ(FunctionTermsHandedOver, 1);
    });
    return terms;
  }
};

TEST_F(SynthesisWindowTest, TheCompleteSumAndTheLastPartialSums) {
  Open();
  EXPECT_EQ(ActiveSection, 52);
  Range("SIN(K*X)/K", "1", "3");
  EXPECT_EQ(Handed(), QStringList({"SIN(1*X)/1+SIN(2*X)/2+SIN(3*X)/3"}));
  Range("-K*X", "1", "2");
  EXPECT_EQ(Handed(), QStringList({"-1*X-2*X"}));
  // An upper limit of 0 is raised to 1 and written back to the field, so the sum has the two terms
  // for k = 0 and k = 1.
  Range("K*X", "0", "0");
  EXPECT_EQ(Handed(), QStringList({"0*X+1*X"}));
  EXPECT_EQ(StripBlanks(Form241->Ed_Bis->Text()), "1");

  const QStringList eight = SynthesisPartialSums("SIN(X*(2*K-1))/(2*K-1)", 1, 8);
  Range("SIN(X*(2*K-1))/(2*K-1)", "1", "8");
  Form241->Rb_Einzel->setChecked(true);
  // Eight terms are more than four, so the slots count down and two of them are S(8) and S(7).
  Form241->Sp_Anz->setValue(2);
  EXPECT_EQ(Handed(), QStringList({eight[7], eight[6]}));
  // A spin value above the recorded sums hands over only the sums there are.
  Form241->Sp_Anz->setValue(5);
  Type(Form241->Ed_Bis, "3");
  Form241->Rb_Einzel->setChecked(true);  // every key typed in a field selects Rb_Auswahl
  EXPECT_EQ(Handed(), QStringList({eight[0], eight[1], eight[2]}));
  // With three terms the slots count up, so a count of 2 takes S(1) and S(2) from the front, not
  // the two longest sums.
  Form241->Sp_Anz->setValue(2);
  EXPECT_EQ(Handed(), QStringList({eight[0], eight[1]}));
  EXPECT_TRUE(FunctionTerms.isEmpty());
  EXPECT_EQ(FunctionTermsHandedOver, 0);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// The summation range takes whole numbers: a key its mask has no place for would sum over another range.
TEST_F(SynthesisWindowTest, ARangeTheMaskChangedIsRefused) {
  const struct {
    const char *from, *to, *message;
  } cases[] = {{"1", "2.5", "'2.5' does not fit the field Summation range to k: it takes whole numbers only."},
               {"-1", "3", "'-1' does not fit the field Summation range from k: it takes numbers without a sign."},
               {"1", "1E1", "'1E1' does not fit the field Summation range to k: it takes numbers without an exponent."}};
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    messages_.Clear();
    Range("SIN(K*X)/K", c.from, c.to);
    // No graph may appear, since the digits the mask kept would name other limits than the ones
    // typed.
    EXPECT_TRUE(Handed().isEmpty());
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_EQ(messages_.Texts()[0], QString::fromLatin1(c.message));
  }
}

TEST_F(SynthesisWindowTest, ChosenIndicesAndTheirTexts) {
  Open();
  Range("K*X", "1", "8");
  // Fields 1 and 3 of the five are filled. The empty ones between them are skipped, so the sums
  // handed over are S(3) and S(5), each with its index as text for the legend.
  Type(Form241->Ed[1], "3");
  Type(Form241->Ed[3], "5");
  Form241->Rb_Auswahl->setChecked(true);
  QStringList indices;
  QStringList terms;
  WhileGraphShown([] { Form241->Btn_Graph->click(); }, [&] {
    terms = FunctionTerms;
    indices = SynthesisIndexTexts;
  });
  EXPECT_EQ(terms, QStringList({"1*X+2*X+3*X", "1*X+2*X+3*X+4*X+5*X"}));
  EXPECT_EQ(indices, QStringList({"3", "5"}));
  // No index given: the complete function.
  for (MaskEdit* edit : Form241->Ed) Type(edit, "");
  EXPECT_EQ(Handed().size(), 1);
  EXPECT_TRUE(Form241->Rb_Gesamt->isChecked());
}

TEST_F(SynthesisWindowTest, RefusedInputsHandOverNothing) {
  const struct {
    const char* f;
    const char* from;
    const char* to;
    const char* index;
    int message;
  } cases[] = {
      {"K*X", "0", "101", "", 158}, {"K*X", "1", "8", "9", 130}, {"K*Y", "1", "8", "", 74},
      {"K*X", "", "8", "", 125},    {"K*X", "5", "4", "", 126},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Open();
    Range(c.f, c.from, c.to);
    Type(Form241->Ed[0], c.index);
    if (*c.index) Form241->Rb_Auswahl->setChecked(true);
    messages_.Clear();
    EXPECT_TRUE(Handed().isEmpty());
    EXPECT_EQ(messages_.Indices(), QList<int>({c.message}));
    delete Form241.data();
  }
  Open();
  // The other side of the limit: 0 to 100 makes 101 terms and is still accepted.
  Range("K*X", "0", "100");
  EXPECT_EQ(Handed().size(), 1);
}

TEST_F(SynthesisWindowTest, TheSpinFollowsTheRangeAndTheFormulaFieldHidesSaving) {
  Open();
  Range("K*X", "1", "3");
  Form241->Sp_Anz->setValue(5);
  // The range 1 to 3 has three partial sums, so the count is held at 3.
  EXPECT_EQ(Form241->Sp_Anz->value(), 3);
  Type(Form241->Ed_Von, "");
  Form241->Sp_Anz->setValue(2);
  // Without a lower limit there is no range to count, and the field falls back to 1.
  EXPECT_EQ(Form241->Sp_Anz->value(), 1);
  EXPECT_TRUE(Form241->SaveMenu()->menuAction()->isVisible());
  // Saved for the polar form, X turns into W while the index K stays.
  Form241->Item("M_Polar2")->trigger();
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("K*W\r\n"));
  QTest::mouseClick(Form241->Ed_Formel, Qt::LeftButton);
  EXPECT_FALSE(Form241->SaveMenu()->menuAction()->isVisible());
  EXPECT_FALSE(Form241->PopupSaveMenu()->menuAction()->isVisible());
  EXPECT_TRUE(Form241->Item("Formelholen1")->isEnabled());
  EXPECT_EQ(SynthesisPickerCallers().value(0).first(), Form241->Ed_Formel);
}

TEST_F(SynthesisWindowTest, TheLegendNamesTheStepsInTheRowColours) {
  Open();
  // Ten terms, so the slots count down: the three legend rows name the steps 10, 9 and 8.
  Range("K*X", "1", "10");
  Form241->Rb_Einzel->setChecked(true);
  Form241->Sp_Anz->setValue(3);
  GraphTextBold = false;
  QImage layer(600, 200, QImage::Format_RGB32);
  layer.fill(Qt::white);
  const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11);
  {
    // The inner scope ends the canvas before the image is read.
    Canvas canvas(&layer);
    canvas.Font = font;
    PaintLegend(canvas);
  }
  EXPECT_TRUE(testing_support::ShowsText(layer, QRect(55, 27, 1, 1), QStringLiteral("Summation range 1 to 10"), font,
                                         clBlack, 16777215));
  // Written with blue in the high byte: black, blue and green, in the order of the rows.
  const TColor colours[] = {0x000000, 0xFF0000, 0x008000};
  // The sums start at row 2, which gives step 12 - 2 = 10 there and 8 in row 4.
  for (int r = 2; r <= 4; ++r)
    EXPECT_TRUE(testing_support::ShowsText(layer, QRect(kLegendTextX, LegendTextY(r), 1, 1),
                                           QStringLiteral("Complete function after execution of step %1").arg(12 - r),
                                           font, colours[r - 2], 16777215))
        << r;
}

// Up to four terms the slots hold S(from), S(from + 1), ... and S(to) last: each legend row names the
// index of the sum drawn in its colour.
TEST_F(SynthesisWindowTest, TheLegendOfAShortRangeNamesTheSumsItDraws) {
  Open();
  GraphTextBold = false;
  const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11);
  const TColor colours[] = {0x000000, 0xFF0000, 0x008000, 0x800080};
  struct Case {
    const char *from, *to;
    int shown;
    // Left empty for the long range, where the comparison of the terms is skipped and the legend
    // alone is checked.
    QStringList terms;
    std::vector<int> steps;  // the index each legend row names, top down
  } cases[] = {
      {"1", "3", 3, {"1*X", "1*X+2*X", "1*X+2*X+3*X"}, {1, 2, 3}},
      {"2", "3", 2, {"2*X", "2*X+3*X"}, {2, 3}},
      {"5", "8", 4, {"5*X", "5*X+6*X", "5*X+6*X+7*X", "5*X+6*X+7*X+8*X"}, {5, 6, 7, 8}},
      {"1", "10", 3, {}, {10, 9, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    Range("K*X", c.from, c.to);
    // Typing the limits selects another option, so this one has to be set after Range.
    Form241->Rb_Einzel->setChecked(true);
    Form241->Sp_Anz->setValue(c.shown);
    const QStringList handed = Handed();
    if (!c.terms.isEmpty()) {
      EXPECT_EQ(handed, c.terms);
    }
    QImage layer(600, 200, QImage::Format_RGB32);
    layer.fill(Qt::white);
    {
      Canvas canvas(&layer);
      canvas.Font = font;
      PaintLegend(canvas);
    }
    // Row 2 is the first one with a sum, so row r names steps[r - 2] in the colour of the same
    // place.
    for (int r = 2; r < 2 + int(c.steps.size()); ++r)
      EXPECT_TRUE(testing_support::ShowsText(
          layer, QRect(kLegendTextX, LegendTextY(r), 1, 1),
          QStringLiteral("Complete function after execution of step %1").arg(c.steps[size_t(r - 2)]), font,
          colours[r - 2], 16777215))
          << r;
  }
}

TEST_F(SynthesisWindowTest, ASumOfAHundredTermsIsDrawn) {
  InstallContentPainter();
  Open();
  // For k = 0 the term is SIN(-X)/(-1) = SIN(X). The terms from k = 1 on approach π/4 inside 0 to
  // π, so the value at 1.5 is close to 0.9975 + 0.7854 = 1.783.
  Range("SIN(X*(2*K-1))/(2*K-1)", "0", "100");
  bool inked = false;
  Extended y = 0;
  EXPECT_EQ(WhileGraphShown([] { Form241->Btn_Graph->click(); }, [&] {
              ASSERT_EQ(FunctionTerms.size(), 1);
              // Cleared first, so that the flag checked below tells of this evaluation.
              FormulaError = false;
              y = EvaluateFormulaLong(FunctionTerms[0], 0, 1.5);
              const QPoint at = PaintBox2Origin() + QPoint(int(std::lround((1.5 - ViewXL) / ScaleX)),
                                                           int(std::lround((ViewYOCopy - double(y)) / ScaleY + 5)));
              // The curve may miss the computed row by rounding, so two rows above and below count
              // as well.
              for (int dy = -2; dy <= 2; ++dy)
                inked = inked || PaintBoxSurface.pixel(at + QPoint(0, dy)) == qRgb(0, 0, 0);
            }),
            1);
  EXPECT_FALSE(FormulaError);
  EXPECT_NEAR(double(y), std::sin(1.5) + 3.14159265358979 / 4, 0.02);
  EXPECT_TRUE(inked);
}

// ---- Legends --------------------------------------------------------------------------------------------

TEST_F(FunctionBuildingWindowTest, TheLegendsOfTheFamilyThePiecesAndTheAnalysis) {
  CreateFormOnce(Form25);
  SectionStyles[4].Colours[1] = 255;
  Form25->Ed_Formel->setText("P*X");
  // Filled in by hand, because no graph is shown here that would hand over the slots the legend
  // goes by.
  SlotNumbers = {"0"};
  QImage legend = Legend();
  EXPECT_TRUE(Shows(legend, 55, 0, "-3 <= p <= 3 Step width: 1", clBlack));
  EXPECT_TRUE(Shows(legend, 55, 2, "f(x,p) = P*X", 255));
  // Without the colour box the members share one pen, so the legend shows a key line and moves the
  // text to the right of it.
  Form25->Chb_Farbig->setChecked(false);
  legend = Legend();
  EXPECT_TRUE(Shows(legend, kLegendTextX, 2, "f(x,p) = P*X", 255));
  EXPECT_EQ(legend.pixel(70, LegendKeyY(2)), qRgb(255, 0, 0));
  delete Form25.data();

  CreateFormOnce(Form117);
  // Slot 3 is the fourth piece and uses pen 4, while its name f2 comes from its place among the
  // pieces in use.
  SectionStyles[3].Colours[4] = 255;
  FunctionTerms = {"X^2", "2"};
  SlotNumbers = {"1", "3"};
  legend = Legend();
  EXPECT_TRUE(Shows(legend, kLegendTextX, 1, "f2(x) = 2", 255));
  delete Form117.data();

  CreateFormOnce(Form115);
  Form115->Ed_Analyse->setText("X");
  SlotNumbers = {"1", "0"};
  legend = Legend();
  EXPECT_TRUE(Shows(legend, kLegendTextX, 2, "Count of abscissas = 5", clBlack));
  // Set by hand above, so they must also be cleared by hand.
  FunctionTerms.clear();
  SlotNumbers.clear();
}

TEST_F(FunctionBuildingWindowTest, ASaveThatCannotBeWrittenIsReported) {
  QFile::remove(Home("Formulas/fornorm.fxx"));
  // A folder takes the place of the formula file, so it cannot be opened for writing.
  ASSERT_TRUE(QDir().mkpath(Home("Formulas/fornorm.fxx")));
  CreateFormOnce(Form241);
  Form241->Ed_Formel->setText("K*X");
  Form241->Item("M_normal2")->trigger();
  CreateFormOnce(Form115);
  Form115->Ed_Analyse->setText("X^2");
  Form115->Item("M_normal1")->trigger();
  // One report for each of the two saves: neither window may drop the failure or report it twice.
  ASSERT_EQ(messages_.Requests().size(), 2);
  for (const QString& text : messages_.Texts()) EXPECT_TRUE(text.contains("could not be written")) << text.toStdString();
}

// ---- Help -----------------------------------------------------------------------------------------------

TEST_F(FunctionBuildingWindowTest, F1OpensThePageOfEachWindow) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  CreateFormOnce(Form25);
  CreateFormOnce(Form117);
  CreateFormOnce(Form115);
  CreateFormOnce(Form241);
  const struct {
    QWidget* window;
    int context;
    const char* title;
  } cases[] = {{Form25.data(), 2320, "Curve families - Functions with parameters"},
               {Form117.data(), 2310, "Piecewise defined functions"},
               {Form115.data(), 2730, "Fourier Series"},
               {Form241.data(), 2750, "Harmonic synthesis"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.context);
    // The key goes to each window in turn; the help window has to follow with the page of that
    // window, whose title is the same as the window's own.
    QTest::keyClick(c.window, Qt::Key_F1);
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), c.context);
    EXPECT_EQ(HelpWindow()->CurrentTitle(), c.title);
    EXPECT_EQ(c.window->windowTitle(), c.title);
  }
  // The help window goes first, and then the folder it was reading from is set back for later
  // tests.
  delete HelpWindow();
  SetHelpFolder(oldFolder);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

}  // namespace
}  // namespace kv
