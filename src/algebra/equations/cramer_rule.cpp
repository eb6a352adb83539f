#include "algebra/equations/cramer_rule.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {

namespace {

// The value in thousandths when it has at most three decimals and stays small enough for exact
// 64-bit products.
std::optional<std::int64_t> CramerThousandths(double v) {
  const double scaled = v * 1000;
  const double whole = std::nearbyint(scaled);
  if (std::fabs(whole) > 2e9 || std::fabs(scaled - whole) > 1e-6 * std::max(1.0, std::fabs(whole)))
    return std::nullopt;
  return std::int64_t(whole);
}

// Two decimals, or four significant digits where those would lose them (1/3 is 0.3333, 0.125 stays).
QString Hundredths(double value) { return FixedSignificantText(value + 0.0, 2, 18, 4); }

CramerLine CramerLineOf(double a, double b, double c) {
  CramerLine line;
  line.slanted = b != 0;
  if (line.slanted) {
    line.slope = -a / b;
    line.intercept = c / b;
  } else {
    line.slope = -a;
    line.intercept = c;
    line.vertical = a != 0;
    if (line.vertical) line.verticalX = c / a;
  }
  line.slope += 0.0;
  line.intercept += 0.0;
  const QString slope = Hundredths(line.slope);
  if (!line.slanted)
    line.text = QStringLiteral("-------");
  else if (line.intercept > 0)
    line.text = QStringLiteral("Y = ") + slope + QStringLiteral("*X + ") + TwoDecimals(line.intercept);
  else if (line.intercept < 0)
    line.text = QStringLiteral("Y = ") + slope + QStringLiteral("*X - ") + TwoDecimals(-line.intercept);
  else
    line.text = QStringLiteral("Y = ") + slope + QStringLiteral("*X");
  line.term = ResultSignificantText(line.slope);
  if (line.intercept > 0)
    line.term += QStringLiteral("*X+") + ResultSignificantText(line.intercept);
  else if (line.intercept < 0)
    line.term += QStringLiteral("*X") + ResultSignificantText(line.intercept);
  else
    line.term += QStringLiteral("*X");
  return line;
}

}  // namespace

QString TwoDecimals(double value) { return Hundredths(value) + QLatin1Char(' '); }

CramerResult SolveCramer(const std::array<double, 6>& v) {
  CramerResult r;
  r.a11 = v[0];
  r.a12 = v[1];
  r.b1 = v[2];
  r.a21 = v[3];
  r.a22 = v[4];
  r.b2 = v[5];

  // Typed decimals give exact determinants from their thousandths; other values use extended products.
  std::array<std::optional<std::int64_t>, 6> t;
  bool exact = true;
  for (std::size_t i = 0; i < 6; ++i) exact = (t[i] = CramerThousandths(v[i])) && exact;
  std::int64_t dI = 0, dxI = 0, dyI = 0;
  if (exact) {
    const std::int64_t a11 = *t[0], a12 = *t[1], b1 = *t[2], a21 = *t[3], a22 = *t[4], b2 = *t[5];
    dI = a11 * a22 - a12 * a21;
    dxI = b1 * a22 - b2 * a12;
    dyI = a11 * b2 - a21 * b1;
    r.d = double(dI) / 1e6;
    r.dx = double(dxI) / 1e6;
    r.dy = double(dyI) / 1e6;
  } else {
    const auto det = [](long double p, long double q, long double s, long double u) { return double(p * q - s * u); };
    r.d = det(r.a11, r.a22, r.a12, r.a21);
    r.dx = det(r.b1, r.a22, r.b2, r.a12);
    r.dy = det(r.a11, r.b2, r.a21, r.b1);
  }
  r.matrix = {TwoDecimals(r.a11), TwoDecimals(r.a21), TwoDecimals(r.a12), TwoDecimals(r.a22),
              TwoDecimals(r.b1),  TwoDecimals(r.b2),  TwoDecimals(r.a12), TwoDecimals(r.a22),
              TwoDecimals(r.a11), TwoDecimals(r.a21), TwoDecimals(r.b1),  TwoDecimals(r.b2)};
  r.determinants = {QStringLiteral("= ") + TwoDecimals(r.d), QStringLiteral("= ") + TwoDecimals(r.dx),
                    QStringLiteral("= ") + TwoDecimals(r.dy)};
  if (r.d != 0) {
    r.unique = true;
    r.x = (exact ? double(dxI) / double(dI) : r.dx / r.d) + 0.0;
    r.y = (exact ? double(dyI) / double(dI) : r.dy / r.d) + 0.0;
    r.solution = QStringLiteral("Exactly (") + Hundredths(r.x) + QStringLiteral(" ; ") + Hundredths(r.y) +
                 QStringLiteral(") ");
  } else if (r.dx == 0 && r.dy == 0) {
    r.solution = QStringLiteral("Infinitely many solutions");
  } else {
    r.solution = QStringLiteral("No solution");
  }
  r.line1 = CramerLineOf(r.a11, r.a12, r.b1);
  r.line2 = CramerLineOf(r.a21, r.a22, r.b2);
  return r;
}

}  // namespace kv
