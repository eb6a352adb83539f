// A fixture for the topic windows that draw in the graph window: its own program folder and settings files,
// the display settings loaded, no painter steps registered, and every window the test opened closed after it.
#pragma once

#include <QPointer>
#include <functional>
#include <vector>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/settings.h"
#include "core/shared_state.h"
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
  // When the test takes the decimal point instead of the program folder's comma: before the settings files
  // are made (their defaults then are written with the point), after they were read, or not at all.
  enum class DecimalPoint { BeforeSettings, AfterSettings, Never };
  explicit GraphTopicWindowTest(DecimalPoint point = DecimalPoint::BeforeSettings) : point_(point) {}

  void SetUp() override {
    ProgramFolderTest::SetUp();
    if (point_ == DecimalPoint::BeforeSettings) DecimalComma = false;
    InitGlobalSettings();
    LoadDisplaySettings();
    if (point_ == DecimalPoint::AfterSettings) DecimalComma = false;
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
    if (restoreTables_) RestoreTables(tables_);
    GraphSteps() = {};
    ResetGraphCanvases();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // The shared tables as they are now come back after the test, once its windows are closed.
  void RestoreTablesAfterTest() {
    tables_ = SaveTables();
    restoreTables_ = true;
  }

  template <typename... Forms>
  void CloseAfterTest(QPointer<Forms>&... windows) {
    (closes_.push_back([&windows] {
       if (windows) delete windows.data();
     }),
     ...);
  }

 private:
  DecimalPoint point_;
  TableSnapshot tables_;
  bool restoreTables_ = false;
  std::vector<std::function<void()>> closes_;
};

}  // namespace kv::testing_support
