// The space calculators ask before an example replaces values the user typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include "core/window_helpers.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "space/details/plane_details_view.h"
#include "space/space_commands.h"
#include "space/spheres/sphere_line_window.h"
#include "space/spheres/sphere_plane_window.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"  // DeletePendingWindows
#include "support/typed_inputs_checks.h"

namespace kv::testing_support {
namespace {

class SpaceTypedInputsTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
  }
  void TearDown() override {
    for (QObject* form : {static_cast<QObject*>(Form65.data()), static_cast<QObject*>(Form101.data()),
                          static_cast<QObject*>(Form119.data()), static_cast<QObject*>(Form42.data())})
      delete form;
    DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }
};

TEST_F(SpaceTypedInputsTest, SpherePlaneAsksBeforeAnExampleReplacesTypedValues) {
  CreateFormOnce(Form101);
  Form101->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form101.data()));
  TypedInputsWindow typed;
  typed.window = Form101.data();
  typed.typed = {{QStringLiteral("Ed_Pkt_X"), QStringLiteral("1.5")},
                 {QStringLiteral("Ed_Pkt_Y"), QStringLiteral("2.5")},
                 {QStringLiteral("Ed_Pkt_Z"), QStringLiteral("-3")}};
  typed.next = QStringLiteral("Ed_Pkt_X");
  typed.example = QStringLiteral("Beispiell11");
  ASSERT_NO_FATAL_FAILURE(ExpectTypedInputsAskedAbout(typed));
}

TEST_F(SpaceTypedInputsTest, SphereLineAsksBeforeAnExampleReplacesTypedValues) {
  CreateFormOnce(Form119);
  Form119->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form119.data()));
  TypedInputsWindow typed;
  typed.window = Form119.data();
  typed.typed = {{QStringLiteral("Ed_Norm_X"), QStringLiteral("1.5")},
                 {QStringLiteral("Ed_Norm_Y"), QStringLiteral("-2")}};
  typed.next = QStringLiteral("Ed_Norm_X");
  typed.example = QStringLiteral("Beispiell11");
  typed.layout = QStringLiteral("GraphLayout11");
  ASSERT_NO_FATAL_FAILURE(ExpectTypedInputsAskedAbout(typed));
}

}  // namespace
}  // namespace kv::testing_support
