/*
 * Connects the analysis windows with the rest of the program. Some windows are handed over as a
 * class name with a factory, through the callbacks the caller passes in; others enter themselves
 * through their own Register functions. No window is created by the factories during registration:
 * each factory does so when it is called, and returns the window held by the global form variable.
 */
#include "analysis/analysis_commands.h"

#include "analysis/differentiation_report.h"
#include "analysis/function_values_dialog.h"
#include "analysis/integrals_3d_window.h"
#include "analysis/newton_interpolation_window.h"
#include "analysis/parabola_line_window.h"
#include "analysis/parametric_polar_window.h"
#include "analysis/polynomial_conditions_window.h"
#include "analysis/polynomial_functions_window.h"
#include "analysis/revolution_pictures.h"
#include "analysis/saved_formulae_window.h"
#include "analysis/sequences_window.h"
#include "analysis/series_window.h"

#include <QPointer>

#include "core/window_helpers.h"
#include "core/window_keys.h"

namespace kv {

// Either callback may be empty, and its registrations are then skipped. The Register functions
// without a callback run in every case, so they must not be moved into one of the `if` blocks.
void RegisterAnalysisCommands(const AnalysisWindowRegistration& topicRegistration,
                              const AnalysisWindowRegistration& demonstrationRegistration) {
  if (topicRegistration) topicRegistration(kParametricPolarWindow.ClassName(), [] {
      // The lambda captures nothing and looks at the global variable when it is called, so
      // repeated calls return the same window for as long as the variable holds it.
      CreateFormOnce(Form20);
      return static_cast<QWidget*>(Form20.data());
    });
  // Kept in a variable because both callbacks receive it; topic command and demonstration thus
  // share the one window in Form80.
  const AnalysisWindowFactory parabola = [] {
    CreateFormOnce(Form80);
    return static_cast<QWidget*>(Form80.data());
  };
  if (topicRegistration) topicRegistration(kParabolaLineWindow.ClassName(), parabola);
  if (demonstrationRegistration) demonstrationRegistration(kParabolaLineWindow.ClassName(), parabola);
  RegisterParabolaWindow();
  if (topicRegistration) topicRegistration(kIntegrals3dWindow.ClassName(), [] {
      CreateFormOnce(Form90);
      return static_cast<QWidget*>(Form90.data());
    });
  if (topicRegistration) {
    topicRegistration(kPolynomialConditionsWindow.ClassName(), [] {
      CreateFormOnce(Form297);
      return static_cast<QWidget*>(Form297.data());
    });
    topicRegistration(kNewtonInterpolationWindow.ClassName(), [] {
      CreateFormOnce(Form86);
      return static_cast<QWidget*>(Form86.data());
    });
  }
  if (topicRegistration) {
    topicRegistration(kSequencesWindow.ClassName(), [] {
      CreateFormOnce(Form124);
      return static_cast<QWidget*>(Form124.data());
    });
    topicRegistration(kSeriesWindow.ClassName(), [] {
      CreateFormOnce(Form222);
      return static_cast<QWidget*>(Form222.data());
    });
  }
  // These calls stand outside the block above on purpose of order-free use: they do not depend on
  // `topicRegistration`.
  RegisterSequencesWindow();
  RegisterSeriesWindow();
  RegisterPolynomialsWindow();
  RegisterNewtonInterpolationWindow();
  if (topicRegistration) topicRegistration(kPolynomialFunctionsWindow.ClassName(), [] {
      CreateFormOnce(Form87);
      return static_cast<QWidget*>(Form87.data());
    });
  RegisterPolynomialArithmeticWindow();
  RegisterDifferentiationValuesReport();
  RegisterFormulaListingWindow();
  RegisterCurveFormsWindow();
  RegisterIntegralWindow();
  RegisterRevolutionPictures();
  RegisterFunctionValuesDialog();
}

}  // namespace kv
