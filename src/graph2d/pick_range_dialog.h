// The window "Mouse - Pick range": how close to a grip or demonstration point a press must be.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/widget_declarations.h"

namespace kv {

class TForm4 : public QWidget {
 public:
  explicit TForm4(QWidget* parent = nullptr);
  void FormCreate();

  void Btn_OkClick();
  void Hilfe1Click();
  // The selected item of the group in use, -1 when none is.
  int ItemIndex() const;
  void SetItemIndex(int item);
  int HelpContext() const { return helpContext_; }

  QLabel* Stat_1 = nullptr;
  QLabel* Stat_2 = nullptr;
  QGroupBox* Rg_Fang = nullptr;          // the triangle graphs
  QGroupBox* Rg_Fang_Schnitt = nullptr;  // all others
  QPushButton* BtnOK = nullptr;
  QPushButton* Btn_Abbruch = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QButtonGroup* Group() const;

  QButtonGroup* triangleItems_ = nullptr;
  QButtonGroup* generalItems_ = nullptr;
  int helpContext_ = 0;
};

extern QPointer<TForm4> Form4;

}  // namespace kv
