// The print preview window of a report: one page at a time, drawn at the screen's own resolution for
// the zoom shown, with the commands to zoom, turn the pages and print.
#pragma once

#include <QDialog>
#include <QImage>
#include <map>

#include "platform/widget_declarations.h"
#include "reports/report_engine.h"

namespace kv {

class ReportPreviewWindow : public QDialog {
  Q_OBJECT

 public:
  enum class ZoomMode { WholePage, PageWidth, Fixed };

  // Runs the report once to count its pages, laying out the first few; a page further on is laid out
  // by a run from the start when it is shown. Printing runs the report again from the start.
  explicit ReportPreviewWindow(Report& report, QWidget* parent = nullptr);

  // The laid-out pages the preview holds at most, whatever the length of the report.
  static constexpr int kHeldPages = 12;

  int PageIndex() const { return page_; }
  int PageCount() const { return pageCount_; }
  int HeldPageCount() const { return int(held_.size()); }
  // The laid-out page of this index while the preview holds it, or null.
  const ReportPage* HeldPage(int index) const {
    const auto it = held_.find(index);
    return it == held_.end() ? nullptr : &it->second;
  }
  ZoomMode Mode() const { return mode_; }
  double Zoom() const { return zoom_; }  // screen pixels per report pixel

  // The page as it is shown, at the screen's pixels.
  const QImage& ShownPage() const { return shown_; }

  void ShowPage(int index);
  void SetZoomMode(ZoomMode mode);
  void SetZoom(double zoom);  // a fixed zoom

  // Prints the report on the program's printer; a printer that is not directed into a file is chosen in
  // the print dialog first. The preview closes once the report has printed.
  void PrintClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QAction* AddAction(const QString& name, const QString& caption, const QKeySequence& shortcut);
  void FitZoom();
  void LayOutAround(int index);
  void Render();
  void UpdateCommands();

  Report& report_;
  ReportPageSetup setup_;
  int pageCount_ = 0;
  std::map<int, ReportPage> held_;  // laid-out pages by index, a run of at most kHeldPages
  int page_ = 0;
  ZoomMode mode_ = ZoomMode::WholePage;
  double zoom_ = 1.0;
  QImage shown_;
  QScrollArea* scroll_ = nullptr;
  QLabel* pageView_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QLabel* zoomLabel_ = nullptr;
  QAction* first_ = nullptr;
  QAction* previous_ = nullptr;
  QAction* next_ = nullptr;
  QAction* last_ = nullptr;
  QAction* zoomIn_ = nullptr;
  QAction* zoomOut_ = nullptr;
};

}  // namespace kv
