#include "calculus/calculus_commands.h"

#include "calculus/Unit111.h"
#include "calculus/Unit22.h"
#include "calculus/Unit39.h"
#include "calculus/Unit75.h"

namespace kv {

// Each calculus window adds its registration here when it is built.
void RegisterCalculusWindows() {
  RegisterEquationsWindow();
  RegisterZerosWindow();
  RegisterDifferentiationWindow();
  RegisterRationalFunctionsWindow();
}

}  // namespace kv
