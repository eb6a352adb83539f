#include "graph2d/content_painter.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <utility>
#include <vector>

#include "../support/painter_checks.h"
#include "../support/program_folder.h"
#include "../support/system_click.h"
#include "core/canvas.h"
#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/term_walk.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/screen_info.h"

namespace kv {
namespace {

using testing_support::ColourCount;
using testing_support::ColourNear;


class ContentTopicWindow : public QWidget {};
QPointer<ContentTopicWindow> fakeForm1;

// The content painter over layers sized as the graph window sizes them on a 1024 x 768 screen, with
// "Mathematical functions I" open: slot 0 red, slot 1 blue, no axes, grid or scale values.
class ContentPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    testing_support::PlainPictureSettings();
    SectionStyles[0].Colours[1] = clRed;
    SectionStyles[0].Colours[2] = clBlue;
    ShowScaleValues = 0;
    StepWidth = 1;
    TopicGraphMode = 1;
    FunctionPlotMode = 1;
    SetContentEscapePoll([] { return false; });
    fakeForm1 = new ContentTopicWindow;
    RegisterGraphTopicForm("TForm1", fakeForm1);

    // The graph window's sizes on a 1024 x 768 screen.
    DrawWidth = 940;
    DrawHeight = 649;
    SetView({-10.0125, 9.9875, -7.5, 7.5});  // the columns miss x = 0
    ViewYOCopy = ViewYO;
    ASSERT_TRUE(ComputeScales());
    LayerWidth = 1024;
    LayerHeight = 768;
    SizeLayersForScreen(LayerWidth, LayerHeight, clWhite);
    CompositeOffsetX = 0;
    CompositeOffsetY = 20;
    PaintBox1Rect = QRect(0, 44, 1007, 709);
    PaintBox2Rect = QRect(45, 44, DrawWidth, DrawHeight + 5);
    SizePaintBoxSurface(PaintBox1Rect.size(), clWhite);
    InstallContentPainter();
  }
  void TearDown() override {
    delete fakeForm1.data();
    RegisterGraphTopicForm("TForm1", FormLookup());
    for (const char* name : {"test 3", "test 12", "test 20", "test ends", "test repaint"})
      RemovePainterSection(name);
    SetContentEscapePoll({});
    SetSlowPassPause({});
    GraphSteps() = {};
    ResetGraphCanvases();
    ResetSharedState();
  }

  static void HandOver(const QStringList& terms) {
    FunctionTerms = terms;
    SlotNumbers.clear();
    for (int i = 0; i < terms.size(); ++i) SlotNumbers << QString::number(i);
    FunctionTermsHandedOver = 1;
  }
};

// Where a curve point of the world lies in ContentLayer after a repaint: column and row of the curve box (the
// row 5 pixels below its top), placed where the curve box lies in the picture.
QPoint ContentPoint(double x, double y) {
  const int column = int(std::lround((x - ViewXL) / ScaleX));
  const int row = int(std::lround((ViewYOCopy - y) / ScaleY + 5));
  return PaintBox2Origin() + QPoint(column, row + PaintBox1Rect.top() - CompositeOffsetY - 28);
}


// The pixel rectangle of a world rectangle in ContentLayer.
QRect ContentRect(double x1, double x2, double y1, double y2) {
  return QRect(ContentPoint(x1, y2), ContentPoint(x2, y1));
}

TEST_F(ContentPainterTest, DrawsTheHandedOverTermsWhereTheViewPutsThem) {
  HandOver({"SIN(X)", "1/X"});
  GraphSteps().PaintContent();
  int misses = 0;
  for (double x : {-8.0, -3.3, -1.0, 0.4, 2.0, 5.5, 9.0}) {
    if (!ColourNear(ContentLayer, ContentPoint(x, std::sin(x)), clRed)) ++misses;
  }
  for (double x : {-6.0, -2.0, -0.5, 0.25, 1.0, 4.0}) {
    if (!ColourNear(ContentLayer, ContentPoint(x, 1 / x), clBlue)) ++misses;
  }
  EXPECT_EQ(misses, 0);
  EXPECT_EQ(ColourCount(ContentLayer, ContentRect(-9, 9, -7, -1.2), clRed),
            0);  // nothing of sin below -1
  // 1/x: no line joins the two branches across the pole.
  EXPECT_EQ(ColourCount(ContentLayer, ContentRect(-0.03, 0.03, -4, 4), clBlue), 0);
  EXPECT_EQ(PlotStep, 1);
}

TEST_F(ContentPainterTest, UndefinedStretchLeavesAGapWithoutAJoinFromTheTop) {
  struct Case {
    const char* term;
    double from, to;  // undefined between
    double edgeX,
        checkY;  // no pixel above checkY just right of the first defined point
  };
  for (const Case& c : {Case{"SQRT(X)", -10, -0.02, 0.0, 1.0}, Case{"SQRT(4-X^2)", -10, -2.02, -2.0, 1.5},
                        Case{"SQRT(X-3)", -10, 2.98, 3.0, 1.0}}) {
    SCOPED_TRACE(c.term);
    HandOver({c.term});
    PaintContent();
    EXPECT_EQ(ColourCount(ContentLayer, ContentRect(c.from, c.to, -7.5, 7.5), clRed), 0);
    EXPECT_EQ(ColourCount(ContentLayer, ContentRect(c.edgeX, c.edgeX + 0.1, c.checkY, 7.5), clRed), 0);
    const double x = c.edgeX + 0.5;
    EXPECT_TRUE(ColourNear(ContentLayer, ContentPoint(x, double(EvaluateFormula(c.term, 0, x))), clRed));
  }
}

// Sections that record their runs.
struct Recorder {
  std::vector<int> runs;  // order number per run
  PainterSection Row(int order, SectionOutcome outcome, const char* name) {
    PainterSection row;
    row.order = order;
    row.name = name;
    row.outcome = outcome;
    row.run = [this, order](PaintCall&) { runs.push_back(order); };
    return row;
  }
};

TEST_F(ContentPainterTest, SectionsRunInOrderAndAnEndingOneStopsTheRest) {
  HandOver({"SIN(X)", "X/2"});
  Recorder recorder;
  AddPainterSection(recorder.Row(12, SectionOutcome::Continues, "test 12"));
  AddPainterSection(recorder.Row(3, SectionOutcome::Continues, "test 3"));
  PaintContent();
  EXPECT_EQ(recorder.runs, (std::vector<int>{3, 12, 3, 12}));  // once per term, then the walk draws
  EXPECT_TRUE(ColourNear(ContentLayer, ContentPoint(2, std::sin(2)), clRed));
  EXPECT_TRUE(ColourNear(ContentLayer, ContentPoint(2, 1), clBlue));

  recorder.runs.clear();
  PainterSection ends = recorder.Row(20, SectionOutcome::Ends, "test 20");
  ends.condition = [](const PaintCall& call) { return call.term == 0; };
  AddPainterSection(ends);
  PaintContent();
  EXPECT_EQ(recorder.runs, (std::vector<int>{3, 12, 20}));  // no later section, no second term
  EXPECT_EQ(ColourCount(ContentLayer, ContentLayer.rect(), clRed), 0);
  EXPECT_EQ(ColourCount(ContentLayer, ContentLayer.rect(), clBlue), 0);

  const QList<PainterSection>& rows = PainterSections();
  ASSERT_FALSE(rows.isEmpty());
  EXPECT_EQ(rows.back().order, kTermWalkOrder);
}

// The first pass leaves the clears of ContentLayer and SavedLayer to the steps that replace their pixels:
// whatever the layers held before, the repaint leaves every layer as one over cleared layers does, also
// when a section ends the pass and when no change step composes.
TEST_F(ContentPainterTest, OldContentAndSavedPixelsNeverShow) {
  HandOver({"SIN(X)", "X/2"});
  for (const bool ends : {false, true}) {
    for (const bool plot : {true, false}) {
      SCOPED_TRACE(testing::Message() << ends << plot);
      FunctionPlotMode = plot;
      if (ends) {
        PainterSection row;
        row.order = 20;
        row.name = QStringLiteral("test ends");
        row.outcome = SectionOutcome::Ends;
        row.condition = [](const PaintCall& call) { return call.term == 1; };
        AddPainterSection(row);
      }
      std::vector<QImage> pictures[2];
      for (std::vector<QImage>& picture : pictures) {
        EndGraphCanvases();
        if (&picture == &pictures[0]) {
          ContentLayer.fill(qRgb(10, 200, 30));
          SavedLayer.fill(qRgb(200, 10, 30));
        } else {
          ClearLayer(ContentLayer, clWhite);
          ClearLayer(SavedLayer, clWhite);
        }
        PaintContent();
        EndGraphCanvases();
        for (const QImage* layer : {&ContentLayer, &SavedLayer, &CompositeLayer, &PaintBoxSurface, &AuxLayer})
          picture.push_back(layer->copy());
      }
      for (size_t i = 0; i < pictures[0].size(); ++i) EXPECT_TRUE(pictures[0][i] == pictures[1][i]) << i;
      EXPECT_EQ(ColourCount(SavedLayer, SavedLayer.rect(), qRgb(200, 10, 30)), 0);
    }
  }
}

TEST_F(ContentPainterTest, ARepaintAskedForDuringAPassRunsAfterIt) {
  HandOver({"SIN(X)"});
  int runs = 0, depth = 0, deepest = 0;
  bool pendingSeen = false;
  PainterSection row;
  row.order = 5;
  row.name = "test repaint";
  row.run = [&](PaintCall&) {
    ++runs;
    deepest = std::max(deepest, ++depth);
    if (runs == 1) {
      PaintContent();  // as a message processed inside the slow pass would
      pendingSeen = ContentRepaintPending();
    }
    --depth;
  };
  AddPainterSection(row);
  PaintContent();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(deepest, 1);
  EXPECT_TRUE(pendingSeen);
  EXPECT_FALSE(ContentPainting());
  EXPECT_FALSE(ContentRepaintPending());
}

TEST_F(ContentPainterTest, SlowSimulationPassDrawsOverTheFirstAndEndsOnRequest) {
  HandOver({"SIN(X)", "X/2"});
  SimulationActive = 1;
  int columns = 0;
  SetSlowPassPause([&columns](int) {
    if (++columns == 50) SimulationEndRequested = 1;
  });
  PaintContent();
  EXPECT_EQ(columns, 50);
  // The first pass's picture stays: the second pass neither clears nor draws a curve.
  EXPECT_TRUE(ColourNear(ContentLayer, ContentPoint(2, std::sin(2)), clRed));
  EXPECT_TRUE(ColourNear(ContentLayer, ContentPoint(2, 1), clBlue));
}

TEST_F(ContentPainterTest, EscapeInTheSlowPassEndsOnlyTheCurrentTerm) {
  HandOver({"SIN(X)", "X/2"});
  SimulationActive = 1;
  int columns = 0;
  bool escape = false;
  SetSlowPassPause([&](int) { escape = ++columns == 10; });
  SetContentEscapePoll([&escape] { return std::exchange(escape, false); });
  PaintContent();
  EXPECT_EQ(columns, 10 + int(DrawWidth + 2) + 1);  // the second term is walked to its end
}

TEST_F(ContentPainterTest, AnEscapeWhoseReleaseWasNeverSeenStopsNoLaterPicture) {
  SetContentEscapePoll({});  // the painter watches the keys itself
  QWidget elsewhere;
  QTest::keyPress(&elsewhere, Qt::Key_Escape);  // the release never reaches the program
  HandOver({"SIN(X)", "X/2"});
  for (int picture = 0; picture < 2; ++picture) {
    PaintContent();
    EXPECT_TRUE(ColourNear(ContentLayer, ContentPoint(2, std::sin(2)), clRed)) << picture;
    EXPECT_TRUE(ColourNear(ContentLayer, ContentPoint(4, 2), clBlue)) << picture;
  }
}

TEST_F(ContentPainterTest, AnEscapePressedWhileTheSlowPassRunsEndsTheTerm) {
  SetContentEscapePoll({});
  QWidget elsewhere;
  HandOver({"SIN(X)", "X/2"});
  SimulationActive = 1;
  int columns = 0;
  SetSlowPassPause([&](int) {
    if (++columns == 10) QTest::keyClick(&elsewhere, Qt::Key_Escape);
  });
  PaintContent();
  EXPECT_EQ(columns, 10 + int(DrawWidth + 2) + 1);  // the second term is walked to its end
}

TEST_F(ContentPainterTest, EscapeAtTheStartDrawsNoTerm) {
  HandOver({"SIN(X)"});
  SetContentEscapePoll([] { return true; });
  PaintContent();
  EXPECT_EQ(ColourCount(ContentLayer, ContentLayer.rect(), clRed), 0);
}

TEST_F(ContentPainterTest, DisplaySwitchOverridesApplyInOrder) {
  SectionStyles[0].RasterZeig = false;
  SectionStyles[0].KoordZeig = true;
  SectionStyles[0].KoordCol = clRed;
  TangentSecantMode = 1;
  ExampleRunning = 1;
  DemoNumber = 52;
  CopyDisplaySwitches();
  EXPECT_EQ(ShowGrid, 1);
  EXPECT_EQ(ShowAxes2D, 0);
  EXPECT_EQ(ShowScaleValues, 1);
  EXPECT_EQ(SectionAxisColor, 0u);
}

TEST_F(ContentPainterTest, TangentExamplesKeepTheAxisTextsOutsideWhileTheirFlagIsSet) {
  SectionStyles[0].Koordinnen = false;
  TangentSecantMode = 1;
  ExampleRunning = 1;
  for (const quint8 flag : {quint8(1), quint8(0)}) {
    TangentExampleRunning = flag;
    CopyDisplaySwitches();
    EXPECT_EQ(AxisTextInside, flag ? 0 : 1) << int(flag);
  }
}

TEST_F(ContentPainterTest, AZeroViewExtentKeepsTheOrigin) {
  OriginX = 123;
  ViewXR = ViewXL;
  ComputeContentOrigin();
  EXPECT_EQ(OriginX, 123);
}

// The real graph window on a 1024 x 768 screen, repainted through its own repaint command.
class ContentPainterWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    screen_ = SetScreenInfoSource([] { return ScreenInfo{1024, 768, 32, 96}; });
    GraphBackColor = clWhite;
    ScalingType = 3;
    RadianMode = 1;
    ActiveSection = 0;
    SectionStyles[0] = TSectionStyle{};
    SectionStyles[0].RasterZeig = SectionStyles[0].KoordZeig = true;
    SectionStyles[0].Colours[1] = clRed;
    SectionStyles[0].Colours[2] = clBlue;
    GraphSteps() = {};
    SetContentEscapePoll([] { return false; });
    fakeForm1 = new ContentTopicWindow;
    RegisterGraphTopicForm("TForm1", fakeForm1);
    TopicGraphMode = FunctionPlotMode = 1;
    FunctionTerms = {"SIN(X)", "1/X"};
    SlotNumbers = {"0", "1"};
    FunctionTermsHandedOver = 1;
    InstallContentPainter();
  }
  void TearDown() override {
    if (Form2) delete Form2.data();
    delete fakeForm1.data();
    RegisterGraphTopicForm("TForm1", FormLookup());
    SetContentEscapePoll({});
    GraphSteps() = {};
    ResetGraphCanvases();
    CloseGlobalSettings();
    SetScreenInfoSource(screen_);
    ProgramFolderTest::TearDown();
  }
  ScreenInfoSource screen_;
};

TEST_F(ContentPainterWindowTest, TheWindowShowsTheCurvesOnItsGrid) {
  CreateFormOnce(Form2);
  ASSERT_TRUE(Form2);
  int misses = 0, poleJoins = -1, repaints = 0;
  auto old = SetModalShowHook([&](QWidget* w) {
    if (w != Form2.data()) return;
    Form2->RepaintGraph();
    repaints = Form2->RepaintCount();
    for (double x : {-3.0, -1.0, 0.7, 2.5}) {
      if (x < ViewXL || x > ViewXR) continue;
      misses += !ColourNear(ContentLayer, ContentPoint(x, std::sin(x)), clRed);
      misses += !ColourNear(ContentLayer, ContentPoint(x, 1 / x), clBlue);
    }
    const double h = (ViewYO - ViewYU) / 4;
    poleJoins = ColourCount(ContentLayer, ContentRect(-2 * ScaleX, 2 * ScaleX, -h, h), clBlue);
  });
  ShowForm(Form2, 1);
  SetModalShowHook(old);
  EXPECT_GT(repaints, 0);
  EXPECT_EQ(misses, 0);
  EXPECT_EQ(poleJoins, 0);
}

TEST_F(ContentPainterWindowTest, ZoomingOutJoinsNoPole) {
  CreateFormOnce(Form2);
  ASSERT_TRUE(Form2);
  QList<int> poleJoins;
  auto old = SetModalShowHook([&](QWidget* w) {
    if (w != Form2.data()) return;
    for (int zoomOuts = 0; zoomOuts <= 4; ++zoomOuts) {
      if (zoomOuts > 0) Form2->Item("M_Zoom_Groesser")->trigger();  // "Zoom out"
      // The walk's columns on either side of x = 0; between them nothing of 1/X is drawn.
      const int step = int(PlotStep);
      const int before = int(-ViewXL / ScaleX) / step * step;
      const QPoint left = ContentPoint(before * ScaleX + ViewXL, ViewYO);
      poleJoins << ColourCount(ContentLayer, QRect(left.x() + 1, left.y(), step - 1, DrawHeight), clBlue);
    }
  });
  ShowForm(Form2, 1);
  SetModalShowHook(old);
  EXPECT_EQ(poleJoins, QList<int>({0, 0, 0, 0, 0}));
}

TEST_F(ContentPainterWindowTest, AGraphOpenedAfterAnEscapeWithoutItsReleaseShowsItsCurves) {
  SetContentEscapePoll({});  // the painter watches the keys itself
  {
    QWidget dialog;
    dialog.show();
    QTest::keyPress(&dialog, Qt::Key_Escape);  // the release never reaches the program
  }
  for (int opening = 0; opening < 2; ++opening) {
    CreateFormOnce(Form2);
    ASSERT_TRUE(Form2);
    int misses = -1;
    auto old = SetModalShowHook([&](QWidget* w) {
      if (w != Form2.data()) return;
      Form2->RepaintGraph();
      misses = 0;
      for (double x : {-3.0, -1.0, 0.7, 2.5}) {
        misses += !ColourNear(ContentLayer, ContentPoint(x, std::sin(x)), clRed);
        misses += !ColourNear(ContentLayer, ContentPoint(x, 1 / x), clBlue);
      }
    });
    ShowForm(Form2, 1);
    SetModalShowHook(old);
    EXPECT_EQ(misses, 0) << opening;
  }
}

// The legend's texts are cells the composite puts back over what is drawn on it later; the window closed
// with its Close button takes them along, so no later picture gets them.
TEST_F(ContentPainterWindowTest, ClosingTheWindowForgetsTheTextCellsOfItsPicture) {
  InstallLegendPainter();
  RegisterLegendBlock({5, {}, [](Canvas& canvas) { WriteLegendText(canvas, 0, QStringLiteral("y = 1/X")); }});
  ShowGraphText = 1;
  CreateFormOnce(Form2);
  ASSERT_TRUE(Form2);
  bool hadCells = false;
  auto old = SetModalShowHook([&](QWidget* w) {
    if (w != Form2.data()) return;
    Form2->RepaintGraph();
    hadCells = TextCellsOf(CompositeLayer) != nullptr;
    testing_support::ClickThroughWindow(Form2->Button(QStringLiteral("Sp_Btn_Schliessen")));
  });
  ShowForm(Form2, 1);
  SetModalShowHook(old);
  EXPECT_FALSE(Form2);
  EXPECT_TRUE(hadCells);
  EXPECT_FALSE(TextCellsOf(CompositeLayer));
}

}  // namespace
}  // namespace kv
