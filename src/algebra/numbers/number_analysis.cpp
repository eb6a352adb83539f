#include "algebra/numbers/number_analysis.h"

#include <algorithm>
#include <cstdlib>

#include "core/number_text.h"

namespace kv {

std::vector<int> Divisors(int n) {
  std::vector<int> low, high;
  if (n < 1) return low;
  for (int k = 1; std::int64_t(k) * k <= n; ++k) {
    if (n % k != 0) continue;
    low.push_back(k);
    if (k != n / k) high.push_back(n / k);
  }
  low.insert(low.end(), high.rbegin(), high.rend());
  return low;
}

std::int64_t WholeGcd(std::int64_t a, std::int64_t b) {
  a = std::llabs(a);
  b = std::llabs(b);
  while (b != 0) {
    const std::int64_t r = a % b;
    a = b;
    b = r;
  }
  return a;
}

NumberPairResult AnalyseNumberPair(int n1, int n2) {
  NumberPairResult r;
  r.divisors1 = Divisors(n1);
  r.divisors2 = Divisors(n2);
  r.sum = std::int64_t(n1) + n2;
  r.product = std::int64_t(n1) * n2;
  r.gcd = WholeGcd(n1, n2);
  r.lcm = r.gcd != 0 ? r.product / r.gcd : 0;
  r.quotient = n2 != 0 ? double(n1) / double(n2) : 0.0;
  return r;
}

QString FactorText(int n) {
  QString text;
  if (n < 2) return IntegerText(n);
  while (n % 2 == 0 && n > 2) {
    text += QStringLiteral("2*");
    n /= 2;
  }
  for (int d = 3; std::int64_t(d) * d <= n;) {
    if (n % d == 0) {
      text += IntegerText(d) + QLatin1Char('*');
      n /= d;
    } else {
      d += 2;
    }
  }
  return text + IntegerText(n);
}

}  // namespace kv
