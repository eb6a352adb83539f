/*
 * Rewrites and tests formulas as plain characters, without parsing them. The replacing functions
 * check the length of the name and hand over to one of two helpers, which replace either the first
 * stand-alone letter or each occurrence; a name of the wrong length or without a match leaves the
 * formula as it was. Values go in between brackets, so that a sign or a sum stays one operand. The
 * tests compare whole terms, the last two characters or a name's neighbours.
 */
#include "core/formula/formula_text.h"

#include "core/decimal_separator.h"

namespace kv {

namespace {

bool IsOperator(QChar c) { return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'^'; }
bool IsBoundary(QChar c) { return IsOperator(c) || c == u'(' || c == u')'; }

QString SubstituteOnce(const QString& Name, const QString& Formula, QString Value, bool nonZero) {
  if (Name.size() != 1) return Formula;
  const qsizetype n = Formula.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (Formula[i] != Name[0]) continue;
    const bool before = i == 0 || IsBoundary(Formula[i - 1]);
    const bool after = i == n - 1 || IsBoundary(Formula[i + 1]);
    if (!before || !after) continue;
    // This comes before the nonZero test so that a tiny value is raised too: 1.5E-12 becomes 0 and
    // then 0.00001.
    if (Value.contains(u"E-")) Value = QStringLiteral("0");
    if (nonZero && Value == u"0") Value = DecimalComma ? QStringLiteral("0,00001") : QStringLiteral("0.00001");
    return Formula.left(i) + u'(' + Value + u')' + Formula.mid(i + 1);
  }
  return Formula;
}

QString SubstituteAll(const QString& Name, const QString& Formula, const QString& Value) {
  // An empty name would match at each position without moving from forward, and the loop would not
  // end.
  if (Name.isEmpty()) return Formula;
  QString replacement = u'(' + Value + u')';
  if (replacement.contains(u"E-")) replacement = QStringLiteral("0");
  // Occurrences are found in the given text only, so a value that holds the name is not replaced again.
  QString result;
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = Formula.indexOf(Name, from);
    if (at < 0) break;
    result += QStringView(Formula).mid(from, at - from);
    result += replacement;
    from = at + Name.size();
  }
  result += QStringView(Formula).mid(from);
  return result;
}

}  // namespace

QString SubstituteVariableOnce(const QString& Name, const QString& Formula, const QString& Value) {
  return SubstituteOnce(Name, Formula, Value, false);
}

QString SubstituteVariableNonZero(const QString& Name, const QString& Formula, const QString& Value) {
  return SubstituteOnce(Name, Formula, Value, true);
}

QString SubstituteAllOneLetter(const QString& Name, const QString& Formula, const QString& Value) {
  if (Name.size() != 1) return Formula;
  return SubstituteAll(Name, Formula, Value);
}

QString SubstituteAllTwoLetter(const QString& Name, const QString& Formula, const QString& Value) {
  if (Name.size() != 2) return Formula;
  return SubstituteAll(Name, Formula, Value);
}

QString DropZeroTerm(const QString& Term) {
  static const QStringList zeroTerms = [] {
    QStringList terms = {"0*X", "+0*X", "-0*X", "0*X+", "+0*X+", "-0*X+"};
    for (int power = 2; power <= 15; ++power)
      for (const char* head : {"0*X^", "+0*X^", "-0*X^"}) terms << QString::fromLatin1(head) + QString::number(power);
    terms << "+0" << "-0";
    return terms;
  }();
  // Whole terms are compared, so a lone 0 and powers above 15 are kept.
  return zeroTerms.contains(Term) ? QString() : Term;
}

bool EndsWithZeroOperand(const QString& Text) {
  if (Text.isEmpty()) return false;
  if (Text == u"0") return true;
  if (Text.size() < 2) return false;
  // The character before the 0 decides: 5*0 ends with *0 and counts, 10 and 2.0 do not.
  const QStringView tail = QStringView(Text).right(2);
  for (const char16_t* end : {u"+0", u"*0", u"/0", u"^0", u"-0", u"(0"})
    if (tail == QStringView(end)) return true;
  return false;
}

bool FormulaUsesName(const QString& Name, const QString& Formula) {
  if (Name.isEmpty()) return false;
  // The added blank gives a name at the very start a neighbour that counts as a boundary.
  const QString t = u' ' + Formula;
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = t.indexOf(Name, from);
    if (at < 0) return false;
    const QChar before = at > 0 ? t[at - 1] : QChar(u' ');
    const qsizetype end = at + Name.size();
    const bool beforeOk = IsOperator(before) || before == u'(' || before == u' ';
    // An opening bracket is no valid end, so a name called as a function does not count.
    const bool afterOk = end == t.size() || IsOperator(t[end]) || t[end] == u')';
    if (beforeOk && afterOk) return true;
    from = end;
  }
}

}  // namespace kv
