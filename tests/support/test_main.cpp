// Test entry point: every test binary runs with one offscreen QApplication, so window tests and
// computation tests share the same start. All cases of a binary run in this one process, in any
// order (--gtest_shuffle), so each case ends by undoing what it left behind: the enrolled tables
// (registries and hooks) are put back as they were before it, the shared state is reset, and windows
// it left open are destroyed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "core/shared_state.h"

namespace {

class CaseIsolation : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    kv::ResetSharedState();
    tables_ = kv::SaveTables();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    CloseLeftWindows();
    kv::RestoreTables(tables_);
    tables_.clear();
    kv::ResetSharedState();
  }

 private:
  static void CloseLeftWindows() {
    QList<QPointer<QWidget>> left;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (!window->parentWidget()) left << window;
    for (const QPointer<QWidget>& window : left) delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  kv::TableSnapshot tables_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new CaseIsolation);
  return RUN_ALL_TESTS();
}
