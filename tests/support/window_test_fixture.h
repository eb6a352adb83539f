// A fixture for the topic windows that draw in the graph window: its own program folder and settings files,
// the display settings loaded, no painter steps registered, and every window the test opened closed after it.
#pragma once

#include <QPointer>
#include <functional>
#include <vector>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/settings.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_window.h"
#include "graph2d/world_drawing.h"
#include "platform/help_viewer.h"
#include "reports/table_reports.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"

namespace kv::testing_support {

class GraphTopicWindowTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    InitGlobalSettings();
    LoadDisplaySettings();
    ScalingType = 3;
    GraphSteps() = {};
  }
  // The graph window goes first, then the windows given to CloseAfterTest in their order, the table window
  // and the help window.
  void TearDown() override {
    if (Form2) delete Form2.data();
    for (const auto& close : closes_) close();
    closes_.clear();
    if (Form21) delete Form21.data();
    if (HelpWindow()) delete HelpWindow();
    DeletePendingWindows();
    GraphSteps() = {};
    ResetGraphCanvases();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  template <typename Form>
  void CloseAfterTest(QPointer<Form>& window) {
    closes_.push_back([&window] {
      if (window) delete window.data();
    });
  }

 private:
  std::vector<std::function<void()>> closes_;
};

}  // namespace kv::testing_support
