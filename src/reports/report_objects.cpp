/*
 * Opens a report's preview only when both form and report exist.
 */
#include "reports/report_objects.h"

namespace kv {

void PreviewReport(const QObject* form, ReportPreview* report) {
  if (!form || !report) return;
  try {
    report->ShowPreview();
  } catch (...) {
  }
}

}  // namespace kv
