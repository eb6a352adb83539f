#include "graph3d/filled_surface_grid.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/formula/formula_text.h"
#include "core/number_text.h"

namespace kv {

namespace filled_grid_detail {

// The number a coordinate stands for once its general text is written into the formula: a text that
// is 0 or has "E-" goes in as 0.00001.
Extended EnteredNonZero(Extended v) {
  QString text = ShortText(v, 15);
  if (text.contains(QStringLiteral("E-")) || text == u"0" || text == u"-0") return 0.00001L;
  text.replace(DecimalSeparatorChar(), u'.');
  const QByteArray bytes = text.toLatin1();
  char* end = nullptr;
  const long double parsed = std::strtold(bytes.constData(), &end);
  return (end && *end == '\0') ? Extended(parsed) : v;
}

QString FilledWithXAsK(const QString& term) {
  QString current = term;
  for (;;) {
    const QString next = SubstituteVariableOnce(QStringLiteral("X"), current, QStringLiteral("K"));
    if (next == current) return current;
    current = next;
  }
}

}  // namespace filled_grid_detail

using namespace filled_grid_detail;

double FilledGridCoordinate(int k, int N, double R) { return double(Extended(k - N / 2) * 2 * Extended(R) / N); }

FilledGrid ComputeFilledGrid(const FilledGridInput& Input) {
  FilledGrid g;
  const int n = std::max(Input.N, 2);
  g.N = n;
  g.RangeX = Input.RangeX == 0 ? 1 : std::fabs(Input.RangeX);
  g.RangeY = Input.RangeY == 0 ? 1 : std::fabs(Input.RangeY);
  g.Values.assign(std::size_t(n) * std::size_t(n), 0.0);
  g.Marks.assign(std::size_t(n + 1) * std::size_t(n + 1), 0);

  BracketCountValid = 0;
  RadianMode = 1;
  QString term = u'(' + Input.Formula.trimmed() + u')';
  term = SubstituteAllTwoLetter(QStringLiteral("PI"), term, ShortText(std::numbers::pi_v<Extended>, 15));
  term = FilledWithXAsK(term);

  const std::size_t count = static_cast<std::size_t>(n);
  std::vector<Extended> ys(count), column(count);
  std::vector<std::uint8_t> undefined(count);
  for (int i = 1; i <= n; ++i) ys[std::size_t(i - 1)] = EnteredNonZero(FilledGridCoordinate(i, n, g.RangeY));
  Extended m = 0;
  bool filled = false, zero = false;
  for (int j = 1; j <= n; ++j) {
    const Extended x = EnteredNonZero(FilledGridCoordinate(j, n, g.RangeX));
    EvaluateFormulaMany(term, x, ys, column, undefined);
    for (int i = 1; i <= n; ++i) {
      const std::size_t at = std::size_t(i - 1) * std::size_t(n) + std::size_t(j - 1);
      const std::size_t mark = std::size_t(i) * std::size_t(n + 1) + std::size_t(j);
      const Extended z = undefined[std::size_t(i - 1)] ? 0 : column[std::size_t(i - 1)];
      if (Input.Implicit) {
        if (z > 0) {
          g.Values[at] = 0;
          filled = true;
        } else {
          g.Marks[mark] = 1;
          zero = zero || (z == 0 && !undefined[std::size_t(i - 1)]);
        }
      } else {
        g.Values[at] = double(z);
        g.Marks[mark] = undefined[std::size_t(i - 1)];
        m = std::max(m, std::fabs(z));
      }
    }
  }
  g.ZExtent = Input.Implicit ? 1 : 1.05L * m;
  g.NoRegion = Input.Implicit && !filled;
  g.ZeroOnly = g.NoRegion && zero;
  return g;
}

QString FilledRegionNote(const FilledGrid& Grid) {
  if (!Grid.NoRegion) return {};
  return Grid.ZeroOnly ? QStringLiteral("f(x, y) > 0 nowhere in the range") : QStringLiteral("f(x, y) >= 0 nowhere in the range");
}

}  // namespace kv
