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

class RecordingReport : public ReportPreview {
 public:
  explicit RecordingReport(int fail = 0) : fail_(fail) {}
  void ShowPreview() override {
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
void CheckLife(QPointer<T>& var, ReportOf reportOf, const QString& name) {
  const qsizetype windows = QApplication::topLevelWidgets().size();
  CreateFormOnceMode(var, kUnusedMode);
  ASSERT_TRUE(var);
  EXPECT_EQ(var->objectName(), name);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);

  const QPointer<T> first = var;
  CreateFormOnceMode(var, kUnusedMode - 1);
  EXPECT_EQ(var, first);
  EXPECT_EQ(PrintMode, kUnusedMode - 1);

  bool setDuringPreview = false;
  {
    ScopedPreviewHook hook([&](Report& r) {
      setDuringPreview = var == first;
      r.Run();
    });
    PreviewReport(var, &reportOf(*var));
  }
  EXPECT_TRUE(setDuringPreview);
  EXPECT_TRUE(var.isNull());
  DeletePendingWindows();
  EXPECT_TRUE(first.isNull());

  CreateFormOnceMode(var, kUnusedMode);
  const QPointer<T> left = var;
  ASSERT_TRUE(left);
  ResetSharedState();
  EXPECT_TRUE(var.isNull());
  EXPECT_TRUE(left.isNull());
}

TEST(ReportObjects, EachPrintCommandGetsAnObjectThatLivesUntilItsPreviewCloses) {
  {
    SCOPED_TRACE("Form21");
    CheckLife(Form21, [](TForm21& f) -> Report& { return f.Rep_1; }, QStringLiteral("Form21"));
  }
  {
    SCOPED_TRACE("Form7");
    CheckLife(Form7, [](TForm7& f) -> Report& { return f.Rep; }, QStringLiteral("Form7"));
  }
  {
    SCOPED_TRACE("Form24");
    CheckLife(Form24, [](TForm24& f) -> Report& { return f.Rep; }, QStringLiteral("Form24"));
  }
}

}  // namespace
}  // namespace kv
