// The graph window with the object modules installed, opened as "Construction with objects" does.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QString>
#include <functional>

#include "core/display_settings.h"
#include "core/settings.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_window.h"
#include "objects2d/object_modules.h"
#include "shell/demonstration_commands.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"

namespace kv::testing_support {

class ConstructionWindowFixture : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    GraphSteps() = {};
    GraphBackColor = clWhite;
    BindGraphWindowState();
    InstallGraphWindowModules();
    InstallObjectModules();
  }
  void TearDown() override {
    if (Form2) delete Form2.data();
    GraphSteps() = {};
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // Runs a construction command of the main menu (`handler`, with the menu item `sender`, e.g.
  // "Beispiel11Click" with "Beispiel11" for Example 1 or "Konstruktion1" for an empty construction)
  // and `during` the first time the graph window is shown; `other` acts on every other window shown
  // modally meanwhile.
  static void RunConstruction(const char* handler, const char* sender, const std::function<void(TForm2&)>& during,
                              const std::function<void(QWidget*)>& other = {}) {
    bool ran = false;
    ScopedModalHook hook([&](QWidget* w) {
      if (w == Form2.data() && !ran) {
        ran = true;
        during(*Form2);
      } else if (other) {
        other(w);
      }
    });
    ASSERT_TRUE(RunDemonstrationCommand(QString::fromLatin1(handler), QString::fromLatin1(sender)));
    EXPECT_TRUE(ran);
  }

  static void Trigger(TForm2& window, const char* item) {
    QAction* action = window.Item(QString::fromLatin1(item));
    ASSERT_NE(action, nullptr) << item;
    ASSERT_TRUE(action->isEnabled()) << item;
    action->trigger();
  }
};

}  // namespace kv::testing_support
