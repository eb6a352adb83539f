#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include "core/decimal_separator.h"
#include "demos/conic_panels/axis_parallel_conic_panel.h"
#include "demos/conic_panels/circle_line_point_panel.h"
#include "demos/conic_panels/midpoint_conic_line_panel.h"
#include "demos/conic_panels/midpoint_conic_panel.h"
#include "demos/demo_drawing.h"
#include "demos/demo_modules.h"
#include "demos/demo_points.h"
#include "demos/dialogs/six_points_dialog.h"
#include "geometry/circle_line_point_window.h"
#include "geometry/conics/axis_parallel_conic_window.h"
#include "geometry/conics/midpoint_conic_window.h"
#include "geometry/geometry_commands.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "platform/mask_edit.h"
#include "shell/topic_commands.h"
#include "support/construction_window.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// The circle and conic demonstrations opened from their menu commands, with their hidden windows.
class ConicDemosWindowTest : public testing_support::ConstructionWindowFixture {
 protected:
  void SetUp() override {
    ConstructionWindowFixture::SetUp();
    DecimalComma = false;
    InstallDemonstrations();
    RegisterDemonstrationCommands();
    RegisterGeometryCommands({}, [](const QString& windowClass, GeometryWindowFactory factory) {
      RegisterDemonstrationWindow(windowClass, std::move(factory));
    });
  }
  void TearDown() override {
    DemoTextObserver() = {};
    for (QWidget* w : std::initializer_list<QWidget*>{Form296, Form308, Form309, Form310, Form97, Form104, Form185})
      delete w;
    for (const char* w : {"TForm97", "TForm104", "TForm185"}) UnregisterDemonstrationWindow(QString::fromLatin1(w));
    UnregisterDemonstrationCommands();
    RegisterPointDialog("TForm325", {});
    RegisterPointDialog("TForm93", {});
    RegisterPointDialog("TForm326", {});
    RegisterPointDialog("TForm327", {});
    ConstructionWindowFixture::TearDown();
  }
  static void Open(const char* handler, const std::function<void(TForm2&)>& during) {
    RunConstruction(handler, "", during);
  }
  static void ClickRadio(QRadioButton* radio) { ClickThroughWindow(radio, QPoint(6, radio->height() / 2)); }
  static void PressEscape(QWidget* panel) {
    QTest::keyClick(panel->windowHandle(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Counts the writes of `text` while the graph window redraws.
  void Count(const QString& text) {
    writes_ = 0;
    DemoTextObserver() = [this, text](int, int, const QString& t) {
      if (t == text) ++writes_;
    };
  }
  int writes_ = 0;
};

TEST_F(ConicDemosWindowTest, TheFourDemonstrationsAreEnabled) {
  for (const char* handler : {"KreisGeradePunkt1Click", "KegelschnitteinMittelpunktlagemitMaus1Click",
                              "KegelschnitteinMittelpunktlageGerademitMaus1Click",
                              "KegelschnitteinachsparallelerLagemitMaus1Click"})
    EXPECT_TRUE(CommandAvailable(handler)) << handler;
}

TEST_F(ConicDemosWindowTest, CirclePanelPresetsItsModesAndEscapeLeavesTheCircleWindow) {
  Open("KreisGeradePunkt1Click", [this](TForm2& window) {
    ASSERT_TRUE(Form296);
    ASSERT_TRUE(Form97);
    EXPECT_FALSE(Form97->isVisible());
    EXPECT_EQ(Form296->parentWidget(), &window);
    Count(QStringLiteral("Radical axis"));
    ClickRadio(Form296->Rb_Alles);
    EXPECT_EQ(DemoPointCount, 5);
    EXPECT_TRUE(Form296->Chb_Chord->isVisible());
    EXPECT_EQ(DemoPointX[3], -4);
    EXPECT_EQ(writes_, 1);
    Count(QStringLiteral("Point/Tangent"));
    ClickRadio(Form296->Rb_Kreis_Punkt);
    EXPECT_EQ(DemoPointCount, 2);
    EXPECT_EQ(writes_, 1);
    PressEscape(Form296);
    EXPECT_FALSE(Form296);
    EXPECT_EQ(DemoNumber, 0);
    EXPECT_TRUE(Form97);
    EXPECT_TRUE(window.isVisible());
    window.close();
  });
  EXPECT_FALSE(Form97);
}

// MP (1; 1) and P (5; 1.003) typed into the point dialog: P lies just outside the circle of radius 4 and
// keeps its two tangents and touch points (both had read the one touch point (5.000 / 1.003)); 40-digit
// touch points (4.9999955 / 1.0059999966) and (5 / 1).
TEST_F(ConicDemosWindowTest, CirclePointTypedCloseToTheCircleKeepsBothTangents) {
  QStringList rows;
  RunConstruction("KreisGeradePunkt1Click", "", [&rows](TForm2& window) {
    ASSERT_TRUE(Form296);
    ClickRadio(Form296->Rb_Kreis_Punkt);
    DemoTextObserver() = [&rows](int x, int, const QString& text) {
      if (x == 60) rows << text;
    };
    ClickThroughWindow(Form296->bsSkinSpeedButton1);
    window.close();
  }, [](QWidget* w) {
    auto* dialog = dynamic_cast<TForm326*>(w);
    if (!dialog) return;
    const char* typed[] = {"1", "1", "5", "1.003"};
    for (int k = 0; k < 4; ++k) {
      MaskEdit* field = (k % 2 ? dialog->YFields : dialog->XFields)[k / 2];
      QWidget* next = k == 3 ? static_cast<QWidget*>(dialog->BtnOK) : (k % 2 ? dialog->XFields : dialog->YFields)[(k + 1) / 2];
      testing_support::TypeIntoField(field, QString::fromLatin1(typed[k]), next);
    }
    if (dialog->isVisible()) dialog->close();
  });
  DemoTextObserver() = {};
  EXPECT_EQ(DemoPointX[2], 5);
  EXPECT_EQ(DemoPointY[2], 1.003);
  const auto last = [&rows](const QString& head) {
    for (qsizetype k = rows.size() - 1; k >= 0; --k)
      if (rows[k].startsWith(head)) return rows[k];
    return QString();
  };
  EXPECT_EQ(last("Touch point B1"), "Touch point B1 (5.000 / 1.006)");
  EXPECT_EQ(last("Touch point B2"), "Touch point B2 (5.000 / 1.000)");
  EXPECT_EQ(last("Circle tangent t2"), "Circle tangent t2: -0.003*X+0.000*Y = -0.015");
  EXPECT_NE(last("Circle tangent t1").mid(18), last("Circle tangent t2").mid(18));
}

TEST_F(ConicDemosWindowTest, ConicPanelsOfferAsymptotesOnlyForTheHyperbola) {
  const struct {
    const char* handler;
    bool axisParallel;
    int headY;
  } demos[] = {{"KegelschnitteinMittelpunktlagemitMaus1Click", false, 20},
               {"KegelschnitteinMittelpunktlageGerademitMaus1Click", false, 10},
               {"KegelschnitteinachsparallelerLagemitMaus1Click", true, 10}};
  for (const auto& d : demos) {
    Open(d.handler, [this, &d](TForm2& window) {
      QWidget* hidden = d.axisParallel ? static_cast<QWidget*>(Form185.data()) : Form104.data();
      ASSERT_NE(hidden, nullptr) << d.handler;
      EXPECT_FALSE(hidden->isVisible());
      ConicDemoPanel* panel = Form308 ? static_cast<ConicDemoPanel*>(Form308.data())
                              : Form309 ? static_cast<ConicDemoPanel*>(Form309.data())
                                        : static_cast<ConicDemoPanel*>(Form310.data());
      ASSERT_NE(panel, nullptr);
      EXPECT_FALSE(panel->Chb_Asymptoten->isVisible());
      int y = -1;
      writes_ = 0;
      DemoTextObserver() = [this, &y](int x, int ty, const QString& t) {
        if (x == 20 && t == "Hyperbola:") {
          ++writes_;
          y = ty;
        }
      };
      ClickRadio(panel->Rb_Hyperbel);
      EXPECT_TRUE(panel->Chb_Asymptoten->isVisible()) << d.handler;
      EXPECT_EQ(writes_, 1) << d.handler;
      EXPECT_EQ(y, d.headY) << d.handler;
      ClickRadio(panel->Rb_Ellipse);
      EXPECT_FALSE(panel->Chb_Asymptoten->isVisible());
      DemoTextObserver() = {};
      PressEscape(panel);
      EXPECT_TRUE(d.axisParallel ? !Form185.isNull() : !Form104.isNull());
      window.close();
    });
    EXPECT_FALSE(Form104);
    EXPECT_FALSE(Form185);
  }
}

}  // namespace
}  // namespace kv
