#include "calculus/calculus_commands.h"

#include "calculus/differentiation_window.h"
#include "calculus/equations_window.h"
#include "calculus/integrals_window.h"
#include "calculus/integration_methods_window.h"
#include "calculus/rational_functions_window.h"
#include "calculus/symbolic_differentiation_window.h"
#include "calculus/taylor_series_window.h"
#include "calculus/upper_lower_sums_window.h"
#include "calculus/zero_calculation_window.h"

namespace kv {

// Each calculus window adds its registration here when it is built.
void RegisterCalculusWindows() {
  RegisterEquationsWindow();
  RegisterZerosWindow();
  RegisterSymbolicWindow();
  RegisterTaylorWindow();
  RegisterIntegralsWindow();
  RegisterSumsWindow();
  RegisterMethodsWindow();
  RegisterDifferentiationWindow();
  RegisterRationalFunctionsWindow();
}

}  // namespace kv
