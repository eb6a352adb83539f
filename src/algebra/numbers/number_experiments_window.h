// The window "Numbers": a laboratory of classic number experiments listed step by step, and Buffon's
// needle experiment drawn on a ruled field.
#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <optional>
#include <random>

#include "algebra/numbers/buffon_needle.h"
#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

class TabStopDelegate;

inline constexpr int kNumbersHelp = 4960;
inline constexpr int kNumbersPrintMode = 105;

// The kinds of the radio group, by item index.
enum class NumberKind : int {
  Heron = 0,
  Pythagorean = 1,
  PiDigits = 2,
  Leibniz = 3,
  Random1 = 4,
  Random2 = 5,
  Buffon = 6,
  Collatz = 7,
};

// Tests fix the seed of the window's random numbers; nothing seeds them from the clock.
void SetNumberLaboratorySeed(std::optional<unsigned> seed);

class TForm237 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm237(QWidget* parent = nullptr);

  void Btn_BerechnenClick();
  void Rg_AuswahlClick();
  // The example of a kind: its values, then "&Calculate".
  void Beispiel11Click(NumberKind kind);
  void Drucken1Click() override;

  // Buffon's needle.
  void ButtonTossClick();
  void ButtonResetClick();
  void ButtonCancelClick();
  void SpinButtonGroupCountUpClick();
  void SpinButtonGroupCountDownClick();
  void SpinEditParallelLinesChange();

  NumberKind Kind() const;
  void SelectKind(NumberKind kind);
  QStringList ResultLines() const;
  int GroupCount() const { return groupCount_; }
  const NeedleField& Field() const { return field_; }
  int WarningBeeps() const { return warningBeeps_; }
  // Run after every refresh of a running toss group (tests press keys there).
  void SetTossRefreshHook(std::function<void()> hook) { tossRefresh_ = std::move(hook); }

  QFrame* Pan_Oben = nullptr;
  QGroupBox* Rg_Auswahl = nullptr;
  QButtonGroup* kinds_ = nullptr;
  QGroupBox* Groupbox1 = nullptr;  // the value box
  QGroupBox* Groupbox2 = nullptr;  // the result box
  MaskEdit* Ed_1 = nullptr;
  MaskEdit* Ed_2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label4 = nullptr;
  QListWidget* Lb_Werte = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  // Buffon's needle.
  QWidget* buffonPanel_ = nullptr;
  QLabel* ImageTosses = nullptr;
  QLabel* LabelTosses = nullptr;
  QLabel* LabelPIApprox = nullptr;
  QLabel* LabelPIApproxValue = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* LabelGroupCount = nullptr;
  QLabel* Label2 = nullptr;
  QSpinBox* SpinEditParallelLines = nullptr;
  QToolButton* SpinButtonGroupCountUp = nullptr;
  QToolButton* SpinButtonGroupCountDown = nullptr;
  QPushButton* ButtonReset = nullptr;
  QPushButton* ButtonCancel = nullptr;

 protected:
  void StartState() override;
  bool EscapeCloses() const override { return !CalculationRunning(); }
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void BuildBuffonControls(QWidget* parent);
  void BuildMenus();
  void SetFieldTexts();
  void ShowBuffonControls(bool buffon);
  void Calculate();
  void ResetNeedleField();
  void ShowField();
  void ShowTossCounts();
  void ShowGroupCount();
  void ReseedFromClock();

  TabStopDelegate* delegate_ = nullptr;
  QMenu* printMenu_ = nullptr;
  NeedleField field_;
  std::mt19937 random_;
  int groupCount_ = 1;
  int warningBeeps_ = 0;
  bool tossing_ = false;
  bool fieldTextsSet_ = false;
  std::function<void()> tossRefresh_;
};

extern QPointer<TForm237> Form237;

}  // namespace kv
