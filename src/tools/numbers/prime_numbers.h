// The computations of the prime number windows: the eight kinds of lists over a range with their line
// texts, the prime test of the sieve with its crossing divisor, and one section of the sieve.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

namespace kv {

enum class PrimeKind : quint8 { Primes, Twins, Quadruplets, Factors, Euler, FourNPlusOne, Cousin, Sexy };

// A bound as typed into its seven-digit field: blanks around it are dropped; nothing when it is empty
// or keeps a blank or another character between its digits.
std::optional<qint32> ParsePrimeBound(const QString& text);

// The result of a run over a range.
struct PrimeRun {
  PrimeKind kind = PrimeKind::Primes;
  qint32 from = 0;  // the bounds as typed; the 4n+1 kind and the pairs adjust them
  qint32 to = 0;
  QStringList lines;
  int hits = 0;
  int tabStops = 0;       // the list's tab stops in dialog units; 0 keeps those of the previous run
  int message = 0;        // a refusal: catalogue message 126 or 127, with its argument
  QString messageArg;
  bool aborted = false;
  qint64 examined = 0;    // the number under examination when the run ended
};

// Called now and then while a run goes on, with the number under examination and the lines so far;
// the run ends with `aborted` when the stop flag is found set after a call.
using PrimeProgress = std::function<void(qint64 examined, const QStringList& lines)>;

// Runs one kind over [from, to] (both 0 to 9,999,999).
PrimeRun RunPrimeKind(PrimeKind kind, qint32 from, qint32 to, const PrimeProgress& progress = {},
                      const bool* stop = nullptr);

// How many numbers a run examines between two progress calls.
inline constexpr int kPrimeProgressStride = 1024;

// The factor text: the prime factors of n in ascending order joined by "*" (8 gives "2*2*2", 12
// "2*2*3"); 1 gives "1".
QString PrimeFactorText(qint64 n);

// Euler's function (1 for n = 1 and 2).
qint64 EulerPhi(qint64 n);

// a and b with a*a + b*b = p and a < b, for a prime p = 4n + 1.
std::pair<qint64, qint64> TwoSquares(qint64 p);

// The sieve's prime test. For a composite a >= 4 `divisor` becomes its smallest prime factor; for a
// prime a >= 3 the first prime whose square exceeds a; for 1 and 2 it is left alone.
bool IsSievePrime(qint64 a, QString* divisor = nullptr);

struct SieveCell {
  qint64 number = 0;
  bool prime = false;
  QString divisor;  // the number's crossing divisor, empty for 1
};

// Section s (0 to 9999): the numbers 100s + 1 to 100s + 100, row by row.
std::array<SieveCell, 100> SieveSection(int section);

}  // namespace kv
