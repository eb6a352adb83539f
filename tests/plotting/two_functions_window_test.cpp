/*
 * Drives the window for two functions f and g, and in places its one-function sibling, as a user
 * would: fields are filled, boxes checked, and buttons or menu items triggered. Most checks
 * compare process-wide state, such as the curve lists, marking values and section styles, before,
 * during and after the graph window is shown. Callbacks look at that state while the graph is up,
 * because the lists are emptied and example or layout styles put back once it closes. Form1 works
 * with SectionStyles[0] and Form10 with SectionStyles[1], and a curve in slot n takes its colour
 * and pen from index n + 1.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/ini_access.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "graph2d/content_painter.h"
#include "graph2d/example_presets.h"
#include "graph2d/function_marks.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/term_walk.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/message_box.h"
#include "plotting/functions_window.h"
#include "plotting/plotting_commands.h"
#include "plotting/plotting_windows.h"
#include "plotting/two_functions_window.h"
#include "reports/formula_list_report.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/painter_checks.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/topic_window_driver.h"
#include "support/type_number.h"
#include "support/window_test_fixture.h"

namespace kv {
namespace {

using testing_support::ColourNear;
using testing_support::TermWalkPixel;
using testing_support::WhileGraphShown;

// Each test gets a fresh fixture, but the forms, registries and marking variables it touches are
// global. Whatever a test registers must therefore be withdrawn in TearDown or at the end of the
// test itself.
class FunctionsIIWindowTest : public testing_support::GraphTopicWindowTest {
 protected:
  FunctionsIIWindowTest() : GraphTopicWindowTest(DecimalPoint::Never) {}
  // The base set-up runs first; the plotting commands and the two forms to be closed after the
  // test are added on top of it.
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    RegisterPlottingCommands();
    CloseAfterTest(Form10, Form1);
  }
  // The base tear-down comes first, and the registrations are withdrawn after it. Empty lookups,
  // an empty inscription source and a null coordinate function replace what was registered, so a
  // later test in the same process does not reach a form of this one.
  void TearDown() override {
    GraphTopicWindowTest::TearDown();
    RegisterGraphTopicForm("TForm10", FormLookup());
    RegisterGraphTopicForm("TForm1", FormLookup());
    UnregisterPrintMode(kFormulasIPrintMode);
    UnregisterPrintMode(kFormulasIIPrintMode);
    SetPointInscriptionSource({});
    SetFunctionPointCoords(nullptr);
  }

  // The returned pointer is only borrowed: Form10 becomes null when the window is deleted. Loops
  // that end a case with `delete Form10.data()` rely on this call to build a new window for the
  // next case, with no fields or boxes carried over.
  TForm10* Open() {
    CreateFormOnce(Form10);
    Form10->show();
    return Form10.data();
  }
  // Looks the box up by its object name. ControlsCarryTheirNames counts null results, so the names
  // used in the other tests are covered there or in the curve table.
  QCheckBox* Box(const char* name) const { return Form10->Box(QString::fromLatin1(name)); }
  MaskEdit* Number(const char* name) const { return Form10->NumberEdit(QString::fromLatin1(name)); }
  // Checks exactly the named curve and marking boxes.
  void CheckOnly(const QStringList& names) const {
    // Boxes not in the list are unchecked as well, so a curve or marking that was on beforehand
    // cannot slip into the result. A name that matches no box simply has no effect.
    for (QCheckBox* box : Form10->findChildren<QCheckBox*>()) box->setChecked(names.contains(box->objectName()));
  }
  // Sends real key presses, so the field's own key handling takes part, for example turning
  // "sin(x)" into capitals. Tests that want the text taken as it is call setText instead.
  void Type(QLineEdit* edit, const QString& text) {
    edit->clear();
    QTest::keyClicks(edit, text);
  }
  // Presses Graph; `during` runs while the graph window is shown. Returns how often it was shown.
  int PressGraph(const std::function<void()>& during = {}) {
    // The click is made inside WhileGraphShown, so `during` has to do the looking: the curve lists
    // are empty again when this returns. A result of 0 means the press was refused before the
    // graph opened.
    return WhileGraphShown([&] { Form10->Btn_Graph->click(); }, during);
  }

  // Runs the menu item; `during` runs while the graph window is shown. Returns how often it was shown.
  int RunItem(QAction* item, const std::function<void()>& during = {}) {
    return WhileGraphShown([&] { item->trigger(); }, during);
  }

  // Keeps the message requests of one test. A loop that compares message indices has to call
  // Clear() for each case, or the earlier cases would still be in the list.
  testing_support::MessageRecorder messages_{MrYes};
};

// Packs seven style switches into one string so that a mismatch can be read at once. A switch that
// is on gives its letter, one that is off a dot: "ASL.G.." means KoordZeig, KoordSkal, KoordBeschr
// and RasterZeig are on while TextZeig, Koordvorn and Koordinnen are off.
QString FlagsOf(const TSectionStyle& s) {
  // The order here must match the letters in "ASLTGFI" below, and the loop bound must match both.
  const bool on[] = {s.KoordZeig, s.KoordSkal, s.KoordBeschr, s.TextZeig, s.RasterZeig, s.Koordvorn, s.Koordinnen};
  QString flags;
  for (int k = 0; k < 7; ++k) flags += on[k] ? QChar::fromLatin1("ASLTGFI"[k]) : u'.';
  return flags;
}

// ---- Hand-over -----------------------------------------------------------------------------------------

TEST_F(FunctionsIIWindowTest, ControlsCarryTheirNames) {
  Open();
  // Misses are added up rather than asserted one by one, so a single missing control does not end
  // the search for the others.
  int missing = 0;
  for (const CurveHandOverRow& row : CurveHandOverTable()) {
    missing += Box(row.box) == nullptr;
    // Slots count from 0 and the images from 1, so slot 0 belongs to Image1.
    missing += Form10->findChild<QWidget*>(QStringLiteral("Image%1").arg(row.slot + 1)) == nullptr;
  }
  for (const char* name : {"Chb_Ger1", "Chb_Ger2", "Chb_Ger3", "Chb_Ger4", "Chb_Ger5", "Chb_Ger6"})
    missing += Box(name) == nullptr;
  for (const char* name : {"Ed_Vert1", "Ed_Vert2", "Ed_Vert3", "Ed_Vert4", "Ed_Hor1", "Ed_Hor2", "Ed_Hor3", "Ed_Hor4"})
    missing += Number(name) == nullptr;
  for (const char* name : {"Ed_1", "Ed_2", "Rg_Auswahl", "Lb_Formeln", "GroupBox3", "Btn_Graph", "bsSkinButton2",
                           "Image26", "Pan_Oben"})
    missing += Form10->findChild<QWidget*>(name) == nullptr;
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(Form10->windowTitle(), "Mathematical functions II");
  EXPECT_EQ(TopicForm("TForm10"), Form10.data());
  EXPECT_EQ(ActiveSection, 1);
  // An untouched number field is expected to read as ten characters, five blanks followed by a
  // zero with three decimals.
  EXPECT_EQ(Number("Ed_Hor4")->Text(), "     0,000");
}

// The three lists run in parallel, one entry per checked curve: the third one is X^2 with
// operation 3 in slot 12. The slots come out as 0, 22, 12, 20, so the order of the hand-over table
// counts, not the slot number. A term is listed again for each of its curves, and a combination
// joins both terms in brackets.
TEST_F(FunctionsIIWindowTest, CheckedCurvesAreHandedOverInTableOrder) {
  Open();
  Type(Form10->Ed_1, "sin(x)");
  Type(Form10->Ed_2, " x^2 ");
  CheckOnly({"Chb_1", "Chb_15", "Chb_4_2", "Chb_12"});
  const int shown = PressGraph([] {
    EXPECT_EQ(FunctionTerms, QStringList({"SIN(X)", "SIN(X)", "X^2", "(SIN(X))*(X^2)"}));
    EXPECT_EQ(CurveOperations, QStringList({"0", "9", "3", "12"}));
    EXPECT_EQ(SlotNumbers, QStringList({"0", "22", "12", "20"}));
    EXPECT_EQ(FunctionTermsHandedOver, 1);
    EXPECT_EQ(RadianMode, 1);
  });
  EXPECT_EQ(shown, 1);
  // Unlike the lists, these two flags keep their values after the graph has closed. The inverse of
  // g was among the boxes, hence 1 and 0.
  EXPECT_EQ(GInverseSelected, 1);
  EXPECT_EQ(NoGCurvesSelected, 0);
  EXPECT_TRUE(FunctionTerms.isEmpty());
  EXPECT_TRUE(CurveOperations.isEmpty());
  EXPECT_TRUE(SlotNumbers.isEmpty());
  EXPECT_EQ(FunctionTermsHandedOver, 0);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// NoGCurvesSelected becomes 1 when g is given but no box of g is checked. In the last row g is
// blank: its own curve and the combination are dropped without a message, X^3 alone is handed
// over, and the flag stays 0.
TEST_F(FunctionsIIWindowTest, OnlyFCurvesAreToldToTheGraphWindow) {
  const struct {
    const char* g;
    QStringList boxes;
    quint8 onlyF;
    QStringList terms;
  } cases[] = {
      {"X", {"Chb_1", "Chb_2"}, 1, {"X^3", "X^3"}},
      {"X", {"Chb_1", "Chb_2_2"}, 0, {"X^3", "X"}},
      {"   ", {"Chb_1", "Chb_1_2", "Chb_10"}, 0, {"X^3"}},  // blanks count as no g
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boxes.join(' ').toStdString());
    Open();
    Form10->Ed_1->setText("X^3");
    Form10->Ed_2->setText(c.g);
    CheckOnly(c.boxes);
    QStringList terms;
    EXPECT_EQ(PressGraph([&] { terms = FunctionTerms; }), 1);
    EXPECT_EQ(terms, c.terms);
    EXPECT_EQ(NoGCurvesSelected, c.onlyF);
    EXPECT_EQ(GInverseSelected, 0);
    delete Form10.data();
  }
}

// Message 76 stands for nothing left to draw: both fields blank, or boxes that all need the
// missing g. Message 74 names the function that does not parse, and the third row shows that a
// broken g is refused even though just a box of f is checked.
TEST_F(FunctionsIIWindowTest, MissingOrMalformedFunctionsKeepTheGraphClosed) {
  const struct {
    const char* f;
    const char* g;
    QStringList boxes;
    int message;
    const char* shows;
  } cases[] = {
      {"", "  ", {"Chb_1"}, 76, "Invalid function declaration. Display not possible !"},
      {"X", "", {"Chb_1_2", "Chb_10"}, 76, "Invalid function declaration. Display not possible !"},
      {"X", "X+", {"Chb_1"}, 74, "Function g(x) is defined incorrectly"},
      {"SIN(", "X", {"Chb_1"}, 74, "Function f1(x) is defined incorrectly"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Open();
    Form10->Ed_1->setText(c.f);
    Form10->Ed_2->setText(c.g);
    CheckOnly(c.boxes);
    // 7 is a marker that differs from the 0 and 1 these flags normally take. A sum of 14 after the
    // refused press shows that neither was written.
    NoGCurvesSelected = 7;
    GInverseSelected = 7;
    messages_.Clear();
    EXPECT_EQ(PressGraph(), 0);
    ASSERT_EQ(messages_.Indices(), QList<int>({c.message}));
    EXPECT_TRUE(messages_.Texts()[0].contains(c.shows)) << messages_.Texts()[0].toStdString();
    EXPECT_EQ(messages_.Requests()[0].type, MsgError);
    EXPECT_TRUE(FunctionTerms.isEmpty());
    EXPECT_EQ(NoGCurvesSelected + GInverseSelected, 14);
    delete Form10.data();
  }
}

// The first press has one good field, Ed_Vert1, and one bad one, Ed_Hor3. MarkLineX1Value must
// stay 9 rather than become 3, which proves that the fields are checked before the first value is
// stored.
TEST_F(FunctionsIIWindowTest, AMarkingFieldThatIsNoNumberChangesNothing) {
  MFIIShowAll = true;
  Open();
  Form10->Ed_1->setText("X");
  CheckOnly({"Chb_1", "Chb_Ger1", "Chb_Ger6"});
  testing_support::TypeNumber(Number("Ed_Vert1"), "3");
  testing_support::TypeNumber(Number("Ed_Hor3"), "x");  // the mask takes no letter: the field keeps it and refuses it
  // Both flags start out opposite to their boxes: Chb_Ger1 is checked while MarkLineX1 is 0, and
  // the second line is unchecked while MarkLineX2 is 1. Any write by the refused press would show.
  MarkLineX1 = 0;
  MarkLineX2 = 1;
  MarkLineX1Value = 9;
  EXPECT_EQ(PressGraph(), 0);
  ASSERT_EQ(messages_.Requests().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].startsWith("'x' does not fit ")) << messages_.Texts()[0].toStdString();
  EXPECT_TRUE(messages_.Texts()[0].endsWith(": it takes numbers only."));
  EXPECT_EQ(MarkLineX1, 0);
  EXPECT_EQ(MarkLineX2, 1);
  EXPECT_DOUBLE_EQ(MarkLineX1Value, 9);

  // With the bad field corrected, the same press goes through: the flags now follow the boxes, and
  // "1,5" and "2" arrive as the range 1.5 to 2.
  testing_support::TypeNumber(Number("Ed_Hor3"), "1,5");
  testing_support::TypeNumber(Number("Ed_Hor4"), "2");
  EXPECT_EQ(PressGraph(), 1);
  EXPECT_EQ(MarkLineX1, 1);
  EXPECT_EQ(MarkLineX2, 0);
  EXPECT_EQ(MarkRangeY, 1);
  EXPECT_DOUBLE_EQ(MarkLineX1Value, 3);
  EXPECT_DOUBLE_EQ(MarkRangeYFrom, 1.5);
  EXPECT_DOUBLE_EQ(MarkRangeYTo, 2);
}

TEST_F(FunctionsIIWindowTest, ClosingClearsTheXMarksOnly) {
  Open();
  // Five marks are set, three for x and two for y. After closing, the x sum has to be 0 and the y
  // sum still 2.
  MarkLineX1 = MarkLineX2 = MarkRangeX = MarkLineY1 = MarkRangeY = 1;
  Form10->bsSkinButton2->click();
  // Closing leaves the window waiting for deletion, so the pending deletions must be carried out
  // before Form10 can be expected to be null.
  testing_support::DeletePendingWindows();
  EXPECT_FALSE(Form10);
  EXPECT_EQ(MarkLineX1 + MarkLineX2 + MarkRangeX, 0);
  EXPECT_EQ(MarkLineY1 + MarkRangeY, 2);
}

// The toggle writes its state to the ini file at once, without waiting for the window to close.
// The caption a fresh window starts with is worded differently from the one the toggle sets after
// hiding, so the two are compared separately.
TEST_F(FunctionsIIWindowTest, HidingTheDisplayGroupUnchecksTheMarksAndIsStored) {
  MFIIShowAll = false;
  Open();
  QAction* option = Form10->Item("M_Darst");
  EXPECT_FALSE(Form10->DisplayGroupShown());
  EXPECT_EQ(option->text(), "Show form range \"Display\"");
  option->trigger();
  EXPECT_TRUE(Form10->DisplayGroupShown());
  EXPECT_TRUE(IniReadBool(GlobalIni, "MFII", "All"));
  // The box is checked while the group is visible, so that hiding has something to undo; a mark
  // left on in a hidden group could not be seen by the user.
  Box("Chb_Ger5")->setChecked(true);
  option->trigger();
  EXPECT_FALSE(Form10->DisplayGroupShown());
  EXPECT_EQ(option->text(), "Show range \"Display\"");
  EXPECT_FALSE(IniReadBool(GlobalIni, "MFII", "All"));
  EXPECT_FALSE(Box("Chb_Ger5")->isChecked());
}

// The function fields form one ring, Ed_1 to Ed_2 and back, and the marking fields another, in
// which Ed_Hor4 leads to Ed_Vert1. Both Return and the keypad's Enter are tried. SelectedFunction
// follows the focus, with 0 for f and 1 for g.
TEST_F(FunctionsIIWindowTest, EnterWalksTwoRingsAndCommasBecomePoints) {
  DecimalComma = false;
  MFIIShowAll = true;
  Open();
  // A widget reports hasFocus() only while its window is the active one, so the focus checks
  // depend on this line.
  QApplication::setActiveWindow(Form10);
  Form10->Ed_1->setFocus();
  QTest::keyClicks(Form10->Ed_1, "0,5*x");
  EXPECT_EQ(Form10->Ed_1->text(), "0.5*X");
  QTest::keyClick(Form10->Ed_1, Qt::Key_Return);
  EXPECT_TRUE(Form10->Ed_2->hasFocus());
  EXPECT_EQ(Form10->SelectedFunction(), 1);
  QTest::keyClick(Form10->Ed_2, Qt::Key_Return);
  EXPECT_TRUE(Form10->Ed_1->hasFocus());
  Number("Ed_Hor4")->setFocus();
  QTest::keyClick(Number("Ed_Hor4"), Qt::Key_Enter);
  EXPECT_TRUE(Number("Ed_Vert1")->hasFocus());
}

// Holds as long as no window is registered for these items;
// TheAnalyticalDerivativeOpensItsWindowOnceRegistered covers the opposite case.
TEST_F(FunctionsIIWindowTest, WindowsOfLaterModulesKeepTheirItemsDisabled) {
  Open();
  for (const char* name : {"AlleFormeln1", "Ableitungalgebraisch1", "Beispiel1Ableitungalgebraisch1",
                           "Beispiel2Ableitungalgebraisch1"})
    EXPECT_FALSE(Form10->Item(name)->isEnabled()) << name;
}

// The formula file is shared by different forms of formulae, and the list shows just those in X,
// so COS(K) is in the file but not in the list. Saving X^2+1 in polar form writes W^2+1 and leaves
// the list alone; saving it in normal form appends it unchanged and selects its row.
TEST_F(FunctionsIIWindowTest, FormulaeAreSavedFromTheChosenFunctionAndUsedInIt) {
  Put("Formulas/fornorm.fxx", "COS(K)\r\nTAN(X)\r\n");
  Open();
  QStringList items;
  const auto listed = [&] {
    items.clear();
    for (int i = 0; i < Form10->Lb_Formeln->count(); ++i) items << Form10->Lb_Formeln->item(i)->text();
    return items;
  };
  EXPECT_EQ(listed(), QStringList({"TAN(X)"}));
  Form10->Ed_2->setText("X^2+1");
  QTest::mouseClick(Form10->Ed_2, Qt::LeftButton);
  EXPECT_EQ(Form10->SelectedFunction(), 1);
  Form10->Item("P_Polarform1")->trigger();
  EXPECT_EQ(listed(), QStringList({"TAN(X)"}));
  Form10->Item("P_Normalform1")->trigger();
  EXPECT_EQ(listed(), QStringList({"TAN(X)", "X^2+1"}));
  EXPECT_EQ(Form10->Lb_Formeln->currentRow(), 1);
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("COS(K)\r\nTAN(X)\r\nW^2+1\r\nX^2+1\r\n"));
  Form10->SetSelectedFunction(0);
  Form10->Item("Normalform1")->trigger();  // f is empty
  ASSERT_EQ(messages_.Indices(), QList<int>({74}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Function f1(x) is defined incorrectly . This formula cannot be saved"));
  // Function 0 is still selected from the step above, so the double click puts the formula into
  // Ed_1 and not into Ed_2.
  Form10->Lb_Formeln->setCurrentRow(0);
  Form10->Lb_Formeln_oldDblClick();
  EXPECT_EQ(Form10->Ed_1->text(), "TAN(X)");

  // A save that cannot be written is reported and adds nothing.
  QFile::remove(Home("Formulas/fornorm.fxx"));
  // A folder of the same name now stands where the file was, so opening it for writing must fail.
  // X^5 itself is valid, which leaves the failed write as the reason for the message.
  ASSERT_TRUE(QDir().mkpath(Home("Formulas/fornorm.fxx")));
  Form10->Ed_1->setText("X^5");
  Form10->Item("Normalform1")->trigger();
  EXPECT_EQ(listed(), QStringList({"TAN(X)", "X^2+1"}));
  ASSERT_EQ(messages_.Requests().size(), 2);
  EXPECT_TRUE(messages_.Texts()[1].contains("could not be written"));
}

// A stand-in for the window "Symbolic differentiation" of a later module.
class SymbolicStandIn : public QWidget {
 public:
  // The field's object name is the link to the caller: the formula is expected in a child called
  // Ed_Formel by the time the window is shown. The field belongs to the window and is deleted with
  // it.
  SymbolicStandIn() {
    auto* formula = new QLineEdit(this);
    formula->setObjectName("Ed_Formel");
  }
};
// Lives outside the test because the registration is given this pointer to work with; the hook
// compares it with the window being shown.
QPointer<SymbolicStandIn> symbolicStandIn;

TEST_F(FunctionsIIWindowTest, TheAnalyticalDerivativeOpensItsWindowOnceRegistered) {
  RegisterPlottingWindow("TForm184", symbolicStandIn);
  Open();
  emit Form10->findChild<QMenu*>("BeispieleI1")->aboutToShow();  // the items are refreshed as a menu opens
  for (const char* name : {"Ableitungalgebraisch1", "Beispiel1Ableitungalgebraisch1", "Beispiel2Ableitungalgebraisch1"})
    EXPECT_TRUE(Form10->Item(name)->isEnabled()) << name;
  QString formula;
  // 9 is a start value that neither call produces, so reading 1 or 0 later proves that the hook
  // ran.
  quint8 example = 9;
  {
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w != symbolicStandIn.data()) return;
      formula = w->findChild<QLineEdit*>("Ed_Formel")->text();
      example = AnalyticDerivativeExample;
    });
    // The example item brings its own formula and sets AnalyticDerivativeExample to 1 just while
    // the window is shown. The plain item further down takes the selected function instead, here
    // g, with its blanks trimmed off.
    Form10->Item("Beispiel1Ableitungalgebraisch1")->trigger();
    EXPECT_EQ(formula, "SIN(X-1)");
    EXPECT_EQ(example, 1);
    EXPECT_EQ(AnalyticDerivativeExample, 0);
    Form10->Ed_2->setText(" X^3 ");
    Form10->SetSelectedFunction(1);
    Form10->Item("Ableitungalgebraisch1")->trigger();
    EXPECT_EQ(formula, "X^3");
    EXPECT_EQ(example, 0);
  }
  EXPECT_TRUE(Box("Chb_1")->isChecked());
  // An empty factory takes the registration back, since a test that expects these items to be
  // disabled would fail otherwise.
  RegisterPlottingWindow("TForm184", PlottingWindowFactory());
}

// ---- Derived curves in the graph window ------------------------------------------------------------------

TEST_F(FunctionsIIWindowTest, DerivedCurvesAreDrawnWhereTheyBelong) {
  InstallContentPainter();
  const struct {
    const char* f;
    const char* box;
    int slot;
    std::function<double(double)> y;  // the curve
    QList<double> xs;                 // where it must be drawn
    double emptyLeftOf;               // no pixel of its colour left of this x (NAN: no test)
  } cases[] = {
      {"2*X", "Chb_4", 3, [](double x) { return x / 2; }, {-8, -3, 2, 7}, NAN},
      {"1", "Chb_15", 22, [](double x) { return x; }, {-5, -1, 0.5, 4}, NAN},
      {"SQRT(X)", "Chb_15", 22, [](double x) { return 2.0 / 3 * std::pow(x, 1.5); }, {0.5, 2, 3}, -0.2},
      {"X^2", "Chb_5", 4, [](double x) { return 2 / std::pow(1 + 4 * x * x, 1.5); }, {-1.5, -0.75, 0.75}, NAN},
      {"X^2-3", "Chb_7", 6, [](double x) { return 3 - x * x; }, {-2, 0, 1}, NAN},
      {"X^2/4", "Chb_2", 1, [](double x) { return x / 2; }, {-6, -2, 3}, NAN},
      {"X^3/6", "Chb_3", 2, [](double x) { return x; }, {-4, 1, 5}, NAN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Open();
    // Slot 3, for example, is coloured through index 4. The value 255 is pure red, because a
    // TColor keeps red in its lowest byte; 16711680 is blue for the same reason.
    SectionStyles[1].Colours[size_t(c.slot + 1)] = 255;
    SectionStyles[1].Styles[size_t(c.slot + 1)] = PenSolid;
    Form10->Ed_1->setText(c.f);
    CheckOnly({c.box});
    const int shown = PressGraph([&] {
      for (double x : c.xs) EXPECT_TRUE(ColourNear(PaintBoxSurface, TermWalkPixel(x, c.y(x)), 255)) << x;
      if (!std::isnan(c.emptyLeftOf)) {
        // Scans the full height of the surface in the columns left of the limit. The comparison is
        // for the exact red of the curve, so axes or grid in other colours do not count.
        const QPoint edge = TermWalkPixel(c.emptyLeftOf, 0);
        int inked = 0;
        const QRgb red = ToQColor(255).rgb();
        for (int y = 0; y < PaintBoxSurface.height(); ++y)
          for (int x = 0; x < edge.x(); ++x) inked += PaintBoxSurface.pixel(x, y) == red;
        EXPECT_EQ(inked, 0);
      }
    });
    EXPECT_EQ(shown, 1);
    delete Form10.data();
  }
}

// ---- Example colours and layouts -------------------------------------------------------------------------

TEST_F(FunctionsIIWindowTest, EveryRegisteredLayoutCellParses) {
  const QList<LayoutWindowRow> rows = LayoutWindowRows();
  EXPECT_GE(rows.size(), 2);
  for (const LayoutWindowRow& row : rows) {
    for (int n = 1; n <= 4; ++n) {
      QString error;
      if (!ParseLayoutPreset(row.presets[size_t(n - 1)], &error))
        ADD_FAILURE() << row.windowClass.toStdString() << " layout " << n << ": " << error.toStdString();
    }
  }
}

// The layout is a preview: it may change styles and scaling while the graph is up, but memory and
// the colour file must afterwards be as before. The second round puts an unreadable colour into
// the file first and expects even that entry to survive byte for byte.
TEST_F(FunctionsIIWindowTest, LayoutThreeOfTheFirstWindowIsBlueOnAGridAndLeavesNoTrace) {
  InstallContentPainter();
  const QString colIni = "IniFiles/Col.ini";
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged);
    if (damaged) IniWriteStr(ColIni, "U1", "Color3", "abc");
    // Taken after the damage is written, so the comparison at the end covers the damaged text too.
    // The settings are loaded next, which makes `stored` the state as read from this very file.
    const QByteArray colBytes = Bytes(colIni);
    LoadDisplaySettings();
    const TSectionStyle stored = SectionStyles[0];
    ScalingType = 1;
    EqualScaling = 0;
    CreateFormOnce(Form1);
    Form1->show();
    // Starts as true, so the later EXPECT_FALSE also fails if the graph never opened and the menu
    // item was never read.
    bool optionsEnabled = true;
    const int shown = RunItem(Form1->Item("BeispielLayout3"), [&] {
      int blue = 0;
      for (int i = 1; i <= 24; ++i) blue += SectionStyles[0].Colours[size_t(i)] == 16711680u;
      EXPECT_EQ(blue, 24);
      EXPECT_EQ(FlagsOf(SectionStyles[0]), "A.LTGF.");
      EXPECT_EQ(SectionStyles[0].KoordCol, 16711680u);
      EXPECT_EQ(EqualScaling, 1);
      EXPECT_EQ(LayoutPreview, 1);
      optionsEnabled = Form2->Item("Optionen1")->isEnabled();
    });
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(optionsEnabled);
    EXPECT_EQ(LayoutPreview, 0);
    EXPECT_EQ(LayoutEqualScaling, 0);
    EXPECT_EQ(ScalingType, 1);
    EXPECT_EQ(EqualScaling, 0);
    EXPECT_EQ(SectionStyles[0], stored);
    EXPECT_EQ(Bytes(colIni), colBytes);
    delete Form1.data();
  }
}

// The example replaces colours, pen styles and bold flags of the first eight curves as well as the
// first fill colour. These live in two separate globals, so both are saved here and compared again
// after the graph has closed.
TEST_F(FunctionsIIWindowTest, TheFirstExampleOfTheFirstWindowDrawsInItsExampleColours) {
  const TSectionStyle stored = SectionStyles[0];
  const TColor fill0 = FillColours[0];
  CreateFormOnce(Form1);
  Form1->show();
  const int shown = RunItem(Form1->Item("Beispiell11"), [] {
    const TSectionStyle& s = SectionStyles[0];
    const TColor want[] = {16711680, 255, 32768, 8388736, 16711935, 65280, 8421504, 16776960};
    for (int i = 1; i <= 8; ++i) {
      EXPECT_EQ(s.Colours[size_t(i)], want[i - 1]) << i;
      EXPECT_EQ(s.Styles[size_t(i)], PenSolid) << i;
      EXPECT_FALSE(s.Bold[size_t(i)]) << i;
    }
    EXPECT_EQ(FlagsOf(s), "ASL.G..");
    EXPECT_EQ(s.KoordCol, 0u);
    EXPECT_EQ(FillColours[0], 65280u);
  });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(SectionStyles[0], stored);
  EXPECT_EQ(FillColours[0], fill0);
}

// The user's own colour and bold flag are set to values the example does not use, so it is visible
// both that the example overrides them and that they return. Running it with comma and point shows
// that the marking values arrive as the same numbers in either locale.
TEST_F(FunctionsIIWindowTest, ExampleFiveWithMarkingInBothLocales) {
  for (const bool comma : {true, false}) {
    SCOPED_TRACE(comma);
    DecimalComma = comma;
    SectionStyles[1].Colours[7] = 255;
    SectionStyles[1].Bold[2] = true;
    const TSectionStyle user = SectionStyles[1];
    const QByteArray global = Bytes("IniFiles/Global.ini");
    Open();
    const int shown = RunItem(Form10->Item("Beispiel51"), [] {
      EXPECT_EQ(FunctionTerms, QStringList({"SIN(X)^2+1", "SIN(X)^2+1", "SIN(X)^2+1", "COS(X)-SIN(X+2)^2",
                                            "COS(X)-SIN(X+2)^2"}));
      EXPECT_EQ(CurveOperations, QStringList({"0", "6", "8", "0", "1"}));
      const TSectionStyle& s = SectionStyles[1];
      EXPECT_EQ(s.Colours[1], 16711680u);
      EXPECT_EQ(s.Colours[7], 16776960u);
      EXPECT_EQ(s.Colours[16], 255u);
      EXPECT_EQ(s.Colours[24], 32768u);
      EXPECT_FALSE(s.Bold[2]);
      EXPECT_EQ(FlagsOf(s), "ASL.G..");
      // Adding the flags checks them together: 4 means that the four lines are on, and 0 that
      // neither range is.
      EXPECT_EQ(MarkLineX1 + MarkLineX2 + MarkLineY1 + MarkLineY2, 4);
      EXPECT_EQ(MarkRangeX + MarkRangeY, 0);
      EXPECT_DOUBLE_EQ(MarkLineX1Value, -10);
      EXPECT_DOUBLE_EQ(MarkLineX2Value, 16);
      EXPECT_DOUBLE_EQ(MarkLineY1Value, -1);
      EXPECT_DOUBLE_EQ(MarkLineY2Value, -2);
      EXPECT_TRUE(VerticalMarksWanted());
      EXPECT_TRUE(HorizontalMarksWanted());
      EXPECT_EQ(ShowGraphText, 1);
    });
    EXPECT_EQ(shown, 1);
    // The example opens the display group for its markings, but unlike the menu toggle it must not
    // store that choice, so Global.ini has to keep its bytes.
    EXPECT_TRUE(Form10->DisplayGroupShown());
    EXPECT_EQ(SectionStyles[1], user);
    EXPECT_EQ(Bytes("IniFiles/Global.ini"), global);
    EXPECT_EQ(ExampleRunning, 0);
    EXPECT_TRUE(messages_.Requests().isEmpty());
    delete Form10.data();
  }
}

// This example contains a decimal constant, so its text has to follow the locale: "0,5" with a
// comma and "0.5" with a point.
TEST_F(FunctionsIIWindowTest, TheFourthExampleWritesItsFormulaInTheLocale) {
  for (const bool comma : {true, false}) {
    DecimalComma = comma;
    Open();
    QStringList terms;
    EXPECT_EQ(RunItem(Form10->Item("Beispiel41"), [&] { terms = FunctionTerms; }), 1);
    EXPECT_EQ(terms, QStringList({comma ? "3*COS(X)^2-0,5" : "3*COS(X)^2-0.5", "X^2-2"})) << comma;
    delete Form10.data();
  }
}

// Beispiel21 is an example item, not a layout item. Passing it to RunExamplePreset shows no graph;
// it reloads the stored styles instead, which wipes out the two colours changed by hand, one in
// each section.
TEST_F(FunctionsIIWindowTest, ASenderThatIsNoLayoutItemReloadsEveryOpenWindow) {
  const TSectionStyle stored0 = SectionStyles[0], stored1 = SectionStyles[1];
  CreateFormOnce(Form1);
  Open();
  SectionStyles[0].Colours[2] = 1;
  SectionStyles[1].Colours[20] = 2;
  int shown = 0;
  {
    testing_support::ScopedModalHook hook([&](QWidget*) { ++shown; });
    RunExamplePreset(Form10->Item("Beispiel21"));
  }
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(SectionStyles[0], stored0);
  EXPECT_EQ(SectionStyles[1], stored1);
  EXPECT_EQ(LayoutPreview, 0);
}

// Both windows share one help viewer, and each moves it to its own context number. The help folder
// is global, so the old value is kept and set again at the end.
TEST_F(FunctionsIIWindowTest, HelpOfBothFunctionWindowsOpensTheirPages) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Open();
  CreateFormOnce(Form1);
  Form10->Item("Hilfe1")->trigger();
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), 2200);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Mathematical functions II");
  Form1->Item("Hilfe1")->trigger();
  EXPECT_EQ(HelpWindow()->CurrentContext(), 2100);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Mathematical functions I");
  EXPECT_TRUE(messages_.Requests().isEmpty());
  delete HelpWindow();
  SetHelpFolder(oldFolder);
}

// ---- Print preview and the example object file ---------------------------------------------------------

TEST_F(FunctionsIIWindowTest, PrintPreviewListsTheSavedFormulae) {
  Put("Formulas/fornorm.fxx", "SIN(X)\r\nCOS(K)\r\nX^2-1\r\n");
  Open();
  std::vector<ReportDocument> documents;
  testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
  Form10->Item("Drucken1")->trigger();
  testing_support::DeletePendingWindows();
  ASSERT_EQ(documents.size(), 1u);
  ASSERT_EQ(documents[0].pages.size(), 1u);
  const ReportPage& page = documents[0].pages[0];
  ASSERT_TRUE(page.Find("QRLabel1"));
  EXPECT_EQ(page.Find("QRLabel1")->text, "Saved formulae in explicit form");
  QStringList rows;
  for (const PlacedText& t : page.texts)
    if (t.itemName == "QRLabel2") rows << t.text;
  EXPECT_EQ(rows, QStringList({" SIN(X)", " X^2-1"}));
}

// A small counter takes the place of the object store, so the effect of each way of loading can be
// read as a number. The starting value 5 stands for objects already present.
TEST_F(FunctionsIIWindowTest, ADamagedExampleObjectFileLeavesTheStoreEmpty) {
  Put("Graphics/Example4.obo", "not an object file");
  int objects = 5, updates = 0;
  GraphSteps().ClearAllObjects = [&] { objects = 0; };
  GraphSteps().ObjectCount = [&] { return objects; };
  GraphSteps().UpdateObjectCommands = [&](int) { ++updates; };
  // The first two readers leave 2 objects behind before failing, one by returning false and one by
  // throwing, as a file that breaks off midway would. The throwing one spells out its bool result
  // because a lambda without a return statement would give void, which the function type does not
  // accept.
  const struct {
    const char* name;
    std::function<bool(const QString&)> load;
  } readers[] = {{"refused", [&](const QString&) { objects = 2; return false; }},
                 {"throws", [&](const QString&) -> bool { objects = 2; throw std::runtime_error("bad record"); }},
                 {"read", [&](const QString&) { objects = 3; return true; }}};
  for (const auto& r : readers) {
    SCOPED_TRACE(r.name);
    GraphSteps().LoadObjectFileOrReport = r.load;
    LoadedObjectFile = "before.obo";
    updates = 0;
    ExampleRunning = ExampleWithObjects = ExampleObjectFileNo = 1;
    LoadExampleObjectFile();
    // After a failure the half-loaded objects must be gone, the command update skipped and the
    // former file name kept. Just the successful reader leaves its 3 objects, one update and the
    // new name.
    const bool read = QString(r.name) == "read";
    EXPECT_EQ(objects, read ? 3 : 0);
    EXPECT_EQ(updates, read ? 1 : 0);
    EXPECT_EQ(LoadedObjectFile, read ? "Example4.obo" : "before.obo");
  }
  // A failed read adds no message at this level. A file that is absent is different: it is
  // reported with message 199, and the 3 objects of the last round are cleared.
  EXPECT_TRUE(messages_.Requests().isEmpty());
  QFile::remove(Home("Graphics/Example4.obo"));
  LoadExampleObjectFile();
  EXPECT_EQ(messages_.Indices(), QList<int>({199}));
  EXPECT_EQ(objects, 0);
}

// ---- Legends ---------------------------------------------------------------------------------------------

bool LegendShows(const QString& text, TColor colour) {
  const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11, GraphTextBold);
  return LegendLayer && testing_support::ShowsText(*LegendLayer, QRect(kLegendTextX, 0, 1, 400), text, font, colour,
                                                  GraphBackColor);
}

TEST_F(FunctionsIIWindowTest, TextShowsAndHidesTheLegendOfTheFirstWindow) {
  InstallContentPainter();
  InstallLegendPainter();
  SectionStyles[0].Colours[1] = 255;
  SectionStyles[0].Colours[2] = 32768;
  // The legend has to start hidden, because the first click is expected to switch it on and the
  // second to switch it off.
  SectionStyles[0].TextZeig = false;
  CreateFormOnce(Form1);
  Form1->show();
  Form1->FormulaEdit(0)->setText("X^2");
  Form1->FormulaEdit(1)->setText("SIN(X)");
  int shown = 0;
  {
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w != Form2.data()) return;
      // Counted before the ASSERT below, which would leave just this callback and not the whole
      // test.
      ++shown;
      // A deep copy of the picture without legend. Comparing it after the second click proves that
      // hiding the text restores the surface pixel for pixel.
      const QImage hidden = PaintBoxSurface.copy();
      QToolButton* text = Form2->Button("Btn_Text");
      ASSERT_TRUE(text && text->isEnabled());
      text->click();
      EXPECT_EQ(ShowGraphText, 1);
      EXPECT_EQ(Form2->Item("M_Text")->text(), "Hide text");
      EXPECT_TRUE(LegendShows("f1(x) = X^2", 255));
      EXPECT_TRUE(LegendShows("f2(x) = SIN(X)", 32768));
      // Samples one pixel inside the key of each row, so the key has to show its curve's colour
      // just as the text does.
      EXPECT_EQ(LegendLayer->pixel(75, LegendKeyY(0)), ToQColor(255).rgb());
      EXPECT_EQ(LegendLayer->pixel(75, LegendKeyY(1)), ToQColor(32768).rgb());
      EXPECT_NE(PaintBoxSurface, hidden);
      text->click();
      EXPECT_EQ(ShowGraphText, 0);
      EXPECT_EQ(Form2->Item("M_Text")->text(), "Show text");
      EXPECT_EQ(PaintBoxSurface, hidden);
    });
    Form1->Btn_DarstellenClick();
  }
  EXPECT_EQ(shown, 1);
}

// Each of the six curves gets its own colour from 1 to 6, so a match ties the wording of a row to
// its slot: "Primitive F(x)" has to appear in colour 3, the colour given to slot 22.
TEST_F(FunctionsIIWindowTest, TheLegendNamesEachCurveByItsKind) {
  InstallContentPainter();
  InstallLegendPainter();
  Open();
  Form10->Ed_1->setText("X");
  Form10->Ed_2->setText("X^2");
  CheckOnly({"Chb_1", "Chb_4", "Chb_15", "Chb_2_2", "Chb_5_2", "Chb_10"});
  const struct {
    int slot;
    const char* text;
  } rows[] = {{0, "f(x) = X"},
              {3, "Inverse function of f(x) = X"},
              {22, "Primitive F(x) of f(x) = X"},
              {10, "1st derivative of g(x) = X^2"},
              {13, "Curvature function of g(x) = X^2"},
              {18, "f(x)+g(x) = (X)+(X^2)"}};
  TColor colour = 1;
  for (const auto& r : rows) SectionStyles[1].Colours[size_t(r.slot + 1)] = colour++;
  const int shown = PressGraph([&] {
    // Forces a known state, so the click that follows switches the text on whatever the stored
    // style says.
    ShowGraphText = 0;
    Form2->Button("Btn_Text")->click();
    TColor want = 1;
    for (const auto& r : rows) EXPECT_TRUE(LegendShows(r.text, want++)) << r.text;
    // The rows read the fields as they stand.
    Form10->Ed_2->clear();
    // Two clicks hide the text and show it again, which makes the rows be built anew. The emptied
    // g then reads as 0 in the sum, still in colour 6.
    Form2->Button("Btn_Text")->click();
    Form2->Button("Btn_Text")->click();
    EXPECT_TRUE(LegendShows("f(x)+g(x) = (X)+(0)", 6));
  });
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace kv
