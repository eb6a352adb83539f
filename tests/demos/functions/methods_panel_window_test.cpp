// "Integration methods" with variable steps: the graph window's caption and the panel of demonstration 43
// show the method the user chose, in either window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include "calculus/calculus_commands.h"
#include "calculus/integration_methods_window.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/window_helpers.h"
#include "demos/demo_modules.h"
#include "demos/functions/integration_methods_panel.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "platform/mask_edit.h"
#include "plotting/plotting_commands.h"
#include "support/construction_window.h"
#include "support/modal_hook.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

class MethodsPanelWindowTest : public testing_support::ConstructionWindowFixture {
 protected:
  void SetUp() override {
    ConstructionWindowFixture::SetUp();
    LoadDisplaySettings();
    ScalingType = 3;
    RegisterPlottingCommands();
    RegisterCalculusWindows();
    InstallDemonstrations();
  }
  void TearDown() override {
    if (Form2) delete Form2.data();
    if (Form294) delete Form294.data();
    if (Form223) delete Form223.data();
    testing_support::DeletePendingWindows();
    ConstructionWindowFixture::TearDown();
  }

  // The window with f on [0, 4] and variable steps, `method` chosen; `during` runs while the graph is shown.
  static void Graph(QRadioButton* TForm223::*method, const std::function<void()>& during) {
    CreateFormOnce(Form223);
    Form223->show();
    QApplication::setActiveWindow(Form223);
    Form223->RefreshLaterItems();
    Form223->Pagecontrol1->setCurrentWidget(Form223->TabSheet1);
    Form223->Ed_Oben->setText(QStringLiteral("X^2/4+1"));
    Form223->Ed_Darst_Von->SetText(QStringLiteral("0"));
    Form223->Ed_Darst_Bis->SetText(QStringLiteral("4"));
    AlignMaskEditTexts({Form223->Ed_Darst_Von, Form223->Ed_Darst_Bis});
    ASSERT_TRUE(Form223->Rb_Var->isEnabled());
    ClickThroughWindow(Form223->Rb_Var);
    ClickThroughWindow(Form223->*method);
    bool ran = false;
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w != Form2.data() || ran) return;
      ran = true;
      during();
    });
    ClickThroughWindow(Form223->Btn_Graph);
    EXPECT_TRUE(ran);
  }
};

TEST_F(MethodsPanelWindowTest, TheCaptionAndThePanelFollowOneChoice) {
  const struct {
    QRadioButton* TForm223::*window;
    QRadioButton* TForm294::*panel;
    const char* caption;
  } cases[] = {{&TForm223::Rb_Simpson, &TForm294::Rb_Simpson, "Simpson method"},
               {&TForm223::Rb_Trapez, &TForm294::Rb_Trapez, "Trapezoidal method"},
               {&TForm223::Rb_Rechteck, &TForm294::Rb_Rechteck, "Rectangular method"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    Graph(c.window, [&] {
      ASSERT_TRUE(Form294);
      EXPECT_TRUE((Form294->*c.panel)->isChecked());
      EXPECT_EQ(Form2->windowTitle(),
                QStringLiteral("Integration methods - %1 f(x) = X^2/4+1").arg(QLatin1StringView(c.caption)));
      // A method chosen on the panel is the window's choice too.
      QRadioButton* other = c.panel == &TForm294::Rb_Trapez ? Form294->Rb_Rechteck : Form294->Rb_Trapez;
      ClickThroughWindow(other);
      const bool trapezoid = other == Form294->Rb_Trapez;
      EXPECT_EQ(Form223->Rb_Trapez->isChecked(), trapezoid);
      EXPECT_EQ(Form223->Rb_Rechteck->isChecked(), !trapezoid);
      EXPECT_EQ(Form2->windowTitle(), trapezoid ? "Integration methods - Trapezoidal method f(x) = X^2/4+1"
                                                : "Integration methods - Rectangular method f(x) = X^2/4+1");
      Form2->close();
    });
    if (Form2) delete Form2.data();
    testing_support::DeletePendingWindows();
  }
}

}  // namespace
}  // namespace kv
