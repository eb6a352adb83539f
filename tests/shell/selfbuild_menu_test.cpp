/*
 * Opens the 3D self-build window by its toolbar button and its two menu items, and checks that the
 * button repeats the mode chosen last. A modal hook notes the title and mode of each window shown,
 * and the test compares the whole list at the end.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QStringList>
#include <QToolButton>

#include "core/window_helpers.h"
#include "objects3d/objects3d_commands.h"
#include "objects3d/selfbuild/self_build_window.h"
#include "shell/main_window.h"
#include "shell/topic_commands.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"

namespace kv {
namespace {

class SelfBuildMenuTest : public testing_support::ProgramFolderTest {
 protected:
  void TearDown() override {
    delete Form106.data();
    // The mode lasts beyond one test, so the flag is unbound and the mode set back to 0; otherwise
    // the last choice would reach the next test.
    BindCommandFlag(CommandFlag::SelfBuildPointsMode, nullptr);
    SelfBuildPointsMode = 0;
    ProgramFolderTest::TearDown();
  }
};

TEST_F(SelfBuildMenuTest, TheMenuOpensEitherModeAndTheButtonTheLastOne) {
  RegisterObjects3dCommands(
      [](const QString& windowClass, Objects3dWindowFactory factory) {
        RegisterTopicWindow(windowClass, std::move(factory));
      },
      [](quint8* pointsMode) { BindCommandFlag(CommandFlag::SelfBuildPointsMode, pointsMode); });
  testing_support::MessageRecorder messages;
  CreateFormOnce(Form106);
  ASSERT_TRUE(Form106);
  QToolButton* button = nullptr;
  for (QToolButton* b : Form106->TopicButtonList)
    if (b->toolTip() == "3D-Selfbuild") button = b;
  ASSERT_NE(button, nullptr);
  QStringList seen;
  // Has to be in place before the first click, since the hook is what sees each window while it is
  // shown.
  testing_support::ScopedModalHook hook([&](QWidget* window) {
    auto* w = qobject_cast<TForm3*>(window);
    ASSERT_NE(w, nullptr);
    seen << w->windowTitle() + (w->PointsMode() ? " points" : " lines");
  });
  const auto item = [](const char* caption) {
    return Form106->MenuItem({QStringLiteral("3D-&Mathematics"), QString::fromLatin1(caption)});
  };
  // The first click, before any menu choice, gives lines. After the points item the button gives
  // points, and after the lines item lines again, which makes five entries.
  button->click();
  item("3D - Se&lfbuild - Points")->trigger();
  button->click();
  item("3D - S&elfbuild - Lines")->trigger();
  button->click();
  EXPECT_EQ(seen, (QStringList{"3D - Selfbuild  I lines", "3D - Selfbuild  I points", "3D - Selfbuild  I points",
                               "3D - Selfbuild  I lines", "3D - Selfbuild  I lines"}));
  EXPECT_TRUE(Form3.isNull());
  EXPECT_TRUE(messages.Requests().isEmpty());
}

}  // namespace
}  // namespace kv
