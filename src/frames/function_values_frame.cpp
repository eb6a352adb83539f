/*
 * Calculates a table in the thread of the window itself and keeps the window responsive by letting
 * events through between rows. A derived window marks the start with BeginRun() and then asks the
 * run object before each row whether to go on. Keys, the close button and the close commands never
 * end the loop themselves: handled inside that poll, they set shared flags, which the loop reads
 * when the poll returns. Closing during a run is put off until the run has finished.
 */
#include "frames/function_values_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/decimal_separator.h"
#include "reports/table_reports.h"

namespace kv {

namespace {

// Messages are let through at most this often while a table is calculated.

const char* const kStepWidths[] = {"0,5", "0,2", "0,1", "0,05", "0,02", "0,01", "0,005", "0,002", "0,001"};

}  // namespace

// Sees the keys of the dialog before its controls: any key stops a running calculation.
class FunctionValuesFrame::KeyWatch : public QObject {
 public:
  // The filter sits on the application because a key goes first to the control with focus, not to
  // the window. As a child of the form it is deleted with it, and Qt then drops the filter.
  explicit KeyWatch(FunctionValuesFrame* form) : QObject(form), form_(form) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // An application filter also sees objects that are no widgets, so the type is tested before
    // the cast. Keys of other windows do not count.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == form_)
      form_->KeyPressed();
    // The key is only observed; the control still receives it.
    return false;
  }

 private:
  FunctionValuesFrame* form_;
};

FunctionValuesFrame::FunctionValuesFrame(TopicWindowRow row, quint8 printMode, QWidget* parent)
    : TopicWindowFrame(std::move(row), parent), printMode_(printMode) {
  setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
}

// The override cursor belongs to the whole application and would outlast the window.
FunctionValuesFrame::~FunctionValuesFrame() { RestoreCursor(); }

QComboBox* FunctionValuesFrame::NewStepWidthBox(QWidget* parent) {
  Cb_Schrittweite = new QComboBox(parent);
  Cb_Schrittweite->setObjectName(QStringLiteral("Cb_Schrittweite"));
  Cb_Schrittweite->setEditable(false);
  return Cb_Schrittweite;
}

void FunctionValuesFrame::FillStepWidths() {
  Cb_Schrittweite->clear();
  for (const char* step : kStepWidths) {
    QString text = QString::fromLatin1(step);
    // Without decimal comma "0,05" is listed as "0.05".
    if (!DecimalComma) text.replace(u',', u'.');
    Cb_Schrittweite->addItem(text);
  }
}

void FunctionValuesFrame::AddCalculateRow() {
  auto* buttons = new QHBoxLayout;
  Btn_Berechnen = new QPushButton(QStringLiteral("&Calculate"), this);
  Btn_Berechnen->setObjectName(QStringLiteral("Btn_Berechnen"));
  buttons->addWidget(Btn_Berechnen);
  buttons->addStretch(1);
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });
  // Drops whatever connections the button already had to this window, so that a click runs
  // Btn_FertigClick() alone.
  QObject::disconnect(Btn_Fertig, nullptr, this, nullptr);
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { Btn_FertigClick(); });
}

void FunctionValuesFrame::AddValuesMenus(bool helpWhileRunning) {
  AddItem(nullptr, QStringLiteral("Beenden1"), QStringLiteral("&Close"), [this] {
    abortRequested_ = true;
    close();
  });
  QMenu* print = AddMenu(QStringLiteral("Drucken2"), QStringLiteral("&Print"));
  AddItem(print, QStringLiteral("Drucken1"), QStringLiteral("Print preview"), [this] { Drucken1Click(); });
  AddItem(print, QStringLiteral("InZwischenablagekopieren1"), QStringLiteral("Copy to clipboard"),
          [this] { InZwischenablagekopieren1Click(); });
  AddItem(print, QStringLiteral("Fensterausdrucken1"), QStringLiteral("Print window"),
          [this] { Fensterausdrucken1Click(); });
  AddItem(nullptr, QStringLiteral("Hilfe1"), QStringLiteral("&Help"), [this, helpWhileRunning] {
    if (helpWhileRunning || !running_) Hilfe1Click();
  });
  new KeyWatch(this);
}

// Clears what was left from before: a key pressed while idle has set abortRequested_ too, and an
// old closeAfterRun_ would close the window after this run.
void FunctionValuesFrame::BeginRun() {
  abortRequested_ = false;
  running_ = true;
  closeAfterRun_ = false;
}

void FunctionValuesFrame::KeyPressed() {
  abortRequested_ = true;
  RestoreCursor();
}

// Qt stacks override cursors. cursorSet_ keeps this window to one entry, so that a single restore
// takes it away however often either method is called.
void FunctionValuesFrame::SetBusyCursor() {
  if (cursorSet_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  cursorSet_ = true;
}

void FunctionValuesFrame::RestoreCursor() {
  if (!cursorSet_) return;
  QApplication::restoreOverrideCursor();
  cursorSet_ = false;
}

// During a run a click only stops the calculation and the window stays open; a further click, once
// the run has ended, closes it.
void FunctionValuesFrame::Btn_FertigClick() {
  abortRequested_ = true;
  RestoreCursor();
  if (!running_) close();
}

void FunctionValuesFrame::closeEvent(QCloseEvent* event) {
  if (running_) {
    // The calculation stops at its next row and closes the window then.
    abortRequested_ = true;
    // Finish() reads this and calls close() again, by then with running_ false.
    closeAfterRun_ = true;
    event->ignore();
    return;
  }
  TopicWindowFrame::closeEvent(event);
}

void FunctionValuesFrame::Drucken1Click() {
  if (!running_) PreviewPrintMode(printMode_);
}

// The hook is kept by reference, so the caller's function must outlive the run; it may be empty.
FunctionValuesFrame::TableRun::TableRun(FunctionValuesFrame* form, QListWidget* list,
                                        const std::function<void()>& pollHook)
    : form_(form), list_(list), pollHook_(pollHook) {}

FunctionValuesFrame::TableRun::~TableRun() {
  if (finished_ || !form_) return;
  form_->running_ = false;
  form_->RestoreCursor();
}

void FunctionValuesFrame::TableRun::Flush() {
  if (gather) gather();
  if (!lines.isEmpty()) list_->addItems(lines);
  lines.clear();
}

// Between polls the answer is true without a look at the abort flag, so a key takes effect at the
// next poll and the rows up to then are still calculated.
bool FunctionValuesFrame::TableRun::Next() {
  if (!clock_.Due()) return true;
  // The rows so far are in the list before it is painted.
  Flush();
  if (pollHook_) pollHook_();
  QCoreApplication::processEvents();
  // A list that takes longer to lay out than the interval would otherwise be laid out every few rows.
  clock_.Restart();
  // form_ turns null when an event handled just now destroyed the window; the run then stops as
  // well.
  return form_ && !form_->abortRequested_;
}

void FunctionValuesFrame::TableRun::Finish(bool aborted) {
  // Tells the destructor that nothing is left to do.
  finished_ = true;
  if (!form_) return;
  form_->running_ = false;
  form_->RestoreCursor();
  if (aborted) {
    // An aborted table shows none of its rows: those already listed go, and those still in `lines`
    // are never added.
    list_->clear();
    list_->addItem(QStringLiteral("Calculation aborted"));
  } else {
    Flush();
  }
  // Comes last, after running_ is false, because closeEvent() refuses to close during a run.
  if (form_->closeAfterRun_) form_->close();
}

}  // namespace kv
