// Stands in for the report preview while it lives, then puts back the hook it replaced; and lets the
// windows released with deleteLater go.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <utility>

#include "reports/report_engine.h"

namespace kv::testing_support {

// A report page drawn at one device pixel per report pixel.
inline QImage RenderReportPage(const ReportDocument& doc, int pageIndex = 0) {
  QImage page(doc.setup.PageWidth(), doc.setup.PageHeight(), QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  DrawReportPage(painter, doc, pageIndex, 1.0);
  return page;
}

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
