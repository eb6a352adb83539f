// The "Objects" toolbox of a construction, as a user meets it.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/Unit2.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "objects2d/dialogs/Unit249.h"
#include "objects2d/object_modules.h"
#include "shell/demonstration_commands.h"
#include "support/modal_hook.h"
#include "support/construction_window.h"
#include "support/program_folder.h"

namespace kv {
namespace {

// Runs each test body as a callback while the construction opened by Beispiel11Click is up, then
// checks what the toolbox did. The toolbox is reached through the global Form249, which reads null
// once the form is gone, so the bodies assert it first. Results checked after the window has
// closed are kept in locals outside the callback.
class ObjectToolboxTest : public testing_support::ConstructionWindowFixture {
 protected:
  void TearDown() override {
    // Escape may already have released the form; otherwise it goes here so that the next test
    // starts without it.
    if (Form249) delete Form249.data();
    ConstructionWindowFixture::TearDown();
  }

  void RunConstruction(const std::function<void(TForm2&)>& during) {
    ConstructionWindowFixture::RunConstruction("Beispiel11Click", "Konstruktion1", during);
  }
};

TEST_F(ObjectToolboxTest, ShowHideAndShowAgainAtItsPlace) {
  RunConstruction([&](TForm2& window) {
    ASSERT_TRUE(Form249);  // made when the construction opened, not shown yet
    EXPECT_FALSE(Form249->isVisible());
    EXPECT_EQ(Form249->windowTitle(), "Objects");
    QToolButton* show = window.Button("Btn_Operationsformular");
    ASSERT_NE(show, nullptr);
    RunGraphCommand("Btn_OperationsformularClick", show);
    ASSERT_TRUE(Form249->isVisible());
    // With an 800 wide window, a 200 by 300 toolbox and the scroll bar at y 560, this gives (610,
    // 330) in window coordinates.
    const QPoint at = window.mapToGlobal(
        QPoint(window.width() - Form249->width() + 10, window.Scb_ScrollBar_Hor->y() - Form249->height() + 70));
    EXPECT_EQ(Form249->pos(), at);
    QPointer<TForm249> same = Form249;
    // Disabled by hand, so the later check proves that closing the toolbox enables the button
    // again.
    show->setEnabled(false);
    QTest::mouseClick(Form249->bsSkinSpeedButton2, Qt::LeftButton);
    EXPECT_FALSE(Form249->isVisible());
    EXPECT_TRUE(show->isEnabled());
    RunGraphCommand("Btn_OperationsformularClick", show);
    EXPECT_EQ(Form249.data(), same.data());
    EXPECT_TRUE(Form249->isVisible());
    EXPECT_EQ(Form249->pos(), at);
  });
}

TEST_F(ObjectToolboxTest, ButtonsRunTheCreationCommandsOfTheGraphWindow) {
  QStringList ran;
  // The name is captured by copy because the clicks come after this loop has ended.
  for (const QString& handler : TForm249::ButtonHandlers())
    RegisterGraphCommand(handler, [&ran, handler](QObject*) { ran << handler; });
  RunConstruction([&](TForm2&) {
    ASSERT_TRUE(Form249);
    ShowObjectToolbox();
    for (int k = 0; k < 8; ++k) {
      ASSERT_TRUE(Form249->SpeedButtons[k]->isEnabled()) << k;
      QTest::mouseClick(Form249->SpeedButtons[k], Qt::LeftButton);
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
    // Escape can destroy the window during sendEvent; the guarded pointer lets a destroyed window
    // count as closed, like a hidden one.
    QPointer<TForm2> window = Form2;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Form249.data(), &escape);
    closed = !window || !window->isVisible();
  });
  EXPECT_TRUE(closed);
  EXPECT_FALSE(Form249);  // released with the graph window
}

}  // namespace
}  // namespace kv
