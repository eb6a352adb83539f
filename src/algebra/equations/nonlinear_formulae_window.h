// The window "Formulae for non linear equation systems": the saved equations of the non-linear
// equation system window, in the list window of the differential equation formulae.
#pragma once

#include <QPointer>

#include "algebra/differential/formulae_window.h"

namespace kv {

class TForm236 : public SavedEquationListWindow {
  Q_OBJECT

 public:
  explicit TForm236(QWidget* parent = nullptr) : SavedEquationListWindow(SavedEquationKind::System, parent) {}
};

extern QPointer<TForm236> Form236;

}  // namespace kv
