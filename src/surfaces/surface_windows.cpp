/*
 * Connects the surface and curve windows to the main window: the openers go through the function
 * the caller passes in, the reports, dialogs and topic forms through the Register functions of the
 * single windows. A window is created when its factory is called, not when it is registered.
 */
#include "surfaces/surface_windows.h"

#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "surfaces/curve_family_window.h"
#include "surfaces/curve_values_view.h"
#include "surfaces/explicit_surface_window.h"
#include "surfaces/filled_surface_window.h"
#include "surfaces/graph_options_dialog.h"
#include "surfaces/implicit_function_window.h"
#include "surfaces/parametric_curve_window.h"
#include "surfaces/parametric_surface_window.h"
#include "surfaces/quadric_surface_window.h"
#include "surfaces/saved_formulas_dialog.h"
#include "surfaces/surface_values_view.h"

namespace kv {

// An empty `topicRegistration` leaves out the openers, while the Register calls still run.
void RegisterSurfaceWindows(const SurfaceWindowRegistration& topicRegistration) {
  // The factory captures nothing and reaches the window through its global pointer: CreateFormOnce
  // sees to it that Form110 is there, and data() hands out the plain pointer. The other openers
  // follow the same pattern, so a new window needs its class name, a factory like this one and a
  // call of its own Register function, if it has one.
  if (topicRegistration) topicRegistration(kExplicitSurfaceWindow.ClassName(), [] {
      CreateFormOnce(Form110);
      return static_cast<QWidget*>(Form110.data());
    });
  if (topicRegistration) topicRegistration(kParametricSurfaceWindow.ClassName(), [] {
      CreateFormOnce(Form201);
      return static_cast<QWidget*>(Form201.data());
    });
  if (topicRegistration) topicRegistration(kParametricCurveWindow.ClassName(), [] {
      CreateFormOnce(Form118);
      return static_cast<QWidget*>(Form118.data());
    });
  if (topicRegistration) topicRegistration(kFilledSurfaceWindow.ClassName(), [] {
      CreateFormOnce(Form348);
      return static_cast<QWidget*>(Form348.data());
    });
  if (topicRegistration) topicRegistration(kImplicitFunctionWindow.ClassName(), [] {
      CreateFormOnce(Form112);
      return static_cast<QWidget*>(Form112.data());
    });
  RegisterSurfaceWindow();
  RegisterImplicitFunctionWindow();
  RegisterFilledSurfaceWindow();
  if (topicRegistration) topicRegistration(kCurveFamilyWindow.ClassName(), [] {
      CreateFormOnce(Form221);
      return static_cast<QWidget*>(Form221.data());
    });
  if (topicRegistration) topicRegistration(kQuadricSurfaceWindow.ClassName(), [] {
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
