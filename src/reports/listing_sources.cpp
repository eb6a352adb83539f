/*
 * Defines the lists that calling windows fill and the report object reads, and keeps the accessor
 * that supplies the formula text. Print modes point straight at these lists, so a reset empties
 * them in place.
 */
#include "reports/listing_sources.h"

#include <utility>

#include "core/shared_state.h"

namespace kv {

QStringList Series1XValues;
QStringList Series1YValues;
QStringList Series2XValues;
QStringList Series2YValues;

QStringList TruthValuesA;
QStringList TruthValuesB;
QStringList TruthValuesC;
QStringList TruthValuesD;
QStringList TruthValuesE;
QStringList TruthResults;

QStringList SelfbuildPrintFrom;
QStringList SelfbuildPrintTo;

ListingColumns MatrixPrintColumns;
ListingColumns DeterminantPrintColumns;
ListingColumns EquationPrintColumns;
ListingColumns GaussPrintColumns;

namespace {

ListingTextSource& FormulaSource() {
  static ListingTextSource source;
  [[maybe_unused]] static const bool enrolled = EnrolTable(source);
  return source;
}

[[maybe_unused]] const bool listingSourcesResetRegistered = RegisterStateReset([] { ResetListingSources(); });

}  // namespace

ListingTextSource SetTruthTableFormulaSource(ListingTextSource source) {
  // The old accessor is handed back so that a caller can install it again later.
  return std::exchange(FormulaSource(), std::move(source));
}

// The accessor is called on every request, so the text is current; an unset one gives an empty
// string.
QString TruthTableFormulaText() { return FormulaSource() ? FormulaSource()() : QString(); }

void ResetListingSources() {
  for (QStringList* list :
       {&Series1XValues, &Series1YValues, &Series2XValues, &Series2YValues, &TruthValuesA, &TruthValuesB,
        &TruthValuesC, &TruthValuesD, &TruthValuesE, &TruthResults, &SelfbuildPrintFrom, &SelfbuildPrintTo})
    list->clear();
  for (ListingColumns* columns :
       {&MatrixPrintColumns, &DeterminantPrintColumns, &EquationPrintColumns, &GaussPrintColumns})
    for (QStringList& list : *columns) list.clear();
  FormulaSource() = nullptr;
}

}  // namespace kv
