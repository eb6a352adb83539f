// The program's start makes "Get function" of the graph window available.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "graph2d/graph_registries.h"
#include "shell/main_window.h"
#include "shell/program_start.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"

namespace kv {
namespace {

class GetFunctionRegistrationTest : public testing_support::ProgramFolderTest {
 protected:
  void TearDown() override {
    delete Form106.data();
    // No event loop runs here, so objects queued by deleteLater are deleted now, before the
    // program folder is torn down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProgramFolderTest::TearDown();
  }
  testing_support::MessageRecorder messages_;
};

TEST_F(GetFunctionRegistrationTest, TheStartRegistersTheFunctionsDialog) {
  ASSERT_TRUE(StartProgram());
  // The test registers nothing itself; the command is expected to be available from StartProgram
  // alone.
  EXPECT_TRUE(GraphCommandAvailable(QStringLiteral("M_FunktionholenClick")));
}

}  // namespace
}  // namespace kv
