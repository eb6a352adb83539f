// The window "3D - Second order surfaces", driven as the user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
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
#include "graph3d/quadric_surfaces.h"
#include "graph3d/scene_table.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/scene_texts.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "surfaces/quadric_surface_window.h"
#include "surfaces/surface_windows.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// Tests fill the coefficient fields of Form36, run Calculate, Graph or a menu example, and check
// the name shown, the field texts and the global values handed to the viewer. TypeForm enters one
// of the two equation forms, and typing there also selects that form. Opens() runs a command and
// can call a second function while the modal viewer is up, the moment at which the scene, caption,
// legend and colours are read. Open() must come before either of them.
class QuadricWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    DecimalComma = false;
    RegisterSurfaceWindows({});
    RegisterGraph3dCommands({}, {});
    PanelBar1Position = 100;
  }
  void TearDown() override {
    if (Form36) delete Form36.data();
    if (Form42) delete Form42.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  TForm36* Open() {
    CreateFormOnce(Form36);
    Form36->show();
    QApplication::setActiveWindow(Form36);
    return Form36.data();
  }
  // Types the given coefficients of one form, each field left for the next one of the same form.
  static void TypeForm(TForm36* w, bool first, const char* a, const char* b, const char* c, const char* d) {
    // The list holds the four fields of the first form and then the four of the second, each in
    // the order X, Y, Z, right side.
    const QList<MaskEdit*> f = w->CoefficientFields();
    const int at = first ? 0 : 4;
    const char* texts[] = {a, b, c, d};
    // A null text leaves its field untouched. The field clicked next wraps around within the same
    // form: for the second form the last one is 4 + (3 + 1) % 4 = 4, its X field. So the focus
    // never moves to the other form, which would select that one.
    for (int i = 0; i < 4; ++i)
      if (texts[i]) testing_support::TypeIntoField(f[at + i], QString::fromLatin1(texts[i]), f[at + (i + 1) % 4]);
  }
  static QString Stripped(const MaskEdit* f) { return StripBlanks(f->Text()); }
  // Runs the command; true when the viewer opened.
  static bool Opens(const std::function<void()>& command, const std::function<void()>& whileShown = {}) {
    bool opened = false;
    // The viewer is open only while the command runs, so whileShown is called from here and must
    // copy out what the test checks later.
    testing_support::ScopedModalHook hook([&](QWidget* shown) {
      if (shown != Form42) return;
      opened = true;
      if (whileShown) whileShown();
    });
    command();
    return opened;
  }

  testing_support::MessageRecorder messages_{MrYes};
};

TEST_F(QuadricWindowTest, CalculateNamesTheSurface) {
  TForm36* w = Open();
  EXPECT_EQ(w->windowTitle(), "3D - Second order surfaces");
  EXPECT_FALSE(w->Lbl_Typ->isVisible());
  EXPECT_EQ(Stripped(w->Ed_Auslenk), "2.000");
  // Activating the window puts the focus on its upper panel.
  EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>("Pan_Oben"));
  TypeForm(w, true, "1", "2", "-1", "-2");
  // Nobody clicked this option; typing into the fields of the first form is enough to select it.
  EXPECT_TRUE(w->Rb_Oben->isChecked());
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_TRUE(w->Lbl_Typ->isVisible());
  EXPECT_EQ(w->Lbl_Typ->text(), "Two-sheeted hyperboloid");
  EXPECT_EQ(QuadricKind, 1);
  EXPECT_EQ(w->SurfaceDrawable, 1);
  // A typed "-1" is completed to three decimals when the field is left.
  EXPECT_EQ(Stripped(w->Ed_Z_1), "-1.000");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// An emptied field and a Z field showing 0.000 both count as missing terms. What remains is X^2/1
// = 0, the plane X = 0 taken twice, hence the coincident y-z planes.
TEST_F(QuadricWindowTest, ZeroFieldsAndEmptyRightSide) {
  TForm36* w = Open();
  // A 0 typed for the Y term empties the field; one typed for the Z term stays.
  TypeForm(w, true, "1", "0", "0", nullptr);
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_TRUE(Stripped(w->Ed_Y_1).isEmpty());
  EXPECT_FALSE(w->Ed_Y_1->IsMasked());
  EXPECT_EQ(Stripped(w->Ed_Z_1), "0.000");
  // The empty right side of the selected form shows 0; the other form's stays empty.
  EXPECT_EQ(Stripped(w->Ed_Num_1), "0.000");
  EXPECT_TRUE(Stripped(w->Ed_Num_2).isEmpty());
  EXPECT_EQ(w->Lbl_Typ->text(), "Coincident planes, y-z");
  // Second form: a Y denominator typed as 0 is emptied, the parabolic cylinder is drawable.
  TypeForm(w, false, "-2", "0", "1", "-1");
  EXPECT_TRUE(w->Rb_Unten->isChecked());
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(w->Lbl_Typ->text(), "Parabolic cylinder");
  EXPECT_EQ(QuadricKind, 5);
  EXPECT_TRUE(Stripped(w->Ed_Y_2).isEmpty());
}

TEST_F(QuadricWindowTest, TheRuleForAnEmptyFieldStandsBelowTheFields) {
  TForm36* w = Open();
  // The checks below use the pointer, so the test has to stop here if it is null.
  ASSERT_NE(w->Lbl_EmptyField, nullptr);
  EXPECT_TRUE(w->Lbl_EmptyField->isVisible());
  EXPECT_TRUE(w->Lbl_EmptyField->text().startsWith(QString::fromLatin1(kEmptyFieldCountsAsZero)));
  // y() is measured from the parent widget, so the comparison of positions below means something
  // only if both share one parent.
  EXPECT_EQ(w->Lbl_EmptyField->parentWidget(), w->Ed_X_2->parentWidget());
  EXPECT_GE(w->Lbl_EmptyField->y(), w->Ed_X_2->y() + w->Ed_X_2->height());
}

TEST_F(QuadricWindowTest, TextThatIsNoNumberKeepsTheLabel) {
  TForm36* w = Open();
  TypeForm(w, true, "1", "2", "-1", "-2");
  ClickThroughWindow(w->Btn_Berechnen);
  SetDecimalEditMasks({w->Ed_X_1}, QString());
  w->Ed_X_1->SetText(",");
  // The handler is called directly, without a mouse click that would first move the focus.
  w->Btn_BerechnenClick();
  EXPECT_EQ(messages_.Requests().size(), 1);
  EXPECT_EQ(w->Lbl_Typ->text(), "Two-sheeted hyperboloid");
  // The name of the earlier surface stays on the label, but the kind is cleared before the
  // refusal. The label alone therefore does not tell whether there is something to draw.
  EXPECT_EQ(QuadricKind, 0);
  EXPECT_FALSE(Opens([w] { ClickThroughWindow(w->Btn_Graph); }));

  // A lone sign typed is kept when the field is left, and refused: no missing term.
  TypeForm(w, true, "1", "2", "-1", "-2");
  ClickThroughWindow(w->Btn_Berechnen);
  messages_.Clear();
  testing_support::TypeIntoField(w->Ed_Y_1, "-", w->Ed_Num_1);
  // The field shows the sign together with the decimal point of its mask, while the message quotes
  // only the "-" that was typed.
  EXPECT_EQ(Stripped(w->Ed_Y_1), "-.");
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(messages_.Texts(), QStringList({"'-' is not a valid floating point value"}));
  EXPECT_TRUE(w->Ed_Y_1->hasFocus());
  EXPECT_EQ(w->Lbl_Typ->text(), "Two-sheeted hyperboloid");
}

TEST_F(QuadricWindowTest, GraphRefusesWhatCannotBeDrawn) {
  TForm36* w = Open();
  // Graph calculates by itself, without a click on Calculate before it. With all fields empty
  // every term is missing, so the label is set to "No result" and message 140 follows.
  EXPECT_FALSE(Opens([w] { ClickThroughWindow(w->Btn_Graph); }));
  EXPECT_EQ(w->Lbl_Typ->text(), "No result");
  EXPECT_EQ(messages_.Indices(), QList<int>({140}));
  messages_.Clear();
  // X^2 + Y^2 + Z^2 = -1 has no real point. The surface still gets its name, and only the drawing
  // is refused.
  TypeForm(w, true, "1", "1", "1", "-1");
  EXPECT_FALSE(Opens([w] { ClickThroughWindow(w->Btn_Graph); }));
  EXPECT_EQ(w->Lbl_Typ->text(), "Imaginary ellipsoid");
  EXPECT_EQ(messages_.Indices(), QList<int>({140}));
}

TEST_F(QuadricWindowTest, HyperbolicCylinderHandsOverChangedSigns) {
  TForm36* w = Open();
  TypeForm(w, true, "1", nullptr, "-1", "1");
  std::size_t coarse = 0, fine = 0;
  ASSERT_TRUE(Opens([w] { ClickThroughWindow(w->Btn_Graph); },
                    [&] {
                      // The viewer reads the check box on every rebuild.
                      PaintBox box{400, 400};
                      BuildScenePicture(box, true);
                      // The coarse and the fine picture fill two different containers, so each
                      // size is read right after its own build.
                      coarse = QuadricSegs.size();
                      // The box belongs to the window behind the viewer and is changed while the
                      // viewer is open; the next build has to pick it up without a new Graph
                      // command.
                      w->Chb_Aufloes->setChecked(true);
                      BuildScenePicture(box, true);
                      fine = QuadricFineSegs.size();
                    }));
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(w->Lbl_Typ->text(), "Hyperbolic cylinder");
  EXPECT_EQ(SceneCode, 110);
  EXPECT_EQ(QuadricKind, 3);
  // The fields hold 1, nothing, -1 and 1, and the viewer gets -1, 0, -1 and -1: X and the right
  // side change sign, Z keeps its own and the missing Y term becomes 0. Code that reads these
  // globals must not take them for the typed values.
  EXPECT_DOUBLE_EQ(QuadricCoefX1, -1);
  EXPECT_DOUBLE_EQ(QuadricCoefY1, 0);
  EXPECT_DOUBLE_EQ(QuadricCoefZ1, -1);
  EXPECT_DOUBLE_EQ(QuadricRight1, -1);
  EXPECT_DOUBLE_EQ(CoordRange, 2);
  EXPECT_GT(coarse, 1u);
  EXPECT_GT(fine, coarse);
}

// A small coordinate range typed into the window: the viewer's caption keeps the unit's digits
// (1 unit = 0.0025 for the range 0.05, not 0.003).
TEST_F(QuadricWindowTest, ASmallRangeKeepsTheDigitsOfTheViewersUnit) {
  TForm36* w = Open();
  TypeForm(w, true, "1", "1", "1", "0.001");
  // The focus moves on to a coefficient field, so the range is complete before Graph is clicked.
  testing_support::TypeIntoField(w->Ed_Auslenk, QStringLiteral("0.05"), w->CoefficientFields()[0]);
  ShowAxes = 1;
  FrameMode = 1;
  QString caption;
  ASSERT_TRUE(Opens([w] { ClickThroughWindow(w->Btn_Graph); },
                    [&] {
                      PaintBox box{400, 400};
                      BuildScenePicture(box, true);
                      caption = QuadricCaption;
                    }));
  EXPECT_EQ(w->Lbl_Typ->text(), "Real ellipsoid");
  // The bounds keep three decimals while the unit gets a fourth, so the two numbers are formatted
  // by different rules.
  EXPECT_EQ(caption, "3D - Second order surfaces   -0.050 <= X, Y, Z <= 0.050    1 unit = 0.0025");
}

TEST_F(QuadricWindowTest, ExamplesAndTheBlackLayout) {
  TForm36* w = Open();
  std::vector<QString> legend;
  ASSERT_TRUE(Opens([w] { w->Item("M_Beispiel1")->trigger(); },
                    [&] {
                      // The legend the viewer writes when values are shown.
                      ShowValues = 1;
                      const auto seen = testing_support::WatchSceneTexts();
                      QImage picture(400, 400, QImage::Format_RGB32);
                      Canvas c(&picture);
                      DrawLegend(c);
                      // The observer and ShowValues are global. Both are put back before the
                      // viewer closes, so the examples that follow neither report their texts nor
                      // show values.
                      SceneTextObserver() = {};
                      ShowValues = 0;
                      legend = testing_support::TextsOf(*seen);
                    }));
  EXPECT_EQ(w->Lbl_Typ->text(), "Two-sheeted hyperboloid");
  // The legend writes each coefficient as a divisor with its sign, so a negative term appears as +
  // (Z^2/-1) and not as a subtraction.
  EXPECT_NE(std::find(legend.begin(), legend.end(), "(X^2/1)+ (Y^2/2)+ (Z^2/-1) = -2"), legend.end());
  // An example empties the fields of the form it does not use. The paraboloid below does the same
  // to the first form.
  EXPECT_TRUE(Stripped(w->Ed_Z_2).isEmpty());
  EXPECT_EQ(w->ExampleScaleText, 0);
  ASSERT_TRUE(Opens([w] { w->Item("M_Beispiel3")->trigger(); }));
  EXPECT_EQ(w->Lbl_Typ->text(), "Elliptic paraboloid");
  EXPECT_TRUE(w->Rb_Unten->isChecked());
  EXPECT_TRUE(Stripped(w->Ed_Num_1).isEmpty());
  ASSERT_TRUE(Opens([w] { w->Item("M_Beispiel4")->trigger(); }));
  EXPECT_EQ(w->Lbl_Typ->text(), "Parabolic cylinder");
  HighColour = true;
  // The start value 1 differs from the expected 0, so a hook that did not run would be noticed.
  TColor background = 1;
  ASSERT_TRUE(Opens([w] { w->Item("GraphLayout3")->trigger(); }, [&] { background = BackgroundColour[1]; }));
  EXPECT_EQ(background, 0);
  // The layout and its request hold for one command only. If they were not reset, the next
  // ordinary graph would come out in the preset colours.
  EXPECT_EQ(w->BlackBackground, 0);
  EXPECT_EQ(PresetGraphRequest, 0);
  ASSERT_TRUE(Opens([w] { w->Item("GraphLayout2")->trigger(); }));
  EXPECT_EQ(w->Lbl_Typ->text(), "Elliptic paraboloid");
  EXPECT_EQ(FrameFillColour, 255);
  EXPECT_EQ(w->PresetLayout, 0);
}

}  // namespace
}  // namespace kv
