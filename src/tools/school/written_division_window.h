// The window "Written division": the quotient written digit by digit from the left, with the long
// division drawn step by step beside it.
#pragma once

#include <QImage>
#include <QPointer>
#include <array>

#include "platform/widget_declarations.h"
#include "tools/school/drill_frame.h"
#include "tools/school/written_arithmetic.h"

namespace kv {

// The drawing area of the written division.
class DivisionPicture : public QWidget {
  Q_OBJECT

 public:
  // The parent, when given, owns this widget and deletes it with itself, as usual in Qt.
  explicit DivisionPicture(QWidget* parent);
  QImage image;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TForm355 : public DrillWindow {
  Q_OBJECT

 public:
  explicit TForm355(QWidget* parent = nullptr);

  void FormCreate();
  void DigitPressed(int digit) override;
  void NewTask() override;
  void ShowResult() override;
  int HelpContext() const override { return 30085; }
  QString StatusText() const override { return QStringLiteral(" Division"); }

  // Hands out a reference to the window's own task, so a caller that keeps it sees later changes
  // and must not use it once the window is gone.
  const WrittenDivisionTask& Task() const { return task_; }
  const std::array<DisplayCell*, 7>& Cells() const { return cells_; }
  const QString& EnteredDigits() const { return entered_; }
  // The lines drawn so far, in order (the heading not included).
  const QStringList& DrawnLines() const { return drawn_; }
  QString DrawnHeading() const { return heading_; }
  // The size must be 4 to 7: 4 digits is index 0 and 7 digits index 3, and operator[] of
  // std::array does no range check.
  QRadioButton* DividendSize(int digits) const { return dividendSizes_[size_t(digits - 4)]; }
  // Takes 2 to 4 digits, at index 0 to 2; a 1 would turn into a huge size_t and reach far outside
  // the array.
  QRadioButton* DivisorSize(int digits) const { return divisorSizes_[size_t(digits - 2)]; }

  QLabel* Label18 = nullptr;  // the task
  QLabel* Lbl_Rest = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label20 = nullptr;
  MaskEdit* Ed_Wert1 = nullptr;
  MaskEdit* Ed_Wert2 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  DivisionPicture* PaintBox1 = nullptr;

 protected:
  void RunExample(int index) override;
  void ChoiceChanged(bool selfDefined) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool ReadSelfDefined(WrittenDivisionTask& task);
  void ShowDivisorZeroMessage();
  void DrawDivisionSteps();
  void DrawHeadingOnly();
  void DrawHeading(QPainter& painter) const;
  void ShowSolved();
  int CurrentCell() const;
  WrittenDivisionTask task_;
  QString entered_;
  bool showAllSteps_ = false;
  bool pictureReady_ = false;
  QStringList drawn_;
  QString heading_;
  // The braces here and on the two arrays below start the pointers as null; without them they
  // would be indeterminate until assigned.
  std::array<DisplayCell*, 7> cells_{};
  std::array<QRadioButton*, 4> dividendSizes_{};
  std::array<QRadioButton*, 3> divisorSizes_{};
};

// QPointer returns to null by itself when the window is destroyed, so test it before use; it does
// not own the window.
extern QPointer<TForm355> Form355;

}  // namespace kv
