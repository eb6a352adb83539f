// Interest: the interest a changing capital earns in one calendar year, compound interest with a
// regular payment year by year, and simple interest for a number of days.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "core/types.h"

namespace kv {

struct InterestPeriod {
  QDate from, to;  // in the year 1999, of 365 days
  int days = 0;
  QString capitalText;  // the amount as typed, blank-free
  Extended capital = 0;
  Extended interest = 0;
};

struct AnnualInterestResult {
  std::vector<InterestPeriod> periods;
  Extended total = 0;
  int message = 0;     // a catalogue message that refused the calculation, or 0
  QString messageArg;  // its %s
  bool Refused() const { return message != 0; }
};

// The date "dd.mm" of the year 1999: two digits, a point and two digits, and a day that year has.
std::optional<QDate> ParseInterestDate(const QString& text);

// The calculation of the window. `dates` and `amounts` are the filled fields in row order, as pairs of
// row number and blank-free text; `rateText` the blank-free text of the rate field. Refusals, in this
// order: a rate that is no number (116 "interest rate"), rate 0 (210), nothing filled (211), dates and
// amounts that do not pair row by row (212), a date or amount that does not convert (116 naming the
// field and its row), a date before the one of the row above (209).
AnnualInterestResult AnnualInterest(const std::vector<std::pair<int, QString>>& dates,
                                    const std::vector<std::pair<int, QString>>& amounts, const QString& rateText);

// The statement the results window shows.
QStringList AnnualInterestStatement(const AnnualInterestResult& result, const QString& rateText);

// Money as the interest windows show it: to the cent with every digit, an exact half cent rounded up
// within the roundings of the calculation (64 units of the last place), 12 significant digits from 1E12 on.
QString MoneyText(Extended value);

// One year of the compound interest table: the capital's final value and the capital after the
// regular payment was added (increase) or taken (reduction), in arrears and in advance. An overflow
// gives a year without values.
struct CompoundYear {
  int year = 0;
  bool overflow = false;
  Extended finalValue = 0, increaseArrears = 0, increaseAdvance = 0, reductionArrears = 0, reductionAdvance = 0;
};

struct CompoundInterestResult {
  std::vector<CompoundYear> years;
  // The regular payments that repay the capital in the last year of the table, in arrears and in
  // advance; nothing where they overflow or have no value.
  std::optional<Extended> principalArrears, principalAdvance;
  // They have no value (0 / 0: no years, or the capital gone at -100 %), rather than overflowing.
  bool principalUndefined = false;
  std::optional<Extended> ratePerYear;  // K · p / 100
};

// Compound interest of capital K at p % over `years` whole years with the payment R per year. At 0 %
// the limits are used: the payments add up to R · i and the principal rates are K / n.
CompoundInterestResult CompoundInterest(Extended K, Extended p, int years, Extended R);

// The lines of the table, each "Year " + i and the five values separated by tabs, or "OVERFLOW".
QStringList CompoundInterestLines(const CompoundInterestResult& result);

// Simple interest for days in a year of 360 days, and the interest of a whole year.
struct DayInterestResult {
  Extended perDay = 0;   // K · p · days / 36000
  Extended perYear = 0;  // K · p / 100
  Extended afterYear = 0;  // K + K · p / 100, the one row of the table
  // The three as money, rounded from their exact values on the typed decimals: near a half cent the
  // rounding of an extended product can fall on the wrong side (2773634642.0349997 is 2773634642.03).
  QString perDayText, perYearText, afterYearText;
};
DayInterestResult DayInterest(Extended K, Extended p, Extended days);

}  // namespace kv
