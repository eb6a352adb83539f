// The window "3D - Surfaces in explicit form" and its value table, driven as the user drives them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/topic_presets.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "support/list_texts.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "support/type_number.h"
#include "surfaces/explicit_surface_window.h"
#include "surfaces/surface_values_view.h"
#include "surfaces/surface_windows.h"

namespace kv {
namespace {

using testing_support::ClearAndType;
using testing_support::ClickThroughWindow;
using testing_support::ListTexts;
using testing_support::TypeNumber;

// Works the window for explicit surfaces, Form110, and its value table, Form182, by typing,
// clicking and triggering menu items. The first group of tests compares the saved formulas in
// Files/forxy.fdd with the lines the list shows, since the list hides lines that the file keeps.
// The next groups press Graph or run examples and presets; a modal hook reads the globals meant
// for the viewer Form42 while it is up, because many are reset when it closes. The table tests use
// a derived fixture that opens Form182 over the same window.
class SurfaceWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    DecimalComma = false;
    RegisterSurfaceWindows({});
    // A missing file makes the window raise a message on opening, so an empty one is put there and
    // messages_ starts out empty.
    Put("Files/forxy.fdd", "");
  }
  void TearDown() override {
    // The poll hook is global and can hold a pointer to the table dialog, so it goes before the
    // dialog does.
    SetSurfaceValuesPollHook({});
    if (Form182) delete Form182.data();
    if (Form110) delete Form110.data();
    if (Form42) delete Form42.data();
    if (Form21) delete Form21.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  TForm110* Open() {
    CreateFormOnce(Form110);
    Form110->show();
    QApplication::setActiveWindow(Form110);
    return Form110.data();
  }
  // Reads the file itself, not the list, and so also shows lines the list hides. Empty parts are
  // skipped, so the line end after the last formula does not count as a line.
  QStringList SavedLines() { return QString::fromUtf8(Bytes("Files/forxy.fdd")).split("\r\n", Qt::SkipEmptyParts); }
  // Presses "&Graph"; true when the viewer opened.
  bool Graph(TForm110* w) {
    bool opened = false;
    testing_support::ScopedModalHook hook([&](QWidget* shown) {
      if (shown == Form42) opened = true;
    });
    ClickThroughWindow(w->Btn_Graph);
    return opened;
  }
  // Gives the laid out reports a command would have previewed; the vector is empty if it previewed
  // none.
  static std::vector<ReportDocument> Preview(const std::function<void()>& command) {
    std::vector<ReportDocument> documents;
    testing_support::ScopedPreviewHook preview([&](Report& report) { documents.push_back(report.Run()); });
    command();
    return documents;
  }

  // Questions are answered with Yes by default, so deleting and installing go ahead unless a test
  // answers otherwise.
  testing_support::MessageRecorder messages_{MrYes};
};

// ---- The saved formulas ----------------------------------------------------------------------------

TEST_F(SurfaceWindowTest, MissingFileIsCreatedEmpty) {
  // Takes away the file SetUp has put there; this must happen before Open, which reads it.
  QFile::remove(Home("Files/forxy.fdd"));
  TForm110* w = Open();
  EXPECT_EQ(messages_.Requests().size(), 1);
  EXPECT_TRUE(QFile::exists(Home("Files/forxy.fdd")));
  EXPECT_EQ(Bytes("Files/forxy.fdd"), QByteArray());
  EXPECT_EQ(w->Lb_Formeln->count(), 0);
  // The entries of this menu are enabled or disabled as it is about to show. No menu is opened
  // here, so the signal is sent by hand.
  emit w->Formeln1->aboutToShow();
  EXPECT_FALSE(w->Item("Formellschen1")->isEnabled());
}

TEST_F(SurfaceWindowTest, SavingTwiceKeepsOneLine) {
  TForm110* w = Open();
  ClearAndType(w->Ed_Formel, "x^2+y^2");
  // Letters become capitals while they are typed, so the file and the comparison with saved lines
  // see one spelling.
  EXPECT_EQ(w->Ed_Formel->text(), "X^2+Y^2");
  w->Item("Formelspeichern1")->trigger();
  // Only the messages of the second save are to be compared. It is answered with 75 and leaves the
  // file as it was.
  messages_.Clear();
  w->Item("Formelspeichern1")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({75}));
  EXPECT_EQ(SavedLines(), QStringList({"X^2+Y^2"}));
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"X^2+Y^2"}));
}

TEST_F(SurfaceWindowTest, ListShowsOnlyTheWindowsFormulas) {
  // K and P stand for a variable and a parameter this window's list does not take, so the last two
  // lines stay hidden.
  Put("Files/forxy.fdd", "SIN(X*PI)\r\nX^2+Y^2\r\n2*PI\r\nK*X\r\nP*X\r\n");
  TForm110* w = Open();
  // The P of PI is no parameter: a formula of x and y with PI, which the window saves, is listed.
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"SIN(X*PI)", "X^2+Y^2", "2*PI"}));
  // The first formula is chosen on opening, so the commands for the current line have one to work
  // on.
  EXPECT_EQ(w->Lb_Formeln->currentRow(), 0);
}

TEST_F(SurfaceWindowTest, ShippedExamplesAllPassTheFilter) {
  QFile shipped(QStringLiteral(KV_SOURCE_DIR "/data/Examples/forxy.bsb"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  // trimmed below removes a carriage return that splitting at the line feed alone may leave
  // behind.
  const QStringList lines = QString::fromUtf8(shipped.readAll()).split(u'\n', Qt::SkipEmptyParts);
  // Without this lower bound an empty file would pass, as the loop would then check nothing.
  ASSERT_GT(lines.size(), 10);
  for (const QString& line : lines) {
    EXPECT_TRUE(ListedAsSurfaceFormula(line.trimmed())) << line.toStdString();
    // The filter and the parser are separate checks: a line could be listed and still not be
    // drawable.
    EXPECT_TRUE(FormulaSyntaxOk({"X", "Y"}, line.trimmed())) << line.toStdString();
  }
}

TEST_F(SurfaceWindowTest, ExampleLibraryShownOrInstalled) {
  Put("Files/forxy.fdd", "X*Y\r\nK*X\r\n");
  // W*2 is in the library on purpose: the list hides it, yet installing has to copy it.
  Put("Examples/forxy.bsb", "X^2\r\nSIN(Y)\r\nW*2\r\n");
  TForm110* w = Open();
  // This answer serves the next question alone; the second attempt below gets Yes again.
  messages_.Answer({MrNo});
  w->Item("BspBib_Laden")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({160}));
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"X*Y"}));
  EXPECT_EQ(w->ExampleListShown, 0);

  w->Item("BspBib_Laden")->trigger();
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"X^2", "SIN(Y)"}));
  EXPECT_EQ(w->ExampleListShown, 1);
  EXPECT_FALSE(w->Formeln1->menuAction()->isEnabled());
  EXPECT_FALSE(w->Item("BspBib_Laden")->isEnabled());
  // Showing the library changes the list but not the user's file.
  EXPECT_EQ(SavedLines(), QStringList({"X*Y", "K*X"}));

  messages_.Clear();
  w->Item("BspBib_Speichern")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({161}));
  // Installing replaces the file as a whole: X*Y and the hidden K*X are gone, and W*2 comes along
  // although it was never listed.
  EXPECT_EQ(SavedLines(), QStringList({"X^2", "SIN(Y)", "W*2"}));
  EXPECT_TRUE(w->Formeln1->menuAction()->isEnabled());
  EXPECT_EQ(w->ExampleListShown, 0);
}

TEST_F(SurfaceWindowTest, DeleteAllKeepsHiddenLines) {
  Put("Files/forxy.fdd", "X*Y\r\nK*X\r\nX+Y\r\n");
  TForm110* w = Open();
  w->Item("AlleFormelnlschen1")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({71}));
  EXPECT_EQ(w->Lb_Formeln->count(), 0);
  // The command deletes what the list shows. K*X was not on view, so it must outlast the command.
  EXPECT_EQ(SavedLines(), QStringList({"K*X"}));
}

TEST_F(SurfaceWindowTest, DeleteAndUseFormula) {
  Put("Files/forxy.fdd", "X*Y\r\nX+Y\r\n");
  TForm110* w = Open();
  w->Lb_Formeln->setCurrentRow(1);
  w->Item("Formelverwenden1")->trigger();
  EXPECT_EQ(w->Ed_Formel->text(), "X+Y");
  // Using a formula leaves the choice in the list alone, so the line deleted is the one just used,
  // X+Y.
  w->Item("Formellschen1")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({10}));
  EXPECT_EQ(SavedLines(), QStringList({"X*Y"}));
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"X*Y"}));
}

// A formula saved in the point locale is listed in the comma locale with the comma and draws there; the
// next save writes the file with the one separator it holds. A file of either separator is listed alike.
TEST_F(SurfaceWindowTest, FormulaSavedInOneLocaleDrawsInTheOther) {
  TForm110* w = Open();
  ClearAndType(w->Ed_Formel, "0.5*x*y");
  w->Item("Formelspeichern1")->trigger();
  // The list is read and converted on opening, so the window is closed before the separator
  // changes and opened anew after it.
  delete w;
  DecimalComma = true;
  w = Open();
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"0,5*X*Y"}));
  w->Lb_Formeln->setCurrentRow(0);
  w->Item("Formelverwenden1")->trigger();
  EXPECT_EQ(w->Ed_Formel->text(), "0,5*X*Y");
  EXPECT_TRUE(Graph(w));
  EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join(" | ").toStdString();
  ClearAndType(w->Ed_Formel, "x^1,5+y");
  w->Item("Formelspeichern1")->trigger();
  // Saving the second formula rewrites the first as well: the file held 0.5*X*Y and now holds
  // 0,5*X*Y.
  EXPECT_EQ(SavedLines(), QStringList({"0,5*X*Y", "X^1,5+Y"}));
  delete w;
  for (const bool comma : {false, true}) {
    DecimalComma = comma;
    // One file with both separators. Either line has to appear with the separator now in force,
    // whichever it was saved with.
    Put("Files/forxy.fdd", "0.5*X*Y\r\nX^1,5+Y\r\n");
    w = Open();
    const QString sep(DecimalSeparatorChar());
    EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"0" + sep + "5*X*Y", "X^1" + sep + "5+Y"})) << comma;
    delete w;
  }
  // The separator is a global that outlives this test.
  DecimalComma = false;
}

// ---- The Graph command -----------------------------------------------------------------------------

TEST_F(SurfaceWindowTest, RangeZeroBecomesOne) {
  TForm110* w = Open();
  // The correction happens when the field is left, so the helper goes on to the next field after
  // typing.
  testing_support::TypeIntoField(w->Ed_1, "0", w->Ed_X_Von);
  EXPECT_EQ(StripBlanks(w->Ed_1->Text()), "1.000");
}

TEST_F(SurfaceWindowTest, GraphHandsOverAndOpensTheViewer) {
  TForm110* w = Open();
  ClearAndType(w->Ed_Formel, "x^2/2+y^2/2-1");
  // The lower limit is exactly 0, and the viewer receives 1e-6 in its place, as the check of
  // SegmentFromX shows.
  TypeNumber(w->Ed_X_Von, "0");
  ASSERT_TRUE(Graph(w));
  EXPECT_EQ(SceneCode, 101);
  EXPECT_EQ(SurfaceResolution, 2);
  EXPECT_DOUBLE_EQ(CoordRange, 5);
  EXPECT_DOUBLE_EQ(SegmentFromX, 1e-6);
  EXPECT_DOUBLE_EQ(SegmentToZ, 1);
  EXPECT_EQ(TwoSurfaces, 0);
}

TEST_F(SurfaceWindowTest, SegmentChecks) {
  struct Case {
    // With Chb_1 checked the segment must lie within the range, here 5 to either side of 0. Then
    // -5 still passes and -5.001 gives 136, while without it even -9 to 9 is drawn.
    bool mark;
    const char* xFrom;
    const char* xTo;
    int message;  // 0: the viewer opens
    // Compared with regard to case: message 136 names the axis as X, message 85 as x.
    const char* argument;
  } cases[] = {
      {true, "-5", "5", 0, ""},
      {true, "-5.001", "5", 136, "X"},
      {false, "2", "2", 85, "x"},
      {false, "-9", "9", 0, ""},
  };
  TForm110* w = Open();
  ClearAndType(w->Ed_Formel, "X*Y");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xFrom);
    w->Chb_1->setChecked(c.mark);
    TypeNumber(w->Ed_X_Von, c.xFrom);
    TypeNumber(w->Ed_X_Bis, c.xTo);
    messages_.Clear();
    const bool opened = Graph(w);
    EXPECT_EQ(opened, c.message == 0);
    if (c.message) {
      ASSERT_EQ(messages_.Indices(), QList<int>({c.message}));
      EXPECT_TRUE(messages_.Texts()[0].contains(QString::fromLatin1(c.argument)));
    }
  }
}

TEST_F(SurfaceWindowTest, ParameterChecks) {
  struct Case {
    const char* formula;
    const char* from;
    const char* to;
    // The range is 10 wide, so a step of 11 does not fit in and gives 86, while 0 and -1 give 84.
    // PI*X holds no parameter and is drawn all the same; W is unknown here and gives 74.
    const char* step;
    int message;
  } cases[] = {
      {"P*COS(X)-Y^2", "-5", "5", "0.5", 0}, {"P*COS(X)-Y^2", "-5", "5", "11", 86},
      {"P*COS(X)-Y^2", "-5", "5", "0", 84},  {"P*COS(X)-Y^2", "-5", "5", "-1", 84},
      {"P*X", "5", "-5", "0.5", 85},         {"P*X", "-5", "5", "0.5", 0},
      {"PI*X", "-5", "5", "0.5", 0},         {"X*P", "-5", "5", "0.5", 0},
      {"P*W", "-5", "5", "0.5", 74},
  };
  TForm110* w = Open();
  // Switches the window from f(x,y) to f(p,x,y); without it P would be no valid variable. The
  // value table is closed to formulas with a parameter.
  ClickThroughWindow(w->RadioButton2);
  EXPECT_EQ(w->Lbl_Oben->text(), "z = f(p,x,y) =");
  EXPECT_FALSE(w->M_Werte->isEnabled());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.formula) + " " + c.step);
    w->Ed_Formel->setText(c.formula);
    TypeNumber(w->Ed_Von_Par, c.from);
    TypeNumber(w->Ed_Bis_Par, c.to);
    TypeNumber(w->Ed_Sw, c.step);
    messages_.Clear();
    EXPECT_EQ(Graph(w), c.message == 0);
    if (c.message) {
      EXPECT_EQ(messages_.Indices(), QList<int>({c.message}));
    }
    // Neither drawing nor refusing may rewrite the formula, whose P is replaced by numbers for the
    // viewer.
    EXPECT_EQ(w->Ed_Formel->text(), c.formula);
  }
}

TEST_F(SurfaceWindowTest, NumberFieldThatIsNoNumberStopsTheGraph) {
  TForm110* w = Open();
  ClearAndType(w->Ed_Formel, "X*Y");
  // The formula is valid, so the one message must come from the emptied z limit.
  TypeNumber(w->Ed_Z_Bis, "");
  EXPECT_FALSE(Graph(w));
  EXPECT_EQ(messages_.Requests().size(), 1);
  EXPECT_NE(SceneCode, 101);
}

TEST_F(SurfaceWindowTest, TwoSurfacesChecks) {
  TForm110* w = Open();
  ClickThroughWindow(w->Chb_ZweiEb);
  EXPECT_TRUE(w->Ed_Formel2->isVisible());
  EXPECT_EQ(w->GroupBox1->title(), "Functions z1,z2 = f(x,y)");
  EXPECT_FALSE(w->M_Werte->isEnabled());
  ClearAndType(w->Ed_Formel, "X*Y");
  // The second field is still empty, and the message has to name z2, so the user knows which of
  // the two to fill.
  EXPECT_FALSE(Graph(w));
  EXPECT_TRUE(messages_.Texts().value(0).contains("Function z2 = f(x,y)"));
  // A constant is a valid formula: a level plane at z = -3.
  ClearAndType(w->Ed_Formel2, "-3");
  EXPECT_TRUE(Graph(w));
  EXPECT_EQ(TwoSurfaces, 1);
  ClickThroughWindow(w->Rb_Fein);
  EXPECT_FALSE(w->Chb_ZweiEb->isVisible());
  // The fine mode hides the box but keeps its mark, so the second formula still counts and its
  // error is reported below.
  EXPECT_TRUE(w->Chb_ZweiEb->isChecked());
  w->Ed_Formel2->setText("SIN(");
  messages_.Clear();
  EXPECT_FALSE(Graph(w));
  EXPECT_EQ(messages_.Indices(), QList<int>({74}));
}

TEST_F(SurfaceWindowTest, SegmentModesExcludeEachOther) {
  TForm110* w = Open();
  EXPECT_TRUE(w->Chb_Seg->isChecked());
  // Chb_Seg can be changed while Chb_2 is checked; in the other two states tested here it is
  // locked.
  EXPECT_FALSE(w->Chb_Seg->isEnabled());
  ClickThroughWindow(w->Chb_2);
  EXPECT_TRUE(w->Chb_Seg->isEnabled());
  ClickThroughWindow(w->Chb_1);
  EXPECT_TRUE(w->Chb_1->isChecked());
  EXPECT_FALSE(w->Chb_2->isChecked());
  EXPECT_FALSE(w->Chb_Seg->isEnabled());
}

// ---- Examples and presets --------------------------------------------------------------------------

TEST_F(SurfaceWindowTest, LayoutEightInPointLocaleShowsTheSurface) {
  TForm110* w = Open();
  bool opened = false;
  quint8 layoutWhileOpen = 0;
  {
    testing_support::ScopedModalHook hook([&](QWidget* shown) {
      if (shown != Form42) return;
      opened = true;
      // Read while the viewer is up. After the trigger returns the number is 0 again, and the copy
      // alone shows that the layout was in force.
      layoutWhileOpen = Form110->PresetLayout;
    });
    w->Item("GraphLayout101")->trigger();
  }
  EXPECT_TRUE(opened);
  EXPECT_EQ(layoutWhileOpen, 1);
  // The preset has to write its formula with the separator in force; 0,5 would not be readable in
  // the point locale.
  EXPECT_TRUE(w->Ed_Formel->text().contains("-0.5"));
  EXPECT_EQ(FrameMode, 0);
  EXPECT_EQ(w->PresetLayout, 0);
  EXPECT_EQ(PresetGraphRequest, 0);
  EXPECT_EQ(SimulationRequest, 0);
  EXPECT_EQ(RelRotationRequest, 0);
}

TEST_F(SurfaceWindowTest, RelativeRotationRunsLayoutOneWithItsFlags) {
  TForm110* w = Open();
  quint8 rel = 0, sim = 0, values = 0, example = 0;
  {
    testing_support::ScopedModalHook hook([&](QWidget* shown) {
      if (shown != Form42) return;
      // The flags are copied inside the hook because the preset takes them back as soon as the
      // viewer closes, as the checks at the end show.
      rel = RelRotationRequest;
      sim = SimulationRequest;
      values = ShowValues;
      example = Example3DActive;
    });
    w->Item("GraphSimulation1")->trigger();
  }
  EXPECT_EQ(rel, 1);
  EXPECT_EQ(sim, 1);
  EXPECT_EQ(values, 1);
  EXPECT_EQ(RelRotationRequest, 0);
  EXPECT_EQ(SimulationRequest, 0);
  EXPECT_EQ(ShowValues, 0);
  EXPECT_EQ(example, 1);
}

TEST_F(SurfaceWindowTest, PresetWhoseShowcaseFailsResetsItsFlags) {
  TForm110* w = Open();
  DisplayPreset preset;
  preset.presetLayout = 4;
  preset.showValues = 1;
  preset.presetGraphRequest = true;
  preset.simulationRequest = true;
  bool opened = false;
  testing_support::ScopedModalHook hook([&](QWidget* shown) { opened = opened || shown == Form42; });
  RunDisplayPreset(preset, true, w->PresetLayout, [w] {
    Example3DActive = 1;
    // With the formula gone, Graph refuses with 74 and the viewer never opens, so the flags cannot
    // depend on the viewer for their reset.
    w->Ed_Formel->clear();
    w->Btn_GraphClick();
  });
  EXPECT_FALSE(opened);
  EXPECT_EQ(messages_.Indices(), QList<int>({74}));
  EXPECT_EQ(w->PresetLayout, 0);
  EXPECT_EQ(ShowValues, 0);
  EXPECT_EQ(PresetGraphRequest, 0);
  EXPECT_EQ(SimulationRequest, 0);
  // This flag was set by the showcase and not by the preset, so it is not among those taken back.
  EXPECT_EQ(Example3DActive, 1);
}

TEST_F(SurfaceWindowTest, ExamplesOpenTheViewer) {
  TForm110* w = Open();
  const char* items[] = {"Beispiel1", "Beispiel3", "Beispiel2", "Beispiel12Ebenen1", "Beispiel2Ebenen1",
                         "Beispiel4", "Beispiel51", "Beispiel1Funktionsparameter1", "Beispiel2Funktionsparameter1"};
  // The examples run one after another in the same window, from the parameter and the two-surface
  // kind to the plain one, so each must set up whatever it needs.
  for (const char* item : items) {
    SCOPED_TRACE(item);
    bool opened = false;
    quint8 example = 0;
    {
      testing_support::ScopedModalHook hook([&](QWidget* shown) {
        if (shown != Form42) return;
        opened = true;
        example = Example3DActive;
      });
      w->Item(item)->trigger();
    }
    EXPECT_TRUE(opened);
    EXPECT_TRUE(messages_.Requests().isEmpty());
    EXPECT_EQ(example, 1);
    // An example may run under a layout of its own, which must not carry over to the next item or
    // to a plain Graph.
    EXPECT_EQ(w->PresetLayout, 0);
    EXPECT_EQ(w->ExampleScaleText, 0);
  }
}

// Every example item reads "Example <number> ...", the number set apart by a blank.
TEST_F(SurfaceWindowTest, ExampleItemsSetTheirNumberApart) {
  TForm110* w = Open();
  const QRegularExpression glued(QStringLiteral("Example\\d"));
  int examples = 0;
  for (const QAction* a : w->findChildren<QAction*>()) {
    // The & that marks the shortcut letter is taken out, or it could stand within the word and
    // hide a match.
    const QString text = a->text().remove('&');
    if (!text.startsWith(QStringLiteral("Example"))) continue;
    ++examples;
    EXPECT_FALSE(glued.match(text).hasMatch()) << text.toStdString();
  }
  // Makes sure the loop found the items at all; if their texts were worded differently, none would
  // be checked.
  EXPECT_GE(examples, 10);
}

TEST_F(SurfaceWindowTest, TwoSurfaceExampleOwnsTheColoursWhileShown) {
  TForm110* w = Open();
  quint8 layout = 0, values = 0, two = 0;
  TColor frameFill = 0;
  {
    testing_support::ScopedModalHook hook([&](QWidget* shown) {
      if (shown != Form42) return;
      // Layout, values and colours belong to the example while the viewer is up, so they are
      // caught here; layout and values are 0 again at the end.
      layout = Form110->PresetLayout;
      values = ShowValues;
      two = TwoSurfaces;
      frameFill = FrameFillColour;
    });
    w->Item("Beispiel12Ebenen1")->trigger();
  }
  EXPECT_EQ(layout, 6);
  EXPECT_EQ(values, 1);
  EXPECT_EQ(two, 1);
  // The expected fill depends on the colour depth setting of the run, so both values are allowed
  // for.
  EXPECT_EQ(frameFill, HighColour ? TColor(8421376) : TColor(8388608));
  EXPECT_EQ(w->Ed_Formel2->text(), "-3");
  EXPECT_EQ(w->PresetLayout, 0);
  EXPECT_EQ(ShowValues, 0);
}

TEST_F(SurfaceWindowTest, UseFormulaGoesToTheFieldEnteredLast) {
  Put("Files/forxy.fdd", "X*Y\r\n");
  TForm110* w = Open();
  ClickThroughWindow(w->Chb_ZweiEb);
  // The click gives the second field the focus and so moves the choice to Rb_2, which decides
  // where the formula goes.
  ClickThroughWindow(w->Ed_Formel2);
  EXPECT_TRUE(w->Rb_2->isChecked());
  w->Item("Formelverwenden1")->trigger();
  EXPECT_EQ(w->Ed_Formel2->text(), "X*Y");
  // The first field must stay empty; otherwise using a formula would overwrite the wrong surface.
  EXPECT_EQ(w->Ed_Formel->text(), "");
}

// ---- The value table -------------------------------------------------------------------------------

class SurfaceValuesTest : public SurfaceWindowTest {
 protected:
  // The table takes its formula from the window on creation, so the field is filled before the
  // dialog is made.
  TForm182* OpenValues(const QString& formula) {
    TForm110* w = Open();
    w->Ed_Formel->setText(formula);
    CreateFormOnce(Form182, w);
    Form182->show();
    QApplication::setActiveWindow(Form182);
    return Form182.data();
  }
  // The order is x from, x to, y from, y to. The step is left as it stands in the box.
  static void SetRanges(TForm182* t, const char* a, const char* b, const char* c, const char* d) {
    TypeNumber(t->Ed_Von_X, a);
    TypeNumber(t->Ed_Bis_X, b);
    TypeNumber(t->Ed_Von_Y, c);
    TypeNumber(t->Ed_Bis_Y, d);
  }
};

TEST_F(SurfaceValuesTest, DefaultsGiveTheFullTable) {
  TForm182* t = OpenValues("X+Y");
  EXPECT_EQ(t->windowTitle(), "Function values of surfaces in explicit form");
  EXPECT_EQ(t->Lbl_Oben->text(), "z = f(x,y) =");
  EXPECT_EQ(t->Cb_Schrittweite->currentText(), "0.1");
  ClickThroughWindow(t->Btn_Berechnen);
  // From -1 to 1 in steps of 0.1 there are 21 values on each axis, and 21 * 21 = 441.
  ASSERT_EQ(t->Lb_Werte->count(), 441);
  EXPECT_EQ(t->Lb_Werte->item(0)->text(), " -1.000000\t-1.000000\t-2.000000");
  EXPECT_EQ(ValueListZ.size(), 441);
  // x runs fastest, so the row is 21 times the y index plus the x index. The centre has index 10
  // on both axes: 10 * 21 + 10 = 220.
  EXPECT_EQ(ValueListX[220], "0.000000");
  EXPECT_EQ(ValueListZ[220], "0.000000");
}

TEST_F(SurfaceValuesTest, ARangeWithoutANumberIsRefusedAndTheTableKept) {
  TForm182* t = OpenValues("X+Y");
  // Fills the table first, so that its survival after a refusal can be checked.
  ClickThroughWindow(t->Btn_Berechnen);
  ASSERT_EQ(t->Lb_Werte->count(), 441);
  // One field of x and one of y, a start and an end, stand for the four limits.
  for (MaskEdit* field : {t->Ed_Von_X, t->Ed_Bis_Y}) {
    for (const char* typed : {"-", ""}) {
      SCOPED_TRACE(field->objectName().toStdString() + " '" + typed + "'");
      const QString old = field->Text();
      testing_support::TypeIntoField(field, typed, field == t->Ed_Von_X ? t->Ed_Bis_X : t->Ed_Von_X);
      messages_.Clear();
      ClickThroughWindow(t->Btn_Berechnen);
      ASSERT_EQ(messages_.Texts().size(), 1);
      EXPECT_TRUE(messages_.Texts()[0].endsWith(QString(*typed ? "'-'" : "an empty field") +
                                                " is not a valid floating point value"))
          << messages_.Texts()[0].toStdString();
      testing_support::ExpectRefusedField(field);
      EXPECT_EQ(t->Lb_Werte->count(), 441);
      EXPECT_EQ(ValueListZ.size(), 441);
      // Puts the valid limit back, so the next case has a single bad field.
      field->SetText(old);
    }
  }
}

TEST_F(SurfaceValuesTest, UndefinedPointsAndOneColumn) {
  TForm182* t = OpenValues("LN(X)");
  ClickThroughWindow(t->Btn_Berechnen);
  ASSERT_EQ(t->Lb_Werte->count(), 441);
  for (int i = 0; i < ValueListX.size(); ++i) {
    const double x = ValueListX[i].toDouble();
    // Compares both directions: the logarithm must be missing for x up to and including 0, and
    // present for every x above it.
    EXPECT_EQ(ValueListZ[i] == "not defined", x <= 0) << i;
  }
  // The x range is less than half a step of 0.1 wide and gives a single column, so the 21 rows are
  // those of y.
  SetRanges(t, "0", "0.04", "-1", "1");
  ClickThroughWindow(t->Btn_Berechnen);
  EXPECT_EQ(t->Lb_Werte->count(), 21);
}

// A value whose digits cancel shows the decimals its evaluation vouches for, right to half a unit of the last
// one (mpmath: (1 - cos u)/u² is 0.49999999999996 at u = 1E-6, where the cosine leaves four decimals, and
// 0.49999999957 at 1.01E-4), and "not certain" where none is (at u = 1E-9 the cosine rounds to 1 and the
// value to 0; exactly it is 0.5).
TEST_F(SurfaceValuesTest, AValueWhoseDigitsCancelShowsOnlyTheRightOnes) {
  TForm182* t = OpenValues("(1-COS(X/1000))/(X/1000)^2+Y");
  SetRanges(t, "0.001", "0.101", "0", "0.1");
  ClickThroughWindow(t->Btn_Berechnen);
  ASSERT_EQ(t->Lb_Werte->count(), 4);
  EXPECT_EQ(t->Lb_Werte->item(0)->text(), " 0.001000\t0.000000\t0.5000");
  EXPECT_EQ(t->Lb_Werte->item(1)->text(), " 0.101000\t0.000000\t0.500000");
  // Adding y = 0.1, which is certain, does not bring back the lost digits: 0.6 keeps the four
  // decimals of its weaker part.
  EXPECT_EQ(t->Lb_Werte->item(2)->text(), " 0.001000\t0.100000\t0.6000");
  // The formula is typed into the open dialog, which calculates from its own field, so no new
  // dialog is needed.
  testing_support::TypeIntoField(t->Ed_Formel, "(1-COS(X/1000000000))/(X/1000000000)^2", t->Ed_Von_X);
  SetRanges(t, "1", "1.1", "0", "0.1");
  ClickThroughWindow(t->Btn_Berechnen);
  ASSERT_EQ(t->Lb_Werte->count(), 4);
  EXPECT_EQ(t->Lb_Werte->item(0)->text(), " 1.000000\t0.000000\tnot certain");
  EXPECT_EQ(ValueListZ.value(0), "not certain");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// Small values that are not 0 keep their significant digits (1E-7·x·y at (-1, -1) is 1E-7, at (-0.9, -1)
// 9E-8), and sums of the grid that are 0 stay 0, not the rounding of the grid's steps.
TEST_F(SurfaceValuesTest, SmallValuesKeepTheirDigitsAndZeroSumsStayZero) {
  TForm182* t = OpenValues("0.0000001*X*Y");
  ClickThroughWindow(t->Btn_Berechnen);
  ASSERT_EQ(t->Lb_Werte->count(), 441);
  EXPECT_EQ(ValueListZ[0], "1E-7");
  // Row 1 is one step further in x: 1E-7 * -0.9 * -1 = 9E-8.
  EXPECT_EQ(ValueListZ[1], "9E-8");
  EXPECT_EQ(ValueListZ[220], "0.000000");
  testing_support::TypeIntoField(t->Ed_Formel, "X+Y", t->Ed_Von_X);
  ClickThroughWindow(t->Btn_Berechnen);
  ASSERT_EQ(t->Lb_Werte->count(), 441);
  // The sums are multiples of 0.1 and print without an exponent. An E could come only from a
  // rounding rest, such as 1E-17 where 0 belongs.
  for (int i = 0; i < ValueListZ.size(); ++i) EXPECT_FALSE(ValueListZ[i].contains(u'E')) << ValueListZ[i].toStdString();
  testing_support::TypeIntoField(t->Ed_Formel, "X-0.3+Y", t->Ed_Von_X);
  ClickThroughWindow(t->Btn_Berechnen);
  ASSERT_EQ(t->Lb_Werte->count(), 441);
  // 10 * 21 + 13 = 223 is the row with y = 0 and x = -1 + 1.3 = 0.3, where the sum is exactly 0.
  EXPECT_EQ(t->Lb_Werte->item(223)->text(), " 0.300000\t0.000000\t0.000000");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(SurfaceValuesTest, LimitOfTenThousandIntervals) {
  TForm182* t = OpenValues("X*Y");
  SetRanges(t, "-50", "50", "-50", "50");
  // Entry 0 is the largest step, 0.5. Over a width of 100 this makes 200 * 200 = 40000 intervals,
  // above the limit.
  t->Cb_Schrittweite->setCurrentIndex(0);
  ClickThroughWindow(t->Btn_Berechnen);
  EXPECT_EQ(messages_.Indices(), QList<int>({185}));
  messages_.Clear();
  // A step of 1 is not in the list; the largest step shows the limit's edge with half the range.
  SetRanges(t, "-25", "25", "-25", "25");
  ClickThroughWindow(t->Btn_Berechnen);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // A width of 50 gives 100 * 100 = 10000 intervals, just allowed, and with both ends counted 101
  // * 101 = 10201 rows.
  EXPECT_EQ(t->Lb_Werte->count(), 10201);
}

TEST_F(SurfaceValuesTest, KeyStopsTheCalculationAndEscapeClosesAfterwards) {
  TForm182* t = OpenValues("X*Y");
  // Presses the key from within the running calculation, where Escape means stop and not close.
  SetSurfaceValuesPollHook([t] { QTest::keyClick(t->Lb_Werte, Qt::Key_Escape); });
  ClickThroughWindow(t->Btn_Berechnen);
  // Without this the hook would outlive the calculation it was meant for; the second Escape has to
  // reach an idle dialog.
  SetSurfaceValuesPollHook({});
  EXPECT_EQ(t->Lb_Werte->count(), 1);
  EXPECT_EQ(t->Lb_Werte->item(0)->text(), "Calculation aborted");
  // Checked before the pointer is used, because a dialog closed by the first Escape might be gone.
  ASSERT_TRUE(Form182);
  EXPECT_TRUE(Form182->isVisible());
  QTest::keyClick(t->Lb_Werte, Qt::Key_Escape);
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(!Form182 || !Form182->isVisible());
}

TEST_F(SurfaceValuesTest, ExampleRequestCalculatesAtOnce) {
  TForm110* w = Open();
  int lines = -1;
  QString formula;
  {
    testing_support::ScopedModalHook hook([&](QWidget* shown) {
      if (shown != Form182) return;
      // Counted as the dialog appears, with no button pressed, so the rows must come from the
      // example request itself.
      lines = Form182->Lb_Werte->count();
      formula = Form182->Ed_Formel->text();
    });
    w->Item("BeispielFunktionswerte1")->trigger();
  }
  EXPECT_EQ(formula, "X^2+Y^2-1");
  EXPECT_EQ(lines, 441);
  // A request left standing would make the next table calculate unasked.
  EXPECT_EQ(ValuesExampleRequest, 0);
  EXPECT_EQ(StripBlanks(w->Ed_1->Text()), "3.000");
}

TEST_F(SurfaceValuesTest, ReportsOfBothLists) {
  Put("Files/forxy.fdd", "X*Y\r\n");
  TForm182* t = OpenValues("X*Y");
  ClickThroughWindow(t->Btn_Berechnen);
  std::vector<ReportDocument> docs = Preview([t] { t->Item("Drucken1")->trigger(); });
  ASSERT_EQ(docs.size(), 1u);
  QStringList texts = docs[0].pages.at(0).Texts();
  for (const char* expected : {" Surface in explicit form", "z = f(x,y) = X*Y", "X-Value ", "Y-Value ", "Z-Value "})
    EXPECT_TRUE(texts.contains(QString::fromLatin1(expected))) << expected;
  // The table dialog is closed and its deletion carried out before the window prints, so the
  // second report comes from the list of saved formulas.
  t->close();
  testing_support::DeletePendingWindows();
  docs = Preview([] { Form110->Item("Drucken1")->trigger(); });
  ASSERT_EQ(docs.size(), 1u);
  texts = docs[0].pages.at(0).Texts();
  EXPECT_TRUE(texts.contains("Saved formulae in explicit form"));
  EXPECT_TRUE(texts.contains(" X*Y"));
}

}  // namespace
}  // namespace kv
