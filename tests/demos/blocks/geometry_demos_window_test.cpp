#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <cmath>

#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/window_helpers.h"
#include "demos/blocks/circle_angles_demo.h"
#include "demos/blocks/ellipse_demo.h"
#include "demos/blocks/polygon_demo.h"
#include "demos/circle_angles_panel.h"
#include "demos/demo_drawing.h"
#include "demos/demo_modules.h"
#include "demos/demo_points.h"
#include "demos/ellipse_panel.h"
#include "demos/polygon_panel.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "platform/help_viewer.h"
#include "shell/special_commands.h"
#include "shell/topic_commands.h"
#include "support/construction_window.h"
#include "support/painter_checks.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::ColourNear;

class GeometryDemosWindowTest : public testing_support::ConstructionWindowFixture {
 protected:
  void SetUp() override {
    ConstructionWindowFixture::SetUp();
    InstallDemonstrations();
    RegisterDemonstrationCommands();
    DemoTextObserver() = [this](int x, int, const QString& text) {
      if (x == 20) lines_ << text;
    };
  }
  void TearDown() override {
    DemoTextObserver() = {};
    UnregisterDemonstrationCommands();
    ConstructionWindowFixture::TearDown();
  }

  // The value line that starts with `head`, as the last repaint wrote it.
  QString Line(const QString& head) const {
    for (qsizetype k = lines_.size() - 1; k >= 0; --k)
      if (lines_[k].startsWith(head)) return lines_[k];
    return {};
  }
  static void Send(QWidget* box, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), box->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(box, &event);
  }
  // Takes demonstration point k with the mouse and moves it by `by` pixels.
  static void DragPoint(TForm2& f, int k, QPoint by) {
    const QPoint from = DemoPointPixels[size_t(k)] + QPoint(kMouseOffsetX, 0);
    Send(f.Pb_PaintBox1, QEvent::MouseButtonPress, from, Qt::LeftButton);
    ASSERT_EQ(GrabbedDemoPoint, k);
    Send(f.Pb_PaintBox1, QEvent::MouseMove, from + by / 2, Qt::LeftButton);
    Send(f.Pb_PaintBox1, QEvent::MouseMove, from + by, Qt::LeftButton);
    Send(f.Pb_PaintBox1, QEvent::MouseButtonRelease, from + by, Qt::NoButton);
  }
  static bool Ink(double x, double y, TColor colour = clBlack, int radius = 1) {
    return ColourNear(ObjectLayer, QPoint(DemoSx(x), DemoSy(y)), colour, radius);
  }
  static void PressF1(QWidget* panel) { QTest::keyClick(panel->windowHandle(), Qt::Key_F1); }
  static void ExpectHelpPage(int context, const char* title) {
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), context);
    EXPECT_TRUE(HelpWindow()->Browser()->toPlainText().contains(QString::fromUtf8(title))) << title;
    delete HelpWindow();
  }

  QStringList lines_;
};

TEST_F(GeometryDemosWindowTest, PolygonFollowsItsCountAndItsCentre) {
  InstallProgramHelp();
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  ASSERT_TRUE(CommandAvailable("Polygon1Click"));
  RunConstruction("Polygon1Click", "", [this](TForm2& f) {
    ASSERT_TRUE(Form279);
    EXPECT_TRUE(Form279->isVisible());
    EXPECT_EQ(Line("Error"), "Error = 13,519 %");
    EXPECT_EQ(Line("Count"), "Count of edges n = 5");
    EXPECT_TRUE(Ink(5, 0)) << "the incircle";
    Form279->Scr_Ecken->setValue(200);
    EXPECT_EQ(Form279->Label1->text(), "200");
    // 1 − π / (200·tan(π/200)) = 0.00822481 % (mpmath), no 0,008.
    EXPECT_EQ(Line("Error"), "Error = 0,00822481 %");
    EXPECT_EQ(Line("Number of diagonals"), "Number of diagonals = 19700");

    // The centre to the upper right: the polygon and its circle follow.
    DragPoint(f, 1, QPoint(80, -60));
    const double x = DemoPointX[1], y = DemoPointY[1];
    EXPECT_GT(x, 0);
    EXPECT_GT(y, 0);
    EXPECT_EQ(Line("Centre point"), "Centre point C (" + TableNumberText(x) + " / " + TableNumberText(y) + ")");
    EXPECT_TRUE(Ink(x + 5, y)) << "the incircle about the new centre";
    EXPECT_FALSE(Ink(-5, 0, clBlack, 0)) << "nothing left at the old place";

    // Internal polygon with its circle: the circumcircle and the radii.
    ClickThroughWindow(Form279->RadioButton2, QPoint(6, Form279->RadioButton2->height() / 2));
    EXPECT_TRUE(Form279->RadioButton2->isChecked());
    Form279->Scr_Ecken->setValue(4);
    EXPECT_EQ(Line("Inradius"), "Inradius r = 3,536");
    EXPECT_TRUE(Ink(x, y - 5)) << "the circumcircle below the centre";
    EXPECT_TRUE(Ink(x + 1.25, y + 1.25)) << "on the radius to the upper right corner";

    EXPECT_EQ(FormHelpContext(Form279), kPolygonHelpContext);
    PressF1(Form279);
    ExpectHelpPage(kPolygonHelpContext, "Regular polygon with mouse");
    f.close();
  });
}

TEST_F(GeometryDemosWindowTest, AnglesInACircleBarsKeepTheirOrder) {
  InstallProgramHelp();
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  RunConstruction("WinkelamKreis1Click", "", [this](TForm2&) {
    ASSERT_TRUE(Form287);
    EXPECT_EQ(Form287->Label4->text(), "210°");
    EXPECT_EQ(Form287->Label8->text(), "5,0");
    EXPECT_EQ(Line("Periphery angle ABD"), "Periphery angle ABD = 55,000 °");
    // Each value beside its own bar.
    EXPECT_LT(qAbs(Form287->Label4->y() - Form287->Scr_A->y()), 10);
    EXPECT_LT(qAbs(Form287->Label8->y() - Form287->Scr_Rad_Winkelkreis->y()), 10);

    Form287->Scr_B->setValue(120);
    EXPECT_EQ(Form287->Label5->text(), "120°");
    EXPECT_EQ(Line("Periphery angle ABD"), "Periphery angle ABD = 55,000 °") << "the same arc";
    Form287->Scr_d->setValue(340);
    const QString abd = Line("Periphery angle ABD");
    EXPECT_EQ(abd, "Periphery angle ABD = 65,000 °");
    EXPECT_EQ(Line("Periphery angle ACD"), "Periphery angle ACD = 115,000 °");
    // B cannot pass A.
    Form287->Scr_B->setValue(300);
    EXPECT_EQ(Form287->Scr_B->value(), 209);
    EXPECT_NEAR(CircleAngles().abd + CircleAngles().acd, 180, 1e-9);

    PressF1(Form287);
    ExpectHelpPage(kCircleAnglesHelpContext, "Angles in a circle graphically");
    Form287->close();
  });
}

// B at 0° and D at 360° through their bars' arrows: the two points are one, and ABD reads its limit, half
// the arc AD of 150° (the lengths of the sides, one of them the rounding of 2π, gave 90°).
TEST_F(GeometryDemosWindowTest, AnglesInACircleWithBOnDKeepTheTheorem) {
  RunConstruction("WinkelamKreis1Click", "", [this](TForm2&) {
    ASSERT_TRUE(Form287);
    const auto clickUntil = [](QScrollBar* bar, QPoint at, int value) {
      for (int k = 0; k < 200 && bar->value() != value; ++k) ClickThroughWindow(bar, at);
      ASSERT_EQ(bar->value(), value);
    };
    clickUntil(Form287->Scr_B, QPoint(4, Form287->Scr_B->height() / 2), 0);
    clickUntil(Form287->Scr_d, QPoint(Form287->Scr_d->width() - 4, Form287->Scr_d->height() / 2), 360);
    EXPECT_EQ(Form287->Label5->text(), "0°");
    EXPECT_EQ(Form287->Label7->text(), "360°");
    EXPECT_EQ(Line("Periphery angle ABD"), "Periphery angle ABD = 75,000 °");
    EXPECT_EQ(Line("Periphery angle ACD"), "Periphery angle ACD = 105,000 °");
    EXPECT_EQ(Line("Central angle AMD"), "Central angle AMD = 150,000 °");
    Form287->close();
  });
}

TEST_F(GeometryDemosWindowTest, EllipseVerticesMoveInPairsAndTheFociFollow) {
  InstallProgramHelp();
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  RunConstruction("Ellipse1Click", "", [this](TForm2& f) {
    ASSERT_TRUE(Form280);
    EXPECT_EQ(Line("Focus F1"), "Focus F1 (-5,292 / 0,000)");
    const double a = DemoPointX[3];
    DragPoint(f, 3, QPoint(30, 0));
    const double moved = DemoPointX[3] - a;
    EXPECT_GT(moved, 0);
    EXPECT_NEAR(DemoPointX[1], -DemoPointX[3], 1e-9) << "A moved left by as much";
    EXPECT_EQ(DemoPointY[3], 0);
    const double e = std::sqrt(DemoPointX[3] * DemoPointX[3] - 36);
    EXPECT_EQ(Line("Lin. eccentricity"), "Lin. eccentricity e = " + TableNumberText(e));
    EXPECT_EQ(Line("Focus F2"), "Focus F2 (" + TableNumberText(e) + " / " + TableNumberText(0) + ")");
    EXPECT_TRUE(Ink(e, 0, clRed, 3));

    // B back in to about 3, then D higher than B lies to the right: the foci go to the y axis.
    DragPoint(f, 3, QPoint(-int(std::lround((DemoPointX[3] - 3) / ScaleX)), 0));
    ASSERT_LT(DemoPointX[3], 3.5);
    DragPoint(f, 2, QPoint(0, -10));
    ASSERT_GT(DemoPointY[2], DemoPointX[3]);
    EXPECT_NEAR(DemoPointY[4], -DemoPointY[2], 1e-9);
    const double ey = std::sqrt(DemoPointY[2] * DemoPointY[2] - DemoPointX[3] * DemoPointX[3]);
    EXPECT_EQ(Line("Focus F2"), "Focus F2 (" + TableNumberText(0) + " / " + TableNumberText(ey) + ")");
    EXPECT_TRUE(Ink(0, ey, clRed, 3));

    PressF1(Form280);
    ExpectHelpPage(kEllipseHelpContext, "Ellipse with mouse");
    f.close();
  });
}

// D dragged down to a pixel above the centre: the flat ellipse's eta keeps the digits that show it below 1
// (it read "0.999").
TEST_F(GeometryDemosWindowTest, FlatEllipseShowsItsEccentricityBelowOne) {
  RunConstruction("Ellipse1Click", "", [this](TForm2& f) {
    ASSERT_TRUE(Form280);
    DragPoint(f, 2, QPoint(0, DemoSy(0) - DemoPointPixels[2].y() - 1));
    ASSERT_EQ(DemoPointX[3], 8);
    ASSERT_NEAR(DemoPointY[2], 0.0133689840, 1e-9);  // one pixel of the view
    // 40 digits: √(1 − (b / 8)²) = 0.99999860367299350737.
    EXPECT_EQ(Line("Num. eccentricity"), "Num. eccentricity eta = 0,9999986");
    // The half parameter b² / 8 = 2.2341E-5 and the short axis keep four significant digits.
    EXPECT_TRUE(Line("Half parameter").startsWith("Half parameter p = 0,00002234")) << Line("Half parameter").toStdString();
    EXPECT_TRUE(Line("Half axis b").startsWith("Half axis b = 0,01336")) << Line("Half axis b").toStdString();
    f.close();
  });
}

// The panels' check boxes read in the program's spelling, as the value texts beside them do
// ("Centre point C", "Focus F1").
TEST_F(GeometryDemosWindowTest, PanelBoxesSayCentreAndFoci) {
  const struct {
    const char* handler;
    QString box;
  } cases[] = {{"Polygon1Click", "Centre point"},
               {"Ellipse1Click", "Foci"},
               {"ArchimedischeKreise1Click", "Centre points"},
               {"KegelschnitteinachsparallelerLagemitMaus1Click", "Foci"},
               {"KegelschnitteinMittelpunktlagemitMaus1Click", "Foci"}};
  for (const auto& c : cases) {
    QStringList boxes;
    RunConstruction(c.handler, "", [&](TForm2& f) {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
          for (const QCheckBox* box : top->findChildren<QCheckBox*>()) boxes << box->text();
      f.close();
    });
    EXPECT_TRUE(boxes.contains(c.box)) << c.handler << ": " << boxes.join(", ").toStdString();
    for (const QString& text : boxes)
      EXPECT_FALSE(text.contains(u"Center") || text.contains(u"Focuses")) << c.handler << ": " << text.toStdString();
  }
}

}  // namespace
}  // namespace kv
