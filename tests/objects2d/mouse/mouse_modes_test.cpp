// The mouse on the graph window's paint box: read-out, rubber-band zoom, zoom out, popup, grips and
// demonstration points, driven with presses and moves on the real window.
#include "objects2d/mouse/mouse_modes.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <functional>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/ini_access.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/topic_forms.h"
#include "demos/demo_points.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "objects2d/model/object_state.h"
#include "objects2d/mouse/grip_drag_slots.h"
#include "objects2d/mouse/grips.h"
#include "objects2d/object_modules.h"
#include "shell/demonstration_commands.h"
#include "support/construction_window.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"

namespace kv {
namespace {

TEST(MouseReadout, DecimalsFollowTheViewSize) {
  const struct {
    ViewEdges view;
    double x, y;
    const char* text;
  } cases[] = {
      {{0, 1.5, 0, 10}, 0.5, 2, "X - value:  0.500     Y - value:  2.00"},
      {{0, 2, 0, 1}, -1.25, 0.1234, "X - value:  -1.25     Y - value:  0.123"},
      {{-5, 5, -1, 0.5}, 3, -4, "X - value:  3.00     Y - value:  -4.000"},
      // Values rounding to zero show no sign.
      {{0, 1.5, 0, 10}, -0.0001, -0.001, "X - value:  0.000     Y - value:  0.00"},
  };
  const bool comma = DecimalComma;
  DecimalComma = false;
  for (const auto& c : cases) EXPECT_EQ(CoordinateReadout(c.x, c.y, c.view), QString::fromLatin1(c.text));
  // The locale's separator.
  DecimalComma = true;
  EXPECT_EQ(CoordinateReadout(0.5, 2, {0, 1.5, 0, 10}), QStringLiteral("X - value:  0,500     Y - value:  2,00"));
  DecimalComma = comma;
}

TEST(MouseZoom, EdgesSnapOutwardToUnitsOrTenths) {
  const struct {
    ViewEdges in, out;
  } cases[] = {
      {{1.25, 1.75, 1.25, 1.75}, {1.2, 1.8, 1.2, 1.8}},
      {{-3.5, 2.25, -3.5, 2.25}, {-4, 3, -4, 3}},
      {{0.31, 0.94, 2, 7.5}, {0.3, 0.9, 1, 8}},
  };
  for (const auto& c : cases) {
    const ViewEdges r = RoundZoomEdges(c.in);
    EXPECT_DOUBLE_EQ(r.XL, c.out.XL);
    EXPECT_DOUBLE_EQ(r.XR, c.out.XR);
    EXPECT_DOUBLE_EQ(r.YU, c.out.YU);
    EXPECT_DOUBLE_EQ(r.YO, c.out.YO);
  }
}

// The handlers without a window: the view and the mode state only.
class MouseStepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    TopicGraphMode = 1;
    TrapRadius = 5;
    DrawWidth = DrawHeight = 200;
    MouseZoomExact = false;
    SetView({-10, 10, -10, 10});
    ScaleX = ScaleY = 0.1;
    ClearGripSelection();
  }
  void TearDown() override { ResetSharedState(); }
  static void Band(QPoint from, QPoint to) {
    Pb_PaintBox1MouseDown(Qt::LeftButton, from.x(), from.y());
    Pb_PaintBox1MouseMove(to.x(), to.y());
    Pb_PaintBox1MouseUp(Qt::LeftButton, to.x(), to.y());
  }
};

TEST_F(MouseStepsTest, RightClicksDoubleTheEdgesUpToAMillion) {
  SetView({-400000, 300000, 0, 600000});
  const ViewEdges expected[] = {{-800000, 600000, 0, 1000000}, {-1000000, 1000000, 0, 1000000}};
  for (const ViewEdges& v : expected) {
    Pb_PaintBox1MouseDown(Qt::RightButton, 60, 60);
    Pb_PaintBox1MouseUp(Qt::RightButton, 60, 60);
    EXPECT_EQ(CurrentView(), v);
  }
  EXPECT_DOUBLE_EQ(ScaleX, 2000000.0 / 200);
  EXPECT_EQ(ViewYOCopy, 1000000);
}

TEST_F(MouseStepsTest, EqualScalingZoomsToFiveThirdsOfTheSquareFromThePressCorner) {
  EqualScaling = 1;
  MouseZoomExact = true;
  // Right and down, then left and up from the opposite corner: the band hangs down from the press row
  // whichever way the mouse goes, so the view does too.
  const struct {
    QPoint from, to;
    ViewEdges view;
  } cases[] = {{{65, 25}, {125, 200}, {-8, 2, -2, 8}}, {{165, 125}, {105, 60}, {-8, 2, -12, -2}}};
  for (const auto& c : cases) {
    SetView({-10, 10, -10, 10});
    ScaleX = ScaleY = 0.1;
    Band(c.from, c.to);
    const ViewEdges v = CurrentView();
    EXPECT_NEAR(v.XL, c.view.XL, 1e-9);
    EXPECT_NEAR(v.XR, c.view.XR, 1e-9);
    EXPECT_NEAR(v.YU, c.view.YU, 1e-9);
    EXPECT_NEAR(v.YO, c.view.YO, 1e-9);
    EXPECT_NEAR(ScaleX, 0.05, 1e-12);
  }
  // Without exact zooming the edges snap outward.
  MouseZoomExact = false;
  SetView({-10, 10, -10, 10});
  ScaleX = ScaleY = 0.1;
  Band({66, 26}, {125, 200});
  EXPECT_EQ(CurrentView(), (ViewEdges{-8, 2, -2, 8}));
}

TEST_F(MouseStepsTest, ModesThatIgnoreTheMouse) {
  const struct {
    int demo;
    quint8 simulation;
  } cases[] = {{37, 0}, {53, 0}, {0, 1}, {52, 0}, {64, 0}};
  for (const auto& c : cases) {
    DemoNumber = quint8(c.demo);
    SimulationActive = c.simulation;
    Band({60, 60}, {160, 160});
    EXPECT_EQ(CurrentView(), (ViewEdges{-10, 10, -10, 10})) << c.demo;
    EXPECT_EQ(ZoomRectActive, 0) << c.demo;
  }
  // A band under ten pixels wide zooms nothing; one of both sizes does.
  DemoNumber = 0;
  SimulationActive = 0;
  Band({60, 60}, {69, 160});
  EXPECT_EQ(CurrentView(), (ViewEdges{-10, 10, -10, 10}));
  Band({65, 25}, {165, 125});
  EXPECT_EQ(CurrentView(), (ViewEdges{-9, 3, -3, 9}));  // (-8, 2, -2, 8) snapped outward
}

TEST_F(MouseStepsTest, SectionPointsAreHeldMovedAndFixed) {
  TopicGraphMode = 0;
  ConeSectionGraph = 1;
  ConstructionPointCount = 2;
  PaintBox2Rect = QRect(0, 0, 200, 200);
  SectionPointPixels[1] = QPoint(20, 105);
  SectionPointPixels[2] = QPoint(100, 100);
  std::vector<int> moved, released;
  RegisterSectionPointRule(
      {[&](int g, int, int) { moved.push_back(g); }, [&](int g, int, int) { released.push_back(g); }});
  Pb_PaintBox1MouseDown(Qt::LeftButton, 147, 103);
  ASSERT_EQ(GrabbedDemoPoint, 2);
  EXPECT_EQ(Mouse().Mode(), MouseModeKind::PointDrag);
  Pb_PaintBox1MouseMove(200, 120);
  EXPECT_EQ(SectionPointPixels[2], QPoint(155, 120));
  Pb_PaintBox1MouseUp(Qt::LeftButton, 200, 120);
  EXPECT_EQ(moved, std::vector<int>{2});
  EXPECT_EQ(released, std::vector<int>{2});
  EXPECT_DOUBLE_EQ(ConstructionPointX[2], double(PixelToWorldX(200)));
  EXPECT_DOUBLE_EQ(ConstructionPointY[2], double(PixelToWorldY(120)));
  EXPECT_EQ(GrabbedDemoPoint, 0);
  EXPECT_EQ(CurrentView(), (ViewEdges{-10, 10, -10, 10}));
}

TEST_F(MouseStepsTest, TheMiddleButtonOnlyEndsAGripDrag) {
  std::vector<int> releases;
  GripDrag().FinishGripDrag = [&](int button, int, int) {
    releases.push_back(button);
    return false;
  };
  Pb_PaintBox1MouseDown(Qt::MiddleButton, 60, 60);
  EXPECT_EQ(ZoomRectActive, 0);
  Pb_PaintBox1MouseMove(160, 160);
  Pb_PaintBox1MouseUp(Qt::MiddleButton, 160, 160);
  EXPECT_EQ(releases, std::vector<int>{int(Qt::MiddleButton)});
  EXPECT_EQ(CurrentView(), (ViewEdges{-10, 10, -10, 10}));
}

class MouseWindowTest : public testing_support::ConstructionWindowFixture {
 protected:

  // "Construction with objects > Example 1", and `during` while its graph window is shown.
  static void RunExample(const std::function<void(TForm2&)>& during) {
    RunConstruction("Beispiel11Click", "Beispiel11", during);
  }

  // The paint-box position of a circle's centre grip.
  static QPoint CircleCentre(qint32 index) {
    const ObjectRecord& r = Objects(Kind::KRE)[size_t(index)];
    return Capabilities(Kind::KRE).grips.centre.pixel.Get(r, 0) + QPoint(kMouseOffsetX, 0);
  }
  // A point of the paint box far from every grip.
  static QPoint Empty() { return QPoint(kMouseOffsetX + 12, 20); }
};

TEST_F(MouseWindowTest, HoverZoomAndZoomOut) {
  RunExample([](TForm2& w) {
    GraphBackColor = clWhite;
    QWidget* box = w.Pb_PaintBox1;
    ASSERT_TRUE(box->hasMouseTracking());
    // Hovering shows the world point under the mouse.
    QTest::mouseMove(box, QPoint(245, 105));
    EXPECT_EQ(w.CoordinatesCaption(),
              CoordinateReadout(ViewXL + 200 * ScaleX, ViewYO - 100 * ScaleY, CurrentView()));

    // With the statistics window open the y shown is the count the histogram stands for.
    QWidget statistics;
    RegisterGraphTopicForm(QStringLiteral("TForm11"), [&statistics] { return &statistics; });
    QTest::mouseMove(box, QPoint(245, 106));
    EXPECT_EQ(w.CoordinatesCaption(),
              CoordinateReadout(ViewXL + 200 * ScaleX, ViewYO - 101 * ScaleY, CurrentView()));
    RegisterGraphTopicForm(QStringLiteral("TForm11"), FormLookup());

    // A right click on empty space doubles every edge.
    const ViewEdges before = CurrentView();
    QTest::mouseClick(box, Qt::RightButton, {}, Empty());
    EXPECT_EQ(CurrentView(), (ViewEdges{before.XL * 2, before.XR * 2, before.YU * 2, before.YO * 2}));
    EXPECT_FALSE(w.PopupMenu1->isVisible());
    EXPECT_TRUE(w.Item("M_Zoom_Ursprung")->isEnabled());

    // A right click on a grip opens the popup from the release and leaves the view.
    const ViewEdges zoomedOut = CurrentView();
    const QPoint centre = CircleCentre(0);
    QTest::mousePress(box, Qt::RightButton, {}, centre);
    EXPECT_EQ(PopupObjectHit, 1);
    EXPECT_FALSE(w.PopupMenu1->isVisible());
    QTest::mouseRelease(box, Qt::RightButton, {}, centre);
    EXPECT_TRUE(w.PopupMenu1->isVisible());
    EXPECT_TRUE(w.Item("PopMenu27")->isVisible());
    EXPECT_FALSE(w.Item("PopMenu17")->isVisible());  // no shearing of a circle
    EXPECT_EQ(CurrentView(), zoomedOut);
    w.PopupMenu1->hide();
    ClearGripSelection();

    // A rubber band drawn from left to right zooms in; the edges snap to whole units.
    const QPoint from(120, 60), to(360, 300);
    QTest::mousePress(box, Qt::LeftButton, {}, from);
    QTest::mouseMove(box, to);
    EXPECT_EQ(ZoomRectActive, 1);
    const QImage shown = box->grab().toImage();
    EXPECT_EQ(shown.pixelColor(240, 60), QColor(Qt::black));
    const double left = ViewXL + (from.x() - 45) * ScaleX, right = ViewXL + (to.x() - 45) * ScaleX;
    const double top = ViewYO - (from.y() - 5) * ScaleY, bottom = ViewYO - (to.y() - 5) * ScaleY;
    QTest::mouseRelease(box, Qt::LeftButton, {}, to);
    EXPECT_EQ(ZoomRectActive, 0);
    EXPECT_LE(ViewXL, left);
    EXPECT_GE(ViewXR, right);
    EXPECT_LE(ViewYU, bottom);
    EXPECT_GE(ViewYO, top);
    EXPECT_LT(ViewXR - ViewXL, zoomedOut.XR - zoomedOut.XL);
    for (double edge : {ViewXL, ViewXR, ViewYU, ViewYO}) EXPECT_EQ(edge, std::trunc(edge));

    // A band under ten pixels does not zoom.
    const ViewEdges zoomed = CurrentView();
    QTest::mousePress(box, Qt::LeftButton, {}, from);
    QTest::mouseMove(box, from + QPoint(5, 40));
    QTest::mouseRelease(box, Qt::LeftButton, {}, from + QPoint(5, 40));
    EXPECT_EQ(CurrentView(), zoomed);

    // "Zoom out" goes off with the right click that finds both axes at their limit.
    SetView({-1000000, 1000000, -1000000, 1000000});
    QTest::mouseClick(box, Qt::RightButton, {}, Empty());
    EXPECT_FALSE(w.Item("M_Zoom_Groesser")->isEnabled());
    EXPECT_FALSE(w.Button("Sp_Btn_Zoom_Groesser")->isEnabled());
    EXPECT_TRUE(w.Item("M_Zoom_Kleiner")->isEnabled());
    EXPECT_EQ(CurrentView(), (ViewEdges{-1000000, 1000000, -1000000, 1000000}));
  });
}

// Under equal scaling the band, drawn whichever way round, lies inside what the frame shows after the
// zoom, its press corner at the frame's corner when the zoom is exact.
TEST_F(MouseWindowTest, EqualScalingBandLiesInsideTheNewViewAtItsPressCorner) {
  const struct {
    QPoint from, to;
  } bands[] = {{{400, 150}, {550, 300}}, {{550, 150}, {400, 300}}, {{400, 300}, {550, 150}}, {{550, 300}, {400, 150}}};
  for (const QSize screen : {QSize(1920, 1080), QSize(1024, 768)}) {
    SetScreenSize(screen.width(), screen.height());
    ScalingType = 3;
    RunExample([&](TForm2& w) {
      ASSERT_TRUE(EqualScaling);
      QWindow* window = w.windowHandle();
      ASSERT_NE(window, nullptr);
      auto at = [&w](QPoint p) { return w.Pb_PaintBox1->mapTo(&w, p); };
      for (const bool exact : {true, false}) {
        MouseZoomExact = exact;
        for (const auto& b : bands) {
          SCOPED_TRACE(testing::Message() << screen.width() << " exact " << exact << " from " << b.from.x() << ","
                                          << b.from.y() << " to " << b.to.x() << "," << b.to.y());
          w.Sp_Btn_Zoom_UrsprungClick();
          // The band as drawn: a square hanging down from the press row, to the side of the mouse.
          const int side = std::abs(b.to.x() - b.from.x());
          const double left = ViewXL + (std::min(b.from.x(), b.to.x()) - kMouseOffsetX) * ScaleX;
          const double right = left + side * ScaleX;
          const double top = ViewYO - (b.from.y() - kMouseOffsetY) * ScaleY;
          const double bottom = top - side * ScaleY;
          const double pressX = b.from.x() < b.to.x() ? left : right;
          const double widthBefore = ViewXR - ViewXL;
          QTest::mousePress(window, Qt::LeftButton, {}, at(b.from));
          QTest::mouseMove(window, at(b.to));
          QTest::mouseRelease(window, Qt::LeftButton, {}, at(b.to));
          ASSERT_LT(ViewXR - ViewXL, widthBefore / 2);  // zoomed in
          EXPECT_NEAR(ScaleX, ScaleY, 1e-12 * ScaleX);  // still equal scaling
          // What the frame shows now, in world units: from its first row and column to its last.
          const QRect frame = w.Pb_PaintBox2->geometry().translated(-w.Pb_PaintBox1->pos());
          const double shownLeft = ViewXL, shownRight = ViewXL + (frame.right() + 1 - kMouseOffsetX) * ScaleX;
          const double shownTop = ViewYO, shownBottom = ViewYO - (frame.bottom() + 1 - kMouseOffsetY) * ScaleY;
          const double pixel = ScaleX;
          EXPECT_LE(shownLeft, left + pixel);
          EXPECT_GE(shownRight, right - pixel);
          EXPECT_GE(shownTop, top - pixel);
          EXPECT_LE(shownBottom, bottom + pixel);
          if (exact) {
            EXPECT_NEAR(top, shownTop, pixel);
            EXPECT_NEAR(pressX, b.from.x() < b.to.x() ? shownLeft : shownRight, 2 * pixel);
          }
        }
      }
    });
  }
}

// A press and release a few pixels apart is a click, not a drag: under equal scaling it gives the view
// of the window's creation, otherwise it leaves the view; a real drag still zooms.
TEST_F(MouseWindowTest, AClickOnEmptyPaperGivesNoTinyZoom) {
  const QPoint offsets[] = {{0, 0}, {1, 1}, {3, 3}, {-3, 2}};
  bool seen[2] = {false, false};
  for (const quint8 type : {0, 1, 2, 3}) {
    ScalingType = type;
    RunConstruction("Beispiel11Click", "Konstruktion1", [&](TForm2& w) {
      QWindow* window = w.windowHandle();
      ASSERT_NE(window, nullptr);
      auto at = [&w](QPoint p) { return w.Pb_PaintBox1->mapTo(&w, p); };
      auto press = [&](QPoint from, QPoint to) {
        QTest::mousePress(window, Qt::LeftButton, {}, at(from));
        QTest::mouseMove(window, at(to));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(to));
      };
      const bool equal = EqualScaling;
      seen[equal] = true;
      const ViewEdges creation = equal ? ViewEdges{EqualViewXL, EqualViewXR, EqualViewYU, EqualViewYO} : CurrentView();
      for (const bool exact : {false, true}) {
        MouseZoomExact = exact;
        for (const QPoint d : offsets) {
          SCOPED_TRACE(testing::Message() << "type " << int(type) << " exact " << exact << " moved " << d.x() << ","
                                          << d.y());
          const QPoint from(300, 150);
          // At the view of creation, then after a real zoom.
          for (const bool zoomed : {false, true}) {
            w.Sp_Btn_Zoom_UrsprungClick();
            if (zoomed) {
              const double width = ViewXR - ViewXL;
              press({200, 100}, {360, 260});
              ASSERT_LT(ViewXR - ViewXL, width / 2) << "a real drag zooms";
            }
            const ViewEdges before = CurrentView();
            press(from, from + d);
            const ViewEdges after = CurrentView();
            const ViewEdges expected = equal ? creation : before;
            EXPECT_NEAR(after.XL, expected.XL, 1e-9);
            EXPECT_NEAR(after.XR, expected.XR, 1e-9);
            EXPECT_NEAR(after.YU, expected.YU, 1e-9);
            EXPECT_NEAR(after.YO, expected.YO, 1e-9);
            EXPECT_EQ(ZoomRectActive, 0);
            if (equal) {
              EXPECT_NEAR(ScaleX, ScaleY, 1e-12 * ScaleX);
            }
          }
        }
      }
    });
  }
  EXPECT_TRUE(seen[0] && seen[1]) << "both kinds of scaling";
}

TEST_F(MouseWindowTest, GripsAreDraggedAndReleasedThroughTheirSteps) {
  RunExample([](TForm2& w) {
    QWidget* box = w.Pb_PaintBox1;
    std::vector<QPoint> drags;
    std::vector<int> releases;
    int starts = 0;
    GripDrag().DragGrip = [&](int x, int y) {
      drags.push_back({x, y});
      return HeldKind().has_value();
    };
    GripDrag().StartGroupMove = [&](qint32, qint32, const QString&, double, double) { ++starts; };
    GripDrag().FinishGripDrag = [&](int button, int, int) {
      releases.push_back(button);
      const bool held = HeldKind().has_value();
      ClearGripSelection();
      return held;
    };
    const QPoint centre = CircleCentre(1);
    const ViewEdges view = CurrentView();
    QTest::mousePress(box, Qt::LeftButton, {}, centre);
    EXPECT_EQ(GrabbedCentreByKind[size_t(KindIndex(Kind::KRE))], 0);
    EXPECT_EQ(SelectedObjectByKind[size_t(KindIndex(Kind::KRE))], 1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Mouse().Mode(), MouseModeKind::GripDrag);
    QTest::mouseMove(box, centre + QPoint(30, 20));
    ASSERT_FALSE(drags.empty());
    EXPECT_EQ(drags.back(), centre + QPoint(30, 20));
    QTest::mouseRelease(box, Qt::LeftButton, {}, centre + QPoint(30, 20));
    EXPECT_EQ(releases, std::vector<int>{int(Qt::LeftButton)});
    EXPECT_EQ(CurrentView(), view);  // the release was the drag's, not a zoom
    EXPECT_EQ(Mouse().Mode(), MouseModeKind::Idle);

    // A grip taken by a right press is held for the popup, but moving the mouse does not drag it.
    releases.clear();
    drags.clear();
    QTest::mousePress(box, Qt::RightButton, {}, centre);
    QTest::mouseRelease(box, Qt::RightButton, {}, centre);
    w.PopupMenu1->hide();
    EXPECT_EQ(Mouse().Mode(), MouseModeKind::GripDrag);
    QTest::mouseMove(box, centre + QPoint(40, 0));
    EXPECT_TRUE(drags.empty());
    ClearGripSelection();

    // With the range trap armed every release goes to the release step first and ends there.
    RangeTrapActive = 1;
    QTest::mousePress(box, Qt::LeftButton, {}, Empty());
    QTest::mouseMove(box, Empty() + QPoint(100, 100));
    QTest::mouseRelease(box, Qt::LeftButton, {}, Empty() + QPoint(100, 100));
    EXPECT_EQ(releases.size(), 1u);
    EXPECT_EQ(CurrentView(), view);
    EXPECT_EQ(RubberBandX2, Empty().x() + 100);
    RangeTrapActive = 0;
  });
}

TEST_F(MouseWindowTest, AHeldDemonstrationPointFollowsTheMouseWithinTheBox) {
  RunExample([](TForm2& w) {
    QWidget* box = w.Pb_PaintBox1;
    DemoPointCount = 1;
    DemoPointPixels[1] = QPoint(150, 120);
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(195, 122));
    ASSERT_EQ(GrabbedDemoPoint, 1);
    EXPECT_EQ(Mouse().Mode(), MouseModeKind::PointDrag);
    QTest::mouseMove(box, QPoint(260, 90));
    EXPECT_EQ(DemoPointPixels[1], QPoint(215, 90));
    EXPECT_DOUBLE_EQ(DemoPointX[1], double(PixelToWorldX(260)));
    // Dragged out to the left, it stays at the box's border.
    QTest::mouseMove(box, QPoint(10, 90));
    EXPECT_EQ(DemoPointPixels[1].x(), 0);
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(10, 90));
    EXPECT_EQ(GrabbedDemoPoint, 0);
    EXPECT_DOUBLE_EQ(DemoPointX[1], ViewXL);  // fixed from its pixels
    EXPECT_DOUBLE_EQ(TopicPointX[1], double(PixelToWorldX(10)));  // the release position for the topics
  });
}

TEST_F(MouseWindowTest, MousePickerCircleIsKeptForTheNextWindow) {
  RunExample([](TForm2& w) {
    // Two clicks on "Hide mouse pickers" hide and show the pickers again.
    ASSERT_EQ(ShowMousePickers, 1);
    w.Item("M_Anfasser")->trigger();
    EXPECT_EQ(ShowMousePickers, 0);
    EXPECT_EQ(w.Item("M_Anfasser")->text(), QStringLiteral("Show mouse pickers"));
    w.Item("M_Anfasser")->trigger();
    EXPECT_EQ(ShowMousePickers, 1);
    EXPECT_EQ(w.Item("M_Anfasser")->text(), QStringLiteral("Hide mouse pickers"));
    w.Item("M_AnfasserKreis")->trigger();
    EXPECT_TRUE(w.Item("M_AnfasserKreis")->isChecked());
    EXPECT_FALSE(w.Item("M_AnfasserRechteck")->isChecked());
  });
  QString art;
  IniReadStr(GlobalIni, "Anfasser", "Art", art);
  EXPECT_EQ(art, QStringLiteral("KR"));
  RunExample([](TForm2& w) {
    EXPECT_TRUE(w.Item("M_AnfasserKreis")->isChecked());
    EXPECT_EQ(PickerCircle, 1);
    // A circle picker: its box's top middle is drawn, its corner is not.
    const QPoint c = CircleCentre(0) - QPoint(kMouseOffsetX, 0);
    EXPECT_EQ(ObjectLayer.pixel(c.x(), c.y() - TrapRadius), qRgb(255, 0, 0));
    EXPECT_NE(ObjectLayer.pixel(c.x() - TrapRadius, c.y() - TrapRadius), qRgb(255, 0, 0));
    w.Item("M_AlleAnfasser")->trigger();
    EXPECT_EQ(w.Item("M_AlleAnfasser")->text(), QStringLiteral("Show all mouse pickers"));
    EXPECT_NE(ObjectLayer.pixel(c.x(), c.y() - TrapRadius), qRgb(255, 0, 0));
    w.Item("M_AlleAnfasser")->trigger();
    EXPECT_EQ(w.Item("M_AlleAnfasser")->text(), QStringLiteral("Hide all mouse pickers"));
  });
}

TEST_F(MouseWindowTest, ThePopupOffersWhatTheHitObjectAllows) {
  RunExample([](TForm2& w) {
    QWidget* box = w.Pb_PaintBox1;
    ObjectRecord& circle = Objects(Kind::KRE)[0];
    circle.SetByteAt(circle.Layout().blockMembership, 1);
    circle.SetText(BlockMembershipBlock(quint32(circle.Layout().blockMembership)).BlockName, QStringLiteral("a"));
    const QPoint centre = CircleCentre(0);
    QTest::mousePress(box, Qt::RightButton, {}, centre);
    EXPECT_TRUE(w.Item("PopMenu26")->isVisible());
    EXPECT_EQ(w.Item("PopMenu26")->text(), QStringLiteral("Extract Block [ a ]"));
    EXPECT_TRUE(w.Item("PopMenu21")->isVisible());  // three objects: front and back are offered
    EXPECT_FALSE(w.Item("PopMenu9")->isVisible());   // not for a block member
    QTest::mouseRelease(box, Qt::RightButton, {}, centre);
    w.PopupMenu1->hide();
    // "Hide mouse pickers" from the popup lets the grip go.
    w.Item("PopMenu27")->trigger();
    EXPECT_FALSE(HeldKind().has_value());
    EXPECT_EQ(w.Item("PopMenu27")->text(), QStringLiteral("Show mouse pickers"));
    // Moving hides every item again.
    QTest::mouseMove(box, Empty());
    EXPECT_FALSE(w.Item("PopMenu26")->isVisible());
    EXPECT_FALSE(w.Item("PopMenu1")->isVisible());
  });
}

}  // namespace
}  // namespace kv
