// The self-build window opened as the main window opens it, with the viewer, messages and file dialogs
// answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "objects3d/objects3d_commands.h"
#include "objects3d/selfbuild/self_build_window.h"
#include "platform/mask_edit.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/type_number.h"

namespace kv::testing_support {

class SelfBuildTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterObjects3dCommands({});
    SelfBuildPointsMode = 0;
  }
  void TearDown() override {
    delete Form3.data();
    delete Form42.data();
    DeletePendingWindows();
    SelfBuildPointsMode = 0;
    ProgramFolderTest::TearDown();
  }

  TForm3* Open(bool points = false) {
    SelfBuildPointsMode = points ? 1 : 0;
    CreateFormOnce(Form3);
    Form3->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Form3.data()));
    return Form3.data();
  }

  // Types the texts into the coordinate fields, first to last, each left for the next.
  static void Type(TForm3* w, const QStringList& texts) { testing_support::TypeIntoFields(w->CoordinateFields(), texts); }
  static void Add(TForm3* w, const QStringList& texts) {
    Type(w, texts);
    ClickThroughWindow(w->Btn_Uebernehmen);
  }
  static QStringList Lines(const TForm3* w) {
    QStringList lines;
    for (int i = 0; i < w->Lb_Koord->count(); ++i) lines << w->Lb_Koord->item(i)->text();
    return lines;
  }
};

}  // namespace kv::testing_support
