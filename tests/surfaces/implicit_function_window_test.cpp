// The window "3D - Implicit functions", driven as the user drives it: the lattice model in the 3D
// viewer and the flat patch in the filled surface view, its examples, presets, fields and list.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "graph2d/graph_state.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/implicit_lattice.h"
#include "graph3d/segment_store.h"
#include "graph3d/surface_plot.h"
#include "graph3d/viewer_control_window.h"
#include "graph3d/viewer_picture_window.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/scene_texts.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "surfaces/filled_surface_panel.h"
#include "surfaces/filled_surface_view.h"
#include "surfaces/implicit_function_window.h"
#include "surfaces/surface_windows.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using A = SurfacePlot::Axis;

// A radio button or check box answers clicks on its indicator and label, not on the blank rest of
// its rectangle. The click therefore goes 6 pixels in from the left edge, at half height, which
// hits the indicator even when the widget is much wider than its text.
void ClickImplicitBox(QWidget* button) { ClickThroughWindow(button, QPoint(6, button->height() / 2)); }

// The forms hang on global pointers, so the fixture creates the window through Open and deletes
// what is left in TearDown. Tests run commands through Shown, which reports the window that came
// up, and read refusals and questions from messages_.
class ImplicitWindowTest : public testing_support::ProgramFolderTest {
 protected:
  // The formula file is emptied before Open so that the list starts without entries; a test that
  // needs some writes the file again first. The decimal point is fixed here because the tests type
  // and compare numbers such as 0.001 and -3.000.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    DecimalComma = false;
    RegisterSurfaceWindows({});
    RegisterGraph3dCommands({}, {});  // the engine's scene rows and the viewer's topic lookup, as at start
    Put("Files/forxy.fdd", "");
  }
  // The pointers are tested first, since a test may not have opened the viewer or may have deleted
  // it itself, as AnEmptyRegionIsNamedInBothDisplays does.
  void TearDown() override {
    if (Form112) delete Form112.data();
    if (Form42) delete Form42.data();
    if (Form21) delete Form21.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  // Activation matters because keyboard focus, and with it the checks made on leaving a field,
  // belongs to the active window. A test with its own formula file writes it before this call.
  TForm112* Open() {
    CreateFormOnce(Form112);
    Form112->show();
    QApplication::setActiveWindow(Form112);
    return Form112.data();
  }
  // What `command` showed: 1 the filled view, 2 the viewer, 0 nothing; `look` sees the view or viewer.
  static int Shown(const std::function<void()>& command, const std::function<void(QWidget*)>& look = [](QWidget*) {}) {
    int shown = 0;
    // The hook must stand before the command runs: look is called from inside the command, while
    // the opened window is up, so a test can read there what is reset by the time the command
    // returns. Other windows leave shown at 0 and look uncalled. An ASSERT inside look leaves that
    // lambda, not the test.
    testing_support::ScopedModalHook hook([&](QWidget* window) {
      if (window == Form349) shown = 1;
      else if (window == Form42) shown = 2;
      else return;
      look(window);
    });
    command();
    return shown;
  }

  // A fixture member is built before SetUp and destroyed after TearDown, so messages raised while
  // windows open or close are caught too. MrYes is the standing answer;
  // FilledExampleSetsRangesAndShowsItsFormula supplies MrNo for its question.
  testing_support::MessageRecorder messages_{MrYes};
};

TEST_F(ImplicitWindowTest, StartsWithTheFilledDisplay) {
  TForm112* w = Open();
  EXPECT_EQ(w->windowTitle(), "3D - Implicit functions");
  EXPECT_TRUE(w->RadioButton1->isChecked());
  EXPECT_TRUE(w->Display->isVisible());
  EXPECT_TRUE(w->Coordinates->isVisible());
  EXPECT_FALSE(w->Representation->isVisible());
  EXPECT_TRUE(w->Rb_2->isChecked());
  EXPECT_TRUE(w->RadioButton4->isChecked());
  // The mask edit's text can carry blanks, so they are stripped before it is read as a number.
  // This 5 is the lattice range that the next test finds again in ImplicitRange.
  EXPECT_EQ(NumberFromText(StripBlanks(w->Ed_1->Text())), 5);
  ClickImplicitBox(w->RadioButton2);
  EXPECT_FALSE(w->Display->isVisible());
  EXPECT_TRUE(w->Representation->isVisible());
  EXPECT_EQ(FormHelpContext(w), kImplicitWindowHelp);
}

TEST_F(ImplicitWindowTest, GraphOpensTheViewOfTheChosenDisplayType) {
  TForm112* w = Open();
  w->Ed_Formel->setText("1-X^2-Y^2");
  EXPECT_EQ(Shown([w] { ClickThroughWindow(w->Btn_Graph); }, [](QWidget*) {
    ASSERT_TRUE(Form349 && Form350);
    EXPECT_TRUE(Form349->Implicit());
    EXPECT_EQ(Form349->GridCount(), 40);
    // The Z axis runs from -1 to 1 although the formula leaves that range: at X = 3, Y = 0 it is 1
    // - 9 = -8.
    EXPECT_EQ(Form349->Plot3D1->RangeLow(A::Z), -1);
    EXPECT_EQ(Form349->Plot3D1->RangeHigh(A::Z), 1);
    EXPECT_TRUE(Form349->windowTitle().startsWith("3D-Implicit functions  -3.000 <= X <= 3.000"));
    EXPECT_EQ(FormHelpContext(Form350), kFilledPanelHelpImplicit);
  }), 1);

  ClickImplicitBox(w->RadioButton2);
  ClickImplicitBox(w->Chb_Einfach);
  ClickImplicitBox(w->Rb_4);
  w->Ed_Formel->setText("X^2+Y^2-1");
  EXPECT_EQ(Shown([w] { ClickThroughWindow(w->Btn_Graph); }, [](QWidget*) {
    EXPECT_EQ(SceneCode, 111);
    EXPECT_EQ(ImplicitResolution, 4);
    EXPECT_EQ(ImplicitOneSided, 1);
    EXPECT_EQ(ImplicitRange, 5);
    EXPECT_EQ(CurrentFunctionTerm, "X^2+Y^2-1");
    // The addresses are compared, so this checks which store is in use, not what it holds: the
    // one-sided set at index resolution - 1, here 4 - 1 = 3.
    EXPECT_EQ(&ImplicitLatticeArray(), &ImplicitOneSidedSegs[3]);
  }), 2);
}

// A formula whose region is empty on the sampled grid: the lattice picture and the filled view say so,
// and a region that is there gets no such words.
TEST_F(ImplicitWindowTest, AnEmptyRegionIsNamedInBothDisplays) {
  TForm112* w = Open();
  const auto whiteNear = [](const QImage& image, const QRect& band) {
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=: a
    // band of 120 by 20 gives 2400 pixels. Pure white alone counts, so softened letter edges are
    // left out.
    int n = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
      for (int x = band.left(); x <= band.right(); ++x) n += image.pixel(x, y) == qRgb(255, 255, 255);
    return n;
  };
  // -1-X^2-Y^2 is at most -1 and so has no point at or above 0, while 1-X^2-Y^2 reaches 0 and more
  // within the unit circle. The empty case runs first, so the second round also shows that the
  // note and ImplicitRegionEmpty do not linger.
  for (const auto& c : {std::pair{"-1-X^2-Y^2", true}, std::pair{"1-X^2-Y^2", false}}) {
    const char* const formula = c.first;
    const bool empty = c.second;
    testing_support::ClearAndType(w->Ed_Formel, formula);
    ClickImplicitBox(w->RadioButton1);
    // -1 fails both checks on the note below, so a view that did not come up cannot pass as one
    // without a note.
    int note = -1;
    EXPECT_EQ(Shown([w] { ClickThroughWindow(w->Btn_Graph); }, [&](QWidget*) {
      ASSERT_TRUE(Form349);
      EXPECT_EQ(Form349->Grid().NoRegion, empty) << formula;
      QImage image(Form349->size(), QImage::Format_RGB32);
      Form349->Plot3D1->Render(image);
      // The note stands centred above the middle, in white.
      const int mid = Form349->height() / 2;
      note = whiteNear(image, QRect(Form349->width() / 2 - 60, mid - 36, 120, 20));
      if (Form350) Form350->close();
    }), 1) << formula;
    if (empty) {
      EXPECT_GT(note, 30) << formula;
    } else {
      EXPECT_EQ(note, 0) << formula;
    }

    ClickImplicitBox(w->RadioButton2);
    const auto seen = testing_support::WatchSceneTexts();
    std::vector<QString> texts;
    EXPECT_EQ(Shown([w] { ClickThroughWindow(w->Btn_Graph); }, [&](QWidget*) {
      // Pending paint events run first, because the texts are collected as the scene is drawn.
      QCoreApplication::processEvents();
      texts = testing_support::TextsOf(*seen);
    }), 2) << formula;
    // The observer is global and would go on listening to later scenes, so it is detached once the
    // texts are copied.
    SceneTextObserver() = nullptr;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QString::fromLatin1(kImplicitNowhereText)) > 0, empty) << formula;
    EXPECT_EQ(ImplicitRegionEmpty, empty) << formula;
    // Without this the second formula would meet the viewer left over from the first.
    if (Form42) delete Form42.data();
    if (Form21) delete Form21.data();
  }
}

TEST_F(ImplicitWindowTest, ViewerTiltsTheFirstPictureAndMovesTheLattice) {
  // With the timer off, motion comes from the ten MotionTick calls below, so the outcome does not
  // hang on elapsed time. The earlier setting is kept and put back after the viewer closes.
  const bool timer = SetMotionTimerEnabled(false);
  TForm112* w = Open();
  ClickImplicitBox(w->RadioButton2);
  w->Ed_Formel->setText("X^2+Y^2-1");
  // The first record that lies on the lattice, away from the axis the tilt turns about.
  const auto height = [] {
    // The untilted lattice lies in the plane Y = 0, so |Y1| + |Y2| of one record away from the
    // origin tells whether it is tilted. An empty lattice gives 0, which fails the tilted > 0
    // check.
    for (const TSegment3D& s : ImplicitLatticeArray())
      if (s.Z1 != 0 || s.X1 != 0) return std::fabs(s.Y1) + std::fabs(s.Y2);
    return 0.0;
  };
  // Both start values fail their checks below, so they cannot stand in for a viewer that did not
  // open.
  double tilted = 0, untilted = -1;
  QImage first, afterMotion;
  EXPECT_EQ(Shown([w] { ClickThroughWindow(w->Btn_Graph); }, [&](QWidget* shown) {
    QCoreApplication::processEvents();
    auto* form = qobject_cast<TForm42*>(shown);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->HelpContext(), 1043);
    tilted = height();
    QTest::mouseClick(form->Button1, Qt::LeftButton);  // "Original state"
    untilted = height();
    first = form->ViewerPicture;
    // The key is released after the ten ticks, so that it counts as held down during them. The
    // first picture was taken after the tilt was undone, which leaves the motion as the
    // difference.
    QTest::keyPress(Form41.data(), Qt::Key_Left);
    for (int i = 0; i < 10; ++i) form->MotionTick();
    QTest::keyRelease(Form41.data(), Qt::Key_Left);
    afterMotion = form->ViewerPicture;
  }), 2);
  SetMotionTimerEnabled(timer);
  EXPECT_GT(tilted, 0);
  EXPECT_EQ(untilted, 0);
  EXPECT_NE(first, afterMotion);
}

TEST_F(ImplicitWindowTest, FilledResolutionSetsTheGrid) {
  TForm112* w = Open();
  w->Ed_Formel->setText("X");
  const std::pair<QRadioButton*, int> cases[] = {
      {w->RadioButton3, 30}, {w->RadioButton4, 40}, {w->RadioButton5, 50}, {w->RadioButton6, 80}};
  for (const auto& [button, n] : cases) {
    ClickImplicitBox(button);
    // Set anew in each round, so a view that fails to open cannot pass on the count of the round
    // before.
    int count = 0;
    EXPECT_EQ(Shown([w] { ClickThroughWindow(w->Btn_Graph); }, [&count](QWidget*) { count = Form349->GridCount(); }), 1);
    EXPECT_EQ(count, n);
  }
}

TEST_F(ImplicitWindowTest, RefusalsBeforeAnyView) {
  TForm112* w = Open();
  // Four ways to be refused with message 74: no formula, two variables without an operator, and
  // the names K and Z, which are not variables of this window.
  for (const char* formula : {"", "X Y", "X*K", "X^2+Y^2-Z^2"}) {
    messages_.Clear();
    w->Ed_Formel->setText(formula);
    EXPECT_EQ(Shown([w] { w->Btn_GraphClick(); }), 0) << formula;
    EXPECT_EQ(messages_.Indices(), QList<int>({74})) << formula;
  }
  w->Ed_Formel->setText("X^2+Y^2-1");
  // Each range field is tried under its own display type: Ed_1 belongs to the lattice, Edit3 to
  // the filled view.
  for (const auto& [edit, display] : {std::pair{w->Ed_1, w->RadioButton2}, {w->Edit3, w->RadioButton1}}) {
    // A structured binding cannot be captured by a lambda in C++17, so the field gets a plain
    // pointer of its own.
    MaskEdit* field = edit;
    messages_.Clear();
    ClickImplicitBox(display);
    const QString kept = field->Text();
    EXPECT_EQ(Shown([w, field] { testing_support::TypeIntoField(field, "", w->Btn_Graph); }), 0);
    // One message and no view: the empty field is reported once, and the graph command adds no
    // second message.
    ASSERT_EQ(messages_.Requests().size(), 1);
    EXPECT_TRUE(messages_.Texts()[0].contains("is not a valid floating point value"));
    // The valid text goes back, so the next round meets one faulty field and not two.
    field->SetText(kept);
  }
}

// The two displays deal with 0 at different points. The lattice field is rewritten to 1 when it is
// left, while the filled field still shows 0 and the view puts 1 in its place when it opens, as an
// axis from 0 to 0 would have no width.
TEST_F(ImplicitWindowTest, ZeroInTheLatticeRangeBecomesOneButTheFilledRangeKeepsIt) {
  TForm112* w = Open();
  ClickImplicitBox(w->RadioButton2);
  testing_support::TypeIntoField(w->Ed_1, "0", w->Ed_Formel);
  EXPECT_EQ(NumberFromText(StripBlanks(w->Ed_1->Text())), 1);
  ClickImplicitBox(w->RadioButton1);
  testing_support::TypeIntoField(w->Edit2, "0", w->Ed_Formel);
  EXPECT_EQ(NumberFromText(StripBlanks(w->Edit2->Text())), 0);
  // The view takes a range of 0 as 1.
  w->Ed_Formel->setText("1-X^2-Y^2");
  EXPECT_EQ(Shown([w] { w->Btn_GraphClick(); }, [](QWidget*) {
    EXPECT_EQ(Form349->Plot3D1->RangeHigh(A::X), 1);
  }), 1);
}

// A coordinate range of 0.001 keeps the lattice on its square (the last node 5 % of a step beyond it, not
// 21 times the range) and reads the rows near 0 at their own x: X - 0.00005 >= 0 from x = 0.0000756 on.
TEST_F(ImplicitWindowTest, ASmallLatticeRangeKeepsItsSquareAndItsRows) {
  TForm112* w = Open();
  ClickImplicitBox(w->RadioButton2);
  ClickImplicitBox(w->Rb_1);
  testing_support::TypeIntoField(w->Ed_1, "0.001", w->Ed_Formel);
  testing_support::ClearAndType(w->Ed_Formel, "X-0.00005");
  // Both start values lie outside the lattice, which ends at 0.0011, so finding no record fails
  // the checks.
  double lowest = 1, highest = -1;
  EXPECT_EQ(Shown([w] { ClickThroughWindow(w->Btn_Graph); }, [&](QWidget*) {
    PaintBox box{400, 400};
    BuildImplicitSurface(box);
    const SegmentArray& segs = ImplicitLatticeArray();
    for (const TSegment3D& s : segs) {
      // A record with X and Z at 0 on both ends marks the end of the used part. Reading on would
      // pull lowest down to 0, below the expected 0.0000756.
      if (s.X1 == 0 && s.X2 == 0 && s.Z1 == 0 && s.Z2 == 0) break;
      for (const double v : {s.X1, s.X2}) {
        // Stored points are scaled for the picture; dividing by both factors brings them back to
        // the formula's units.
        lowest = std::min(lowest, v / (PointScale * SceneScale));
        highest = std::max(highest, v / (PointScale * SceneScale));
      }
    }
  }), 2);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // The width 0.002 in 41 steps, stretched by 1.05, gives about 0.00005122. Node 20 is at
  // 0.0000244, still below 0.00005, and node 21 at 0.0000756 is the first inside. Node 41 is at
  // 0.0011.
  const double step = 0.002 / 41 * 1.05;
  EXPECT_NEAR(lowest, -0.001 + 21 * step, 1e-12);
  EXPECT_NEAR(highest, -0.001 + 41 * step, 1e-12);
}

TEST_F(ImplicitWindowTest, FilledExampleSetsRangesAndShowsItsFormula) {
  TForm112* w = Open();
  testing_support::TypeIntoField(w->Edit3, "7", w->Edit2);
  // The lattice display is chosen first, so the check on RadioButton1 below shows that the example
  // itself switches to the filled one.
  ClickImplicitBox(w->RadioButton2);
  QString formula;
  messages_.Answer({MrNo});  // the typed 7 is not saved: the example replaces it
  EXPECT_EQ(Shown([w] { w->Item("Beispiel5")->trigger(); },
                  [&formula](QWidget*) { formula = Form349->Plot3D1->OnDataRendered ? "drawn" : ""; }), 1);
  EXPECT_TRUE(w->RadioButton1->isChecked());
  EXPECT_EQ(w->Ed_Formel->text(), "2*SIN(5*TANH(X^2/10+Y^2/10))+X/2+Y/2");
  EXPECT_EQ(NumberFromText(StripBlanks(w->Edit3->Text())), 3);
  EXPECT_EQ(NumberFromText(StripBlanks(w->Edit2->Text())), 3);
  EXPECT_EQ(Example3DActive, 0);
  EXPECT_EQ(messages_.Indices(), QList<int>({144}));
}

TEST_F(ImplicitWindowTest, LatticeExampleShowsTheTiltedLattice) {
  TForm112* w = Open();
  quint8 example = 0, scaleText = 0;
  // The example flag and the scale text are read while the viewer is up, since they serve the
  // running example; ExampleScaleText must be back at 0 after it.
  EXPECT_EQ(Shown([w] { w->Item("Beispiel1")->trigger(); }, [&](QWidget*) {
    example = Example3DActive;
    scaleText = ShowScaleText;
  }), 2);
  EXPECT_EQ(w->Ed_Formel->text(), "X^2+Y^2-1");
  EXPECT_TRUE(w->RadioButton2->isChecked());
  EXPECT_EQ(example, 1);
  EXPECT_EQ(scaleText, 1);
  EXPECT_EQ(w->ExampleScaleText, 0);
}

TEST_F(ImplicitWindowTest, LayoutsThreeAndFourShowOneFormulaInTwoSchemes) {
  TForm112* w = Open();
  const auto run = [w](const char* item) {
    std::pair<QString, TColor> seen;
    EXPECT_EQ(Shown([w, item] { w->Item(item)->trigger(); }, [&seen](QWidget*) {
      seen = {CurrentFunctionTerm, FrameFillColour};
    }), 2) << item;
    // The layout number is a request for one picture. Left standing, it would reach the next graph
    // as well.
    EXPECT_EQ(w->PresetLayout, 0);
    EXPECT_EQ(ShowScaleText, 0);
    return seen;
  };
  // The two frame colours expected below are those shown with this flag set, so it is set before
  // both runs.
  HighColour = true;
  const auto three = run("GraphLayout51");
  const auto four = run("GraphLayout61");
  EXPECT_EQ(three.first, "ABS(X)+ABS(Y)-3");
  EXPECT_EQ(four.first, "ABS(X)+ABS(Y)-3");
  EXPECT_EQ(three.second, 5194368u);
  EXPECT_EQ(four.second, 8388608u);
}

TEST_F(ImplicitWindowTest, LayoutEightHidesFrameAndAxes) {
  TForm112* w = Open();
  // 9 is none of the expected values, so the zeros below must have been read from the open viewer.
  quint8 frame = 9, axes = 9, visible = 9;
  EXPECT_EQ(Shown([w] { w->Item("GraphLayout101")->trigger(); }, [&](QWidget*) {
    frame = FrameMode;
    axes = ShowAxes;
    visible = FrameVisible;
  }), 2);
  EXPECT_EQ(CurrentFunctionTerm, "(5*SIN((X^2+Y^2)/2)/(X^2+Y^2))");
  EXPECT_EQ(frame, 0);
  EXPECT_EQ(axes, 0);
  EXPECT_EQ(visible, 0);
}

TEST_F(ImplicitWindowTest, SimulationRunsWithItsRequestsAndClearsThem) {
  TForm112* w = Open();
  quint8 sim = 0, preset = 0;
  EXPECT_EQ(Shown([w] { w->Item("GraphAutosimulation1")->trigger(); }, [&](QWidget*) {
    sim = SimulationRequest;
    preset = PresetGraphRequest;
  }), 2);
  EXPECT_EQ(CurrentFunctionTerm, "SIN(SIN(X+Y)^2+COS(X-Y))");
  EXPECT_EQ(sim, 1);
  EXPECT_EQ(preset, 1);
  // Both requests are 1 while the viewer is up and 0 once the command returns; otherwise the next
  // plain graph would start as a simulation.
  EXPECT_EQ(SimulationRequest, 0);
  EXPECT_EQ(PresetGraphRequest, 0);
  EXPECT_EQ(ShowAxes, 1);
}

TEST_F(ImplicitWindowTest, ListFilterMenuAndReport) {
  // Lines using K, W or P are dropped from the list because this window's formulas know X and Y.
  // 2*PI stays: its P is part of the constant's name, not a variable.
  Put("Files/forxy.fdd", "X^2+Y^2-1\r\nK*X\r\nW+Y\r\nP*X\r\n2*PI\r\n");
  TForm112* w = Open();
  QStringList items;
  for (int i = 0; i < w->Lb_Formeln->count(); ++i) items << w->Lb_Formeln->item(i)->text();
  EXPECT_EQ(items, QStringList({"X^2+Y^2-1", "2*PI"}));
  EXPECT_EQ(w->Item("AlleFormelnlschen1"), nullptr);
  std::vector<ReportDocument> docs;
  {
    // The hook receives the report in place of a preview on screen and runs it to get its pages;
    // the braces end it right after the command.
    testing_support::ScopedPreviewHook preview([&](Report& report) { docs.push_back(report.Run()); });
    w->Item("Drucken1")->trigger();
  }
  ASSERT_EQ(docs.size(), 1u);
  const QStringList texts = docs[0].pages.at(0).Texts();
  EXPECT_TRUE(texts.contains("Saved formulae in explicit form"));
  EXPECT_TRUE(texts.contains(" X^2+Y^2-1"));
}

TEST_F(ImplicitWindowTest, EmptyListDisablesDelete) {
  TForm112* w = Open();
  // The menu is not opened here, so the signal that brings its entries up to date is sent by hand.
  // The list is empty because SetUp wrote an empty file.
  emit w->Formeln1->aboutToShow();
  EXPECT_FALSE(w->Item("Formellschen1")->isEnabled());
}

}  // namespace
}  // namespace kv
