/*
 * Runs the graph window TForm2 through creation, layout, painting, zooming and closing, and checks
 * the layers, panels, menus and tables that go with it. The fixture's Open creates Form2, shows it
 * modally and runs the test's lambda from a hook inside the show, so what stands in the lambda
 * sees the live window and what follows Open sees the state after closing. Modes such as
 * DemoNumber are shared variables that the window reads when it opens; a test sets them
 * beforehand, and closing resets part of them. Steps of other modules are reached through the
 * function slots of GraphSteps(), which tests fill to count calls or to act in the middle of one.
 * A few tests without the fixture check the layer functions and the tables alone.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "../support/key_events.h"
#include "../support/message_recorder.h"
#include "../support/program_folder.h"
#include "../support/qt_print.h"
#include "../support/real_message_box.h"
#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/ini_access.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_caption.h"
#include "graph2d/graph_icons.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_picture_commands.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "platform/key_state.h"
#include "platform/screen_info.h"

namespace kv {
namespace {


// A panel window of the kind the topic modules register.
class TestPanel : public QWidget {};
// A QPointer turns null by itself when its window is deleted. That is how the tests see that
// closing the graph has destroyed a panel and not merely hidden it.
QPointer<TestPanel> Form245;
QPointer<TestPanel> Form293;
QPointer<TestPanel> Form249;

// Window, panels, registrations and step functions are all shared by the process, so the fixture
// starts from plain values and takes down whatever a test, even one that stopped early, has left.
class GraphWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    // Set after InitGlobalSettings, so that these values hold whatever that call has put into the
    // variables.
    GraphBackColor = clWhite;
    ScalingType = 3;
    GraphSteps() = {};
  }
  // The windows are deleted first, while the registrations, step functions and settings they may
  // still use are there. The steps are emptied because their lambdas refer to locals of a test
  // that has ended.
  void TearDown() override {
    if (Form2) delete Form2.data();
    for (QPointer<TestPanel>* panel : {&Form245, &Form293, &Form249}) {
      if (*panel) delete panel->data();
    }
    for (const char* cls : {"TForm245", "TForm293", "TForm249"}) UnregisterPanelWindow(cls);
    // The lookups given for these classes refer to widgets local to a test body. TForm1 is not in
    // the list, so the test that registers it has to undo that itself.
    for (const char* cls : {"TForm26", "TForm32", "TForm68", "TForm69"})
      RegisterGraphTopicForm(cls, FormLookup());
    GraphSteps() = {};
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  void SetGraph(const char* key, const QString& value) { IniWriteStr(GlobalIni, "Graph", key, value); }

  // The test opener: creates the window, shows it modally and runs `during` inside the modal show;
  // the hook then closes the window as the user would.
  void Open(const std::function<void(TForm2*)>& during) {
    CreateFormOnce(Form2);
    ASSERT_TRUE(Form2);
    // The hook is called for any modal window, so it checks for Form2 before running the test's
    // lambda. The former hook is put back below, since this one refers to locals of Open.
    auto old = SetModalShowHook([&](QWidget* w) {
      if (w == Form2.data()) during(Form2.data());
    });
    // Returns once the window is closed. Expectations placed after a call of Open therefore see
    // the cleaned-up state, often with Form2 already null.
    ShowForm(Form2, 1);
    SetModalShowHook(old);
  }

};

// Looks at each seventh pixel in both directions and counts those of another colour. A layer of
// 1023 x 768 gives 147 x 110 samples, so 0 means that nothing large was drawn; a single stray
// pixel can slip through.
int NotBackground(const QImage& image, TColor colour) {
  const QRgb want = ToQColor(colour).rgb();
  int wrong = 0;
  for (int y = 0; y < image.height(); y += 7) {
    for (int x = 0; x < image.width(); x += 7) wrong += image.pixel(x, y) != want;
  }
  return wrong;
}

// ---- Layout ------------------------------------------------------------------------------------------

TEST_F(GraphWindowTest, LayoutFollowsTheScreen) {
  // At 1024 x 768 the drawing is 1024 - 17 - 67 = 940 wide, and k = 13 gives 13 x 940 / 20 + 1 =
  // 612. The other rows fit k = 12 at 800, 14 at 1280 and 12 at 1920, so k goes with the screen
  // and does not simply grow with it.
  struct Case {
    int w, h;
    int panelRow;  // Round(k x DrawWidth / 20 + 1)
  };
  for (const Case& c :
       {Case{800, 600, 431}, Case{1024, 768, 612}, Case{1280, 1024, 838}, Case{1920, 1080, 1103}}) {
    SCOPED_TRACE(c.w);
    // Has to come before Open, because the window and its layers take their sizes from the screen
    // while it opens.
    SetScreenSize(c.w, c.h);
    Open([&](TForm2* f) {
      EXPECT_EQ(f->size(), QSize(c.w, c.h));
      EXPECT_EQ(LayerWidth, c.w);  // the layers take the screen's size at the end of the resize step
      EXPECT_EQ(DrawWidth, c.w - 17 - 67);
      EXPECT_EQ(DrawHeight, c.h - 59 - 40 - 20);
      EXPECT_EQ(f->Pb_PaintBox1->geometry(), QRect(0, 44, c.w - 17, c.h - 59));
      EXPECT_EQ(f->ScrollBarBaseTop(), c.h - 34);
      EXPECT_EQ(PanelRowTop(QSize(c.w, c.h), DrawWidth), c.panelRow);
      EXPECT_DOUBLE_EQ(ScaleX, (ViewXR - ViewXL) / DrawWidth);
    });
  }
}

// Where the window shows PaintBoxSurface pixels that are not the background.
int DrawnPixelsIn(const TForm2* f, const QRect& area) {
  const QRgb background = ToQColor(GraphBackColor).rgb();
  // `area` is in window coordinates, so it is shifted by the place of the paint box and cut to the
  // surface. If nothing is left, the rectangle is empty, the loops do not run and the count is 0.
  const QRect onSurface = area.translated(-f->Pb_PaintBox1->pos()) & PaintBoxSurface.rect();
  int drawn = 0;
  for (int y = onSurface.top(); y <= onSurface.bottom(); ++y) {
    for (int x = onSurface.left(); x <= onSurface.right(); ++x) drawn += PaintBoxSurface.pixel(x, y) != background;
  }
  return drawn;
}

TEST_F(GraphWindowTest, ScrollBarsStandBesideTheCurveBoxAndHideNoScaleValue) {
  // The real painter is needed here: without a picture there would be no scale values that a
  // scroll bar could hide.
  InstallContentPainter();
  for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)}) {
    for (const quint8 equal : {0, 1}) {
      SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height() << " equal " << int(equal));
      SetScreenSize(screen.width(), screen.height());
      ScalingType = equal ? 1 : 3;
      EqualScaling = equal;
      // Run twice for each opening, once on the first layout and once after a zoom reset has laid
      // out the drawing again, because both ways have to put the bars in the same places.
      auto check = [](TForm2* f) {
        const QRect box = f->Pb_PaintBox2->geometry();
        const QRect hor = f->Scb_ScrollBar_Hor->geometry();
        const QRect ver = f->Scb_ScrollBar_Ver->geometry();
        EXPECT_EQ(std::pair(hor.left(), hor.width()), std::pair(box.left(), box.width()));
        // QRect::bottom() is the last row inside a rectangle, so a neighbour that touches it
        // without overlap starts at bottom() + 1.
        EXPECT_EQ(ver.top(), f->pan_buttons->geometry().bottom() + 1);  // below the strip, beside the frame
        EXPECT_EQ(ver.bottom(), box.bottom());
        EXPECT_GT(ver.left(), box.right());
        EXPECT_LE(ver.left(), box.right() + 3);
        EXPECT_LE(ver.right(), f->width() - 1);
        EXPECT_LE(hor.bottom(), f->Pan_Koordinaten->y() - 1);
        // The x scale values stand between the box and the horizontal bar; nothing drawn is covered.
        const QRect valueRows(box.left() - 20, box.bottom() + 1, box.width() + 40, hor.top() - box.bottom() - 1);
        // Guards the two counts below: on an empty picture they would be 0 as well and prove
        // nothing.
        EXPECT_GT(DrawnPixelsIn(f, valueRows), 0);
        EXPECT_EQ(DrawnPixelsIn(f, hor), 0);
        EXPECT_EQ(DrawnPixelsIn(f, ver), 0);
      };
      Open([&](TForm2* f) {
        check(f);
        f->Sp_Btn_Zoom_UrsprungClick();  // the reset lays out the drawing again
        f->RepaintGraph();
        check(f);
      });
      delete Form2.data();
    }
  }
}

TEST_F(GraphWindowTest, FixedDrawingSizeWithEqualScaling) {
  // Where `draw` is 0 the width is left unchecked and just the offsets and the square shape count.
  // The widths 760 and 960 are those that EqualDrawSize gives for screens of 800 and 1024.
  struct Case {
    int w, h;
    QPoint offsets;
    int draw;
  };
  for (const Case& c : {Case{800, 600, {20, 20}, 760}, Case{1024, 768, {40, 20}, 960},
                        Case{1280, 1024, {120, 120}, 0}, Case{1920, 1080, {20, 20}, 0}}) {
    SCOPED_TRACE(c.w);
    SetScreenSize(c.w, c.h);
    // Set again in each round, since closing puts DemoNumber back to 0 and, with the fixture's
    // scaling type 3, EqualScaling too.
    DemoNumber = 1;  // fixed drawing size
    EqualScaling = 1;
    Open([&](TForm2*) {
      EXPECT_TRUE(FixedDrawingSize);
      EXPECT_EQ(QPoint(CompositeOffsetX, CompositeOffsetY), c.offsets);
      if (c.draw != 0) {
        EXPECT_EQ(DrawWidth, c.draw);
      }
      EXPECT_EQ(DrawHeight, DrawWidth);
    });
  }
}

TEST_F(GraphWindowTest, SectionPanelRowOn1024) {
  ConeSectionGraph = 1;
  Open([](TForm2* f) {
    // The panel row is shared, but each topic moves its panel by its own distance: 3 pixels up for
    // the sections here, 15 for sine and cosine.
    EXPECT_EQ(f->Pan_Trigon->y(), PanelRowTop(QSize(1024, 768), DrawWidth) - 3);
    EXPECT_TRUE(f->Pan_Trigon->isVisible());
    // The view is fixed by the topic and square: 14 units in both directions, of which 9.8 lie
    // below the x axis and 4.2 above it.
    EXPECT_EQ(CurrentView(), (ViewEdges{-7, 7, -9.8, 4.2}));
    EXPECT_EQ(StepWidth, 3);
    // Both topics use Pan_Trigon and differ in the labels shown on it. isVisibleTo asks about the
    // label as seen from its panel, so the answer does not depend on the state of the window
    // around them.
    EXPECT_TRUE(f->Pan_Trigon->findChild<QWidget*>("Lbl_Art")->isVisibleTo(f->Pan_Trigon));
    EXPECT_FALSE(f->Pan_Trigon->findChild<QWidget*>("Lbl_Sinus")->isVisibleTo(f->Pan_Trigon));
  });
  // 13 x 932 / 20 + 1 = 606.8
  EXPECT_EQ(PanelRowTop(QSize(1024, 768), 932), 607);
}

TEST_F(GraphWindowTest, TopicPanelsLieInsideTheDrawingOnEveryScreen) {
  for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024), QSize(1600, 900), QSize(1920, 1080)}) {
    // Goes through the two mode variables by pointer. Both are set to 0 first and one to 1 after
    // that, so the modes are never on together.
    for (quint8* mode : {&SineCosineGraph, &ConeSectionGraph}) {
      SCOPED_TRACE(screen.width());
      SetScreenSize(screen.width(), screen.height());
      SineCosineGraph = ConeSectionGraph = 0;
      *mode = 1;
      Open([](TForm2* f) {
        ASSERT_TRUE(f->Pan_Trigon->isVisible());
        // Brings the paint box into the window's coordinates before it is compared with the
        // panel's geometry.
        const QRect drawing(f->Pb_PaintBox1->mapTo(f, QPoint(0, 0)), f->Pb_PaintBox1->size());
        EXPECT_TRUE(drawing.contains(f->Pan_Trigon->geometry())) << f->Pan_Trigon->y();
      });
    }
  }
  SineCosineGraph = ConeSectionGraph = 0;
}

TEST_F(GraphWindowTest, SineCosinePanelOnlyAtFullWidth) {
  SineCosineGraph = 1;
  Open([](TForm2* f) {
    EXPECT_TRUE(f->Pan_Trigon->isVisible());
    EXPECT_EQ(f->Pan_Trigon->y(), PanelRowTop(QSize(1024, 768), DrawWidth) - 15);
    // The topic brings its own square view from -5 to 5, and the zoom button is disabled so that
    // the user can't leave it.
    EXPECT_EQ(CurrentView(), (ViewEdges{-5, 5, -5, 5}));
    EXPECT_FALSE(f->Button("Sp_Btn_Zoom_Kleiner")->isEnabled());
    // Below the full width the panel gives way and is hidden. It comes back with the width of
    // 1024, although the height is now 700 and not 768.
    f->resize(900, 700);
    EXPECT_FALSE(f->Pan_Trigon->isVisible());
    f->resize(1024, 700);
    EXPECT_TRUE(f->Pan_Trigon->isVisible());
  });
}

TEST_F(GraphWindowTest, GetFunctionFollowsTheOpener) {
  QWidget functions;
  QPointer<QWidget> form1;
  // Registered while the pointer is still null. The lookup reads form1 each time it is asked, so
  // the assignment further down is enough to make the window count as open at the second opening.
  RegisterGraphTopicForm("TForm1", form1);
  Open([](TForm2* f) { EXPECT_FALSE(f->Item("M_Funktionholen")->isVisible()); });
  form1 = &functions;
  Open([](TForm2* f) { EXPECT_TRUE(f->Item("M_Funktionholen")->isVisible()); });
  // The lookup refers to the local form1 and TearDown does not clear this class, so it is taken
  // back here.
  RegisterGraphTopicForm("TForm1", FormLookup());
}

// ---- Layers ------------------------------------------------------------------------------------------

TEST_F(GraphWindowTest, LayersReadyAndCleared) {
  // A background other than white, so that a layer left at a plain white fill is found out.
  GraphBackColor = 0x00FF00;
  Open([](TForm2* f) {
    // The four layers that make up the picture are one pixel narrower than the screen; AuxLayer
    // and the two text layers have its full width of 1024.
    EXPECT_EQ(CompositeLayer.size(), QSize(1023, 768));
    EXPECT_EQ(ContentLayer.size(), QSize(1023, 768));
    EXPECT_EQ(ObjectLayer.size(), QSize(1023, 768));
    EXPECT_EQ(SavedLayer.size(), QSize(1023, 768));
    EXPECT_EQ(AuxLayer.size(), QSize(1024, 768));
    ASSERT_TRUE(DemoTextLayer);
    ASSERT_TRUE(LegendLayer);
    EXPECT_EQ(DemoTextLayer->size(), QSize(1024, 768));
    for (const QImage* layer : {&CompositeLayer, &ContentLayer, &ObjectLayer, &SavedLayer, &AuxLayer}) {
      EXPECT_EQ(NotBackground(*layer, 0x00FF00), 0);
    }
    EXPECT_EQ(NotBackground(f->Pb_PaintBox1->grab().toImage(), 0x00FF00), 0);
  });
  // Closing frees the two text layers, so code that runs with no window open has to check them for
  // null.
  EXPECT_FALSE(DemoTextLayer);
  EXPECT_FALSE(LegendLayer);
  EXPECT_EQ(CompositeLayer.size(), QSize(1023, 768));  // kept for the next opening
}

// At a screen scaling of 1.5 the layers hold 1.5 device pixels per logical pixel and keep their logical
// sizes; the composition still places the curve box at (45, 1) of CompositeLayer in logical pixels.
TEST_F(GraphWindowTest, LayersTakeTheScreensPixelRatio) {
  devicePixelRatio_ = 1.5;
  FunctionPlotMode = 0;
  Open([](TForm2* f) {
    for (const QImage* layer : {&CompositeLayer, &ContentLayer, &ObjectLayer, &SavedLayer}) {
      EXPECT_EQ(layer->devicePixelRatio(), 1.5);
      // 1023 x 1.5 = 1534.5 is rounded up to 1535, and 768 x 1.5 = 1152. Code that places things
      // by QImage::size() would be off by half; LayerSize gives the logical size.
      EXPECT_EQ(layer->size(), QSize(1535, 1152));
      EXPECT_EQ(LayerSize(*layer), QSize(1023, 768));
    }
    EXPECT_EQ(LayerSize(AuxLayer), QSize(1024, 768));
    EXPECT_EQ(PaintBoxSurface.devicePixelRatio(), 1.5);
    EXPECT_EQ(LayerSize(PaintBoxSurface), f->Pb_PaintBox1->size());
    // Logical pixels cover 2 or 1 device pixels by turns (0 → 0 and 1, 1 → 2, 45 → 68): the content's
    // logical (0, 0) to (1, 1) lands from logical (45, 1) of CompositeLayer on and shows 4 rows (6 device
    // rows) lower on the paint box.
    QPainter(&ContentLayer).fillRect(QRect(0, 0, 2, 2), Qt::black);
    // The square covers logical 0 and 1, which are device pixels 0 to 2. Pixel 2 is the last black
    // one and pixel 3, where logical 2 starts, is still white.
    EXPECT_EQ(ContentLayer.pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(ContentLayer.pixel(3, 0), qRgb(255, 255, 255));
    f->RepaintGraph();
    // Logical column 45 starts at 67.5 and is taken as 68; logical row 1 starts at 1.5 and is
    // taken as 2. The square so covers columns 68 to 70 and rows 2 to 4, and the white pixels
    // tested next lie just outside it.
    for (const QPoint at : {QPoint(68, 2), QPoint(70, 4)}) EXPECT_EQ(CompositeLayer.pixel(at), qRgb(0, 0, 0));
    for (const QPoint at : {QPoint(67, 2), QPoint(71, 2), QPoint(68, 5)})
      EXPECT_EQ(CompositeLayer.pixel(at), qRgb(255, 255, 255));
    // Four logical rows are six device rows, so the corner at row 2 of the composite appears at
    // row 8 of the paint box.
    EXPECT_EQ(PaintBoxSurface.pixel(68, 8), qRgb(0, 0, 0));
    // The picture of the complete area is one logical pixel narrower than the paint box, like the
    // composite layer.
    EXPECT_EQ(LayerSize(TakeGraphPicture(GraphPictureArea::Complete)), f->Pb_PaintBox1->size() - QSize(1, 0));
  });
}

TEST_F(GraphWindowTest, CompositionPlacesTheCurveBox) {
  struct Case {
    quint8 functionPlot;
    QPoint contentPixel;
  };
  // the curve box lands at (45, 1) of CompositeLayer and at (45, 5) of the paint box
  for (const Case& c : {Case{0, QPoint(0, 0)}, Case{1, QPoint(45, 0)}}) {
    SCOPED_TRACE(c.functionPlot);
    FunctionPlotMode = c.functionPlot;
    Open([&](TForm2* f) {
      ContentLayer.setPixel(c.contentPixel, qRgb(0, 0, 0));
      // Put there so that the composition has something to remove; the white pixel expected 3 to
      // the right and 2 below shows that it did not get into the picture.
      ObjectLayer.setPixel(3, 2, qRgb(0, 0, 0));  // cleared by the composition
      f->RepaintGraph();
      // Without a function plot content (0, 0) lands at (45, 1); with one, content (45, 0) lands
      // at (45, 5). The paint box shows either of them 4 rows further down.
      const QPoint at = c.functionPlot ? QPoint(45, 5) : QPoint(45, 1);
      EXPECT_EQ(CompositeLayer.pixel(at), qRgb(0, 0, 0));
      EXPECT_EQ(CompositeLayer.pixel(at + QPoint(3, 2)), qRgb(255, 255, 255));
      EXPECT_EQ(f->Pb_PaintBox1->grab().toImage().pixel(at + QPoint(0, 4)), qRgb(0, 0, 0));
      // SavedLayer has its origin at the curve box, so (45, 1) has to be taken off: the pixel is
      // found at (0, 0) or, with a function plot, at (0, 4).
      EXPECT_EQ(SavedLayer.pixel(at - QPoint(45, 1)), qRgb(0, 0, 0));  // DemoNumber 0 keeps the picture
    });
  }
}

TEST(GraphLayers, AndCombinesAndClips) {
  QImage dest;
  SizeLayer(dest, 4, 3, clWhite);
  QImage source;
  // A TColor holds red in its lowest byte, the reverse of qRgb, so 0x0000FF is red and not blue.
  SizeLayer(source, 4, 3, 0x0000FF);  // red
  source.setPixel(0, 0, qRgb(0, 255, 0));
  // White AND a colour gives that colour. From (1, 1) just 3 x 2 pixels of the target are left, so
  // the size of 10 x 10 is cut down and (3, 2) receives source (2, 1), which is red.
  AndLayer(dest, QPoint(1, 1), source, QPoint(0, 0), QSize(10, 10));
  EXPECT_EQ(dest.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(dest.pixel(1, 1), qRgb(0, 255, 0));
  EXPECT_EQ(dest.pixel(3, 2), qRgb(255, 0, 0));
  AndLayer(dest, QPoint(1, 1), source, QPoint(0, 0), QSize(1, 1));  // green AND green stays
  EXPECT_EQ(dest.pixel(1, 1), qRgb(0, 255, 0));
  // From -5 on, 2 x 2 pixels end at -4, so nothing of them reaches the target. The call has to
  // cope with the empty rest.
  AndLayer(dest, QPoint(-5, -5), source, QPoint(0, 0), QSize(2, 2));  // wholly outside: nothing
  EXPECT_EQ(dest.pixel(0, 0), qRgb(255, 255, 255));
}

TEST(GraphLayers, LogicalPixelsAtAnotherPixelRatio) {
  // The source of the screen data is exchanged for the whole process, so the former one is kept
  // and put back at the end.
  const ScreenInfoSource old = SetScreenInfoSource([] {
    ScreenInfo info;
    info.devicePixelRatio = 1.5;
    return info;
  });
  QImage dest;
  SizeLayer(dest, 5, 3, clWhite);
  EXPECT_EQ(dest.size(), QSize(8, 5));  // 7.5 x 4.5 device pixels
  EXPECT_EQ(LayerSize(dest), QSize(5, 3));
  QImage plain(2, 2, kLayerFormat);  // a picture of the usual ratio is scaled to the layer's
  plain.fill(qRgb(0, 0, 255));
  // One logical pixel of the plain picture has to cover two device columns and one row of the
  // target.
  CopyLayer(dest, QPoint(2, 1), plain, QPoint(0, 0), QSize(1, 1));
  // Logical column 2 spans device columns 3 to 4.5, taken as 3 to 5; logical row 1 spans rows 1.5 to 3,
  // taken as 2 to 3.
  QImage painted = dest;
  painted.fill(Qt::white);
  // The painter sets the standard: a copied part has to fill the same device pixels as a painted
  // one, or gaps and doubled edges would show where the two meet.
  QPainter(&painted).fillRect(QRect(2, 1, 1, 1), Qt::blue);
  for (int x = 0; x < dest.width(); ++x) {
    for (int y = 0; y < dest.height(); ++y) {
      const bool inside = (x == 3 || x == 4) && y == 2;
      EXPECT_EQ(dest.pixel(x, y), inside ? qRgb(0, 0, 255) : qRgb(255, 255, 255)) << x << "," << y;
      EXPECT_EQ(painted.pixel(x, y), dest.pixel(x, y)) << x << "," << y;  // where the painter fills it
    }
  }
  SetScreenInfoSource(old);
}

// ---- Open and close protocol -------------------------------------------------------------------------

// A demonstration command as the main window runs it: state, creation, terms, modal show, cleanup.
TEST_F(GraphWindowTest, DemonstrationProtocol) {
  RegisterPanelWindow("TForm245", Form245);
  int cleared = 0;
  GraphSteps().ClearAllObjects = [&] { ++cleared; };
  int handedOverAtCreation = -1;
  // The caption step runs during creation, which lets the test see whether the function terms had
  // been handed over by then. The start value of -1 would show that it was not called at all.
  GraphSteps().UpdateGraphCaption = [&] { handedOverAtCreation = FunctionTermsHandedOver; };
  ScalingType = 1;
  ExampleRunning = 0;
  DemoActive = 1;
  TopicGraphMode = 1;
  DemoNumber = 45;
  ActiveSection = 52 + 45;
  DemoMouseDriven = 1;
  ShowGraphText = 1;
  EqualScaling = 1;
  SlotNumbers = QStringList{"0"};
  EXPECT_FALSE(Form2);
  // Creation and show are called separately here, because the opener hands over the terms between
  // the two.
  CreateFormOnce(Form2);
  ASSERT_TRUE(Form2);
  FunctionTermsHandedOver = 1;
  FunctionTerms = QStringList{"(X)"};
  RadianMode = 1;
  bool ran = false;
  auto old = SetModalShowHook([&](QWidget* w) {
    TForm2* f = Form2.data();
    ASSERT_EQ(w, f);
    ran = true;
    EXPECT_EQ(DemoNumber, 45);
    EXPECT_TRUE(DemoActive);
    EXPECT_TRUE(FixedDrawingSize);
    EXPECT_EQ(FunctionTerms, QStringList{"(X)"});
    ASSERT_TRUE(Form245);
    EXPECT_TRUE(Form245->isVisible());
    // The lower right corner of the graph window, moved back onto the screen.
    const QRect screen(QPoint(0, 0), CurrentScreenSize());
    const QSize frame = Form245->frameGeometry().size();
    EXPECT_EQ(Form245->x(), std::min(f->width() - Form245->width() + 10, screen.width() - frame.width()));
    EXPECT_EQ(Form245->y(),
              std::min(f->Scb_ScrollBar_Hor->y() - Form245->height() + 70, screen.height() - frame.height()));
    EXPECT_TRUE(screen.contains(Form245->frameGeometry()));
    QToolButton* op = f->Button("Btn_Operationsformular");
    EXPECT_TRUE(op->isVisibleTo(f));
    EXPECT_FALSE(op->isEnabled());
    // The two buttons share one place on the strip. In a demonstration the one for the operation
    // form stands there and the one for the last operation is hidden.
    EXPECT_EQ(op->pos(), f->Button("Btn_letzte_OP")->pos());
    EXPECT_FALSE(f->Button("Btn_letzte_OP")->isVisibleTo(f));
    EXPECT_FALSE(f->Item("M_Zoom_Ursprung")->isEnabled());
  });
  ShowForm(Form2, 1);
  SetModalShowHook(old);
  SlotNumbers.clear();
  FunctionTerms.clear();
  // Guards the hook's checks: had it not been called, none of them would have run and the test
  // would pass without testing anything.
  EXPECT_TRUE(ran);
  EXPECT_EQ(handedOverAtCreation, 0);  // the terms come after the creation step
  // Closing destroys the window and the demonstration's panel and empties the object store once.
  EXPECT_FALSE(Form2);
  EXPECT_FALSE(Form245);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(DemoNumber + DemoActive + DemoMouseDriven, 0);
  EXPECT_EQ(EqualScaling, 1);    // scaling type 1 keeps it
  EXPECT_EQ(TopicGraphMode, 1);  // the opener's to reset
}

TEST_F(GraphWindowTest, ConstructionToolboxCreatedButHidden) {
  RegisterPanelWindow("TForm249", Form249);
  ConstructionMode = 1;
  Open([](TForm2*) {
    ASSERT_TRUE(Form249);
    EXPECT_FALSE(Form249->isVisible());
  });
  // Although it was never shown, the toolbox was created with the graph window and has to go with
  // it.
  EXPECT_FALSE(Form249);
}

TEST_F(GraphWindowTest, ClosingResetsExampleAndScalingState) {
  // Scaling types 1 and 2 are the equal scalings in x and in y, so they keep EqualScaling when the
  // window closes. Types 0 and 3 have it cleared, even though it was 1 while the window was open.
  struct Case {
    quint8 scalingType;
    quint8 equalAfter;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 0}}) {
    SCOPED_TRACE(c.scalingType);
    ScalingType = c.scalingType;
    EqualScaling = 1;
    ExampleRunning = 1;
    // An index without a row brings in no example file, yet it is not 0, so the reset on closing
    // can still be seen.
    ExampleFileIndex = 7;  // no row
    ExampleAxesOverride = 1;
    ShowGraphText = 1;
    TangentSecantMode = 0;
    Open([](TForm2* f) { EXPECT_EQ(f->Item("M_Text")->text(), "Hide text"); });
    EXPECT_EQ(EqualScaling, c.equalAfter);
    EXPECT_EQ(ExampleRunning + ExampleFileIndex + ExampleAxesOverride + ShowGraphText, 0);
  }
}

TEST_F(GraphWindowTest, SumsPanelHandsItsStripCountBack) {
  RegisterPanelWindow("TForm293", Form293);
  QWidget sums;
  auto* count = new QLineEdit(&sums);
  // The graph window finds the field and the button of the sums window by these object names.
  count->setObjectName("Ed_Anzahl");
  auto* compute = new QPushButton(&sums);
  compute->setObjectName("Btn_Berechnen");
  int computed = 0;
  // Counts the click just when the field already holds "10". The count must therefore be written
  // before the button is pressed, or the sums would be computed with the old one.
  QObject::connect(compute, &QPushButton::clicked, [&] { computed += count->text() == "10"; });
  QPointer<QWidget> form32(&sums);
  RegisterGraphTopicForm("TForm32", form32);
  DemoNumber = 44;
  DemoActive = 1;
  Open([](TForm2*) {
    ASSERT_TRUE(Form293);
    SumsStripCount = 10;
  });
  EXPECT_EQ(count->text(), "10");
  EXPECT_EQ(computed, 1);
}

TEST_F(GraphWindowTest, SaveQuestionOnClose) {
  // Three ways out: No closes without saving and leaves the change flag at 1, Yes with a
  // successful save closes and clears it, and Yes with a failed save keeps the window open.
  struct Case {
    int answer;
    bool saveResult;
    bool staysOpen;
    quint8 changedAfter;
  };
  for (const Case& c :
       {Case{MrNo, false, false, 1}, Case{MrYes, true, false, 0}, Case{MrYes, false, true, 1}}) {
    SCOPED_TRACE(c.answer * 10 + c.saveResult);
    int cleared = 0;
    int saves = 0;
    GraphSteps().ObjectCount = [] { return 2; };
    GraphSteps().ClearAllObjects = [&] { ++cleared; };
    int closeHooks = 0;
    // The order on closing is fixed: the objects are cleared first, then the mouse unit is closed.
    // The check stands inside the step, where the order can still be seen.
    GraphSteps().MouseUnitClose = [&] {
      EXPECT_EQ(cleared, 1) << "after the store is emptied";
      ++closeHooks;
    };
    GraphSteps().SaveObjectFile = [&] {
      ++saves;
      return c.saveResult;
    };
    ObjectsChanged = 1;
    DemoNumber = 48;
    testing_support::MessageRecorder recorder(c.answer);
    Open([&](TForm2* f) {
      f->close();
      EXPECT_EQ(f->isVisible(), c.staysOpen);
      // After the failed save nothing may have been cleaned up: the objects are there, the mouse
      // unit was not closed and the demonstration number still holds.
      if (c.staysOpen) {
        EXPECT_EQ(cleared, 0);
        EXPECT_EQ(closeHooks, 0);
        EXPECT_EQ(DemoNumber, 48);
        GraphSteps().SaveObjectFile = [] { return true; };  // the second try saves
      }
    });
    EXPECT_FALSE(Form2);
    EXPECT_EQ(recorder.Indices().value(0), 225);
    // Counts just the calls of the first save step. In the failing case the second save goes
    // through the replacement, so the number stays at 1.
    EXPECT_EQ(saves, c.answer == MrYes ? 1 : 0);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(closeHooks, 1);
    // A window that stayed open is closed by the second try, whose save succeeds; that is why the
    // flag ends at 0 there in spite of the 1 in the table.
    EXPECT_EQ(ObjectsChanged, c.staysOpen ? 0 : c.changedAfter);
    EXPECT_EQ(DemoNumber, 0);
  }
}

// Escape or the close button on the real question about the changed objects keeps the window and its
// objects, unsaved.
TEST_F(GraphWindowTest, EscapeOnTheObjectFileQuestionKeepsTheObjects) {
  using How = testing_support::RealMessageBoxes::How;
  int cleared = 0;
  int saves = 0;
  GraphSteps().ObjectCount = [] { return 2; };
  GraphSteps().ClearAllObjects = [&] { ++cleared; };
  GraphSteps().SaveObjectFile = [&] {
    ++saves;
    return true;
  };
  ObjectsChanged = 1;
  testing_support::MessageRecorder recorder(MrNo);  // closes the window after the real boxes
  Open([&](TForm2* f) {
    for (const How how : {How::Escape, How::CloseButton}) {
      // Lives for one round, so that the real box is answered by the key or button of that round.
      // Once it is gone, the recorder's No lets the final close through.
      testing_support::RealMessageBoxes boxes;
      boxes.Answer(how);
      f->close();
      ASSERT_EQ(boxes.Texts().size(), 1);
      EXPECT_EQ(boxes.Texts()[0].trimmed(), "Do you want to save the changes in an object file ?");
      // Escape and the close button mean neither Yes nor No. Taken as No, they would throw away
      // the user's objects.
      EXPECT_TRUE(f->isVisible()) << int(how);
      EXPECT_EQ(cleared, 0);
      EXPECT_EQ(saves, 0);
      EXPECT_EQ(ObjectsChanged, 1);
    }
  });
  EXPECT_FALSE(Form2);
  EXPECT_EQ(saves, 0);
}

TEST_F(GraphWindowTest, NoQuestionWithoutChangesOrObjects) {
  testing_support::MessageRecorder recorder(MrYes);
  // The question needs both conditions. One round has the change flag but no objects, the other
  // has objects but no change; the Yes of the recorder is never asked for.
  for (int objects : {0, 3}) {
    GraphSteps().ObjectCount = [objects] { return objects; };
    ObjectsChanged = objects == 0 ? 1 : 0;
    Open([](TForm2*) {});
  }
  EXPECT_TRUE(recorder.Requests().isEmpty());
}

TEST_F(GraphWindowTest, CloseDuringPaintWaitsForThePainter) {
  int stops = 0;
  int paints = 0;
  bool openDuringPaint = false;
  GraphSteps().StopPainting = [&] { ++stops; };
  bool closeNow = false;
  GraphSteps().PaintContent = [&] {
    ++paints;
    // The first picture is painted undisturbed; the close comes during the second.
    if (!closeNow) return;
    // Closing in the middle of a pass must not delete the window under the painter. It asks the
    // painter to stop, and the window goes once the pass has returned.
    Form2->close();
    openDuringPaint = Form2 && Form2->isVisible();
    // With a close pending, this request is neither run at once nor made up for later; that is why
    // the total stays at 2.
    Form2->RepaintGraph();  // no paint inside another
  };
  Open([&](TForm2* f) {
    closeNow = true;
    f->RepaintGraph();
  });
  EXPECT_TRUE(openDuringPaint);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(Form2);
  EXPECT_EQ(paints, 2);  // the first picture and the one during which the close came
}

TEST_F(GraphWindowTest, RepaintAskedForDuringAPaintFollowsIt) {
  int depth = 0;
  int deepest = 0;
  int paints = 0;
  GraphSteps().PaintContent = [&] {
    ++depth;
    deepest = std::max(deepest, depth);
    // Pass 1 is the picture of the opening and pass 2 the one the test asks for. The two requests
    // made inside pass 2 are merged into a single pass 3, so the count rises from 1 to 3.
    if (++paints == 2) {  // a pass that processes messages and meets two repaint requests
      Form2->RepaintGraph();
      Form2->RepaintGraph();
    }
    --depth;
  };
  Open([&](TForm2* f) {
    const int before = paints;
    f->RepaintGraph();
    EXPECT_EQ(paints, before + 2);  // the requests of the pass are done once, after it
  });
  // Passes may follow one another but never nest, as they draw on the same layers.
  EXPECT_EQ(deepest, 1);
}

// ---- Creation step from the settings -----------------------------------------------------------------

TEST_F(GraphWindowTest, StepWidthAndTrapRadiusTakeDefaults) {
  // Text that is no number gives the defaults 3 and 8. A step width below 1 is raised to 1, as "0"
  // and "-2" show, so it can't stop or turn round a loop that steps by it.
  struct Case {
    const char* sw;
    const char* trap;
    int stepWidth;
    int trapRadius;
  };
  // Set once before the loop, because closing the window leaves this variable to its opener.
  TopicGraphMode = 1;
  for (const Case& c : {Case{"", "", 3, 8}, Case{"abc", "x1", 3, 8}, Case{"0", "12", 1, 12},
                        Case{"5", "4", 5, 4}, Case{"-2", "7", 1, 7}}) {
    SCOPED_TRACE(c.sw);
    SetGraph("SW", c.sw);
    SetGraph("FangSchnitt", c.trap);
    Open([&](TForm2*) {
      EXPECT_EQ(StepWidth, c.stepWidth);
      EXPECT_EQ(TrapRadius, c.trapRadius);
    });
  }
}

TEST_F(GraphWindowTest, FirstViews) {
  SetGraph("XL-Koord", "abc");  // non-numeric: default
  Open([](TForm2*) {
    // CreationView is ordered top, right, left, bottom, while ViewEdges takes left, right, bottom,
    // top; hence the indexes 2, 1, 3, 0.
    EXPECT_EQ((ViewEdges{CreationView[2], CreationView[1], CreationView[3], CreationView[0]}),
              (ViewEdges{-30, 30, -5, 5}));
  });
  QWidget binomial;
  QPointer<QWidget> form26(&binomial);
  RegisterGraphTopicForm("TForm26", form26);
  CumulativeDistribution = 1;
  EqualScaling = 1;
  ScalingType = 1;
  // The cumulative distribution gets a view of its own, 4 units high with the top at 1.2, a little
  // above the value 1 that such a curve can't exceed.
  Open([](TForm2*) { EXPECT_EQ(CurrentView(), (ViewEdges{-20, 20, -2.8, 1.2})); });
}

// The example constructions open on their whole figure: each figure's extent (its objects, pickers and
// labels, read off the drawing) lies inside the part of the square view that a 1280 x 1024 screen shows,
// the upper left 0.9 of its width and 0.65 of its height.
TEST_F(GraphWindowTest, ExampleConstructionsOpenOnTheirWholeFigure) {
  struct Case {
    int index;
    ViewEdges figure;  // left, right, bottom, top
  };
  const Case cases[] = {
      {1, {-3.6, 4.3, -4.0, 2.7}},  // the triangle with its circles and labels
      {2, {-4.7, 3.9, -5.8, 2.7}},  // down to the arc under the sector
      {3, {-4.6, 3.5, -5.8, 2.5}},  // the row of points and its caption
      {4, {-4.2, 4.7, -6.4, 2.9}},
      {5, {-4.7, 3.0, -6.1, 2.1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    ExampleFileIndex = c.index;
    // The view passed in is far wider than any of the figures, so an index that was not taken into
    // account would fail the last check of the loop.
    const ViewEdges view = FirstView(ViewEdges{-20, 20, -14, 6}, true);
    const double width = view.XR - view.XL;
    EXPECT_LT(view.XL, c.figure.XL);
    // The view is square, so the height is measured by its width as well: 0.9 of it to the right
    // of the left edge and 0.65 of it down from the top.
    EXPECT_GT(view.XL + 0.9 * width, c.figure.XR);
    EXPECT_GT(view.YO, c.figure.YO);
    EXPECT_LT(view.YO - 0.65 * width, c.figure.YU);
    // For the first figure, 7.9 units wide, the view has to be narrower than 15.8.
    EXPECT_GT(c.figure.XR - c.figure.XL, 0.5 * width);  // not a small figure in a wide view
  }
  ExampleFileIndex = 0;
}

TEST_F(GraphWindowTest, TriangleWindowsDecideTheTextCommands) {
  QWidget right;
  auto* boxRight = new QCheckBox(&right);
  boxRight->setObjectName("Chb_Um");
  QWidget general;
  auto* boxGeneral = new QCheckBox(&general);
  boxGeneral->setObjectName("Chb_W");
  // Checked from the start, and yet the text command stays hidden at first: with both windows open
  // it is the box of TForm68 that decides.
  boxGeneral->setChecked(true);
  QPointer<QWidget> f68(&right);
  QPointer<QWidget> f69(&general);
  RegisterGraphTopicForm("TForm68", f68);
  RegisterGraphTopicForm("TForm69", f69);
  EXPECT_EQ(OpenTopicForms(), (QStringList{"TForm68", "TForm69"}));
  Open([](TForm2* f) { EXPECT_FALSE(f->Item("M_Text")->isVisible()); });
  boxRight->setChecked(true);
  Open([](TForm2* f) { EXPECT_TRUE(f->Item("M_Text")->isVisible()); });
}

// ---- Zoom, scroll and keys ---------------------------------------------------------------------------

TEST_F(GraphWindowTest, ZoomThroughButtons) {
  Open([](TForm2* f) {
    const int before = f->RepaintCount();
    f->Button("Sp_Btn_Zoom_Kleiner")->click();  // hint "Zoom in"
    // Zooming in halves the range about its middle, from 60 to 30 in x and from 10 to 5 in y, and
    // zooming out doubles it again. The button names speak of the range, the hints of the picture,
    // so "Kleiner" is "Zoom in".
    EXPECT_EQ(CurrentView(), (ViewEdges{-15, 15, -2.5, 2.5}));
    EXPECT_DOUBLE_EQ(ScaleX, 30.0 / DrawWidth);
    EXPECT_TRUE(f->Button("Sp_Btn_Zoom_Ursprung")->isEnabled());
    EXPECT_EQ(f->RepaintCount(), before + 1);
    f->Button("Sp_Btn_Zoom_Groesser")->click();  // hint "Zoom out"
    EXPECT_EQ(CurrentView(), (ViewEdges{-30, 30, -5, 5}));
    // Being back at the first view is enough to disable the reset, no matter how it was reached.
    EXPECT_FALSE(f->Button("Sp_Btn_Zoom_Ursprung")->isEnabled());
    f->Item("M_Zoom_Kleiner")->trigger();
    f->Item("M_Zoom_Kleiner")->trigger();
    // One reset undoes both steps at once, since it returns to the first view and not to the
    // previous one.
    f->Button("Sp_Btn_Zoom_Ursprung")->click();
    EXPECT_EQ(CurrentView(), (ViewEdges{-30, 30, -5, 5}));
    EXPECT_FALSE(f->Item("M_Zoom_Ursprung")->isEnabled());
  });
}

TEST_F(GraphWindowTest, ScrollThroughBarsAndKeys) {
  Open([](TForm2* f) {
    QTest::keyClick(f, Qt::Key_Up);
    // A step is an eighth of the range: 10 / 8 = 1.25 upwards here and 60 / 8 = 7.5 to the right
    // further down. Page Down takes back the step of the Up key.
    EXPECT_EQ(CurrentView(), (ViewEdges{-30, 30, -3.75, 6.25}));
    // The bars serve as step buttons. Their value returns to 0 after each step and says nothing
    // about the position, so setting it to -1 below moves the view one step to the left.
    EXPECT_EQ(f->Scb_ScrollBar_Ver->value(), 0);
    EXPECT_TRUE(f->Item("M_Zoom_Ursprung")->isEnabled());
    QTest::keyClick(f, Qt::Key_PageDown);
    QTest::keyClick(f, Qt::Key_Right);
    EXPECT_EQ(CurrentView(), (ViewEdges{-22.5, 37.5, -5, 5}));
    f->Scb_ScrollBar_Hor->setValue(-1);
    EXPECT_EQ(CurrentView(), (ViewEdges{-30, 30, -5, 5}));
    EXPECT_FALSE(f->Item("M_Zoom_Ursprung")->isEnabled());
  });
  SineCosineGraph = 1;
  Open([](TForm2* f) {
    const ViewEdges view = CurrentView();
    QTest::keyClick(f, Qt::Key_Left);
    // The view of this topic is fixed, so the key must move neither the view nor the bar.
    EXPECT_EQ(CurrentView(), view);
    EXPECT_EQ(f->Scb_ScrollBar_Hor->value(), 0);
  });
}

TEST_F(GraphWindowTest, EscapeClosesAndF1AsksForHelp) {
  int help = 0;
  GraphSteps().Help = [&] { ++help; };
  Open([&](TForm2* f) {
    QTest::keyClick(f, Qt::Key_F1);
    EXPECT_EQ(help, 1);
    QTest::keyClick(f, Qt::Key_Escape);
    // The window may already be deleted inside the lambda, so the pointer is tested before it is
    // used.
    EXPECT_FALSE(Form2 && Form2->isVisible());
  });
  EXPECT_FALSE(Form2);
}

TEST_F(GraphWindowTest, AHeldEscapeClosesTheWindowOnce) {
  Open([&](TForm2* f) {
    // A key held down keeps sending repeats, which may arrive after the window that took the press
    // has closed. They must not close this one as well; a fresh press has to.
    testing_support::PressHeldEscape(f->Pb_PaintBox1);  // repeats of a press made in another window
    EXPECT_TRUE(Form2 && Form2->isVisible());
    QTest::keyPress(f->Pb_PaintBox1, Qt::Key_Escape);
    EXPECT_FALSE(Form2 && Form2->isVisible());
  });
  EXPECT_FALSE(Form2);
}

// ---- Menus and buttons -------------------------------------------------------------------------------

TEST_F(GraphWindowTest, MenusAndButtons) {
  Open([](TForm2* f) {
    QStringList captions;
    for (QAction* a : f->bsSkinMainMenuBar1->actions()) captions << a->text();
    // "&Show", "&Properties" and "Optio&n" (hidden at first) share their letters with titles before them and
    // move to letters that no item holds as its short cut (hidden "Option" finds none: T is "Text line"'s
    // Alt+T); "Text" was built without a letter.
    EXPECT_EQ(captions, (QStringList{"&File", "&Settings", "&Zoom", "&Objects I", "Obje&cts II", "O&peration",
                                     "Sho&w", "Propert&ies", "Te&xt", "Option", "Pri&nt", "&Help"}));
    QMap<QString, QString> owner;
    int doubled = 0;
    for (QAction* a : f->findChildren<QAction*>()) {
      if (a->shortcut().isEmpty()) continue;
      const QString key = a->shortcut().toString();
      // Counts short cuts held by more than one action. Qt treats such a key as ambiguous and
      // triggers neither action, so a new menu item must not take a key that is in use.
      doubled += owner.contains(key);
      owner.insert(key, a->objectName());
    }
    EXPECT_EQ(doubled, 0);
    EXPECT_EQ(owner.value("Ctrl+A"), "M_Aufloes");
    // The items' Alt short cuts on the titles' letters give way, so that Alt+F opens "&File".
    for (const char* key : {"Alt+P", "Alt+S", "Alt+O", "Alt+F"}) EXPECT_EQ(owner.value(key), "") << key;
    EXPECT_EQ(owner.value("Alt+L"), "M6");
    EXPECT_EQ(owner.value("Alt+R"), "M9");
    EXPECT_EQ(owner.value("Alt+Y"), "Polygon3");
    EXPECT_EQ(owner.value("Alt+T"), "Textzeile2");
    EXPECT_EQ(owner.value("Ctrl+F"), "M_Funktionholen");
    EXPECT_EQ(owner.value("Ctrl+L"), "M_Objekteladen");
    for (const char* hidden :
         {"M_Zeichnungladen", "M_Zeichnungspeichern", "Regularpolygon1", "M_Textzeile"}) {
      EXPECT_FALSE(f->Item(hidden)->isVisible()) << hidden;
    }
    EXPECT_EQ(f->Button("Sp_Btn_Zoom_Groesser")->toolTip(), "Zoom out");
    EXPECT_EQ(f->Button("Sp_Btn_Zoom_Kleiner")->toolTip(), "Zoom in");
    EXPECT_EQ(f->Button("Btn_Gruppe_Loeschen")->toolTip(), "Delete certain objects");
    EXPECT_FALSE(f->Button("Btn_Loesch_Best")->isEnabled());  // no objects
  });
}

TEST_F(GraphWindowTest, CommandsThatDoNotExistYetAreDisabled) {
  // One command is registered plainly and one with a condition that says it is not available. The
  // items of the second have to be disabled although their handler is there.
  RegisterGraphCommand("Button8Click", [](QObject*) {});
  RegisterGraphCommand("Button13Click", [](QObject*) {}, [] { return false; });  // its dialog is missing
  Open([](TForm2* f) {
    EXPECT_TRUE(f->Button("Sp_Btn_Zoom_Groesser")->isEnabled());
    EXPECT_TRUE(f->Item("M_Zoom_Groesser")->isEnabled());
    EXPECT_TRUE(f->Item("M_Loesch_Best")->isEnabled());  // its handler exists
    EXPECT_FALSE(f->Button("Btn_Holen_Best")->isEnabled());
    EXPECT_FALSE(f->Item("M_Holen_Best")->isEnabled());
    EXPECT_FALSE(f->Item("PopMenu1")->isEnabled());
  });
  // The registry outlasts the window and TearDown does not clear commands, so an empty one is put
  // back for each name.
  RegisterGraphCommand("Button8Click", GraphCommand());
  RegisterGraphCommand("Button13Click", GraphCommand());
}

TEST_F(GraphWindowTest, StripPicturesAndSeparators) {
  // QIcon has no comparison of its own, so both icons are drawn at the same size and the pictures
  // compared.
  auto image = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
  Open([&](TForm2* f) {
    QList<QRect> taken;
    for (QToolButton* b : f->pan_buttons->findChildren<QToolButton*>()) {
      EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
      // Hidden buttons are left out, since they may lie in the place of a visible one. A separator
      // has to keep clear of the visible ones.
      if (b->isVisible()) taken << b->geometry();
    }
    EXPECT_EQ(image(f->Item("Optionen1")->icon()), image(GraphImageListIcon(0)));
    EXPECT_EQ(image(f->Button("Sp_Btn_Einstellungen")->icon()), image(GraphImageListIcon(0)));
    EXPECT_EQ(image(f->Item("M_Blockspeichern")->icon()), image(GraphImageListIcon(5)));
    for (int i = 1; i <= 13; ++i) {
      auto* separator = f->pan_buttons->findChild<QFrame*>(QString("Panel%1").arg(i));
      ASSERT_TRUE(separator) << i;
      EXPECT_EQ(separator->size(), QSize(2, 21));
      for (const QRect& r : taken) EXPECT_FALSE(r.intersects(separator->geometry())) << i << " " << r.x();
    }
  });
  // The preview disables the options item and swaps its picture, so the state can be seen from the
  // icon as well.
  LayoutPreview = 1;
  Open([&](TForm2* f) {
    EXPECT_FALSE(f->Item("Optionen1")->isEnabled());
    EXPECT_EQ(image(f->Item("Optionen1")->icon()), image(GraphImageListIcon(1)));
  });
  LayoutPreview = 0;
}

TEST_F(GraphWindowTest, EscapeFromTheOpenerDoesNotStopTheFirstPicture) {
  // Has to run before the key press in the opener, or that press would not be recorded and the
  // test would have nothing to find.
  WatchKeyState();
  QWidget opener;
  opener.show();
  QTest::keyClick(&opener, Qt::Key_Escape);
  // Starts as true, so only a paint step that really ran and saw no Escape can make it false. An
  // old press still counted would stop the first picture at once.
  bool seenInside = true;
  GraphSteps().PaintContent = [&] { seenInside = EscapeKeyPressed(); };
  Open([&](TForm2* f) {
    EXPECT_GE(f->RepaintCount(), 1);
    QTest::keyPress(f->Pb_PaintBox1, Qt::Key_Escape);
    EXPECT_TRUE(EscapeKeyPressed());  // a press in the window is seen
    QTest::keyRelease(f->Pb_PaintBox1, Qt::Key_Escape);
  });
  EXPECT_FALSE(seenInside);
}

TEST_F(GraphWindowTest, SharedHandlersTellSendersApart) {
  QStringList senders;
  // Both copy items lead to this one handler, and the sender passed to it is the only thing that
  // tells them apart.
  RegisterGraphCommand("M_BildkopierenClick", [&](QObject* s) { senders << s->objectName(); });
  int help = 0;
  GraphSteps().Help = [&] { ++help; };
  Open([](TForm2* f) {
    f->Item("M_kopieren_Ges")->trigger();
    f->Item("M_kopieren_Darst")->trigger();
    f->Item("Hilfe1")->trigger();
    f->Button("Sp_Btn_Hilfe")->click();
    EXPECT_FALSE(f->Item("PopMenu2")->isVisible());
    ASSERT_TRUE(f->Item("PopMenu11"));
    EXPECT_EQ(f->Item("PopMenu11")->text(), "Translation");
    EqualScaling = 1;
    QEvent enter(QEvent::Enter);
    // Entering the menu bar brings the text up to date. It names the scaling that the command
    // would switch to, not the current one, so EqualScaling 1 reads "Non-linear scaling".
    QCoreApplication::sendEvent(f->bsSkinMainMenuBar1, &enter);
    EXPECT_EQ(f->Item("M_Aufloes")->text(), "Non-linear scaling");
    EqualScaling = 0;
    QCoreApplication::sendEvent(f->bsSkinMainMenuBar1, &enter);
    EXPECT_EQ(f->Item("M_Aufloes")->text(), "Linear scaling");
  });
  // The handler refers to the local `senders`, so it is taken back before the test ends.
  RegisterGraphCommand("M_BildkopierenClick", GraphCommand());
  EXPECT_EQ(senders, (QStringList{"M_kopieren_Ges", "M_kopieren_Darst"}));
  EXPECT_EQ(help, 2);
}

TEST_F(GraphWindowTest, MouseZoomExactIsStored) {
  // Starts as off, so one trigger has to switch it on; the result must stand in the variable and
  // in the settings file alike.
  MouseZoomExact = false;
  Open([](TForm2* f) {
    EXPECT_FALSE(f->Item("M_MausZoom")->isChecked());
    f->Item("M_MausZoom")->trigger();
  });
  EXPECT_TRUE(MouseZoomExact);
  EXPECT_TRUE(IniReadBool(GlobalIni, "Graph", "Zoomexakt"));
}

// ---- Registries --------------------------------------------------------------------------------------

TEST(GraphRegistries, PanelTable) {
  const QList<PanelRow>& rows = PanelTable();
  EXPECT_EQ(rows.size(), 78);
  QSet<QString> classes;
  QSet<int> demos;
  for (const PanelRow& row : rows) {
    classes << row.windowClass;
    if (row.group == PanelGroup::Demonstration) demos << row.demoNumber;
  }
  // As many different classes as rows: the class name serves as the key of the table, so a class
  // may appear just once.
  EXPECT_EQ(classes.size(), 78);
  for (int none : {10, 48, 49, 68}) EXPECT_FALSE(demos.contains(none)) << none;
  EXPECT_EQ(rows.first().windowClass, "TForm249");
  // The search ignores letter case, while the name stored in the row keeps its own spelling.
  ASSERT_TRUE(FindPanelRow("tform306"));
  EXPECT_EQ(FindPanelRow("TForm306")->caption, "Bell-shaped curve ");
}

TEST(GraphRegistries, DemonstrationSets) {
  int wrong = 0;
  // Starts at 0 and goes past the last demonstration, so both ends are covered: 0 and 76 to 80
  // belong to neither set. The two sets differ in more than their gaps; 48 has a fixed size but no
  // operation form.
  for (int d = 0; d <= 80; ++d) {
    const bool fixed = (d >= 1 && d <= 21) || (d >= 25 && d <= 35) || (d >= 45 && d <= 48) || d == 50 ||
                       d == 51 || (d >= 58 && d <= 62) || d == 66 || (d >= 69 && d <= 75);
    wrong += InFixedSizeSet(d) != fixed;
    wrong += InOperationFormSet(d) != (d >= 1 && d <= 75 && d != 48 && d != 68);
  }
  EXPECT_EQ(wrong, 0);
}

TEST(GraphRegistries, ExampleFiles) {
  ASSERT_TRUE(FindExampleFile(4));
  // The caption follows the type of the file, and the index is not the number in the file name:
  // index 4 leads to Example1.obm.
  EXPECT_EQ(ExampleCaption(*FindExampleFile(4)),
            "Construction with objects and auxiliary lines [Example1.obm]");
  EXPECT_EQ(ExampleCaption(*FindExampleFile(2)), "Construction with objects [Example2.obo]");
  EXPECT_FALSE(FindExampleFile(7));
}

TEST_F(GraphWindowTest, ExampleFileThatFailsToLoadKeepsThePlainCaption) {
  // The file has to exist, or opening would stop at the missing file before it tries to load. Its
  // content plays no part, since the step set below gives the result.
  Put("Graphics/Example1.obm", "no objects");
  // The fixture has emptied the steps, so the real caption function is put in here.
  GraphSteps().UpdateGraphCaption = [] { UpdateGraphCaption(); };
  for (const bool reads : {false, true}) {
    SCOPED_TRACE(reads);
    ConstructionWithAuxLines = 1;
    ExampleFileIndex = 4;
    GraphSteps().LoadObjectFileOrReport = [reads](const QString&) { return reads; };
    Open([&](TForm2* f) {
      EXPECT_EQ(ExampleFileLoaded, reads ? 1 : 0);
      EXPECT_EQ(LoadedObjectFile, reads ? "Example1.obm" : "");
      // The file name joins the caption after a successful load only. Otherwise the title would
      // name a file whose objects are not in the graph.
      EXPECT_EQ(f->windowTitle(), reads ? "Construction with objects and auxiliary lines [Example1.obm]"
                                        : "Construction with objects and auxiliary lines");
    });
  }
}

TEST_F(GraphWindowTest, MissingExampleFileOpensEmpty) {
  QFile::remove(DataPath("Graphics/Example1.obm"));
  testing_support::MessageRecorder recorder;
  ExampleFileIndex = 4;
  Open([](TForm2*) {
    EXPECT_FALSE(ExampleFileLoaded);
    EXPECT_TRUE(LoadedObjectFile.isEmpty());
  });
  // The missing file is reported once, with message 199, and the window still opens, with no file
  // counted as loaded.
  EXPECT_EQ(recorder.Indices(), QList<int>{199});
}

}  // namespace
}  // namespace kv
