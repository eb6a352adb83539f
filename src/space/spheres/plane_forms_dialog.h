// The dialog "Other plane forms" of the sphere-and-plane window: a plane in point-direction form,
// through three points or as a coordinate equation, handed back to the window as a normal vector and a
// point.
#pragma once

#include <QPointer>
#include <array>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm102 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm102(QWidget* parent = nullptr);
  ~TForm102() override;

  // "&Add": converts the chosen form and writes it into the sphere-and-plane window, then closes;
  // false (the dialog stays open, nothing written) when a field is no number or the form gives no plane.
  bool Btn_UebernehmenClick();
  void Beispiell11Click();
  void Beispiel21Click();
  void Beispiel31Click();

  // Ed_1 … Ed_18, then Ed_X, Ed_Y, Ed_Z, Ed_Zahl.
  QList<MaskEdit*> InputFields() const;

  QFrame* Pan_Oben = nullptr;
  QFrame* Pan_Unten = nullptr;
  QFrame* Panel1 = nullptr;
  QFrame* Panel2 = nullptr;
  QFrame* Panel3 = nullptr;
  QRadioButton* Rb_PR = nullptr;
  QRadioButton* Rb_3P = nullptr;
  QRadioButton* Rb_Koord = nullptr;
  std::array<MaskEdit*, 18> Fields{};  // Ed_1 … Ed_18
  MaskEdit* Ed_X = nullptr;
  MaskEdit* Ed_Y = nullptr;
  MaskEdit* Ed_Z = nullptr;
  MaskEdit* Ed_Zahl = nullptr;
  QPushButton* BtnOK = nullptr;
  QToolButton* Image13 = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
  void Example(int example);
  void Refuse(MaskEdit* first);
};

extern QPointer<TForm102> Form102;

}  // namespace kv
