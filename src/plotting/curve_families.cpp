/*
 * Turns a formula with the family parameter P into plain formulas, one per parameter value. For
 * the syntax check P is disguised as X, because the checker gets a letter list without P. For
 * plotting, PI has to be replaced first: the parameter substitution replaces each P it meets and
 * would tear PI apart. Building the values starts from the member count, so both refuse the same
 * ranges.
 */
#include "plotting/curve_families.h"

#include <QStringList>
#include <cmath>

#include "core/formula/formula.h"
#include "core/formula/formula_text.h"
#include "core/number_text.h"

namespace kv {

namespace {

constexpr Extended kPi = 3.14159265358979323846264338327950288L;

QString ParameterAsX(const QString& formula) {
  QString copy = formula;
  for (qsizetype i = 0; i < copy.size(); ++i)
    if (copy[i] == u'P' && (i + 1 >= copy.size() || copy[i + 1] != u'I')) copy[i] = u'X';
  return copy;
}

}  // namespace

QString FamilyCheckCopy(const QString& formula, FamilyForm form) {
  QString copy = ParameterAsX(formula);
  if (form == FamilyForm::Polar) copy.replace(u'W', u'X');
  return copy;
}

bool FamilyFormulaOk(const QString& formula, FamilyForm form) {
  if (formula.trimmed().isEmpty()) return false;
  const QStringList letters = form == FamilyForm::Parametric ? QStringList{"X", "K"} : QStringList{"X"};
  return FormulaSyntaxOk(letters, FamilyCheckCopy(formula, form));
}

QString SubstituteFamilyPi(const QString& formula) { return SubstituteAllTwoLetter("PI", formula, ShortText(kPi, 15)); }

QString SubstituteFamilyParameter(const QString& formula, Extended p) {
  const QString value = u'(' + FormatResultNumber(true, p) + u')';
  QString result;
  result.reserve(formula.size() + 8);
  for (const QChar c : formula) {
    if (c == u'P') result += value;
    else result += c;
  }
  return result;
}

long long FamilyMemberCount(Extended from, Extended to, Extended step) {
  const Extended width = std::fabs(step);
  // The negated comparison also holds for a NaN bound, which is refused with 0.
  if (width == 0 || !(to >= from) || !std::isfinite(from) || !std::isfinite(to)) return 0;
  // From 0 to 1 by 0.1 the quotient may land just under 10; the added billionth lifts it, so 10
  // steps and 11 members result.
  const Extended steps = std::floor((to - from) / width + 1e-9L);
  if (!(steps < kMaxFamilyMembers)) return 0;
  return static_cast<long long>(steps) + 1;
}

std::vector<Extended> FamilyParameterValues(Extended from, Extended to, Extended step) {
  const long long count = FamilyMemberCount(from, to, step);
  std::vector<Extended> values;
  values.reserve(static_cast<size_t>(count));
  const Extended width = std::fabs(step);
  for (long long i = 0; i < count; ++i) {
    Extended p = from + static_cast<Extended>(i) * width;
    if (p > to) p = to;  // the billionth allowed for rounding
    // Summing can leave a residue where 0 is meant; short text with an exponent gives it away.
    if (std::fabs(p) < 1 && ShortText(p).contains(u'E')) p = 0;
    values.push_back(p);
  }
  return values;
}

}  // namespace kv
