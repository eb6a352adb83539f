// Truth tables of the propositional logic window: the check of its one-character formula language
// (variables A to E, the operator signs + % # < = / \, the negation "-" and brackets), the strictly
// left-to-right evaluation bracket by bracket, and the rows with their texts.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kv {

// The check of a formula text as it stands (the window trims it first).
bool LogicSyntaxOk(const QString& formula);

// The number of the highest variable letter in the text (A = 1 … E = 5), 0 when there is none.
int LogicColumnCount(const QString& formula);

// The value of variable k (A = 0) in table row `row`: 1 when bit k of the row number is 0.
int LogicVariableValue(int row, int k);

// The result digit of a valid formula in table row `row`, by reducing its innermost brackets one by
// one, each evaluated from left to right without precedence.
int EvaluateLogicRow(const QString& formula, int row);

// The connective of an operator sign applied to the running value and the next digit.
int CombineLogic(QChar sign, int running, int next);

// The list line of a row: the values joined by tabs, a tab, the blanks that put the result under its
// heading, and the result; with one leading blank.
QString TruthRowText(int columns, int row, int result);

struct TruthTable {
  int columns = 0;
  QStringList lines;                   // the list box lines
  std::array<QStringList, 5> values;   // "1" or "0" per row for A up to the highest letter
  QStringList results;
};

// The table of a trimmed formula; nothing when the formula is invalid.
std::optional<TruthTable> BuildTruthTable(const QString& formula);

}  // namespace kv
