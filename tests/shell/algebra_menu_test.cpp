#include <gtest/gtest.h>

#include <QAction>
#include <QStringList>
#include <utility>

#include "algebra/algebra_commands.h"
#include "core/window_helpers.h"
#include "shell/main_window.h"
#include "shell/topic_commands.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"

namespace kv {
namespace {

class AlgebraMenuTest : public testing_support::ProgramFolderTest {
 protected:
  void TearDown() override {
    delete Form106.data();
    ProgramFolderTest::TearDown();
  }
};

TEST_F(AlgebraMenuTest, EveryLinearAlgebraItemOpensItsWindow) {
  RegisterAlgebraCommands([](const QString& windowClass, AlgebraWindowFactory factory) {
    RegisterTopicWindow(windowClass, std::move(factory));
  });
  testing_support::MessageRecorder messages;
  CreateFormOnce(Form106);
  ASSERT_TRUE(Form106);
  const struct {
    const char* item;
    const char* window;
    const char* caption;
  } rows[] = {
      {"&Matrices", "Form33", "Matrices"},
      {"&Determinants", "Form82", "Determinants"},
      {"&Linear set of equations", "Form15", "Linear set of equations"},
      {"&Gaussian algorithm", "Form234", "Gaussian algorithm"},
      {"&Complex set of equations", "Form202", "Complex set of equations"},
      {"Overdetermined linear set of equations", "Form232", "Overdetermined linear set of equations"},
  };
  for (const auto& row : rows) {
    QAction* action = Form106->MenuItem({QStringLiteral("&Linear Algebra"), QString::fromUtf8(row.item)});
    ASSERT_NE(action, nullptr) << row.item;
    EXPECT_TRUE(action->isEnabled()) << row.item;
    QStringList shown;
    {
      testing_support::ScopedModalHook hook(
          [&](QWidget* window) { shown << window->objectName() << window->windowTitle(); });
      action->trigger();
    }
    EXPECT_EQ(shown, (QStringList{QString::fromLatin1(row.window), QString::fromUtf8(row.caption)}))
        << row.item;
  }
  EXPECT_TRUE(messages.Requests().isEmpty());
}

TEST_F(AlgebraMenuTest, CtrlAOpensTheAffineMapsWindow) {
  RegisterAlgebraCommands([](const QString& windowClass, AlgebraWindowFactory factory) {
    RegisterTopicWindow(windowClass, std::move(factory));
  });
  testing_support::MessageRecorder messages;
  CreateFormOnce(Form106);
  ASSERT_TRUE(Form106);
  QAction* action = Form106->MenuItem({QStringLiteral("&Geometry"), QStringLiteral("Affine maps")});
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->isEnabled());
  EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
  QStringList shown;
  {
    testing_support::ScopedModalHook hook([&](QWidget* window) {
      shown << window->objectName() << window->windowTitle();
    });
    action->trigger();
  }
  EXPECT_EQ(shown, (QStringList{"Form99", "Affine maps"}));
  EXPECT_TRUE(messages.Requests().isEmpty());
}

}  // namespace
}  // namespace kv
