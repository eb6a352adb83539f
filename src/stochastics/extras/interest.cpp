/*
 * Turns capitals, rates and times into interest figures, and those figures into lines of text. The
 * three calculations are independent of one another and keep no state: each gets its input as
 * arguments and returns a struct. The annual one works on typed text and can refuse it with a
 * message number, while the compound and daily ones take numbers and report an overflow through
 * flags, empty optionals or the text itself. Two further functions turn finished results into
 * lines, and must be given the result of the calculation they belong to.
 */
#include "stochastics/extras/interest.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/exact_rationals.h"
#include "core/number_text.h"

namespace kv {

namespace {

constexpr int kInterestYear = 1999;  // a year of 365 days

// An empty text counts as not numeric, although the loop finds nothing wrong in it.
bool AllDigits(QStringView text) {
  for (QChar c : text)
    if (!c.isDigit()) return false;
  return !text.isEmpty();
}

QString DayMonth(const QDate& date) { return date.toString(QStringLiteral("dd.MM")); }

bool Finite(Extended x) { return std::isfinite(x); }

}  // namespace

// The length is tested first, so that text[2] and both digit pairs exist. "01.03" passes, "1.3"
// does not.
std::optional<QDate> ParseInterestDate(const QString& text) {
  if (text.size() != 5 || text[2] != u'.' || !AllDigits(QStringView(text).left(2)) ||
      !AllDigits(QStringView(text).mid(3, 2)))
    return std::nullopt;
  const QDate date(kInterestYear, text.mid(3, 2).toInt(), text.left(2).toInt());
  // Digits alone do not make a day: 31.04 is refused here, and so is 29.02, because 1999 is no
  // leap year.
  if (!date.isValid()) return std::nullopt;
  return date;
}

QString MoneyText(Extended value) { return MoneyCentsText(value); }

AnnualInterestResult AnnualInterest(const std::vector<std::pair<int, QString>>& dates,
                                    const std::vector<std::pair<int, QString>>& amounts, const QString& rateText) {
  AnnualInterestResult result;
  // Returns a copy of the result. All refusals come before the first period is added, so a refused
  // result has no periods and total 0.
  auto refuse = [&result](int message, const QString& arg = {}) {
    result.message = message;
    result.messageArg = arg;
    return result;
  };
  const std::optional<Extended> rate = ExtendedFromText(rateText);
  if (!rate) return refuse(116, QStringLiteral("interest rate"));
  if (*rate == 0) return refuse(210);
  if (dates.empty() && amounts.empty()) return refuse(211);
  // Equal sizes come first, because the loop below indexes both lists with k. Dates in rows 1 and
  // 3 with amounts in rows 1 and 2 have equal sizes but fail on the row numbers.
  if (dates.size() != amounts.size()) return refuse(212);
  for (std::size_t k = 0; k < dates.size(); ++k)
    if (dates[k].first != amounts[k].first) return refuse(212);

  std::vector<QDate> from;
  std::vector<Extended> capital;
  for (std::size_t k = 0; k < dates.size(); ++k) {
    const std::optional<QDate> date = ParseInterestDate(dates[k].second);
    if (!date) return refuse(116, QStringLiteral("date of row %1").arg(dates[k].first));
    const std::optional<Extended> amount = ExtendedFromText(amounts[k].second);
    if (!amount) return refuse(116, QStringLiteral("amount of row %1").arg(amounts[k].first));
    from.push_back(*date);
    capital.push_back(*amount);
  }
  // Equal dates pass: the earlier row then gets a period of 0 days and no interest.
  for (std::size_t k = 1; k < from.size(); ++k)
    if (from[k] < from[k - 1]) return refuse(209);

  const QDate yearEnd(kInterestYear, 12, 31);
  for (std::size_t k = 0; k < from.size(); ++k) {
    InterestPeriod period;
    period.from = from[k];
    // A period ends where the next begins, the last one on 31.12. The start day is not counted:
    // from 01.01 to 31.12 are 364 days, so 1000 at 10 % earn 1000 · 364 · 10 / 36000 = 101.11.
    period.to = k + 1 < from.size() ? from[k + 1] : yearEnd;
    period.days = int(period.from.daysTo(period.to));
    period.capitalText = amounts[k].second;
    period.capital = capital[k];
    // Multiplied out before the one division, so that an exact half cent (45 for 2 days at 10 %) stays one.
    period.interest = capital[k] * Extended(period.days) * *rate / 36000;
    // Unrounded amounts are added: two periods of 0.004 print as 0.00 each, but their total as
    // 0.01.
    result.total += period.interest;
    result.periods.push_back(period);
  }
  return result;
}

QStringList AnnualInterestStatement(const AnnualInterestResult& result, const QString& rateText) {
  QStringList lines;
  lines << QStringLiteral("Interest rate: ") + rateText + QStringLiteral("%") << QString() << QString();
  for (const InterestPeriod& p : result.periods) {
    lines << QStringLiteral("From %1 to %2 (Sum of days: %3)").arg(DayMonth(p.from), DayMonth(p.to)).arg(p.days)
          << QStringLiteral("Capital: ") + p.capitalText + QStringLiteral(" PDS")
          << QStringLiteral("Interest: ") + MoneyText(p.interest) + QStringLiteral(" PDS") << QString();
  }
  lines << QString() << QStringLiteral("Interest per year: ") + MoneyText(result.total) + QStringLiteral(" PDS");
  return lines;
}

// With K = 100, p = 5 and R = 20, year 1 gives 105, increased to 125 or 126 and reduced to 85 or
// 84; year 2 has q^2 = 1.1025 and s = 2.05, so 110.25 grows to 151.25 in arrears.
CompoundInterestResult CompoundInterest(Extended K, Extended p, int years, Extended R) {
  CompoundInterestResult result;
  const Extended q = 1 + p / 100;
  Extended qi = 1;  // q to the power of the year
  Extended last = 0;
  int lastYear = years;
  for (int i = 1; i <= years; ++i) {
    qi *= q;
    CompoundYear row;
    row.year = i;
    const Extended c = K * qi;
    // The payments of i years with their interest: (q^i - 1) / (q - 1), or i at 0 %.
    const Extended s = p == 0 ? Extended(i) : (qi - 1) / (q - 1);
    row.finalValue = c;
    row.increaseArrears = c + R * s;
    row.increaseAdvance = c + R * q * s;
    row.reductionArrears = c - R * s;
    row.reductionAdvance = c - R * q * s;
    // Also catches the NaN that infinity minus infinity leaves in a reduction.
    row.overflow = !(Finite(c) && Finite(s) && Finite(row.increaseArrears) && Finite(row.increaseAdvance) &&
                     Finite(row.reductionArrears) && Finite(row.reductionAdvance));
    if (!row.overflow) last = c;
    lastYear = i;
    result.years.push_back(row);
  }
  // The payment that brings the reduction to 0 in the last year: C · (q - 1) / (q^n - 1) in arrears,
  // that divided by q in advance; at 0 % the capital shared over the years. No years: 0 / 0.
  const bool empty = result.years.empty();
  // Stays NaN when the last year overflowed; principalUndefined is then false, which tells this
  // case from 0 / 0.
  Extended arrears = NAN;
  if (empty || !result.years.back().overflow) {
    const Extended c = empty ? 0 : last;
    const Extended n = empty ? years : lastYear;
    arrears = p == 0 ? c / n : c * (p / 100) / (std::pow(q, n) - 1);
  }
  const Extended advance = arrears / q;
  // Both payments are set together or not at all: at -100 % arrears is 0, but advance is 0 / 0, so
  // neither is given.
  if (Finite(arrears) && Finite(advance)) {
    result.principalArrears = arrears;
    result.principalAdvance = advance;
  } else if (std::isnan(arrears) || std::isnan(advance)) {
    result.principalUndefined = empty || !result.years.back().overflow;
  }
  const Extended perYear = K * p / 100;
  if (Finite(perYear)) result.ratePerYear = perYear;
  return result;
}

QStringList CompoundInterestLines(const CompoundInterestResult& result) {
  QStringList lines;
  for (const CompoundYear& y : result.years) {
    if (y.overflow) {
      lines << QStringLiteral("OVERFLOW");
      continue;
    }
    QStringList cells{QStringLiteral("Year %1").arg(y.year)};
    // This order is the column order of the table, which its headings and the printed columns
    // follow.
    for (Extended v : {y.finalValue, y.increaseArrears, y.increaseAdvance, y.reductionArrears, y.reductionAdvance})
      cells << MoneyText(v);
    lines << cells.join(u'\t');
  }
  return lines;
}

DayInterestResult DayInterest(Extended K, Extended p, Extended days) {
  DayInterestResult r;
  // Products before the one division, so that an exact half cent stays one as far as the guard of
  // MoneyText reaches.
  r.perDay = K * p * days / 36000;
  r.perYear = K * p / 100;
  r.afterYear = K + K * p / 100;
  // A rational number cannot hold infinity or NaN, so such input takes the plain path below.
  if (Finite(K) && Finite(p) && Finite(days)) {
    const mpq_class k = RationalOfExtended(K), rate = RationalOfExtended(p), d = RationalOfExtended(days);
    r.perDayText = ExactMoneyCentsText(k * rate * d / 36000);
    r.perYearText = ExactMoneyCentsText(k * rate / 100);
    r.afterYearText = ExactMoneyCentsText(k + k * rate / 100);
  } else {
    r.perDayText = MoneyText(r.perDay);
    r.perYearText = MoneyText(r.perYear);
    r.afterYearText = MoneyText(r.afterYear);
  }
  return r;
}

}  // namespace kv
