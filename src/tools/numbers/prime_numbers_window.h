// The window "Prime numbers": lists the numbers of one kind over a range, in a run that stays
// responsive and stops on any key.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "frames/number_window_frame.h"
#include "platform/busy_cursor.h"
#include "platform/widget_declarations.h"
#include "tools/numbers/prime_numbers.h"

namespace kv {

class PrimeLinesModel;

class TForm109 : public NumberWindowFrame {
  Q_OBJECT

 public:
  explicit TForm109(QWidget* parent = nullptr);
  ~TForm109() override;

  void FormCreate();
  void Btn_BerechnenClick();
  void Btn_FertigClick();
  // The kind buttons' handler: the range label of the kind.
  void KindClicked(PrimeKind kind);
  // The eight examples, in menu order.
  void RunExample(int index);
  void Drucken1Click();

  PrimeKind SelectedKind() const;
  void SelectKind(PrimeKind kind);
  // The lines of the result list.
  QStringList ResultLines() const;
  // Those lines as the list shows them (phi in the Euler lines); the print writes these.
  QStringList ShownLines() const;
  bool Busy() const { return busy_; }
  int TabStops() const;

  std::array<QRadioButton*, 8> kindButtons_{};  // in the order of PrimeKind
  QLabel* Label4 = nullptr;
  QLabel* Lbl_Anzeige = nullptr;
  MaskEdit* Ed_Von = nullptr;
  MaskEdit* Ed_Bis = nullptr;
  QListView* Lb_Prim = nullptr;
  QLabel* Lbl_Prim = nullptr;
  QLabel* Lbl_Count = nullptr;
  QLabel* Lbl_Untersuch = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Fertig = nullptr;

 protected:
  bool EscapeCloses() const override { return !busy_; }
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void Progress(qint64 examined, const QStringList& lines);
  void SetRunning(bool running);

  PrimeLinesModel* model_ = nullptr;
  TabStopDelegate* delegate_ = nullptr;
  bool eulerLines_ = false;
  QList<QAction*> exampleItems_;
  bool busy_ = false;
  bool abortRequested_ = false;
  bool closeRequested_ = false;
  QElapsedTimer sinceEvents_;
  std::optional<BusyCursor> hourglass_;
};

extern QPointer<TForm109> Form109;

// Called at every progress point of a run, where the window then processes pending events, in place
// of the 50 ms interval (tests drive a run through it).
using PrimeRunTick = std::function<void(TForm109&)>;
PrimeRunTick SetPrimeRunTickHook(PrimeRunTick hook);

// Registers print mode 22: the prime number table.
void RegisterPrimeTableReport();

}  // namespace kv
