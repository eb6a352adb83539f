// Fuzz target of the formula engine: any text goes through the syntax check and every evaluator;
// none may crash, and the single calls of the three variants and the many-points entry must agree bit
// for bit (in machine code and in the portable loops), the sign of zero included (the points hold both zeros and bases whose powers underflow).
// A formula the syntax check takes for the long variant evaluates with the standard one exactly when
// the check does not find it too long for it.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/formula/formula.h"
#include "core/formula/formula_native.h"

namespace {

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 100000) return 0;
  const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
  kv::RadianMode = size % 2;
  // Half the inputs build machine code at their first many-points call, the others run the portable
  // loops that a formula asked for few points runs.
  kv::native::MachineCodeAfterPoints = (size / 2) % 2 ? 0 : 4096;
  const QStringList letters = {"X", "Y", "K", "W", "?"};
  const bool accepted = kv::FormulaSyntaxOk(letters, text, kv::FormulaVariant::Long);
  const bool tooLong = kv::FormulaTooLong(text);
  if (kv::FormulaSyntaxOk(letters, text) != (accepted && !tooLong)) std::abort();
  const std::array<long double, 8> xs = {-2.5L, 0, 1, 3, 1e6L, -0.0L, -1e-2000L, 1e-1300L};
  std::array<long double, 8> many{};
  std::array<std::uint8_t, 8> undefined{};
  kv::EvaluateFormulaMany(text, 0.5L, xs, many, undefined);
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const long double single = kv::EvaluateFormula(text, 0.5L, xs[i]);
    const bool error = kv::FormulaError;
    if (error != bool(undefined[i]) || !SameBits(single, many[i])) std::abort();
    const long double precise = kv::EvaluateFormulaPrecise(text, 0.5L, xs[i]);
    if (kv::FormulaError != error || !SameBits(precise, single)) std::abort();
    const long double longer = kv::EvaluateFormulaLong(text, 0.5L, xs[i]);
    // The long variant takes longer stretches; where both take the text, they agree.
    if (!error && (kv::FormulaError || !SameBits(longer, single))) std::abort();
    if (accepted && (tooLong ? !error : error != kv::FormulaError)) std::abort();
  }
  return 0;
}
