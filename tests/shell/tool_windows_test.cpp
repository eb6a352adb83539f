/*
 * Starts the program in a test folder and opens two tool windows by triggering their menu actions,
 * as a user would. Each window is shown modally, so the work on it happens inside a
 * ScopedModalHook that runs during trigger(). By the time trigger() returns the window pointer is
 * null again, which is why the hooks copy the displayed texts into local strings that are checked
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/decimal_separator.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "shell/main_window.h"
#include "shell/program_start.h"
#include "shell/topic_commands.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "tools/calculators/formula_library_window.h"
#include "tools/calculators/pocket_calculator_window.h"

namespace kv {
namespace {

class ToolWindowsStartTest : public testing_support::ProgramFolderTest {
 protected:
  void TearDown() override {
    delete Form106.data();
    // Objects queued with deleteLater are destroyed here, before the settings close and the base
    // class finishes its own teardown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  // Splits the path at '|' into menu levels. A path that is not found fails the test but still
  // yields a static dummy action, so chained calls such as Item(...)->trigger() do not dereference
  // null.
  QAction* Item(const char* path) const {
    QAction* action = Form106->MenuItem(QString::fromUtf8(path).split(u'|'));
    EXPECT_NE(action, nullptr) << path;
    static QAction missing;
    return action ? action : &missing;
  }
  testing_support::MessageRecorder messages_;
};

TEST_F(ToolWindowsStartTest, TheCalculatorsAndTheFormulaLibraryOpenFromTheMenu) {
  ASSERT_TRUE(StartProgram());
  EXPECT_TRUE(Item("Alge&bra|Ca&lculator")->isEnabled());
  EXPECT_EQ(Item("Alge&bra|Ca&lculator")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
  EXPECT_TRUE(Item("Alge&bra|C&omplex numbers|&Complex Calculator")->isEnabled());
  EXPECT_TRUE(Item("&Extras|Calculation with self-defined formulae")->isEnabled());

  QString shown;
  {
    testing_support::ScopedModalHook hook([&](QWidget* window) {
      // The hook is handed whichever window is shown, so others are ignored.
      if (window != Form12.data()) return;
      Form12->FormActivate();
      QTest::keyClicks(Form12, "2*(3+4)=");
      shown = Form12->Lbl_Anzeig->text();
    });
    Item("Alge&bra|Ca&lculator")->trigger();
  }
  EXPECT_EQ(shown, "14");
  EXPECT_FALSE(Form12);

  QString result, clicked;
  {
    testing_support::ScopedModalHook hook([&](QWidget* window) {
      if (window != Form125.data()) return;
      Form125->Item("BeispieldateiPhysik1")->trigger();
      result = Form125->Ed_Erg->text();
      Form125->Lb_Formel->setCurrentRow(1);
      Form125->Lb_FormelClick();
      clicked = Form125->Ed_Erg->text();
      Form125->Btn_Def_FormelClick();
      Form125->Ed_Formel->setText("B*Z");
      Form125->Btn_BerechnenClick(Form125->Btn_Berechnen);
    });
    Item("&Extras|Calculation with self-defined formulae")->trigger();
  }
  EXPECT_EQ(result, "R = 60");
  EXPECT_EQ(clicked, QStringLiteral("M = 892") + DecimalSeparatorChar() + QStringLiteral("5"));
  EXPECT_EQ(messages_.Indices(), QList<int>({151}));
  EXPECT_FALSE(Form125);
}

}  // namespace
}  // namespace kv
