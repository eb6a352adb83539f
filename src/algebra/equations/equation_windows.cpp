#include "algebra/equations/equation_windows.h"

#include "algebra/equations/cramer_rule_window.h"
#include "algebra/equations/equation_reports.h"
#include "algebra/equations/polynomial_equation_window.h"
#include "algebra/equations/special_equations_window.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"

namespace kv {

namespace {

template <class T>
std::function<QWidget*()> EquationWindowFactory(QPointer<T>& variable) {
  return [&variable]() -> QWidget* {
    CreateFormOnce(variable);
    return variable.data();
  };
}

}  // namespace

void RegisterEquationWindows(const std::function<void(const QString&, std::function<QWidget*()>)>& registerWindow) {
  if (registerWindow) {
    registerWindow(kPolynomialEquationWindow.ClassName(), EquationWindowFactory(Form107));
    registerWindow(kCramerRuleWindow.ClassName(), EquationWindowFactory(Form94));
    registerWindow(kSpecialEquationsWindow.ClassName(), EquationWindowFactory(Form114));
  }
  RegisterHigherEquationWindow();
  RegisterCramerWindow();
  RegisterEquationReports();
}

}  // namespace kv
