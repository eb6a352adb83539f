#include "tools/numbers/number_logic_commands.h"

#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "tools/numbers/bit_byte_window.h"
#include "tools/numbers/eratosthenes_sieve_window.h"
#include "tools/numbers/fraction_decimal_window.h"
#include "tools/numbers/logical_connectives_window.h"
#include "tools/numbers/long_arithmetic_window.h"
#include "tools/numbers/prime_numbers_window.h"
#include "tools/numbers/propositional_logic_window.h"

namespace kv {

namespace {

template <class T>
NumberLogicWindow WindowRow(const char* windowClass, QPointer<T>& variable) {
  return {QString::fromLatin1(windowClass), [&variable]() -> QWidget* {
            CreateFormOnce(variable);
            return variable.data();
          }};
}

}  // namespace

std::vector<NumberLogicWindow> NumberLogicWindows() {
  return {WindowRow(kPropositionalLogicWindow.windowClass, Form5),     WindowRow(kPrimeNumbersWindow.windowClass, Form109), WindowRow(kEratosthenesSieveWindow.windowClass, Form231),
          WindowRow(kFractionDecimalWindow.windowClass, Form337), WindowRow(kLongArithmeticWindow.windowClass, Form339), WindowRow(kLogicalConnectivesWindow.windowClass, Form332),
          WindowRow(kBitByteWindow.windowClass, Form333)};
}

void RegisterNumberLogicCommands() {
  RegisterTruthTableReport();
  RegisterPrimeTableReport();
}

}  // namespace kv
