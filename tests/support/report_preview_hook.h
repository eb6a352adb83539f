// Stands in for the report preview while it lives, then puts back the hook it replaced; and lets the
// windows released with deleteLater go.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <utility>

#include "reports/report_engine.h"

namespace kv::testing_support {

class ScopedPreviewHook {
 public:
  explicit ScopedPreviewHook(ReportPreviewHook hook) : old_(SetReportPreviewHook(std::move(hook))) {}
  ~ScopedPreviewHook() { SetReportPreviewHook(std::move(old_)); }
  ScopedPreviewHook(const ScopedPreviewHook&) = delete;
  ScopedPreviewHook& operator=(const ScopedPreviewHook&) = delete;

 private:
  ReportPreviewHook old_;
};

inline void DeletePendingWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace kv::testing_support
