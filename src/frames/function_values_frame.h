// The frame of the function-value tables: the step widths, "&Calculate" beside the close button, the
// menus "&Close", "&Print" and "&Help", and a calculation that lets messages through while it runs and
// that any key of the window or the close commands stop.
#pragma once

#include <QPointer>
#include <QStringList>
#include <functional>

#include "core/poll_clock.h"
#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

class FunctionValuesFrame : public TopicWindowFrame {
  Q_OBJECT

 public:
  FunctionValuesFrame(TopicWindowRow row, quint8 printMode, QWidget* parent = nullptr);
  ~FunctionValuesFrame() override;

  bool CalculationRunning() const { return running_; }

  virtual void Btn_BerechnenClick() = 0;
  void Btn_FertigClick();
  void Drucken1Click() override;

  QComboBox* Cb_Schrittweite = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

 protected:
  // One calculation that fills `list`: Next() comes before each row and says whether to go on; every
  // 10 ms it moves the rows gathered in `lines` to the list and lets pending events through. Finish()
  // shows what is left, or "Calculation aborted", and closes a window asked to close meanwhile.
  class TableRun {
   public:
    TableRun(FunctionValuesFrame* form, QListWidget* list, const std::function<void()>& pollHook);
    // A run left by an exception ends here, so that the window can close again.
    ~TableRun();
    bool Next();
    void Finish(bool aborted);
    QStringList lines;
    // Called before the rows go to the list: a run that keeps its rows elsewhere adds them to `lines`.
    std::function<void()> gather;

   private:
    void Flush();
    QPointer<FunctionValuesFrame> form_;
    QListWidget* list_;
    const std::function<void()>& pollHook_;
    PollClock clock_{10};
    bool finished_ = false;
  };

  QComboBox* NewStepWidthBox(QWidget* parent);
  // The nine step widths from 0,5 to 0,001 with the decimal separator.
  void FillStepWidths();
  // "&Calculate", a stretch and the close button, which only closes when no table is calculated.
  void AddCalculateRow();
  // The menus and the key watch, after the controls; "&Help" waits for the run unless helpWhileRunning.
  void AddValuesMenus(bool helpWhileRunning = false);
  void ResetRun() { running_ = abortRequested_ = false; }
  void BeginRun();
  void SetBusyCursor();
  void RestoreCursor();

  bool EscapeCloses() const override { return !running_; }
  void closeEvent(QCloseEvent* event) override;

 private:
  class KeyWatch;
  void KeyPressed();

  quint8 printMode_;
  bool running_ = false;
  bool abortRequested_ = false;
  bool closeAfterRun_ = false;
  bool cursorSet_ = false;
};

}  // namespace kv
