/*
 * Drives the window for plotting functions of x through its own widgets and checks what it passes
 * to the graph window, the saved formula file and the print preview. The windows and plotting
 * state are globals, so the fixture sets them up before a test and clears them afterwards. Graph
 * windows and dialogs are modal: a click on the opening button returns only after they close, so
 * whatever holds only while they are open is checked in a callback or hook that runs in between.
 * After the click, the tests check what was reset and what was kept. Message boxes are answered
 * and recorded by a recorder, which lets tests assert message numbers and texts without a user.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/ini_access.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "frames/formula_list.h"
#include "graph2d/content_painter.h"
#include "graph2d/function_marks.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"
#include "platform/message_box.h"
#include "platform/screen_info.h"
#include "plotting/functions_window.h"
#include "plotting/plotting_commands.h"
#include "reports/formula_list_report.h"
#include "reports/table_reports.h"
#include "support/key_events.h"
#include "support/list_texts.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/topic_window_driver.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::ListTexts;
using testing_support::WhileGraphShown;

// Form1, Form2, Form13 and Form21 are global pointers that turn null once their window is deleted.
// This is why tests may delete Form1 themselves and TearDown still tests each pointer before
// deleting.
class FunctionsWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    // With type 3 the graph command resets EqualScaling to 0, so tests start from unequal scaling
    // unless they choose another type.
    ScalingType = 3;
    GraphSteps() = {};
    RegisterPlottingCommands();
  }
  // Windows are deleted while the settings are still open; the settings close just before the base
  // class cleans up.
  void TearDown() override {
    if (Form13) delete Form13.data();
    if (Form2) delete Form2.data();
    if (Form1) delete Form1.data();
    if (Form21) delete Form21.data();
    testing_support::DeletePendingWindows();
    // The lookups and callbacks registered from here on are global and would otherwise stay in
    // force for the next test.
    RegisterGraphTopicForm("TForm1", FormLookup());
    UnregisterPrintMode(kFormulasIPrintMode);
    SetPointInscriptionSource({});
    SetFunctionPointCoords(nullptr);
    GraphSteps() = {};
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // Settings such as MFIShowAll or the availability of a demonstration must be set before this
  // call when a test wants the window built with them.
  TForm1* Open() {
    CreateFormOnce(Form1);
    Form1->show();
    return Form1.data();
  }
  // Field numbers start at 1 as in the widget names, while slots start at 0: field 4 is slot 3.
  QLineEdit* Field(int n) const { return Form1->findChild<QLineEdit*>(QStringLiteral("Ed_%1").arg(n)); }
  MaskEdit* Number(const char* name) const { return Form1->findChild<MaskEdit*>(name); }
  QCheckBox* Check(const char* name) const { return Form1->findChild<QCheckBox*>(name); }
  // Sends real key events, so the field's own key handling takes part, such as turning sin(x) into
  // SIN(X). The field is cleared first because typed keys are added to the text already there.
  void Type(int n, const QString& text) {
    Field(n)->clear();
    QTest::keyClicks(Field(n), text);
  }
  void SetNumber(const char* name, const QString& text) { testing_support::TypeNumber(Number(name), text); }
  // Presses Graph; `during` runs while the graph window is shown. Returns how often it was shown.
  int PressGraph(const std::function<void()>& during = {}) {
    // The click returns only once the graph window has closed, so values handed over just for the
    // plot have to be read in `during`.
    return WhileGraphShown([&] { Form1->Btn_Graph->click(); }, during);
  }
  QStringList ListItems() const { return ListTexts(Form1->Lb_Formeln); }

  // Questions are answered with Yes unless a test queues another reply through Answer; a queued
  // reply serves one question, then Yes applies again.
  testing_support::MessageRecorder messages_{MrYes};
};

// ---- Graph command ------------------------------------------------------------------------------------

TEST_F(FunctionsWindowTest, ControlsCarryTheirNames) {
  Open();
  // Missing widgets are counted instead of asserted one by one, so the lookups go on after the
  // first gap and the failure shows how many are absent.
  int missing = 0;
  for (int i = 1; i <= 8; ++i) missing += Field(i) == nullptr;
  for (const char* name : {"Ed_Vert1", "Ed_Vert2", "Ed_Vert3", "Ed_Vert4", "Ed_Hor1", "Ed_Hor2", "Ed_Hor3",
                           "Ed_Hor4", "Ed_P1X", "Ed_P1Y", "Ed_P2X", "Ed_P2Y"})
    missing += Number(name) == nullptr;
  for (const char* name : {"Chb_Ger1", "Chb_Ger2", "Chb_Ger3", "Chb_Ger4", "Chb_Ger5", "Chb_Ger6", "Chb_P1",
                           "Chb_P2", "Chb_Werte"})
    missing += Check(name) == nullptr;
  for (const char* name : {"Rg_Auswahl", "Lb_Formeln", "GroupBox1", "Btn_Graph", "Btn_Abbruch", "BitBtn1"})
    missing += Form1->findChild<QWidget*>(name) == nullptr;
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(Form1->windowTitle(), "Mathematical functions I");
  EXPECT_EQ(Form1->width(), 768);
  EXPECT_EQ(TopicForm("TForm1"), Form1.data());
  // Number fields hold right-aligned text of ten characters: five blanks and the five characters
  // of 0,000.
  EXPECT_EQ(Number("Ed_P1X")->Text(), "     0,000");
}

TEST_F(FunctionsWindowTest, FitsASmallScreenWithTheDisplayGroupAndStartsInTheFirstFormula) {
  SetScreenSize(800, 600);
  // The display group adds to the height, so the window must fit both with it (548 at most) and
  // without it (408 at most).
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    MFIShowAll = shown;
    Open();
    // Without an active window QApplication::focusWidget() would not report the field that has the
    // focus.
    QApplication::setActiveWindow(Form1);
    EXPECT_EQ(Form1->width(), 768);
    EXPECT_LE(Form1->height(), shown ? 548 : 408);
    int cut = 0;
    for (const QWidget* child : Form1->findChildren<QWidget*>()) {
      // Hidden children have no place to check, and menus are windows of their own whose position
      // does not relate to this one.
      if (!child->isVisibleTo(Form1) || child->isWindow()) continue;
      // Controls may sit inside group boxes, so their origin is mapped to window coordinates
      // before the comparison.
      const QRect inWindow(child->mapTo(Form1, QPoint(0, 0)), child->size());
      if (!Form1->rect().contains(inWindow)) {
        ++cut;
        ADD_FAILURE() << child->objectName().toStdString() << " is cut off";
      }
    }
    EXPECT_EQ(cut, 0);
    EXPECT_EQ(QApplication::focusWidget(), Field(1));
    // Deleting the window makes the next pass build a new one under the other MFIShowAll value.
    delete Form1.data();
  }
}

TEST_F(FunctionsWindowTest, TypedFunctionsAreHandedOverWhileTheGraphIsOpen) {
  Open();
  Type(1, "sin(x)");
  Type(3, "  x^2/10 ");
  Type(7, "2*cos(x)");
  // A field holding only blanks counts as empty, so slot 4 is absent from the slot numbers below.
  Type(5, "   ");
  EXPECT_EQ(Field(1)->text(), "SIN(X)");
  const int shown = PressGraph([] {
    EXPECT_EQ(FunctionTerms, QStringList({"SIN(X)", "X^2/10", "2*COS(X)"}));
    // Slot numbers run parallel to the terms and keep the gaps: fields 1, 3 and 7 give 0, 2 and 6.
    EXPECT_EQ(SlotNumbers, QStringList({"0", "2", "6"}));
    EXPECT_EQ(FunctionTermsHandedOver, 1);
    EXPECT_EQ(RadianMode, 1);
    EXPECT_EQ(FunctionPlotMode, 1);
    EXPECT_EQ(DemoNumber, 0);
    EXPECT_EQ(DemoMouseDriven, 0);
    // The handed-over term has lost its outer blanks, but the field may still hold them, so they
    // are trimmed here before comparing.
    EXPECT_EQ(TopicText("TForm1", "Ed_3").trimmed(), "X^2/10");
  });
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(Form2);
  // The handover lasts only as long as the graph window; RadianMode is the exception and stays
  // set.
  EXPECT_TRUE(FunctionTerms.isEmpty());
  EXPECT_TRUE(SlotNumbers.isEmpty());
  EXPECT_EQ(FunctionTermsHandedOver, 0);
  EXPECT_EQ(FunctionPlotMode, 0);
  EXPECT_EQ(RadianMode, 1);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(FunctionsWindowTest, EnterWalksTheFieldsAndCommasBecomePoints) {
  // With the decimal point in force a typed comma is replaced: 2,5*x ends up as 2.5*X.
  DecimalComma = false;
  // Enter moves on from field 8 into the display group, and a hidden field could not take the
  // focus.
  MFIShowAll = true;
  Open();
  QApplication::setActiveWindow(Form1);
  Field(1)->setFocus();
  QTest::keyClicks(Field(1), "2,5*x");
  EXPECT_EQ(Field(1)->text(), "2.5*X");
  QTest::keyClick(Field(1), Qt::Key_Return);
  EXPECT_TRUE(Field(2)->hasFocus());
  Field(8)->setFocus();
  QTest::keyClick(Field(8), Qt::Key_Enter);
  EXPECT_TRUE(Number("Ed_Vert1")->hasFocus());
  Number("Ed_Hor4")->setFocus();
  QTest::keyClick(Number("Ed_Hor4"), Qt::Key_Return);
  // The last number field leads back to the first formula, so Enter goes round in a circle.
  EXPECT_TRUE(Field(1)->hasFocus());
}

TEST_F(FunctionsWindowTest, GraphRunsOnAWindowThatWasNeverShown) {
  CreateFormOnce(Form1);
  // Set without key events, yet the graph receives X^2: upper case does not depend on typing.
  Field(1)->setText("x^2");
  QStringList during;
  // The hook is called with the modal window that opens, so it compares the widget with Form2
  // before reading anything.
  testing_support::ScopedModalHook hook([&](QWidget* w) {
    if (w == Form2.data()) during = FunctionTerms;
  });
  Form1->Btn_DarstellenClick();
  EXPECT_EQ(during, QStringList({"X^2"}));
  EXPECT_FALSE(Form1->isVisible());
}

TEST_F(FunctionsWindowTest, CoordinateValuesRunAsDemonstration) {
  // Made available before the window opens; otherwise the check box is disabled and the click
  // below would do nothing.
  SetDemonstrationAvailable(68, true);
  Open();
  Type(2, "X");
  Check("Chb_Werte")->click();
  const int shown = PressGraph([] {
    EXPECT_EQ(DemoNumber, 68);
    EXPECT_EQ(DemoMouseDriven, 1);
    EXPECT_EQ(ShowGraphText, 1);
  });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(DemoNumber, 0);
  EXPECT_EQ(DemoMouseDriven, 0);
  EXPECT_EQ(ShowGraphText, 0);
}

TEST_F(FunctionsWindowTest, CoordinateValuesWaitForTheirDemonstration) {
  Open();
  EXPECT_FALSE(Check("Chb_Werte")->isEnabled());
  EXPECT_FALSE(Form1->Item("AlleFormeln1")->isEnabled());
  Type(1, "X");
  // setChecked works on a disabled check box, where click() would not. This gives a checked box
  // without its demonstration, and the graph must still run with number 0.
  Check("Chb_Werte")->setChecked(true);
  // 9 is neither 0 nor 68, so the check afterwards also proves that the callback has written the
  // value.
  quint8 demo = 9;
  EXPECT_EQ(PressGraph([&] { demo = DemoNumber; }), 1);
  EXPECT_EQ(demo, 0);
  {
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w == Form2.data()) demo = DemoNumber;
    });
    Form1->Item("Beispiel51")->trigger();
  }
  EXPECT_EQ(demo, 0);
  EXPECT_FALSE(Check("Chb_Werte")->isChecked());
  delete Form1.data();
  SetDemonstrationAvailable(68, true);
  Open();
  EXPECT_TRUE(Check("Chb_Werte")->isEnabled());
}

TEST_F(FunctionsWindowTest, MissingOrMalformedFunctionsKeepTheGraphClosed) {
  const struct {
    // 0 means that nothing is typed into any field.
    int field;
    const char* text;
    int message;
    const char* shows;
  } cases[] = {
      {0, "", 133, "Representation without function not possible !"},
      {4, "    ", 133, "Representation without function not possible !"},
      {2, "SIN(", 74, "2nd function is defined incorrectly"},
      {8, "Y+X", 74, "8th function is defined incorrectly"},
      {1, "2*", 74, "1st function is defined incorrectly"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Open();
    if (c.field) Type(c.field, c.text);
    // A marker value: a refused command must leave it alone, which shows that the formulas are
    // checked before any state is changed.
    DemoNumber = 7;
    messages_.Clear();
    EXPECT_EQ(PressGraph(), 0);
    // Asserted rather than expected, because the lines below index the first recorded message.
    ASSERT_EQ(messages_.Indices(), QList<int>({c.message}));
    EXPECT_TRUE(messages_.Texts()[0].contains(c.shows)) << messages_.Texts()[0].toStdString();
    EXPECT_EQ(messages_.Requests()[0].type, MsgError);
    EXPECT_EQ(DemoNumber, 7);
    EXPECT_TRUE(FunctionTerms.isEmpty());
    delete Form1.data();
  }
}

// The main road in both locales: the fields and the graph's scale values are written with the locale's
// decimal separator, and only with it.
TEST_F(FunctionsWindowTest, FieldsAndScaleValuesFollowTheLocaleSeparator) {
  InstallContentPainter();
  MFIShowAll = true;
  for (const bool comma : {false, true}) {
    SCOPED_TRACE(comma ? "decimal comma" : "decimal point");
    CloseGlobalSettings();
    // The ini file from the previous pass must go so that the settings start afresh under the new
    // separator. A file that does not exist is fine too.
    ASSERT_TRUE(!QFile::exists(Home("IniFiles/Global.ini")) || QFile::remove(Home("IniFiles/Global.ini")));
    DecimalComma = comma;
    InitGlobalSettings();
    LoadDisplaySettings();
    const QChar separator = comma ? u',' : u'.';
    const QChar other = comma ? u'.' : u',';
    auto written = [](const char* value, QChar with) {
      // Pads to ten characters like the scale values and number fields: -24.000 gets three blanks
      // in front, 0.000 gets five.
      return QStringLiteral("%1").arg(QString::fromLatin1(value).replace(u'.', with), 10);
    };
    Open();
    EXPECT_EQ(Number("Ed_Vert1")->Text(), written("0.000", separator));
    Type(1, "X/2");
    const int shown = PressGraph([&] {
      // PaintBoxSurface is laid out from the corner of Pb_PaintBox1, so the inner box is shifted
      // into that coordinate system.
      const QRect box = Form2->Pb_PaintBox2->geometry().translated(-Form2->Pb_PaintBox1->pos());
      // The x values stand in a strip below the box and the y values in a narrow one along its
      // left edge. The strips reach a little past the box so that outer labels are covered as
      // well.
      const QRect xValues(0, box.bottom(), box.right() + 40, 30);
      const QRect yValues(-10, box.top(), 14, box.height());
      auto shows = [](const QRect& area, const QString& text) {
        return testing_support::ShowsText(PaintBoxSurface, area, text, GraphFont(), GraphFontColor, GraphBackColor);
      };
      for (const char* x : {"-24.000", "6.000", "18.000"}) {
        EXPECT_TRUE(shows(xValues, written(x, separator))) << x;
        // The same number with the other separator must not be found, which rules out a comparison
        // that would accept either form.
        EXPECT_FALSE(shows(xValues, written(x, other))) << x;
      }
      for (const char* y : {"4.000", "-2.000"}) {
        EXPECT_TRUE(shows(yValues, written(y, separator))) << y;
        EXPECT_FALSE(shows(yValues, written(y, other))) << y;
      }
    });
    EXPECT_EQ(shown, 1);
    delete Form1.data();
  }
}

// At a screen scaling of 1.5 the curve is drawn at the screen's own resolution: a flat line inks one
// device pixel in each device column, where a picture drawn in logical pixels and scaled up inks two in
// every other column.
TEST_F(FunctionsWindowTest, CurvesAreDrawnAtTheScreensResolution) {
  InstallContentPainter();
  LoadDisplaySettings();
  // Set before the window opens, so that the graph's surface is created with this ratio.
  devicePixelRatio_ = 1.5;
  Open();
  Type(1, "X/20");
  const int shown = PressGraph([] {
    ASSERT_EQ(PaintBoxSurface.devicePixelRatio(), 1.5);
    EXPECT_EQ(LayerSize(PaintBoxSurface), Form2->Pb_PaintBox1->size());
    // Curve pixels are recognised by the exact colour of the first function, so blended edge
    // pixels would not count.
    const QRgb curve = ToQColor(SectionStyles[ActiveSection].Colours[1]).rgb();
    int columns = 0, thick = 0;
    for (int x = 0; x < PaintBoxSurface.width(); ++x) {
      int inked = 0;
      for (int y = 0; y < PaintBoxSurface.height(); ++y) inked += PaintBoxSurface.pixel(x, y) == curve;
      columns += inked > 0;
      thick += inked > 1;
    }
    // At a ratio of 1.5 a box 600 wide covers 900 device columns and more than 840 must be inked,
    // which leaves some slack. Multiplying by 14 before dividing by 10 matters, since 14 / 10
    // alone is 1 in integers.
    EXPECT_GT(columns, Form2->Pb_PaintBox2->width() * 14 / 10);
    EXPECT_EQ(thick, 0);
  });
  EXPECT_EQ(shown, 1);
}

TEST_F(FunctionsWindowTest, MarksAndPointsAreReadOnlyWhenChecked) {
  MFIShowAll = true;  // the marks and points are in the display group
  Open();
  Type(1, "X");
  // Chb_Ger2 stays unchecked, so this value must survive although Ed_Vert2 says 3.
  MarkLineX2Value = 5;
  SetNumber("Ed_Vert1", "-6");
  SetNumber("Ed_Vert2", "3");
  SetNumber("Ed_Hor3", "1,5");
  SetNumber("Ed_Hor4", "2");
  SetNumber("Ed_P2X", "x");  // the mask takes no letter: no number, but P2 is not checked
  SetNumber("Ed_P1X", "2");
  SetNumber("Ed_P1Y", "2,5");
  Check("Chb_Ger1")->click();
  Check("Chb_Ger6")->click();
  Check("Chb_P1")->click();
  // A flag left over from earlier: the command has to clear it for an unchecked mark, not only set
  // flags for checked ones.
  MarkLineX2 = 1;
  EXPECT_EQ(PressGraph([] {
              EXPECT_EQ(MarkLineX1, 1);
              EXPECT_EQ(MarkLineX2, 0);
              EXPECT_EQ(MarkRangeY, 1);
            }),
            1);
  EXPECT_DOUBLE_EQ(MarkLineX1Value, -6);
  EXPECT_DOUBLE_EQ(MarkLineX2Value, 5);
  EXPECT_DOUBLE_EQ(MarkRangeYFrom, 1.5);
  EXPECT_DOUBLE_EQ(MarkRangeYTo, 2);
  EXPECT_DOUBLE_EQ(PointCoords[0], 2);
  EXPECT_DOUBLE_EQ(PointCoords[1], 2.5);
  EXPECT_TRUE(messages_.Requests().isEmpty());

  // A checked field that is no number stops the command before anything is handed over.
  Check("Chb_P2")->click();
  DemoNumber = 9;
  EXPECT_EQ(PressGraph(), 0);
  ASSERT_EQ(messages_.Requests().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].startsWith("'x' does not fit ")) << messages_.Texts()[0].toStdString();
  EXPECT_TRUE(messages_.Texts()[0].endsWith(": it takes numbers only."));
  EXPECT_EQ(DemoNumber, 9);
  // Still 1 from the first run, as the refused command did not touch the marks.
  EXPECT_EQ(MarkLineX1, 1);
}

TEST_F(FunctionsWindowTest, ThePainterDrawsPointOneWhereTheGraphCommandPutIt) {
  MFIShowAll = true;  // the marks and points are in the display group
  Open();
  Type(1, "X");
  SetNumber("Ed_P1X", "2");
  SetNumber("Ed_P1Y", "2,5");
  Check("Chb_P1")->click();
  // Stays empty if the callback never runs or no point is reported, which keeps both cases apart
  // from a point at the origin.
  std::optional<QPointF> drawnAt;
  PressGraph([&] {
    // Put in while the graph window is open (it is modal, so no click reaches this window).
    Number("Ed_P1X")->SetText("7");
    AlignMaskEditTexts({Number("Ed_P1X")});
    // The field reads 7 by now, but the painter must get the coordinates stored when Graph was
    // pressed: 2 and 2.5.
    drawnAt = CheckedFunctionPoint(1);
  });
  ASSERT_TRUE(drawnAt.has_value());
  EXPECT_EQ(*drawnAt, QPointF(2, 2.5));
}

TEST_F(FunctionsWindowTest, AHeldEscapeClosesOneWindow) {
  Open();
  bool textsOpenAfterRepeat = false, textsClosed = false;
  testing_support::ScopedModalHook hook([&](QWidget* w) {
    if (w != Form13.data()) return;
    // The repeats of a held key must not close the dialog; only the new key press below does.
    testing_support::PressHeldEscape(Form13);
    textsOpenAfterRepeat = Form13->isVisible();
    QTest::keyClick(Form13, Qt::Key_Escape);
    // The dialog may be hidden or already deleted by then, so the pointer is tested before it is
    // used.
    textsClosed = !Form13 || !Form13->isVisible();
  });
  Form1->BitBtn1->click();  // the point texts
  EXPECT_TRUE(textsOpenAfterRepeat);
  EXPECT_TRUE(textsClosed);
  testing_support::PressHeldEscape(Form1->Btn_Graph);  // the repeats that follow reach this window
  // Closing deletes the window later, so pending deletions are carried out here; otherwise a
  // window closed by mistake would still seem to be there.
  testing_support::DeletePendingWindows();
  ASSERT_TRUE(Form1);
  QTest::keyClick(Form1, Qt::Key_Escape);
  testing_support::DeletePendingWindows();
  EXPECT_FALSE(Form1);
}

TEST_F(FunctionsWindowTest, ScalingTypeDecidesWhetherEqualScalingStays) {
  Open();
  Type(1, "X");
  for (quint8 type : {0, 1, 2, 3}) {
    ScalingType = type;
    // Set again in each pass, because types 0 and 3 reset it to 0 while 1 and 2 keep it.
    EqualScaling = 1;
    PressGraph([&] { EXPECT_EQ(EqualScaling, type == 1 || type == 2 ? 1 : 0) << int(type); });
  }
}

TEST_F(FunctionsWindowTest, ClosingClearsTheXMarksOnly) {
  Open();
  // All flags are set, so the checks below separate those that closing clears from the y marks it
  // leaves.
  MarkLineX1 = MarkLineX2 = MarkRangeX = MarkLineY1 = MarkRangeY = SimulationActive = 1;
  Form1->Btn_Abbruch->click();
  testing_support::DeletePendingWindows();
  EXPECT_FALSE(Form1);
  EXPECT_EQ(MarkLineX1 + MarkLineX2 + MarkRangeX + SimulationActive, 0);
  EXPECT_EQ(MarkLineY1, 1);
  EXPECT_EQ(MarkRangeY, 1);
}

TEST_F(FunctionsWindowTest, DisplayGroupFollowsTheOptionAndTheSetting) {
  MFIShowAll = false;
  Open();
  QAction* option = Form1->Item("M_Darst");
  EXPECT_FALSE(Form1->DisplayGroupShown());
  EXPECT_EQ(option->text(), "Show form range \"Display\"");
  option->trigger();
  EXPECT_TRUE(Form1->DisplayGroupShown());
  EXPECT_EQ(option->text(), "Hide form range \"Display\"");
  // The choice is stored as soon as the option is used, not when the window closes.
  EXPECT_TRUE(IniReadBool(GlobalIni, "MFI", "All"));
  Check("Chb_Ger2")->setChecked(true);
  Check("Chb_P2")->setChecked(true);
  option->trigger();
  EXPECT_FALSE(Form1->DisplayGroupShown());
  EXPECT_FALSE(IniReadBool(GlobalIni, "MFI", "All"));
  // Hiding the group also unchecks its boxes, so no mark or point stays switched on out of sight.
  EXPECT_FALSE(Check("Chb_Ger2")->isChecked());
  EXPECT_FALSE(Check("Chb_P2")->isChecked());
}

TEST_F(FunctionsWindowTest, PointInscriptionsAreEditedInTheirDialog) {
  Open();
  PointText1 = "A";
  testing_support::ScopedModalHook hook([](QWidget* w) {
    if (w != Form13.data()) return;
    EXPECT_EQ(Form13->Edit1->text(), "A");
    Form13->Edit2->clear();
    // 26 characters are typed and the edit keeps the first 20, which end after "first".
    QTest::keyClicks(Form13->Edit2, "Maximum of the first curve");
    Form13->Btn_Ok->click();
  });
  Form1->BitBtn1->click();
  EXPECT_EQ(PointText1, "A");
  EXPECT_EQ(PointText2, "Maximum of the first");
  EXPECT_EQ(PointInscription(2), "Maximum of the first");
}

TEST_F(FunctionsWindowTest, ExampleWithMarkingFillsTheWindowAndRestoresStyles) {
  MFIShowAll = true;
  Open();
  // Stands for the user's own colour and is saved, so the test can tell whether the example puts
  // it back after the graph closes.
  SectionStyles[0].Colours[1] = 255;
  SaveSectionStyles();
  const bool stored = IniReadBool(GlobalIni, "MFI", "All");
  int during = 0;
  {
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w != Form2.data()) return;
      // Counted because expectations inside the hook would be skipped without notice if the graph
      // never opened.
      ++during;
      EXPECT_EQ(FunctionTerms.size(), 5);
      EXPECT_EQ(ExampleRunning, 1);
      EXPECT_EQ(SectionStyles[0].Colours[1], 16711680u);  // the example colour of f1
      EXPECT_EQ(PointInscription(1), "Analysis point");
    });
    Form1->Item("Beispiel41")->trigger();
  }
  EXPECT_EQ(during, 1);
  // The formulas of the example stay in the fields after the graph has closed, whereas styles and
  // ExampleRunning go back.
  EXPECT_EQ(Field(1)->text(), "SINH(X^2)");
  EXPECT_EQ(Field(5)->text(), "2*COS(X)+SIN(X)^2");
  EXPECT_DOUBLE_EQ(MarkLineX1Value, -6);
  EXPECT_DOUBLE_EQ(PointCoords[1], 2.5);
  EXPECT_TRUE(Form1->DisplayGroupShown());  // shown after example 4
  EXPECT_TRUE(Check("Chb_P1")->isChecked());
  EXPECT_EQ(ExampleRunning, 0);
  EXPECT_EQ(SectionStyles[0].Colours[1], 255u);
  EXPECT_EQ(IniReadBool(GlobalIni, "MFI", "All"), stored);  // an example stores no display setting
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(FunctionsWindowTest, CoordinateExampleChecksValuesOnlyFromItsOwnItem) {
  SetDemonstrationAvailable(68, true);
  Open();
  quint8 demo = 0;
  testing_support::ScopedModalHook hook([&](QWidget* w) {
    if (w == Form2.data()) demo = DemoNumber;
  });
  Form1->Item("Beispiel51")->trigger();
  EXPECT_EQ(demo, 68);
  // Any sender other than the menu item itself makes the same handler run the example without
  // coordinate values, so the demonstration number is 0.
  QAction layout;
  Form1->Beispiel51Click(&layout);
  EXPECT_EQ(demo, 0);
  EXPECT_FALSE(Check("Chb_Werte")->isChecked());
}

TEST_F(FunctionsWindowTest, ExampleWithObjectsReportsTheMissingObjectFile) {
  ASSERT_TRUE(QFile::remove(DataPath(QStringLiteral("Graphics/Example4.obo"))));
  Open();
  int during = 0;
  {
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w != Form2.data()) return;
      ++during;
      EXPECT_EQ(ExampleWithObjects, 1);
      EXPECT_EQ(ExampleObjectFileNo, 1);
    });
    Form1->Item("Beispiel61")->trigger();
  }
  EXPECT_EQ(during, 1);
  EXPECT_EQ(messages_.Indices(), QList<int>({199}));
  // The request to clear stays pending after the example and is carried out by the next graph
  // command.
  EXPECT_EQ(ClearObjectsBeforePlot, 1);
  EXPECT_EQ(ExampleWithObjects, 0);
  EXPECT_EQ(ExampleObjectFileNo, 0);
  // -1 would show that the callback never ran; 1 shows that the objects were cleared before the
  // graph window appeared.
  int cleared = 0, clearedBeforeShow = -1;
  GraphSteps().ClearAllObjects = [&] { ++cleared; };
  PressGraph([&] { clearedBeforeShow = cleared; });
  EXPECT_EQ(clearedBeforeShow, 1);
  EXPECT_EQ(ClearObjectsBeforePlot, 0);
}

// ---- Saved formula list --------------------------------------------------------------------------------

TEST_F(FunctionsWindowTest, ListShowsTheFormulasOfXAndFillsTheSelectedField) {
  // Only formulas whose sole variable is X are listed. Those in P, K or W are left out, and so is
  // Y+X, which holds a second variable.
  Put("Formulas/fornorm.fxx", "SIN(X)\r\nPI*X\r\n2*P\r\nCOS(K)\r\nY+X\r\nR*W\r\n");
  Open();
  EXPECT_EQ(ListItems(), QStringList({"SIN(X)", "PI*X"}));
  Form1->SetSelectedSlot(3);
  Form1->Lb_Formeln->setCurrentRow(1);
  Form1->Lb_FormelnDblClick();
  EXPECT_EQ(Field(4)->text(), "PI*X");
}

TEST_F(FunctionsWindowTest, SavingAFormulaFromItsField) {
  Put("Formulas/fornorm.fxx", "COS(K)\r\n");
  Open();
  Type(2, "sin(x)+x");
  QTest::mouseClick(Field(2), Qt::LeftButton);  // selects slot 2
  EXPECT_EQ(Form1->SelectedSlot(), 1);
  // Saving in polar form writes the formula with W in place of X, so it goes into the file but not
  // into this list.
  Form1->Item("P_Polarform1")->trigger();
  EXPECT_TRUE(ListItems().isEmpty());
  // The second identical save adds no line and gives message 75, the only message up to the check
  // below.
  Form1->Item("P_Polarform1")->trigger();
  Form1->Item("Normalform1")->trigger();
  EXPECT_EQ(ListItems(), QStringList({"SIN(X)+X"}));
  EXPECT_EQ(Form1->Lb_Formeln->currentRow(), 0);
  // New formulas are appended, and lines that this window does not list stay in place.
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("COS(K)\r\nSIN(W)+W\r\nSIN(X)+X\r\n"));
  EXPECT_EQ(messages_.Indices(), QList<int>({75}));

  Form1->SetSelectedSlot(6);  // an empty field
  Form1->Item("Normalform1")->trigger();
  ASSERT_EQ(messages_.Indices(), QList<int>({75, 74}));
  EXPECT_TRUE(
      messages_.Texts()[1].contains("Function is defined incorrectly . This formula cannot be saved"));
}

TEST_F(FunctionsWindowTest, FailedWriteAddsNothing) {
  Open();
  QFile::remove(SavedFormulaFile());
  // A directory under the file's name makes the write fail. The file has to be removed first,
  // since the name can be taken only once.
  ASSERT_TRUE(QDir().mkpath(SavedFormulaFile()));
  Type(1, "X^3");
  Form1->SetSelectedSlot(0);
  Form1->Item("Normalform1")->trigger();
  // The list gains an entry only if the file was written, so both keep the same content.
  EXPECT_TRUE(ListItems().isEmpty());
  ASSERT_EQ(messages_.Requests().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].contains("could not be written"));
}

TEST_F(FunctionsWindowTest, DeletingKeepsTheLinesOfOtherWindows) {
  Put("Formulas/fornorm.fxx", "COS(K)\r\nSIN(X)\r\nY+X\r\nPI*X\r\nR*W\r\n");
  Open();
  // Row 0 of the list is the second line of the file, so deleting must not use the row as a line
  // number.
  Form1->Lb_Formeln->setCurrentRow(0);
  // Only the first deletion is refused; the second question gets the default Yes.
  messages_.Answer({MrNo});
  Form1->Formellschen1Click();
  EXPECT_EQ(ListItems(), QStringList({"SIN(X)", "PI*X"}));
  Form1->Lb_Formeln->setCurrentRow(0);
  Form1->Formellschen1Click();
  EXPECT_EQ(ListItems(), QStringList({"PI*X"}));
  EXPECT_EQ(Form1->Lb_Formeln->currentRow(), 0);
  // Only SIN(X) is gone, and the formulas of other kinds keep their order.
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("COS(K)\r\nY+X\r\nPI*X\r\nR*W\r\n"));
  ASSERT_EQ(messages_.Indices(), QList<int>({10, 10}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Formula:  [ SIN(X) ]"));
}

TEST_F(FunctionsWindowTest, LoadingTheExampleLibraryLocksTheSavedList) {
  Put("Formulas/fornorm.fxx", "TAN(X)\r\n");
  Put("Examples/fornorm.bsb", "SIN(X)\r\nCOS(K)\r\nX^2\r\n");
  Open();
  Form1->Item("BspBib_Laden")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({160}));
  // The library passes the same filter as the saved list, so COS(K) is missing here too.
  EXPECT_EQ(ListItems(), QStringList({"SIN(X)", "X^2"}));
  EXPECT_EQ(Form1->ExampleLibraryMode(), 1);
  EXPECT_FALSE(Form1->Formel1->menuAction()->isEnabled());
  EXPECT_FALSE(Form1->Item("BspBib_Laden")->isEnabled());
  // Under the default policy a right click goes to the field's own event handler instead of a menu
  // set by the window.
  EXPECT_EQ(Field(1)->contextMenuPolicy(), Qt::DefaultContextMenu);
  // Loading changes the list on screen only; the user's file stays as it was.
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray("TAN(X)\r\n"));
}

TEST_F(FunctionsWindowTest, SavingTheExampleLibraryAsksWheneverTheFileHoldsFormulas) {
  const struct {
    const char* saved;
    // Message numbers expected in this case; an empty list means that the file is replaced without
    // a question.
    QList<int> asked;
    int answer;
    const char* after;
  } cases[] = {
      {"", {}, MrYes, "SIN(X)\r\nCOS(K)\r\n"},
      {"COS(K)\r\n", {161}, MrNo, "COS(K)\r\n"},  // nothing shown, still asked
      {"COS(K)\r\n", {161}, MrYes, "SIN(X)\r\nCOS(K)\r\n"},
      {"TAN(X)\r\n", {161}, MrNo, "TAN(X)\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    Put("Formulas/fornorm.fxx", c.saved);
    Put("Examples/fornorm.bsb", "SIN(X)\r\nCOS(K)\r\n");
    Open();
    messages_.Clear();
    messages_.Answer({c.answer});
    Form1->Item("BspBib_Speichern")->trigger();
    EXPECT_EQ(messages_.Indices(), c.asked);
    EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), QByteArray(c.after));
    if (c.answer == MrYes) {
      // The file receives both library formulas, but the list shows only the one in X.
      EXPECT_EQ(ListItems(), QStringList({"SIN(X)"}));
      EXPECT_EQ(Form1->ExampleLibraryMode(), 0);
      EXPECT_TRUE(Form1->Formel1->menuAction()->isEnabled());
    }
    delete Form1.data();
  }
}

TEST_F(FunctionsWindowTest, ListPopupOffersWhatTheListAllows) {
  Open();
  // The popup handler is called directly, so no menu has to open; it sets the visibility of the
  // items from the list's current content.
  Form1->Pop_LoeschenPopup();
  EXPECT_FALSE(Form1->Item("Formelverwenden1")->isVisible());
  EXPECT_FALSE(Form1->Item("Formellschen2")->isVisible());
  Form1->Formel1Click();
  EXPECT_FALSE(Form1->Item("Formellschen1")->isEnabled());
  // Added to the widget alone, which shows that the handlers look at the list and not at the file.
  Form1->Lb_Formeln->addItem("SIN(X)");
  Form1->Pop_LoeschenPopup();
  EXPECT_TRUE(Form1->Item("Formelverwenden1")->isVisible());
  EXPECT_TRUE(Form1->Item("Formellschen2")->isVisible());
  Form1->Formel1Click();
  EXPECT_TRUE(Form1->Item("Formellschen1")->isEnabled());
}

// ---- Print preview -------------------------------------------------------------------------------------

TEST_F(FunctionsWindowTest, PrintPreviewListsTheShownFormulas) {
  Put("Formulas/fornorm.fxx", "SIN(X)\r\nCOS(K)\r\nPI*X\r\n");
  Open();
  std::vector<ReportDocument> documents;
  testing_support::ScopedPreviewHook hook([&](Report& report) {
    documents.push_back(report.Run());
    documents.push_back(report.Run());  // printing from the preview runs it again
  });
  Form1->Item("Drucken1")->trigger();
  testing_support::DeletePendingWindows();
  EXPECT_FALSE(Form21);
  ASSERT_EQ(documents.size(), 2u);
  for (const ReportDocument& doc : documents) {
    ASSERT_EQ(doc.pages.size(), 1u);
    const ReportPage& page = doc.pages[0];
    ASSERT_TRUE(page.Find("QRLabel1"));
    EXPECT_EQ(page.Find("QRLabel1")->text, "Saved formulae in explicit form");
    QStringList rows;
    for (const PlacedText& t : page.texts)
      if (t.itemName == "QRLabel2") rows << t.text;
    // Each row is printed with a blank in front, and the order is that of the list.
    EXPECT_EQ(rows, QStringList({" SIN(X)", " PI*X"}));
    // These labels must print nothing here; their counts are summed, so a single stray label fails
    // the check.
    int others = 0;
    for (const char* name : {"QRLabel4", "QRLabel5", "QRLabel10", "QRLabel6", "QRLabel9", "QRLabel31"})
      others += page.Count(name);
    EXPECT_EQ(others, 0);
    // The header band is 40 high: the first row stands 40 pixels below the top margin.
    const PlacedText* first = page.Find("QRLabel2");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->rect.top(), MmToReportPixels(10.0) + 40 + 8);
  }
}

TEST_F(FunctionsWindowTest, PrintPreviewOfAnEmptyListShowsTheTitleAlone) {
  Open();
  std::vector<ReportDocument> documents;
  testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
  Form1->Drucken1Click();
  ASSERT_EQ(documents.size(), 1u);
  ASSERT_EQ(documents[0].pages.size(), 1u);
  EXPECT_EQ(documents[0].pages[0].Count("QRLabel1"), 1);
  // An empty list must give no row at all, not one row with empty text.
  EXPECT_EQ(documents[0].pages[0].Count("QRLabel2"), 0);
}

}  // namespace
}  // namespace kv
