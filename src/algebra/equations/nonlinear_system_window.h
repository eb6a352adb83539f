// The window "Non-linear equation system": up to three equations f(u, v, w) = 0 and the real
// solutions found, one row each.
#pragma once

#include <QPointer>
#include <QStringList>
#include <array>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kNonlinearSystemHelp = 4550;
inline constexpr int kNonlinearSystemPrintMode = 101;

class TForm233 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm233(QWidget* parent = nullptr);

  void Btn_BerechnenClick();
  void Formelspeichern1Click();
  void Formelholen1Click();
  void Example(int number);

  QFrame* Pan_Oben = nullptr;
  std::array<QLineEdit*, 3> Ed_Formel{};  // Ed_Formel1 … Ed_Formel3
  std::array<QRadioButton*, 3> Rb{};      // Rb_1 … Rb_3: the equation field entered last
  QListWidget* Lb_Ausgabe = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
  QLineEdit* MarkedField() const;
  // The three equations as typed, without the blanks around them.
  QStringList FormulaTexts() const;
  QStringList keptFormulas_;  // what the last example put into the equation fields
};

extern QPointer<TForm233> Form233;

}  // namespace kv
