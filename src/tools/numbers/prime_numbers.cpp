#include "tools/numbers/prime_numbers.h"

#include <cmath>
#include <vector>

#include "core/number_text.h"

namespace kv {

namespace {

// The smallest prime factor of every composite up to a limit (0 for primes, 0 and 1); the factors of
// composites below 10^8 fit in 16 bits.
class PrimeFactorTable {
 public:
  explicit PrimeFactorTable(qint64 limit) : spf_(std::size_t(std::max<qint64>(limit, 1) + 1), 0) {
    const qint64 n = qint64(spf_.size()) - 1;
    for (qint64 p = 2; p * p <= n; ++p) {
      if (spf_[std::size_t(p)] != 0) continue;
      for (qint64 m = p * p; m <= n; m += p)
        if (spf_[std::size_t(m)] == 0) spf_[std::size_t(m)] = quint16(p);
    }
  }
  bool IsPrime(qint64 a) const {
    return a >= 2 && a < qint64(spf_.size()) && spf_[std::size_t(a)] == 0;
  }
  qint64 Smallest(qint64 a) const { return spf_[std::size_t(a)]; }
  qint64 Limit() const { return qint64(spf_.size()) - 1; }

 private:
  std::vector<quint16> spf_;
};

// The prime factors of n >= 1 in ascending order, from a table that covers n.
void FactorisePrimes(const PrimeFactorTable& table, qint64 n, std::vector<qint64>& out) {
  out.clear();
  while (n > 1 && table.Smallest(n) != 0) {
    const qint64 p = table.Smallest(n);
    out.push_back(p);
    n /= p;
  }
  if (n > 1) out.push_back(n);
}

qint64 PhiOfFactors(const std::vector<qint64>& factors) {
  qint64 phi = 1;
  qint64 last = 0;
  for (const qint64 p : factors) {
    phi *= p == last ? p : p - 1;
    last = p;
  }
  return phi;
}

QString FactorTextOf(qint64 n, const std::vector<qint64>& factors) {
  QString text;
  qint64 odd = n;
  for (const qint64 p : factors) {
    if (p != 2) break;
    text += QStringLiteral("2*");
    odd /= 2;
  }
  // A power of two ends with its last 2 (8 is 2*2*2, not 2*2*2*1); 1 has the text "1".
  if (odd == 1) return text.isEmpty() ? QStringLiteral("1") : text.chopped(1);
  bool first = true;
  for (const qint64 p : factors) {
    if (p == 2) continue;
    if (!first) text += u'*';
    text += IntegerText(p);
    first = false;
  }
  return text;
}

qint64 PrimePowMod(qint64 base, qint64 exp, qint64 mod) {
  __int128 result = 1, b = base % mod;
  while (exp > 0) {
    if (exp & 1) result = result * b % mod;
    b = b * b % mod;
    exp >>= 1;
  }
  return qint64(result);
}

qint64 PrimeIntSqrt(qint64 n) {
  qint64 r = qint64(std::sqrt(double(n)));
  while (r * r > n) --r;
  while ((r + 1) * (r + 1) <= n) ++r;
  return r;
}

QString TabText() { return QStringLiteral("\t"); }

}  // namespace

std::optional<qint32> ParsePrimeBound(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty() || t.size() > 9) return std::nullopt;
  qint32 value = 0;
  for (const QChar c : t) {
    if (!c.isDigit() || c.unicode() > u'9') return std::nullopt;
    value = value * 10 + (c.unicode() - u'0');
  }
  return value;
}

QString PrimeFactorText(qint64 n) {
  if (n < 1) return IntegerText(n);
  const PrimeFactorTable table(PrimeIntSqrt(n) + 1);
  std::vector<qint64> factors;
  // Trial division by the table's primes; what is left over is prime.
  qint64 rest = n;
  for (qint64 p = 2; p * p <= rest; ++p) {
    if (!table.IsPrime(p)) continue;
    while (rest % p == 0) {
      factors.push_back(p);
      rest /= p;
    }
  }
  if (rest > 1) factors.push_back(rest);
  return FactorTextOf(n, factors);
}

qint64 EulerPhi(qint64 n) {
  if (n < 1) return 0;
  qint64 phi = n, rest = n;
  for (qint64 p = 2; p * p <= rest; ++p) {
    if (rest % p != 0) continue;
    while (rest % p == 0) rest /= p;
    phi -= phi / p;
  }
  if (rest > 1) phi -= phi / rest;
  return phi;
}

std::pair<qint64, qint64> TwoSquares(qint64 p) {
  if (p == 2) return {1, 1};
  // A square root of -1 modulo p from a non-residue, then Euclid's algorithm down to below sqrt(p).
  qint64 x = 0;
  for (qint64 c = 2; c < p; ++c) {
    if (PrimePowMod(c, (p - 1) / 2, p) == p - 1) {
      x = PrimePowMod(c, (p - 1) / 4, p);
      break;
    }
  }
  if (x == 0) return {0, 0};
  const qint64 root = PrimeIntSqrt(p);
  qint64 a = p, b = x;
  while (b > root) {
    const qint64 r = a % b;
    a = b;
    b = r;
  }
  const qint64 other = PrimeIntSqrt(p - b * b);
  if (other * other + b * b != p) return {0, 0};
  return {std::min(b, other), std::max(b, other)};
}

bool IsSievePrime(qint64 a, QString* divisor) {
  if (a < 2) return false;
  if (a == 2) return true;
  // The candidates are the primes in turn; the search stops at a divisor or past the square root.
  qint64 last = 2;
  bool divides = false;
  for (qint64 b = 2;; b = b == 2 ? 3 : b + 2) {
    bool candidatePrime = true;
    for (qint64 d = 3; d * d <= b; d += 2)
      if (b % d == 0) {
        candidatePrime = false;
        break;
      }
    if (!candidatePrime) continue;
    last = b;
    divides = a % b == 0;
    if (divides || a < b * b) break;
  }
  if (divisor) *divisor = IntegerText(last);
  return !divides;
}

std::array<SieveCell, 100> SieveSection(int section) {
  std::array<SieveCell, 100> cells;
  QString divisor;
  for (int i = 0; i < 100; ++i) {
    SieveCell& cell = cells[std::size_t(i)];
    cell.number = qint64(section) * 100 + i + 1;
    cell.prime = IsSievePrime(cell.number, &divisor);
    if (cell.number >= 3) cell.divisor = divisor;
  }
  return cells;
}

PrimeRun RunPrimeKind(PrimeKind kind, qint32 from, qint32 to, const PrimeProgress& progress, const bool* stop) {
  PrimeRun run;
  run.kind = kind;
  run.from = from;
  run.to = to;
  auto refuse = [&run](int message, const char* arg = "") {
    run.message = message;
    run.messageArg = QString::fromLatin1(arg);
    return run;
  };
  qint64 lo = from, hi = to;
  switch (kind) {
    case PrimeKind::Primes:
    case PrimeKind::Factors:
    case PrimeKind::Euler:
      if (hi < lo) return refuse(126);
      break;
    case PrimeKind::Twins:
      if (hi < lo + 1) return refuse(127, "prime number twins");
      lo = std::max<qint64>(lo, 2);
      break;
    case PrimeKind::Quadruplets:
      if (hi < lo + 3) return refuse(127, "quadruplets");
      lo = std::max<qint64>(lo, 2);
      break;
    case PrimeKind::Cousin:
    case PrimeKind::Sexy:
      if (hi < lo + 1) return refuse(127, "prime number twins");
      lo = std::max<qint64>(lo, 2);
      break;
    case PrimeKind::FourNPlusOne:
      if (hi < lo) return refuse(126);
      // The n with lo <= 4n + 1 <= hi: the bounds' own 4n+1 primes are listed, none outside them.
      hi = (hi - 1) >= 0 ? (hi - 1) / 4 : -((4 - hi) / 4);
      if (lo > 1) lo = (lo - 1 + 3) / 4;
      break;
  }
  switch (kind) {
    case PrimeKind::Twins:
    case PrimeKind::Quadruplets:
    case PrimeKind::Cousin:
    case PrimeKind::Sexy: run.tabStops = 60; break;
    case PrimeKind::Factors:
    case PrimeKind::Euler: run.tabStops = 40; break;
    case PrimeKind::FourNPlusOne: run.tabStops = 50; break;
    case PrimeKind::Primes: break;
  }
  const qint64 limit = kind == PrimeKind::FourNPlusOne ? 4 * std::max<qint64>(hi, 0) + 1 : hi + 8;
  const PrimeFactorTable table(limit);
  std::vector<qint64> factors;
  int untilProgress = kPrimeProgressStride;
  for (qint64 n = lo; n <= hi; ++n) {
    if (kind == PrimeKind::Factors && (n & 1) == 0) continue;
    run.examined = n;
    if (--untilProgress == 0) {
      untilProgress = kPrimeProgressStride;
      if (progress) progress(n, run.lines);
      if (stop && *stop) {
        run.aborted = true;
        return run;
      }
    }
    switch (kind) {
      case PrimeKind::Primes:
        if (table.IsPrime(n)) {
          run.lines << QStringLiteral("       ") + IntegerText(n);
          ++run.hits;
        }
        break;
      case PrimeKind::Twins:
        if (table.IsPrime(n) && table.IsPrime(n + 2)) {
          run.lines << IntegerText(n) + TabText() + IntegerText(n + 2);
          ++run.hits;
        }
        break;
      case PrimeKind::Quadruplets:
        if (table.IsPrime(n) && table.IsPrime(n + 2) && table.IsPrime(n + 6) && table.IsPrime(n + 8)) {
          run.lines << IntegerText(n) + TabText() + IntegerText(n + 2) + TabText() + IntegerText(n + 6) +
                           TabText() + IntegerText(n + 8);
          ++run.hits;
        }
        break;
      case PrimeKind::Cousin:
      case PrimeKind::Sexy: {
        const int gap = kind == PrimeKind::Cousin ? 4 : 6;
        if (kind == PrimeKind::Cousin && n == 3) break;
        if (table.IsPrime(n) && table.IsPrime(n + gap)) {
          run.lines << IntegerText(n) + TabText() + IntegerText(n + gap);
          ++run.hits;
        }
        break;
      }
      case PrimeKind::Factors: {
        FactorisePrimes(table, n, factors);
        const QString text =
            n > 1 && factors.size() == 1 ? QStringLiteral("Prime number") : FactorTextOf(n, factors);
        run.lines << IntegerText(n) + TabText() + QStringLiteral("=  ") + text;
        ++run.hits;
        break;
      }
      case PrimeKind::Euler: {
        qint64 phi = 0;
        if (n >= 1) {
          FactorisePrimes(table, n, factors);
          phi = PhiOfFactors(factors);
        }
        run.lines << QStringLiteral("f (") + IntegerText(n) + u')' + TabText() + QStringLiteral("=  ") +
                         IntegerText(phi);
        ++run.hits;
        break;
      }
      case PrimeKind::FourNPlusOne: {
        const qint64 p = 4 * n + 1;
        if (p < 2 || !table.IsPrime(p)) break;
        const auto [a, b] = TwoSquares(p);
        run.lines << IntegerText(p) + TabText() + QStringLiteral(" =   ") + IntegerText(a) +
                         QStringLiteral("^2 + ") + IntegerText(b) + QStringLiteral("^2");
        ++run.hits;
        break;
      }
    }
  }
  return run;
}

}  // namespace kv
