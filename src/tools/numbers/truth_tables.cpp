#include "tools/numbers/truth_tables.h"

#include "core/number_text.h"

namespace kv {

namespace {

bool IsVariable(QChar c) { return c >= u'A' && c <= u'E'; }

bool IsOperator(QChar c) {
  return c == u'+' || c == u'%' || c == u'#' || c == u'<' || c == u'=' || c == u'/' || c == u'\\';
}

bool InAlphabet(QChar c) { return IsVariable(c) || IsOperator(c) || c == u'-' || c == u'(' || c == u')'; }

constexpr int kResultIndent[] = {74, 61, 47, 35, 26};

}  // namespace

bool LogicSyntaxOk(const QString& f) {
  const qsizetype n = f.size();
  if (n == 0) return false;
  int depth = 0;
  for (const QChar c : f) {
    if (!InAlphabet(c)) return false;
    if (c == u'(') ++depth;
    if (c == u')' && --depth < 0) return false;
  }
  if (depth != 0) return false;
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = f[i];
    const bool first = i == 0, last = i == n - 1;
    const QChar before = first ? QChar() : f[i - 1];
    const QChar after = last ? QChar() : f[i + 1];
    bool ok = false;
    if (IsVariable(c)) {
      ok = (first || IsOperator(before) || before == u'(' || before == u'-') &&
           (last || IsOperator(after) || after == u')');
    } else if (IsOperator(c)) {
      ok = !first && !last && (IsVariable(before) || before == u')') && (IsVariable(after) || after == u'(');
    } else if (c == u'-') {
      if (first)
        ok = !last && (IsVariable(after) || after == u'(');
      else
        ok = before == u'(' && IsVariable(after) && i + 2 < n && f[i + 2] == u')';
    } else if (c == u'(') {
      ok = (first || IsOperator(before) || before == u'(' || (i == 1 && before == u'-')) && !last &&
           (IsVariable(after) || after == u'(' || after == u'-');
    } else {  // ')'
      ok = !first && (IsVariable(before) || before == u')') && (last || IsOperator(after) || after == u')');
    }
    if (!ok) return false;
  }
  return true;
}

int LogicColumnCount(const QString& formula) {
  int n = 0;
  for (const QChar c : formula)
    if (IsVariable(c)) n = std::max(n, c.unicode() - u'A' + 1);
  return n;
}

int LogicVariableValue(int row, int k) { return (row >> k) & 1 ? 0 : 1; }

int CombineLogic(QChar sign, int a, int b) {
  switch (sign.unicode()) {
    case u'+': return a & b;
    case u'%': return a | b;
    case u'#': return a ^ b;
    case u'<': return (!a || b) ? 1 : 0;
    case u'=': return a == b ? 1 : 0;
    case u'/': return (a | b) ? 0 : 1;   // NOR
    case u'\\': return (a & b) ? 0 : 1;  // NAND
    default: return a;
  }
}

int EvaluateLogicRow(const QString& formula, int row) {
  QString text = u'(' + formula + u')';
  const qsizetype passes = text.count(u'(');
  for (qsizetype pass = 0; pass < passes; ++pass) {
    const qsizetype close = text.indexOf(u')');
    if (close < 0) break;
    const qsizetype open = text.lastIndexOf(u'(', close);
    if (open < 0) break;
    QString inside = text.mid(open + 1, close - open - 1);
    for (QChar& c : inside)
      if (IsVariable(c)) c = QChar(u'0' + LogicVariableValue(row, c.unicode() - u'A'));
    int value = 0;
    qsizetype i = 0;
    while (i < inside.size() && !inside[i].isDigit()) ++i;
    if (i < inside.size()) {
      value = inside[i].digitValue();
      if (i > 0 && inside[i - 1] == u'-') value = 1 - value;
      for (++i; i + 1 < inside.size(); ++i) {
        if (!IsOperator(inside[i]) || !inside[i + 1].isDigit()) continue;
        value = CombineLogic(inside[i], value, inside[i + 1].digitValue());
        ++i;
      }
    }
    text = text.left(open) + QChar(u'0' + value) + text.mid(close + 1);
  }
  return text.size() == 1 && text[0].isDigit() ? text[0].digitValue() : 0;
}

QString TruthRowText(int columns, int row, int result) {
  QString line(u' ');
  for (int k = 0; k < columns; ++k) {
    if (k > 0) line += u'\t';
    line += QChar(u'0' + LogicVariableValue(row, k));
  }
  line += u'\t';
  if (columns >= 1 && columns <= 5) line += QString(kResultIndent[columns - 1], u' ');
  line += QChar(u'0' + result);
  return line;
}

std::optional<TruthTable> BuildTruthTable(const QString& formula) {
  if (!LogicSyntaxOk(formula)) return std::nullopt;
  TruthTable table;
  table.columns = LogicColumnCount(formula);
  const int rows = 1 << table.columns;
  for (int r = 0; r < rows; ++r) {
    const int result = EvaluateLogicRow(formula, r);
    table.lines << TruthRowText(table.columns, r, result);
    for (int k = 0; k < table.columns; ++k)
      table.values[std::size_t(k)] << IntegerText(LogicVariableValue(r, k));
    table.results << IntegerText(result);
  }
  return table;
}

}  // namespace kv
