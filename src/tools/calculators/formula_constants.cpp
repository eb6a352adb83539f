#include "tools/calculators/formula_constants.h"

#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {

namespace {

bool IsOperator(QChar c) { return QStringView(u"+-*/^()").contains(c); }

// The next character after a name of `length` at `pos` ends it as an operand.
bool EndsOperand(const QString& text, qsizetype pos, qsizetype length) {
  const qsizetype next = pos + length;
  return next >= text.size() || QStringView(u"-*+/^)").contains(text[next]);
}

const QStringList& FunctionOpenings() {
  static const QStringList names = {
      "ABS(",    "CSC(",    "SEC(",    "SQR(",    "SGN(",    "COS(",    "COT(",    "SIN(",   "TAN(",
      "SQRT(",   "COSH(",   "COTH(",   "SINH(",   "TANH(",   "LN(",     "LOG(",    "LD(",    "LG(",
      "ARCTAN(", "ARCSIN(", "ARCCOS(", "ARCCOT(", "ARCOSH(", "ARSINH(", "ARTANH(", "ARCOTH("};
  return names;
}

qsizetype TokenEnd(const QString& text, qsizetype pos, QStringView stops) {
  qsizetype end = pos;
  while (end < text.size() && !stops.contains(text[end])) ++end;
  return end;
}

}  // namespace

bool IsFormulaTokenStart(const QString& text, qsizetype pos) {
  return pos == 0 || (pos > 0 && pos <= text.size() && IsOperator(text[pos - 1]));
}

bool TokenPassedOver(const QString& text, qsizetype pos) {
  const QStringView rest = QStringView(text).mid(pos);
  if (rest.startsWith(u'E') && EndsOperand(text, pos, 1)) return true;
  if (rest.startsWith(u"PI") && EndsOperand(text, pos, 2)) return true;
  for (const QString& opening : FunctionOpenings())
    if (rest.startsWith(opening)) return true;
  return false;
}

QString MarkConstantOccurrence(const QString& formula, const QStringList& names) {
  const QString p = u'+' + formula;
  for (qsizetype pos = 0; pos < p.size(); ++pos) {
    if (!IsFormulaTokenStart(p, pos) || TokenPassedOver(p, pos)) continue;
    const qsizetype end = TokenEnd(p, pos, u"+-*/^()");
    if (end == pos || !names.contains(p.mid(pos, end - pos))) continue;
    return (p.left(pos) + u'?' + p.mid(end)).mid(1);
  }
  return formula;
}

ConstantScan ScanFormulaConstants(const QString& formula, const QStringList& names) {
  ConstantScan scan;
  scan.marked = formula.trimmed();
  const QString t = u'+' + formula.trimmed() + u'+';
  for (qsizetype pos = 0; pos < t.size(); ++pos) {
    if (!IsFormulaTokenStart(t, pos) || TokenPassedOver(t, pos)) continue;
    const qsizetype end = TokenEnd(t, pos, u"+-*/^(),.?");
    QString name;
    for (qsizetype i = pos; i < end; ++i)
      if (!t[i].isDigit()) name += t[i];
    if (name.isEmpty()) continue;
    if (!names.contains(name)) break;
    scan.marked = MarkConstantOccurrence(scan.marked, names);
    int index = int(names.indexOf(name));
    for (qsizetype i = 0; i < names.size(); ++i)
      if (QString::compare(names[i], name, Qt::CaseInsensitive) == 0) {
        index = int(i);
        break;
      }
    scan.constant << index;
  }
  return scan;
}

std::optional<Extended> ConstantValue(const QString& text) {
  // Without decimal comma a comma still reads as the separator, as the library files are read.
  return ExtendedFromText(DecimalComma ? text : QString(text).replace(u',', u'.'));
}

FormulaCalculation CalculateLibraryFormula(const QString& formula, const QStringList& names, const QStringList& values,
                                           bool radians) {
  FormulaCalculation result;
  const QString work = formula.trimmed();
  if (work.isEmpty() || work.contains(u'?')) return result;
  const ConstantScan scan = ScanFormulaConstants(work, names);
  result.outcome = FormulaOutcome::SyntaxError;
  if (!FormulaSyntaxOk({QStringLiteral("?")}, scan.marked.trimmed(), FormulaVariant::Long)) return result;
  // Each marker takes its constant's value written in full, so small values keep their size.
  QString text;
  qsizetype marker = 0;
  for (const QChar c : scan.marked) {
    if (c != u'?') {
      text += c;
      continue;
    }
    const int index = marker < scan.constant.size() ? scan.constant[marker] : -1;
    ++marker;
    const std::optional<Extended> value =
        index >= 0 && index < values.size() ? ConstantValue(values[index]) : std::nullopt;
    if (!value) return result;
    text += u'(' + ShortText(*value, 18) + u')';
  }
  const std::uint8_t oldRadians = RadianMode;
  BracketCountValid = 0;
  RadianMode = radians ? 1 : 0;
  // Every value enters in brackets, so a formula with many constants needs the long evaluator's room.
  const Extended x = EvaluateFormulaLong(text, 0, 0);
  const bool failed = FormulaError;
  // Digits that cancel (SQRT(1000001)-1000) leave fewer certain than the evaluation carries.
  if (!failed) result.error = FormulaErrorBound(text, 0, 0, x);
  RadianMode = oldRadians;
  if (failed) {
    result.outcome = FormulaOutcome::EvaluationError;
    return result;
  }
  result.outcome = FormulaOutcome::Value;
  result.value = x;
  return result;
}

QString FormulaResultText(const FormulaCalculation& calculation, const QString& resultName, bool storedFormula,
                          bool* formulaMessage) {
  if (formulaMessage) *formulaMessage = false;
  switch (calculation.outcome) {
    case FormulaOutcome::Value:
      return resultName + QStringLiteral(" = ") + CertainShortText(calculation.value, calculation.error, 15);
    case FormulaOutcome::EvaluationError:
      return QStringLiteral("ERROR");
    case FormulaOutcome::NotCalculable:
    case FormulaOutcome::SyntaxError:
      break;
  }
  if (storedFormula) return QStringLiteral(" Constant not defined");
  if (formulaMessage) *formulaMessage = true;
  return calculation.outcome == FormulaOutcome::NotCalculable ? QStringLiteral("Error in formula !")
                                                               : QStringLiteral(" Error in formula !");
}

bool FormulaMayBeSaved(const QString& formula, const QStringList& names) {
  const QString work = formula.trimmed();
  if (work.isEmpty() || work.contains(u'?')) return false;
  return FormulaSyntaxOk({QStringLiteral("?")}, ScanFormulaConstants(work, names).marked.trimmed(),
                         FormulaVariant::Long);
}

}  // namespace kv
