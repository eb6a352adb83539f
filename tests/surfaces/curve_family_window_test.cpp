// The window "3D - Curve families of parametric curves", driven as the user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QImage>
#include <QTest>
#include <algorithm>

#include "core/canvas.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "graph3d/caption_painter.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_table.h"
#include "graph3d/space_curves.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "support/list_texts.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/scene_texts.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "support/type_number.h"
#include "surfaces/curve_family_window.h"
#include "surfaces/surface_windows.h"

namespace kv {
namespace {

using testing_support::ClearAndType;
using testing_support::ClickThroughWindow;
using testing_support::ListTexts;
using testing_support::TypeNumber;

// Fills in the curve family window Form221 by typing and clicking, sends its family to the 3D
// viewer Form42 and checks what arrives there or which message refuses it. A test opens the
// window, sets the three terms and the ranges of p and k, and passes a command to CurvesShown,
// which counts the curves while the viewer is up. The window hands its values over in globals such
// as CurveFamilyRange and CurveResolution, so they can still be read once the viewer has closed.
// messages_ collects the refusals, and tests that run several commands clear it in between.
class CurveFamilyWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    // The separator is a global, and the tests type and compare numbers with a point, such as 0.5
    // and -3.14159, so it is fixed before a window is opened.
    DecimalComma = false;
    RegisterSurfaceWindows({});
    RegisterGraph3dCommands({}, {});
    // The window's formula list comes from this file. A test that needs lines in it must put them
    // there before Open.
    Put("Formulas/fornorm.fxx", "");
  }
  void TearDown() override {
    // A test may already have deleted the window itself. The pointer is then null, and this check
    // keeps it from being deleted twice.
    if (Form221) delete Form221.data();
    if (Form42) delete Form42.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  TForm221* Open() {
    CreateFormOnce(Form221);
    Form221->show();
    // Keyboard focus belongs to the active window, so the form is made active before a test types
    // into its fields.
    QApplication::setActiveWindow(Form221);
    return Form221.data();
  }
  // Runs the command; the number of curves the viewer built, or -1 when it did not open.
  static int CurvesShown(const std::function<void()>& command) {
    // Stays -1 when the hook never meets the viewer, so a refused command differs from a viewer
    // with an empty family.
    int curves = -1;
    // The hook must be in place before the command runs, because the viewer is modal and the
    // command returns after it has closed. Its scope ends with this function.
    testing_support::ScopedModalHook hook([&](QWidget* shown) {
      // Other modal windows are passed over. Form221 is read below and has to exist still.
      if (shown != Form42 || !Form221) return;
      ParamCurveInput in;
      in.Family = true;
      // The input is read back from the fields while the viewer is up, so terms and ranges filled
      // in by an example item are counted just like typed ones.
      in.TermX = Form221->Ed_X->text();
      in.TermY = Form221->Ed_Y->text();
      in.TermZ = Form221->Ed_z->text();
      in.FamilyFrom = Form221->Ed_Von_Norm->Text();
      in.FamilyTo = Form221->Ed_Bis_Norm->Text();
      in.FamilyStep = Form221->Ed_SW->Text();
      // PrepareParamCurveTerms gives one X term per member, so p from -3 to 3 in steps of 1 counts
      // as 7.
      curves = int(PrepareParamCurveTerms(in).X.size());
      // The scene the viewer builds: every curve of 90 pieces inside the cube.
      PaintBox box{400, 400};
      BuildScenePicture(box, true);
      // A lower bound, not an exact count: 7 curves at resolution 2 need at least 7 * 90 * 2 =
      // 1260 segments. The array is chosen by resolution, counted from 0, so resolution 2 reads
      // entry 1.
      EXPECT_GE(ParamCurveSegs[std::size_t(CurveResolution - 1)].size(), std::size_t(curves) * 90 * CurveResolution);
    });
    command();
    return curves;
  }

  // Takes the messages in place of the user and answers questions with Yes unless told otherwise.
  // As a member it exists before SetUp, so messages raised while a window opens are recorded too.
  testing_support::MessageRecorder messages_{MrYes};
};

TEST_F(CurveFamilyWindowTest, StartsWithItsDefaults) {
  TForm221* w = Open();
  EXPECT_EQ(w->windowTitle(), "3D - Curve families of parametric curves");
  // StripBlanks removes the padding of the masked field. The decimals still count: 3.0 would not
  // pass for 3.000.
  EXPECT_EQ(StripBlanks(w->Ed_Faktor->Text()), "3.000");
  EXPECT_EQ(StripBlanks(w->Ed_Von->Text()), "-3.14159");
  EXPECT_EQ(StripBlanks(w->Ed_Von_Norm->Text()), "-3.000");
  EXPECT_EQ(StripBlanks(w->Ed_SW->Text()), "1.000");
  EXPECT_TRUE(w->Rb_1->isChecked());
  // The items 0, 1 and 2 stand for the terms x, y and z, so the middle one has to carry the label
  // of y.
  EXPECT_EQ(w->Rg_Items[1]->text(), "y = f(p,k) =");
}

TEST_F(CurveFamilyWindowTest, CountsTheFamilyAsTheViewerDrawsIt) {
  struct Case {
    const char* from;
    const char* to;
    const char* step;
    const char* z;
    // Both ends of the range count: -2 to 2 in steps of 0.5 gives 4 / 0.5 + 1 = 9 curves. From -10
    // to 10 it would be 21, which is refused, as is a step of 0. With z = K/3 no term holds P, and
    // the family shrinks to one curve.
    int curves;  // -1: refused with message 208, -2: with message 85 (the range does not ascend)
  } cases[] = {
      {"-3", "3", "1", "P/2", 7},  {"-2", "2", "0.5", "P/2", 9}, {"-10", "10", "1", "P/10", -1},
      {"0", "3", "0", "P/2", -1},  {"-3", "3", "1", "K/3", 1},   {"3", "-3", "1", "P/2", -2},
  };
  TForm221* w = Open();
  // One window serves all cases, so each round sets the terms and the p range anew and leaves
  // nothing of the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << ".." << c.to << " step " << c.step << " z " << c.z);
    w->Ed_X->setText("COS(K)");
    w->Ed_Y->setText("SIN(K)");
    w->Ed_z->setText(c.z);
    TypeNumber(w->Ed_Von_Norm, c.from);
    TypeNumber(w->Ed_Bis_Norm, c.to);
    TypeNumber(w->Ed_SW, c.step);
    messages_.Clear();
    // CurvesShown returns -1 for either kind of refusal, so the marker -2 is raised to -1 here;
    // the next check tells the two messages apart.
    EXPECT_EQ(CurvesShown([w] { ClickThroughWindow(w->Btn_Graph); }), std::max(c.curves, -1));
    EXPECT_EQ(messages_.Indices(), c.curves == -2 ? QList<int>({85}) : c.curves < 0 ? QList<int>({208}) : QList<int>());
  }
  EXPECT_EQ(SceneCode, 102);
}

TEST_F(CurveFamilyWindowTest, GraphChecksAndHandOver) {
  TForm221* w = Open();
  w->Ed_X->setText("P*COS(K*PI)/3");
  w->Ed_Y->setText("SIN(K)");
  // An empty term has a message of its own, 162, while a term that cannot be read gives 74.
  w->Ed_z->setText("");
  EXPECT_EQ(CurvesShown([w] { ClickThroughWindow(w->Btn_Graph); }), -1);
  EXPECT_EQ(messages_.Indices(), QList<int>({162}));
  messages_.Clear();
  // W is no variable of these terms, so SIN(W) is refused although its syntax is complete, and the
  // message names the term at fault.
  w->Ed_z->setText("SIN(W)");
  EXPECT_EQ(CurvesShown([w] { ClickThroughWindow(w->Btn_Graph); }), -1);
  // ASSERT rather than EXPECT, because the next line reads the first text and needs one to be
  // there.
  ASSERT_EQ(messages_.Indices(), QList<int>({74}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Function z = f(k)"));
  messages_.Clear();
  // With the point as separator a lone comma is no number. The terms are valid by now, so the one
  // message comes from the step field.
  TypeNumber(w->Ed_SW, ",");
  w->Ed_z->setText("P/3");
  EXPECT_EQ(CurvesShown([w] { ClickThroughWindow(w->Btn_Graph); }), -1);
  EXPECT_EQ(messages_.Requests().size(), 1);
  messages_.Clear();
  // PI stays the constant; a range of 0 becomes 2.
  TypeNumber(w->Ed_SW, "1");
  TypeNumber(w->Ed_Faktor, "0");
  // The click goes near the left edge, where the button's mark lies; the middle of a wide radio
  // button may lie beyond the part that reacts to clicks.
  ClickThroughWindow(w->Rb_2, QPoint(8, w->Rb_2->height() / 2));
  EXPECT_EQ(CurvesShown([w] { ClickThroughWindow(w->Btn_Graph); }), 7);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(StripBlanks(w->Ed_Faktor->Text()), "2.000");
  EXPECT_DOUBLE_EQ(CurveFamilyRange, 2);
  EXPECT_DOUBLE_EQ(CoordRange, 2);
  EXPECT_EQ(CurveResolution, 2);
  // These two texts hold the limits of k, not those of p: p still runs from -3 to 3 here.
  EXPECT_EQ(CurveFamilyFromText, "-3.14159");
  EXPECT_EQ(CurveFamilyToText, "3.14159");
}

// A range whose start lies above its end drew an empty cube without a word; now it is refused.
TEST_F(CurveFamilyWindowTest, ARangeThatDoesNotAscendIsRefused) {
  // Equal limits are treated differently: k from 1 to 1 is refused, since a curve needs a stretch
  // to run along, while p from 1 to 1 is a family with the single member p = 1.
  const struct {
    const char *pFrom, *pTo, *kFrom, *kTo;
    const char* text;  // empty: drawn
  } cases[] = {
      {"3", "-3", "-3.14159", "3.14159", "Lower limit p must be smaller than upper limit for p"},
      {"-3", "3", "3.14159", "-3.14159", "Lower limit k must be smaller than upper limit for k"},
      {"-3", "3", "1", "1", "Lower limit k must be smaller than upper limit for k"},
      {"1", "1", "-1", "1", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pFrom) + " " + c.kFrom);
    TForm221* w = Open();
    w->Ed_X->setText("P*COS(K)/3");
    w->Ed_Y->setText("SIN(K)");
    w->Ed_z->setText("K/4");
    TypeNumber(w->Ed_Von_Norm, c.pFrom);
    TypeNumber(w->Ed_Bis_Norm, c.pTo);
    TypeNumber(w->Ed_SW, "1");
    TypeNumber(w->Ed_Von, c.kFrom);
    TypeNumber(w->Ed_Bis, c.kTo);
    messages_.Clear();
    const int curves = CurvesShown([w] { ClickThroughWindow(w->Btn_Graph); });
    if (*c.text == 0) {
      EXPECT_EQ(curves, 1);
      EXPECT_TRUE(messages_.Requests().isEmpty());
    } else {
      EXPECT_EQ(curves, -1);
      ASSERT_EQ(messages_.Indices(), QList<int>({85}));
      EXPECT_TRUE(messages_.Texts()[0].contains(c.text)) << messages_.Texts()[0].toStdString();
    }
    // The next round opens a new window with its defaults.
    delete Form221.data();
  }
}

// Members with a pole (y = 1/(k - p) for p = 0.5 and 1.5) break there: no line joins the two branches
// across the cube, while the branches reach its faces.
TEST_F(CurveFamilyWindowTest, AMemberWithAPoleBreaksThere) {
  TForm221* w = Open();
  ClearAndType(w->Ed_X, "K");
  ClearAndType(w->Ed_Y, "1/(K-P)");
  ClearAndType(w->Ed_z, "0");
  TypeNumber(w->Ed_Von_Norm, "0.5");
  TypeNumber(w->Ed_Bis_Norm, "1.5");
  TypeNumber(w->Ed_SW, "1");
  TypeNumber(w->Ed_Von, "-3");
  TypeNumber(w->Ed_Bis, "3");
  // Starts below 0 so that the check for at least 0 fails if the viewer never opened and nothing
  // was measured.
  double longestRise = -1, highest = 0;
  testing_support::ScopedModalHook hook([&](QWidget* shown) {
    if (shown != Form42) return;
    PaintBox box{400, 400};
    BuildScenePicture(box, true);
    const SegmentArray& segs = ParamCurveSegs[std::size_t(CurveResolution - 1)];
    longestRise = 0;
    // Scene x is the topic y times the scale.
    for (std::size_t i = 0; i + 1 < segs.size(); ++i) {
      // Dividing by both scales brings the scene coordinate back to the units of the term, so the
      // limits below can be read as values of y.
      const double y1 = segs[i].X1 / CurveScale / SceneScale, y2 = segs[i].X2 / CurveScale / SceneScale;
      longestRise = std::max(longestRise, std::fabs(y1 - y2));
      highest = std::max({highest, std::fabs(y1), std::fabs(y2)});
    }
  });
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_GE(longestRise, 0);
  // A line joining the branches would run from -3 to 3 and rise by 6, far above this limit.
  EXPECT_LT(longestRise, 1.0);
  // The range field starts at 3, so a highest value of 3 shows that the branches are cut at the
  // faces and do not end short of them.
  EXPECT_NEAR(highest, 3, 1e-9);
}

TEST_F(CurveFamilyWindowTest, ExamplesAndLayouts) {
  TForm221* w = Open();
  EXPECT_EQ(CurvesShown([w] { w->Item("Beispiel1")->trigger(); }), 7);
  EXPECT_EQ(w->Ed_z->text(), "SIN(P+K)");
  EXPECT_TRUE(w->Rb_2->isChecked());
  // The example lets k run to 4 * PI = 12.56637, replacing the default end of 3.14159.
  EXPECT_EQ(CurveFamilyToText, "12.56637");
  EXPECT_EQ(w->ExampleScaleText, 0);
  EXPECT_EQ(CurvesShown([w] { w->Item("Beispiel2")->trigger(); }), 9);
  // The legend gives the three terms as typed.
  ShowValues = 1;
  const auto seen = testing_support::WatchSceneTexts();
  QImage picture(400, 400, QImage::Format_RGB32);
  Canvas c(&picture);
  DrawLegend(c);
  // Takes the observer out again so that scenes built later are not recorded; the texts gathered
  // so far stay in seen.
  SceneTextObserver() = {};
  ShowValues = 0;
  const std::vector<QString> legend = testing_support::TextsOf(*seen);
  EXPECT_NE(std::find(legend.begin(), legend.end(), "Y = f(P,K) = 2*SIN(P+K)"), legend.end());
  // Layouts 3 and 4 show the family of the first example in two colour schemes.
  HighColour = true;
  EXPECT_EQ(CurvesShown([w] { w->Item("GraphLayout3")->trigger(); }), 7);
  EXPECT_EQ(w->Ed_z->text(), "SIN(P+K)");
  EXPECT_EQ(FrameFillColour, 8421504);
  EXPECT_EQ(BackgroundColour[1], 8421504);
  EXPECT_EQ(CurvesShown([w] { w->Item("GraphLayout4")->trigger(); }), 7);
  EXPECT_EQ(w->Ed_z->text(), "SIN(P+K)");
  EXPECT_EQ(FrameFillColour, 8421376);
  EXPECT_EQ(BackgroundColour[1], 16744448);
  // The preset number counts while the viewer is up and must be 0 again afterwards, or the next
  // plain Graph would still run under the layout.
  EXPECT_EQ(w->PresetLayout, 0);
  EXPECT_EQ(ShowScaleText, 0);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(CurveFamilyWindowTest, ListsLinesWithoutXWAndY) {
  // X and W*P are left out of the list because they use variables foreign to a family. PI*K stays:
  // its P belongs to the constant.
  Put("Formulas/fornorm.fxx", "SIN(K+P)\r\nPI*K\r\nX\r\nW*P\r\n");
  TForm221* w = Open();
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"SIN(K+P)", "PI*K"}));
  // The chosen item decides which term field receives the formula, here item 2 and so z.
  w->Rg_Items[2]->setChecked(true);
  w->Lb_Formeln->setCurrentRow(0);
  w->Item("Formelverwenden1")->trigger();
  EXPECT_EQ(w->Ed_z->text(), "SIN(K+P)");
  ClearAndType(w->Ed_X, "cos(p*k)");
  // Entering the x field moves the choice from z to x, so the save command that follows takes the
  // x term. Typing also turns the letters into capitals.
  EXPECT_TRUE(w->Rg_Items[0]->isChecked());
  w->Item("inparametrischerForm1")->trigger();
  EXPECT_EQ(ListTexts(w->Lb_Formeln).last(), "COS(P*K)");
  // An unfinished term is checked before it is saved, and the message names x, the field the
  // choice stands on.
  ClearAndType(w->Ed_X, "COS(P*");
  w->Item("inparametrischerForm1")->trigger();
  ASSERT_EQ(messages_.Indices(), QList<int>({74}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Function x = f(p,k)"));
}

}  // namespace
}  // namespace kv
