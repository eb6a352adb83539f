/*
 * Checks how long a report object lives and how PreviewReport treats it. RecordingReport counts
 * preview calls and can throw, which shows that errors stay inside PreviewReport. CheckLife takes
 * one global form variable through two lives: the first ends with its preview, the second with the
 * state reset. The test at the end runs it for three forms, each with a lambda that picks the
 * report to preview.
 */
#include "reports/report_objects.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <stdexcept>

#include "core/shared_state.h"
#include "reports/graph_picture_report.h"
#include "reports/listing_reports.h"
#include "reports/table_reports.h"
#include "support/report_preview_hook.h"

namespace kv {
namespace {

using testing_support::DeletePendingWindows;
using testing_support::ScopedPreviewHook;

static_assert(ReportObject<TForm21> && ReportObject<TForm7> && ReportObject<TForm24>);

constexpr quint8 kUnusedMode = 250;  // no print mode of the program

// The argument chooses the outcome: 0 returns normally, 1 throws a std::runtime_error, and 2
// throws a plain int, which a handler for std::exception alone would let through.
class RecordingReport : public ReportPreview {
 public:
  explicit RecordingReport(int fail = 0) : fail_(fail) {}
  void ShowPreview() override {
    // Counted before the throw, so a failing preview still shows up as one call.
    ++calls;
    if (fail_ == 1) throw std::runtime_error("printer gone");
    if (fail_ == 2) throw 42;
  }
  int calls = 0;

 private:
  int fail_;
};

TEST(ReportObjects, PreviewReportShowsThePreviewOfAnExistingObjectAndSwallowsErrors) {
  QObject form;
  for (int fail : {0, 1, 2}) {
    RecordingReport report(fail);
    EXPECT_NO_THROW(PreviewReport(&form, &report));
    EXPECT_EQ(report.calls, 1) << fail;
  }
  RecordingReport report;
  PreviewReport(nullptr, &report);
  EXPECT_EQ(report.calls, 0);
  EXPECT_NO_THROW(PreviewReport(&form, nullptr));
}

// One print command's life of a report object: created without a window, kept while its variable is
// set, released when the preview closes, and deleted by the state reset when a command left it behind.
template <class T, class ReportOf>
::testing::AssertionResult CheckLife(QPointer<T>& var, ReportOf reportOf, const QString& name) {
  const auto fail = [] { return ::testing::AssertionFailure(); };
  const qsizetype windows = QApplication::topLevelWidgets().size();
  CreateFormOnceMode(var, kUnusedMode);
  if (!var) return fail() << "not created";
  if (var->objectName() != name) return fail() << "object name " << var->objectName().toStdString();
  if (QApplication::topLevelWidgets().size() != windows) return fail() << "it made a window";

  // A QPointer turns null when its object is destroyed, so this copy can tell a released variable
  // from a deleted object.
  const QPointer<T> first = var;
  CreateFormOnceMode(var, kUnusedMode - 1);
  if (var != first) return fail() << "a second command made a second object";
  if (PrintMode != kUnusedMode - 1) return fail() << "the second command's mode was not taken";

  bool setDuringPreview = false;
  {
    ScopedPreviewHook hook([&](Report& r) {
      // Noted while the preview runs, because the variable is empty again once PreviewReport
      // returns.
      setDuringPreview = var == first;
      r.Run();
    });
    PreviewReport(var, &reportOf(*var));
  }
  if (!setDuringPreview) return fail() << "the variable was empty during the preview";
  if (!var.isNull()) return fail() << "the variable is still set after the preview";
  // The variable is emptied first and the object may still wait for its deferred deletion, so
  // pending deletes are carried out before the object is checked.
  DeletePendingWindows();
  if (!first.isNull()) return fail() << "the object outlived its preview";

  CreateFormOnceMode(var, kUnusedMode);
  const QPointer<T> left = var;
  if (!left) return fail() << "not created again";
  ResetSharedState();
  if (!var.isNull() || !left.isNull()) return fail() << "the state reset left the object behind";
  return ::testing::AssertionSuccess();
}

TEST(ReportObjects, EachPrintCommandGetsAnObjectThatLivesUntilItsPreviewCloses) {
  EXPECT_TRUE(CheckLife(Form21, [](TForm21& f) -> Report& { return f.Rep_1; }, QStringLiteral("Form21"))) << "Form21";
  EXPECT_TRUE(CheckLife(Form7, [](TForm7& f) -> Report& { return f.Rep; }, QStringLiteral("Form7"))) << "Form7";
  EXPECT_TRUE(CheckLife(Form24, [](TForm24& f) -> Report& { return f.Rep; }, QStringLiteral("Form24"))) << "Form24";
}

}  // namespace
}  // namespace kv
