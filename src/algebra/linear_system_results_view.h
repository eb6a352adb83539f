// The dialog "Results linear set of equations": the unknowns computed by an equation window, with
// their print table.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "algebra/algebra_window.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm16 : public AlgebraWindow {
  Q_OBJECT

 public:
  explicit TForm16(QWidget* parent = nullptr);
  void FormCreate();

  void Drucken1Click();
  void Hilfe1Click();

  QGroupBox* GroupBox1 = nullptr;
  QListWidget* Lb_Varwerte = nullptr;
  QPushButton* Btn_Ok = nullptr;
  QFrame* Pan_Oben = nullptr;
  QMenu* Drucken2 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

extern QPointer<TForm16> Form16;

// The equation windows' way to the dialog: created once, list filled, shown modally.
void ShowEquationResults(const QStringList& lines);

// The print mode of the dialog's table.
inline constexpr quint8 kEquationPrintMode = 87;

}  // namespace kv
