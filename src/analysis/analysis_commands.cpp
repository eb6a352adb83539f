#include "analysis/analysis_commands.h"

#include "analysis/saved_formulae_window.h"
#include "analysis/function_values_dialog.h"
#include "analysis/parametric_polar_window.h"
#include "analysis/parabola_line_window.h"
#include "analysis/integrals_3d_window.h"
#include "analysis/polynomial_conditions_window.h"
#include "analysis/newton_interpolation_window.h"
#include "analysis/polynomial_functions_window.h"
#include "analysis/sequences_window.h"
#include "analysis/series_window.h"
#include "analysis/differentiation_report.h"
#include "analysis/revolution_pictures.h"

#include <QPointer>

#include "core/window_helpers.h"

namespace kv {

void RegisterAnalysisCommands(const AnalysisWindowRegistration& topicRegistration,
                              const AnalysisWindowRegistration& demonstrationRegistration) {
  if (topicRegistration) topicRegistration(QStringLiteral("TForm20"), [] {
      CreateFormOnce(Form20);
      return static_cast<QWidget*>(Form20.data());
    });
  const AnalysisWindowFactory parabola = [] {
    CreateFormOnce(Form80);
    return static_cast<QWidget*>(Form80.data());
  };
  if (topicRegistration) topicRegistration(QStringLiteral("TForm80"), parabola);
  if (demonstrationRegistration) demonstrationRegistration(QStringLiteral("TForm80"), parabola);
  RegisterParabolaWindow();
  if (topicRegistration) topicRegistration(QStringLiteral("TForm90"), [] {
      CreateFormOnce(Form90);
      return static_cast<QWidget*>(Form90.data());
    });
  if (topicRegistration) {
    topicRegistration(QStringLiteral("TForm297"), [] {
      CreateFormOnce(Form297);
      return static_cast<QWidget*>(Form297.data());
    });
    topicRegistration(QStringLiteral("TForm86"), [] {
      CreateFormOnce(Form86);
      return static_cast<QWidget*>(Form86.data());
    });
  }
  if (topicRegistration) {
    topicRegistration(QStringLiteral("TForm124"), [] {
      CreateFormOnce(Form124);
      return static_cast<QWidget*>(Form124.data());
    });
    topicRegistration(QStringLiteral("TForm222"), [] {
      CreateFormOnce(Form222);
      return static_cast<QWidget*>(Form222.data());
    });
  }
  RegisterSequencesWindow();
  RegisterSeriesWindow();
  RegisterPolynomialsWindow();
  RegisterNewtonInterpolationWindow();
  if (topicRegistration) topicRegistration(QStringLiteral("TForm87"), [] {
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
