// The "Objects" toolbox of a construction, as a user meets it.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "objects2d/mouse/mouse_modes.h"
#include "objects2d/object_modules.h"
#include "objects2d/objects_panel.h"
#include "platform/screen_info.h"
#include "shell/demonstration_commands.h"
#include "support/construction_window.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"

namespace kv {
namespace {

// A click as the window system delivers it, so that Qt's modality filter sees it.
void Click(QWidget* widget) {
  QWidget* window = widget->window();
  ASSERT_NE(window->windowHandle(), nullptr);
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
}

class ObjectToolboxTest : public testing_support::ConstructionWindowFixture {
 protected:
  void TearDown() override {
    if (Form249) delete Form249.data();
    ConstructionWindowFixture::TearDown();
  }

  void RunConstruction(const std::function<void(TForm2&)>& during) {
    ConstructionWindowFixture::RunConstruction("Beispiel11Click", "Konstruktion1", during);
  }
};

TEST_F(ObjectToolboxTest, ShowHideAndShowAgainAtItsPlaceInsideTheScreen) {
  RunConstruction([&](TForm2& window) {
    ASSERT_TRUE(Form249);  // made when the construction opened, not shown yet
    EXPECT_FALSE(Form249->isVisible());
    EXPECT_EQ(Form249->windowTitle(), "Objects");
    // A tool window of the graph window, which is shown modally and would block any other window.
    EXPECT_EQ(Form249->parentWidget(), &window);
    EXPECT_EQ(Form249->windowType(), Qt::Tool);
    QToolButton* show = window.Button("Btn_Operationsformular");
    ASSERT_NE(show, nullptr);
    Click(show);
    ASSERT_TRUE(Form249->isVisible());
    EXPECT_FALSE(show->isEnabled());
    // The lower right corner of the graph window, moved back onto the screen.
    const QRect screen(QPoint(0, 0), CurrentScreenSize());
    const QPoint corner = window.mapToGlobal(
        QPoint(window.width() - Form249->width() + 10, window.Scb_ScrollBar_Hor->y() - Form249->height() + 70));
    const QSize frame = Form249->frameGeometry().size();
    const QPoint at(std::min(corner.x(), screen.width() - frame.width()),
                    std::min(corner.y(), screen.height() - frame.height()));
    EXPECT_LT(at.y(), corner.y());  // the corner alone would put part of it below the screen
    EXPECT_EQ(Form249->pos(), at);
    EXPECT_TRUE(screen.contains(Form249->frameGeometry()));
    // The graph window beneath still follows the mouse, and its widgets stay its own (none made native).
    const QPoint hover(245, 105);
    QTest::mouseMove(window.windowHandle(), window.Pb_PaintBox1->mapTo(&window, hover));
    EXPECT_EQ(window.CoordinatesCaption(), CoordinateReadout(ViewXL + (hover.x() - 45) * ScaleX,
                                                             ViewYO - (hover.y() - 5) * ScaleY, CurrentView()));
    EXPECT_FALSE(window.Pb_PaintBox1->internalWinId());
    QPointer<TForm249> same = Form249;
    Click(Form249->bsSkinSpeedButton2);
    EXPECT_FALSE(Form249->isVisible());
    EXPECT_TRUE(show->isEnabled());
    Click(show);
    EXPECT_EQ(Form249.data(), same.data());
    EXPECT_TRUE(Form249->isVisible());
    EXPECT_EQ(Form249->pos(), at);
  });
}

TEST_F(ObjectToolboxTest, ButtonsRunTheCreationCommandsOfTheGraphWindow) {
  QStringList ran;
  for (const QString& handler : TForm249::ButtonHandlers())
    RegisterGraphCommand(handler, [&ran, handler](QObject*) { ran << handler; });
  RunConstruction([&](TForm2&) {
    ASSERT_TRUE(Form249);
    ShowObjectToolbox();
    for (int k = 0; k < 8; ++k) {
      ASSERT_TRUE(Form249->SpeedButtons[k]->isEnabled()) << k;
      Click(Form249->SpeedButtons[k]);
    }
    EXPECT_EQ(Form249->SpeedButtons[4]->text(), "Circle");
  });
  EXPECT_EQ(ran, (QStringList{"M6Click", "M25Click", "M26Click", "Textzeile2Click", "M15Click", "M10Click", "M9Click",
                              "Polygon3Click"}));
}

TEST_F(ObjectToolboxTest, EscapeInTheToolboxClosesTheGraphWindow) {
  bool closed = false;
  RunConstruction([&](TForm2&) {
    ASSERT_TRUE(Form249);
    ShowObjectToolbox();
    QPointer<TForm2> window = Form2;
    ASSERT_NE(Form249->windowHandle(), nullptr);
    QTest::keyClick(Form249->windowHandle(), Qt::Key_Escape);
    closed = !window || !window->isVisible();
  });
  EXPECT_TRUE(closed);
  EXPECT_FALSE(Form249);  // released with the graph window
}

}  // namespace
}  // namespace kv
