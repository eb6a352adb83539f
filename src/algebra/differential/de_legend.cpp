#include "algebra/differential/de_legend.h"

#include "core/number_text.h"

namespace kv {

namespace {

QString Trimmed(const QString& field) { return TrimDecimals(field.trimmed()); }

QString RangeText(const DEProblemTexts& p) {
  return QStringLiteral("Range: ") + Trimmed(p.from) + QStringLiteral(" <= x <= ") + Trimmed(p.to);
}

QString StepsText(const DEProblemTexts& p) { return QStringLiteral("Count of steps: ") + Trimmed(p.steps); }
// Second order and sets are given the number of listed points, not of steps.
QString PointsText(const DEProblemTexts& p) { return QStringLiteral("Count of points: ") + Trimmed(p.steps); }

QString InitialText(const QString& name, const DEProblemTexts& p, const QString& start) {
  return QStringLiteral("Initial value: ") + name + QLatin1Char('(') + Trimmed(p.from) + QStringLiteral(") = ") +
         Trimmed(start);
}

}  // namespace

QList<DELegendRow> FirstOrderLegendRows(const DEProblemTexts& p) {
  return {{0, 55, QStringLiteral("Results of the differential equation:  dy = ") + p.formulas[0].trimmed()},
          {1, 55, InitialText(QStringLiteral("y"), p, p.starts[0])},
          {2, 55, RangeText(p)},
          {3, 55, StepsText(p)}};
}

QList<DELegendRow> SecondOrderLegendRows(const DEProblemTexts& p) {
  return {{0, 55, QStringLiteral("Results of differential equation:  f`` = ") + p.formulas[0].trimmed()},
          {1, 55, InitialText(QStringLiteral("y"), p, p.starts[0])},
          {2, 55, InitialText(QStringLiteral("y\u00b4"), p, p.starts[1])},
          {3, 55, RangeText(p)},
          {4, 55, PointsText(p)}};
}

QList<DELegendRow> SystemLegendRows(const DEProblemTexts& p, int equations, bool bold) {
  QList<DELegendRow> rows;
  rows.append({0, 55, QStringLiteral("Results of the set of equations:  dy = ") + p.formulas[0].trimmed()});
  const int under = bold ? 225 : 198;
  for (int k = 1; k < 3; ++k)
    if (equations > k) rows.append({k, under, QStringLiteral("dy = ") + p.formulas[size_t(k)].trimmed()});
  for (int k = 0; k < 3; ++k)
    if (k == 0 || equations > k)
      rows.append({3 + k, 55, InitialText(QStringLiteral("y%1").arg(k + 1), p, p.starts[size_t(k)])});
  rows.append({6, 55, RangeText(p)});
  rows.append({7, 55, PointsText(p)});
  return rows;
}

}  // namespace kv
