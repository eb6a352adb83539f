// The window "Conversion of important physical quantities": a kind, two units and their ratios.
#pragma once

#include <QPointer>

#include "core/types.h"
#include "frames/number_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm79 : public NumberWindowFrame {
  Q_OBJECT

 public:
  explicit TForm79(QWidget* parent = nullptr);

  void FormActivate();
  // Chooses the kind of quantity of this number, as its button does.
  void ChooseKind(int kind);
  void Lb_LinksClick();
  void Ed_FaktorChange();
  void BeispielMasse1Click();
  void BeispielLnge1Click();
  void BeispielWinkel1Click();

  int QuantityKind() const { return quantityKind_; }
  Extended NumericValue() const { return numericValue_; }
  QToolButton* KindButton(int kind) const;

  QListWidget* Lb_Links = nullptr;
  QListWidget* Lb_Rechts = nullptr;
  MaskEdit* Ed_Faktor = nullptr;
  QLabel* StaticText1 = nullptr;  // the conversion factor
  QLabel* StaticText2 = nullptr;  // the relation
  QPushButton* Btn_Fertig = nullptr;

 protected:
  bool event(QEvent* event) override;

 private:
  void RunExample(int kind, int left, int right);
  Extended ConvertQuantity() const;

  int quantityKind_ = 0;
  Extended numericValue_ = 1;
  bool updating_ = false;
  bool activatedOnce_ = false;
  QList<QToolButton*> kindButtons_;
};

extern QPointer<TForm79> Form79;

}  // namespace kv
