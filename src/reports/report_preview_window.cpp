/*
 * Runs a report to count its pages, keeps a bounded window of them laid out and draws the current
 * one into an image at the chosen zoom. Paging goes through ShowPage, which lays pages out again
 * when the wanted one is not held; zoom commands and resizes settle zoom_ first. Both end in
 * Render, which draws from held_, page_ and zoom_ and then refreshes the labels and the enabled
 * commands. Printing does not use the held pages but runs the report again.
 */
#include "reports/report_preview_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/messages.h"
#include "core/window_helpers.h"
#include "platform/printer.h"
#include "platform/screen_info.h"

namespace kv {

namespace {

constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 8.0;
constexpr double kZoomStep = 1.25;
constexpr int kPageMargin = 12;  // grey border around the page, in screen pixels

}  // namespace

ReportPreviewWindow::ReportPreviewWindow(Report& report, QWidget* parent)
    : QDialog(parent), report_(report), setup_(report.setup) {
  // The taker accepts each page, so the run goes on to the end of the report and its result is the
  // full page count; pages from index 12 on are counted without being laid out.
  pageCount_ = report_.RunPages([](int index) { return index < kHeldPages; },
                                [this](int index, ReportPage&& page) {
                                  held_.emplace(index, std::move(page));
                                  return true;
                                });
  setObjectName(QStringLiteral("ReportPreview"));
  setWindowTitle(QStringLiteral("Print preview"));

  auto* tools = new QToolBar(this);
  tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QAction* whole = AddAction(QStringLiteral("WholePage"), QStringLiteral("Whole page"), QKeySequence());
  QAction* width = AddAction(QStringLiteral("PageWidth"), QStringLiteral("Page width"), QKeySequence());
  zoomIn_ = AddAction(QStringLiteral("ZoomIn"), QStringLiteral("Zoom in"), QKeySequence::ZoomIn);
  zoomOut_ = AddAction(QStringLiteral("ZoomOut"), QStringLiteral("Zoom out"), QKeySequence::ZoomOut);
  first_ = AddAction(QStringLiteral("FirstPage"), QStringLiteral("First page"), QKeySequence(Qt::CTRL | Qt::Key_Home));
  previous_ = AddAction(QStringLiteral("PreviousPage"), QStringLiteral("Previous page"), QKeySequence(Qt::Key_PageUp));
  next_ = AddAction(QStringLiteral("NextPage"), QStringLiteral("Next page"), QKeySequence(Qt::Key_PageDown));
  last_ = AddAction(QStringLiteral("LastPage"), QStringLiteral("Last page"), QKeySequence(Qt::CTRL | Qt::Key_End));
  QAction* print = AddAction(QStringLiteral("Print"), QStringLiteral("&Print..."), QKeySequence::Print);
  QAction* close = AddAction(QStringLiteral("Close"), QStringLiteral("&Close"), QKeySequence());
  tools->addAction(whole);
  tools->addAction(width);
  tools->addAction(zoomIn_);
  tools->addAction(zoomOut_);
  zoomLabel_ = new QLabel(tools);
  zoomLabel_->setObjectName(QStringLiteral("ZoomText"));
  zoomLabel_->setMinimumWidth(60);
  zoomLabel_->setAlignment(Qt::AlignCenter);
  tools->addWidget(zoomLabel_);
  tools->addSeparator();
  tools->addAction(first_);
  tools->addAction(previous_);
  pageLabel_ = new QLabel(tools);
  pageLabel_->setObjectName(QStringLiteral("PageText"));
  pageLabel_->setMinimumWidth(90);
  pageLabel_->setAlignment(Qt::AlignCenter);
  tools->addWidget(pageLabel_);
  tools->addAction(next_);
  tools->addAction(last_);
  tools->addSeparator();
  tools->addAction(print);
  tools->addAction(close);

  connect(whole, &QAction::triggered, this, [this] { SetZoomMode(ZoomMode::WholePage); });
  connect(width, &QAction::triggered, this, [this] { SetZoomMode(ZoomMode::PageWidth); });
  connect(zoomIn_, &QAction::triggered, this, [this] { SetZoom(zoom_ * kZoomStep); });
  connect(zoomOut_, &QAction::triggered, this, [this] { SetZoom(zoom_ / kZoomStep); });
  connect(first_, &QAction::triggered, this, [this] { ShowPage(0); });
  connect(previous_, &QAction::triggered, this, [this] { ShowPage(page_ - 1); });
  connect(next_, &QAction::triggered, this, [this] { ShowPage(page_ + 1); });
  connect(last_, &QAction::triggered, this, [this] { ShowPage(PageCount() - 1); });
  connect(print, &QAction::triggered, this, &ReportPreviewWindow::PrintClick);
  connect(close, &QAction::triggered, this, &QDialog::reject);

  pageView_ = new QLabel;
  pageView_->setObjectName(QStringLiteral("PageView"));
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("PageArea"));
  scroll_->setAlignment(Qt::AlignCenter);
  scroll_->setBackgroundRole(QPalette::Dark);
  scroll_->setWidget(pageView_);
  // The filter watches the scroll area itself, not its viewport, so scroll bars that come and go
  // inside it do not trigger a new fit.
  scroll_->installEventFilter(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(tools);
  layout->addWidget(scroll_, 1);

  // Most of the screen, so the whole page shows as large as it can.
  const QSize screen = CurrentScreenSize();
  // On a screen of 1920 by 1080 this gives 1536 by 918. On one 800 wide the minimum of 900 gives
  // way to 760, so the window still fits.
  resize(std::min(screen.width() - 40, std::max(900, screen.width() * 4 / 5)),
         std::min(screen.height() - 60, std::max(700, screen.height() * 17 / 20)));
  // A first fit for the size known so far; when the layout gives the scroll area its real size,
  // eventFilter fits again.
  FitZoom();
  Render();
}

QAction* ReportPreviewWindow::AddAction(const QString& name, const QString& caption, const QKeySequence& shortcut) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  addAction(action);
  return action;
}

// An index outside the report is clamped, so callers may pass page_ - 1 or page_ + 1 unchecked;
// with no pages it becomes 0. The page must be held before Render runs, because Render only looks
// it up.
void ReportPreviewWindow::ShowPage(int index) {
  index = std::clamp(index, 0, std::max(0, PageCount() - 1));
  if (index == page_) return;
  page_ = index;
  if (!held_.count(page_)) LayOutAround(page_);
  Render();
}

// For page index 20 of 40, first is min(17, 28) = 17 and last is 28: three pages before it and
// eight after. For index 39 the window slides back to 28 to 39, so it stays full at the report's
// end.
void ReportPreviewWindow::LayOutAround(int index) {
  // Mostly the pages after it, which paging on shows next.
  const int first = std::max(0, std::min(index - kHeldPages / 4, pageCount_ - kHeldPages));
  const int last = first + kHeldPages - 1;
  // Emptied first, so that old and new pages together do not exceed kHeldPages, and because
  // emplace would keep an old page under the same index.
  held_.clear();
  report_.RunPages([first, last](int i) { return i >= first && i <= last; },
                   [this, last](int i, ReportPage&& page) {
                     held_.emplace(i, std::move(page));
                     return i < last;
                   });
}

void ReportPreviewWindow::SetZoomMode(ZoomMode mode) {
  mode_ = mode;
  FitZoom();
  Render();
}

void ReportPreviewWindow::SetZoom(double zoom) {
  mode_ = ZoomMode::Fixed;
  zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
  Render();
}

void ReportPreviewWindow::FitZoom() {
  if (mode_ == ZoomMode::Fixed) return;
  // The viewport size as if no scroll bars were shown, so the fit does not depend on whether bars
  // are visible now.
  const QSize room = scroll_->maximumViewportSize() - QSize(2 * kPageMargin, 2 * kPageMargin);
  const double pageWidth = setup_.PageWidth();
  const double pageHeight = setup_.PageHeight();
  double zoom = 1.0;
  if (mode_ == ZoomMode::WholePage) {
    // The tighter side decides: with room for 976 by 776 and a page of 794 by 1123, the ratios are
    // 1.23 and 0.69, and 0.69 is taken.
    zoom = std::min(room.width() / pageWidth, room.height() / pageHeight);
  } else {
    // Fitting the width leaves room for the vertical scroll bar the taller page then needs.
    zoom = (room.width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_)) / pageWidth;
  }
  zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
}

void ReportPreviewWindow::Render() {
  // Drawn for the screen's pixels, so nothing is reduced again on the way to the screen.
  const qreal ratio = pageView_->devicePixelRatioF();
  // At zoom 0.5 on a screen with ratio 2 the scale is 1.0: a page 794 wide is drawn with 794
  // pixels and shown 397 wide.
  const double scale = zoom_ * ratio;
  const QSize size(std::max(1, int(std::lround(setup_.PageWidth() * scale))),
                   std::max(1, int(std::lround(setup_.PageHeight() * scale))));
  QImage page(size, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A report without pages leaves the sheet white.
    if (const ReportPage* shown = HeldPage(page_)) DrawReportPage(painter, *shown, scale);
  }
  // Set only after drawing: scale already contains the ratio, and a painter on an image that
  // carries it would apply it a second time.
  page.setDevicePixelRatio(ratio);
  shown_ = page;
  pageView_->setPixmap(QPixmap::fromImage(page));
  // The scroll area does not resize its widget by default, so the label gets the page's size here.
  pageView_->resize(page.deviceIndependentSize().toSize());
  UpdateCommands();
}

void ReportPreviewWindow::UpdateCommands() {
  const int count = PageCount();
  pageLabel_->setText(QStringLiteral("Page %1 of %2").arg(count ? page_ + 1 : 0).arg(count));
  zoomLabel_->setText(QStringLiteral("%1 %").arg(int(std::lround(zoom_ * 100))));
  first_->setEnabled(page_ > 0);
  previous_->setEnabled(page_ > 0);
  next_->setEnabled(page_ + 1 < count);
  last_->setEnabled(page_ + 1 < count);
  zoomIn_->setEnabled(zoom_ < kMaxZoom);
  zoomOut_->setEnabled(zoom_ > kMinZoom);
}

// Cancelling the dialog, refusing to overwrite or a failed output returns before accept, which
// leaves the preview open; accept runs only after the output succeeded.
void ReportPreviewWindow::PrintClick() {
  QPrinter& printer = SharedPrinter();
  printer.setPageSize(QPageSize(setup_.paper));  // the dialog offers the report's paper
  printer.setPageOrientation(setup_.orientation);
  QPrintDialog dialog(&printer, this);
  ShowForm(&dialog, 1);
  if (dialog.result() != QDialog::Accepted) return;
  if (const QString pdf = PdfOutputFile(printer); !pdf.isEmpty()) {
    // The dialog asked about the name as typed; the name with its ending may be another file.
    if (pdf != printer.outputFileName() && QFileInfo::exists(pdf) &&
        AskCatalogMessage(26, {QDir::toNativeSeparators(pdf)}, MsgWarning, MbYes | MbNo) != MrYes)
      return;
    printer.setOutputFileName(pdf);
    if (!report_.WritePdf(pdf)) {
      ShowPlainMessage("The report could not be written to the file " + QDir::toNativeSeparators(pdf) +
                           ". The file was not changed.",
                       MsgError);
      return;
    }
    accept();
    return;
  }
  if (!report_.Print(printer)) {
    ShowPlainMessage(QStringLiteral("The report could not be printed."), MsgError);
    return;
  }
  accept();
}

bool ReportPreviewWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scroll_ && event->type() == QEvent::Resize && mode_ != ZoomMode::Fixed) {
    const double before = zoom_;
    FitZoom();
    // In page width mode a change of height alone leaves the zoom as it was, and the page need not
    // be drawn again.
    if (zoom_ != before) Render();
  }
  return QDialog::eventFilter(watched, event);
}

void ReportPreviewWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The window's screen decides the pixel ratio the page is drawn for.
  if (!qFuzzyCompare(shown_.devicePixelRatio(), pageView_->devicePixelRatioF())) Render();
}

}  // namespace kv
