/*
 * Turns a linear system into a text record of its elimination and cuts that record into columns
 * for printing. BuildGaussSteps calculates with exact fractions and hands each stage to
 * WriteGaussStep, which rounds for display only. FillGaussPrintColumns reads the same text back,
 * so the hyphen rules, tabs and step titles written by one are the format the other depends on.
 * The globals hold the matrix, order and record shared with the windows; rows and columns count
 * from 1, and index 0 stays unused.
 */
#include "algebra/gauss_steps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/exact_rationals.h"
#include "core/number_text.h"
#include "core/shared_state.h"

namespace kv {

GaussExtendedMatrix GaussMatrix{};
GaussExtendedVector GaussRightSide{};
quint8 GaussOrder = 0;
QStringList GaussStepLines;

namespace {

[[maybe_unused]] const bool gaussResetRegistered = RegisterStateReset(ResetGaussState);

using ExactRows = std::array<std::array<mpq_class, MaxLinearSystemSize + 1>, MaxLinearSystemSize + 1>;
using ExactColumn = std::array<mpq_class, MaxLinearSystemSize + 1>;

void WriteGaussStep(int step, int n, const ExactRows& a, const ExactColumn& b, QStringList& lines) {
  const QString rule(16, u'-');
  lines << rule << QStringLiteral("Step %1").arg(step) << rule;
  for (int i = 1; i <= n; ++i) {
    QString line;
    for (int j = 1; j <= n; ++j) line += u'\t' + ResultNumberOrSignificantText(ExtendedOfRational(a[i][j]));
    line += QStringLiteral("\t => ") + ResultNumberOrSignificantText(ExtendedOfRational(b[i]));
    lines << line << QString();
  }
}

}  // namespace

void ResetGaussState() {
  GaussMatrix = {};
  GaussRightSide = {};
  GaussOrder = 0;
  GaussStepLines.clear();
}

bool BuildGaussSteps(int n, GaussExtendedMatrix given, GaussExtendedVector givenB, QStringList& lines) {
  lines.clear();
  n = std::clamp(n, 0, MaxLinearSystemSize);
  // The steps run on the cells' decimals as exact fractions, each entry rounded once for its line: a pivot
  // is 0 only where it is (0.09 - 0.3·0.3 leaves no 4E-21), and a system as nearly singular as
  // 999999.999999 999999.999998 / 999999.999998 999999.999997 keeps its pivot -1E-18.
  // A number that came through a double is taken as the decimal the double holds.
  const auto exact = [](Extended x) { return Extended(double(x)) == x ? RationalOfDouble(double(x)) : RationalOfExtended(x); };
  ExactRows a;
  ExactColumn b;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      // An infinite or NaN cell has no fraction; the function ends here with the record still
      // empty, as step 1 is written only after all cells are converted.
      if (!std::isfinite(given[i][j])) return false;
      a[i][j] = exact(given[i][j]);
    }
    if (!std::isfinite(givenB[i])) return false;
    b[i] = exact(givenB[i]);
  }
  WriteGaussStep(1, n, a, b, lines);
  for (int k = 1; k <= n - 1; ++k) {
    int r = k;
    while (r <= n && sgn(a[r][k]) == 0) ++r;
    if (r > n) return false;
    if (r != k) {
      std::swap(a[r], a[k]);
      std::swap(b[r], b[k]);
    }
    for (int i = k + 1; i <= n; ++i) {
      const mpq_class e = -a[i][k] / a[k][k];
      // With rows -3 -1 -4 | 4 and 3 3 2 | 0, e is 1 and the second row becomes 0 2 -2 | 4.
      // Columns left of k stay 0 because the pivot row is already 0 there.
      for (int j = 1; j <= n; ++j) a[i][j] = j == k ? mpq_class(0) : mpq_class(a[i][j] + e * a[k][j]);
      b[i] += e * b[k];
    }
    WriteGaussStep(k + 1, n, a, b, lines);
  }
  for (int i = 1; i <= n; ++i) {
    // A copy is needed: the loop divides a[i][i] itself, and a reference would turn to 1 at j = i
    // and leave the later entries undivided.
    const mpq_class d = a[i][i];
    // Only the last diagonal element can be 0 here, since the elimination has found a non-zero
    // pivot for each earlier column.
    if (sgn(d) == 0) return false;
    for (int j = 1; j <= n; ++j) a[i][j] /= d;
    b[i] /= d;
  }
  WriteGaussStep(n + 1, n, a, b, lines);
  return true;
}

void FillGaussPrintColumns(const QStringList& lines, const QString& rule, ListingColumns& columns) {
  for (QStringList& column : columns) column.clear();
  auto addRow = [&columns](const std::array<QString, 10>& row) {
    for (size_t c = 0; c < columns.size(); ++c) columns[c] << row[c];
  };
  int rules = 0;
  int step = 0;
  for (const QString& line : lines) {
    if (line.contains(QLatin1String("--"))) {
      ++rules;
      std::array<QString, 10> row;
      row[1] = rule;
      addRow(row);
      // Rules come in pairs around a title, so each odd one opens a step. The title row is made
      // here from its own counter; the record's title line later yields an empty row.
      if (rules % 2 == 1) {
        std::array<QString, 10> title;
        title[1] = QStringLiteral("Step %1").arg(++step);
        addRow(title);
      }
      continue;
    }
    std::array<QString, 10> row;
    QString rest = line;
    const qsizetype first = rest.indexOf(u'\t');
    if (first >= 0) {
      row[0] = rest.left(first);
      rest = rest.mid(first + 1);
    }
    // For order 3, "\t-3\t-1\t-4\t => 4" leaves row[0] empty, puts -3, -1 and -4 into row[1] to
    // row[3], and the rest, " => 4", goes to row[9] whatever the order is.
    for (int c = 1; c <= 8; ++c) {
      const qsizetype tab = rest.indexOf(u'\t');
      if (tab < 0) break;
      row[size_t(c)] = rest.left(tab);
      rest = rest.mid(tab + 1);
    }
    row[9] = rest.contains(QLatin1String("step"), Qt::CaseInsensitive) ? QString() : rest;
    addRow(row);
  }
}

}  // namespace kv
