// "Point coordinates - Triangle" / "Point coordinates - Quadrilateral": the corners of the triangle and
// quadrilateral demonstrations typed in as numbers. OK stores them only when every field is a number
// and no two corners coincide.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

#include "platform/widget_declarations.h"

namespace kv {

class TForm93 : public QDialog {
 public:
  TForm93();

  // Shapes the dialog for the running demonstration (three or four rows) and fills in its corners.
  void Prepare();
  void Btn_FertigClick();
  void Btn_AbbruchClick();

  // Rows A .. D: labels, x and y fields, separators.
  QList<QLabel*> RowLabels;
  QList<MaskEdit*> XFields, YFields;
  QList<QLabel*> Separators;
  QFrame* Bevel1 = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* Btn_Abbruch = nullptr;

  int Corners() const { return corners_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  QList<MaskEdit*> ShownFields() const;

  int corners_ = 3;
  QStringList openedTexts_;
  QList<double> openedValues_;
};

extern QPointer<TForm93> Form93;

void InstallForm93();

}  // namespace kv
