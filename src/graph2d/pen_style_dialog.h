// The window "Pen style": chooses the pen style of the 2D graph's grid lines.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/widget_declarations.h"

namespace kv {

class TForm8 : public QWidget {
 public:
  explicit TForm8(QWidget* parent = nullptr);
  void FormCreate();

  // "&Use": GraphGridPenStyle := the style of the chosen item; the window stays open.
  void BtnOKClick();
  int ItemIndex() const;
  void SetItemIndex(int item);

  QGroupBox* Rg = nullptr;
  QButtonGroup* items_ = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* Btn_Abbruch = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

extern QPointer<TForm8> Form8;

// A sample of a grid pen style (0 solid, 1 dash, 2 dot, 3 dash-dot), 65 by 15 pixels.
QPixmap PenStyleSample(int penStyle);

}  // namespace kv
