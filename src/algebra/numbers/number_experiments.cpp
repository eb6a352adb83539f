#include "algebra/numbers/number_experiments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "core/number_text.h"

namespace kv {

namespace {

const QChar kExperimentTab = QLatin1Char('\t');

}  // namespace

QStringList HeronLines(double a, int k) {
  QStringList lines;
  double x = a, previous = 0;
  int step = -1;
  while (std::fabs(previous - x) >= 1e-6 && step < 100000) {
    ++step;
    previous = x;
    if (step == 0)
      x = x / 2;
    else
      x = (a / std::pow(x, k - 1) + (k - 1) * x) * (1.0 / k);
    lines << IntegerText(step) + kExperimentTab + FixedText(x, 10, 16);
  }
  // A start far below the root of a high degree throws the next step far above it, from where each step
  // takes only the k-th part off: the last row listed is then no root.
  if (std::fabs(previous - x) >= 1e-6)
    lines << QStringLiteral("Not converged after %1 steps").arg(IntegerText(step + 1));
  lines << QString() << QStringLiteral("Exactly ") + ShortText(std::pow(a, 1.0 / k), 15);
  return lines;
}

std::vector<std::array<int, 3>> PythagoreanTriples(int from, int to, const ExperimentStep& step, bool* stopped) {
  if (stopped) *stopped = false;
  std::vector<std::array<int, 3>> found;
  from = std::min(from, 32767);
  to = std::min(to, 32767);
  if (from > to || to < 3) return found;
  // Every primitive triple is (m² - n², 2mn, m² + n²) for coprime m > n > 0 of different parity.
  for (int m = 2; std::int64_t(m) * m + 1 < 32767; ++m) {
    if (step && m % 16 == 0 && !step()) {
      if (stopped) *stopped = true;
      break;
    }
    for (int n = 1 + (m % 2); n < m; n += 2) {
      const std::int64_t c = std::int64_t(m) * m + std::int64_t(n) * n;
      if (c >= 32767) break;
      if (std::gcd(m, n) != 1) continue;
      int a = m * m - n * n, b = 2 * m * n;
      if (a > b) std::swap(a, b);
      if (a >= from && b <= to) found.push_back({a, b, int(c)});
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<std::array<int, 3>> PythagoreanTriplesByScan(int from, int to) {
  std::vector<std::array<int, 3>> found;
  from = std::min(from, 32767);
  to = std::min(to, 32767);
  for (int a = from; a <= to; ++a)
    for (int b = from; b <= to; ++b) {
      const std::int64_t m = std::int64_t(a) * a + std::int64_t(b) * b;
      const auto c = std::int64_t(std::llround(std::sqrt(double(m))));
      const auto t = std::int64_t(std::sqrt(double(m)));
      if (t * t == m && b < c && a < b && a < c && std::gcd(a, b) == 1 && c < 32767) found.push_back({a, b, int(c)});
    }
  return found;
}

QStringList PiDigitRows(int n, const ExperimentStep& step, bool* stopped) {
  if (stopped) *stopped = false;
  QStringList rows;
  if (n < 4) return rows;
  const int len = int(std::int64_t(n) * 10 / 3);
  std::vector<std::uint32_t> r(std::size_t(len) + 1, 2);
  // Quotient and remainder of a 32-bit x by 2i - 1 from one 64-bit inverse per divisor (exact for every
  // 32-bit x): the division is the whole cost of the spigot.
  std::vector<std::uint64_t> inverse(std::size_t(len) + 1, 0);
  for (int i = 2; i <= len; ++i) inverse[std::size_t(i)] = UINT64_MAX / (2 * std::uint64_t(i) - 1) + 1;
  std::string text = "3.";
  text.reserve(std::size_t(n) + 4);
  const auto write = [&text](int d) { text.push_back(char('0' + d)); };
  int nines = 0, predigit = 0;
  for (int j = 0; j <= n; ++j) {
    if (step && !step()) {
      if (stopped) *stopped = true;
      return {};
    }
    // The carry stays below 30 and the remainders below 2i - 1, so x fits 32 bits for any n the field
    // takes (seven digits).
    std::uint32_t q = 0;
    // Terms beyond about 10/3 of the digits still to come cannot reach them any more: they are left
    // alone (a margin of 24 keeps every digit as the full sweep gives it).
    const int top = int(std::min<std::int64_t>(len, std::int64_t(n - j) * 10 / 3 + 24));
    for (int i = top; i >= 2; --i) {
      const std::uint32_t x = 10 * r[std::size_t(i)] + q * std::uint32_t(i);
      const std::uint32_t div = 2 * std::uint32_t(i) - 1;
      const std::uint64_t low = inverse[std::size_t(i)] * x;
      q = std::uint32_t((static_cast<unsigned __int128>(inverse[std::size_t(i)]) * x) >> 64);
      r[std::size_t(i)] = std::uint32_t((static_cast<unsigned __int128>(low) * div) >> 64);
    }
    if (len >= 1) {  // the divisor 1
      q = 10 * r[1] + q;
      r[1] = 0;
    }
    if (len >= 1) {
      r[1] = std::uint32_t(q % 10);
      q /= 10;
    }
    if (q == 9) {
      ++nines;
    } else if (q == 10) {
      write(predigit + 1);
      for (int k = 0; k < nines; ++k) write(0);
      nines = 0;
      predigit = 0;
    } else {
      if (j > 1) write(predigit);
      for (int k = 0; k < nines; ++k) write(9);
      nines = 0;
      predigit = int(q);
    }
    if (int(text.size()) >= n - 1) break;
  }
  if (int(text.size()) < n - 1) write(predigit);
  if (int(text.size()) < n - 1) return rows;
  const QString all = QString::fromLatin1(text.data(), std::min<qsizetype>(qsizetype(text.size()), n - 1));
  for (qsizetype at = 0; at < all.size(); at += 50) rows << all.mid(at, 50);
  return rows;
}

QStringList LeibnizLines(const ExperimentStep& step, bool* stopped) {
  if (stopped) *stopped = false;
  QStringList lines;
  double s = 1;
  bool minus = true;
  for (int i = 3; i <= 2000; ++i) {
    if (step && !step()) {
      if (stopped) *stopped = true;
      return {};
    }
    if (i % 2 == 0) continue;
    s += minus ? -1.0 / i : 1.0 / i;
    minus = !minus;
    lines << IntegerText(std::int64_t(i - 3) * 1000) + kExperimentTab + FixedText(4 * s, 10, 16) + kExperimentTab + QStringLiteral("Error =  ") +
                 FixedText(4 * s - std::numbers::pi, 10, 16);
  }
  lines << QString() << QStringLiteral("Exactly: ") + ShortText(4 * s, 15);
  return lines;
}

QStringList RandomLines(int kind, int count, int range, std::mt19937& generator) {
  QStringList lines;
  lines.reserve(std::max(count, 0));
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int j = 1; j <= count; ++j) {
    QString value;
    if (kind == 1) {
      value = FixedText(unit(generator), 10, 16);
    } else {
      const int v = range > 0 ? std::uniform_int_distribution<int>(0, range - 1)(generator) : 0;
      value = IntegerText(v);
    }
    lines << IntegerText(j) + kExperimentTab + value;
  }
  return lines;
}

QStringList CollatzLines(std::int64_t a) {
  QStringList lines;
  if (a < 1) return lines;
  std::int64_t step = 0;
  while (a != 1) {
    ++step;
    a = a % 2 != 0 ? 3 * a + 1 : a / 2;
    lines << IntegerText(step) + kExperimentTab + IntegerText(a);
  }
  return lines;
}

}  // namespace kv
