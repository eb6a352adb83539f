// Fuzz target of the symbolic texts: any text is read as a command and as a formula. A formula that is
// read prints into a text that, within the length limit, reads back and prints the same again (the
// printer may write a sum with a negative term as a difference, never change it further) and, with the
// windows' name mapping, passes the syntax check of the formula language when the text passes it.
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "calculus/symbolic_library.h"
#include "calculus/symbolic_text.h"
#include "core/formula/formula.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
  if (const auto command = kv::ParseSymbolicCommand(text)) {
    if (command->order < 0 || command->order > kv::kSymbolicTaylorMaxOrder) std::abort();
    kv::PrintSymbolic(command->f);
  }
  const auto tree = kv::ParseSymbolicFormula(text);
  if (!tree) return 0;
  const QString printed = kv::PrintSymbolic(*tree);
  if (printed.size() <= kv::kSymbolicTextLimit) {
    const auto again = kv::ParseSymbolicFormula(printed);
    if (!again || kv::PrintSymbolic(*again) != printed) std::abort();
  }
  kv::SymbolicPolynomialDegree(*tree);
  const QString shown = kv::MapSymbolicNames(printed, kv::SymbolicNames::Inbound).toUpper();
  if (kv::FormulaSyntaxOk({"X"}, text) && !kv::FormulaSyntaxOk({"X"}, shown)) std::abort();
  return 0;
}
