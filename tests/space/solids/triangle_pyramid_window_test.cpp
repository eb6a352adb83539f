/*
 * Drives the solids window Form98 as a user would, by clicks, keys and menu items, and compares
 * the result lines, messages and scene globals with fixed expected values. Most tests choose a
 * figure, fill its fields, press Btn_Berechnen and read Memo_Ausgabe through Results(). Drawing
 * goes through the viewer Form42, so its state is sampled by a callback while it is open and
 * compared after it has closed. Settings such as SceneCode, FillColour, ShowValues and
 * SolidLegendLines are globals shared with the window, which is why several tests preset or reset
 * them between cases.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/decimal_separator.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "platform/help_viewer.h"
#include "platform/ini_file.h"
#include "platform/mask_edit.h"
#include "space/solids/solid_state.h"
#include "space/solids/triangle_pyramid_window.h"
#include "space/space_commands.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::TypeInto;

// Fixture that gives each test a newly created Form98. The helpers address the twelve entry fields
// by index, three to a row: row r, column c is field 3·r + c, so B y is 3·1 + 1 = 4.
class SpaceFiguresWindowTest : public testing_support::ProgramFolderTest {
 protected:
  // The base set-up runs first, and the window is created after the globals and commands are in
  // place. DecimalComma is false because the expected texts are written with a decimal point. The
  // wait for exposure is an ASSERT: if the window never appears, GoogleTest skips the test body,
  // so w is not used while null.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
    CreateFormOnce(Form98);
    Form98->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form98.data()));
    w = Form98.data();
  }
  // HelpAndClosing has already destroyed the window when this runs; Form98 is then null and the
  // delete does nothing. In the other tests the window goes here, before the base class takes down
  // its environment.
  void TearDown() override {
    delete Form98.data();
    ProgramFolderTest::TearDown();
  }

  // The enum value is the index into ModeButtons, so the order of SpaceFigure and the order of the
  // buttons must stay the same.
  void Choose(SpaceFigure mode) { ClickThroughWindow(w->ModeButtons[std::size_t(mode)]); }
  // Valid for k from 0 to 11, hidden fields included; there is no range check.
  MaskEdit* Field(int k) const { return w->Fields[std::size_t(k)]; }
  void Type(int k, const char* text) { testing_support::TypeNumber(Field(k), QString::fromLatin1(text)); }
  // Splitting an empty text would give a list holding one empty string, so an empty memo is turned
  // into an empty list. Tests can then use isEmpty() for "nothing calculated" and exact line
  // counts otherwise.
  QStringList Results() const {
    const QString text = w->Memo_Ausgabe->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
  }
  // Runs `press`; counts the openings of the viewer and notes the scene code then.
  int WhileViewerShown(const std::function<void()>& press, const std::function<void()>& during = {}) {
    int shown = 0;
    // The hook also receives other modal forms, so those that are not Form42 are passed over and a
    // message box does not add to the count. `during` runs while the viewer is still open, the
    // moment to copy globals that may change when it closes.
    testing_support::ScopedModalHook hook([&](QWidget* form) {
      if (form != Form42.data()) return;
      ++shown;
      if (during) during();
    });
    press();
    return shown;
  }

  // Not owned through this pointer: Form98 tracks the window, and w dangles once the window has
  // been deleted.
  TForm98* w = nullptr;
};

// A triangle has three corners, so fields 0 to 8 show and the fourth row, 9 to 11, is hidden.
TEST_F(SpaceFiguresWindowTest, OpensOnTheTriangleWithEveryFieldZero) {
  EXPECT_EQ(w->windowTitle(), "Triangle - Pyramid - Parallelepiped in space");
  EXPECT_EQ(w->Mode(), SpaceFigure::Triangle);
  EXPECT_EQ(w->GroupBox2->title(), "Point coordinates");
  for (int k = 0; k < 9; ++k) EXPECT_FALSE(Field(k)->isHidden()) << k;
  for (int k = 9; k < 12; ++k) EXPECT_TRUE(Field(k)->isHidden()) << k;
  // Runs over the hidden fields as well, so the fourth row must hold zeros before a pyramid is
  // ever chosen.
  for (MaskEdit* f : w->Fields) EXPECT_EQ(f->Text().trimmed(), "0.000");
  EXPECT_TRUE(w->Chb_Diag->isHidden());
  EXPECT_TRUE(w->Chb_Beschrift->isChecked());
  EXPECT_TRUE(w->Chb_Fuellen->isChecked());
  EXPECT_FALSE(w->Chb_Werte->isChecked());
  EXPECT_TRUE(w->Memo1->isHidden());
  // The hidden memo holds its own name until a calculation replaces the text; a refused one leaves
  // it empty instead.
  EXPECT_EQ(w->Memo1->toPlainText(), "Memo1");
  EXPECT_TRUE(w->Btn_Graph->isEnabled());
  EXPECT_FALSE(w->ResultsValid);
  EXPECT_NE(QApplication::focusWidget(), Field(0));
}

// The example item switches the mode, fills the fields and calculates in one step, so results are
// expected without a click on Btn_Berechnen.
TEST_F(SpaceFiguresWindowTest, PyramidExampleAsANewUserWould) {
  MessageRecorder messages;
  w->Item("Beispiel3")->trigger();
  EXPECT_TRUE(messages.Requests().isEmpty());
  EXPECT_EQ(w->Mode(), SpaceFigure::Pyramid);
  EXPECT_FALSE(Field(9)->isHidden());
  const QStringList lines = Results();
  // An ASSERT, since the fixed indexes below, up to 52, are valid only with all 53 lines present.
  ASSERT_EQ(lines.size(), 53);
  EXPECT_EQ(lines[5], " Height to area of pyramid ABC: 5.5783 LU");
  EXPECT_EQ(lines[8], " Height to area of pyramid BCD: 2.7049 LU");
  EXPECT_EQ(lines[52], " Volume V: 23.6667 VU");
  EXPECT_TRUE(w->ResultsValid);
  // The hidden memo and the global legend must hold the same lines: the legend is what carries the
  // results over to the picture.
  EXPECT_EQ(SolidLegendLines, w->Memo1->toPlainText().split(u'\n'));
  EXPECT_EQ(SolidLegendLines.last(), " Volume V: 23.6667 VU");

  // Show values, then Graph: the filled pyramid with the results in the picture's corner.
  ClickThroughWindow(w->Chb_Werte);
  // Both start at 0 and are expected to be 1, so a callback that never ran cannot pass for a
  // correct setting.
  quint8 values = 0, fill = 0;
  EXPECT_EQ(WhileViewerShown([&] { ClickThroughWindow(w->Btn_Graph); },
                             [&] {
                               values = ShowValues;
                               fill = FillSolids;
                             }),
            1);
  EXPECT_EQ(SceneCode, 4);
  EXPECT_EQ(values, 1);
  EXPECT_EQ(fill, 1);
  EXPECT_DOUBLE_EQ(RangeSaved, 5);

  // The cube with a = 0 is no cube.
  Choose(SpaceFigure::Cube);
  // Changing the figure discards the pyramid's results at once, before anything is calculated.
  EXPECT_TRUE(Results().isEmpty());
  // Field 3 is the centre's x. Moving the centre leaves the edge in field 0 at 0, so the cube
  // stays degenerate however its centre is placed.
  Type(3, "1");
  ClickThroughWindow(w->Btn_Berechnen);
  ASSERT_EQ(messages.Requests().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("With these input values no cube is defined !"));
  EXPECT_TRUE(Results().isEmpty());
  EXPECT_FALSE(w->Btn_Graph->isEnabled());
  EXPECT_TRUE(SolidLegendLines.isEmpty());
}

// Small measures keep four significant digits, noise of sums reads 0 (references by mpmath).
TEST_F(SpaceFiguresWindowTest, SmallMeasuresKeepTheirSignificantDigits) {
  MessageRecorder messages;
  // Returns the first result line that starts with the label, or an empty string. A line that is
  // not there therefore shows up as a failed comparison instead of a bad index.
  const auto line = [this](const char* label) {
    for (const QString& l : Results())
      if (l.startsWith(QString::fromLatin1(label))) return l;
    return QString();
  };
  // Cube a 0.01: V 1E-6, A 0.0006, d √3/100 = 0.0173205081.
  Choose(SpaceFigure::Cube);
  // With a = 0.01 the volume is 0.01³ = 1E-6 and the surface 6·0.01² = 0.0006. Four fixed decimals
  // would show the volume as 0.0000.
  Type(0, "0.01");
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_TRUE(messages.Requests().isEmpty());
  EXPECT_EQ(line(" Volume V: "), " Volume V: 1E-6 VU");
  EXPECT_EQ(line(" Total surface area A: "), " Total surface area A: 0.0006 SU");
  EXPECT_EQ(line(" Diagonal length d: "), " Diagonal length d: 0.0173205 LU");
  // Triangle (0.1; 0.2; 0.3), (0.11; 0.2; 0.3), (0.1; 0.21; 0.3): area 5E-5, the legs 0.01, the centre of
  // mass x = 0.31/3 = 0.103333…, the normal (0; 0; 1E-4); angle α 90° (cos 0 up to the rounding of 0.11 - 0.1).
  Choose(SpaceFigure::Triangle);
  // Listed in field order: x, y, z of A, then of B, then of C.
  const char* typed[9] = {"0.1", "0.2", "0.3", "0.11", "0.2", "0.3", "0.1", "0.21", "0.3"};
  for (int k = 0; k < 9; ++k) Type(k, typed[k]);
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_TRUE(messages.Requests().isEmpty());
  EXPECT_EQ(line(" Surface A: "), " Surface A: 0.00005 SU");
  EXPECT_EQ(line(" Angle alpha: "), " Angle alpha: 90.0000 °");
  EXPECT_EQ(line(" Normal vector n on ABC: ("), " Normal vector n on ABC: (0.0000 | 0.0000 | 0.0001)");
  EXPECT_EQ(line(" Length of straight line AB: "), " Length of straight line AB: 0.0100 LU");
  // The coordinates are 0.31/3, 0.61/3 and 0.9/3. The last is a plain 0.3 and prints with three
  // decimals, while the other two need six.
  EXPECT_EQ(line(" Centre of mass CM("), " Centre of mass CM(0.103333/0.203333/0.300)");
}

// Walks through the five figures in one window, so each case also checks that the previous
// figure's rows, labels and check boxes were put away.
TEST_F(SpaceFiguresWindowTest, ModesShowTheirRowsLabelsAndMasks) {
  struct Case {
    // The flags say which parts must show: rowC and rowD for the third and fourth row, aY for the
    // second field of the first row, which the cube alone hides because it has a single edge
    // length.
    SpaceFigure mode;
    const char* caption;
    const char* a1;
    const char* b1;
    bool rowC, rowD, diag, fill, aY;
  };
  const Case cases[] = {
      {SpaceFigure::StraightLine, "Point coordinates", "A", "B", false, false, false, false, true},
      {SpaceFigure::Cube, "Coordinates of central point - Side lengths a", "a=", "MP", false, false, true, true, false},
      {SpaceFigure::Parallelepiped, "Coordinates of central point - Sides a,b,c", "a= ", "MP", false, false, true, true,
       true},
      {SpaceFigure::Pyramid, "Point coordinates", "A", "B", true, true, false, true, true},
      {SpaceFigure::Triangle, "Point coordinates", "A", "B", true, false, false, true, true}};
  for (const Case& c : cases) {
    Choose(c.mode);
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(w->GroupBox2->title(), c.caption);
    EXPECT_EQ(w->RowLabels[0]->text(), c.a1);
    EXPECT_EQ(w->RowLabels[1]->text(), c.b1);
    // isHidden() reports the widget's own hidden state, so the answer does not depend on whether a
    // parent is on screen.
    EXPECT_EQ(!Field(6)->isHidden(), c.rowC);
    EXPECT_EQ(!Field(9)->isHidden(), c.rowD);
    EXPECT_EQ(!w->Chb_Diag->isHidden(), c.diag);
    EXPECT_EQ(!w->Chb_Fuellen->isHidden(), c.fill);
    EXPECT_EQ(!Field(1)->isHidden(), c.aY);
    // After Delete every coordinate field takes a minus; the edges of the boxes take none.
    ClickThroughWindow(w->Btn_Loeschen);
    EXPECT_FALSE(w->Btn_Graph->isEnabled());
    // Field 3 is a coordinate in each mode, B x or the centre's x, so the minus must be accepted
    // throughout. Field 0 is an edge length for the cube and the parallelepiped.
    Type(3, "-2");
    EXPECT_TRUE(Field(3)->Text().contains('-'));
    Type(0, "-2");
    // `diag` doubles as the mark of a box here: the two figures with a diagonal are the two whose
    // field 0 is an edge.
    EXPECT_EQ(Field(0)->RefusedTyping().isEmpty(), !c.diag);  // an edge refuses the minus it has no place for
  }
  // The last case leaves the triangle chosen, whose first row separates coordinates with ";". The
  // parallelepiped uses the same separator labels to name its edges.
  EXPECT_EQ(w->Separators[0]->text(), ";");
  Choose(SpaceFigure::Parallelepiped);
  EXPECT_EQ(w->Separators[1]->text(), "c= ");
}

// Enter must step over hidden fields and return to field 0 after the last shown one. The cube goes
// from 0 to 3 because 1 and 2 are hidden; field 8 ends the triangle but leads on to 9 in the
// pyramid.
TEST_F(SpaceFiguresWindowTest, EnterWrapsAtTheModesLastField) {
  struct Case {
    SpaceFigure mode;
    int from, to;
  };
  const Case cases[] = {{SpaceFigure::Cube, 0, 3},     {SpaceFigure::Cube, 5, 0},
                        {SpaceFigure::Triangle, 8, 0}, {SpaceFigure::Pyramid, 8, 9},
                        {SpaceFigure::Pyramid, 11, 0}, {SpaceFigure::StraightLine, 5, 0},
                        {SpaceFigure::Parallelepiped, 2, 3}};
  for (const Case& c : cases) {
    Choose(c.mode);
    // The click gives the field the focus first, as the Enter key acts from the field that has it.
    ClickThroughWindow(Field(c.from));
    QTest::keyClick(Field(c.from), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Field(c.to)) << int(c.mode) << " " << c.from;
  }
}

// The three refusals differ in what they leave behind: the straight line no result lines, the
// pyramid 5 and the triangle 41. Graph must open no viewer in any of them.
TEST_F(SpaceFiguresWindowTest, RefusedAndFailedFigures) {
  MessageRecorder messages;
  Choose(SpaceFigure::StraightLine);
  // Both points become (1, 0, 0), so the line has no direction.
  Type(0, "1");
  Type(3, "1");
  ClickThroughWindow(w->Btn_Berechnen);
  ASSERT_EQ(messages.Requests().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("With these input values no straight line is defined !"));
  EXPECT_TRUE(Results().isEmpty());
  EXPECT_TRUE(w->Memo1->toPlainText().isEmpty());
  EXPECT_FALSE(w->Btn_Graph->isEnabled());
  // Graph calculates first and opens nothing.
  SceneCode = 0;
  EXPECT_EQ(WhileViewerShown([&] { ClickThroughWindow(w->Btn_Graph); }), 0);
  Choose(SpaceFigure::Pyramid);
  // Calls the handler directly, so the calculation runs whether or not the button is enabled. The
  // scene code is set to 4 although the figure is refused and the viewer stays shut.
  EXPECT_EQ(WhileViewerShown([&] { w->Btn_GraphClick(); }), 0);
  EXPECT_EQ(SceneCode, 4);
  EXPECT_EQ(Results().size(), 5);
  EXPECT_TRUE(messages.Texts().last().contains("no pyramid"));
  EXPECT_EQ(SolidLegendLines.size(), 5);

  Choose(SpaceFigure::Triangle);
  // Gives the corners (1, 0, 0), (2, 0, 0) and (3, 0, 0), which lie on the x axis and enclose no
  // area. The report still has 41 lines, against 44 for the valid triangle of Beispiel1.
  Type(0, "1");
  Type(3, "2");
  Type(6, "3");
  EXPECT_EQ(WhileViewerShown([&] { w->Btn_GraphClick(); }), 0);
  EXPECT_EQ(SceneCode, 3);
  EXPECT_EQ(Results().size(), 41);
  EXPECT_TRUE(messages.Texts().last().contains("With these input values no triangle is defined !"));
}

// An unreadable field differs from an impossible figure: the old results and legend stay as they
// were, but ResultsValid drops and Graph is disabled, so the old lines do not count as matching
// the fields.
TEST_F(SpaceFiguresWindowTest, AFieldThatIsNoNumberIsRefusedKeepsTheResultsAndOpensNoGraph) {
  MessageRecorder messages;
  w->Item("Beispiel1")->trigger();
  const QStringList results = Results();
  // Makes sure there is something to keep; comparing two empty lists would prove nothing.
  ASSERT_EQ(results.size(), 44);
  const QStringList legend = SolidLegendLines;
  for (const char* typed : {"-", ""}) {
    SCOPED_TRACE(typed);
    // The recorder collects across the whole test, so it is emptied to let the count of 1 refer to
    // this entry alone.
    messages.Clear();
    testing_support::TypeIntoField(Field(4), QString::fromLatin1(typed), w->Btn_Berechnen);
    ASSERT_EQ(messages.Requests().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].endsWith("is not a valid floating point value"));
    testing_support::ExpectRefusedField(Field(4));
    // The window is activated again when the message closes: the refused field keeps the focus.
    testing_support::ReturnFromMessageBox(w);
    testing_support::ExpectRefusedField(Field(4));
    EXPECT_EQ(Results(), results);
    EXPECT_EQ(SolidLegendLines, legend);
    EXPECT_FALSE(w->ResultsValid);
    EXPECT_FALSE(w->Btn_Graph->isEnabled());
  }
  // A text no field mask would let through, the same.
  messages.Clear();
  Field(4)->SetEditMask(QString());
  Field(4)->SetText(QStringLiteral("3..5"));
  // Graph is disabled by now, so the handler is called directly. It must stop at the unreadable
  // field, name it by row and axis ("B y" for field 4) and put the focus there.
  EXPECT_EQ(WhileViewerShown([&] { w->Btn_GraphClick(); }), 0);
  EXPECT_EQ(messages.Texts(), QStringList({"B y: '3..5' is not a valid floating point value"}));
  EXPECT_EQ(Results(), results);
  EXPECT_EQ(QApplication::focusWidget(), Field(4));
}

// Each item opens the viewer by itself, inside trigger(). The scene and its range are copied while
// it is open; the check boxes, colours and the running flag are checked after it has closed.
TEST_F(SpaceFiguresWindowTest, GraphicExamplesOpenTheirScenesWithTheirRanges) {
  MessageRecorder messages;
  struct Case {
    const char* item;
    int scene;
    double range;
    bool fill;
  };
  const Case cases[] = {{"BeispielStreckegraphisch1", 300, 3, false},
                        {"Beispiel2", 3, 4, true},
                        {"Beispiel4", 4, 5, true},
                        {"BeispielPyramidegraphisch1", 301, 3.5, true},
                        {"BeispielQuadergraphisch1", 302, 3, true}};
  for (const Case& c : cases) {
    int scene = 0;
    double range = 0;
    quint8 scaleText = 0, example = 0;
    EXPECT_EQ(WhileViewerShown([&] { w->Item(QString::fromLatin1(c.item))->trigger(); },
                               [&] {
                                 scene = SceneCode;
                                 range = RangeSaved;
                                 scaleText = ShowScaleText;
                                 example = Example3DActive;
                               }),
              1)
        << c.item;
    EXPECT_EQ(scene, c.scene) << c.item;
    EXPECT_DOUBLE_EQ(range, c.range) << c.item;
    // The range must still be in force after the viewer has closed, not just while it was open.
    EXPECT_DOUBLE_EQ(CoordRange, c.range);
    EXPECT_EQ(scaleText, 1);
    EXPECT_EQ(example, 1);
    EXPECT_EQ(w->Chb_Fuellen->isChecked(), c.fill) << c.item;
    EXPECT_FALSE(w->ExampleGraphRunning);
    EXPECT_FALSE(w->Chb_Werte->isChecked());
    EXPECT_EQ(FillColour, 16711680u);
    EXPECT_EQ(FrameMode, 3);
    // Reset so that the 1 seen in the next case has to come from that case's own example.
    Example3DActive = 0;
  }
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
  // The straight line left "Fill areas" unchecked; the triangle shows it so.
  WhileViewerShown([&] { w->Item("BeispielStreckegraphisch1")->trigger(); });
  Example3DActive = 0;
  Choose(SpaceFigure::Triangle);
  EXPECT_FALSE(w->Chb_Fuellen->isChecked());
  EXPECT_FALSE(w->Chb_Fuellen->isHidden());
}

// Covers Graph pressed by hand after a calculated example, where the look comes from the settings
// and not from a graphic example. The 9s and 0s are start values that differ from the expected
// ones.
TEST_F(SpaceFiguresWindowTest, PlainGraphReadsThePyraSection) {
  w->Item("Beispiel7")->trigger();
  quint8 axes = 9, frame = 9;
  TColor fill = 0, background = 0;
  EXPECT_EQ(WhileViewerShown([&] { ClickThroughWindow(w->Btn_Graph); },
                             [&] {
                               axes = ShowAxes;
                               frame = FrameMode;
                               fill = FillColour;
                               background = BackgroundColour[1];
                             }),
            1);
  EXPECT_EQ(SceneCode, 302);
  EXPECT_EQ(axes, 1);
  EXPECT_EQ(frame, 3);
  EXPECT_EQ(fill, 16711680u);
  // The expected background depends on the HighColour setting, so both values are valid, each in
  // its own case.
  EXPECT_EQ(background, HighColour ? 16744448u : 8388608u);
  EXPECT_DOUBLE_EQ(CubeHalfSize, 3);
}

// Puts a temporary settings file in place of the global one. It covers a key that is read
// (FillColor, Scal), a key with unusable text (Rahmenart) and a key that is not written at all,
// where FrameVisible must come out as 1.
TEST_F(SpaceFiguresWindowTest, TheSectionsKeysOrTheirDefaults) {
  // Declared before the IniFile, so it is destroyed after it and the folder exists for as long as
  // the file object does.
  QTemporaryDir dir;
  IniFile ini(dir.filePath("Graph.ini"));
  IniFile* saved = GraphIni;
  GraphIni = &ini;
  ini.WriteString("Pyra", "FillColor", "255");
  ini.WriteString("Pyra", "Scal", "0");
  ini.WriteString("Pyra", "Rahmenart", "two");  // no number: the start-up default 3
  w->Item("Beispiel1")->trigger();
  quint8 axes = 9, frame = 9;
  TColor fill = 0;
  EXPECT_EQ(WhileViewerShown([&] { ClickThroughWindow(w->Btn_Graph); },
                             [&] {
                               axes = ShowAxes;
                               frame = FrameMode;
                               fill = FillColour;
                             }),
            1);
  // The global pointer must go back before `ini` leaves scope, or it would point at a destroyed
  // object.
  GraphIni = saved;
  EXPECT_EQ(SceneCode, 3);
  EXPECT_EQ(fill, 255);
  EXPECT_EQ(axes, 0);
  EXPECT_EQ(frame, 3);
  EXPECT_EQ(FrameVisible, 1);
}

// Runs the nine presets one after the other in the same window and checks three moments: the
// globals while the viewer is open, the request flags after it closes, and the colours that
// remain.
TEST_F(SpaceFiguresWindowTest, PresetsKeepOrGiveBackWhatTheyShould) {
  struct Case {
    int item;  // of "Examples II": 0 the simulation, 1 … 8 the layouts
    int scene;
    TColor fill;          // while the viewer is open
    TColor frameFill;
    quint8 frameMode;
  };
  const Case cases[] = {{0, 4, 16711680, 8421504, 3}, {1, 4, 16711680, 8421504, 3}, {2, 4, 12632256, 16777215, 3},
                        {3, 4, 16711680, 8421504, 3}, {4, 4, 16711680, 8421504, 3}, {5, 4, 255, 32768, 3},
                        {6, 4, 16711680, 8388608, 2}, {7, 302, 8388608, HighColour ? 16512 : 16711680, 3},
                        {8, 4, 16711680, 16711680, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Marker values that occur nowhere in the table. Finding 1234 and 5678 again afterwards proves
    // that the preset restored the colours it changed.
    FillColour = 1234;
    FillLineColour = 5678;
    int scene = 0;
    TColor fill = 0, frameFill = 0;
    quint8 frameMode = 9, simulation = 9, layoutActive = 9;
    EXPECT_EQ(WhileViewerShown([&] { w->RunExamplesII(c.item); },
                               [&] {
                                 scene = SceneCode;
                                 fill = FillColour;
                                 frameFill = FrameFillColour;
                                 frameMode = FrameMode;
                                 simulation = SimulationRequest;
                                 layoutActive = w->LayoutPresetActive;
                               }),
              1);
    EXPECT_EQ(scene, c.scene);
    EXPECT_EQ(fill, c.fill);
    EXPECT_EQ(frameFill, c.frameFill);
    EXPECT_EQ(frameMode, c.frameMode);
    EXPECT_EQ(simulation, c.item == 0 ? 1 : 0);
    // Presets 0, 3 and 5 run without the layout flag, the other six with it. The flag has to be
    // read inside the callback because it is cleared by the time the viewer has closed.
    EXPECT_EQ(layoutActive, c.item == 0 || c.item == 3 || c.item == 5 ? 0 : 1);
    EXPECT_FALSE(w->LayoutPresetActive);
    EXPECT_EQ(SimulationRequest, 0);
    EXPECT_EQ(PresetGraphRequest, 0);
    // The layouts give the fill colours back; the simulation and layout 3 leave the example's.
    if (c.item == 0 || c.item == 3) {
      EXPECT_EQ(FillColour, 16711680u);
    } else {
      EXPECT_EQ(FillColour, 1234u);
      EXPECT_EQ(FillLineColour, 5678u);
    }
    if (c.item == 1 || c.item == 2 || c.item == 4) {
      EXPECT_EQ(ShowScaleText, 0);
    }
    // Preset 3 leaves "show values" checked, and since the window is shared, preset 4 must clear
    // it again.
    EXPECT_EQ(w->Chb_Werte->isChecked(), c.item == 3);
    Example3DActive = 0;
  }
}

// The titles and rows of every page of the print preview.
struct Listing {
  QStringList titles, rows;
};
// Triggers the print item and gathers the text of the document it produces. The hook lives in its
// own block, and windows waiting for deletion are dealt with before it is released.
Listing PreviewListing(QAction* printItem) {
  std::vector<ReportDocument> documents;
  {
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    printItem->trigger();
    testing_support::DeletePendingWindows();
  }
  Listing listing;
  // GoogleTest's ASSERT macros cannot be used in a function that returns a value. The failure is
  // recorded here, and the next line returns early so that documents[0] is not read from an empty
  // vector.
  EXPECT_EQ(documents.size(), 1u);
  if (documents.empty()) return listing;
  for (const ReportPage& page : documents[0].pages) {
    // Find may yield null for a page without the title, which then adds nothing to the list. Rows
    // are picked by item name, since one item is printed many times.
    if (const auto* title = page.Find("QRLabel1")) listing.titles << title->text;
    for (const PlacedText& t : page.texts)
      if (t.itemName == "QRLabel2") listing.rows << t.text;
  }
  return listing;
}

// Printing before any calculation still gives one page with the title and no rows. The title
// follows the chosen figure, and the row count must equal the number of result lines over all
// pages.
TEST_F(SpaceFiguresWindowTest, ListingTitleFollowsTheModeAndTakesEveryLine) {
  Listing empty = PreviewListing(w->Item("Drucken1"));
  EXPECT_EQ(empty.titles, QStringList{"Triangle in space"});
  EXPECT_TRUE(empty.rows.isEmpty());
  w->Item("Beispiel1")->trigger();
  const Listing triangle = PreviewListing(w->Item("Drucken1"));
  ASSERT_FALSE(triangle.titles.isEmpty());
  EXPECT_EQ(triangle.titles[0], "Triangle in space");
  // Each row is printed after one blank; the empty lines give rows too.
  const QStringList lines = Results();
  ASSERT_EQ(triangle.rows.size(), lines.size());
  for (int i = 0; i < lines.size(); ++i) EXPECT_EQ(triangle.rows[i].trimmed(), lines[i].trimmed()) << i;
  w->Item("Beispiel3")->trigger();
  const Listing pyramid = PreviewListing(w->Item("Drucken1"));
  ASSERT_FALSE(pyramid.titles.isEmpty());
  EXPECT_EQ(pyramid.titles[0], "Pyramid in space");
  EXPECT_EQ(pyramid.rows.size(), 53);
}

TEST_F(SpaceFiguresWindowTest, HelpAndClosing) {
  MessageRecorder messages;
  const QString oldFolder = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  // F1 is sent to the native window rather than to a widget, so the form has to be the active one
  // for the key to find its way as a user's would.
  QApplication::setActiveWindow(w);
  QTest::keyClick(w->windowHandle(), Qt::Key_F1);
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), 3510);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Triangle - Pyramid - Parallelepiped in space");
  delete HelpWindow();
  SetHelpFolder(oldFolder);
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
  // Set to 1, with Beispiel5 filling the legend, so that the 0 and the empty list at the end prove
  // that closing the window resets both.
  ShowValues = 1;
  w->Item("Beispiel5")->trigger();
  EXPECT_FALSE(SolidLegendLines.isEmpty());
  QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
  // Escape only starts the closing; the window object is gone after the pending deletions have
  // run. From here on w must not be used.
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(Form98.isNull());
  EXPECT_EQ(ShowValues, 0);
  EXPECT_TRUE(SolidLegendLines.isEmpty());
}

// A thin triangle and a line nearly along an axis, typed as a user does: the angles come from atan2 of
// cross and dot and keep six significant digits where four decimals would keep fewer than four (mpmath: atan(0.01/50) = 0.0114592°, the third angle
// 179.977082°; atan(0.001/99999.999) = 5.7295780E-7°).
TEST_F(SpaceFiguresWindowTest, ThinTrianglesAndLinesNearAnAxisKeepTheirAngles) {
  struct Case {
    SpaceFigure mode;
    // Entry k is typed into field k: nine values for the triangle, six for the straight line,
    // which has two points.
    std::vector<const char*> fields;
    QStringList lines;
  } cases[] = {
      {SpaceFigure::Triangle, {"0", "0", "0", "100", "0", "0", "50", "0.01", "0"},
       {" Angle alpha: 0.0114592 °", " Angle beta: 0.0114592 °", " Angle gamma: 179.9771 °"}},
      {SpaceFigure::StraightLine, {"99999.999", "0.001", "0", "0", "0", "0"},
       {" Vector angle alpha: 5.72958E-7 °", " Vector angle beta: 90.0000 °", " Vector angle gamma: 90.0000 °"}},
  };
  MessageRecorder messages;
  for (const Case& c : cases) {
    Choose(c.mode);
    for (std::size_t k = 0; k < c.fields.size(); ++k) Type(int(k), c.fields[k]);
    ClickThroughWindow(w->Btn_Berechnen);
    const QStringList shown = Results();
    // Compares whole lines, so the number of digits and the unit have to match too.
    for (const QString& line : c.lines) EXPECT_TRUE(shown.contains(line)) << line.toStdString() << "\n" << shown.join('\n').toStdString();
  }
  EXPECT_TRUE(messages.Requests().isEmpty());
}

// Worked through for the second triangle: A = 100·0.01/2 = 0.5 and half the perimeter is s =
// 100.000001, so r = 0.5/100.000001 = 0.00499999995, shown as 0.0050. With a·b·c = 250000.01, R =
// 250000.01/(4·0.5) = 125000.005.
TEST_F(SpaceFiguresWindowTest, AThinTriangleKeepsItsInradiusAndCircumradius) {
  // r = A/s and R = a·b·c/(4·A) with the area A = |AB × AC|/2 (mpmath): Heron's formula gave the first
  // triangle r 0.000500106 and R 1.249684993E12.
  struct Case {
    std::vector<const char*> fields;
    QStringList lines;
  } cases[] = {
      // A 49.999, r 0.0005 (0.000499999999999999995), R 1249950000500.0005
      {{"0", "0", "0", "99998", "0", "0", "49999", "0.001", "0"},
       {" Inradius r: 0.0005", " Circumradius R: 1.249950001E12"}},
      // A 0.5, r 0.00499999995, R 125000.005
      {{"0", "0", "0", "100", "0", "0", "50", "0.01", "0"}, {" Inradius r: 0.0050", " Circumradius R: 125000.0050"}},
      // A 49.9995, r 0.000499999999999, R 49999024.9994938 (ten digits, no padded decimals)
      {{"0", "0", "0", "99999", "0", "0", "1", "0.001", "0"},
       {" Inradius r: 0.0005", " Circumradius R: 49999025.00"}},
  };
  MessageRecorder messages;
  Choose(SpaceFigure::Triangle);
  for (const Case& c : cases) {
    // All nine fields are typed again for each case, so no coordinate of the previous triangle
    // remains.
    for (std::size_t k = 0; k < c.fields.size(); ++k) Type(int(k), c.fields[k]);
    ClickThroughWindow(w->Btn_Berechnen);
    const QStringList shown = Results();
    for (const QString& line : c.lines) EXPECT_TRUE(shown.contains(line)) << line.toStdString() << "\n" << shown.join('\n').toStdString();
  }
  EXPECT_TRUE(messages.Requests().isEmpty());
}

// For the triangle, AB × AC = (0.001, 0, 0) × (0, 0.001, 0) = (0, 0, 1E-6), half of which is the
// area 5E-7. The normal on OAB is A × B = (0, 10, -10): there the large coordinates do belong in
// the result, so its zero is judged against a much larger scale.
TEST_F(SpaceFiguresWindowTest, ASmallFigureFarOutKeepsItsAreasAndVolume) {
  // Edges of 0.001 about (10000 ; 10000 ; 10000): the faces 5E-7 (one √3/2·1E-6 = 8.66025E-7), the corner's
  // volume 1E-9/6 = 1.66667E-10, a cube of edge 0.001 the volume 1E-9 and surface 6E-6. Against the
  // square or cube of the coordinates they all read 0.0000.
  struct Case {
    SpaceFigure mode;
    std::vector<const char*> fields;
    QStringList lines;
  } cases[] = {
      {SpaceFigure::Triangle,
       {"10000", "10000", "10000", "10000.001", "10000", "10000", "10000", "10000.001", "10000"},
       {" Normal vector n on ABC: (0.0000 | 0.0000 | 1E-6)", " Normal vector n on OAB: (0.0000 | 10.0000 | -10.0000)",
        " Surface A: 5E-7 SU"}},
      {SpaceFigure::Pyramid,
       {"10000", "10000", "10000", "10000.001", "10000", "10000", "10000", "10000.001", "10000", "10000", "10000",
        "10000.001"},
       {" Surface ABC: 5E-7 SU", " Surface BCD: 8.66025E-7 SU", " Volume V: 1.66667E-10 VU"}},
      {SpaceFigure::Cube, {"0.001", nullptr, nullptr, "10000", "10000", "10000"},  // the edge, then the centre
       {" Volume V: 1E-9 VU", " Total surface area A: 6E-6 SU"}},
  };
  MessageRecorder messages;
  for (const Case& c : cases) {
    Choose(c.mode);
    // A null entry stands for a field to leave alone. The cube hides fields 1 and 2, and a hidden
    // field cannot be typed into.
    for (std::size_t k = 0; k < c.fields.size(); ++k)
      if (c.fields[k]) Type(int(k), c.fields[k]);
    ClickThroughWindow(w->Btn_Berechnen);
    const QStringList shown = Results();
    for (const QString& line : c.lines)
      EXPECT_TRUE(shown.contains(line)) << line.toStdString() << "\n" << shown.join('\n').toStdString();
  }
  EXPECT_TRUE(messages.Requests().isEmpty());
}

TEST_F(SpaceFiguresWindowTest, CornersOnOneLineFarOutSpanNoTriangle) {
  // (99999.997/0/0), (99999.998/0.001/0), (99999.999/0.002/0) lie on one line: the points' rounding (7E-12)
  // left their edges a cross product of 3E-14, a triangle with the angle 4.3E-7° and an inradius.
  MessageRecorder messages;
  Choose(SpaceFigure::Triangle);
  const char* const corners[] = {"99999.997", "0", "0", "99999.998", "0.001", "0", "99999.999", "0.002", "0"};
  for (int k = 0; k < 9; ++k) Type(k, corners[k]);
  ClickThroughWindow(w->Btn_Berechnen);
  ASSERT_EQ(messages.Requests().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("With these input values no triangle is defined !"));
  const QStringList shown = Results();
  // Either reading is accepted, since both mean a flat angle. What matters is that no small angle
  // born of rounding appears, and that no inradius is reported.
  EXPECT_TRUE(shown.contains(" Angle alpha: 180.0000 °") || shown.contains(" Angle alpha: 0.0000 °"))
      << shown.join('\n').toStdString();
  for (const QString& line : shown) EXPECT_FALSE(line.contains("Inradius")) << line.toStdString();
  // One corner 0.001 off the line: the angle at A is atan2(1E-6, 3E-6) = 18.4349488° (mpmath).
  Type(7, "0.001");
  ClickThroughWindow(w->Btn_Berechnen);
  // Still the one message from the first attempt, as the recorder was not cleared: the second
  // calculation must raise none.
  EXPECT_EQ(messages.Requests().size(), 1);
  EXPECT_TRUE(Results().contains(" Angle alpha: 18.4349 °")) << Results().join('\n').toStdString();
}

}  // namespace
}  // namespace kv
