// The picture side of the 3D integrals window: "&Graph" with its checks and hand-over, the examples
// and prepared pictures, with the viewer answered through the modal hook.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <optional>
#include <stdexcept>

#include "analysis/analysis_commands.h"
#include "analysis/analysis_state.h"
#include "analysis/function_values_dialog.h"
#include "analysis/integrals_3d_window.h"
#include "analysis/revolution_pictures.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/segment_store.h"
#include "graph3d/viewer_control_window.h"
#include "graph3d/viewer_model.h"
#include "graph3d/viewer_picture_window.h"
#include "platform/help_viewer.h"
#include "platform/ini_file.h"
#include "platform/mask_edit.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClearAndType;
using testing_support::ClickThroughWindow;
using testing_support::ScopedModalHook;

// What the viewer found when it opened.
struct ViewerOpening {
  // These are copies, because much of this state is global or belongs to Form90 and is put back
  // once the viewer closes. LayoutVariant and ForceScaleText, for example, are 0 again afterwards,
  // so looking at them after the command would show nothing of the picture.
  int scene = 0, help = 0;
  quint8 layout = 0, force = 0;
  bool fillBox = false, intervalBox = false;
  quint8 fillSolids = 0, values = 0, scaleText = 0, axes = 0, mainAxes = 0, frameMode = 0, frameVisible = 0;
  quint8 both = 0, second = 0, resolution = 0, example = 0, simulation = 0, preset = 0, relative = 0;
  TColor fill = 0, fillLine = 0, background1 = 0, background2 = 0, frameFill = 0, frame = 0, frame2 = 0;
  TColor axis = 0, object1 = 0, object2 = 0, text = 0;
  double coordRange = 0;
  QString term1, term2, formula1;
};

// Fixture for driving the window from outside. A test opens Form90, lets Run carry out a click or
// a menu item, and compares the recorded openings with the globals left behind. The recorder
// messages_ keeps the message requests, so a refused input shows up there while Run returns an
// empty list.
class RevolutionPicturesTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    // The decimal separator is global and one test switches it to the comma without switching
    // back, so it is set for each test. Field texts such as "2.5" rely on the point.
    DecimalComma = false;
    // With the motion timer off, a picture compared segment by segment does not turn further while
    // events are processed. A started simulation can still be recognised by SimulationRunning.
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterAnalysisCommands({}, {});
    Put("Formulas/fornorm.fxx", "");
  }
  void TearDown() override {
    // A test may have pointed GraphIni at an IniFile on its own stack, which is gone by now. The
    // old pointer returns first, so nothing that runs during the deletions below can reach the
    // dead object.
    GraphIni = savedIni_;
    // Both window pointers become null when their window is deleted, so a test that has already
    // deleted its window passes these checks without a second delete.
    if (Form181) delete Form181.data();
    if (Form90) delete Form90.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  // Opens the window for the explicit form (1) or the parametric form (2). The form code has to be
  // set before the window is created. Tests that go on to another form delete the existing window
  // first, so that a fresh one is built for it.
  TForm90* Open(quint8 form = 1) {
    IntegralFunctionForm = form;
    CreateFormOnce(Form90);
    Form90->show();
    QApplication::setActiveWindow(Form90);
    return Form90.data();
  }
  // Runs the command; every opening of the viewer is recorded, then `script` runs on the viewer.
  std::vector<ViewerOpening> Run(const std::function<void()>& command,
                                 const std::function<void(TForm42&)>& script = {}) {
    // One entry per opening, in order. An empty list therefore means that the command ended
    // without showing the viewer, which is how the refusal tests read it.
    std::vector<ViewerOpening> seen;
    // The hook lives as long as this call, so modal windows opened outside Run are not recorded.
    // It reads Form90 without a check, so Open must have been called before.
    ScopedModalHook hook([&](QWidget* w) {
      auto* viewer = qobject_cast<TForm42*>(w);
      // Other modal windows also arrive here and are passed over, neither recorded nor scripted.
      if (!viewer) return;
      ViewerOpening o;
      o.scene = SceneCode;
      o.help = viewer->HelpContext();
      o.layout = Form90->LayoutVariant;
      o.force = Form90->ForceScaleText;
      o.fillBox = Form90->Chb_Fuellen->isChecked();
      o.intervalBox = Form90->Chb_Intervall->isChecked();
      o.fillSolids = FillSolids;
      o.values = ShowValues;
      o.scaleText = ShowScaleText;
      o.axes = ShowAxes;
      o.mainAxes = ShowMainAxes;
      o.frameMode = FrameMode;
      o.frameVisible = FrameVisible;
      o.both = IntegralBothFunctions;
      o.second = IntegralSecondFunction;
      o.resolution = IntegralResolution;
      o.example = Example3DActive;
      o.simulation = SimulationRequest;
      o.preset = PresetGraphRequest;
      o.relative = RelRotationRequest;
      o.fill = FillColour;
      o.fillLine = FillLineColour;
      o.background1 = BackgroundColour[1];
      o.background2 = BackgroundColour[2];
      o.frameFill = FrameFillColour;
      o.frame = FrameColour;
      o.frame2 = FrameColour2;
      o.axis = AxisColour;
      o.object1 = ObjectColour[1];
      o.object2 = ObjectColour[2];
      o.text = TextColour;
      o.coordRange = CoordRange;
      // The terms as handed to the viewer, which can differ from the field text read below: the
      // parametric "COS(K)" arrives here as "COS(X)".
      o.term1 = IntegralTerm1;
      o.term2 = IntegralTerm2;
      o.formula1 = Form90->Ed_Oben->text();
      // Recorded before the script runs, so changes made by the script do not reach the entry. The
      // first test moves the range from 3 to 6 inside its script and still finds 3 in its record.
      seen.push_back(o);
      if (script) script(*viewer);
    });
    command();
    return seen;
  }
  static void Trigger(const char* item) { Form90->Item(QString::fromLatin1(item))->trigger(); }
  // Returns the click instead of doing it, because it must happen inside Run, while the hook is in
  // place.
  static std::function<void()> Graph() {
    return [] { ClickThroughWindow(Form90->Btn_Graph); };
  }
  // The pointer itself is captured, not a copy of the text, so the name must outlive the returned
  // function. String literals do.
  static std::function<void()> Menu(const char* item) {
    return [item] { Trigger(item); };
  }
  static QStringList Results() {
    QStringList lines;
    for (int i = 0; i < Form90->Lb_Ausgabe->count(); ++i) lines << Form90->Lb_Ausgabe->item(i)->text();
    return lines;
  }

  testing_support::MessageRecorder messages_{MrOk};
  // Taken when the fixture object is built, before SetUp and the test body can change GraphIni.
  IniFile* savedIni_ = GraphIni;
};

TEST_F(RevolutionPicturesTest, GraphOpensTheViewerOnTheSolidAsANewUserWould) {
  TForm90* w = Open(1);
  ClearAndType(w->Ed_Oben, "2*X*SIN(X)/3");
  QString caption;
  int filled = 0;
  const auto seen = Run(Graph(), [&](TForm42& viewer) {
    QCoreApplication::processEvents();  // the first picture builds the scene
    caption = Form41->windowTitle();
    const SegmentArray& segs = RotationSolidSegs[1];
    // Counts the segments with a coordinate other than 0 among the five looked at. The array
    // having a size would not show that a scene was built; more than 1000 such segments do.
    for (const TSegment3D& s : segs) filled += s.X1 != 0 || s.Y1 != 0 || s.Z1 != 0 || s.X2 != 0 || s.Y2 != 0;
    // The record holds a range of 3, and a scroll value of 200 means twice that, hence the 6
    // expected next.
    viewer.ScrollBar3->setValue(200);  // "Range:" rebuilds with twice the range
    EXPECT_DOUBLE_EQ(CoordRange, 6);
  });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].scene, 100);
  EXPECT_EQ(seen[0].help, 1038);
  EXPECT_EQ(seen[0].term1, "2*X*SIN(X)/3");
  EXPECT_EQ(seen[0].coordRange, 3);
  EXPECT_EQ(seen[0].resolution, 2);
  EXPECT_EQ(seen[0].fillSolids, 1);
  EXPECT_TRUE(caption.startsWith("3D-Integrals - Rotation around x-axis - Function in explicit form   "))
      << caption.toStdString();
  EXPECT_GT(filled, 1000);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // The viewer's pointer is null again once the command has returned, so no viewer outlives its
  // picture.
  EXPECT_FALSE(Form42);

  // About the y-axis the range is the larger bound of the y fields.
  w->Rb_Y->click();
  w->Ed_Y_Von->SetText("1");
  w->Ed_Y_Bis->SetText("3");
  // The bounds are 1 and 3, so the expected range is 3. The caption is read inside the script,
  // while the picture window belongs to the open viewer.
  const auto y = Run(Graph(), [&](TForm42&) {
    QCoreApplication::processEvents();
    caption = Form41->windowTitle();
  });
  ASSERT_EQ(y.size(), 1u);
  EXPECT_EQ(y[0].coordRange, 3);
  EXPECT_TRUE(caption.startsWith("3D-Integrals - Rotation around y-axis - Function in explicit form  "));
}

TEST_F(RevolutionPicturesTest, F1InTheViewerShowsTheHelpPageOfTheForm) {
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  QList<int> missing;
  // Contexts without a page are collected in a list instead of going to the handler set before.
  // That handler is kept, because the setting is global and must be put back at the end.
  const MissingHelpPageHandler old = SetMissingHelpPageHandler([&missing](int context) { missing << context; });
  for (const quint8 form : {1, 2}) {
    TForm90* w = Open(form);
    w->Ed_Oben->setText("1");
    int context = 0;
    QString title;
    Run(Graph(), [&](TForm42& viewer) {
      QTest::keyClick(&viewer, Qt::Key_F1);
      // Inside the lambda a failed ASSERT leaves just the lambda, not the test. The context then
      // stays 0 and the comparison after Run fails as well.
      ASSERT_TRUE(HelpWindow());
      context = HelpWindow()->CurrentContext();
      title = HelpWindow()->Browser()->documentTitle();
    });
    EXPECT_EQ(context, form == 1 ? 1038 : 1039);
    EXPECT_TRUE(title.contains(form == 1 ? "explicit form" : "parametric form")) << title.toStdString();
    // Both windows go before the next round: the help window so that its page cannot be mistaken
    // for the next one, and Form90 so that Open builds the other form.
    delete HelpWindow();
    delete w;
  }
  EXPECT_TRUE(missing.isEmpty());
  SetMissingHelpPageHandler(old);
}

TEST_F(RevolutionPicturesTest, TheRangeByAxisOfRotation) {
  TForm90* w = Open(1);
  w->Ed_Oben->setText("1");
  // Three different numbers show which field is used. About the x-axis the range is the 2.5 of
  // this field; about the y-axis it is the larger absolute bound, so -4 and 3 give 4.
  w->Ed_Y_Von_Rot_X->SetText("2.5");
  w->Ed_Y_Von->SetText("-4");
  w->Ed_Y_Bis->SetText("3");
  auto seen = Run(Graph());
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].coordRange, 2.5);
  w->Rb_Y->click();
  seen = Run(Graph());
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].coordRange, 4);
}

// The viewer's side works with X, so K in the parametric terms is replaced on the way. The empty
// second field is filled with "0" in the window too, not just in the handed term.
TEST_F(RevolutionPicturesTest, TheParametricFormHandsItsTermsWithXAndAsksForTheOtherHelpPage) {
  TForm90* w = Open(2);
  w->Ed_Oben->setText("COS(K)");
  const auto seen = Run(Graph());
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].help, 1039);
  EXPECT_EQ(seen[0].term1, "COS(X)");
  EXPECT_EQ(seen[0].term2, "0");
  EXPECT_EQ(w->Ed_Unten->text(), "0") << "the empty field takes 0";
}

// Each row is a set of inputs that must be refused with exactly one message. Rows with several
// faults also fix the order of the checks.
TEST_F(RevolutionPicturesTest, RefusedInputsShowTheirMessagesAndOpenNothing) {
  struct Case {
    quint8 form;
    const char* f1;
    const char* f2;
    const char* choice;  // Rb_1, Rb_2, Rb_3 or Rb_Y
    const char* from;
    const char* to;
    int message;
    QStringList args;
  };
  // The first row spans -3.3 to 3.3, which is 6.6 and more than 2π, about 6.283. The rows with 85
  // have bounds that are equal or reversed. The last row has no function and a reversed interval;
  // it expects 133, so the missing function is reported before the interval is.
  const Case cases[] = {
      {2, "SIN(K)", "COS(K)", "", "-3.3", "3.3", 186, {"k"}},
      {2, "", "", "", "-3", "3", 76, {}},
      {2, "SIN(K)", "", "", "1", "1", 85, {"k", "k"}},
      {2, "SIN(Y)", "", "", "-3", "3", 74, {"Function f(k) = x", ""}},
      {1, "X", "", "Rb_3", "-3", "3", 133, {}},
      {1, "", "X", "Rb_1", "-3", "3", 133, {}},
      {1, "X", "", "Rb_2", "-3", "3", 133, {}},
      {1, "X", "SIN(K)", "Rb_3", "-3", "3", 74, {"Function f2(x)", ""}},
      {1, "X", "", "Rb_1", "2", "1", 85, {"x", "x"}},
      {1, "", "", "Rb_X", "2", "1", 133, {}},
  };
  for (const Case& c : cases) {
    TForm90* w = Open(c.form);
    w->Ed_Oben->setText(c.f1);
    w->Ed_Unten->setText(c.f2);
    // The button is found by its object name. An empty name leaves the choice the window starts
    // with.
    if (*c.choice) w->findChild<QRadioButton*>(c.choice)->click();
    w->Ed_X_Von->SetText(c.from);
    w->Ed_X_Bis->SetText(c.to);
    // Requests of the rows before are dropped, so the comparison below sees those of this row
    // alone.
    messages_.Clear();
    EXPECT_TRUE(Run(Graph()).empty()) << c.message;
    ASSERT_EQ(messages_.Indices(), QList<int>{c.message}) << c.f1;
    delete w;
  }
  // The parametric interval ±3,14159 passes the 2π test.
  TForm90* w = Open(2);
  // The interval fields are left as the window fills them. 2 * 3.14159 is 6.28318, just under 2π
  // at 6.283185, so the rounded bounds are accepted.
  w->Ed_Oben->setText("SIN(K)");
  messages_.Clear();
  EXPECT_EQ(Run(Graph()).size(), 1u);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(RevolutionPicturesTest, TheYAxisTestsTheIntervalsOfTheFunctionsShown) {
  TForm90* w = Open(1);
  w->Ed_Oben->setText("X");
  w->Rb_Y->click();
  w->Ed_Y_Von->SetText("2");
  w->Ed_Y_Bis->SetText("1");
  EXPECT_TRUE(Run(Graph()).empty());
  ASSERT_EQ(messages_.Indices(), QList<int>{85});
  // The number 85 is the same for both intervals, so the finished text is compared too: with "y"
  // in both places it shows that the reversed y bounds were refused and not the x bounds.
  EXPECT_EQ(messages_.Texts()[0], ComposeCatalogMessage(CatalogueTemplate(85), {"y", "y"}));
}

TEST_F(RevolutionPicturesTest, ARangeFieldWithoutANumberEndsBeforeAnythingIsHandedOver) {
  TForm90* w = Open(1);
  w->Ed_Oben->setText("X");
  w->Ed_Y_Von_Rot_X->SetText("");
  // A marker that no formula of this test would produce. Finding it unchanged shows that the
  // number was checked before the terms were written.
  IntegralTerm1 = "before";
  EXPECT_TRUE(Run(Graph()).empty());
  // The texts are counted here rather than catalogue numbers, since the message is recognised by
  // its wording.
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].contains("is not a valid floating point value"));
  EXPECT_EQ(IntegralTerm1, "before");
  EXPECT_NE(SceneCode, 100);
}

TEST_F(RevolutionPicturesTest, LayoutEightShowsTheFilledSolidWithoutFrameAndAxes) {
  TForm90* w = Open(1);
  const auto seen = Run(Menu("Layout8"));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].formula1, "X-SIN(-COS(X))-3");
  EXPECT_EQ(seen[0].frameVisible, 0);
  EXPECT_EQ(seen[0].frame, 0);
  EXPECT_EQ(seen[0].frameMode, 0);
  EXPECT_EQ(seen[0].axes, 0);
  EXPECT_EQ(seen[0].fillSolids, 1);
  EXPECT_EQ(seen[0].layout, 1);
  EXPECT_EQ(seen[0].example, 1);
  // The variant was 1 while the viewer was open and is back to 0, so a later "&Graph" does not
  // inherit the prepared picture's layout.
  EXPECT_EQ(w->LayoutVariant, 0);
  EXPECT_EQ(Example3DActive, 0) << "the viewer clears it when it closes";
  EXPECT_FALSE(Results().isEmpty()) << "the explicit presets calculate first";
}

TEST_F(RevolutionPicturesTest, ExampleTwoShowsBothSolidsAndListsTheTwoFunctionResults) {
  Open(1);
  const auto seen = Run(Menu("Grafik2"));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].both, 1);
  EXPECT_EQ(seen[0].term1, "0.7");
  EXPECT_EQ(seen[0].term2, "1.5*SQRT(2^SIN(X))");
  EXPECT_EQ(seen[0].fillSolids, 0) << "two solids are wire frames";
  bool listed = false;
  // Just the start of the line is compared; the length that follows is a calculated number and not
  // the subject here.
  for (const QString& line : Results()) listed = listed || line.startsWith(" Length of curve of function f2(x) s2:");
  EXPECT_TRUE(listed) << Results().join("|").toStdString();
}

// An example that draws without calculating takes the results of the functions before away, in both
// forms; one that calculates lists its own.
TEST_F(RevolutionPicturesTest, AnExampleLeavesNoResultsOfOtherFunctions) {
  for (quint8 form : {1, 2}) {
    SCOPED_TRACE(int(form));
    Open(form);
    Trigger("Beispiel1");
    ASSERT_FALSE(Results().isEmpty());
    for (const char* item : {"Beispiel3", "Layout1"}) {
      // Calculated again for each item, so there are always foreign results in the list for the
      // item to remove.
      Trigger("Beispiel1");
      const QStringList numeric = Results();
      Run(Menu(item));
      // Of the four combinations just Layout1 in the explicit form calculates. There the list must
      // be filled, yet differ from the lines of Beispiel1; in the other three it must be empty.
      const bool calculates = form == 1 && QLatin1String(item) == QLatin1String("Layout1");
      EXPECT_EQ(Results().isEmpty(), !calculates) << item;
      EXPECT_NE(Results(), numeric) << item;
    }
    delete Form90.data();
  }
}

TEST_F(RevolutionPicturesTest, TheDecimalCommaGivesTheFormulasWithComma) {
  // Set before the window opens. The same example hands over "0.7" with the decimal point, so the
  // separator is the one difference.
  DecimalComma = true;
  Open(1);
  const auto seen = Run(Menu("Grafik2"));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].term1, "0,7");
}

// The fifteen prepared pictures in both forms, on a high-colour screen and not.
TEST_F(RevolutionPicturesTest, TheFifteenPreparedPictures) {
  // Marks a value the picture leaves alone. The test then expects what it set itself before the
  // run: 1 for the scale texts and 4242 for the fill colour.
  constexpr int U = -1;  // unchanged
  struct Expected {
    const char* item;
    quint8 form;
    int variant;
    bool fill;
    // The first of each pair is the state seen by the open viewer, the second the state after the
    // command has returned.
    int values, valuesAfter;
    int scale, scaleAfter;  // U: unchanged
    bool force;
    int axes, frameMode;
    // Names ending in Hc apply while HighColour is true, those ending in Other while it is false.
    TColor fillHc, fillOther;  // U: unchanged
    TColor background, backgroundOther;  // over black on a high-colour screen, else for both
    TColor frameFillHc, frameFillOther;
    TColor axis, object1, object2;
  };
  constexpr TColor W = 16777215, S = 12632256, A = 16776960;
  // Reading the row Layout2, form 1: variant 6, fill box off, values shown in the viewer (1) and
  // off afterwards (0). On a high-colour screen the fill is 128 and the background 16744448 over
  // 0; otherwise the fill is 8388608 and both backgrounds are 8421504. The frame fill is 128 or
  // 8388608.
  const Expected table[] = {
      {"Layout1", 1, 5, false, 0, 0, 0, 0, false, 0, 3, 8388608, 8388608, 32768, 8388608, 8421440, 8388608, W, W, W},
      {"Layout1", 2, 5, false, 0, 0, 0, 0, false, 0, 3, 8388608, 8388608, 16744448, 8388608, 8421440, 8388608, W, W, W},
      {"Layout2", 1, 6, false, 1, 0, 0, 0, false, 0, 3, 128, 8388608, 16744448, 8421504, 128, 8388608, W, W, W},
      {"Layout2", 2, 4, false, 1, 0, 0, 0, false, 0, 3, 8388608, 8388608, 255, 8388608, 12615680, 8421504, W, W, W},
      {"Layout3", 1, 7, true, 1, 0, 1, 0, false, 1, 3, 16711680, 16711680, 16744448, 8421504, 8421504, 8421504, W, W, W},
      {"Layout3", 2, 6, false, 1, 0, 1, 0, false, 1, 3, 8388608, 8388608, 16744448, 8388608, 255, 255, W, W, W},
      {"Layout4", 1, 8, false, 0, 0, 1, 1, false, 0, 3, 8388608, 8388608, 32768, 8388608, 8421504, 8421504, W, W, W},
      {"Layout4", 2, 1, false, 0, 0, 1, 1, false, 0, 3, 8388608, 8388608, 16744448, 8388608, 8421504, 8421504, W, W, W},
      {"Layout5", 1, 2, true, 0, 0, 1, 1, false, 0, 3, 16711680, 16711680, 16744448, 8388608, 32768, 32768, W, W, W},
      {"Layout5", 2, 1, true, 0, 0, 1, 1, false, 0, 2, 16711680, 16711680, 16744448, 8388608, 32768, 32768, W, W, W},
      {"Layout6", 1, 3, false, 0, 0, 0, 0, false, 0, 3, U, U, 16744448, 8388608, 8421440, 255, W, W, W},
      {"Layout6", 2, 3, false, 0, 0, 1, 1, false, 0, 3, U, U, 8421440, 8388608, 8421504, 8421504, W, W, W},
      {"Layout7", 1, 1, true, 0, 0, 1, 1, false, 1, 3, 16711680, 16711680, 16744448, 8388608, 8421440, 255, W, A, W},
      {"Layout7", 2, 1, true, 0, 0, 1, 1, false, 1, 3, 32768, 32768, 16744448, 8388608, 16711935, 16711935, W, A, W},
      {"Layout8", 1, 1, true, 0, 0, U, U, false, 0, 0, 255, 255, 16744448, 8388608, 255, 255, W, A, W},
      {"Layout8", 2, 1, true, 0, 0, U, U, false, 0, 0, 255, 255, 16744448, 8388608, 255, 255, W, A, W},
      // Example 2 shows both functions in the explicit form, which turns the fill box off.
      {"Grafik2", 1, 12, false, 1, 1, 1, 1, false, 0, 3, 255, 255, 16744448, 8388608, 255, 255, S, W, S},
      {"Grafik2", 2, 12, true, 1, 1, 1, 1, false, 1, 3, 255, 255, 16744448, 8421504, 8421504, 8421504, S, W, S},
      {"Grafik3", 1, 9, true, 1, 1, 1, 1, false, 1, 3, 16711680, 16711680, 16744448, 8421504, S, S, W, W, W},
      {"Grafik3", 2, 9, false, 1, 1, 0, 0, false, 1, 3, 16711680, 16711680, 16744448, 8388608, 8421504, 8421504, W, W,
       W},
      {"Grafik4", 1, 16, true, 1, 1, 1, U, true, 1, 3, 65535, 65535, 16744448, 8388608, S, S, W, W, W},
      {"Grafik4", 2, 14, true, 1, 1, 1, U, true, 0, 3, 8421504, 8421504, 16744448, 8421504, W, W, S, W, W},
      {"Grafik5", 1, 10, true, 1, 1, 1, 1, false, 1, 3, 150962176, 16711680, 16744448, 8421504, 8421504, 8421504, S, W,
       W},
      {"Grafik5", 2, 10, true, 1, 1, 1, 1, false, 1, 3, 16711680, 16711680, 16744448, 8421504, 8421504, 8421504, S, W,
       W},
      {"Grafik6", 1, 13, true, 1, 1, U, U, false, 1, 3, 16711680, 16711680, 16744448, 8388608, 8421504, 8421504, S, W,
       W},
      {"Grafik6", 2, 16, true, 1, 1, U, U, false, 1, 3, 16711680, 16711680, 16744448, 8388608, 8421504, 8421504, S, W,
       W},
      {"Grafik7", 1, 11, true, 1, 1, 1, 1, false, 0, 3, 8421440, 16711680, 16744448, 8421504, W, W, S, W, W},
      {"Grafik7", 2, 11, true, 1, 1, 1, 1, false, 0, 3, 16711680, 16711680, 16744448, 8421504, S, S, S, W, W},
      {"Grafik8", 1, 14, true, 1, 1, 1, U, true, 0, 3, 8421631, 8421504, 16744448, 8388608, W, W, S, W, W},
      {"Grafik8", 2, 15, true, 1, 1, 1, U, true, 0, 3, 8421504, 8421504, 16744448, 8388608, W, W, S, W, W},
  };
  for (const bool high : {true, false}) {
    for (const Expected& e : table) {
      // Names the row in each failure, since all 60 runs share the same checks.
      const std::string what = std::string(e.item) + (e.form == 1 ? " explicit" : " parametric") +
                               (high ? " high colour" : "");
      HighColour = high;
      TForm90* w = Open(e.form);
      // The box is ticked beforehand so that both outcomes can be seen: Layout4 leaves the viewer
      // with a ticked box, the other pictures with a cleared one.
      w->Chb_Intervall->setChecked(true);
      // Numbers that appear nowhere in the table. If one of them turns up in the viewer the
      // picture did not set the colour, and if it is missing afterwards it was not put back.
      FillColour = 4242;  // the saved colours
      FillLineColour = 77;
      ShowScaleText = 1;  // what "unchanged" finds
      const auto seen = Run(Menu(e.item));
      ASSERT_EQ(seen.size(), 1u) << what;
      const ViewerOpening& o = seen[0];
      EXPECT_EQ(o.layout, e.variant) << what;
      EXPECT_EQ(o.fillBox, e.fill) << what;
      EXPECT_EQ(o.fillSolids, e.fill ? 1 : 0) << what;
      EXPECT_EQ(o.values, e.values) << what;
      EXPECT_EQ(o.scaleText, e.scale == U ? 1 : e.scale) << what;
      EXPECT_EQ(o.force, e.force ? 1 : 0) << what;
      EXPECT_EQ(o.axes, e.axes) << what;
      EXPECT_EQ(o.mainAxes, 0) << what;
      EXPECT_EQ(o.frameMode, e.frameMode) << what;
      // Visibility and frame colour follow from the frame mode: mode 0, used by Layout8, means an
      // invisible frame with colour 0, and the other modes a visible one with colour W.
      EXPECT_EQ(o.frameVisible, e.frameMode == 0 ? 0 : 1) << what;
      EXPECT_EQ(o.frame, e.frameMode == 0 ? 0 : W) << what;
      EXPECT_EQ(o.frame2, 0) << what;
      EXPECT_EQ(o.text, W) << what;
      EXPECT_EQ(o.fill, e.fillHc == U ? 4242 : (high ? e.fillHc : e.fillOther)) << what;
      EXPECT_EQ(o.fillLine, 0) << what;
      EXPECT_EQ(o.background1, high ? e.background : e.backgroundOther) << what;
      // On a high-colour screen the second background is 0, different from the first. Otherwise
      // both carry the same colour.
      EXPECT_EQ(o.background2, high ? 0 : e.backgroundOther) << what;
      EXPECT_EQ(o.frameFill, high ? e.frameFillHc : e.frameFillOther) << what;
      EXPECT_EQ(o.axis, e.axis) << what;
      EXPECT_EQ(o.object1, e.object1) << what;
      EXPECT_EQ(o.object2, e.object2) << what;
      EXPECT_EQ(o.example, 1) << what;
      EXPECT_EQ(o.intervalBox, qstrcmp(e.item, "Layout4") == 0) << what;
      // Afterwards the window's flags and the saved colours are back.
      EXPECT_EQ(w->LayoutVariant, 0) << what;
      EXPECT_EQ(w->ForceScaleText, 0) << what;
      EXPECT_EQ(FillColour, 4242) << what;
      EXPECT_EQ(FillLineColour, 77) << what;
      EXPECT_EQ(ShowValues, e.valuesAfter) << what;
      // Where the table says unchanged there are two cases. A picture that forces the scale texts,
      // such as Grafik4, leaves 1 behind; one that does not, such as Layout8, leaves what the
      // viewer saw, here the 1 set before the run.
      EXPECT_EQ(ShowScaleText, e.scaleAfter == U ? (e.force ? 1 : o.scaleText) : e.scaleAfter) << what;
      // The next row may need the other form and must start with fresh fields, so the window does
      // not survive the row.
      delete w;
    }
  }
}

TEST_F(RevolutionPicturesTest, APlainGraphAfterAPresetReadsTheIntegSectionAgain) {
  IniFile ini(Home("Graph.ini"));
  // The colours are the numbers 11 to 21, each used once, so two keys mixed up in reading would be
  // noticed.
  const std::pair<const char*, const char*> keys[] = {
      {"FillColor", "11"},         {"FillColorLinie", "12"},     {"SkalColor", "13"},  {"HintergrundColor1", "14"},
      {"HintergrundColor2", "15"}, {"ObjektColor1", "16"},      {"ObjektColor2", "17"}, {"RahmenColor", "18"},
      {"RahmenColor2", "19"},      {"RahmenFillColor", "20"},   {"TextColor", "21"},  {"Textshow", "0"},
      {"HA", "1"},                 {"Scal", "0"},               {"Rahmenart", "2"}};
  for (const auto& [key, value] : keys) ini.WriteString("Integ", key, value);
  // Points at a local object; TearDown puts the earlier pointer back after this test has ended.
  GraphIni = &ini;
  TForm90* w = Open(1);
  // Run first so that the globals hold the colours of a prepared picture. The plain graph that
  // follows has to replace each of them with the value from the section.
  Run(Menu("Layout3"));
  w->Ed_Oben->setText("X");
  auto seen = Run(Graph());
  ASSERT_EQ(seen.size(), 1u);
  const ViewerOpening& o = seen[0];
  EXPECT_EQ(o.fill, 11);
  EXPECT_EQ(o.fillLine, 12);
  EXPECT_EQ(o.axis, 13);
  EXPECT_EQ(o.background1, 14);
  EXPECT_EQ(o.background2, 15);
  EXPECT_EQ(o.object1, 16);
  EXPECT_EQ(o.object2, 17);
  EXPECT_EQ(o.frame, 18);
  EXPECT_EQ(o.frame2, 19);
  EXPECT_EQ(o.frameFill, 20);
  EXPECT_EQ(o.text, 21);
  EXPECT_EQ(o.scaleText, 0);
  EXPECT_EQ(o.mainAxes, 1);
  EXPECT_EQ(o.axes, 0);
  EXPECT_EQ(o.frameMode, 2);
  EXPECT_EQ(o.frameVisible, 1);

  // While Example3DActive is still set the fixed example scheme is shown instead.
  HighColour = true;
  // Set by hand, because the viewer that has just closed has cleared it. The section still holds
  // its own values, so an axis of 12632256 instead of 13 shows that they are passed over.
  Example3DActive = 1;
  seen = Run(Graph());
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].axis, 12632256);
  EXPECT_EQ(seen[0].background1, 16744448);
  EXPECT_EQ(seen[0].background2, 0);
  EXPECT_EQ(seen[0].object1, 16777215);
  EXPECT_EQ(seen[0].object2, 16776960);
  EXPECT_EQ(seen[0].frameFill, 8421504);
  EXPECT_EQ(seen[0].frame, 0);
  EXPECT_EQ(seen[0].fillLine, 0);
  EXPECT_EQ(seen[0].frameMode, 3);
  EXPECT_EQ(seen[0].axes, 1);
  EXPECT_EQ(seen[0].mainAxes, 0);
}

TEST_F(RevolutionPicturesTest, MissingOrBrokenIntegValuesGiveTheStartDefaults) {
  IniFile ini(Home("Graph.ini"));
  // Two kinds of bad value: a text where a number belongs, and with 9 below a number that is not
  // accepted as a frame mode. Keys that are not written at all cover the missing case.
  ini.WriteString("Integ", "SkalColor", "blue");
  ini.WriteString("Integ", "Rahmenart", "9");
  HighColour = false;
  // A fill colour of 0 counts as not set, so it must be 0 here for the default 255 to appear.
  FillColour = 0;
  ReadIntegralDisplayOptions(&ini, false, false);
  EXPECT_EQ(AxisColour, 12632256);
  EXPECT_EQ(FrameMode, 3);
  EXPECT_EQ(FrameVisible, 1);
  EXPECT_EQ(FillColour, 255);
  EXPECT_EQ(FrameFillColour, 8421504) << "the colour of a screen of 16 bits";
  EXPECT_EQ(BackgroundColour[1], 8388608);
  EXPECT_EQ(ShowAxes, 1);
  // A prepared picture keeps its own values; only a fill colour of 0 is read.
  AxisColour = 5;
  FillColour = 0;
  ReadIntegralDisplayOptions(&ini, true, true);
  EXPECT_EQ(AxisColour, 5);
  EXPECT_EQ(FillColour, 255);
}

TEST_F(RevolutionPicturesTest, APresetPutsItsColoursBackWhenTheViewerFails) {
  TForm90* w = Open(1);
  // The table test covers the way back after a normal closing; this one covers the way back
  // through an exception. Grafik4 suits it because it changes the fill colour, sets a layout
  // variant and forces the scale texts, so each has something to restore.
  FillColour = 4242;
  FillLineColour = 77;
  // Run is not used, since the hook has to throw from inside the open viewer instead of recording
  // it.
  ScopedModalHook hook([](QWidget* w) {
    if (qobject_cast<TForm42*>(w)) throw std::runtime_error("viewer");
  });
  // Called directly: an exception never crosses the menu's own code.
  EXPECT_THROW(RunPreparedPicture(*w, "Grafik4"), std::runtime_error);
  EXPECT_EQ(FillColour, 4242);
  EXPECT_EQ(FillLineColour, 77);
  EXPECT_EQ(w->LayoutVariant, 0);
  EXPECT_EQ(w->ForceScaleText, 0);
  EXPECT_EQ(Example3DActive, 1) << "kept until a viewer closes";
  // The return value tells a caller whether the name was one of the prepared pictures. Beispiel1
  // is a numeric example and is turned down.
  EXPECT_FALSE(RunPreparedPicture(*w, "Beispiel1")) << "not a prepared picture";
}

TEST_F(RevolutionPicturesTest, SimulationAndRelativeRotationSetTheirRequestsAroundALayout) {
  Open(1);
  bool running = false;
  auto seen = Run(Menu("Simulation1"), [&](TForm42&) {
    QCoreApplication::processEvents();
    // Read while the viewer is open, after the pending events have built the first picture. The
    // requests themselves are back at 0 once the command has returned.
    running = SimulationRunning;
  });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].layout, 6) << "Layout 2 in the explicit form";
  EXPECT_EQ(seen[0].simulation, 1);
  EXPECT_EQ(seen[0].preset, 1);
  EXPECT_TRUE(running);
  EXPECT_EQ(SimulationRequest, 0);
  EXPECT_EQ(PresetGraphRequest, 0);

  // The relative rotation opens turned into the start view: 11 steps about y, then 11 back about z.
  SegmentArray turned, rebuilt, expected;
  seen = Run(Menu("RelRotation1"), [&](TForm42& viewer) {
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewer.Chb_Auswahl->isChecked());
    // A copy is needed, because the button click below builds the global array anew.
    turned = RotationSolidSegs[1];
    viewer.Button1Click(viewer.Button1);  // built again without the start view
    rebuilt = expected = RotationSolidSegs[1];
    // The expected view is made from the unturned scene with the same steps. Rotations about
    // different axes cannot be swapped, so all steps about y must come before those about z.
    for (int i = 0; i < 11; ++i) RotateScene(expected, High(expected), 0, 1, 0);
    for (int i = 0; i < 11; ++i) RotateScene(expected, High(expected), 0, 0, -1);
  });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].layout, 3) << "Layout 6 in the explicit form";
  EXPECT_EQ(seen[0].relative, 1);
  EXPECT_EQ(seen[0].simulation, 1);
  // The sizes are checked first, because the samples below reach up to index 1100.
  ASSERT_EQ(turned.size(), 1200u);
  ASSERT_EQ(expected.size(), 1200u);
  for (std::size_t i : {30u, 400u, 1100u}) {
    EXPECT_NEAR(turned[i].X1, expected[i].X1, 1e-9) << i;
    EXPECT_NEAR(turned[i].Y2, expected[i].Y2, 1e-9) << i;
  }
  // Shows that the start view really moved the segment. Otherwise the comparison above could also
  // pass with a rotation that changes nothing.
  EXPECT_NE(turned[400].X1, rebuilt[400].X1);
  EXPECT_EQ(RelRotationRequest, 0);
  EXPECT_EQ(SimulationRequest, 0);
}

TEST_F(RevolutionPicturesTest, NumericExamplesCalculateWithoutAPicture) {
  Open(1);
  EXPECT_TRUE(Run(Menu("Beispiel2")).empty());
  EXPECT_EQ(Form90->Ed_Oben->text(), "3*SIN(X/1.1)");
  EXPECT_EQ(Form90->Ed_Unten->text(), "COS(X)");
  EXPECT_TRUE(Results().join("|").contains(" Length of curve of function f1(x) s1:"));
  // Form90 must be gone before Open(2), so that the window is built for the parametric form.
  delete Form90.data();
  Open(2);
  EXPECT_TRUE(Run(Menu("Beispiel1")).empty());
  EXPECT_EQ(Form90->Ed_Oben->text(), "2*SIN(K)");
  EXPECT_EQ(Form90->Ed_Y_Bis->Text().trimmed(), "3.14159");
  EXPECT_TRUE(Results().join("|").contains(" Integration from k1 = -3.14159 to k2 = 3.14159"));
}

TEST_F(RevolutionPicturesTest, TheFirstGraphicExampleForcesTheScaleTexts) {
  TForm90* w = Open(1);
  FillColour = 4242;
  const auto seen = Run(Menu("Beispiel3"));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].formula1, "2*X*SIN(X)/3");
  // The example brings its own resolution of 4, where the plain graph of the same function in the
  // first test had 2.
  EXPECT_EQ(seen[0].resolution, 4);
  EXPECT_EQ(seen[0].fillSolids, 0);
  EXPECT_EQ(seen[0].scaleText, 1);
  EXPECT_EQ(seen[0].example, 1);
  EXPECT_EQ(seen[0].axis, 12632256) << "the fixed example scheme";
  EXPECT_EQ(w->ForceScaleText, 0);
  delete w;
  Open(2);
  const auto parametric = Run(Menu("Beispiel3"));
  ASSERT_EQ(parametric.size(), 1u);
  EXPECT_EQ(parametric[0].fill, 255);
  EXPECT_EQ(parametric[0].fillSolids, 1);
  // The viewer saw the example's fill colour 255, and the earlier 4242 is back afterwards.
  EXPECT_EQ(FillColour, 4242);
}

TEST_F(RevolutionPicturesTest, TheValueExamplesRunTheirDialogAutomatically) {
  TForm90* w = Open(1);
  int shown = 0;
  quint8 autoRun = 0, kind = 0;
  // Run records the 3D viewer alone, so this test has its own hook that counts openings of the
  // values dialog.
  ScopedModalHook hook([&](QWidget* dialog) {
    if (dialog != Form181.data()) return;
    ++shown;
    // Copied while the dialog is open, because the flag is 0 again after the command.
    autoRun = FunctionValuesAutoRun;
    kind = FunctionValuesKind;
  });
  Trigger("Beispiel6");
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(autoRun, 1);
  EXPECT_EQ(kind, 3);
  EXPECT_EQ(FunctionValuesAutoRun, 0);
  EXPECT_EQ(w->Ed_Oben->text(), "1/2*TAN(X/2)^2-X-1");
  EXPECT_TRUE(w->Rb_SehrFein->isChecked());
  delete w;
  // The parametric values dialog is not there yet: its example waits for it, and the other two are hidden.
  TForm90* p = Open(2);
  // The signal is raised by hand, so the menu prepares its items for the current form without
  // being opened on the screen.
  emit p->Beispiele1->aboutToShow();
  EXPECT_EQ(p->Item("Beispiel5")->text(), "Example &Function values");
  EXPECT_FALSE(p->Item("Beispiel5")->isEnabled());
  EXPECT_FALSE(p->Item("Beispiel6")->isVisible());
}

}  // namespace
}  // namespace kv
