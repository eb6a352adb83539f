/*
 * Expands (a·X + b·Y)ⁿ into display lines and solves a·X + b·Y = c in integers; both return a
 * struct of finished text lines with flags and touch no window. The expansion carries its
 * coefficient from term to term, and an abort or overflow replaces the whole list by a single
 * line. The equation is first divided by the common divisor of a and b, then a bounded search
 * looks for one pair, from which the general lines in K are written.
 */
#include "algebra/equations/special_equations.h"

#include <cmath>

#include "core/number_text.h"

namespace kv {

namespace {

QString TermPrefix(Extended m) { return m > 0 ? QStringLiteral("           +") : QStringLiteral("           "); }

const QString kTermIndent = QStringLiteral("           ");

// An infinity equals its own floor, so without the finite test it would pass as whole.
bool IsWholeNumber(Extended v) { return std::isfinite(v) && std::floor(v) == v; }

}  // namespace

BinomialExpansion BinomialExpansionLines(Extended a, Extended b, int n, const std::function<bool()>& step) {
  BinomialExpansion e;
  const QString power = IntegerText(n);
  if (a == 0 && b == 0) {
    e.lines << kTermIndent + QStringLiteral("0");
  } else if (a == 0) {
    e.lines << kTermIndent + ShortText(std::pow(b, Extended(n))) + QStringLiteral("*Y^") + power;
  } else if (b == 0) {
    e.lines << kTermIndent + ShortText(std::pow(a, Extended(n))) + QStringLiteral("*X^") + power;
  } else if (n == 0) {
    e.lines << kTermIndent + QStringLiteral("1");
  } else if (n == 1) {
    e.lines << kTermIndent + ShortText(a) + QStringLiteral("*X") + (b > 0 ? QStringLiteral("+") : QString()) + ShortText(b) +
                   QStringLiteral("*Y");
  } else {
    // The coefficients n!/(k!·(n−k)!) step by step, which keeps them exact far beyond n! itself.
    Extended coefficient = 1;
    // The first pass also writes the Xⁿ line and the last one the Yⁿ line, so a complete run
    // leaves n + 1 lines. For a = 2, b = 1, n = 2 the single pass writes 4*X^2, +4*X*Y and +1*Y^2.
    for (int k = 1; k <= n - 1; ++k) {
      if (step && !step()) {
        e.lines = QStringList{QStringLiteral("Calculation aborted")};
        e.aborted = true;
        return e;
      }
      if (k == 1) {
        const Extended lead = std::pow(a, Extended(n));
        // No flag is set here: the line count after the loop turns this early exit into an
        // overflow.
        if (!std::isfinite(lead)) break;
        e.lines << QStringLiteral("             ") + ShortText(lead) + QStringLiteral("*X^") + power;
      }
      // Multiplying before dividing keeps the value whole: n = 5 gives 5, 10, 10, 5.
      coefficient = coefficient * Extended(n - k + 1) / Extended(k);
      const Extended m = coefficient * std::pow(a, Extended(n - k)) * std::pow(b, Extended(k));
      if (!std::isfinite(m)) {
        e.overflow = true;
        break;
      }
      QString line = TermPrefix(m) + ShortText(m);
      if (n - k == 1)
        line += k == 1 ? QStringLiteral("*X*Y") : QStringLiteral("*X*Y^") + IntegerText(k);
      else
        line += QStringLiteral("*X^") + IntegerText(n - k) +
                (k == 1 ? QStringLiteral("*Y") : QStringLiteral("*Y^") + IntegerText(k));
      e.lines << line;
      if (k == n - 1) {
        const Extended last = std::pow(b, Extended(n));
        if (!std::isfinite(last)) {
          e.overflow = true;
          break;
        }
        e.lines << TermPrefix(last) + ShortText(last) + QStringLiteral("*Y^") + power;
      }
    }
    if (e.lines.size() != n + 1) e.overflow = true;
  }
  // The one-term and n = 1 branches have no finite test of their own, so their texts are searched
  // here.
  for (const QString& line : std::as_const(e.lines))
    if (line.contains(QLatin1String("INF")) || line.contains(QLatin1String("NAN"))) e.overflow = true;
  if (e.overflow) e.lines = QStringList{QStringLiteral("            Overflow")};
  return e;
}

Extended EuclidGcd(Extended u, Extended v) {
  u = std::fabs(std::trunc(u));
  v = std::fabs(std::trunc(v));
  if (u > 1e10L || v > 1e10L || u == 0 || v == 0) return 1;
  Extended p = std::max(u, v), q = std::min(u, v);
  for (;;) {
    const Extended r = p - q * std::trunc(p / q);
    if (std::fabs(r) < 1e-10L) return q;
    p = q;
    q = r;
  }
}

DiophantineSolution SolveDiophantine(Extended a, Extended b, Extended c) {
  DiophantineSolution s;
  if (a == 0 && b == 0) {
    s.everyPair = c == 0;
    s.lines << (s.everyPair ? QStringLiteral("   Every pair of integers") : QStringLiteral(" No result"));
    return s;
  }
  // With one coefficient 0 the other alone divides c.
  const Extended g = a == 0 ? std::fabs(b) : b == 0 ? std::fabs(a) : EuclidGcd(b, a);
  const Extended ra = a / g, rb = b / g, rc = c / g;
  s.reducedA = ra;
  s.reducedB = rb;
  if (IsWholeNumber(rc)) {
    // Candidates 0, 1, −1, 2, −2, … for X and for Y in turn; coprime a', b' meet one within |a'| + |b'|.
    Extended vx = 0, vy = 0;
    const Extended passes = 2 * (std::fabs(ra) + std::fabs(rb)) + 4;
    for (Extended pass = 0; pass < passes && !s.solvable; ++pass) {
      // Example 2X + 4Y = 2 reduces to X + 2Y = 1: with X = 0 the other side is 1/2, with Y = 0 it
      // is 1, so the first pass ends with x0 = 1, y0 = 0.
      if (rb != 0 && IsWholeNumber((rc - ra * vx) / rb)) {
        s.solvable = true;
        s.x0 = vx;
        s.y0 = (rc - ra * vx) / rb;
      } else if (ra != 0 && IsWholeNumber((rc - rb * vy) / ra)) {
        s.solvable = true;
        s.x0 = (rc - rb * vy) / ra;
        s.y0 = vy;
      }
      vx = -vx >= 0 ? -vx + 1 : -vx;
      vy = -vy >= 0 ? -vy + 1 : -vy;
    }
  }
  if (!s.solvable) {
    s.lines << QStringLiteral(" No result");
    return s;
  }
  s.lines << QStringLiteral("   X = ") + ShortText(s.x0) + QStringLiteral(" + ") + ShortText(std::fabs(rb)) +
                 QStringLiteral("*K");
  // X grows by |b'| per K, so Y must fall when a' and b' have the same sign and rise otherwise to
  // keep the sum at c'.
  s.lines << QStringLiteral("   Y = ") + ShortText(s.y0) + (ra * rb > 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) +
                 ShortText(std::fabs(ra)) + QStringLiteral("*K");
  return s;
}

}  // namespace kv
