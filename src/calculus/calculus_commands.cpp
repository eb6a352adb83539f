#include "calculus/calculus_commands.h"

#include "calculus/Unit111.h"
#include "calculus/Unit22.h"
#include "calculus/Unit39.h"
#include "calculus/Unit75.h"
#include "calculus/Unit184.h"
#include "calculus/Unit240.h"
#include "calculus/Unit108.h"
#include "calculus/Unit223.h"
#include "calculus/Unit32.h"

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
