// The window "Written multiplication": one partial product per digit of the second factor, then
// their column sum, each digit written by the pupil and each step explained.
#pragma once

#include <QPointer>
#include <array>

#include "platform/widget_declarations.h"
#include "tools/school/drill_frame.h"
#include "tools/school/written_arithmetic.h"

namespace kv {

class TForm356 : public DrillWindow {
  Q_OBJECT

 public:
  explicit TForm356(QWidget* parent = nullptr);

  void FormCreate();
  void DigitPressed(int digit) override;
  void NewTask() override;
  void ShowResult() override;
  int HelpContext() const override { return 30084; }
  QString StatusText() const override { return QStringLiteral(" Multiplication"); }

  const WrittenProductTask& Task() const { return task_; }
  // Ed_1 ... Ed_45.
  DisplayCell* Cell(int number) const { return cells_[size_t(number - 1)]; }
  // The cell of row 1 .. RowCount (RowCount + 1: the product) and place j from the row's units.
  DisplayCell* CellAt(int row, int place) const;
  QRadioButton* FirstSize(int digits) const { return firstSizes_[size_t(digits - 2)]; }
  QRadioButton* SecondSize(int digits) const { return secondSizes_[size_t(digits - 2)]; }

  QLabel* Label20 = nullptr;
  QLabel* Label21 = nullptr;
  QLabel* Label16 = nullptr;
  std::array<QLabel*, 4> signs{};  // Label10, Label13, Label14 ("+"), Label15 ("=")
  QFrame* Panel2 = nullptr;
  MaskEdit* Ed_Wert1 = nullptr;
  MaskEdit* Ed_Wert2 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QGroupBox* GroupBox7 = nullptr;

 protected:
  void RunExample(int index) override;
  void ChoiceChanged(bool selfDefined) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply(const WrittenProductTask::Step& step);
  WrittenProductTask task_;
  std::array<DisplayCell*, 45> cells_{};
  std::array<QLabel*, 4> firstDigits_{};   // Label5 (units) ... Label2
  std::array<QLabel*, 4> secondDigits_{};  // Label6 (first digit) ... Label9
  std::array<QRadioButton*, 3> firstSizes_{};
  std::array<QRadioButton*, 3> secondSizes_{};
};

extern QPointer<TForm356> Form356;

}  // namespace kv
