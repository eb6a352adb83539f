// Installs the panels of the function and calculus demonstrations.
#include "demos/functions/tangent_secant_panel.h"
#include "demos/functions/bell_curve_panel.h"
#include "demos/functions/cycloid_panel.h"
#include "demos/functions/function_demos.h"
#include "demos/functions/function_parameters_panel.h"
#include "demos/functions/hypocycloid_panel.h"
#include "demos/functions/integration_methods_panel.h"
#include "demos/functions/integration_panel.h"
#include "demos/functions/logarithm_panel.h"
#include "demos/functions/logistic_cobweb_panel.h"
#include "demos/functions/logistic_sequence_panel.h"
#include "demos/functions/parabola_line_panel.h"
#include "demos/functions/piecewise_functions_panel.h"
#include "demos/functions/polynomial_points_panel.h"
#include "demos/functions/sine_cosine_panel.h"
#include "demos/functions/upper_lower_sums_panel.h"

namespace kv {

void InstallFunctionPanels() {
  InstallForm252();
  InstallForm266();
  InstallForm267();
  InstallForm271();
  InstallForm272();
  InstallForm293();
  InstallForm294();
  InstallForm295();
  InstallForm306();
  InstallForm307();
  InstallForm312();
  InstallForm313();
  InstallForm319();
  InstallForm322();
  InstallForm323();
}

}  // namespace kv
