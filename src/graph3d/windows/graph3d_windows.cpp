#include "graph3d/windows/graph3d_windows.h"

#include "core/window_helpers.h"
#include "graph3d/windows/explicit_surface_window.h"
#include "graph3d/windows/implicit_function_window.h"
#include "graph3d/windows/parametric_curve_window.h"
#include "graph3d/windows/surface_values_view.h"
#include "graph3d/windows/curve_values_view.h"
#include "graph3d/windows/parametric_surface_window.h"
#include "graph3d/windows/curve_family_window.h"
#include "graph3d/windows/saved_formulas_dialog.h"
#include "graph3d/windows/filled_surface_window.h"
#include "graph3d/windows/quadric_surface_window.h"
#include "graph3d/windows/graph_options_dialog.h"

namespace kv {

void RegisterGraph3dWindows(const Graph3dWindowRegistration& topicRegistration) {
  if (topicRegistration) topicRegistration(QStringLiteral("TForm110"), [] {
      CreateFormOnce(Form110);
      return static_cast<QWidget*>(Form110.data());
    });
  if (topicRegistration) topicRegistration(QStringLiteral("TForm201"), [] {
      CreateFormOnce(Form201);
      return static_cast<QWidget*>(Form201.data());
    });
  if (topicRegistration) topicRegistration(QStringLiteral("TForm118"), [] {
      CreateFormOnce(Form118);
      return static_cast<QWidget*>(Form118.data());
    });
  if (topicRegistration) topicRegistration(QStringLiteral("TForm348"), [] {
      CreateFormOnce(Form348);
      return static_cast<QWidget*>(Form348.data());
    });
  if (topicRegistration) topicRegistration(QStringLiteral("TForm112"), [] {
      CreateFormOnce(Form112);
      return static_cast<QWidget*>(Form112.data());
    });
  RegisterSurfaceWindow();
  RegisterImplicitFunctionWindow();
  RegisterFilledSurfaceWindow();
  if (topicRegistration) topicRegistration(QStringLiteral("TForm221"), [] {
      CreateFormOnce(Form221);
      return static_cast<QWidget*>(Form221.data());
    });
  if (topicRegistration) topicRegistration(QStringLiteral("TForm36"), [] {
      CreateFormOnce(Form36);
      return static_cast<QWidget*>(Form36.data());
    });
  RegisterQuadricWindow();
  RegisterSpaceCurveFamilyWindow();
  RegisterParamCurveWindow();
  RegisterParamSurfaceWindow();
  RegisterSurfaceValuesDialog();
  RegisterCurveValuesDialog();
  RegisterDisplayOptionsWindow();
  RegisterViewerFormulaPicker();
}

}  // namespace kv
