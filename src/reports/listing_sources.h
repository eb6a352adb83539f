// The lists that calling windows fill for the listing report object: measured series, truth-table
// columns, and the lists that print commands build just before a preview and clear after it.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace kv {

// Ten lists, one per column of a ten-column table; a table row is one entry in each list.
using ListingColumns = std::array<QStringList, 10>;

// The two series of measurements: x and y values, one entry per row.
extern QStringList Series1XValues;
extern QStringList Series1YValues;
extern QStringList Series2XValues;
extern QStringList Series2YValues;

// The truth table of the propositional logic window: the values of A to E (filled from A up to the
// highest letter the formula uses, the others empty) and of the result, one entry per table row.
extern QStringList TruthValuesA;
extern QStringList TruthValuesB;
extern QStringList TruthValuesC;
extern QStringList TruthValuesD;
extern QStringList TruthValuesE;
extern QStringList TruthResults;

// The self-build listing: per line "from" and "to" texts, per point its text and an empty one.
extern QStringList SelfbuildPrintFrom;
extern QStringList SelfbuildPrintTo;

extern ListingColumns MatrixPrintColumns;
extern ListingColumns DeterminantPrintColumns;
extern ListingColumns EquationPrintColumns;
extern ListingColumns GaussPrintColumns;

// The formula the truth table belongs to, as the logic window's formula field holds it. The logic
// window installs the accessor; without one the formula is empty.
using ListingTextSource = std::function<QString()>;
ListingTextSource SetTruthTableFormulaSource(ListingTextSource source);  // returns the one it replaces
QString TruthTableFormulaText();

// Empties every list above and removes the formula accessor.
void ResetListingSources();

}  // namespace kv
