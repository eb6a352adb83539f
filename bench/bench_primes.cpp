// The prime number kinds over the largest ranges the window's fields allow, and the long arithmetic's
// biggest cases: milliseconds per case, one run each after a warm-up.
#include <chrono>
#include <cstdio>
#include <functional>

#include <QString>

#include "tools/numbers/long_arithmetic.h"
#include "tools/numbers/prime_numbers.h"

namespace {

double Milliseconds(const std::function<void()>& work) {
  work();
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  using kv::PrimeKind;
  struct Case {
    const char* name;
    PrimeKind kind;
    qint32 to;
  };
  const Case cases[] = {
      {"Prime numbers 1-9999999", PrimeKind::Primes, 9999999},
      {"Prime number twins 1-9999999", PrimeKind::Twins, 9999999},
      {"Quadruplets 1-9999999", PrimeKind::Quadruplets, 9999999},
      {"Cousin 1-9999999", PrimeKind::Cousin, 9999999},
      {"Sexy 1-9999999", PrimeKind::Sexy, 9999999},
      {"4n+1 1-9999999", PrimeKind::FourNPlusOne, 9999999},
      {"Prime factors 1-999999", PrimeKind::Factors, 999999},
      {"Euler's function 1-999999", PrimeKind::Euler, 999999},
  };
  for (const Case& c : cases) {
    int lines = 0;
    const double ms = Milliseconds([&] { lines = int(kv::RunPrimeKind(c.kind, 1, c.to).lines.size()); });
    std::printf("%-32s %9.1f ms  (%d lines)\n", c.name, ms, lines);
  }
  const double fac = Milliseconds([] { (void)kv::LongFactorial(QStringLiteral("999")); });
  std::printf("%-32s %9.3f ms\n", "999!", fac);
  const QString a(10000, u'7'), b(10000, u'9');
  const double mul = Milliseconds([&] { (void)kv::LongCompute(kv::LongOperation::Multiply, a, b); });
  std::printf("%-32s %9.3f ms\n", "10000 x 10000 digits", mul);
  return 0;
}
