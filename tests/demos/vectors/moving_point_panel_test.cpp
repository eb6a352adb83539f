#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLineF>
#include <QMap>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/analysis_commands.h"
#include "analysis/parametric_polar_window.h"
#include "core/display_settings.h"
#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "demos/demo_modules.h"
#include "demos/vectors/vector_panels.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/parametric_painter.h"
#include "graph2d/term_walk.h"
#include "platform/mask_edit.h"
#include "plotting/plotting_commands.h"
#include "plotting/tangent_normal_window.h"
#include "support/construction_window.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/painter_checks.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ColourCount;
using testing_support::ColourNear;
using testing_support::CurvePixel;

// What the window system shows of the widget: the picture its last repaint put on the screen (a grab of
// the widget itself would paint it anew).
QImage ShownOnScreen(const QWidget* widget) {
  const QWidget* window = widget->window();
  const QPoint at = widget->mapTo(window, QPoint(0, 0));
  return window->windowHandle()
      ->screen()
      ->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

// Black pixels on the row and the column of the axes.
int AxisInk(const QImage& picture) {
  const QPoint origin = CurvePixel(0, 0);
  return ColourCount(picture, QRect(0, origin.y(), picture.width(), 1), clBlack) +
         ColourCount(picture, QRect(origin.x(), 0, 1, picture.height()), clBlack);
}

class MovingPointPanelTest : public testing_support::ConstructionWindowFixture {
 protected:
  void SetUp() override {
    ConstructionWindowFixture::SetUp();
    LoadDisplaySettings();
    ScalingType = 3;
    RegisterPlottingCommands();
    InstallDemonstrations();
    SetContentEscapePoll([] { return false; });
  }
  void TearDown() override {
    SetSlowPassPause({});
    SetContentEscapePoll({});
    if (Form2) delete Form2.data();
    if (Form55) delete Form55.data();
    if (Form20) delete Form20.data();
    SimulationActive = SimulationPaused = SimulationStepping = SimulationEndRequested = 0;
    ConstructionWindowFixture::TearDown();
  }

  // The tangent window's graph with the moving point; `during` runs while the graph window is shown.
  void TangentGraph(const std::function<void(TForm2&)>& during, const QString& formula = QStringLiteral("X*X")) {
    CreateFormOnce(Form55);
    Form55->show();
    Form55->RefreshLaterItems();
    ASSERT_TRUE(Form55->Chb_PunktLauf->isEnabled()) << "enabled once the moving-point panel exists";
    Form55->Ed_Formel->setText(formula);
    Form55->Ed_X->SetText(QStringLiteral("1"));
    Form55->Chb_PunktLauf->setChecked(true);
    bool ran = false;
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w != Form2.data() || ran) return;
      ran = true;
      during(*Form2);
    });
    Form55->Btn_Graph->click();
    EXPECT_TRUE(ran);
  }

  static QList<bool> Buttons() {
    return {Form250->Btn_NeuStart->isEnabled(), Form250->Btn_SimuStart->isEnabled(), Form250->Btn_SimuStop->isEnabled(),
            Form250->Btn_SimEnde->isEnabled(), Form250->SpeedButton9->isEnabled()};
  }
  testing_support::MessageRecorder messages_{MrYes};
};

TEST_F(MovingPointPanelTest, StartPauseContinueTerminate) {
  TangentGraph([](TForm2& window) {
    ASSERT_TRUE(Form250);
    EXPECT_EQ(Form250->windowTitle(), QStringLiteral("Tangent / Normal"));
    EXPECT_FALSE(window.Item(QStringLiteral("M_Text"))->isVisible());
    // start, continue, pause, terminate, close
    EXPECT_EQ(Buttons(), (QList<bool>{true, false, false, false, true}));
    Form250->Scr_Sleep->setValue(70);
    const auto commands = [&window] {
      return QList<bool>{window.Button(QStringLiteral("Btn_Text"))->isEnabled(),
                         window.Button(QStringLiteral("Sp_Btn_Zoom_Ursprung"))->isEnabled(),
                         window.Item(QStringLiteral("M_Zoom_Ursprung"))->isEnabled(),
                         window.Button(QStringLiteral("Sp_Btn_Zoom_Kleiner"))->isEnabled()};
    };
    const QList<bool> fresh = commands();
    EXPECT_EQ(fresh, (QList<bool>{true, false, false, true})) << "text, reset view (button, item), zoom in";

    QList<int> pauses;
    QList<QList<bool>> states;
    bool lockedWhileRunning = false;
    SetSlowPassPause([&](int ms) {
      pauses << ms;
      if (pauses.size() == 1) {
        lockedWhileRunning = !window.Button(QStringLiteral("Sp_Btn_Schliessen"))->isEnabled() &&
                             !window.Button(QStringLiteral("Btn_Text"))->isEnabled();
        states << Buttons();
        Form250->Btn_SimuStop->click();
        states << Buttons();
      } else if (pauses.size() == 3) {
        Form250->Btn_SimuStart->click();
        states << Buttons();
      } else if (pauses.size() == 5) {
        Form250->Btn_SimEnde->click();
        states << Buttons();
      }
    });
    Form250->Btn_NeuStart->click();  // runs the simulation until Terminate ends it
    ASSERT_GE(pauses.size(), 5);
    EXPECT_EQ(pauses.size(), 5) << "Terminate ends the pass";
    EXPECT_EQ(pauses[0], 70);
    EXPECT_TRUE(lockedWhileRunning);
    ASSERT_EQ(states.size(), 4);
    EXPECT_EQ(states[0], (QList<bool>{true, false, true, true, false}));   // running
    EXPECT_EQ(states[1], (QList<bool>{true, true, true, true, false}));    // paused
    EXPECT_EQ(states[2], (QList<bool>{true, false, true, true, false}));   // running again
    EXPECT_EQ(states[3], (QList<bool>{true, false, false, false, true}));  // terminated
    EXPECT_EQ(SimulationActive, 0);
    EXPECT_TRUE(window.Button(QStringLiteral("Sp_Btn_Schliessen"))->isEnabled());
    EXPECT_EQ(commands(), fresh) << "Terminate gives each command the state it had before Start";
    Form250->SpeedButton9->click();
    EXPECT_FALSE(window.isVisible());
  });
}

TEST_F(MovingPointPanelTest, EveryStepOfTheMovingTangentReachesTheScreenAndTerminateGivesTheGraphBack) {
  TangentGraph(
      [](TForm2& window) {
        ASSERT_TRUE(Form250);
        QCoreApplication::processEvents();
        const QImage fresh = ShownOnScreen(window.Pb_PaintBox1);
        double markedX = NAN;  // world x of the last marker drawn
        TermWalkSteps& hooks = TermWalkHooks();
        const auto marker = hooks.MovingMarker;
        hooks.MovingMarker = [&](Extended column, Extended row) {
          marker(column, row);
          markedX = double(column * ScaleX + ViewXL);
        };
        bool looked = false;
        int pauses = 0;
        SetSlowPassPause([&](int) {
          QCoreApplication::processEvents();  // as the pause between two steps does, without its sleep
          if (++pauses == 1) {
            EXPECT_TRUE(std::isnan(markedX));
            // With the moving point the curve takes every pixel column: only the axes are compared.
            const QImage shown = ShownOnScreen(window.Pb_PaintBox1);
            EXPECT_EQ(AxisInk(shown), AxisInk(fresh)) << "the axes before the marker shows";
            EXPECT_GT(AxisInk(fresh), 500);
          }
          if (looked || !(markedX >= -2)) return;
          looked = true;
          const QImage shown = ShownOnScreen(window.Pb_PaintBox1);
          const double x0 = markedX, y0 = x0 * x0 / 4, m = x0 / 2;
          const QPoint point = CurvePixel(x0, y0);
          EXPECT_GE(ColourCount(shown, QRect(point - QPoint(3, 3), QSize(7, 7)), clRed), 8) << "the marker";
          for (double dx : {2.0, 3.0, 4.0}) {
            EXPECT_TRUE(ColourNear(shown, CurvePixel(x0 + dx, y0 + m * dx), clBlue, 2)) << "the tangent at " << dx;
            EXPECT_TRUE(ColourNear(shown, CurvePixel(x0 + dx, y0 - dx / m), clGreen, 2)) << "the normal at " << dx;
          }
          testing_support::ClickThroughWindow(Form250->Btn_SimEnde);
        });
        testing_support::ClickThroughWindow(Form250->Btn_NeuStart);
        hooks.MovingMarker = marker;
        EXPECT_TRUE(looked);
        QCoreApplication::processEvents();
        EXPECT_EQ(DifferingPixels(ShownOnScreen(window.Pb_PaintBox1), fresh), 0) << "the graph as Graph drew it";
      },
      QStringLiteral("X^2/4"));
}

// The colour most of the short line's pixels show, from (left, y) to (left + 30, y).
QRgb SwatchColour(const QImage& shown, int left, int y) {
  QMap<QRgb, int> counts;
  for (int x = left + 2; x <= left + 28; ++x) ++counts[shown.pixel(x, y)];
  return std::max_element(counts.begin(), counts.end()).key();
}

// Whatever colours the tangent window's section holds, the keys beside "Tangent" and "Normal" show the
// colours of the moving lines they name.
TEST_F(MovingPointPanelTest, TheMovingTangentsLegendKeysShowTheColoursOfItsLines) {
  TSectionStyle& style = SectionStyles[10];  // the tangent window's section
  const TSectionStyle kept = style;
  style.Colours[1] = clPurple;  // the function's colour, as a layout may set it
  TangentGraph(
      [](TForm2& window) {
        ASSERT_TRUE(Form250);
        QCoreApplication::processEvents();
        double markedX = NAN;
        TermWalkSteps& hooks = TermWalkHooks();
        const auto marker = hooks.MovingMarker;
        hooks.MovingMarker = [&](Extended column, Extended row) {
          marker(column, row);
          markedX = double(column * ScaleX + ViewXL);
        };
        bool looked = false;
        SetSlowPassPause([&](int) {
          QCoreApplication::processEvents();  // as the pause between two steps does, without its sleep
          if (looked || !(markedX >= -3)) return;
          looked = true;
          const QImage shown = ShownOnScreen(window.Pb_PaintBox1);
          const QPoint legend = PaintBox2Origin();
          const QRgb tangentKey = SwatchColour(shown, legend.x() + 20, legend.y() + 45);
          const QRgb normalKey = SwatchColour(shown, legend.x() + 20, legend.y() + 65);
          EXPECT_NE(tangentKey, normalKey);
          const double x0 = markedX, y0 = x0 * x0 / 4, m = x0 / 2;
          for (double dx : {2.0, 3.0, 4.0}) {
            EXPECT_TRUE(ColourNear(shown, CurvePixel(x0 + dx, y0 + m * dx), FromQColor(QColor(tangentKey)), 2))
                << "the tangent at " << dx << " in the colour of its key " << QColor(tangentKey).name().toStdString();
            EXPECT_TRUE(ColourNear(shown, CurvePixel(x0 + dx, y0 - dx / m), FromQColor(QColor(normalKey)), 2))
                << "the normal at " << dx << " in the colour of its key " << QColor(normalKey).name().toStdString();
          }
          testing_support::ClickThroughWindow(Form250->Btn_SimEnde);
        });
        testing_support::ClickThroughWindow(Form250->Btn_NeuStart);
        hooks.MovingMarker = marker;
        EXPECT_TRUE(looked);
      },
      QStringLiteral("X^2/4"));
  style = kept;
}

TEST_F(MovingPointPanelTest, TheFunctionalProcessRunsItsPointAlongTheCurveAndTerminateGivesTheGraphBack) {
  RegisterAnalysisCommands({}, {});
  InstallParametricPainter();
  CreateFormOnce(Form20);
  Form20->show();
  QApplication::setActiveWindow(Form20);
  Form20->Ed_X->setText(QStringLiteral("3*COS(K)"));
  Form20->Ed_Y->setText(QStringLiteral("2*SIN(K)"));
  testing_support::ClickThroughWindow(Form20->Chb_PunktLauf);
  ASSERT_TRUE(Form20->Chb_PunktLauf->isChecked());
  bool ran = false;
  testing_support::ScopedModalHook hook([&](QWidget* w) {
    if (w != Form2.data() || ran) return;
    ran = true;
    ASSERT_TRUE(Form250);
    EXPECT_EQ(Form250->windowTitle(), QStringLiteral("Functional process"));
    QCoreApplication::processEvents();  // the topic window gives up the activation
    const QImage fresh = ShownOnScreen(Form2->Pb_PaintBox1);
    // The y scale's values and the start of the x scale's first value stand left of the curve box.
    const QRect scaleBand(0, 0, PaintBox2Origin().x(), fresh.height());
    const auto scaleInk = [&scaleBand](const QImage& shown) {
      return scaleBand.width() * scaleBand.height() - ColourCount(shown, scaleBand, GraphBackColor);
    };
    EXPECT_GT(scaleInk(fresh), 200) << "the scale values beside the curve box";
    // Where the red point stands on the screen; it lies on the ellipse (x/3)² + (y/2)² = 1.
    const auto point = [](const QImage& shown) {
      const QRect box(PaintBox2Origin(), PaintBox2Rect.size());
      QPoint sum;
      int count = 0;
      for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
          if (shown.pixel(x, y) == ToQColor(clRed).rgb()) sum += QPoint(x, y), ++count;
      return count < 8 ? QPointF(NAN, NAN) : QPointF(sum) / count;
    };
    std::vector<QPointF> points;
    int steps = 0;
    SetSlowPassPause([&](int) {
      QCoreApplication::processEvents();  // as the pause between two steps does, without its sleep
      if (++steps % 40 != 0) return;
      const QImage shown = ShownOnScreen(Form2->Pb_PaintBox1);
      EXPECT_EQ(DifferingPixels(shown.copy(scaleBand), fresh.copy(scaleBand)), 0) << "the scale at step " << steps;
      const QPointF at = point(shown) - PaintBox2Origin();
      const double x = (at.x() - OriginX) * ScaleX, y = (OriginY - at.y()) * ScaleY;
      EXPECT_NEAR(x * x / 9 + y * y / 4, 1, 0.15) << "the point at step " << steps << ": " << x << ", " << y;
      points.push_back(at);
      if (points.size() == 3) testing_support::ClickThroughWindow(Form250->Btn_SimEnde);
    });
    testing_support::ClickThroughWindow(Form250->Btn_NeuStart);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_GT(QLineF(points[0], points[1]).length(), 10) << "the point moves";
    EXPECT_GT(QLineF(points[1], points[2]).length(), 10);
    QCoreApplication::processEvents();
    EXPECT_EQ(DifferingPixels(ShownOnScreen(Form2->Pb_PaintBox1), fresh), 0) << "the graph as Graph drew it";
    Form2->close();
  });
  testing_support::ClickThroughWindow(Form20->Btn_Darstellen);
  EXPECT_TRUE(ran);
}

TEST_F(MovingPointPanelTest, EscapeClosesTheGraphWindow) {
  TangentGraph([](TForm2& window) {
    ASSERT_TRUE(Form250);
    QTest::keyClick(Form250->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
  });
  EXPECT_FALSE(PanelForm(QStringLiteral("TForm250")));
}

TEST_F(MovingPointPanelTest, CloseWaitsWhileAnExampleRuns) {
  SimulationActive = 1;
  ExampleRunning = 1;
  CreateFormOnce(Form55);
  Form55->hide();
  Form250 = new TForm250();
  Form250->CreationStep();
  EXPECT_FALSE(Form250->SpeedButton9->isEnabled());
  EXPECT_EQ(Form250->windowTitle(), QStringLiteral("Tangent / Normal"));
  delete Form250.data();
  ExampleRunning = 0;
}

}  // namespace
}  // namespace kv
