// The print preview window of a report: one page at a time, drawn at the screen's own resolution for
// the zoom shown, with the commands to zoom, turn the pages and print.
#pragma once

#include <QDialog>
#include <QImage>

#include "reports/report_engine.h"

class QAction;
class QLabel;
class QScrollArea;

namespace kv {

class ReportPreviewWindow : public QDialog {
  Q_OBJECT

 public:
  enum class ZoomMode { WholePage, PageWidth, Fixed };

  // Runs the report once for the pages shown; printing runs it again from the start.
  explicit ReportPreviewWindow(Report& report, QWidget* parent = nullptr);

  int PageIndex() const { return page_; }
  int PageCount() const { return int(document_.pages.size()); }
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
  void Render();
  void UpdateCommands();

  Report& report_;
  ReportDocument document_;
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
