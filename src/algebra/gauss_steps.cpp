#include "algebra/gauss_steps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/number_text.h"
#include "core/shared_state.h"

namespace kv {

GaussExtendedMatrix GaussMatrix{};
GaussExtendedVector GaussRightSide{};
quint8 GaussOrder = 0;
QStringList GaussStepLines;

namespace {

[[maybe_unused]] const bool gaussResetRegistered = RegisterStateReset(ResetGaussState);

void WriteGaussStep(int step, int n, const GaussExtendedMatrix& a, const GaussExtendedVector& b,
                    QStringList& lines) {
  const QString rule(16, u'-');
  lines << rule << QStringLiteral("Step %1").arg(step) << rule;
  for (int i = 1; i <= n; ++i) {
    QString line;
    for (int j = 1; j <= n; ++j) line += u'\t' + ResultNumberOrSignificantText(a[i][j]);
    line += QStringLiteral("\t => ") + ResultNumberOrSignificantText(b[i]);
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

bool BuildGaussSteps(int n, GaussExtendedMatrix a, GaussExtendedVector b, QStringList& lines) {
  lines.clear();
  n = std::clamp(n, 0, MaxLinearSystemSize);
  WriteGaussStep(1, n, a, b, lines);
  // The size of the terms summed into each entry: an entry within their rounding is 0 (0.09 - 0.3·0.3
  // leaves 4E-21, which as a pivot gave rows of 3E20). The bound takes in numbers that came through a
  // double; typed numbers have far fewer digits than it cuts.
  GaussExtendedMatrix size{};
  GaussExtendedVector sizeB{};
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) size[i][j] = std::fabs(a[i][j]);
    sizeB[i] = std::fabs(b[i]);
  }
  constexpr Extended kNoise = 8 * Extended(std::numeric_limits<double>::epsilon());
  for (int k = 1; k <= n - 1; ++k) {
    int r = k;
    while (r <= n && a[r][k] == 0) ++r;
    if (r > n) return false;
    if (r != k) {
      std::swap(a[r], a[k]);
      std::swap(b[r], b[k]);
      std::swap(size[r], size[k]);
      std::swap(sizeB[r], sizeB[k]);
    }
    for (int i = k + 1; i <= n; ++i) {
      const Extended e = -a[i][k] / a[k][k];
      for (int j = 1; j <= n; ++j) {
        a[i][j] = j == k ? Extended(0) : a[i][j] + e * a[k][j];
        size[i][j] = std::max(size[i][j], std::fabs(e) * size[k][j]);
        if (std::fabs(a[i][j]) <= kNoise * size[i][j]) a[i][j] = 0;
      }
      b[i] += e * b[k];
      sizeB[i] = std::max(sizeB[i], std::fabs(e) * sizeB[k]);
      if (std::fabs(b[i]) <= kNoise * sizeB[i]) b[i] = 0;
    }
    WriteGaussStep(k + 1, n, a, b, lines);
  }
  for (int i = 1; i <= n; ++i) {
    const Extended d = a[i][i];
    if (d == 0 || !std::isfinite(d)) return false;  // a pivot left as noise: no step of infinities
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
