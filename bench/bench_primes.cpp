// The prime number kinds over the largest ranges the window's fields allow, and the long arithmetic's
// biggest cases: milliseconds per case, one run each after a warm-up.
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <QString>

#include "bench_reference.h"
#include "tools/numbers/long_arithmetic.h"
#include "tools/numbers/prime_numbers.h"

namespace {

// Runs the work twice and times only the second run, so the work must be repeatable and overwrite
// its results instead of adding to them.
double Milliseconds(const std::function<void()>& work) {
  work();
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// The bare arithmetic of a prime range: a sieve of Eratosthenes to `to` that counts the primes.
double SieveMilliseconds(qint32 to) {
  volatile int sink = 0;
  return Milliseconds([&] {
    // One element more than `to`, so that `to` itself is a valid index. The allocation lies inside
    // the timed work.
    std::vector<bool> composite(std::size_t(to) + 1);
    int count = 0;
    for (qint32 i = 2; i <= to; ++i) {
      if (composite[std::size_t(i)]) continue;
      ++count;
      // Smaller multiples of i already have a smaller prime factor and are marked. The square
      // needs 64 bits, as it passes the 32-bit range from i = 46341 on. Up to 10, 2 marks 4, 6, 8,
      // 10 and 3 marks 9, which leaves four primes.
      for (long long j = (long long)i * i; j <= to; j += i) composite[std::size_t(j)] = true;
    }
    sink = count;
  });
}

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
  // One sieve for each of the two upper limits in the table; a case with a third limit would need
  // its own, as the ratio below picks between these two.
  const double sieve = SieveMilliseconds(9999999), smallSieve = SieveMilliseconds(999999);
  std::printf("%-32s %9.1f ms, to 999999 %.1f ms (the references of the ratios)\n", "bare sieve to 9999999", sieve,
              smallSieve);
  for (const Case& c : cases) {
    int lines = 0;
    const double ms = Milliseconds([&] { lines = int(kv::RunPrimeKind(c.kind, 1, c.to).lines.size()); });
    std::printf("%-32s %9.1f ms  (%d lines), ratio to the sieve %.2f\n", c.name, ms, lines,
                ms / (c.to == 9999999 ? sieve : smallSieve));
  }
  const double fac = Milliseconds([] { (void)kv::LongFactorial(QStringLiteral("999")); });
  std::printf("%-32s %9.3f ms\n", "999!", fac);
  // The operands are built outside the timed work; their product has 20,000 digits.
  const QString a(10000, u'7'), b(10000, u'9');
  const double mul = Milliseconds([&] { (void)kv::LongCompute(kv::LongOperation::Multiply, a, b); });
  std::printf("%-32s %9.3f ms\n", "10000 x 10000 digits", mul);
  return 0;
}
