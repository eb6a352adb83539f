// The window "Fraction - Decimal number - Continued fraction": periodic and terminating decimal
// numbers to fractions, numbers to continued fractions and back.
#pragma once

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include "frames/number_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

struct DecimalFraction;

// A result picture of 49 pixels height, 417 wide and wider where a long number needs it; it remembers the
// texts drawn into it, in drawing order.
class FractionPicture : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 417, kHeight = 49;

  FractionPicture(const QString& name, QWidget* parent);
  // Puts the picture into a scroll area of its usual size, for a long result to be scrolled to.
  QScrollArea* InScrollArea();
  void Clear();
  // Writes a text with its top left at (x, y) in bold.
  void Text(int x, int y, const QString& text);
  void Line(int x1, int y1, int x2, int y2);
  const QStringList& Texts() const { return texts_; }
  // The place each text of Texts() takes in the picture.
  const QList<QRect>& Boxes() const { return boxes_; }
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Widens the picture to `right` pixels where it is narrower.
  void Reach(int right);

  QImage image_;
  QStringList texts_;
  QList<QRect> boxes_;
};

class TForm337 : public NumberWindowFrame {
  Q_OBJECT

 public:
  explicit TForm337(QWidget* parent = nullptr);

  void FormCreate();
  void Button1Click();  // period -> fraction
  void Button2Click();  // decimal number -> fraction
  void Button3Click();  // number -> continued fraction
  void Button4Click();  // continued fraction -> decimal number
  // The five examples, in menu order.
  void RunExample(int index);

  QLineEdit* Ed_Vorne = nullptr;
  QLineEdit* Ed_Periode = nullptr;
  QLineEdit* Ed_DezBruch = nullptr;
  FractionPicture* Image1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;  // "Fraction"
  QRadioButton* RadioButton1 = nullptr;  // "Decimal number"
  MaskEdit* Ed_Zaehler = nullptr;
  MaskEdit* Ed_Nenner = nullptr;
  QLabel* Lbl_Dezi = nullptr;
  QLineEdit* Ed_Dezi = nullptr;
  QLineEdit* Edit5 = nullptr;
  QLineEdit* Edit4 = nullptr;
  FractionPicture* Image2 = nullptr;
  QFrame* Panel1 = nullptr;
  QPushButton* Btn_Per_Bruch = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QPushButton* BitBtn4 = nullptr;
  QPushButton* Btn_Fertig = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int TextWidth(const QString& text) const;
  // The fraction part of both fraction conversions, right of a number text of width `w`.
  void DrawFractionPart(int w, const DecimalFraction& f);
};

extern QPointer<TForm337> Form337;

}  // namespace kv
