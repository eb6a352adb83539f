#include "plotting/formula_picker.h"

#include <algorithm>
#include <utility>

#include "core/shared_state.h"

namespace kv {

namespace {

QList<FormulaPickerCaller>& Callers() {
  static QList<FormulaPickerCaller> rows;
  [[maybe_unused]] static const bool enrolled = EnrolTable(rows);
  return rows;
}

bool SameClass(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

void RegisterFormulaPickerCaller(FormulaPickerCaller row) {
  QList<FormulaPickerCaller>& rows = Callers();
  rows.removeIf([&row](const FormulaPickerCaller& r) { return SameClass(r.windowClass, row.windowClass); });
  const auto at = std::upper_bound(rows.begin(), rows.end(), row.place,
                                   [](int place, const FormulaPickerCaller& r) { return place < r.place; });
  rows.insert(at, std::move(row));
}

void UnregisterFormulaPickerCaller(const QString& windowClass) {
  Callers().removeIf([&windowClass](const FormulaPickerCaller& r) { return SameClass(r.windowClass, windowClass); });
}

QList<FormulaPickerCaller> FormulaPickerCallers() { return Callers(); }

std::optional<FormulaPickerCaller> CurrentFormulaPickerCaller() {
  for (const FormulaPickerCaller& row : Callers())
    if (row.current && row.current()) return row;
  return std::nullopt;
}

bool PassesExampleTest(const FormulaPickerMode& mode, const QString& line) {
  if (mode.exampleTest) return mode.exampleTest(line);
  return PassesLetterTest({true, QStringLiteral("KWY")}, line);
}

}  // namespace kv
