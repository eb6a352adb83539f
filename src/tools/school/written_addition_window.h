// The window "Written addition" / "Written subtraction": a column sum or difference that the pupil
// writes digit by digit from the units, with each column explained.
#pragma once

#include <QPointer>
#include <array>

#include "platform/widget_declarations.h"
#include "tools/school/drill_frame.h"
#include "tools/school/written_arithmetic.h"

namespace kv {

class TForm354 : public DrillWindow {
  Q_OBJECT

 public:
  explicit TForm354(QWidget* parent = nullptr);

  void FormCreate();
  void DigitPressed(int digit) override;
  void NewTask() override;
  void ShowResult() override;
  int HelpContext() const override;
  QString StatusText() const override;

  bool Subtraction() const { return subtraction_; }
  const WrittenSumTask& Task() const { return task_; }
  // The answer cells in fill order (units first).
  const std::array<DisplayCell*, 7>& Cells() const { return cells_; }
  // The size buttons "2-digit" ... "6-digit".
  QRadioButton* SizeButton(int digits) const { return sizes_[size_t(digits - 2)]; }

  QLabel* Lbl_Art = nullptr;
  QLabel* Label20 = nullptr;  // the column calculation
  QLabel* Label7 = nullptr;   // the success text
  QLabel* Label21 = nullptr;  // the carry
  QLabel* Label18 = nullptr;  // the digit to write
  QFrame* Panel2 = nullptr;   // the line under the task
  MaskEdit* Ed_Wert1 = nullptr;
  MaskEdit* Ed_Wert2 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox7 = nullptr;

 protected:
  void RunExample(int index) override;
  void ChoiceChanged(bool selfDefined) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowSolved();
  int CurrentColumn() const;
  bool subtraction_ = false;
  WrittenSumTask task_;
  std::array<DisplayCell*, 7> cells_{};
  std::array<QLabel*, 6> upperDigits_{};
  std::array<QLabel*, 6> lowerDigits_{};
  std::array<QRadioButton*, 5> sizes_{};
  QLabel* Label19 = nullptr;
  QLabel* Label22 = nullptr;
};

extern QPointer<TForm354> Form354;

}  // namespace kv
